/*
 * Tests how lines, scales, ellipses and rectangles are drawn on single elements placed by the
 * render fixture. Colours are written as 0x00BBGGRR words, so 0x0000FF reads back as opaque red
 * 0xFFFF0000. Rendering also writes a repair back into the record, turning a foreground colour of
 * 0 into 1 for lines, scales and ellipses. opaqueCount counts drawn pixels to check a line's
 * length and thickness and a frame's size.
 */
#include "tests/core/render/renderfixture.h"

namespace brevix::testing {
namespace {

using ShapeTest = RenderTest;

// Counts every pixel that pixelAt does not report as 0, so only fully transparent pixels are left
// out.
int opaqueCount(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += pixelAt(image, x, y) != 0;
    return n;
}

TEST_F(ShapeTest, LineWithForeColourZeroGetsOneWrittenBack)
{
    PageRecord &r = place(ElementKind::Line, 10, 10);
    r.ForeColor[0] = 0;
    const QImage line = render();
    // The repair is written into the record itself, not only into the drawing.
    EXPECT_EQ(r.ForeColor[0], 1);
    EXPECT_EQ(pixelAt(line, 1, 1), 0xFF010000u) << "colour 1 is red 1";
    EXPECT_EQ(pixelAt(line, 0, 0), 0u) << "background transparent, not black";
}

TEST_F(ShapeTest, ScaleAndEllipseGetTheSameRepair)
{
    for (ElementKind kind : {ElementKind::Scale, ElementKind::Ellipse}) {
        // place rewrites slot 0 each time, so each kind starts from its own defaults.
        PageRecord &r = place(kind, 20, 20);
        r.ForeColor[0] = 0;
        render();
        EXPECT_EQ(r.ForeColor[0], 1) << kindCode(kind);
    }
}

TEST_F(ShapeTest, OtherColoursAreLeftAlone)
{
    PageRecord &r = place(ElementKind::Line, 10, 10);
    r.ForeColor[0] = 0x123456;
    render();
    EXPECT_EQ(r.ForeColor[0], 0x123456);
}

TEST_F(ShapeTest, FallingLineRunsFromOneOneAndLeavesOutItsEnd)
{
    PageRecord &r = place(ElementKind::Line, 6, 5);
    r.ForeColor[0] = 0x0000FF;
    // For a 6 x 5 element the line runs from (1, 1) towards (5, 4) without drawing its end, one
    // pixel in each of columns 1 to 4, four pixels in all.
    const QImage line = render();
    EXPECT_NE(pixelAt(line, 1, 1), 0u);
    EXPECT_EQ(pixelAt(line, 5, 4), 0u);
    for (int x = 1; x <= 4; ++x) {
        int inColumn = 0;
        for (int y = 0; y < 5; ++y)
            inColumn += pixelAt(line, x, y) != 0;
        EXPECT_EQ(inColumn, 1) << x;
    }
    EXPECT_EQ(opaqueCount(line), 4);
}

TEST_F(ShapeTest, RisingLineRunsFromTheLowerLeft)
{
    PageRecord &r = place(ElementKind::Line, 6, 5);
    r.ForeColor[0] = 0x0000FF;
    // ByteC set to 1 turns the line so that it starts at the lower left.
    r.ByteC[0] = 1;
    const QImage line = render();
    EXPECT_NE(pixelAt(line, 1, 4), 0u);
    EXPECT_EQ(pixelAt(line, 1, 1), 0u);
    EXPECT_EQ(pixelAt(line, 5, 1), 0u);
}

TEST_F(ShapeTest, WideLineCoversMore)
{
    PageRecord &r = place(ElementKind::Line, 30, 30);
    r.ForeColor[0] = 0x0000FF;
    r.WordC[0] = 1;
    const int thin = opaqueCount(render());
    r.WordC[0] = 5;
    EXPECT_GT(opaqueCount(render()), 3 * thin);
}

TEST_F(ShapeTest, ScaleWithFewerThanTwoMajorTicksDrawsNothing)
{
    // Both 0 and 1 major ticks in WordA must give an empty picture.
    for (int majors : {0, 1}) {
        PageRecord &r = place(ElementKind::Scale, 30, 100);
        r.ForeColor[0] = 0x0000FF;
        r.WordA[0] = std::uint16_t(majors);
        EXPECT_EQ(opaqueCount(render()), 0) << majors;
    }
}

TEST_F(ShapeTest, ScaleWithMoreTicksThanPixelsFillsItsTickBand)
{
    PageRecord &r = place(ElementKind::Scale, 20, 10);
    r.ForeColor[0] = 0x0000FF;
    // WordA at 65535 and ByteA at 255 ask for more ticks than the 20 columns can hold, so every
    // column of row 0 must be inked.
    r.WordA[0] = 65535;
    r.ByteA[0] = 255;
    r.WordB[0] = 0;
    const QImage scale = render();
    for (int x = 0; x <= 19; ++x)
        EXPECT_NE(pixelAt(scale, x, 0), 0u) << x;
}

TEST_F(ShapeTest, EllipseFilledOnlyWhenAsked)
{
    PageRecord &r = place(ElementKind::Ellipse, 21, 21);
    r.ForeColor[0] = 0x0000FF;
    // WordD set to 1 fills the 21 x 21 ellipse, so its centre (10, 10) is red while the corner
    // stays transparent; with 0 only the outline is drawn, which reaches (10, 0).
    r.WordD[0] = 1;
    EXPECT_EQ(pixelAt(render(), 10, 10), 0xFFFF0000u);
    EXPECT_EQ(pixelAt(render(), 0, 0), 0u);
    r.WordD[0] = 0;
    EXPECT_EQ(pixelAt(render(), 10, 10), 0u);
    EXPECT_EQ(pixelAt(render(), 10, 0), 0xFFFF0000u);
}

TEST_F(ShapeTest, UnfilledRectangleWithoutBorderIsAFrameOfOnePixel)
{
    PageRecord &r = place(ElementKind::Rectangle, 10, 8);
    r.ForeColor[0] = 0x0000FF;
    r.WordD[0] = 0;
    r.WordE[0] = 0;
    const QImage rectangle = render();
    // With no fill and no border, the 10 x 8 frame has 2 x 10 pixels in its top and bottom rows
    // plus 2 x 6 in the side columns between them, 32 in all.
    EXPECT_EQ(opaqueCount(rectangle), 2 * 10 + 2 * 6);
    EXPECT_EQ(pixelAt(rectangle, 9, 7), 0xFFFF0000u);
}

} // namespace
} // namespace brevix::testing
