#include "builder/elements/functionkeydialog.h"
#include "builder/editor/editorwiring.h"
#include "builder/editor/elementdialogs.h"
#include "builder/elements/stylecombos.h"
#include "core/text/interfacelanguage.h"

#include "tests/builder/dialogtesthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace brevix;
using namespace brevix::testing;

class FunctionKeyDialogTest : public QObject
{
    Q_OBJECT
    InterfaceLanguage language;

private:
    static constexpr int kSlot = 4;

    static void fillKey(Project &project, std::uint16_t wordD)
    {
        placeElement(project, kSlot, 8);
        project.createPage(7, "Alarms");
        PageRecord &r = project.record(1);
        r.TextA[kSlot].setText(QStringLiteral("报警"));
        r.TextB[kSlot].setText(QStringLiteral("Alarm"));
        r.WordC[kSlot] = 0x2315;
        r.WordD[kSlot] = wordD;
        r.LongA[kSlot] = 4711; // not the dialog's
        r.LongB[kSlot] = 7;
        r.WordE[kSlot] = 3;
    }

    // A longer function list, as a language file may give one.
    static void extendFunctionList(FunctionKeyDialog &dialog)
    {
        for (int i = dialog.functionList()->count(); i <= 16; ++i)
            dialog.functionList()->addItem(QStringLiteral("F%1").arg(i));
    }

    static void chooseFunction(FunctionKeyDialog &dialog, int index)
    {
        dialog.functionList()->setCurrentIndex(index);
        emit dialog.functionList()->activated(index);
    }

private slots:
    void init() { language.set(Language::Chinese); }

    void loadThenStoreGivesTheSlotBack_data()
    {
        QTest::addColumn<int>("wordD");
        QTest::addColumn<bool>("pageJump");
        QTest::addColumn<bool>("builtIn");
        QTest::newRow("page jump, transparent") << 0x5 << true << false;
        QTest::newRow("built-in, password") << 0xA << false << true;
        QTest::newRow("no mode") << 0x0 << false << false;
    }
    void loadThenStoreGivesTheSlotBack()
    {
        QFETCH(int, wordD);
        QFETCH(bool, pageJump);
        QFETCH(bool, builtIn);
        Project project;
        fillKey(project, std::uint16_t(wordD));
        const PageRecord before = project.record(1);
        FunctionKeyDialog dialog(language);
        dialog.load(project, 1, kSlot);
        QCOMPARE(dialog.languageOneEdit()->text(), QStringLiteral("报警"));
        QCOMPARE(dialog.pageJumpButton()->isChecked(), pageJump);
        QCOMPARE(dialog.builtInButton()->isChecked(), builtIn);
        QCOMPARE(dialog.targetList()->isEnabled(), pageJump);
        QCOMPARE(dialog.functionList()->isEnabled(), builtIn);
        QCOMPARE(dialog.targetList()->count(), 256);
        QCOMPARE(dialog.targetList()->currentText(), QStringLiteral("7: Alarms"));
        QCOMPARE(dialog.functionList()->currentText(), QStringLiteral("语言转换"));
        QCOMPARE(dialog.styleCombos()->borderBox()->currentIndex(), 2);
        QVERIFY(!dialog.styleCombos()->levelBox()->isEnabled());
        QVERIFY(dialog.store());
        QVERIFY(sameRecord(project.record(1), before));
    }

    void bothModeBitsOpenTheBuiltInFunction()
    {
        Project project;
        fillKey(project, 0x0C);
        FunctionKeyDialog dialog(language);
        dialog.load(project, 1, kSlot);
        QVERIFY(dialog.builtInButton()->isChecked());
        QVERIFY(!dialog.pageJumpButton()->isChecked());
        QVERIFY(dialog.store());
        QCOMPARE(project.record(1).WordD[kSlot], std::uint16_t(0x08));
    }

    void okWritesTheChosenModeTargetAndFunction()
    {
        // A freshly placed key carries 0x0224; the dialog writes only its four flags.
        Project project;
        fillKey(project, 0x0224);
        FunctionKeyDialog dialog(language);
        dialog.load(project, 1, kSlot);
        QVERIFY(dialog.pageJumpButton()->isChecked());
        dialog.targetList()->setCurrentIndex(250);
        dialog.builtInButton()->click();
        QVERIFY(dialog.functionList()->isEnabled());
        QVERIFY(!dialog.targetList()->isEnabled());
        chooseFunction(dialog, 6);
        dialog.transparentBox()->setChecked(true);
        dialog.passwordBox()->setChecked(true);
        QVERIFY(!dialog.styleCombos()->levelBox()->isEnabled()); // the box has no effect
        dialog.languageTwoEdit()->setText(QString(60, QLatin1Char('k')));
        QVERIFY(dialog.store());
        const PageRecord &r = project.record(1);
        QCOMPARE(r.WordD[kSlot], std::uint16_t(0x0B));
        QCOMPARE(r.LongB[kSlot], 250);
        QCOMPARE(r.WordE[kSlot], std::uint16_t(6));
        QCOMPARE(r.LongA[kSlot], 4711);
        QCOMPARE(r.TextB[kSlot].text(), QString(50, QLatin1Char('k')));
    }

