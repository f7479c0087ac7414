#include "builder/compiler/compilecheckframe.h"
#include "builder/devicelink/downloadportdialog.h"
#include "builder/editor/actionids.h"
#include "builder/editor/elementdialogs.h"
#include "builder/editor/mainframe.h"
#include "builder/editor/newpagedialog.h"
#include "builder/editor/pagecanvas.h"
#include "builder/editor/pastepagedialog.h"
#include "builder/editor/structurep.h"
#include "builder/elements/textdialog.h"
#include "builder/settings/alarmsetdialog.h"
#include "builder/settings/keyleddialog.h"
#include "builder/settings/systemsetdialog.h"
#include "core/devicelink/portchoice.h"
#include "core/editing/geometry.h"
#include "core/editing/placement.h"
#include "core/editing/statustext.h"
#include "core/model/projectfile.h"
#include "core/settings/projectsettings.h"
#include "tests/support/modalexpect.h"
#include "tests/support/tempfolder.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

using namespace brevix;
using namespace brevix::testing;

class EditorGuiTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempFolder> temp;
    std::unique_ptr<EditorSession> session;
    std::unique_ptr<MainFrame> frame;

    StructureP *editor() { return frame->activeEditor(); }
    PageRecord &page() { return session->project.record(editor()->page()); }
    int place(int kind, QPoint at)
    {
        session->project.selectedTool = unsigned(kind);
        const auto slot = editor()->PlacedOrgan(at);
        return slot ? *slot : -1;
    }
    void putElement(int slot, int kind, QRect r)
    {
        PageRecord &p = page();
        p.Kind[slot] = std::uint8_t(kind);
        p.Left[slot] = std::uint16_t(r.left());
        p.Top[slot] = std::uint16_t(r.top());
        p.Width[slot] = std::uint16_t(r.width());
        p.Height[slot] = std::uint16_t(r.height());
        p.MoveLock[slot] = 0;
        editor()->OrganRepaint(slot);
    }
    void drag(QPoint from, QPoint to)
    {
        QWidget *canvas = editor()->canvas();
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(canvas, (from + to) / 2);
        QTest::mouseMove(canvas, to);
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
    }
    void trigger(const char *name) { frame->action(name)->trigger(); }

