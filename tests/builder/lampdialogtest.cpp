/*
 * Exercises LampDialog against one lamp slot on page 1: placeLamp fills the slot's raw fields,
 * load() copies them into the dialog's widgets, and store() writes the widgets back into the
 * record or returns false when it refuses. A fixed device table is installed once through
 * setAddressDevicesSource, and the address chooser's device, register and bit widgets follow it.
 * The tests check a load-then-store round trip, how the fields appear, how the lamp kind enables
 * the state texts, how device and bit pack into ByteA, and that a refused store leaves the record
 * untouched. Each test starts in Chinese, and one switches to English partway through.
 */
#include "builder/elements/lampdialog.h"
#include "builder/elements/bitaddresschooser.h"
#include "builder/elements/devicesource.h"
#include "builder/elements/registeredit.h"
#include "core/text/interfacelanguage.h"

#include "tests/builder/dialogtesthelpers.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

using namespace brevix;
using namespace brevix::testing;

namespace {

constexpr int kSlot = 7;

// Places an element in slot kSlot of page 1 and sets the lamp fields. ByteA holds the packed
// device and bit, WordA the register, ByteC the logic (1 loads as the negative button), ByteE the
// kind (the kind box index), and TextA and TextB the two state texts.
void placeLamp(Project &project, std::uint8_t byteA, std::uint16_t wordA, std::uint8_t logic,
               std::uint8_t kind)
{
    placeElement(project, kSlot, 3);
    PageRecord &r = project.record(1);
    r.ByteA[kSlot] = byteA;
    r.WordA[kSlot] = wordA;
    r.ByteC[kSlot] = logic;
    r.ByteE[kSlot] = kind;
    r.TextA[kSlot].setText(QStringLiteral("停止"));
    r.TextB[kSlot].setText(QStringLiteral("Running"));
}

} // namespace

class LampDialogTest : public QObject
{
    Q_OBJECT
    InterfaceLanguage language;

private slots:
    void initTestCase() { useDevices(); }
    static void useDevices()
    {
        // The three lists run in parallel, one entry per device: names, numeric limits and a bit
        // entry. M's 0 in the last list hides the bit box on load, while D's 15 lets bit 15 be
        // chosen.
        setAddressDevicesSource([](const Project &) {
            AddressDevices d;
            d.bit[0] = {{"X", "M", "D", "S", "LL"},
                        {"255", "2047", "9999", "999", "999"},
                        {"-1", "0", "15", "0", "0"}};
            d.bit[1] = {{"Q"}, {"100"}, {"7"}};
            return d;
        });
    }
    // init runs before every test, so the English switch in deviceTheRecordCannotAddressIsRefused
    // does not carry into the next test.
    void init() { language.set(Language::Chinese); }

    void loadThenStoreGivesTheSlotBack_data()
    {
        QTest::addColumn<int>("byteA");
        QTest::addColumn<int>("wordA");
        QTest::addColumn<int>("logic");
        QTest::addColumn<int>("kind");
        // ByteA 0x25 loads as device index 2 (D) with bit 5, as loadShowsTheFields checks.
        QTest::newRow("dynamic character on D.5, negative") << 0x25 << 1200 << 1 << 2;
        QTest::newRow("circle on hexadecimal X") << 0x00 << 0x7F << 0 << 0;
        QTest::newRow("square on link 2") << 0x83 << 60 << 0 << 1;
        // No bit number on M: the stored bit stays as it was.
        QTest::newRow("bit kept on a device without bits") << 0x19 << 300 << 0 << 0;
    }
    void loadThenStoreGivesTheSlotBack()
    {
        QFETCH(int, byteA);
        QFETCH(int, wordA);
        QFETCH(int, logic);
        QFETCH(int, kind);
        Project project;
        placeLamp(project, std::uint8_t(byteA), std::uint16_t(wordA), std::uint8_t(logic),
                  std::uint8_t(kind));
        // The record is copied before load, so the comparison sees the exact bytes placeLamp
        // wrote, including the bit kept on M.
        const PageRecord before = project.record(1);
        LampDialog dialog(language);
        dialog.load(project, 1, kSlot);
        QVERIFY(dialog.store());
        QVERIFY(sameRecord(project.record(1), before));
    }

