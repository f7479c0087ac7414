// The editor's comfort features on a real main window: the element list, snapping to the grid
// and the settings that keep them.
#include "builder/editor/actionids.h"
#include "builder/editor/elementlistdock.h"
#include "builder/editor/mainframe.h"
#include "builder/editor/pagecanvas.h"
#include "builder/editor/structurep.h"
#include "builder/tools/tooldevices.h"
#include "core/editing/geometry.h"
#include "tests/support/tempfolder.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>
#include <memory>

using namespace brevix;

class EditorComfortTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempFolder> temp;
    std::unique_ptr<EditorSession> session;
    std::unique_ptr<MainFrame> frame;
    int dialogsOpened = 0;

    StructureP *editor() { return frame->activeEditor(); }
    PageRecord &page() { return session->project.record(editor()->page()); }
    ElementListDock *list() { return frame->elementList(); }
    int place(int kind, QPoint at)
    {
        session->project.selectedTool = unsigned(kind);
        const auto slot = editor()->PlacedOrgan(at);
        return slot ? *slot : -1;
    }
    void drag(QPoint from, QPoint to)
    {
        QWidget *canvas = editor()->canvas();
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(canvas, (from + to) / 2);
        QTest::mouseMove(canvas, to);
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
    }
    // The list's rows as slot and page position, for comparing with the record.
    QList<std::pair<int, QPoint>> listed()
    {
        QList<std::pair<int, QPoint>> out;
        for (const ElementListRow &r : list()->rows())
            out.append({r.slot, r.rect.topLeft()});
        return out;
    }
    QList<std::pair<int, QPoint>> recorded()
    {
        QList<std::pair<int, QPoint>> out;
        const PageRecord &r = page();
        for (int s = 0; s < kSlotCount; ++s)
            if (r.Kind[s] != 0)
                out.append({s, QPoint(r.Left[s] - kCanvasMargin, r.Top[s] - kCanvasMargin)});
        return out;
    }
    QString cell(int row, int column) { return list()->table()->item(row, column)->text(); }

    // One pass of the editing rules with the mouse at zoom; everything the rules produced, in
    // page records and texts.
    struct Outcome
    {
        QRect placed, moved, resized, arrowed;
        std::vector<int> area;
        QString pointer;
        bool operator==(const Outcome &) const = default;
    };
    // Where an editor point lies on the zoomed canvas, scrolled into view so that the pointer can
    // reach it.
    QPoint onCanvas(QPoint editorPos)
    {
        const QPoint at = editorPos * editor()->zoom() / 100;
        editor()->findChild<QScrollArea *>()->ensureVisible(at.x(), at.y(), 60, 60);
        return at;
    }
    void dragCanvas(QPoint from, QPoint to)
    {
        QWidget *canvas = editor()->canvas();
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, onCanvas(from));
        QTest::mouseMove(canvas, onCanvas((from + to) / 2));
        QTest::mouseMove(canvas, onCanvas(to));
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, onCanvas(to));
    }
    Outcome editAt(int zoom)
    {
        for (int s = 0; s < kSlotCount; ++s)
            page().Kind[s] = 0;
        editor()->PageRefresh();
        editor()->clearSelection();
        editor()->setZoom(zoom);
        Outcome out;
        QWidget *canvas = editor()->canvas();
        // Placement where the pointer clicks.
        session->project.selectedTool = 2;
        QTest::mouseMove(canvas, onCanvas(QPoint(40, 40)));
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, onCanvas(QPoint(40, 40)));
        const int slot = session->project.currentSlot;
        out.placed = slotRect(page(), slot);
        // Move by dragging the element.
        dragCanvas(QPoint(50, 50), QPoint(110, 80));
        out.moved = slotRect(page(), slot);
        // Resize with the bottom-right handle (its box starts at right - 3, bottom - 3).
        const QPoint handle =
            out.moved.topLeft() + QPoint(out.moved.width() - 2, out.moved.height() - 2);
        dragCanvas(handle, handle + QPoint(30, 16));
        out.resized = slotRect(page(), slot);
        // An area drag around the element selects it.
        editor()->clearSelection();
        dragCanvas(QPoint(20, 20), out.resized.bottomRight() + QPoint(10, 10));
        out.area = editor()->areaSelection().members;
        // An arrow step.
        editor()->selectSlot(slot);
        editor()->PcKeyDown(Qt::Key_Down, Qt::NoModifier);
        out.arrowed = slotRect(page(), slot);
        // The status bar names page coordinates.
        QTest::mouseMove(canvas, onCanvas(QPoint(300, 200)));
        out.pointer = frame->statusPanel(3)->text();
        return out;
    }

