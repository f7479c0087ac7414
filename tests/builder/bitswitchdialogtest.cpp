#include "builder/elements/bitswitchdialog.h"
#include "builder/elements/bitaddresschooser.h"
#include "builder/elements/devicesource.h"
#include "builder/elements/stylecombos.h"
#include "builder/language/languagedump.h"
#include "builder/language/languagefile.h"
#include "core/text/interfacelanguage.h"

#include "tests/builder/dialogtesthelpers.h"
#include "tests/support/testpaths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

using namespace brevix;
using namespace brevix::testing;

namespace {

constexpr int kSlot = 11;

struct SwitchFixture
{
    std::uint8_t byteA;
    std::uint16_t wordA, wordE, wordB, wordC;
    std::uint8_t password, invisible;
};

void placeSwitch(Project &project, const SwitchFixture &f)
{
    placeElement(project, kSlot, 34);
    PageRecord &r = project.record(1);
    r.ByteA[kSlot] = f.byteA;
    r.WordA[kSlot] = f.wordA;
    r.WordE[kSlot] = f.wordE;
    r.WordB[kSlot] = f.wordB;
    r.WordC[kSlot] = f.wordC;
    r.ByteB[kSlot] = f.password;
    r.ByteC[kSlot] = f.invisible;
    r.TextA[kSlot].setText(QStringLiteral("启动按钮"));
    r.AuxTextA[kSlot].setText(QStringLiteral("Start"));
}

} // namespace

class BitSwitchDialogTest : public QObject
{
    Q_OBJECT
    InterfaceLanguage language;

private slots:
    void initTestCase()
    {
        setAddressDevicesSource([](const Project &) {
            AddressDevices d;
            d.bit[0] = {{"X", "Y", "D", "S", "TT", "C", "M", "L", "BB"},
                        {"255", "255", "9999", "999", "255", "199", "2047", "999", "99"},
                        {"-1", "0", "15", "0", "0", "0", "0", "0", "0"}};
            d.bit[1] = {{"Q"}, {"100"}, {"7"}};
            return d;
        });
    }
    void init() { language.set(Language::Chinese); }

