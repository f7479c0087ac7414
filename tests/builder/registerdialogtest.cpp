#include "builder/elements/registerdialog.h"
#include "builder/elements/devicesource.h"
#include "builder/elements/stylecombos.h"
#include "builder/elements/worddevicechooser.h"
#include "core/text/interfacelanguage.h"

#include "tests/builder/dialogtesthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

using namespace brevix;
using namespace brevix::testing;

namespace {

constexpr int kSlot = 3;

// The fields of a register as the dialog would have written them.
struct RegisterFixture
{
    std::uint8_t byteA, byteB, byteC, byteD;
    std::int32_t longA, longB;
    std::uint16_t wordA, wordB, wordC, wordD, wordE;
    std::uint8_t byteE;
    const char *sample;
};

void placeRegister(Project &project, const RegisterFixture &f)
{
    placeElement(project, kSlot, 2);
    PageRecord &r = project.record(1);
    r.ByteA[kSlot] = f.byteA;
    r.ByteB[kSlot] = f.byteB;
    r.ByteC[kSlot] = f.byteC;
    r.ByteD[kSlot] = f.byteD;
    r.LongA[kSlot] = f.longA;
    r.LongB[kSlot] = f.longB;
    r.WordA[kSlot] = f.wordA;
    r.WordB[kSlot] = f.wordB;
    r.WordC[kSlot] = f.wordC;
    r.WordD[kSlot] = f.wordD;
    r.WordE[kSlot] = f.wordE;
    r.ByteE[kSlot] = f.byteE;
    r.TextA[kSlot].setText(QString::fromLatin1(f.sample));
    r.AuxTextA[kSlot].setText(QStringLiteral("修改"));
}

// 16-bit unsigned decimal on device 0 with input allowed and direct limits 0..100.
RegisterFixture plain()
{
    return {0x00, 1, 0, 0, 100, 0, 50, 0x0400, 0x0100, 0, 99, 0x00, "1234"};
}

} // namespace

class RegisterDialogTest : public QObject
{
    Q_OBJECT
    InterfaceLanguage language;

private slots:
    void initTestCase()
    {
        setAddressDevicesSource([](const Project &) {
            AddressDevices d;
            d.word[0] = {{"D", "C", "T", "RR", "WW"}, {"99", "9999", "255", "500", "500"}, {}};
            d.word[1] = {{"V"}, {"500"}, {}};
            return d;
        });
    }
    void init() { language.set(Language::Chinese); }

