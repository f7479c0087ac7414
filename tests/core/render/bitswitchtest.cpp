/*
 * Checks single pixels of one rendered bit switch: its off and lit background, the grey dotted
 * look of an invisible switch, a raised frame, the second language's auxiliary text and where the
 * alignment bits put the text. Each test places one switch with place(), changes fields of slot 0
 * of the returned record and draws it with render(), using RenderOptions for the lit state and the
 * language. Stored colours are 0x00BBGGRR, so ForeColor 0x0000FF comes out as red 0xFFFF0000.
 */
#include "tests/core/render/renderfixture.h"

namespace brevix::testing {
namespace {

using BitSwitchTest = RenderTest;

// Counts the pixels of the image that equal the colour exactly.
int count(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += pixelAt(image, x, y) == colour;
    return n;
}

TEST_F(BitSwitchTest, OnLookUsesItsOwnColoursAndText)
{
    PageRecord &r = place(ElementKind::BitSwitch, 80, 32);
    r.WordC[0] = 0x0100;
    const QImage off = render();
    // BackColor 0xD8E9EC has red EC, green E9 and blue D8, which gives the ARGB value 0xFFECE9D8.
    EXPECT_EQ(pixelAt(off, 40, 1), 0xFFECE9D8u) << "BackColor 0xD8E9EC";
    RenderOptions on;
    on.lampsOn = true;
    const QImage lit = render(on);
    EXPECT_EQ(pixelAt(lit, 40, 1), 0xFF1EFF1Eu) << "LongA";
}

TEST_F(BitSwitchTest, InvisibleSwitchIsGreyAndDotted)
{
    PageRecord &r = place(ElementKind::BitSwitch, 80, 32);
    r.WordC[0] = 0x0100;
    // ByteC 1 makes the switch invisible. The red text colour must then not appear, because the
    // text is drawn in grey.
    r.ByteC[0] = 1;
    r.ForeColor[0] = 0x0000FF;
    const QImage invisible = render();
    EXPECT_EQ(count(invisible, 0xFFFF0000), 0) << "text drawn grey";
    EXPECT_GT(count(invisible, 0xFFB9B9B9), 20);
    // The top edge is dotted: three on, three off.
    EXPECT_EQ(pixelAt(invisible, 0, 0), 0xFFB9B9B9u);
    EXPECT_EQ(pixelAt(invisible, 2, 0), 0xFFB9B9B9u);
    // The dots run three pixels on, three off: x 0 to 2 are grey, 3 to 5 are background, and 6 is
    // grey again.
    EXPECT_EQ(pixelAt(invisible, 3, 0), 0xFFECE9D8u);
    EXPECT_EQ(pixelAt(invisible, 6, 0), 0xFFB9B9B9u);
    EXPECT_EQ(pixelAt(invisible, 79, 31), 0xFFECE9D8u) << "bottom right edge lies outside";
}

TEST_F(BitSwitchTest, RaisedFrame)
{
    PageRecord &r = place(ElementKind::BitSwitch, 40, 20);
    r.WordC[0] = 0x2000;
    r.TextA[0].clear();
    const QImage framed = render();
    // The raised frame has two rings: a light outer top-left with white inside it, and a dark
    // outer bottom-right with mid grey inside it.
    EXPECT_EQ(pixelAt(framed, 0, 0), 0xFFC8C8C8u);
    EXPECT_EQ(pixelAt(framed, 1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(pixelAt(framed, 39, 19), 0xFF696969u);
    EXPECT_EQ(pixelAt(framed, 38, 18), 0xFFA0A0A0u);
}

TEST_F(BitSwitchTest, SecondLanguageUsesTheAuxiliaryTexts)
{
    PageRecord &r = place(ElementKind::BitSwitch, 80, 32);
    r.TextA[0].setText(QStringLiteral("AAAA"));
    r.AuxTextA[0].setText(QStringLiteral("中文"));
    RenderOptions first, second;
    first.language = 0;
    second.language = 1;
    // A second-language picture of "AAAA" with the auxiliary text "中文" must match a first-language
    // picture whose main text is "中文". So language 1 draws AuxTextA in place of TextA.
    const QImage english = render(second);
    EXPECT_NE(render(first), english);
    r.TextA[0].setText(QStringLiteral("中文"));
    EXPECT_EQ(render(first), english);
}

// Horizontal placement by the alignment bits: left at 2, centred, right 3 pixels in.
TEST_F(BitSwitchTest, AlignmentMovesTheText)
{
    // Places a switch with the given alignment and returns the first and last columns holding red
    // text pixels. Columns are scanned in the outer loop, so the first hit is the leftmost column.
    auto inkSpan = [this](int alignment) {
        PageRecord &r = place(ElementKind::BitSwitch, 100, 20);
        r.ForeColor[0] = 0x0000FF;
        // The alignment value sits in bits 4 and up of WordC.
        r.WordC[0] = std::uint16_t(alignment << 4);
        r.TextA[0].setText(QStringLiteral("国国")); // 32 pixels wide
        const QImage image = render();
        int first = -1, last = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (pixelAt(image, x, y) == 0xFFFF0000u) {
                    if (first < 0)
                        first = x;
                    last = x;
                }
        return std::pair(first, last);
    };
    const auto left = inkSpan(0), centre = inkSpan(1), right = inkSpan(2);
    // Centred text starts at (100 - 32) / 2 = 34 and left text at 2, so they differ by 32. Right
    // text starts at 100 - 32 - 3 = 65, which is 63 past left.
    EXPECT_EQ(centre.first - left.first, (100 - 32) / 2 - 2);
    EXPECT_EQ(right.first - left.first, 100 - 32 - 3 - 2);
}

} // namespace
} // namespace brevix::testing
