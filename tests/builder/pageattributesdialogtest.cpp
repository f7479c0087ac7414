#include "builder/editor/pageattributesdialog.h"
#include "builder/editor/editorwiring.h"
#include "builder/editor/elementdialogs.h"
#include "builder/elements/colorswatch.h"
#include "core/model/project.h"
#include "core/text/interfacelanguage.h"

#include "tests/builder/dialogtesthelpers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <memory>

using namespace brevix;
using namespace brevix::testing;

class PageAttributesDialogTest : public QObject
{
    Q_OBJECT
    InterfaceLanguage language;

private:
    // Pages 1, 5 and 7; page 5 holds an element, attributes and a few key targets.
    static std::unique_ptr<Project> project()
    {
        auto p = std::make_unique<Project>();
        p->resetToNew();
        p->createPage(5, "Pump");
        p->createPage(7, "Valve");
        PageRecord &r = p->record(5);
        r.Kind[2] = 1;
        r.PageStrings[BackColorText].setBytes("255");
        r.PageStrings[RegisterOffsetText].setBytes("12");
        r.PageStrings[KeyJumpTextFirst + 0].setBytes("7");
        r.PageStrings[KeyJumpTextFirst + 3].setBytes("250");
        p->settings().LongA[7] = 9;
        p->currentPage = 5;
        return p;
    }

    static void chooseRow(PageAttributesDialog &dialog, int row)
    {
        dialog.keyGrid()->setCurrentCell(row, 0);
    }

private slots:
    void init() { language.set(Language::Chinese); }

    void loadThenStoreGivesThePageBack()
    {
        auto p = project();
        const PageRecord before = p->record(5);
        const int password = p->settings().LongA[7];
        PageAttributesDialog dialog(language);
        dialog.load(*p, 5);
        QCOMPARE(dialog.nameEdit()->text(), QStringLiteral("Pump"));
        QCOMPARE(dialog.numberBox()->value(), 5);
        QCOMPARE(dialog.colorSwatch()->colorValue(), 255);
        QCOMPARE(dialog.passwordPageBox()->value(), 9);
        QCOMPARE(dialog.pageList()->currentIndex(), 7);
        QCOMPARE(dialog.targetBox()->value(), 7);
        // Looking at every key's target writes nothing.
        for (int row = 0; row < dialog.keyGrid()->rowCount(); ++row)
            chooseRow(dialog, row);
        QVERIFY(dialog.store());
        QVERIFY(sameRecord(p->record(5), before));
        QCOMPARE(p->settings().LongA[7], password);
        QCOMPARE(p->currentPage, 5);
    }