    void loadThenStoreGivesTheSlotBack_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("32-bit signed display on C, condition and action") << 0;
        QTest::newRow("input on D with an indirect upper limit") << 1;
        QTest::newRow("float, leading zeros, device 1") << 2;
    }
    void loadThenStoreGivesTheSlotBack()
    {
        const RegisterFixture fixtures[] = {
            {0x11, 0, 1, 0, 100000, -5, 200, 0x0502, 0x1203, 2, 100, 0x21, "-123.45"},
            {0x00, 1, 0, 1, 60, 3, 50, 0x0303, 0x0100, 1, 99, 0x10, "0.123"},
            {0x91, 0, 1, 0, 2000, -2000, 400, 0x0A04, 0x2410, 1, 0, 0x00, "-123456.7890"},
        };
        QFETCH(int, row);
        Project project;
        placeRegister(project, fixtures[row]);
        const PageRecord before = project.record(1);
        RegisterDialog dialog(language);
        dialog.load(project, 1, kSlot);
        QVERIFY(dialog.store());
        QVERIFY(sameRecord(project.record(1), before));
    }

    void loadShowsTheFields()
    {
        Project project;
        placeRegister(project,
                      {0x11, 0, 1, 0, 100000, -5, 200, 0x0502, 0x1203, 2, 100, 0x21, "-123.45"});
        RegisterDialog dialog(language);
        dialog.load(project, 1, kSlot);
        QCOMPARE(dialog.deviceChooser()->deviceBox()->currentText(), QStringLiteral("C"));
        QCOMPARE(dialog.deviceChooser()->registerBox()->value(), 200);
        QCOMPARE(dialog.dataTypeBox()->currentIndex(), 1);
        QVERIFY(dialog.signedBox()->isChecked());
        QCOMPARE(dialog.digitsBox()->value(), 5);
        QCOMPARE(dialog.decimalsBox()->value(), 2);
        QCOMPARE(dialog.keyRegisterBox()->maximum(), 9999);
        QCOMPARE(dialog.keyRegisterLabel()->text(), QStringLiteral("关键寄存器C:"));
        QCOMPARE(dialog.indirectUpperButton()->text(), QStringLiteral("间接上限C"));
        QVERIFY(dialog.actionBox()->isEnabled());
        // Without input the limits are not offered.
        QVERIFY(!dialog.upperLimitBox()->isEnabled());
        QVERIFY(!dialog.directUpperButton()->isEnabled());

        language.set(Language::English);
        dialog.load(project, 1, kSlot);
        QCOMPARE(dialog.keyRegisterLabel()->text(), QStringLiteral("KeyRegisterC:"));
        QCOMPARE(dialog.indirectUpperButton()->text(), QStringLiteral("IndirectUpLimitC"));
        QCOMPARE(dialog.deviceChooser()->registerLabel()->text(), QStringLiteral("Register C:"));
    }

    void floatForcesThirtyTwoSignedBitsAndReleasesThem()
    {
        Project project;
        placeRegister(project, plain());
        RegisterDialog dialog(language);
        dialog.load(project, 1, kSlot);
        QCOMPARE(dialog.dataTypeBox()->currentIndex(), 0);
        QVERIFY(!dialog.signedBox()->isChecked());

        dialog.numberFormatBox()->setCurrentIndex(1);
        emit dialog.numberFormatBox()->activated(1);
        QCOMPARE(dialog.dataTypeBox()->currentIndex(), 1);
        QVERIFY(dialog.signedBox()->isChecked());
        QVERIFY(!dialog.dataTypeBox()->isEnabled());
        QVERIFY(!dialog.signedBox()->isEnabled());
        QCOMPARE(dialog.upperLimitBox()->minimum(), -2139999999);

        dialog.numberFormatBox()->setCurrentIndex(0);
        emit dialog.numberFormatBox()->activated(0);
        QVERIFY(dialog.dataTypeBox()->isEnabled());
        QVERIFY(dialog.signedBox()->isEnabled());
        QCOMPARE(dialog.dataTypeBox()->currentIndex(), 1);
        QVERIFY(dialog.signedBox()->isChecked());
        QVERIFY(dialog.store());
        QCOMPARE(project.record(1).ByteA[kSlot], std::uint8_t(0x01));
        QCOMPARE(project.record(1).ByteC[kSlot], std::uint8_t(1));
        QCOMPARE(project.record(1).TextA[kSlot].text(), QStringLiteral("-1234"));
    }

    void inputAllowedMovesToTheFirstDeviceAndClampsBothRegisters()
    {
        Project project;
        RegisterFixture f = plain();
        f.byteA = 0x10; // device C, up to 9999
        f.byteB = 0;
        f.wordA = 5000;
        f.wordE = 3000;
        placeRegister(project, f);
        RegisterDialog dialog(language);
        dialog.load(project, 1, kSlot);
        QCOMPARE(dialog.deviceChooser()->deviceBox()->currentIndex(), 1);
        QCOMPARE(dialog.keyRegisterBox()->value(), 3000);

        dialog.inputAllowedBox()->click();
        QCOMPARE(dialog.deviceChooser()->deviceBox()->currentIndex(), 0);
        QCOMPARE(dialog.deviceChooser()->registerBox()->value(), 99);
        QCOMPARE(dialog.keyRegisterBox()->value(), 99);
        QCOMPARE(dialog.keyRegisterBox()->toolTip(), QStringLiteral("0 ~ 99"));
        QVERIFY(dialog.upperLimitBox()->isEnabled());
        QVERIFY(dialog.store());
        const PageRecord &r = project.record(1);
        QCOMPARE(r.ByteA[kSlot] >> 4, 0);
        QCOMPARE(r.WordA[kSlot], std::uint16_t(99));
        QCOMPARE(r.WordE[kSlot], std::uint16_t(99));
        QCOMPARE(r.ByteB[kSlot], std::uint8_t(1));
    }

    void deviceOfTheElementEditedBeforeDoesNotLeak()
    {
        Project project;
        placeRegister(project, plain()); // input allowed
        RegisterDialog dialog(language);
        dialog.load(project, 1, kSlot);
        RegisterFixture f = plain();
        f.byteB = 0;
        f.byteA = 0x10;
        placeRegister(project, f);
        const PageRecord before = project.record(1);
        dialog.load(project, 1, kSlot);
        QCOMPARE(dialog.deviceChooser()->deviceBox()->currentIndex(), 1);
        QVERIFY(dialog.store());
        QVERIFY(sameRecord(project.record(1), before));
    }

    void limitRangesFollowTypeSignednessAndKind()
    {
        Project project;
        RegisterFixture f = plain();
        f.longA = 70000;
        placeRegister(project, f);
        RegisterDialog dialog(language);
        dialog.load(project, 1, kSlot);
        // 16-bit unsigned holds at most 65535: the stored 70000 is clamped on show.
        QCOMPARE(dialog.upperLimitBox()->value(), 65535);
        QCOMPARE(dialog.upperLimitBox()->toolTip(), QStringLiteral("0 ~ 65535"));

        dialog.signedBox()->click();
        QCOMPARE(dialog.upperLimitBox()->value(), 32767);
        QCOMPARE(dialog.lowerLimitBox()->toolTip(), QStringLiteral("-32768 ~ 32767"));
        dialog.dataTypeBox()->setCurrentIndex(1);
        emit dialog.dataTypeBox()->activated(1);
        QCOMPARE(dialog.lowerLimitBox()->minimum(), -2139999999);
        // An indirect upper limit is a register of the device (D, up to 99).
        dialog.indirectUpperButton()->click();
        QCOMPARE(dialog.upperLimitBox()->maximum(), 99);
        QCOMPARE(dialog.upperLimitBox()->value(), 99);
        QVERIFY(dialog.store());
        QCOMPARE(project.record(1).LongA[kSlot], 99);
        QCOMPARE(project.record(1).ByteD[kSlot], std::uint8_t(1));
    }

    void digitsAndDecimalsFollowEachOther()
    {
        Project project;
        placeRegister(project, plain());
        RegisterDialog dialog(language);
        dialog.load(project, 1, kSlot);
        dialog.decimalsBox()->setValue(6);
        QCOMPARE(dialog.digitsBox()->value(), 6);
        dialog.digitsBox()->setValue(2);
        QCOMPARE(dialog.decimalsBox()->value(), 2);
    }

    void sampleTextAndDigitCountOnOk()
    {
        Project project;
        RegisterFixture f = plain();
        f.byteC = 1;
        f.longB = -1;
        placeRegister(project, f);
        RegisterDialog dialog(language);
        dialog.load(project, 1, kSlot);
        dialog.digitsBox()->setValue(3);
        dialog.decimalsBox()->setValue(3);
        QVERIFY(dialog.store());
        QCOMPARE(project.record(1).TextA[kSlot].text(), QStringLiteral("-0.123"));
        QCOMPARE(project.record(1).WordB[kSlot], std::uint16_t(0x0303));

        // The panel takes at most ten digits in an entry.
        dialog.digitsBox()->setValue(12);
        QVERIFY(dialog.store());
        QCOMPARE(project.record(1).WordB[kSlot] >> 8, 10);
        QCOMPARE(dialog.digitsBox()->value(), 10);
        dialog.inputAllowedBox()->click();
        dialog.digitsBox()->setValue(12);
        QVERIFY(dialog.store());
        QCOMPARE(project.record(1).WordB[kSlot] >> 8, 12);
    }

    void equalDirectLimitsAreRefused()
    {
        Project project;
        RegisterFixture f = plain();
        f.longA = 100;
        f.longB = 100;
        placeRegister(project, f);
        const PageRecord before = project.record(1);
        RegisterDialog dialog(language);
        dialog.load(project, 1, kSlot);
        ExpectMessageBox box;
        QVERIFY(!dialog.store());
        QCOMPARE(box.shown(), QStringLiteral("直接上限K值必须 > 直接下限K值 ！"));
        QVERIFY(sameRecord(project.record(1), before));

        language.set(Language::English);
        ExpectMessageBox second;
        QVERIFY(!dialog.store());
        QCOMPARE(second.shown(),
                 QStringLiteral("The direct limit K value must be > direct limit K value!"));

        // An indirect upper limit names a register; its number is not compared.
        dialog.indirectUpperButton()->click();
        QVERIFY(dialog.store());
    }

    void deviceTheRecordCannotAddressIsRefused()
    {
        Project project;
        RegisterFixture f = plain();
        f.byteB = 0;
        f.byteA = 0x10; // device C, the second
        placeRegister(project, f);
        RegisterDialog dialog(language);
        dialog.load(project, 1, kSlot);
        QVERIFY(dialog.store());

        // The record's device bits share their top bit with the password: two devices fit.
        dialog.deviceChooser()->deviceBox()->setCurrentIndex(3);
        const PageRecord before = project.record(1);
        ExpectMessageBox box;
        QVERIFY(!dialog.store());
        QVERIFY2(box.shown().contains(QStringLiteral("RR")), qPrintable(box.shown()));
        QVERIFY(sameRecord(project.record(1), before));

        dialog.deviceChooser()->deviceBox()->setCurrentIndex(4);
        language.set(Language::English);
        ExpectMessageBox second;
        QVERIFY(!dialog.store());
        QVERIFY2(second.shown().contains(QStringLiteral("WW")), qPrintable(second.shown()));
        QVERIFY(sameRecord(project.record(1), before));
    }

    void keyRegisterBeyondTheRecordIsRefused()
    {
        Project project;
        RegisterFixture f = plain();
        f.byteA = 0x10; // device C, up to 9999
        f.byteB = 0;
        f.wordE = 8192;
        placeRegister(project, f);
        const PageRecord before = project.record(1);
        RegisterDialog dialog(language);
        dialog.load(project, 1, kSlot);
        ExpectMessageBox box;
        QVERIFY(!dialog.store());
        QVERIFY2(box.shown().contains(QStringLiteral("8192")), qPrintable(box.shown()));
        QVERIFY(sameRecord(project.record(1), before));
        dialog.keyRegisterBox()->setValue(8191);
        QVERIFY(dialog.store());
        QCOMPARE(project.record(1).WordE[kSlot], std::uint16_t(8191));
    }

    void actionIsChosenOnlyWithACondition()
    {
        Project project;
        placeRegister(project, plain());
        RegisterDialog dialog(language);
        dialog.load(project, 1, kSlot);
        QVERIFY(!dialog.actionBox()->isEnabled());
        dialog.conditionBox()->setCurrentIndex(2);
        QVERIFY(dialog.actionBox()->isEnabled());
        dialog.actionBox()->setCurrentIndex(1);
        QVERIFY(dialog.store());
        QCOMPARE(project.record(1).ByteE[kSlot], std::uint8_t(0x21));
    }

    void passwordAndStylePacking()
    {
        Project project;
        placeRegister(project, plain());
        RegisterDialog dialog(language);
        dialog.load(project, 1, kSlot);
        dialog.leadingZerosBox()->setChecked(true);
        dialog.passwordBox()->setChecked(true);
        dialog.styleCombos()->borderBox()->setCurrentIndex(2);
        dialog.styleCombos()->fontBox()->setCurrentIndex(3);
        QVERIFY(dialog.store());
        QCOMPARE(project.record(1).WordD[kSlot], std::uint16_t(3));
        QCOMPARE(project.record(1).WordC[kSlot], std::uint16_t(0x2300));
    }
};

QTEST_MAIN(RegisterDialogTest)
#include "registerdialogtest.moc"