private slots:
    void init()
    {
        temp = std::make_unique<TempFolder>();
        session = std::make_unique<EditorSession>(WorkFolder(temp->file(QStringLiteral("work"))));
        frame = std::make_unique<MainFrame>(*session);
        dialogsOpened = 0;
        for (int kind = 1; kind <= 40; ++kind)
            session->dialogs.add(kind, [this](QWidget *, Project &, int, int) {
                ++dialogsOpened;
                return false;
            });
        // New's working-parameter dialog would wait for a person: confirm it unchanged.
        session->dialogs.setWorkingParameters([](QWidget *, Project &) { return true; });
        frame->setSettingsPath(temp->file(QStringLiteral("Builder.ini")));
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

    void elementListIsAViewToggleAndHiddenAtFirst()
    {
        QAction *toggle = frame->action(ActionId::ViewElementList);
        QVERIFY(toggle->isCheckable());
        QVERIFY(!toggle->isChecked());
        QVERIFY(list()->isHidden());
        toggle->trigger();
        QVERIFY(list()->isVisible());
        toggle->trigger();
        QVERIFY(list()->isHidden());
    }

    void elementListFollowsEveryEdit()
    {
        frame->action(ActionId::ViewElementList)->trigger();
        QTRY_COMPARE(list()->page(), 1);
        QVERIFY(list()->rows().empty());

        // Placement.
        const int reg = place(2, QPoint(40, 40));
        const int lamp = place(3, QPoint(200, 120));
        QVERIFY(reg >= 0 && lamp >= 0);
        QTRY_COMPARE(listed(), recorded());
        QCOMPARE(list()->rows().size(), size_t(2));

        // A drag with the mouse.
        drag(QPoint(45, 45), QPoint(85, 65));
        QCOMPARE(page().Left[reg], 80);
        QTRY_COMPARE(listed(), recorded());

        // An arrow key step (no selection change, only the undo step).
        editor()->selectSlot(lamp);
        editor()->PcKeyDown(Qt::Key_Right, Qt::NoModifier);
        QTRY_COMPARE(listed(), recorded());

        // Delete, then undo brings it back.
        editor()->PcKeyDown(Qt::Key_Delete, Qt::NoModifier);
        QTRY_COMPARE(list()->rows().size(), size_t(1));
        frame->undo();
        QTRY_COMPARE(list()->rows().size(), size_t(2));
        QTRY_COMPARE(listed(), recorded());
    }

    void elementListFollowsThePageAndTheLanguage()
    {
        frame->action(ActionId::ViewElementList)->trigger();
        place(2, QPoint(40, 40));
        QTRY_COMPARE(list()->rows().size(), size_t(1));
        QCOMPARE(cell(0, 1), QStringLiteral("寄存器"));
        QCOMPARE(list()->table()->horizontalHeaderItem(0)->text(), QStringLiteral("序号"));

        frame->action(ActionId::LanguageEnglish)->trigger();
        QTRY_COMPARE(cell(0, 1), QStringLiteral("Register"));
        QCOMPARE(list()->table()->horizontalHeaderItem(0)->text(), QStringLiteral("Slot"));
        QCOMPARE(list()->windowTitle(), QStringLiteral("Element List"));

        // Another page: its own (empty) list; back to page 1: its element again.
        session->project.createPage(2, QByteArrayLiteral("Second"));
        frame->PageCountRefresh();
        frame->openPageEditor(2);
        QTRY_COMPARE(list()->page(), 2);
        QVERIFY(list()->rows().empty());
        frame->mdiArea()->setActiveSubWindow(frame->mdiArea()->subWindowList().first());
        QTRY_COMPARE(list()->page(), 1);
        QCOMPARE(list()->rows().size(), size_t(1));
    }

    void clickSelectsAndDoubleClickOpensTheDialog()
    {
        frame->action(ActionId::ViewElementList)->trigger();
        const int first = place(2, QPoint(40, 40));
        const int second = place(1, QPoint(200, 100));
        editor()->clearSelection();
        QTRY_COMPARE(list()->rows().size(), size_t(2));
        const int before = dialogsOpened;

        QTableWidget *table = list()->table();
        const QRect row0 = table->visualItemRect(table->item(0, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, row0.center());
        QVERIFY(editor()->hasSingleSelection());
        QCOMPARE(session->project.currentSlot, list()->rows()[0].slot);
        QCOMPARE(editor()->markedSlot(), list()->rows()[0].slot);
        QCOMPARE(dialogsOpened, before);

        const QRect row1 = table->visualItemRect(table->item(1, 0));
        // A double-click as the platform delivers it: press, release, then the double-click.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, row1.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, row1.center());
        QCOMPARE(dialogsOpened, before + 1);
        QCOMPARE(session->project.currentSlot, list()->rows()[1].slot);
        QVERIFY((first == list()->rows()[0].slot && second == list()->rows()[1].slot) ||
                (second == list()->rows()[0].slot && first == list()->rows()[1].slot));
        // The red mark went to the element clicked last.
        QCOMPARE(editor()->markedSlot(), list()->rows()[1].slot);
    }

    void snappingIsOffByDefaultAndMovesFreely()
    {
        QVERIFY(!session->settings.snapToGrid);
        QVERIFY(!frame->action(ActionId::PersonalSnapToGrid)->isChecked());
        const int slot = place(2, QPoint(40, 40));
        QCOMPARE(QPoint(page().Left[slot], page().Top[slot]), QPoint(40, 40));
        drag(QPoint(45, 45), QPoint(58, 52));
        QCOMPARE(QPoint(page().Left[slot], page().Top[slot]), QPoint(53, 47));
    }

    void snappingPutsPlacementMovesAndResizesOnTheGrid()
    {
        // Grid dialog X 16, Y 32: dots every 32 pixels across and every 16 down.
        session->settings.gridX = 16;
        session->settings.gridY = 32;
        frame->action(ActionId::PersonalSnapToGrid)->trigger();
        QVERIFY(session->settings.snapToGrid);
        auto onGrid = [this](int slot) {
            return (page().Left[slot] - kCanvasMargin) % 32 == 0 &&
                   (page().Top[slot] - kCanvasMargin) % 16 == 0;
        };

        const int slot = place(2, QPoint(40, 40)); // page (35, 35) -> dot (32, 32)
        QCOMPARE(QPoint(page().Left[slot], page().Top[slot]), QPoint(37, 37));

        drag(QPoint(45, 45), QPoint(75, 55)); // top-left to page (62, 42) -> dot (64, 48)
        QCOMPARE(QPoint(page().Left[slot], page().Top[slot]), QPoint(69, 53));
        QVERIFY(onGrid(slot));

        // Bottom-right handle: the right and bottom edges land on grid lines.
        const QRect before = slotRect(page(), slot);
        const QPoint handle = before.bottomRight() - QPoint(2, 2) + QPoint(1, 1);
        drag(handle, handle + QPoint(37, 21));
        QCOMPARE(page().Left[slot], before.left());
        QVERIFY2(page().Width[slot] % 32 == 0, qPrintable(QString::number(page().Width[slot])));
        QVERIFY2(page().Height[slot] % 16 == 0, qPrintable(QString::number(page().Height[slot])));
        QVERIFY(page().Width[slot] > before.width());

        // Arrow keys keep their 2-pixel step.
        editor()->selectSlot(slot);
        const int left = page().Left[slot];
        editor()->PcKeyDown(Qt::Key_Right, Qt::NoModifier);
        QCOMPARE(page().Left[slot], left + 2);

        // A group moved by its frame: the frame's corner lands on a dot, the members keep
        // their distances.
        const int other = place(2, QPoint(200, 150));
        const QPoint gap(page().Left[other] - page().Left[slot],
                         page().Top[other] - page().Top[slot]);
        editor()->clearSelection();
        drag(QPoint(20, 20), QPoint(300, 220));
        QCOMPARE(editor()->areaSelection().members.size(), size_t(2));
        const QPoint inFrame = editor()->areaSelection().frame.topLeft() + QPoint(4, 4);
        drag(inFrame, inFrame + QPoint(23, 11));
        const QPoint corner =
            editor()->areaSelection().frame.topLeft() - QPoint(kCanvasMargin, kCanvasMargin);
        QCOMPARE(corner.x() % 32, 0);
        QCOMPARE(corner.y() % 16, 0);
        QCOMPARE(
            QPoint(page().Left[other] - page().Left[slot], page().Top[other] - page().Top[slot]),
            gap);
        page().Kind[other] = 0;
        editor()->PageRefresh();
        editor()->selectSlot(slot);
        const int leftNow = page().Left[slot];

        // Off again: moves are free.
        frame->action(ActionId::PersonalSnapToGrid)->trigger();
        const QPoint at(page().Left[slot] + 3, page().Top[slot] + 3);
        drag(at, at + QPoint(5, 3));
        QCOMPARE(page().Left[slot], leftNow + 5);
    }

    void snapSettingIsKeptInItsOwnKey()
    {
        const QString path = frame->settingsPath();
        // A file from before the key: the other keys read as before, snapping off.
        {
            QSettings old(path, QSettings::IniFormat);
            old.setValue(QStringLiteral("configure/GriX"), 24);
            old.setValue(QStringLiteral("configure/N2"), false);
        }
        BuilderSettings read = BuilderSettings::read(path);
        QCOMPARE(read.gridX, 24);
        QVERIFY(!read.showGrid);
        QVERIFY(!read.snapToGrid);

        session->settings = read;
        QVERIFY(!frame->action(ActionId::PersonalSnapToGrid)->isChecked());
        frame->action(ActionId::PersonalSnapToGrid)->trigger();
        QVERIFY(session->settings.snapToGrid);
        frame->writeSettings();
        QSettings written(path, QSettings::IniFormat);
        QCOMPARE(written.value(QStringLiteral("editor/SnapToGrid")).toBool(), true);
        QCOMPARE(written.value(QStringLiteral("configure/GriX")).toInt(), 24);
        QVERIFY(!written.contains(QStringLiteral("configure/SnapToGrid")));
        QVERIFY(BuilderSettings::read(path).snapToGrid);
    }

    void zoomAndElementListAreRememberedForTheNextStart()
    {
        frame->action(ActionId::ViewElementList)->trigger();
        frame->action(ActionId::ViewZoomIn)->trigger();
        frame->action(ActionId::ViewZoomIn)->trigger();
        QCOMPARE(editor()->zoom(), 200);
        frame->writeSettings();
        const QString path = frame->settingsPath();
        QSettings written(path, QSettings::IniFormat);
        QCOMPARE(written.value(QStringLiteral("editor/Zoom")).toInt(), 200);
        QCOMPARE(written.value(QStringLiteral("editor/ElementList")).toBool(), true);

        // The next start: the dock is back and a page opens at the zoom last chosen.
        EditorSession next(WorkFolder(temp->file(QStringLiteral("work2"))));
        next.settings = BuilderSettings::read(path);
        MainFrame again(next);
        next.dialogs.setWorkingParameters([](QWidget *, Project &) { return true; });
        again.setSettingsPath(path);
        again.show();
        QVERIFY(again.action(ActionId::ViewElementList)->isChecked());
        again.New();
        QVERIFY(again.activeEditor());
        QCOMPARE(again.activeEditor()->zoom(), 200);
        QVERIFY(again.elementList()->isVisible());

        // A value out of range from a hand-edited file is bound, not taken.
        written.setValue(QStringLiteral("editor/Zoom"), 5000);
        written.sync();
        QCOMPARE(BuilderSettings::read(path).zoom, 400);
    }

    void editingRulesGiveTheSamePageCoordinatesAtEveryZoom()
    {
        const Outcome actual = editAt(100);
        // What the rules give at 100 %, worked out by hand.
        QCOMPARE(actual.placed, QRect(40, 40, 60, 26));
        QCOMPARE(actual.moved, QRect(100, 70, 60, 26));
        QCOMPARE(actual.resized, QRect(100, 70, 88, 40)); // width 187 - 100 + 2, down to even
        QCOMPARE(actual.area, std::vector<int>{session->project.currentSlot});
        QCOMPARE(actual.arrowed, QRect(100, 72, 88, 40));
        QCOMPARE(actual.pointer, QStringLiteral(" X: 295  Y: 195"));
        for (int zoom : {50, 200, 400, 100}) {
            const Outcome at = editAt(zoom);
            QVERIFY2(at == actual, qPrintable(QStringLiteral("at %1 %").arg(zoom)));
        }
    }

    void zoomCommandsStepAndStayInRange()
    {
        QComboBox *box = frame->findChild<QComboBox *>(QStringLiteral("PreviewScale"));
        QVERIFY(box);
        QCOMPARE(editor()->zoom(), 100);
        const QSize atFull = editor()->canvas()->size();
        frame->action(ActionId::ViewZoomIn)->trigger();
        QCOMPARE(editor()->zoom(), 150);
        QCOMPARE(box->currentText(), QStringLiteral("150%"));
        for (int i = 0; i < 6; ++i)
            frame->action(ActionId::ViewZoomIn)->trigger();
        QCOMPARE(editor()->zoom(), 400);
        QCOMPARE(editor()->canvas()->size(), atFull * 4);
        frame->action(ActionId::ViewZoom100)->trigger();
        QCOMPARE(editor()->zoom(), 100);
        QCOMPARE(editor()->canvas()->size(), atFull);
        for (int i = 0; i < 6; ++i)
            frame->action(ActionId::ViewZoomOut)->trigger();
        QCOMPARE(editor()->zoom(), 25);
        // The box sets the active page's zoom.
        box->setCurrentIndex(box->findText(QStringLiteral("200%")));
        QCOMPARE(editor()->zoom(), 200);
        // Ctrl+wheel zooms, a plain wheel does not.
        QWheelEvent up(QPointF(50, 50), editor()->canvas()->mapToGlobal(QPointF(50, 50)), QPoint(),
                       QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(editor()->canvas(), &up);
        QCOMPARE(editor()->zoom(), 300);
        QWheelEvent plain(QPointF(50, 50), editor()->canvas()->mapToGlobal(QPointF(50, 50)),
                          QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(editor()->canvas(), &plain);
        QCOMPARE(editor()->zoom(), 300);
    }

    void zoomedDrawingScalesWholePixels()
    {
        place(3, QPoint(40, 40));
        place(27, QPoint(120, 60));
        editor()->clearSelection();
        const QImage full = editor()->canvas()->grab().toImage();
        editor()->setZoom(200);
        const QImage twice = editor()->canvas()->grab().toImage();
        QCOMPARE(twice.size(), full.size() * 2);
        // Every page pixel becomes a 2 x 2 block of the same colour: no smoothing.
        for (int y = 30; y < 120; y += 3)
            for (int x = 30; x < 180; x += 3)
                for (QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                    QVERIFY2(twice.pixel(2 * x + d.x(), 2 * y + d.y()) == full.pixel(x, y),
                             qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }

    void clickInTheListScrollsTheElementIntoView()
    {
        frame->action(ActionId::ViewElementList)->trigger();
        const int far = place(3, QPoint(280, 200));
        editor()->clearSelection();
        editor()->setZoom(400);
        auto *scroll = editor()->findChild<QScrollArea *>();
        scroll->horizontalScrollBar()->setValue(0);
        scroll->verticalScrollBar()->setValue(0);
        QTRY_COMPARE(list()->rows().size(), size_t(1));
        QTableWidget *table = list()->table();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualItemRect(table->item(0, 0)).center());
        QCOMPARE(editor()->markedSlot(), far);
        const QRect onCanvas(slotRect(page(), far).topLeft() * 4, slotRect(page(), far).size() * 4);
        const QRect visible(
            QPoint(scroll->horizontalScrollBar()->value(), scroll->verticalScrollBar()->value()),
            scroll->viewport()->size());
        QVERIFY(visible.contains(onCanvas));
    }
};

QTEST_MAIN(EditorComfortTest)
#include "editorcomforttest.moc"
