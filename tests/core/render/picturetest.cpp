/*
 * Tests how a picture element is drawn from a picture source. The fixture stores a 4 x 2 red
 * bitmap with one white pixel under number 7 in an in-memory map and hands it to the renderer
 * through RenderOptions. Each test places a picture element, sets its flags in WordD and reads
 * pixels back. The flags cover drawing unscaled at the top left (0), making the back colour
 * transparent (1) and stretching to the element (2), and a number the map lacks draws a
 * placeholder.
 */
#include "tests/core/render/renderfixture.h"

#include <map>

namespace brevix::testing {
namespace {

// Pictures held in memory by number.
class MapPictures : public PictureSource
{
public:
    QImage picture(int number) const override
    {
        // A number not in the map gives a null QImage, and the placeholder test shows the renderer
        // then draws its placeholder.
        const auto found = pictures.find(number);
        return found == pictures.end() ? QImage() : found->second;
    }
    std::map<int, QImage> pictures;
};

// 4 x 2: red with a white pixel at (1, 0).
QImage redWithWhiteDot()
{
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.setPixel(1, 0, qRgb(255, 255, 255));
    return image;
}

class PictureTest : public RenderTest
{
protected:
    PictureTest()
    {
        // Number 7 is the one placePicture writes into WordE, so every test finds this picture
        // unless it changes that word.
        source.pictures[7] = redWithWhiteDot();
        // options keeps a pointer to source, so source must outlive every render call that uses
        // options; both are fixture members.
        options.pictures = &source;
    }
    PageRecord &placePicture(int width, int height, int flags)
    {
        PageRecord &r = place(ElementKind::Picture, width, height);
        // WordE holds the picture number and WordD the drawing flags, both in slot 0 where place
        // puts the element.
        r.WordE[0] = 7;
        r.WordD[0] = std::uint16_t(flags);
        return r;
    }
    MapPictures source;
    RenderOptions options;
};

TEST_F(PictureTest, DrawnAtTheTopLeftUnstretched)
{
    placePicture(8, 4, 0);
    const QImage picture = render(options);
    // The element is 8 x 4 but the picture only 4 x 2, so columns 4 to 7 and rows 2 to 3 stay
    // transparent.
    EXPECT_EQ(picture.size(), QSize(8, 4));
    EXPECT_EQ(pixelAt(picture, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(pixelAt(picture, 1, 0), 0xFFFFFFFFu);
    EXPECT_EQ(pixelAt(picture, 5, 0), 0u) << "beyond the picture the page shows";
    EXPECT_EQ(pixelAt(picture, 0, 3), 0u);
}

TEST_F(PictureTest, TransparentColourIsTheBackColour)
{
    PageRecord &r = placePicture(4, 2, 1);
    // 0xFFFFFF is white in either byte order, so the white dot at (1, 0) becomes transparent while
    // the red around it stays.
    r.BackColor[0] = 0xFFFFFF;
    const QImage picture = render(options);
    EXPECT_EQ(pixelAt(picture, 1, 0), 0u);
    EXPECT_EQ(pixelAt(picture, 0, 0), 0xFFFF0000u);
}

TEST_F(PictureTest, StretchedToTheElement)
{
    placePicture(8, 4, 2);
    const QImage picture = render(options);
    // Stretching 4 x 2 to 8 x 4 doubles each pixel, so the white source pixel (1, 0) covers (2..3,
    // 0..1).
    EXPECT_EQ(pixelAt(picture, 2, 0), 0xFFFFFFFFu);
    EXPECT_EQ(pixelAt(picture, 3, 1), 0xFFFFFFFFu);
    EXPECT_EQ(pixelAt(picture, 7, 3), 0xFFFF0000u);
}

TEST_F(PictureTest, MissingPictureShowsThePlaceholderInTheInterfaceLanguage)
{
    // Number 8 is not in source, so the placeholder is drawn, and its frame is checked at both
    // corners of the 165 x 23 element.
    PageRecord &r = placePicture(165, 23, 0);
    r.WordE[0] = 8;
    const QImage chinese = render(options);
    EXPECT_EQ(pixelAt(chinese, 0, 0), 0xFF000000u) << "the placeholder's frame";
    EXPECT_EQ(pixelAt(chinese, 164, 22), 0xFF000000u);
    EXPECT_EQ(pixelAt(chinese, 1, 1), 0xFFFFFFFFu);
    options.interfaceLanguage = Language::English;
    EXPECT_NE(render(options), chinese);
    // RenderOptions{} has no picture source and the default interface language, yet it must give
    // the same picture as the first render.
    EXPECT_EQ(render(RenderOptions{}), chinese) << "no library at all: the same placeholder";
}

} // namespace
} // namespace brevix::testing