private slots:
    void init()
    {
        temp = std::make_unique<TempFolder>();
        session = std::make_unique<EditorSession>(WorkFolder(temp->file(QStringLiteral("work"))));
        frame = std::make_unique<MainFrame>(*session);
        // These tests drive the page editor itself: element dialogs would wait for a person, so
        // each kind's dialog is replaced by one that closes unconfirmed.
        for (int kind = 1; kind <= 40; ++kind)
            session->dialogs.add(kind, [](QWidget *, Project &, int, int) { return false; });
        // New confirms the working parameters as they are.
        session->dialogs.setWorkingParameters([](QWidget *, Project &) { return true; });
        frame->setSettingsPath(temp->file(QStringLiteral("Builder.ini")));
        frame->show();
        frame->New();
        QVERIFY(frame->projectLoaded());
        QVERIFY(editor());
        QCOMPARE(editor()->page(), 1);
    }
    void cleanup()
    {
        frame.reset();
        session.reset();
        temp.reset();
    }

    void portCommandKeepsTheChosenPathAndShowsIt()
    {
        ExpectDialog<DownloadPortDialog> portDialog([](DownloadPortDialog *dialog) {
            dialog->setPort(QStringLiteral("/dev/ttyUSB7"));
            dialog->accept();
        });
        trigger(ActionId::AppPortSettings);
        QCOMPARE(session->settings.comPort, QStringLiteral("/dev/ttyUSB7"));
        QCOMPARE(frame->statusPanel(2)->text(), QStringLiteral(" /dev/ttyUSB7"));
        QSettings ini(frame->settingsPath(), QSettings::IniFormat);
        QCOMPARE(readDownloadPort(ini), QStringLiteral("/dev/ttyUSB7"));
    }

    void panelCommandsNeedAProject()
    {
        // A window without a project: F6, F5, the firmware upgrade, the update package and
        // F9/F10 (reachable by key even with their menus hidden) have nothing to work on.
        EditorSession bare(WorkFolder(temp->file(QStringLiteral("bare"))));
        MainFrame empty(bare);
        empty.setSettingsPath(temp->file(QStringLiteral("BareBuilder.ini")));
        bare.dialogs.setWorkingParameters([](QWidget *, Project &) { return true; });
        const char *const commands[] = {ActionId::AppDownload,        ActionId::AppPortSettings,
                                        ActionId::AppFirmwareUpgrade, ActionId::AppUpdatePackage,
                                        ActionId::DebugOffline,       ActionId::DebugOnline};
        for (const char *name : commands)
            QVERIFY2(!empty.action(name)->isEnabled(), name);
        empty.New();
        QVERIFY(empty.projectLoaded());
        for (const char *name : commands)
            QVERIFY2(empty.action(name)->isEnabled(), name);
    }
    void commandsThatCannotWorkAreDisabled()
    {
        // The page pop-up's lookup and batch items follow their commands.
        const QPoint empty(250, 200);
        QContextMenuEvent event(QContextMenuEvent::Mouse, empty,
                                editor()->canvas()->mapToGlobal(empty));
        QApplication::sendEvent(editor()->canvas(), &event);
        const std::pair<const char *, const char *> items[] = {
            {"PageRegisterSearch", ActionId::ToolsRegisterLookup},
            {"PageBulkChanges", ActionId::AppBatchModify}};
        for (const auto &[item, command] : items) {
            QAction *a = editor()->findChild<QAction *>(QString::fromLatin1(item));
            QVERIFY2(a, item);
            QCOMPARE(a->isEnabled(), frame->action(command)->isEnabled());
            if (auto *menu = qobject_cast<QMenu *>(a->parent()))
                menu->hide();
        }

        // Paint and the calculator: disabled with the reason when no program is installed.
        const QByteArray path = qgetenv("PATH");
        const QString bin = temp->file(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        qputenv("PATH", bin.toLocal8Bit());
        QFile calculator(bin + QStringLiteral("/xcalc"));
        QVERIFY(calculator.open(QIODevice::WriteOnly));
        calculator.write("#!/bin/sh\n");
        calculator.close();
        calculator.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EditorSession bare(WorkFolder(temp->file(QStringLiteral("bare"))));
        MainFrame other(bare);
        other.setSettingsPath(temp->file(QStringLiteral("BareBuilder.ini")));
        qputenv("PATH", path);
        QAction *paint = other.action(ActionId::OpenPaint);
        QVERIFY(!paint->isEnabled());
        QVERIFY(paint->toolTip().contains(QStringLiteral("kolourpaint")));
        QVERIFY(paint->toolTip().startsWith(QStringLiteral("未找到画图程序")));
        QVERIFY(other.action(ActionId::OpenCalculator)->isEnabled());
        other.action(ActionId::LanguageEnglish)->trigger();
        QVERIFY(paint->toolTip().startsWith(QStringLiteral("No paint program found")));
    }

    void newProjectShowsTheTreeAndMenus()
    {
        QCOMPARE(session->projectPath, kUnsavedProjectPath);
        QCOMPARE(frame->objectName(), QStringLiteral("MainFrm"));
        QCOMPARE(editor()->windowTitle(), QStringLiteral("1:Window1"));
        QVERIFY(frame->findChild<QMenu *>(QStringLiteral("EditMenu"))->menuAction()->isVisible());
        QTreeWidget *tree = frame->projectTree();
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("工程"));
        QCOMPARE(tree->topLevelItem(0)->childCount(), 4);
        QCOMPARE(tree->topLevelItem(0)->child(3)->child(0)->text(0), QStringLiteral("1:Window1"));
        QCOMPARE(frame->pageJumpList().size(), 256);
        QVERIFY(frame->action(ActionId::AppDownload)->isEnabled()); // wired to the build commands
    }

    void placingEachKindWritesItsDefaults_data()
    {
        QTest::addColumn<int>("kind");
        for (int kind : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20, 25, 26, 27, 34})
            QTest::newRow(qPrintable(QString::number(kind))) << kind;
    }
    void placingEachKindWritesItsDefaults()
    {
        QFETCH(int, kind);
        const int slot = place(kind, QPoint(30, 20));
        QVERIFY(slot >= 0);
        QCOMPARE(slot, kind == 7 ? 135 : 0);
        const QSize size = placementSize(kind, 1);
        QCOMPARE(int(page().Kind[slot]), kind);
        QCOMPARE(int(page().Left[slot]), 30);
        QCOMPARE(int(page().Top[slot]), 20);
        QCOMPARE(int(page().Width[slot]), size.width());
        QCOMPARE(int(page().Height[slot]), size.height());
        QCOMPARE(session->project.selectedTool, 0u);
        QVERIFY(editor()->hasSingleSelection());
        QVERIFY(!editor()->elementImage(slot).isNull());
        QVERIFY(session->undo.canUndo());
        QVERIFY(frame->action(ActionId::FileSave)->isEnabled());
        QVERIFY(frame->statusPanel(0)->text().contains(QStringLiteral(" at[25,15]")));
    }

    void placingOnAFullPageIsRefused()
    {
        for (int s = 0; s < 200; ++s)
            page().Kind[s] = 1;
        ExpectMessageBox answer(QMessageBox::Ok);
        QCOMPARE(place(2, QPoint(20, 20)), -1);
        QCOMPARE(answer.shown(), QStringLiteral("不再有这种类型的部件 ！"));
        QCOMPARE(int(page().Kind[200]), 0);
        QVERIFY(!editor()->hasSelection());
    }

    void placingByClickingWithATool()
    {
        trigger(ActionId::Tool3);
        QCOMPARE(session->project.selectedTool, 3u);
        QTest::mouseClick(editor()->canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 50));
        QCOMPARE(int(page().Kind[0]), 3);
        QCOMPARE(int(page().Left[0]), 40);
        QCOMPARE(page().TextB[0].text(), QStringLiteral("ON"));
    }

    void placingInTheMarginOrAtTheEdgeKeepsTheElementOnThePage()
    {
        const QSize size = editorPageSize(session->project, 1);
        const struct
        {
            const char *tool;
            QPoint click;
            QPoint expected;
        } cases[] = {
            {ActionId::Tool3, {2, 1}, {6, 6}},     // a lamp in the margin
            {ActionId::toolFor(ElementKind::Line), // a line at the bottom edge
             {40, size.height() + 2},
             {40, size.height() + 4 - 50}},
        };
        for (const auto &c : cases) {
            frame->setStatusText(0, QString());
            trigger(c.tool);
            QTest::mouseMove(editor()->canvas(), c.click);
            QTest::mouseClick(editor()->canvas(), Qt::LeftButton, Qt::NoModifier, c.click);
            const int s = session->project.currentSlot;
            QCOMPARE(QPoint(page().Left[s], page().Top[s]), c.expected);
            QCOMPARE(frame->statusPanel(0)->text(), keptOnPageMessage().zh);
        }
        trigger(ActionId::LanguageEnglish);
        trigger(ActionId::Tool3);
        QTest::mouseClick(editor()->canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 0));
        QCOMPARE(frame->statusPanel(0)->text(), keptOnPageMessage().en);
    }

    void movingAndResizingWithTheMouse()
    {
        putElement(0, 1, QRect(50, 50, 40, 30));
        editor()->selectSlot(0);
        drag(QPoint(60, 60), QPoint(80, 70));
        QCOMPARE(int(page().Left[0]), 70);
        QCOMPARE(int(page().Top[0]), 60);
        // Far past the right and bottom edges: clamped inside the page (320 x 240).
        drag(QPoint(75, 65), QPoint(600, 600));
        QCOMPARE(int(page().Left[0]), 5 + 320 - 1 - 40);
        QCOMPARE(int(page().Top[0]), 5 + 240 - 1 - 30);

        putElement(1, 1, QRect(100, 100, 40, 30));
        editor()->selectSlot(1);
        // Bottom-right handle at (137, 127): drag it 21 right and 11 down.
        drag(QPoint(139, 129), QPoint(160, 140));
        QCOMPARE(int(page().Width[1]), 60);
        QCOMPARE(int(page().Height[1]), 40);
        QVERIFY(editor()->selectionFrame() == QRect(100, 100, 60, 40));
    }

    void lockedElementsAndPicturesKeepTheirSize()
    {
        putElement(0, 6, QRect(100, 100, 40, 30));
        editor()->selectSlot(0);
        drag(QPoint(139, 129), QPoint(170, 160));
        QCOMPARE(int(page().Width[0]), 40);
        putElement(1, 1, QRect(20, 20, 40, 30));
        editor()->selectSlot(1);
        trigger(ActionId::EditLock);
        QCOMPARE(int(page().MoveLock[1]), 1);
        drag(QPoint(30, 30), QPoint(90, 90));
        QCOMPARE(int(page().Left[1]), 20);
        QVERIFY(!frame->action(ActionId::EditLock)->isEnabled());
        trigger(ActionId::EditUnlock);
        QCOMPARE(int(page().MoveLock[1]), 0);
    }

    void arrowKeysStepTwoPixelsAndStopAtTheEdge()
    {
        putElement(0, 1, QRect(302, 50, 20, 10));
        editor()->selectSlot(0);
        QTest::keyClick(editor()->canvas(), Qt::Key_Right);
        QCOMPARE(int(page().Left[0]), 304);
        QTest::keyClick(editor()->canvas(), Qt::Key_Right);
        QCOMPARE(int(page().Left[0]), 305); // right edge 325 = page width + 5
        QTest::keyClick(editor()->canvas(), Qt::Key_Right);
        QCOMPARE(int(page().Left[0]), 305);
        page().Left[0] = 7;
        editor()->selectSlot(0);
        QTest::keyClick(editor()->canvas(), Qt::Key_Left);
        QCOMPARE(int(page().Left[0]), 5);
        QTest::keyClick(editor()->canvas(), Qt::Key_Left);
        QCOMPARE(int(page().Left[0]), 5);
    }

    void areaSelectionLeavesOutAnElementEndingAtTheFrame()
    {
        putElement(0, 1, QRect(20, 20, 30, 10)); // right edge 50
        putElement(1, 1, QRect(20, 40, 29, 10)); // right edge 49
        putElement(2, 1, QRect(30, 60, 10, 10));
        drag(QPoint(15, 15), QPoint(50, 100));
        QVERIFY(editor()->hasAreaSelection());
        QCOMPARE(editor()->areaSelection().members, (std::vector<int>{1, 2}));
        QCOMPARE(editor()->areaSelection().frame, QRect(20, 40, 29, 30));
        QVERIFY(frame->action(ActionId::Align1)->isEnabled());
        // Arrow keys move the whole group.
        QTest::keyClick(editor()->canvas(), Qt::Key_Down);
        QCOMPARE(int(page().Top[1]), 42);
        QCOMPARE(int(page().Top[2]), 62);
    }

    void alignUsesTheLowestSlot()
    {
        putElement(3, 1, QRect(100, 60, 40, 20));
        putElement(5, 1, QRect(150, 90, 20, 10));
        putElement(9, 1, QRect(20, 100, 60, 30)); // leftmost, but not the reference
        editor()->selectArea(QRect(10, 50, 200, 100));
        QCOMPARE(editor()->areaSelection().referenceSlot(), 3);
        trigger(ActionId::Align1);
        QCOMPARE(int(page().Left[5]), 100);
        QCOMPARE(int(page().Left[9]), 100);
        trigger(ActionId::Align9);
        QCOMPARE(int(page().Width[9]), 40);
        QCOMPARE(int(page().Height[5]), 20);
        QVERIFY(session->undo.canUndo());
    }

    void alignAndPasteKeepElementsOnThePage()
    {
        const QSize size = editorPageSize(session->project, 1);
        // Align-left of a 180-pixel date onto x = 150: it would end past the right edge.
        putElement(3, 1, QRect(150, 60, 40, 20));
        putElement(5, kindCode(ElementKind::Date), QRect(20, 120, 180, 28));
        editor()->selectArea(QRect(10, 50, 200, 120));
        QCOMPARE(editor()->areaSelection().members.size(), size_t(2));
        frame->setStatusText(0, QString());
        trigger(ActionId::Align1);
        QCOMPARE(int(page().Left[5]), kCanvasMargin + size.width() - 180);
        QCOMPARE(int(page().Width[5]), 180);
        QCOMPARE(frame->statusPanel(0)->text(), keptOnPageMessage().zh);

        // A paste of an element almost as wide as the page: the paste step alone would put it
        // into the margin.
        trigger(ActionId::LanguageEnglish);
        putElement(7, kindCode(ElementKind::Rectangle), QRect(5, 200, size.width() - 2, 20));
        editor()->selectSlot(7);
        trigger(ActionId::EditCopy);
        trigger(ActionId::EditPaste);
        const int slot = session->project.currentSlot;
        QVERIFY(slot != 7);
        QVERIFY(page().Left[slot] >= kCanvasMargin);
        QVERIFY(page().Left[slot] + page().Width[slot] <= kCanvasMargin + size.width());
        QCOMPARE(frame->statusPanel(0)->text(), keptOnPageMessage().en);
    }

    void pageWindowsStayInsideTheWorkArea()
    {
        frame->resize(900, 700);
        for (int n = 2; n <= 7; ++n) {
            session->project.createPage(n, QByteArray("Big") + QByteArray::number(n));
            PageRecord &r = session->project.record(n);
            r.PageStrings[CustomSizeMark].setBytes("Y");
            r.PageStrings[CustomWidthText].setBytes("480");
            r.PageStrings[CustomHeightText].setBytes("272");
            frame->openPageEditor(n);
        }
        QMdiArea *area = frame->mdiArea();
        const QRect work(QPoint(0, 0), area->viewport()->size());
        const auto windows = area->subWindowList(QMdiArea::CreationOrder);
        QCOMPARE(windows.size(), qsizetype(7));
        const auto allInside = [&] {
            for (QMdiSubWindow *w : windows) {
                if (!work.contains(w->geometry()))
                    return false;
            }
            return true;
        };
        QVERIFY(allInside());
        trigger(ActionId::WindowCascade);
        QVERIFY(allInside());
        for (int i = 1; i < windows.size(); ++i)
            QVERIFY(windows[i]->geometry() != windows[i - 1]->geometry());
        // "横向平铺": rows, each the full width, one below the other.
        trigger(ActionId::WindowTileHorizontal);
        QVERIFY(allInside());
        const auto tiled = area->subWindowList();
        for (int i = 0; i < tiled.size(); ++i) {
            QCOMPARE(tiled[i]->geometry().left(), 0);
            QCOMPARE(tiled[i]->geometry().width(), work.width());
            if (i > 0)
                QVERIFY(tiled[i]->geometry().top() > tiled[i - 1]->geometry().top());
        }
    }

    void onlyTheActivePageShowsASelection()
    {
        putElement(2, 1, QRect(20, 20, 30, 10));
        editor()->selectSlot(2);
        StructureP *first = editor();
        QVERIFY(first->hasSelection());
        session->project.createPage(2, QByteArrayLiteral("Second"));
        frame->openPageEditor(2);
        QCOMPARE(editor()->page(), 2);
        QVERIFY(!first->hasSelection());
    }

    void fontOptimisationRedrawsEveryOpenPage()
    {
        putElement(2, kindCode(ElementKind::Text), QRect(20, 20, 148, 48));
        page().TextA[2].setBytes("Smooth");
        page().BackColor[2] = 0xFFFFFF;
        page().ForeColor[2] = 0;
        page().WordC[2] = 0x0300; // a large size: smoothing shows at its edges
        editor()->OrganRepaint(2);
        StructureP *first = editor();
        session->project.createPage(2, QByteArrayLiteral("Second"));
        frame->openPageEditor(2);
        QVERIFY(editor() != first);
        const QImage before = first->canvas()->grab().toImage();
        trigger(ActionId::PersonalFontOptimisation);
        QVERIFY(first->canvas()->grab().toImage() != before);
    }

    void statusBarFollowsLanguageAndDeletion()
    {
        putElement(2, kindCode(ElementKind::Lamp), QRect(20, 30, 20, 20));
        editor()->selectSlot(2);
        QCOMPARE(frame->statusPanel(0)->text(), selectionStatusText(page(), 2, Language::Chinese));
        trigger(ActionId::LanguageEnglish);
        QCOMPARE(frame->statusPanel(0)->text(), selectionStatusText(page(), 2, Language::English));
        editor()->OrganDelete();
        QCOMPARE(frame->statusPanel(0)->text(), QStringLiteral(" Ready"));
        trigger(ActionId::LanguageChinese);
        QCOMPARE(frame->statusPanel(0)->text(), QStringLiteral(" 就绪"));
    }

    void pastePageProposesAFreeNumber()
    {
        session->project.createPage(2, QByteArrayLiteral("Two"));
        session->project.createPage(3, QByteArrayLiteral("Three"));
        session->project.currentPage = 1;
        trigger(ActionId::EditCopyPage);
        int proposed = 0;
        ExpectDialog<PastePageDialog> answer([&proposed](PastePageDialog *d) {
            proposed = d->findChild<QSpinBox *>(QStringLiteral("SpinEdit1"))->value();
            d->reject();
        });
        trigger(ActionId::EditPastePage);
        QCOMPARE(proposed, 4);
    }

    void fiveChangesAndSixUndos()
    {
        for (int i = 0; i < 5; ++i)
            QVERIFY(place(1, QPoint(10 + 20 * i, 10)) == i);
        for (int i = 0; i < 6; ++i) {
            frame->tick();
            trigger(ActionId::EditUndo);
        }
        for (int s = 0; s < 5; ++s)
            QCOMPARE(int(page().Kind[s]), 0);
        frame->tick();
        QVERIFY(!frame->action(ActionId::EditUndo)->isEnabled());
        QVERIFY(frame->action(ActionId::EditRedo)->isEnabled());
        trigger(ActionId::EditRedo);
        trigger(ActionId::EditRedo);
        QCOMPARE(int(page().Kind[1]), 1);
        QCOMPARE(int(page().Kind[2]), 0);
        // A change after undo drops the redo branch.
        place(2, QPoint(200, 200));
        frame->tick();
        QVERIFY(!frame->action(ActionId::EditRedo)->isEnabled());
        trigger(ActionId::EditUndo);
        QCOMPARE(int(page().Kind[1]), 1);
        QCOMPARE(int(page().Kind[2]), 0);
        QCOMPARE(int(page().Kind[0]), 1);
    }

    void pastingStepsAndClips()
    {
        putElement(4, 3, QRect(50, 40, 20, 20));
        editor()->selectSlot(4);
        trigger(ActionId::EditCopy);
        QVERIFY(frame->action(ActionId::EditPaste)->isEnabled());
        for (int i = 1; i <= 3; ++i) {
            trigger(ActionId::EditPaste);
            const int slot = session->project.currentSlot;
            QCOMPARE(int(page().Left[slot]), 50 + 10 * i);
            QCOMPARE(int(page().Top[slot]), 40 + 6 * i);
        }
        putElement(7, 1, QRect(300, 230, 40, 20));
        editor()->selectSlot(7);
        trigger(ActionId::EditCopy);
        trigger(ActionId::EditPaste);
        const int slot = session->project.currentSlot;
        QCOMPARE(int(page().Left[slot]), 280);
        QCOMPARE(int(page().Top[slot]), 220);
    }

    void lockItemOfAnAreaDoesWhatItsCaptionSays()
    {
        putElement(2, 1, QRect(20, 20, 30, 10));
        putElement(6, 3, QRect(60, 30, 20, 20));
        page().MoveLock[6] = 1;
        editor()->selectArea(QRect(10, 10, 100, 100));
        QCOMPARE(editor()->areaSelection().members.size(), size_t(2));
        QAction *lock = editor()->findChild<QAction *>(QStringLiteral("N3"));
        QVERIFY(lock);
        const struct
        {
            int openedOn;
            const char *caption;
            int lockAfter;
        } cases[] = {{6, "解锁(&U)", 0}, {2, "锁定(&L)", 1}};
        for (const auto &c : cases) {
            const QPoint at(page().Left[c.openedOn] + 3, page().Top[c.openedOn] + 3);
            QContextMenuEvent event(QContextMenuEvent::Mouse, at,
                                    editor()->canvas()->mapToGlobal(at));
            QApplication::sendEvent(editor()->canvas(), &event);
            QCOMPARE(lock->text(), QString::fromUtf8(c.caption));
            lock->trigger();
            if (auto *menu = qobject_cast<QMenu *>(lock->parent()))
                menu->hide();
            QVERIFY(editor()->hasAreaSelection());
            QCOMPARE(int(page().MoveLock[2]), c.lockAfter);
            QCOMPARE(int(page().MoveLock[6]), c.lockAfter);
        }
    }

    void areaCopyAndPaste()
    {
        putElement(2, 1, QRect(20, 20, 30, 10));
        putElement(6, 3, QRect(60, 30, 20, 20));
        editor()->selectArea(QRect(10, 10, 100, 100));
        trigger(ActionId::EditCopy);
        QVERIFY(session->lastSent.startsWith(QStringLiteral("qa_KX:EE02")));
        trigger(ActionId::EditPaste);
        QVERIFY(editor()->hasAreaSelection());
        const auto &pasted = editor()->areaSelection().members;
        QCOMPARE(pasted.size(), size_t(2));
        QCOMPARE(int(page().Left[pasted[0]]), 30);
        QCOMPARE(int(page().Top[pasted[1]]), 36);
    }

    void cutThenUndoBringsTheElementBack()
    {
        putElement(0, 1, QRect(20, 20, 30, 10));
        session->EditFileBackup();
        editor()->selectSlot(0);
        trigger(ActionId::EditCut);
        QCOMPARE(int(page().Kind[0]), 0);
        trigger(ActionId::EditUndo);
        QCOMPARE(int(page().Kind[0]), 1);
    }

    void copyAndPastePageWithTheNamePrefix()
    {
        trigger(ActionId::EditCopyPage);
        QVERIFY(session->pageOnClipboard());
        QVERIFY(frame->action(ActionId::EditPastePage)->isEnabled());
        ExpectDialog<PastePageDialog> refused([](PastePageDialog *d) {
            d->findChild<QSpinBox *>(QStringLiteral("SpinEdit1"))->setValue(1);
            {
                ExpectMessageBox warning(QMessageBox::Ok);
                d->accept(); // page 1 exists: a warning, and the dialog stays open
            }
            QVERIFY(d->isVisible());
            d->findChild<QSpinBox *>(QStringLiteral("SpinEdit1"))->setValue(4);
            d->accept();
        });
        trigger(ActionId::EditPastePage);
        QVERIFY(session->project.PageExists(4));
        QCOMPARE(session->project.record(4).PageStrings[PageName].text(),
                 QStringLiteral("新Window1"));
        QCOMPARE(editor()->page(), 4);
        QCOMPARE(frame->pageJumpList().at(4), QStringLiteral("4: 新Window1"));
    }

    void newPageProposesTheNextNumber()
    {
        ExpectDialog<NewPageDialog> answer([](NewPageDialog *dialog) {
            QCOMPARE(dialog->numberBox()->value(), 2);
            QCOMPARE(dialog->nameEdit()->text(), QStringLiteral("Window2"));
            dialog->numberBox()->setValue(5);
            QCOMPARE(dialog->nameEdit()->text(), QStringLiteral("Window5"));
            dialog->nameEdit()->setText(QStringLiteral("Pump"));
            dialog->numberBox()->setValue(6);
            QCOMPARE(dialog->nameEdit()->text(), QStringLiteral("Pump"));
            dialog->accept();
        });
        trigger(ActionId::ToolsNewPage);
        QVERIFY(session->project.PageExists(6));
        QCOMPARE(editor()->windowTitle(), QStringLiteral("6:Pump"));
        QCOMPARE(frame->projectTree()->topLevelItem(0)->child(3)->childCount(), 2);
    }

    // New with the real working-parameter dialog: the chosen model sizes the first page and the
    // chosen family and line settings reach the project and the status bar.
    void newProjectTakesTheChosenModelAndController()
    {
        EditorSession fresh(WorkFolder(temp->file(QStringLiteral("fresh"))));
        MainFrame other(fresh);
        other.setSettingsPath(temp->file(QStringLiteral("FreshBuilder.ini")));
        other.show();
        ExpectDialog<SystemSetDialog> answer([](SystemSetDialog *settings) {
            settings->modelBox()->setCurrentIndex(8);
            settings->familyBox()->setCurrentIndex(settings->familyBox()->count() - 1);
            settings->portBox(0)->setCurrentIndex(1);
            settings->portBox(1)->setCurrentIndex(0);
            settings->stationEdit(1)->setText(QStringLiteral("9"));
            if (settings->store().ok())
                settings->accept();
        });
        other.New();
        QVERIFY(other.projectLoaded());
        ProjectSettings s(fresh.project.settings());
        QCOMPARE(s.PanelModel(), 8);
        QVERIFY(s.LinkDeviceSort(0) > 0);
        QCOMPARE(s.Link1Port(), 1);
        QCOMPARE(s.Link2Port(), 0);
        QCOMPARE(s.Link2StationId(), 9);
        QVERIFY(other.activeEditor());
        QCOMPARE(other.activeEditor()->pageSize(), QSize(800, 480));
        QCOMPARE(other.statusPanel(1)->text(), QStringLiteral(" Zenta(800*480)"));
    }

    // Opening runs the working-parameter rules: a stored RS485 ID mode on an RS232 link is
    // corrected, and the corrected project counts as changed.
    void openedProjectMeetsTheWorkingParameterRules()
    {
        Project stored;
        stored.resetToNew();
        stored.createPage(1, QByteArrayLiteral("Window1"));
        ProjectSettings s(stored.settings());
        s.setLink1Port(0);
        s.setRs485IdMode(1);
        s.setRegistersPerId(4);
        const QString path = temp->file(QStringLiteral("Rs232.KX3"));
        QVERIFY(saveProject(stored, path).ok());
        EditorSession second(WorkFolder(temp->file(QStringLiteral("work3"))));
        MainFrame other(second);
        other.setSettingsPath(temp->file(QStringLiteral("Builder3.ini")));
        other.openPath(path);
        QVERIFY(other.projectLoaded());
        ProjectSettings opened(second.project.settings());
        QCOMPARE(opened.Rs485IdMode(), 0);
        QCOMPARE(opened.RegistersPerId(), 0);
        QVERIFY(second.modified());
        QCOMPARE(other.statusPanel(1)->text(), QStringLiteral(" Miral(320*240)"));
    }

    void settingsCommandsOpenTheirWindows()
    {
        // The status bar names the model and link 1 once the project is there.
        QCOMPARE(frame->statusPanel(1)->text(), QStringLiteral(" Miral(320*240)"));
        QVERIFY(frame->statusPanel(2)->text().endsWith(QStringLiteral(" ( 57600 偶数 8 b 1 b )")));
        int opened = 0;
        session->dialogs.setWorkingParameters([&opened](QWidget *, Project &) {
            ++opened;
            return false;
        });
        QTreeWidget *tree = frame->projectTree();
        emit tree->itemClicked(tree->topLevelItem(0)->child(0), 0);
        QCOMPARE(opened, 1);
        trigger(ActionId::AppWorkingParameters);
        QCOMPARE(opened, 2);
        QString title;
        auto closeAndRemember = [&title](auto *dialog) {
            title = dialog->windowTitle();
            dialog->reject();
        };
        {
            ExpectDialog<AlarmSetDialog> answer(closeAndRemember);
            emit tree->itemClicked(tree->topLevelItem(0)->child(1), 0);
        }
        QCOMPARE(title, QStringLiteral("报警列表设置"));
        {
            ExpectDialog<KeyLedDialog> answer(closeAndRemember);
            trigger(ActionId::AppKeyboardLed);
        }
        QCOMPARE(title, QStringLiteral("设定下键盘按键&指示灯"));
    }

    void deletingAPageAsksFirst()
    {
        session->project.createPage(2, "Window2");
        frame->PageCountRefresh();
        QTreeWidgetItem *node = frame->projectTree()->topLevelItem(0)->child(3)->child(0);
        QCOMPARE(node->text(0), QStringLiteral("1:Window1"));
        frame->projectTree()->setCurrentItem(node);
        {
            ExpectMessageBox no(QMessageBox::No);
            frame->deletePage(true);
            QCOMPARE(no.shown(), QStringLiteral("您确定删除该画面 ？"));
        }
        QVERIFY(session->project.PageExists(1));
        ExpectMessageBox yes(QMessageBox::Yes);
        frame->deletePage(true);
        QVERIFY(!session->project.PageExists(1));
        QVERIFY(!frame->editorForPage(1));
        QCOMPARE(session->project.currentPage, 0);
    }

    void languageSwitchRebuildsTheTree()
    {
        session->setModified(false);
        trigger(ActionId::LanguageEnglish);
        QTreeWidget *tree = frame->projectTree();
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Project"));
        QCOMPARE(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral("System Setup"));
        QCOMPARE(frame->pageJumpList().at(0), QStringLiteral("Current page"));
        QCOMPARE(frame->action(ActionId::FileNew)->text(), QStringLiteral("New(&N)..."));
        QVERIFY(session->modified());
        trigger(ActionId::LanguageChinese);
        QCOMPARE(frame->action(ActionId::FileNew)->text(), QStringLiteral("新建(&N)..."));
    }

    void oneLanguageObjectReachesEveryWindow()
    {
        // The language object alone drives the menus, the menu check and the kept dialogs.
        session->interfaceLanguage.set(Language::English);
        QVERIFY(frame->action(ActionId::LanguageEnglish)->isChecked());
        QCOMPARE(frame->action(ActionId::FileOpen)->text(), QStringLiteral("Open(&O)..."));
        auto *check = frame->findChild<CompileCheckFrame *>();
        QVERIFY(check);
        QCOMPARE(check->countLabel()->text(), QStringLiteral("The compiler error messages:"));
        auto *text = frame->findChild<TextDialog *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(text);
        QCOMPARE(text->windowTitle(), QStringLiteral(" Text Properties "));
        trigger(ActionId::LanguageChinese);
        QCOMPARE(session->interfaceLanguage.current(), Language::Chinese);
        QCOMPARE(check->countLabel()->text(), QStringLiteral("编译错误信息:"));
    }

    void everyCommandNameHasItsAction()
    {
        for (const char *id : ActionId::kAll)
            QVERIFY2(frame->action(id), id);
        for (ElementKind kind : ActionId::kToolKinds)
            QVERIFY(frame->action(ActionId::toolFor(kind)));
    }

    void saveAndOpenAgain()
    {
        place(2, QPoint(30, 30));
        session->project.createPage(2, QByteArrayLiteral("Second"));
        frame->nextDialogPath = temp->file(QStringLiteral("Press"));
        QVERIFY(frame->Save());
        QVERIFY(frame->waitForSave().ok()); // written on a worker thread
        const QString saved = temp->file(QStringLiteral("Press/Press.KX3"));
        QCOMPARE(session->projectPath, saved);
        QVERIFY(!session->modified());
        QVERIFY(!frame->action(ActionId::FileSave)->isEnabled());

        EditorSession second(WorkFolder(temp->file(QStringLiteral("work2"))));
        MainFrame other(second);
        other.setSettingsPath(temp->file(QStringLiteral("Builder2.ini")));
        other.openPath(saved);
        QVERIFY(other.projectLoaded());
        QCOMPARE(int(second.project.record(1).Kind[0]), 2);
        QCOMPARE(other.activeEditor()->page(), 1);
        // A project just opened equals its file: nothing to save, not even after looking at
        // another page.
        QVERIFY(!second.modified());
        QVERIFY(!other.action(ActionId::FileSave)->isEnabled());
        other.openPageEditor(2);
        other.openPageEditor(1);
        QVERIFY(!second.modified());
        {
            ExpectMessageBox no(QMessageBox::No);
            QVERIFY(!other.QueryClose()); // only asks whether to exit
            QCOMPARE(no.shown(), QStringLiteral("是否退出程序 ？"));
        }
        // A real change asks to save.
        second.EditFileBackup();
        second.project.record(1).Left[0] += 2;
        ExpectMessageBox no(QMessageBox::No);
        QVERIFY(other.QueryClose()); // No closes without saving
        QCOMPARE(no.shown(), QStringLiteral("是否保存 ") + saved + QStringLiteral(" 文件 ？"));
    }

    void closingWritesTheRecentFile()
    {
        frame->nextDialogPath = temp->file(QStringLiteral("Mill.KX3"));
        QVERIFY(frame->Save());
        {
            ExpectMessageBox yes(QMessageBox::Yes);
            QVERIFY(frame->QueryClose());
            QCOMPARE(yes.shown(), QStringLiteral("是否退出程序 ？"));
        }
        frame->writeSettings();
        const BuilderSettings s = BuilderSettings::read(temp->file(QStringLiteral("Builder.ini")));
        QCOMPARE(s.lastFileOpenItem,
                 QStringLiteral("&1 ") + temp->file(QStringLiteral("Mill/Mill.KX3")));
    }

    void recentProjectsFollowSaveAndOpenAndGreyMissingFiles()
    {
        frame->nextDialogPath = temp->file(QStringLiteral("Mill.KX3"));
        QVERIFY(frame->Save());
        QVERIFY(frame->waitForSave().ok());
        const QString mill = temp->file(QStringLiteral("Mill/Mill.KX3"));
        QTRY_COMPARE(session->settings.recentProjects, QStringList{mill});
        const QString gone = temp->file(QStringLiteral("Gone/Gone.KX3"));
        session->settings.recentProjects << gone;
        frame->writeSettings();
        QCOMPARE(BuilderSettings::read(temp->file(QStringLiteral("Builder.ini"))).recentProjects,
                 (QStringList{mill, gone}));

        auto *menu = frame->findChild<QMenu *>(QStringLiteral("RecentProjectsMenu"));
        QVERIFY(menu);
        QMetaObject::invokeMethod(menu, "aboutToShow");
        const QList<QAction *> items = menu->actions();
        QCOMPARE(items.size(), 4); // two projects, a separator, the clean-up item
        QVERIFY(items[0]->isEnabled());
        QVERIFY(items[0]->text().endsWith(mill));
        QVERIFY(!items[1]->isEnabled()); // the missing project is greyed
        QVERIFY(items[3]->isEnabled());
        items[3]->trigger();
        QCOMPARE(session->settings.recentProjects, QStringList{mill});

        // Opening the project in another editor puts it first there too.
        EditorSession second(WorkFolder(temp->file(QStringLiteral("work2"))));
        MainFrame other(second);
        other.setSettingsPath(temp->file(QStringLiteral("Builder2.ini")));
        second.settings.recentProjects = {gone};
        other.openRecentProject(mill);
        QVERIFY(other.projectLoaded());
        QCOMPARE(second.settings.recentProjects, (QStringList{mill, gone}));
    }

    void saveAsCancelledRestoresThePath()
    {
        frame->nextDialogPath = temp->file(QStringLiteral("A.KX3"));
        QVERIFY(frame->Save());
        const QString first = session->projectPath;
        // The file dialog opens, and is cancelled.
        ExpectDialog<QFileDialog> cancel([](QFileDialog *d) { d->reject(); });
        frame->SaveAs();
        QCOMPARE(session->projectPath, first);
    }
};

QTEST_MAIN(EditorGuiTest)
#include "editorguitest.moc"