    void loadThenStoreGivesTheSlotBack_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("alternate on D.3 with key F4, password, level") << 0;
        QTest::newRow("momentary, invisible, cursor entry, link 2") << 1;
        QTest::newRow("set OFF on the fourth device") << 2;
    }
    void loadThenStoreGivesTheSlotBack()
    {
        const SwitchFixture fixtures[] = {
            {0x23, 500, 3, 3, 0x1213, 1, 0},
            {0x82, 40, 2, 22, 0x0100, 0, 1},
            {0x30, 12, 1, 12, 0x0000, 0, 0},
        };
        QFETCH(int, row);
        Project project;
        placeSwitch(project, fixtures[row]);
        const PageRecord before = project.record(1);
        BitSwitchDialog dialog(language);
        dialog.load(project, 1, kSlot);
        QVERIFY(dialog.store());
        QVERIFY(sameRecord(project.record(1), before));
    }

    void loadShowsTheFields()
    {
        Project project;
        placeSwitch(project, {0x23, 500, 3, 3, 0x1213, 1, 0});
        BitSwitchDialog dialog(language);
        dialog.load(project, 1, kSlot);
        QVERIFY(dialog.functionButton(3)->isChecked());
        QCOMPARE(dialog.currentFunction(), 3);
        QCOMPARE(dialog.keyBox()->currentText(), QStringLiteral("F4"));
        QCOMPARE(dialog.keyBox()->count(), 23);
        QCOMPARE(dialog.keyBox()->itemText(5), QStringLiteral("CLR"));
        QCOMPARE(dialog.addressChooser()->deviceBox()->currentText(), QStringLiteral("D"));
        QCOMPARE(dialog.addressChooser()->bitBox()->value(), 3);
        QCOMPARE(dialog.languageOneEdit()->text(), QStringLiteral("启动按钮"));
        QCOMPARE(dialog.languageTwoEdit()->text(), QStringLiteral("Start"));
        QCOMPARE(dialog.levelCombos()->levelBox()->currentIndex(), 3);
        QCOMPARE(dialog.tabs()->count(), 2);
    }

    void modelThreeHasItsOwnKeys()
    {
        Project project;
        placeSwitch(project, {0x23, 500, 3, 10, 0, 0, 0});
        project.settings().WordA[0] = 3;
        language.set(Language::English);
        BitSwitchDialog dialog(language);
        dialog.load(project, 1, kSlot);
        QCOMPARE(dialog.keyBox()->currentText(), QStringLiteral("监视"));
        QCOMPARE(dialog.keyBox()->itemText(5), QStringLiteral("F6"));
        QCOMPARE(dialog.keyBox()->itemText(22), QStringLiteral("Cursor"));
    }

    void choosingAKeyWritesBothTexts()
    {
        Project project;
        placeSwitch(project, {0x23, 500, 0, 0, 0, 0, 0});
        BitSwitchDialog dialog(language);
        dialog.load(project, 1, kSlot);
        dialog.keyBox()->setCurrentIndex(2);
        dialog.keyChosen(2);
        QCOMPARE(dialog.languageOneEdit()->text(), QStringLiteral("F3 键"));
        QCOMPARE(dialog.languageTwoEdit()->text(), QStringLiteral("F3 Key"));
        dialog.keyBox()->setCurrentIndex(22);
        dialog.keyChosen(22);
        QCOMPARE(dialog.languageOneEdit()->text(), QStringLiteral("光标焦点"));
        QCOMPARE(dialog.languageTwoEdit()->text(), QStringLiteral("光标焦点"));
        QVERIFY(dialog.store());
        const PageRecord &r = project.record(1);
        QCOMPARE(r.WordB[kSlot], std::uint16_t(22));
        QCOMPARE(r.TextA[kSlot].text(), QStringLiteral("光标焦点"));
        QCOMPARE(r.AuxTextA[kSlot].text(), QStringLiteral("光标焦点"));
    }

    void functionButtonsSetTheFunction()
    {
        Project project;
        placeSwitch(project, {0x23, 500, 3, 0, 0, 0, 0});
        BitSwitchDialog dialog(language);
        dialog.load(project, 1, kSlot);
        dialog.functionButton(1)->click();
        QCOMPARE(dialog.currentFunction(), 1);
        QVERIFY(!dialog.functionButton(3)->isChecked());
        dialog.invisibleBox()->setChecked(true);
        QVERIFY(dialog.store());
        QCOMPARE(project.record(1).WordE[kSlot], std::uint16_t(1));
        QCOMPARE(project.record(1).ByteC[kSlot], std::uint8_t(1));
    }

    void passwordBoxChangesNothingElse()
    {
        Project project;
        placeSwitch(project, {0x23, 500, 3, 0, 0x0002, 0, 0});
        BitSwitchDialog dialog(language);
        dialog.load(project, 1, kSlot);
        QVERIFY(!dialog.levelCombos()->levelBox()->isEnabled());
        dialog.passwordBox()->click();
        QVERIFY(!dialog.levelCombos()->levelBox()->isEnabled());
        QVERIFY(dialog.store());
        QCOMPARE(project.record(1).ByteB[kSlot], std::uint8_t(1));
        QCOMPARE(project.record(1).WordC[kSlot], std::uint16_t(0x0002));
    }

    void deviceTheRecordCannotAddressIsRefused()
    {
        Project project;
        placeSwitch(project, {0x30, 5, 0, 0, 0, 0, 0});
        BitSwitchDialog dialog(language);
        dialog.load(project, 1, kSlot);
        QVERIFY(dialog.store());
        // The top device bit is the password flag: only the first four devices fit the record.
        dialog.addressChooser()->deviceBox()->setCurrentIndex(4);
        const PageRecord before = project.record(1);
        dialog.tabs()->setCurrentIndex(1);
        ExpectMessageBox box;
        QVERIFY(!dialog.store());
        QVERIFY2(box.shown().contains(QStringLiteral("TT")), qPrintable(box.shown()));
        QCOMPARE(dialog.tabs()->currentIndex(), 0);
        QVERIFY(sameRecord(project.record(1), before));

        // A ninth device cannot even be written into the slot's three bits.
        dialog.addressChooser()->deviceBox()->setCurrentIndex(8);
        ExpectMessageBox second;
        QVERIFY(!dialog.store());
        QVERIFY2(second.shown().contains(QStringLiteral("BB")), qPrintable(second.shown()));
        QVERIFY(sameRecord(project.record(1), before));
    }

    // The controls on both tabs reach the language files.
    void tabContentsFollowTheLanguageFile()
    {
        BitSwitchDialog dialog(language);
        const QStringList chinese = dumpLanguageLines({&dialog});
        QStringList missing;
        const QStringList english = translateLanguageLines(
            chinese,
            readDictionary(QDir::cleanPath(brevix::testing::testDataDir() +
                                           QStringLiteral("/../../data/language/english.txt"))),
            &missing);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(" | "))));
        QCOMPARE(applyLanguageLines(english, {&dialog}).skipped, 0);
        QCOMPARE(dialog.functionButton(2)->text(), QStringLiteral("Momentary"));
        QCOMPARE(dialog.invisibleBox()->text(), QStringLiteral("Invisible"));
        QCOMPARE(dialog.tabs()->tabText(1), QStringLiteral("Display"));
        applyLanguageLines(chinese, {&dialog});
        QCOMPARE(dialog.functionButton(2)->text(), QStringLiteral("保持型"));
    }
};

QTEST_MAIN(BitSwitchDialogTest)
#include "bitswitchdialogtest.moc"
