/*
 * Each case places one element of the given kind and size, lets its adjust function set fields of
 * slot 0, renders it, and compares the result pixel by pixel with a stored expected PNG named by
 * the case. The table is fed to gtest with ValuesIn, and PrintTo gives each parameter a readable
 * name in failure output.
 */
#include "tests/core/render/renderfixture.h"

#include <functional>

namespace brevix::testing {
namespace {

// Element pictures whose every pixel follows from a look rule; the expected pictures are drawn
// from those rules by tests/data/render/make_expected.py.
struct GoldenCase
{
    const char *picture;
    ElementKind kind;
    int width;
    int height;
    // Receives the record and the slot index to change. MatchesTheRule always passes slot 0.
    std::function<void(PageRecord &, int slot)> adjust;
};

// gtest finds this overload by argument-dependent lookup and prints the picture name for a failing
// case instead of the struct's raw bytes.
void PrintTo(const GoldenCase &c, std::ostream *os)
{
    *os << c.picture;
}

class GoldenPictureTest : public RenderTest, public ::testing::WithParamInterface<GoldenCase>
{
};

TEST_P(GoldenPictureTest, MatchesTheRule)
{
    const GoldenCase &c = GetParam();
    PageRecord &r = place(c.kind, c.width, c.height);
    c.adjust(r, 0);
    EXPECT_TRUE(samePixels(render(), expectedPicture(QString::fromLatin1(c.picture))));
}

// Each picture name ends with the width and height that its row gives to place().
const GoldenCase kGoldenCases[] = {
    {"register_sunken_12x8.png", ElementKind::Register, 12, 8,
     [](PageRecord &r, int s) {
         r.WordC[s] = 0x2000;
         r.TextA[s].clear();
     }},
    {"functionkey_raised_12x8.png", ElementKind::FunctionKey, 12, 8,
     [](PageRecord &r, int s) {
         r.WordC[s] = 0x2000;
         r.TextA[s].clear();
     }},
    {"text_plainborder_10x6.png", ElementKind::Text, 10, 6,
     [](PageRecord &r, int s) {
         r.WordC[s] = 0x1000;
         r.BackColor[s] = 0xFFFFFF; // the picture is of a white text
         r.TextA[s].clear();
     }},
    {"rectangle_sunken_unfilled_12x8.png", ElementKind::Rectangle, 12, 8,
     [](PageRecord &r, int s) {
         r.ForeColor[s] = 0x0000FF;
         r.WordD[s] = 0;
         r.WordE[s] = 1;
     }},
    {"rectangle_raised_filled_12x8.png", ElementKind::Rectangle22, 12, 8,
     [](PageRecord &r, int s) {
         r.ForeColor[s] = 0x0000FF;
         r.WordD[s] = 1;
         r.WordE[s] = 2;
     }},
    {"scale_top_11x9.png", ElementKind::Scale, 11, 9,
     [](PageRecord &r, int s) {
         r.ForeColor[s] = 0x0000FF;
         // Only WordB differs between the two scale cases: 0 gives the picture named "top", and 3
         // the one named "right" at 9 x 11.
         r.WordA[s] = 3;
         r.ByteA[s] = 1;
         r.WordB[s] = 0;
         r.WordD[s] = 1;
     }},
    {"scale_right_9x11.png", ElementKind::Scale, 9, 11,
     [](PageRecord &r, int s) {
         r.ForeColor[s] = 0x0000FF;
         r.WordA[s] = 3;
         r.ByteA[s] = 1;
         r.WordB[s] = 3;
         r.WordD[s] = 1;
     }},
    {"bargraph_solid_up_6x8.png", ElementKind::BarGraph, 6, 8,
     [](PageRecord &r, int s) {
         r.ForeColor[s] = 0x0000FF;
         // A zero WordC means direction 0 in the high byte and pattern 0 in the low byte, which
         // graphstest shows as a solid bar growing up.
         r.WordC[s] = 0x0000;
     }},
};

INSTANTIATE_TEST_SUITE_P(Looks, GoldenPictureTest, ::testing::ValuesIn(kGoldenCases));

} // namespace
} // namespace brevix::testing