    void keyRowsByPanelModelAndProtocol_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("row5");
        QTest::newRow("model 0, no offset") << 0 << 0 << 22 << QStringLiteral("[CLR]键");
        QTest::newRow("model 3, offset") << 3 << 2 << 20 << QStringLiteral("[F6]键");
    }
    void keyRowsByPanelModelAndProtocol()
    {
        QFETCH(int, model);
        QFETCH(int, protocol);
        QFETCH(int, rows);
        QFETCH(QString, row5);
        auto p = project();
        p->settings().WordA[0] = std::uint16_t(model);
        p->settings().Height[0] = std::uint16_t(protocol);
        PageAttributesDialog dialog(language);
        dialog.load(*p, 5);
        QCOMPARE(dialog.keyGrid()->rowCount(), rows);
        QCOMPARE(dialog.keyGrid()->item(5, 0)->text(), row5);
        QCOMPARE(dialog.offsetPanel()->isVisibleTo(&dialog), rows == 20);
        QCOMPARE(dialog.offsetBox()->value(), 12);
        QCOMPARE(dialog.keyGrid()->item(0, 1)->text(), QStringLiteral("7: Valve"));
        chooseRow(dialog, 5);
        QCOMPARE(dialog.jumpLabel()->text(),
                 QStringLiteral("按 ") + row5 + QStringLiteral(" 跳转至:"));
    }

    void englishRowsAndCaption()
    {
        auto p = project();
        language.set(Language::English);
        PageAttributesDialog dialog(language);
        dialog.load(*p, 5);
        QCOMPARE(dialog.keyGrid()->item(0, 0)->text(), QStringLiteral("[F1]Key"));
        QCOMPARE(dialog.jumpLabel()->text(), QStringLiteral("Click[F1]Key JumpTo:"));
        QCOMPARE(dialog.pageList()->itemText(0), QStringLiteral("Current page"));
    }

    void targetsAreWrittenAtOnceAndShowThePasswordPanel()
    {
        auto p = project();
        PageAttributesDialog dialog(language);
        QSignalSpy written(&dialog, &PageAttributesDialog::keyTargetWritten);
        dialog.load(*p, 5);
        QVERIFY(!dialog.passwordPanel()->isVisibleTo(&dialog));
        chooseRow(dialog, 3);
        QVERIFY(dialog.passwordPanel()->isVisibleTo(&dialog));
        QCOMPARE(written.count(), 0);

        chooseRow(dialog, 1);
        dialog.pageList()->setCurrentIndex(250);
        QCOMPARE(p->record(5).PageStrings[KeyJumpTextFirst + 1].bytes(), QByteArray("250"));
        QCOMPARE(dialog.targetBox()->value(), 250);
        QVERIFY(dialog.passwordPanel()->isVisibleTo(&dialog));
        QCOMPARE(dialog.keyGrid()->item(1, 1)->text(), QStringLiteral("250: 密码输入画面"));
        dialog.targetBox()->setValue(7);
        QCOMPARE(p->record(5).PageStrings[KeyJumpTextFirst + 1].bytes(), QByteArray("7"));
        QCOMPARE(dialog.pageList()->currentIndex(), 7);
        QVERIFY(!dialog.passwordPanel()->isVisibleTo(&dialog));
        QCOMPARE(written.count(), 2);
        QCOMPARE(p->record(5).PageStrings[KeyJumpTextFirst + 0].bytes(), QByteArray("7"));
    }

    void keyTargetsAreKeptOnCancel()
    {
        auto p = project();
        const PageRecord before = p->record(5);
        PageAttributesDialog dialog(language);
        ExpectDialog<PageAttributesDialog> cancelled([&](PageAttributesDialog *) {
            dialog.nameEdit()->setText(QStringLiteral("Renamed"));
            dialog.numberBox()->setValue(9);
            chooseRow(dialog, 2);
            dialog.pageList()->setCurrentIndex(1);
            dialog.cancelButton()->click();
        });
        QVERIFY(!dialog.edit(*p, 5));
        PageRecord expected = before;
        expected.PageStrings[KeyJumpTextFirst + 2].setBytes("1");
        QVERIFY(sameRecord(p->record(5), expected));
        QVERIFY(!p->PageExists(9));
        QCOMPARE(p->currentPage, 5);
    }

    void renumberingOntoAnExistingPageIsRefused()
    {
        auto p = project();
        const PageRecord five = p->record(5);
        const PageRecord seven = p->record(7);
        PageAttributesDialog dialog(language);
        QString message;
        bool stayedOpen = false;
        ExpectDialog<PageAttributesDialog> refused([&](PageAttributesDialog *) {
            dialog.nameEdit()->setText(QStringLiteral("Renamed"));
            dialog.numberBox()->setValue(7);
            ExpectMessageBox box;
            dialog.okButton()->click();
            message = box.shown();
            stayedOpen = dialog.isVisible();
            QCOMPARE(dialog.numberBox()->value(), 5);
            dialog.cancelButton()->click();
        });
        QVERIFY(!dialog.edit(*p, 5));
        QVERIFY(stayedOpen);
        QCOMPARE(message, QStringLiteral("7 号画面已存在 ！"));
        QVERIFY(sameRecord(p->record(5), five));
        QVERIFY(sameRecord(p->record(7), seven));

        language.set(Language::English);
        ExpectDialog<PageAttributesDialog> refusedAgain([&](PageAttributesDialog *) {
            dialog.numberBox()->setValue(1);
            ExpectMessageBox box;
            dialog.okButton()->click();
            message = box.shown();
            dialog.cancelButton()->click();
        });
        QVERIFY(!dialog.edit(*p, 5));
        QCOMPARE(message, QStringLiteral("Window1 already exists ！"));
    }

    void renumberingToAFreeNumberMovesThePage()
    {
        auto p = project();
        QWidget owner;
        ElementDialogs dialogs;
        addElementDialogs(dialogs, language);
        QVERIFY(dialogs.hasPageAttributes());
        ExpectDialog<PageAttributesDialog> renumbered([](PageAttributesDialog *dialog) {
            dialog->numberBox()->setValue(9);
            dialog->colorSwatch()->setColorValue(0x00FF00);
            dialog->okButton()->click();
        });
        QVERIFY(dialogs.openPageAttributes(&owner, *p, 5));
        QVERIFY(!p->PageExists(5));
        QVERIFY(p->PageExists(9));
        QCOMPARE(p->currentPage, 9);
        QCOMPARE(p->record(9).Kind[2], 1);
        QCOMPARE(p->record(9).PageStrings[BackColorText].bytes(), QByteArray("65280"));
        QCOMPARE(p->keyJumpTarget(9, 3), 250);
    }
};

QTEST_MAIN(PageAttributesDialogTest)
#include "pageattributesdialogtest.moc"
