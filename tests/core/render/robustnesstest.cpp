/*
 * Checks that the renderer copes with damaged element records. Each kind code, unknown ones
 * included, is placed, one group of fields is overwritten by a Damage pattern, and both the
 * element and the whole page must still render to a non-null image no larger than the 320 x 240
 * page. A second test covers addressing: an empty slot, a slot or page the renderer rejects, or a
 * negative page each gives a null image.
 */
#include "tests/core/render/renderfixture.h"

#include <cstring>

namespace brevix::testing {
namespace {

// Damaged or extreme fields must give a picture of bounded size and never crash.
enum class Damage { ZeroSize, HugeSize, FontIndex15, DamagedTexts, AllOnes };

struct RobustCase
{
    // A raw kind code, so codes with no ElementKind name, such as 255, can be tested too.
    int kind;
    Damage damage;
};

// Lets GoogleTest print a failing case as its kind and damage number instead of raw bytes.
void PrintTo(const RobustCase &c, std::ostream *os)
{
    *os << "kind " << c.kind << " damage " << int(c.damage);
}

class RobustnessTest : public RenderTest, public ::testing::WithParamInterface<RobustCase>
{
};

void damage(PageRecord &r, int s, Damage d)
{
    switch (d) {
    case Damage::ZeroSize:
        r.Width[s] = 0;
        r.Height[s] = 0;
        break;
    case Damage::HugeSize:
        // 65535 is the largest 16-bit value, so size and position go to the fields' limit.
        r.Width[s] = 65535;
        r.Height[s] = 65535;
        r.Left[s] = 65535;
        r.Top[s] = 65535;
        break;
    case Damage::FontIndex15:
        r.WordC[s] = 0xFFFF;
        r.WordE[s] = 0xFFFF;
        break;
    case Damage::DamagedTexts:
        // A length byte past the capacity, and a cut two-byte character at the end.
        r.TextA[s].length = 255;
        std::memset(r.TextA[s].chars, 0xD6, sizeof r.TextA[s].chars);
        r.TextB[s].length = 255;
        std::memset(r.TextB[s].chars, 0x81, sizeof r.TextB[s].chars);
        // AuxTextA keeps whatever bytes it held but claims 200 of them, while AuxTextB holds a
        // single byte.
        r.AuxTextA[s].length = 200;
        r.AuxTextB[s].length = 1;
        r.AuxTextB[s].chars[0] = char(0xFE);
        break;
    case Damage::AllOnes:
        r.Width[s] = 300;
        r.Height[s] = 200;
        // The chained assignments set every listed word to 0xFFFF and every byte to 0xFF, and -1
        // sets all bits of the long and colour fields.
        r.WordA[s] = r.WordB[s] = r.WordC[s] = r.WordD[s] = r.WordE[s] = 0xFFFF;
        r.ByteA[s] = r.ByteB[s] = r.ByteC[s] = r.ByteD[s] = r.ByteE[s] = 0xFF;
        r.LongA[s] = r.LongB[s] = -1;
        r.BackColor[s] = r.ForeColor[s] = -1;
        break;
    }
}

TEST_P(RobustnessTest, DrawsWithinThePage)
{
    const RobustCase c = GetParam();
    PageRecord &r = place(ElementKind(c.kind), 60, 30); // damaged codes too
    damage(r, 0, c.damage);
    const QImage picture = render();
    ASSERT_FALSE(picture.isNull());
    // The element image may be smaller than the page but never larger, even with sizes of 65535.
    EXPECT_LE(picture.width(), 320);
    EXPECT_LE(picture.height(), 240);
    EXPECT_GT(picture.width(), 0);
    // The full page, with the damaged element on it, must still come out at its 320 x 240 custom
    // size.
    const QImage page = renderPage(project, 1, RenderOptions{});
    EXPECT_EQ(page.size(), QSize(320, 240));
}

std::vector<RobustCase> allCases()
{
    std::vector<RobustCase> cases;
    // 26 kind codes times 5 damage patterns give 130 cases.
    for (int kind : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 16, 19,
                     20, 21, 22, 23, 24, 25, 26, 27, 29, 33, 34, 12, 255})
        for (Damage d : {Damage::ZeroSize, Damage::HugeSize, Damage::FontIndex15,
                         Damage::DamagedTexts, Damage::AllOnes})
            cases.push_back({kind, d});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, RobustnessTest, ::testing::ValuesIn(allCases()));

using RenderAddressTest = RenderTest;

TEST_F(RenderAddressTest, EmptySlotAndOutOfRangeGiveNothing)
{
    // Slot 0 is empty after the fixture clears page 1, so nothing is drawn until an element is
    // placed.
    EXPECT_TRUE(renderElement(project, 1, 0, {}).isNull());
    place(ElementKind::Text, 20, 20);
    EXPECT_FALSE(renderElement(project, 1, 0, {}).isNull());
    // Slot 201 and page 241 lie beyond what the renderer accepts and -1 lies below it, so each
    // gives a null image.
    EXPECT_TRUE(renderElement(project, 1, 201, {}).isNull());
    EXPECT_TRUE(renderElement(project, 241, 0, {}).isNull());
    EXPECT_TRUE(renderElement(project, -1, 0, {}).isNull());
    EXPECT_TRUE(renderPage(project, 241, {}).isNull());
}

} // namespace
} // namespace brevix::testing