    void functionEntriesFromFifteenBringTheirCaptions()
    {
        Project project;
        fillKey(project, 0x08);
        FunctionKeyDialog dialog(language);
        dialog.load(project, 1, kSlot);
        extendFunctionList(dialog);
        chooseFunction(dialog, 7); // "LCD 反色" keeps the texts editable and unchanged
        QCOMPARE(dialog.languageOneEdit()->text(), QStringLiteral("报警"));
        QVERIFY(dialog.languageOneEdit()->isEnabled());
        chooseFunction(dialog, 15);
        QCOMPARE(dialog.languageOneEdit()->text(), QStringLiteral("拼音输入"));
        QCOMPARE(dialog.languageTwoEdit()->text(), QStringLiteral("Abc输入"));
        QVERIFY(!dialog.languageOneEdit()->isEnabled());
        QVERIFY(!dialog.languageTwoEdit()->isEnabled());
        chooseFunction(dialog, 16);
        QCOMPARE(dialog.languageOneEdit()->text(), QStringLiteral("开"));
        QCOMPARE(dialog.languageTwoEdit()->text(), QStringLiteral("ON"));
        chooseFunction(dialog, 2);
        QVERIFY(dialog.languageOneEdit()->isEnabled());
        QCOMPARE(dialog.languageOneEdit()->text(), QStringLiteral("开"));
        QVERIFY(dialog.store());
        QCOMPARE(project.record(1).WordE[kSlot], std::uint16_t(2));
        QCOMPARE(project.record(1).TextB[kSlot].text(), QStringLiteral("ON"));
    }

    void valuesNoListEntryShowsAreKept()
    {
        Project project;
        fillKey(project, 0x08);
        project.record(1).LongB[kSlot] = 300;
        project.record(1).WordE[kSlot] = 15;
        const PageRecord before = project.record(1);
        FunctionKeyDialog dialog(language);
        dialog.load(project, 1, kSlot);
        QCOMPARE(dialog.targetList()->currentIndex(), -1);
        QCOMPARE(dialog.functionList()->currentIndex(), -1);
        QVERIFY(!dialog.languageOneEdit()->isEnabled()); // function 15 fixes the captions
        QVERIFY(dialog.store());
        QCOMPARE(project.record(1).LongB[kSlot], 300);
        QCOMPARE(project.record(1).WordE[kSlot], std::uint16_t(15));
        QCOMPARE(project.record(1).TextA[kSlot].text(), QStringLiteral("拼音输入"));
        QCOMPARE(project.record(1).WordC[kSlot], before.WordC[kSlot]);
    }

    void pageListFollowsTheInterfaceLanguage()
    {
        Project project;
        fillKey(project, 0x04);
        language.set(Language::English);
        FunctionKeyDialog dialog(language);
        dialog.load(project, 1, kSlot);
        QCOMPARE(dialog.targetList()->itemText(0), QStringLiteral("Current page"));
        QCOMPARE(dialog.targetList()->itemText(250), QStringLiteral("250: Password input Window"));
    }

    void cancelThroughTheRegistryWritesNothing()
    {
        Project project;
        fillKey(project, 0x04);
        const PageRecord before = project.record(1);
        QWidget owner;
        ElementDialogs dialogs;
        addElementDialogs(dialogs, language);
        QVERIFY(dialogs.has(8));
        ExpectDialog<FunctionKeyDialog> cancelled([](FunctionKeyDialog *dialog) {
            dialog->languageOneEdit()->setText(QStringLiteral("changed"));
            dialog->builtInButton()->click();
            dialog->cancelButton()->click();
        });
        QVERIFY(!dialogs.open(&owner, project, 1, kSlot));
        QVERIFY(sameRecord(project.record(1), before));
        ExpectDialog<FunctionKeyDialog> confirmed([](FunctionKeyDialog *dialog) {
            dialog->targetList()->setCurrentIndex(1);
            dialog->okButton()->click();
        });
        QVERIFY(dialogs.open(&owner, project, 1, kSlot));
        QCOMPARE(project.record(1).LongB[kSlot], 1);
    }
};

QTEST_MAIN(FunctionKeyDialogTest)
#include "functionkeydialogtest.moc"
