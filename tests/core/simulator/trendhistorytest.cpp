#include "core/simulator/trendhistory.h"
#include "core/render/panelcolors.h"
#include "core/simulator/pagedecoder.h"
#include "core/simulator/pageruntime.h"
#include "tests/core/simulator/kxfixture.h"

#include <gtest/gtest.h>

using namespace brevix;
using namespace brevix::sim;
namespace kx = kxfixture;

namespace {

struct RowCase
{
    std::int64_t value, zero, full;
    int plotHeight;
    int row;
};

class TrendRowTest : public testing::TestWithParam<RowCase>
{
};

TEST_P(TrendRowTest, PlacesTheValueBetweenZeroAndFullScale)
{
    const RowCase c = GetParam();
    EXPECT_EQ(trendRow(c.value, c.zero, c.full, c.plotHeight), c.row)
        << c.value << " in " << c.zero << ".." << c.full << ", height " << c.plotHeight;
}

INSTANTIATE_TEST_SUITE_P(
    Scale, TrendRowTest,
    testing::Values(RowCase{0, 0, 100, 11, 10},        // zero scale on the bottom row
                    RowCase{100, 0, 100, 11, 0},       // full scale on the top row
                    RowCase{50, 0, 100, 11, 5},        // half way
                    RowCase{5, 0, 100, 11, 9},         // 0.5 rows rounds up
                    RowCase{4, 0, 100, 11, 10},        // 0.4 rows rounds down
                    RowCase{-7, 0, 100, 11, 10},       // below zero stays on the bottom
                    RowCase{250, 0, 100, 11, 0},       // above full stays on the top
                    RowCase{1500, 1000, 2000, 21, 10}, // a zero scale above 0 shifts the range
                    RowCase{999999999, 0, 999999999, 100, 0}, // 32-bit full scale, no overflow
                    RowCase{7, 7, 7, 11, 10},                 // full = zero is taken as zero + 1
                    RowCase{8, 7, 3, 11, 0},                  // full below zero likewise
                    RowCase{50, 0, 100, 1, 0}));              // a one-row frame

struct ColumnCase
{
    int index, capacity, width, column;
};

class TrendColumnTest : public testing::TestWithParam<ColumnCase>
{
};

TEST_P(TrendColumnTest, SpreadsTheSamplesOverTheWidth)
{
    const ColumnCase c = GetParam();
    EXPECT_EQ(trendColumn(c.index, c.capacity, c.width), c.column);
}

INSTANTIATE_TEST_SUITE_P(Spread, TrendColumnTest,
                         testing::Values(ColumnCase{0, 5, 37, 0}, ColumnCase{4, 5, 37, 36},
                                         ColumnCase{1, 5, 37, 9}, ColumnCase{1, 4, 10, 3},
                                         ColumnCase{2, 4, 10, 6}, ColumnCase{62, 63, 300, 299},
                                         ColumnCase{0, 1, 50, 0}, ColumnCase{0, 0, 50, 0}));

struct HistoryCase
{
    const char *name;
    int capacity, period;
    int ticks; // tick i offers the value i + 1
    std::vector<std::int64_t> kept;
};

class TrendHistoryTest : public testing::TestWithParam<HistoryCase>
{
};

TEST_P(TrendHistoryTest, KeepsTheLastSamplesOfItsInterval)
{
    const HistoryCase c = GetParam();
    TrendHistory history(c.capacity, c.period);
    int sampled = 0;
    for (int i = 0; i < c.ticks; ++i)
        sampled += history.tick(i + 1) ? 1 : 0;
    EXPECT_EQ(std::vector<std::int64_t>(history.samples().begin(), history.samples().end()), c.kept)
        << c.name;
    EXPECT_LE(static_cast<int>(history.samples().size()), c.capacity) << c.name;
    EXPECT_EQ(sampled > 0, !c.kept.empty()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Sampling, TrendHistoryTest,
                         testing::Values(HistoryCase{"first sample at once", 5, 10, 1, {1}},
                                         HistoryCase{"every tenth tick", 5, 10, 25, {1, 11, 21}},
                                         HistoryCase{"full ring scrolls", 3, 2, 7, {3, 5, 7}},
                                         HistoryCase{"every tick", 4, 1, 6, {3, 4, 5, 6}},
                                         HistoryCase{"no samples kept", 0, 1, 6, {}},
                                         HistoryCase{"a single place", 1, 1, 3, {3}}));

TEST(TrendPeriod, IsTheIntervalInTicksAndNeverZero)
{
    EXPECT_EQ(trendPeriodTicks(0), 1);
    EXPECT_EQ(trendPeriodTicks(1), 10);
    EXPECT_EQ(trendPeriodTicks(60000), 600000);
}

// A trend record as the builder writes it: no grid and no labels unless asked.
kx::Record trendRecord(const kx::Geometry &g, int address, int samples, int interval, int full,
                       int zero, std::uint32_t back, std::uint32_t fore, bool grid = false)
{
    const std::uint32_t attribute = (std::uint32_t(samples) << 11) + (grid ? 1u << 17 : 0) +
                                    (1u << 24) + (grid ? (2u * 2 + 4u * 64) : 0);
    return {4, kx::start(4, g)
                   .u16(kx::rgb565(back))
                   .u16(kx::rgb565(fore))
                   .u16(address)
                   .u32(attribute)
                   .u32(static_cast<std::uint32_t>(full))
                   .u32(static_cast<std::uint32_t>(zero))
                   .u16(interval)
                   .data()};
}

// The control's picture as the rule gives it: background, the frame's outline, and straight
// runs between the points (every run here is horizontal or at 45 degrees, so it is exact).
QImage expectedTrend(int w, int h, QRgb back, QRgb fore, const std::vector<QPoint> &points)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(back);
    for (int x = 0; x < w; ++x) {
        image.setPixel(x, 0, fore);
        image.setPixel(x, h - 1, fore);
    }
    for (int y = 0; y < h; ++y) {
        image.setPixel(0, y, fore);
        image.setPixel(w - 1, y, fore);
    }
    for (size_t i = 1; i < points.size(); ++i) {
        const QPoint a = points[i - 1], b = points[i];
        const int steps = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
        for (int k = 0; k <= steps; ++k)
            image.setPixel(a.x() + (b.x() - a.x()) * k / steps, a.y() + (b.y() - a.y()) * k / steps,
                           fore);
    }
    return image;
}

int differingPixels(const QImage &a, const QImage &b)
{

    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += (a.pixel(x, y) | 0xFF000000) != (b.pixel(x, y) | 0xFF000000) ? 1 : 0;
    return count;
}

class TrendPage : public testing::Test
{
protected:
    static constexpr int kW = 39, kH = 21; // inside the outline: 37 columns, 19 rows
    static constexpr std::uint32_t kBack = 0xFFFFFF, kFore = 0xFF0000;