    void loadShowsTheFields()
    {
        Project project;
        placeLamp(project, 0x25, 1200, 1, 2);
        LampDialog dialog(language);
        dialog.load(project, 1, kSlot);
        QCOMPARE(dialog.addressChooser()->deviceBox()->currentText(), QStringLiteral("D"));
        QCOMPARE(dialog.addressChooser()->bitBox()->value(), 5);
        QVERIFY(dialog.negativeButton()->isChecked());
        QCOMPARE(dialog.stateOneEdit()->text(), QStringLiteral("停止"));
        QVERIFY(dialog.stateOneEdit()->isEnabled());
        // The OFF and ON labels stay in English even while the interface language is Chinese.
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("Label5"))->text(),
                 QStringLiteral("OFF:"));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("Label6"))->text(),
                 QStringLiteral("ON:"));

        // This reloads the same dialog. 0x10 is device 1 (M), whose bit entry is 0, so the bit box
        // is hidden.
        placeLamp(project, 0x10, 5, 0, 0);
        dialog.load(project, 1, kSlot);
        QVERIFY(dialog.addressChooser()->bitBox()->isHidden());
    }

    void squareKeepsItsTextsButDoesNotOfferThem()
    {
        Project project;
        placeLamp(project, 0x20, 10, 0, 1);
        LampDialog dialog(language);
        dialog.load(project, 1, kSlot);
        // Kind 1 greys out both state texts, yet load still fills them, so switching the kind
        // later does not lose them.
        QVERIFY(!dialog.stateOneEdit()->isEnabled());
        QVERIFY(!dialog.stateTwoEdit()->isEnabled());
        QCOMPARE(dialog.stateTwoEdit()->text(), QStringLiteral("Running"));
        // Index 2 is the kind that the first fixture row loads from ByteE 2, and it enables the
        // texts.
        dialog.kindBox()->setCurrentIndex(2);
        QVERIFY(dialog.stateOneEdit()->isEnabled());
        dialog.stateTwoEdit()->setText(QStringLiteral("运行"));
        dialog.positiveButton()->setChecked(false);
        dialog.negativeButton()->setChecked(true);
        QVERIFY(dialog.store());
        const PageRecord &r = project.record(1);
        QCOMPARE(r.ByteE[kSlot], std::uint8_t(2));
        QCOMPARE(r.ByteC[kSlot], std::uint8_t(1));
        QCOMPARE(r.TextB[kSlot].text(), QStringLiteral("运行"));
        // TextA was not edited, so store writes back the text that load read.
        QCOMPARE(r.TextA[kSlot].text(), QStringLiteral("停止"));
    }

    void addressIsPacked()
    {
        Project project;
        placeLamp(project, 0x00, 0, 0, 0);
        LampDialog dialog(language);
        dialog.load(project, 1, kSlot);
        dialog.addressChooser()->deviceBox()->setCurrentIndex(2);
        dialog.addressChooser()->registerEdit()->lineEdit()->setText(QStringLiteral("1234"));
        dialog.addressChooser()->bitBox()->setValue(15);
        QVERIFY(dialog.store());
        // Packing puts device index 2 in the high nibble and bit 15 in the low one: 2 × 16 + 15 =
        // 47 = 0x2F. The register number goes unchanged into WordA.
        QCOMPARE(project.record(1).ByteA[kSlot], std::uint8_t(0x2F));
        QCOMPARE(project.record(1).WordA[kSlot], std::uint16_t(1234));
    }

    void deviceTheRecordCannotAddressIsRefused()
    {
        Project project;
        placeLamp(project, 0x30, 12, 0, 0);
        LampDialog dialog(language);
        dialog.load(project, 1, kSlot);
        // A first store with a reachable device succeeds, so the refusals below come from the
        // device choice alone.
        QVERIFY(dialog.store());
        // The lamp record has two bits for the device: the fifth one is out of reach.
        dialog.addressChooser()->deviceBox()->setCurrentIndex(4);
        const PageRecord before = project.record(1);
        ExpectMessageBox box;
        QVERIFY(!dialog.store());
        // The refusal message names the chosen device. Checking again after switching to English
        // shows that it does so in both languages.
        QVERIFY2(box.shown().contains(QStringLiteral("LL")), qPrintable(box.shown()));
        QVERIFY(sameRecord(project.record(1), before));
        language.set(Language::English);
        ExpectMessageBox second;
        QVERIFY(!dialog.store());
        QVERIFY2(second.shown().contains(QStringLiteral("LL")), qPrintable(second.shown()));
    }

    // Without a device list nothing may replace the stored address with device 0, register 0.
    void emptyDeviceListIsRefused()
    {
        setAddressDevicesSource([](const Project &) { return AddressDevices{}; });
        Project project;
        placeLamp(project, 0x25, 1200, 1, 2);
        const PageRecord before = project.record(1);
        LampDialog dialog(language);
        dialog.load(project, 1, kSlot);
        ExpectMessageBox box;
        const bool stored = dialog.store();
        // The table is restored before the QVERIFYs, because a failing QVERIFY returns from the
        // test and would leave the empty table for every later test.
        useDevices();
        QVERIFY(!stored);
        QVERIFY(!box.shown().isEmpty());
        QVERIFY(sameRecord(project.record(1), before));
    }
};

QTEST_MAIN(LampDialogTest)
#include "lampdialogtest.moc"
