// Compile time of a maximal project: 240 pages of 200 mixed elements, pictures and a full macro.
// Such a project is far beyond the 150 KB limit, so the build counts what it cannot store; the
// figures are time per page and per KB of (counted) image.
#include "core/compiler/compilecheck.h"
#include "core/compiler/kxbuilder.h"
#include "core/macros/macroencoder.h"

#include <QBuffer>
#include <QImage>
#include <benchmark/benchmark.h>

using namespace brevix;

namespace {

// Slots 150 and above all become kind 7 with ByteA 4, and lower slots cycle through the 15 listed
// kinds by slot % 15. Positions form a grid of 10 columns, 40 px apart, with rows 14 px apart;
// slot 23, for example, lands at Left 5 + 3*40 = 125 and Top 5 + 2*14 = 33. WordA carries the slot
// number so that no two elements on a page are identical.
SlotValues mixedElement(int slot)
{
    static const int kinds[] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 20, 25, 26, 27, 34};
    SlotValues v;
    v.Kind = std::uint8_t(slot >= 150 ? 7 : kinds[slot % 15]);
    v.Left = std::uint16_t(5 + (slot % 10) * 40);
    v.Top = std::uint16_t(5 + (slot / 10) * 14);
    v.Width = 38;
    v.Height = 12;
    v.WordA = std::uint16_t(slot);
    v.WordB = 0x0402;
    v.WordC = 0x0100;
    v.ByteA = v.Kind == 7 ? 4 : 0;
    v.TextA.setBytes("Sample text");
    v.TextB.setBytes("Sample");
    return v;
}

// Every page from 1 to kMaxPage is created, and every usable slot on each page is filled, so the
// project is as large as the model allows.
Project maximalProject()
{
    Project project;
    project.resetToNew();
    for (int page = 1; page <= kMaxPage; ++page) {
        project.createPage(page, "Page");
        for (int slot = 0; slot < kUsableSlots; ++slot)
            Project::writeSlot(project.record(page), slot, mixedElement(slot));
    }
    project.settings().WordA[102] = 80;
    return project;
}

// One 120 x 80 BMP is encoded once and shared by five picture rows with IDs 1, 2, 3, 51 and 52.
// The macro has 80 rows, all of them the same MacAdd with the same operands.
BuildInputs maximalInputs()
{
    BuildInputs inputs;
    QImage image(120, 80, QImage::Format_RGB888);
    image.fill(qRgb(40, 160, 90));
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    for (int id : {1, 2, 3, 51, 52}) {
        PictureRow row;
        row.ID = id;
        row.Ext = QStringLiteral(".bmp");
        row.Pic = bmp;
        inputs.pictures.push_back(row);
    }
    MacroRows rows(80);
    for (MacroRow &row : rows) {
        row.Code = MacAdd;
        row.A1t = row.A2t = 1;
        row.A1v = row.A2v = 10;
        row.A3v = 1;
    }
    inputs.macro = ChangeMacCmd(rows);
    return inputs;
}

void BM_CompileMaximalProject(benchmark::State &state)
{
    // The project and inputs are built before the timed loop, so only BuildDownloadImage is
    // measured.
    const Project project = maximalProject();
    const BuildInputs inputs = maximalInputs();
    qsizetype size = 0;
    for (auto _ : state) {
        const BuildResult result = BuildDownloadImage(project, inputs, BuildOptions{true});
        // Each build gives the same size, so the value kept from the last iteration feeds the
        // counters below.
        size = result.imageSize;
        benchmark::DoNotOptimize(result.kx.data());
    }
    using C = benchmark::Counter;
    // kIsIterationInvariantRate with kInvert gives time divided by (value × iterations), that is
    // seconds per page. A 1.2 s build over 240 pages would read 0.005 s/page.
    state.counters["s/page"] = C(kMaxPage, C::kIsIterationInvariantRate | C::kInvert);
    state.counters["s/KB"] = C(double(size) / 1024.0, C::kIsIterationInvariantRate | C::kInvert);
    state.counters["image_KB"] = double(size) / 1024.0;
}
BENCHMARK(BM_CompileMaximalProject)->Unit(benchmark::kMillisecond);

// Link 1 is a copy of link 0, so both links carry the same two word entries and the same two bit
// entries. Only StartCheck is timed.
void BM_CheckMaximalProject(benchmark::State &state)
{
    Project project = maximalProject();
    DeviceLists lists;
    lists.link[0].words = {{"D", "8255", 8255, 0}, {"T", "255", 255, 0}};
    lists.link[0].bits = {{"M", "8255", 8255, 0}, {"X", "267", 267, 0}};
    lists.link[1] = lists.link[0];
    for (auto _ : state) {
        const CheckResult result = StartCheck(project, lists);
        benchmark::DoNotOptimize(result.rows.size());
    }
    using C = benchmark::Counter;
    state.counters["s/page"] = C(kMaxPage, C::kIsIterationInvariantRate | C::kInvert);
}
BENCHMARK(BM_CheckMaximalProject)->Unit(benchmark::kMillisecond);

} // namespace

// BENCHMARK_MAIN supplies main(), and this file creates no Qt application object.
BENCHMARK_MAIN();
