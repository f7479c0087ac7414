// Save and open of a full project (240 pages of 200 elements with varied texts), in MB/s of
// record image, beside plain zlib and libdeflate alone on the same bytes at the same level.
// Each save and open row carries its time as a ratio to both (x_plain_zlib, x_libdeflate) and
// the hardware threads the save could pack on (threads).
#include "core/model/gzipfile.h"
#include "core/model/parallelgzip.h"
#include "core/model/projectfile.h"

#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <chrono>

using namespace brevix;

namespace {

Project &fullProject()
{
    static Project project = [] {
        Project p;
        p.resetToNew();
        for (int n = 1; n <= kMaxPage; ++n) {
            p.createPage(n, QByteArray("Page ") + QByteArray::number(n));
            PageRecord &r = p.record(n);
            for (int s = 0; s < 200; ++s) {
                r.Kind[s] = std::uint8_t(1 + (s % 11));
                r.TextA[s].setText(QStringLiteral("温度 %1 / Temp %2").arg(n * 7 + s).arg(s * 13));
                r.Left[s] = std::uint16_t(5 + (s * 17) % 300);
                r.Top[s] = std::uint16_t(5 + (s * 29) % 200);
                r.WordA[s] = std::uint16_t(n * 200 + s);
                r.BackColor[s] = s * 0x010203;
            }
        }
        return p;
    }();
    return project;
}

using Clock = std::chrono::steady_clock;

// Seconds for one run of f, the best of three (the floor the ratios are taken against).
template <typename F> double bestOfThree(F &&f)
{
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
        const auto start = Clock::now();
        f();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

struct Floors
{
    double zlib = 0;
    double libdeflate = 0;
};

// Times the loop body itself so the ratios to both floors are reported beside the throughput.
template <typename F> void runTimed(benchmark::State &state, Floors floors, qint64 bytes, F &&body)
{
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        body();
        total += std::chrono::duration<double>(Clock::now() - start).count();
    }
    const double each = total / double(state.iterations());
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["x_plain_zlib"] = each / floors.zlib;
    state.counters["x_libdeflate"] = each / floors.libdeflate;
    state.counters["threads"] = QThread::idealThreadCount();
}

Floors compressFloors(const QByteArray &image)
{
    return {bestOfThree([&] { benchmark::DoNotOptimize(zlibGzipDeflate(image, 6)); }),
            bestOfThree([&] { benchmark::DoNotOptimize(gzipDeflate(image, 6)); })};
}

Floors uncompressFloors(const QByteArray &image)
{
    const QByteArray packed = gzipDeflate(image, 6);
    QByteArray out;
    return {
        bestOfThree([&] { benchmark::DoNotOptimize(gzipInflate(packed, image.size(), out)); }),
        bestOfThree([&] { benchmark::DoNotOptimize(gunzipBounded(packed, image.size(), out)); })};
}

void BM_SaveProject(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.KX3"));
    Project &project = fullProject();
    const QByteArray image = recordImage(project);
    if (!saveProject(project, path).ok())
        return state.SkipWithError("save failed");
    runTimed(state, compressFloors(image), image.size(),
             [&] { benchmark::DoNotOptimize(saveProject(project, path).ok()); });
}

void BM_OpenProject(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.KX3"));
    Project &project = fullProject();
    saveProject(project, path);
    const QByteArray image = recordImage(project);
    Project loaded;
    if (!openProject(loaded, path).ok() || recordImage(loaded) != image)
        return state.SkipWithError("the saved project does not open as it was");
    runTimed(state, uncompressFloors(image), image.size(),
             [&] { benchmark::DoNotOptimize(openProject(loaded, path).ok()); });
}

// The floors: each library alone on the same bytes at the same level, no files.
void BM_ZlibCompress(benchmark::State &state)
{
    const QByteArray image = recordImage(fullProject());
    for (auto _ : state)
        benchmark::DoNotOptimize(zlibGzipDeflate(image, 6));
    state.SetBytesProcessed(state.iterations() * image.size());
}

void BM_LibdeflateCompress(benchmark::State &state)
{
    const QByteArray image = recordImage(fullProject());
    for (auto _ : state)
        benchmark::DoNotOptimize(gzipDeflate(image, 6));
    state.SetBytesProcessed(state.iterations() * image.size());
}

// The save's own compressor alone: the parts packed on every hardware thread.
void BM_ParallelCompress(benchmark::State &state)
{
    const QByteArray image = recordImage(fullProject());
    for (auto _ : state)
        benchmark::DoNotOptimize(gzipDeflateParallel(image, 6));
    state.SetBytesProcessed(state.iterations() * image.size());
    state.counters["packed_vs_zlib"] =
        double(gzipDeflateParallel(image, 6).size()) / double(zlibGzipDeflate(image, 6).size());
}

void BM_ZlibUncompress(benchmark::State &state)
{
    const QByteArray image = recordImage(fullProject());
    const QByteArray packed = gzipDeflate(image, 6);
    QByteArray out;
    for (auto _ : state)
        benchmark::DoNotOptimize(gzipInflate(packed, image.size(), out));
    state.SetBytesProcessed(state.iterations() * image.size());
}

void BM_LibdeflateUncompress(benchmark::State &state)
{
    const QByteArray image = recordImage(fullProject());
    const QByteArray packed = gzipDeflate(image, 6);
    QByteArray out;
    for (auto _ : state)
        benchmark::DoNotOptimize(gunzipBounded(packed, image.size(), out));
    state.SetBytesProcessed(state.iterations() * image.size());
}

} // namespace

BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibCompress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibdeflateCompress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParallelCompress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibUncompress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibdeflateUncompress)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
