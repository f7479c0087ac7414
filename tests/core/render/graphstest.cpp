/*
 * Checks bar graphs and trend graphs by counting red pixels in regions of the rendered picture.
 * For a bar, the high byte of WordC picks the direction it grows in and the low byte picks the
 * fill: 0 solid, 1 clear, and 2 to 7 hatched. For a trend graph, WordB gives rows and columns of
 * the grid, ByteB turns time labels on, ByteD the grid, and WordE the label size. Stored colours
 * are 0x00BBGGRR, so ForeColor 0x0000FF renders as kRed.
 */
#include "tests/core/render/renderfixture.h"

namespace brevix::testing {
namespace {

using GraphTest = RenderTest;

// kBarBack is the fill of a bar half that the bar does not grow into.
constexpr QRgb kRed = 0xFFFF0000, kBarBack = 0xFF3A3A3A, kBlackPixel = 0xFF000000;

// Counts pixels of colour in the rows y1..y2-1 and columns x1..x2-1.
int countIn(const QImage &image, int x1, int y1, int x2, int y2, QRgb colour)
{
    // The end bounds are exclusive, so a region is given as left, top, right + 1, bottom + 1.
    int n = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            n += pixelAt(image, x, y) == colour;
    return n;
}

// Bar grows in direction (high byte of WordC): the half it grows into gets the fill.
struct BarCase
{
    // The 20 x 20 cases show direction 0 filling the lower half, 1 the upper, 2 the left and 3 the
    // right.
    int direction;
    QRect filledInside; // pixels inside the filled half's frame
    QRect emptyInside;  // pixels of the other half
};

class BarDirectionTest : public RenderTest, public ::testing::WithParamInterface<BarCase>
{
};

TEST_P(BarDirectionTest, SolidFillsTheHalfTheBarGrowsInto)
{
    const BarCase c = GetParam();
    PageRecord &r = place(ElementKind::BarGraph, 20, 20);
    r.ForeColor[0] = 0x0000FF;
    r.WordC[0] = std::uint16_t(c.direction << 8);
    const QImage bar = render();
    const QRect f = c.filledInside, e = c.emptyInside;
    // QRect's right() and bottom() are inclusive, hence the + 1. Expecting the full area means
    // every pixel inside the half must match.
    EXPECT_EQ(countIn(bar, f.left(), f.top(), f.right() + 1, f.bottom() + 1, kRed),
              f.width() * f.height());
    EXPECT_EQ(countIn(bar, e.left(), e.top(), e.right() + 1, e.bottom() + 1, kBarBack),
              e.width() * e.height());
}

INSTANTIATE_TEST_SUITE_P(Directions, BarDirectionTest,
                         ::testing::Values(BarCase{0, QRect(1, 11, 18, 8), QRect(1, 1, 18, 9)},
                                           BarCase{1, QRect(1, 1, 18, 8), QRect(1, 11, 18, 8)},
                                           BarCase{2, QRect(1, 1, 8, 18), QRect(11, 1, 8, 18)},
                                           BarCase{3, QRect(11, 1, 8, 18), QRect(1, 1, 9, 18)}));

TEST_F(GraphTest, HatchedBarKeepsTheBackgroundBetweenItsLines)
{
    // Direction 0 grows up, so rows 21 to 38 are the filled half. Each pattern must draw over 20
    // red pixels there, keep background pixels in number above half of that between the lines, and
    // leave the upper half without red.
    for (int pattern = 2; pattern <= 7; ++pattern) {
        PageRecord &r = place(ElementKind::BarGraph, 40, 40);
        r.ForeColor[0] = 0x0000FF;
        r.WordC[0] = std::uint16_t(pattern);
        const QImage bar = render();
        const int lines = countIn(bar, 1, 21, 39, 39, kRed);
        EXPECT_GT(lines, 20) << pattern;
        EXPECT_GT(countIn(bar, 1, 21, 39, 39, kBarBack), lines / 2) << pattern;
        EXPECT_EQ(countIn(bar, 1, 1, 39, 19, kRed), 0) << pattern;
    }
}

// The forward diagonal hatch falls from left to right (pattern 4), the backward one rises.
TEST_F(GraphTest, DiagonalHatchesRunTheirWay)
{
    for (int pattern : {4, 5}) {
        PageRecord &r = place(ElementKind::BarGraph, 40, 40);
        r.ForeColor[0] = 0x0000FF;
        r.WordC[0] = std::uint16_t(pattern);
        const QImage bar = render();
        int falling = 0, rising = 0;
        // Bounds stay one pixel inside the lower half, so x - 1, x + 1 and y + 1 still fall within
        // it.
        for (int y = 22; y < 37; ++y)
            for (int x = 2; x < 37; ++x) {
                if (pixelAt(bar, x, y) != kRed)
                    continue;
                // A red pixel with red below and to the right belongs to a falling line. Red below
                // and to the left belongs to a rising one.
                falling += pixelAt(bar, x + 1, y + 1) == kRed;
                rising += pixelAt(bar, x - 1, y + 1) == kRed;
            }
        EXPECT_GT(pattern == 4 ? falling : rising, 20) << pattern;
        EXPECT_EQ(pattern == 4 ? rising : falling, 0) << pattern;
    }
}

TEST_F(GraphTest, ClearPatternShowsOnlyTheFrames)
{
    PageRecord &r = place(ElementKind::BarGraph, 20, 20);
    r.ForeColor[0] = 0x0000FF;
    // Pattern 1 is clear: no red is drawn, and only the black frame line between the halves shows
    // at row 10.
    r.WordC[0] = 1;
    const QImage bar = render();
    EXPECT_EQ(countIn(bar, 0, 0, 20, 20, kRed), 0);
    EXPECT_EQ(pixelAt(bar, 5, 10), kBlackPixel) << "the half's frame";
}

TEST_F(GraphTest, TrendGridLinesInTheBackgroundComplement)
{
    // 101 x 61 gives W = 100 and H' = 60. Four columns place lines every 100 / 4 = 25 pixels, and
    // three rows every 60 / 3 = 20. On a black background the complement is white.
    PageRecord &r = place(ElementKind::TrendGraph, 101, 61);
    r.BackColor[0] = 0;
    r.ForeColor[0] = 0x0000FF;
    r.WordB[0] = 0x0304; // 3 rows, 4 columns
    r.ByteB[0] = 0;      // no time labels: the plot is the whole picture
    r.ByteD[0] = 1;
    const QImage grid = render();
    // W = 100, H' = 60: columns at 25, 50, 75, rows at 20, 40 (the first of each is the rim).
    for (int x : {25, 50, 75})
        EXPECT_EQ(pixelAt(grid, x, 30), 0xFFFFFFFFu) << x;
    for (int y : {20, 40})
        EXPECT_EQ(pixelAt(grid, 60, y), 0xFFFFFFFFu) << y;
    EXPECT_EQ(pixelAt(grid, 0, 30), 0xFFFFFFFFu) << "the grid's first column lies on the rim";
    r.ByteD[0] = 0;
    const QImage plain = render();
    // With ByteD 0 there is no grid, so x 25 shows the black background. The rim still takes the
    // foreground colour.
    EXPECT_EQ(pixelAt(plain, 25, 30), kBlackPixel);
    EXPECT_EQ(pixelAt(plain, 0, 30), kRed) << "the rim in the foreground colour";
}

TEST_F(GraphTest, TrendSampleCurveStartsAtTheLowerLeft)
{
    PageRecord &r = place(ElementKind::TrendGraph, 101, 61);
    r.BackColor[0] = 0;
    r.ForeColor[0] = 0x0000FF;
    r.ByteB[0] = 0;
    r.ByteD[0] = 0;
    const QImage curve = render();
    // The sample curve is drawn with no data given, so fixed points on it are probed: a bend near
    // x 33, another at x 50, and its flat end.
    EXPECT_EQ(pixelAt(curve, 100 / 3, 5), kRed) << "first bend";
    EXPECT_EQ(pixelAt(curve, 50, 55), kRed) << "second bend";
    EXPECT_EQ(pixelAt(curve, 80, 30), kRed) << "the flat end";
}

TEST_F(GraphTest, TimeLabelsShrinkThePlot)
{
    PageRecord &r = place(ElementKind::TrendGraph, 101, 61);
    r.BackColor[0] = 0;
    r.ForeColor[0] = 0x0000FF;
    r.WordB[0] = 0x0303;
    r.ByteB[0] = 1;
    r.WordE[0] = 0; // 16-pixel labels: label height 18, plot H' = 60 - 18 = 42
    const QImage labelled = render();
    // The plot's bottom rim is the last row of H' = 42, which is y 41. Label text lies below y 44.
    EXPECT_EQ(pixelAt(labelled, 50, 41), kRed) << "bottom rim of the plot";
    EXPECT_GT(countIn(labelled, 0, 44, 101, 61, kRed), 20) << "label text";
    r.WordB[0] = 0x0301; // a single label must not divide by zero
    // With one column the labels must still be drawn.
    EXPECT_GT(countIn(render(), 0, 44, 101, 61, kRed), 5);
}

} // namespace
} // namespace brevix::testing
