// The page editor with the element and page dialogs: which element a dialog edits, placing
// opens the dialog, and the page attributes with their effect on the window, tree and list.
#include "builder/editor/actionids.h"
#include "builder/editor/editorwiring.h"
#include "builder/editor/elementdialogs.h"
#include "builder/editor/mainframe.h"
#include "builder/editor/pageattributesdialog.h"
#include "builder/editor/pagecanvas.h"
#include "builder/editor/structurep.h"
#include "builder/elements/elementdialog.h"
#include "builder/elements/functionkeydialog.h"
#include "core/editing/placement.h"
#include "core/editing/statustext.h"
#include "core/render/pagerenderer.h"
#include "tests/support/modalexpect.h"
#include "tests/support/tempfolder.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <memory>
#include <optional>

using namespace brevix;
using namespace brevix::testing;

class PageDialogsGuiTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempFolder> temp;
    std::unique_ptr<EditorSession> session;
    std::unique_ptr<MainFrame> frame;
    // The dialogs the recording fakes were asked for: page and slot.
    QList<QPair<int, int>> opened;

    StructureP *editor() { return frame->activeEditor(); }
    PageRecord &page() { return session->project.record(editor()->page()); }
    void putElement(StructureP *on, int slot, int kind, QRect r)
    {
        PageRecord &p = session->project.record(on->page());
        p.Kind[slot] = std::uint8_t(kind);
        p.Left[slot] = std::uint16_t(r.left());
        p.Top[slot] = std::uint16_t(r.top());
        p.Width[slot] = std::uint16_t(r.width());
        p.Height[slot] = std::uint16_t(r.height());
        on->OrganRepaint(slot);
    }
    QPoint centreOf(int slot)
    {
        const PageRecord &p = page();
        return QPoint(p.Left[slot] + p.Width[slot] / 2, p.Top[slot] + p.Height[slot] / 2);
    }
    // Opens the element or page pop-up at pos and hands back the action of that name.
    QAction *popUpItem(QPoint pos, const char *item)
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos,
                                editor()->canvas()->mapToGlobal(pos));
        QApplication::sendEvent(editor()->canvas(), &event);
        auto *action = editor()->findChild<QAction *>(QString::fromLatin1(item));
        if (action) {
            if (auto *menu = qobject_cast<QMenu *>(action->parent()))
                menu->hide();
        }
        return action;
    }
    // Only the kinds given get a dialog, one that records what it was opened for.
    void recordingDialogs(std::initializer_list<int> kinds)
    {
        session->dialogs = ElementDialogs();
        for (int kind : kinds)
            session->dialogs.add(kind, [this](QWidget *, Project &, int p, int s) {
                opened.append({p, s});
                return false;
            });
    }
    void realDialogs()
    {
        session->dialogs = ElementDialogs();
        addElementDialogs(session->dialogs, session->interfaceLanguage);
    }
    void trigger(const char *name) { frame->action(name)->trigger(); }

