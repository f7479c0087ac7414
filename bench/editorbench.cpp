// The page editor's two hot paths: building and drawing a full page, and one step of dragging
// an element (pointer event, record update, repaint of the page).
#include "builder/editor/editorsession.h"
#include "builder/editor/pagecanvas.h"
#include "builder/editor/structurep.h"
#include "core/editing/placement.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace brevix;

namespace {

// Fourteen kinds, cycled by slot number. Kinds 6 and 7 are not in the list.
const int kKinds[] = {1, 2, 3, 4, 5, 8, 9, 10, 11, 20, 25, 26, 27, 34};

// A page of 200 elements of every kind, spread over an 800 x 480 panel.
void fillPage(Project &project)
{
    // Slot s is placed at x = 6 + (37s mod 600) and y = 6 + (23s mod 360); slot 20, for example,
    // goes to (146, 106). Width is then capped at 120 and height at 80, so the farthest corner
    // reaches at most 725 x 445, which is inside the 800 x 480 panel.
    project.resetToNew();
    project.settings().WordA[0] = 8;
    for (int slot = 0; slot < 200; ++slot) {
        const int kind = kKinds[slot % std::size(kKinds)];
        writePlacementDefaults(project, 1, slot, kind, 6 + (slot * 37) % 600,
                               6 + (slot * 23) % 360);
        project.record(1).Width[slot] = std::min<std::uint16_t>(project.record(1).Width[slot], 120);
        project.record(1).Height[slot] =
            std::min<std::uint16_t>(project.record(1).Height[slot], 80);
    }
}

// The painter lives only inside this function, so it has finished with the image before the caller
// reads it.
void paintOnce(StructureP &editor, QImage &target)
{
    QPainter painter(&target);
    editor.paintPage(painter, target.rect());
}

// The editor is constructed inside the loop, so each iteration times building all 200 elements as
// well as painting them. The 820 x 500 target is a little larger than the page.
void BM_BuildAndDrawPageOf200(benchmark::State &state)
{
    QTemporaryDir dir;
    EditorSession session{WorkFolder(dir.path())};
    fillPage(session.project);
    session.project.currentPage = 1;
    QImage target(820, 500, QImage::Format_RGB32);
    for (auto _ : state) {
        StructureP editor(session, 1);
        paintOnce(editor, target);
        benchmark::DoNotOptimize(target.constBits());
    }
    state.SetItemsProcessed(state.iterations() * 200);
    state.SetLabel("items = elements built and drawn");
}
BENCHMARK(BM_BuildAndDrawPageOf200)->Unit(benchmark::kMillisecond);

// A single press on slot 0, two pixels inside its top-left corner, starts the drag before the
// loop. Each iteration then times one move event and a full repaint.
void BM_DragStepAcrossPage(benchmark::State &state)
{
    QTemporaryDir dir;
    EditorSession session{WorkFolder(dir.path())};
    fillPage(session.project);
    session.project.currentPage = 1;
    StructureP editor(session, 1);
    PageCanvas *canvas = editor.canvas();
    editor.selectSlot(0);
    const QPoint start(session.project.record(1).Left[0] + 2, session.project.record(1).Top[0] + 2);
    QImage target(820, 500, QImage::Format_RGB32);
    // The event's button field is always LeftButton. Only the held-buttons state changes, and it
    // is NoButton for the release.
    auto send = [canvas](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), canvas->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        // Back and forth across the page, one pixel column per step.
        const int x = 10 + (step++ % 1560);
        // x runs from 10 to 779 on the way out. It then maps to 1570 - x, so x = 780 gives 790 and
        // x = 1569 gives 1; step 800, for example, lands at 760.
        const QPoint at(x < 780 ? x : 1570 - x, 200);
        send(QEvent::MouseMove, at, Qt::LeftButton);
        paintOnce(editor, target);
        benchmark::DoNotOptimize(target.constBits());
    }
    // The release comes after the loop, so ending the drag is not part of any timed step.
    send(QEvent::MouseButtonRelease, start, Qt::NoButton);
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items = move steps (event + full repaint)");
}
BENCHMARK(BM_DragStepAcrossPage)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform lets QApplication create widgets without a display. The panel fonts
    // are installed before any benchmark draws text.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installPanelFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
