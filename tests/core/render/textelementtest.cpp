/*
 * Tests how elements that carry text are drawn: the border style and text size packed into WordC,
 * the foreground and background colours, the choice between the two languages' texts, and the
 * cells of the panel fonts. The element tests place one element with the fixture and read its
 * pixels through edgeIs and countPixels. The panel font tests call panelTextSize, panelTextWidth
 * and drawPanelText directly. Colours are written as 0x00BBGGRR and read back as 0xAARRGGBB.
 */
#include "core/render/panelfont.h"
#include "tests/core/render/renderfixture.h"

#include <QPainter>

namespace brevix::testing {
namespace {

using TextElementTest = RenderTest;

// True when every pixel of the picture's outer edge has colour.
bool edgeIs(const QImage &image, QRgb colour)
{
    // The top and bottom rows are checked first, then the left and right columns, so the corners
    // are checked twice.
    for (int x = 0; x < image.width(); ++x)
        if (pixelAt(image, x, 0) != colour || pixelAt(image, x, image.height() - 1) != colour)
            return false;
    for (int y = 0; y < image.height(); ++y)
        if (pixelAt(image, 0, y) != colour || pixelAt(image, image.width() - 1, y) != colour)
            return false;
    return true;
}

int countPixels(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += pixelAt(image, x, y) == colour;
    return n;
}

TEST_F(TextElementTest, PlainBorderIsBlackOtherwiseTheBackground)
{
    PageRecord &r = place(ElementKind::Text, 76, 26);
    r.BackColor[0] = 0x00FFFF; // yellow
    r.ForeColor[0] = 0xFF0000; // blue
    // 0x1100 gives a black border, while 0x0100 keeps the same text size with no border, so the
    // edge shows the yellow background instead.
    r.WordC[0] = 0x1100;
    EXPECT_TRUE(edgeIs(render(), 0xFF000000));
    r.WordC[0] = 0x0100;
    EXPECT_TRUE(edgeIs(render(), 0xFFFFFF00));
}

TEST_F(TextElementTest, TextIsDrawnInTheForegroundColour)
{
    PageRecord &r = place(ElementKind::Text, 76, 26);
    r.BackColor[0] = 0xFFFFFF;
    r.ForeColor[0] = 0x0000FF;
    r.WordC[0] = 0x0100;
    // The default text is drawn in red, since 0x0000FF reads back as 0xFFFF0000, and clearing
    // TextA removes every red pixel.
    EXPECT_GT(countPixels(render(), 0xFFFF0000), 20);
    r.TextA[0].clear();
    EXPECT_EQ(countPixels(render(), 0xFFFF0000), 0);
}

TEST_F(TextElementTest, WithoutFontOptimisationOnlyTheTwoColoursRemain)
{
    PageRecord &r = place(ElementKind::Text, 200, 60);
    r.BackColor[0] = 0xFFFFFF;
    r.ForeColor[0] = 0x000000;
    r.WordC[0] = 0x0300; // 48 pixels: drawn smoothed first
    r.TextA[0].setText(QStringLiteral("字体"));
    RenderOptions options;
    options.fontOptimisation = false;
    const QImage thin = render(options);
    // Without optimisation, each of the 200 x 60 = 12000 pixels must be exactly black or exactly
    // white.
    EXPECT_EQ(countPixels(thin, 0xFF000000) + countPixels(thin, 0xFFFFFFFF), 200 * 60);
    options.fontOptimisation = true;
    const QImage smooth = render(options);
    EXPECT_LT(countPixels(smooth, 0xFF000000) + countPixels(smooth, 0xFFFFFFFF), 200 * 60)
        << "kept as drawn, the smoothed edges have other greys";
}

// Which text the editor shows for each kind when the second language is chosen.
struct LanguageCase
{
    ElementKind kind;
    // Whether the rendered picture changes between language 0 and language 1.
    bool followsLanguage;
};

class TextLanguageTest : public RenderTest, public ::testing::WithParamInterface<LanguageCase>
{
};

TEST_P(TextLanguageTest, SecondLanguageSwitchesOnlyTextDynamicTextAndFunctionKey)
{
    const LanguageCase c = GetParam();
    PageRecord &r = place(c.kind, 100, 30);
    r.WordC[0] = 0x0000;
    // TextA and TextB hold different texts, so any kind that picks its text by language draws
    // differently in the two languages.
    r.TextA[0].setText(QStringLiteral("AAAA"));
    r.TextB[0].setText(QStringLiteral("中文"));
    RenderOptions first;
    first.language = 0;
    const QImage firstPicture = render(first);
    RenderOptions second;
    second.language = 1;
    const QImage secondPicture = render(second);
    EXPECT_EQ(firstPicture != secondPicture, c.followsLanguage);

    // The project's start language is the default choice.
    project.settings().ByteA[0] = 1;
    EXPECT_EQ(render(), secondPicture);
    // ByteA[0] is set back to 0, the value the fixture gives the shared project before each test.
    project.settings().ByteA[0] = 0;
    EXPECT_EQ(render(), firstPicture);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TextLanguageTest,
                         ::testing::Values(LanguageCase{ElementKind::Text, true},
                                           LanguageCase{ElementKind::DynamicText, true},
                                           LanguageCase{ElementKind::FunctionKey, true},
                                           LanguageCase{ElementKind::Register, false},
                                           LanguageCase{ElementKind::AsciiChinese, false},
                                           LanguageCase{ElementKind::Date, false},
                                           LanguageCase{ElementKind::Time, false}));

TEST_F(TextElementTest, DateAndTimeGetTheSunkenFrameFromAnyBorderValue)
{
    for (ElementKind kind : {ElementKind::Date, ElementKind::Time}) {
        PageRecord &r = place(kind, 40, 20);
        r.TextA[0].clear();
        // 0x1000, which is 4096, is the lowest value that gives the sunken frame: a light grey
        // outer edge at (0, 0), a darker grey inside at (1, 1) and white at the bottom-right
        // corner.
        r.WordC[0] = 0x1000;
        const QImage framed = render();
        EXPECT_EQ(pixelAt(framed, 0, 0), 0xFFA0A0A0u) << kindCode(kind);
        EXPECT_EQ(pixelAt(framed, 1, 1), 0xFF696969u) << kindCode(kind);
        EXPECT_EQ(pixelAt(framed, 39, 19), 0xFFFFFFFFu) << kindCode(kind);
        r.WordC[0] = 0x0100;
        EXPECT_EQ(pixelAt(render(), 0, 0), 0xFFFFFFFFu)
            << kindCode(kind) << ": no frame below 4096";
    }
}

TEST_F(TextElementTest, TextStartsOneOrThreePixelsInByBorder)
{
    // A one-byte "|" glyph leaves its cell's left pixels free, so compare where ink begins.
    auto firstInkColumn = [this](int style) {
        PageRecord &r = place(ElementKind::Text, 60, 20);
        r.BackColor[0] = 0xFFFFFF;
        r.ForeColor[0] = 0x0000FF;
        r.WordC[0] = std::uint16_t(style);
        r.TextA[0].setText(QStringLiteral("国"));
        const QImage image = render();
        // The scan goes column by column, so the first red pixel it finds lies in the leftmost
        // column with ink.
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (pixelAt(image, x, y) == 0xFFFF0000u)
                    return x;
        return -1;
    };
    const int plain = firstInkColumn(0x0000);
    ASSERT_GE(plain, 1);
    // Border style 0x1000 moves the text from one pixel in to three pixels in, two columns further
    // right.
    EXPECT_EQ(firstInkColumn(0x1000), plain + 2);
}

// One-byte characters are drawn in a half-width face, as the panel's own ASCII font: at every
// size every printable letter keeps to its half cell, the cell's height included.
TEST(PanelAsciiFaceTest, EveryLetterStaysInItsHalfCell)
{
    // Covers every one of the kPanelTextSizeCount sizes and every printable ASCII character from
    // 0x21 to 0x7E.
    for (int s = 0; s < kPanelTextSizeCount; ++s) {
        const PanelTextSize size = panelTextSize(s);
        // The cell sits one cell in from the image's top left, so ink spilling over any side still
        // lands inside the 3 x 3 cell image and is caught.
        const QRect cell(size.halfWidth, size.cellHeight, size.halfWidth, size.cellHeight);
        for (char c = 0x21; c < 0x7F; ++c) {
            QImage image(3 * size.halfWidth, 3 * size.cellHeight, QImage::Format_ARGB32);
            image.fill(Qt::white);
            // The character is drawn twice into the same image, plain and then smoothed, so both
            // drawings must stay inside the cell, and each QPainter is finished when its loop pass
            // ends.
            for (bool smooth : {false, true}) {
                QPainter painter(&image);
                drawPanelText(painter, cell.x(), cell.y(), QByteArray(1, c), s, Qt::black, smooth);
            }
            int inside = 0;
            QRect ink;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixel(x, y) != 0xFFFFFFFFu) {
                        inside += cell.contains(x, y);
                        // ink grows to the bounding box of every pixel that is not white.
                        ink |= QRect(x, y, 1, 1);
                    }
            EXPECT_GT(inside, 0) << "size " << s << " '" << c << "'";
            EXPECT_TRUE(cell.contains(ink))
                << "size " << s << " '" << c << "': ink " << ink.x() - cell.x() << ","
                << ink.y() - cell.y() << " " << ink.width() << "x" << ink.height() << " in "
                << cell.width() << "x" << cell.height();
        }
    }
}

TEST_F(TextElementTest, RpmInTwelvePixelCellsKeepsItsM)
{
    // Width 1 + 3 x 12 + 3 gives one pixel before the text, three 12-pixel half cells for r, p and
    // m, and three spare columns.
    PageRecord &r = place(ElementKind::Text, 1 + 3 * 12 + 3, 26);
    r.BackColor[0] = 0xFFFFFF;
    r.ForeColor[0] = 0x0000FF;
    r.WordC[0] = 0x0100;
    r.TextA[0].setText(QStringLiteral("rpm"));
    const QImage image = render();
    auto inkIn = [&image](int from, int to) {
        int n = 0;
        for (int x = from; x < to; ++x)
            for (int y = 0; y < image.height(); ++y)
                n += pixelAt(image, x, y) == 0xFFFF0000u;
        return n;
    };
    EXPECT_GT(inkIn(1 + 24, 1 + 36), 10) << "the m is drawn in its cell";
    EXPECT_EQ(inkIn(1 + 36, image.width()), 0) << "nothing runs past the third cell";
}

TEST(PanelTextSizeTest, CellsByIndexAndDamagedIndexFallsBackToSmallest)
{
    // The cell heights and half widths for size indexes 0 to 7.
    const int heights[] = {16, 24, 32, 48, 64, 80, 96, 112};
    const int widths[] = {8, 12, 17, 24, 32, 40, 48, 56};
    for (int s = 0; s < 8; ++s) {
        EXPECT_EQ(panelTextSize(s).cellHeight, heights[s]);
        EXPECT_EQ(panelTextSize(s).halfWidth, widths[s]);
    }
    // Indexes 15 and -1 are out of range and fall back to size 0, which is 16 high and 8 half
    // wide.
    EXPECT_EQ(panelTextSize(15).cellHeight, 16);
    EXPECT_EQ(panelTextSize(-1).halfWidth, 8);
    // The literal is split so that the hex escape does not take in the letters that follow; at
    // size 1, two half widths for the two-byte character plus one each for a and b give 4 x 12 =
    // 48.
    EXPECT_EQ(panelTextWidth(QByteArray("\xD6\xD0"
                                        "ab"),
                             1),
              48)
        << "two-byte characters count twice";
}

} // namespace
} // namespace brevix::testing
