// Throughput of the transforms per megapixel, including the two BMP copies every call makes.
#include "core/imaging/picoratransforms.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// The channels are x, y and x XOR y, each masked to 8 bits; pixel (300, 5), for example, is
// qRgb(44, 5, 41).
QImage samplePicture(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF));
    return image;
}

// Each iteration starts from a fresh copy of the same source, so no transform works on the
// previous iteration's output.
void runTransform(benchmark::State &state, const std::function<bool(QImage &)> &transform)
{
    const QImage source = samplePicture(int(state.range(0)));
    for (auto _ : state) {
        QImage image = source;
        if (!transform(image))
            state.SkipWithError("transform refused");
        benchmark::DoNotOptimize(image.constBits());
    }
    // This is pixels per call times iterations over elapsed time. A 1024 x 1024 picture counts as
    // 1.048576 Mpx per call.
    state.counters["Mpx/s"] = benchmark::Counter(double(source.width()) * source.height() / 1e6,
                                                 benchmark::Counter::kIsIterationInvariantRate);
}

void BM_HorizontalExchange(benchmark::State &state)
{
    runTransform(state, brevix::horizontalExchange);
}
void BM_VerticalExchange(benchmark::State &state)
{
    runTransform(state, brevix::verticalExchange);
}
void BM_Circumgyrate90(benchmark::State &state)
{
    runTransform(state, brevix::circumgyrate90);
}
void BM_ReverseColor(benchmark::State &state)
{
    runTransform(state, brevix::reverseColor);
}
void BM_ThinColor(benchmark::State &state)
{
    runTransform(state, [](QImage &image) { return brevix::thinColor(image, 0, 0xFFFFFF); });
}
void BM_GradientFill(benchmark::State &state)
{
    // The second argument selects the gradient style; the first is the picture side.
    const int style = int(state.range(1));
    runTransform(state, [style](QImage &image) {
        return brevix::gradientFill(image, style, 0x0000FF, 0xFF0000, 0, 0, image.width(),
                                    image.height());
    });
}

BENCHMARK(BM_HorizontalExchange)->Arg(64)->Arg(1024);
BENCHMARK(BM_VerticalExchange)->Arg(1024);
BENCHMARK(BM_Circumgyrate90)->Arg(64)->Arg(1024);
BENCHMARK(BM_ReverseColor)->Arg(1024);
BENCHMARK(BM_ThinColor)->Arg(1024);
// ArgsProduct expands to five runs, one for each style, all on a 512 x 512 picture.
BENCHMARK(BM_GradientFill)->ArgsProduct({{512}, {1, 3, 7, 11, 12}});

} // namespace

BENCHMARK_MAIN();