private slots:
    void init()
    {
        opened.clear();
        temp = std::make_unique<TempFolder>();
        session = std::make_unique<EditorSession>(WorkFolder(temp->file(QStringLiteral("work"))));
        frame = std::make_unique<MainFrame>(*session);
        frame->setSettingsPath(temp->file(QStringLiteral("Builder.ini")));
        // New's working-parameter dialog would wait for a person: confirm it unchanged.
        session->dialogs.setWorkingParameters([](QWidget *, Project &) { return true; });
        frame->show();
        frame->New();
        QVERIFY(frame->projectLoaded());
        QVERIFY(editor());
    }
    void cleanup()
    {
        frame.reset();
        session.reset();
        temp.reset();
    }

    void areaMenuOpensTheElementItWasOpenedOn()
    {
        recordingDialogs({1, 3});
        StructureP *first = editor();
        putElement(first, 0, 1, QRect(20, 20, 40, 16));
        putElement(first, 1, 1, QRect(100, 20, 40, 16));
        putElement(first, 2, 3, QRect(100, 60, 20, 20));
        // Another page's editor leaves its own slot as the current one.
        session->project.createPage(2, "Window2");
        StructureP *second = frame->openPageEditor(2);
        QVERIFY(second && second != first);
        putElement(second, 7, 1, QRect(30, 30, 40, 16));
        second->selectSlot(7);
        frame->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(first->parentWidget()));
        QCOMPARE(editor(), first);

        first->selectSlot(0);
        first->selectArea(QRect(90, 10, 80, 90));
        QCOMPARE(first->areaSelection().members, (std::vector<int>{1, 2}));
        session->project.currentSlot = 7;
        session->project.currentPage = 2;

        // A right-click makes the element the current one and keeps the group.
        QTest::mousePress(first->canvas(), Qt::RightButton, Qt::NoModifier, centreOf(2));
        QCOMPARE(session->project.currentSlot, 2);
        QCOMPARE(session->project.currentPage, 1);
        QVERIFY(first->hasAreaSelection());
        QTest::mouseRelease(first->canvas(), Qt::RightButton, Qt::NoModifier, centreOf(2));

        session->project.currentSlot = 7;
        QAction *attribute = popUpItem(centreOf(1), "OrganAttribute");
        QVERIFY(attribute && attribute->isEnabled());
        attribute->trigger();
        QCOMPARE(opened, (QList<QPair<int, int>>{{1, 1}}));
        QVERIFY(first->hasAreaSelection());

        popUpItem(centreOf(2), "OrganAttribute")->trigger();
        QCOMPARE(opened.last(), (QPair<int, int>{1, 2}));
    }

    void itemsWithoutAWindowAreDisabledAndSayWhy()
    {
        recordingDialogs({1});
        putElement(editor(), 0, 1, QRect(20, 20, 40, 16));
        putElement(editor(), 1, 3, QRect(100, 20, 20, 20));
        QAction *attribute = popUpItem(centreOf(1), "OrganAttribute");
        QVERIFY(!attribute->isEnabled());
        QCOMPARE(attribute->toolTip(), noPropertyWindowMessage(3).zh);
        QVERIFY(attribute->toolTip().contains(QStringLiteral("指示灯")));
        QVERIFY(popUpItem(centreOf(0), "OrganAttribute")->isEnabled());

        QTest::mouseDClick(editor()->canvas(), Qt::LeftButton, Qt::NoModifier, centreOf(1));
        QCOMPARE(frame->statusPanel(0)->text(), noPropertyWindowMessage(3).zh);
        QVERIFY(opened.isEmpty());

        // The page menu's attributes item follows the page dialog.
        QVERIFY(!popUpItem(QPoint(250, 200), "PageAttribute")->isEnabled());
        realDialogs();
        QVERIFY(popUpItem(QPoint(250, 200), "PageAttribute")->isEnabled());
    }

    void placingOpensTheRegisteredDialogAndCancelKeepsTheDefaults_data()
    {
        QTest::addColumn<int>("kind");
        for (int kind : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20, 25, 26, 27, 34})
            QTest::newRow(qPrintable(QString::number(kind))) << kind;
    }
    void placingOpensTheRegisteredDialogAndCancelKeepsTheDefaults()
    {
        QFETCH(int, kind);
        realDialogs();
        // What the placement and its first drawing write, on a page of a project of its own.
        Project expected;
        expected.resetToNew();
        const auto expectedSlot = expected.FindFreeSlot(1, kind);
        QVERIFY(expectedSlot);
        writePlacementDefaults(expected, 1, *expectedSlot, kind, 40, 30);
        renderElement(expected, 1, *expectedSlot, session->renderOptions());

        QString shown;
        std::optional<ExpectAnyDialog> cancel;
        if (session->dialogs.has(kind)) {
            cancel.emplace([&shown](QDialog *d) {
                shown = d->objectName();
                d->reject();
            });
        }
        session->project.selectedTool = unsigned(kind);
        const auto slot = editor()->PlacedOrgan(QPoint(40, 30));
        QVERIFY(slot);
        QCOMPARE(*slot, *expectedSlot);
        if (cancel) {
            QVERIFY(cancel->wait());
            QVERIFY(!shown.isEmpty());
        }
        PageRecord reference = page();
        Project::writeSlot(reference, *slot, Project::readSlot(expected.record(1), *slot));
        QVERIFY(std::memcmp(&reference, &page(), sizeof reference) == 0);
        QVERIFY(session->undo.canUndo());
        QVERIFY(frame->action(ActionId::FileSave)->isEnabled());
        QVERIFY(editor()->hasSingleSelection());
    }

    void placingAFunctionKeyAndConfirmingWritesTheDialog()
    {
        realDialogs();
        ExpectDialog<FunctionKeyDialog> confirm([](FunctionKeyDialog *dialog) {
            QCOMPARE(dialog->languageOneEdit()->text(), QStringLiteral("功能键"));
            dialog->languageOneEdit()->setText(QStringLiteral("启动"));
            dialog->targetList()->setCurrentIndex(1);
            dialog->okButton()->click();
        });
        trigger(ActionId::toolFor(ElementKind::FunctionKey));
        QTest::mouseClick(editor()->canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
        QVERIFY(confirm.handled());
        const int slot = session->project.currentSlot;
        QCOMPARE(int(page().Kind[slot]), 8);
        QCOMPARE(page().TextA[slot].text(), QStringLiteral("启动"));
        QCOMPARE(page().LongB[slot], 1);
        QCOMPARE(page().WordD[slot], std::uint16_t(0x04));
    }

    void renumberingFromADoubleClickMovesWindowTreeAndList()
    {
        putElement(editor(), 3, 1, QRect(20, 20, 40, 16));
        ExpectDialog<PageAttributesDialog> renumber([](PageAttributesDialog *dialog) {
            dialog->numberBox()->setValue(5);
            dialog->nameEdit()->setText(QStringLiteral("Pump"));
            dialog->okButton()->click();
        });
        QTest::mouseDClick(editor()->canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(250, 200));
        QVERIFY(renumber.handled());
        QVERIFY(!session->project.PageExists(1));
        QVERIFY(session->project.PageExists(5));
        QCOMPARE(session->project.currentPage, 5);
        QCOMPARE(editor()->page(), 5);
        QCOMPARE(editor()->windowTitle(), QStringLiteral("5:Pump"));
        QCOMPARE(frame->mdiArea()->subWindowList().size(), 1);
        QTreeWidget *tree = frame->projectTree();
        QTreeWidgetItem *pages = tree->topLevelItem(0)->child(3);
        QCOMPARE(pages->childCount(), 1);
        QCOMPARE(pages->child(0)->text(0), QStringLiteral("5:Pump"));
        QCOMPARE(frame->pageJumpList().at(5), QStringLiteral("5: Pump"));
        QCOMPARE(frame->pageJumpList().at(1), QStringLiteral("1: ÷÷÷÷÷÷"));
        QCOMPARE(int(page().Kind[3]), 1);
    }

    void renumberingOntoAnExistingPageIsRefusedFromTheCommand()
    {
        session->project.createPage(2, "Window2");
        frame->PageCountRefresh();
        frame->mdiArea()->setActiveSubWindow(
            qobject_cast<QMdiSubWindow *>(frame->editorForPage(1)->parentWidget()));
        QCOMPARE(editor()->page(), 1);
        ExpectMessageBox warning(QMessageBox::Ok);
        bool stayedOpen = false;
        ExpectDialog<PageAttributesDialog> renumber([&stayedOpen](PageAttributesDialog *dialog) {
            dialog->numberBox()->setValue(2);
            dialog->okButton()->click();
            stayedOpen = dialog->isVisible();
            dialog->cancelButton()->click();
        });
        trigger(ActionId::ToolsPageAttributes);
        QVERIFY(renumber.wait());
        QVERIFY(stayedOpen);
        QCOMPARE(warning.shown(), QStringLiteral("2 号画面已存在 ！"));
        QVERIFY(session->project.PageExists(1));
        QCOMPARE(session->project.record(2).PageStrings[PageName].text(),
                 QStringLiteral("Window2"));
        QCOMPARE(editor()->page(), 1);
    }

    void keyTargetChosenThenCancelledIsKeptAndEnablesSave()
    {
        session->setModified(false);
        QVERIFY(!frame->action(ActionId::FileSave)->isEnabled());
        ExpectDialog<PageAttributesDialog> cancel([](PageAttributesDialog *dialog) {
            dialog->keyGrid()->setCurrentCell(4, 0);
            dialog->pageList()->setCurrentIndex(3);
            dialog->nameEdit()->setText(QStringLiteral("Not kept"));
            dialog->cancelButton()->click();
        });
        trigger(ActionId::ToolsPageAttributes);
        QVERIFY(cancel.handled());
        QCOMPARE(session->project.keyJumpTarget(1, 4), 3);
        QCOMPARE(page().PageStrings[PageName].text(), QStringLiteral("Window1"));
        QVERIFY(frame->action(ActionId::FileSave)->isEnabled());
    }

    void treeAttributesEditThePageOfTheNode()
    {
        session->project.createPage(2, "Window2");
        frame->PageCountRefresh();
        frame->mdiArea()->setActiveSubWindow(
            qobject_cast<QMdiSubWindow *>(frame->editorForPage(1)->parentWidget()));
        QCOMPARE(editor()->page(), 1);
        QTreeWidget *tree = frame->projectTree();
        QTreeWidgetItem *node = tree->topLevelItem(0)->child(3)->child(1);
        QCOMPARE(node->text(0), QStringLiteral("2:Window2"));

        QString edited;
        ExpectDialog<PageAttributesDialog> rename([&edited](PageAttributesDialog *dialog) {
            edited = dialog->nameEdit()->text();
            dialog->nameEdit()->setText(QStringLiteral("Second"));
            dialog->okButton()->click();
        });
        // Choose "属性(&A)" in the node's pop-up as a user does, with the keyboard.
        QTimer::singleShot(0, frame.get(), [] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction *a : menu->actions()) {
                if (a->text() == QStringLiteral("属性(&A)"))
                    menu->setActiveAction(a);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        emit tree->customContextMenuRequested(tree->visualItemRect(node).center());
        QVERIFY(rename.handled());
        QCOMPARE(edited, QStringLiteral("Window2"));
        QCOMPARE(session->project.record(2).PageStrings[PageName].text(), QStringLiteral("Second"));
        QCOMPARE(session->project.record(1).PageStrings[PageName].text(),
                 QStringLiteral("Window1"));
        QCOMPARE(frame->editorForPage(2)->windowTitle(), QStringLiteral("2:Second"));
    }
};

QTEST_MAIN(PageDialogsGuiTest)
#include "pagedialogsguitest.moc"