    void SetUp() override
    {
        kx::Page p;
        p.records = {trendRecord({10, 20, kW, kH}, 30, 5, 1, 100, 0, kBack, kFore)};
        DownloadImage image;
        ASSERT_TRUE(DownloadImage::fromBytes(kx::image({}, {p}), image).ok());
        DecodedPage decoded;
        ASSERT_TRUE(DecodePage(image, 1, decoded));
        runtime = std::make_unique<PageRuntime>(decoded, memory, 0);
    }

    // One second of ticks with the register holding value.
    void second(std::uint16_t value)
    {
        memory.setWord(0, 30, value);
        for (int i = 0; i < 10; ++i)
            runtime->sampleTrends();
        runtime->refresh();
    }

    QImage shown() const
    {
        return runtime->render(QSize(120, 80))
            .copy(10, 20, kW, kH)
            .convertToFormat(QImage::Format_ARGB32);
    }

    // The colours as the image carries them (RGB565) and the page shows them.
    static QRgb shownColour(std::uint32_t windowsColour)
    {
        return panelRgb(static_cast<int>(Rgb565ToColor(kx::rgb565(windowsColour))));
    }

    RegisterMemory memory;
    std::unique_ptr<PageRuntime> runtime;
};

TEST_F(TrendPage, PlotsTheSamplesBetweenZeroAndFullScaleToThePixel)
{
    for (std::uint16_t v : {0, 50, 100, 100, 50})
        second(v);
    // Columns 1 + i × 36 / 4; rows 1 + 18 − v × 18 / 100.
    const std::vector<QPoint> points{{1, 19}, {10, 10}, {19, 1}, {28, 1}, {37, 10}};
    const QImage expected = expectedTrend(kW, kH, shownColour(kBack), shownColour(kFore), points);
    EXPECT_EQ(differingPixels(shown(), expected), 0);
}

TEST_F(TrendPage, ScrollsLeftOnceTheSamplesFillTheGraph)
{
    for (std::uint16_t v : {0, 50, 100, 100, 50, 0})
        second(v);
    const std::vector<QPoint> points{{1, 10}, {10, 1}, {19, 1}, {28, 10}, {37, 19}};
    const QImage expected = expectedTrend(kW, kH, shownColour(kBack), shownColour(kFore), points);
    EXPECT_EQ(differingPixels(shown(), expected), 0);
}

TEST_F(TrendPage, RedrawsOnlyWhenASampleIsTaken)
{
    memory.setWord(0, 30, 40);
    runtime->sampleTrends();
    EXPECT_TRUE(runtime->refresh());
    memory.setWord(0, 30, 90);
    for (int i = 0; i < 9; ++i)
        runtime->sampleTrends(); // the interval is not over: no new sample
    EXPECT_FALSE(runtime->refresh());
    ASSERT_NE(runtime->trendHistory(0), nullptr);
    EXPECT_EQ(runtime->trendHistory(0)->samples().size(), 1u);
}

} // namespace
