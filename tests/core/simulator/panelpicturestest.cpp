#include "core/simulator/panelpictures.h"
#include "core/simulator/simulatorsession.h"
#include "tests/core/simulator/kxfixture.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace brevix::sim;
namespace kx = kxfixture;

namespace {

struct PixelCase
{
    std::uint16_t rgb565;
    int r, g, b;
};

std::ostream &operator<<(std::ostream &os, const PixelCase &c)
{
    return os << std::hex << c.rgb565;
}

class Rgb565 : public testing::TestWithParam<PixelCase>
{
};

// Each channel is widened by repeating its top bits, so black stays black and full channels
// reach 255.
TEST_P(Rgb565, WidensWithoutSmoothing)
{
    const PixelCase c = GetParam();
    const QRgb rgb = rgbFrom565(c.rgb565);
    EXPECT_EQ(qRed(rgb), c.r);
    EXPECT_EQ(qGreen(rgb), c.g);
    EXPECT_EQ(qBlue(rgb), c.b);
}

INSTANTIATE_TEST_SUITE_P(Pixels, Rgb565,
                         testing::Values(PixelCase{0x0000, 0, 0, 0},
                                         PixelCase{0xFFFF, 255, 255, 255},
                                         PixelCase{0xF800, 255, 0, 0}, PixelCase{0x07E0, 0, 255, 0},
                                         PixelCase{0x001F, 0, 0, 255},
                                         PixelCase{0x8410, 132, 130, 132}));

QByteArray pictureRecord(int w, int h, std::uint16_t first, std::uint16_t rest)
{
    kx::Bytes b;
    b.u16(std::uint32_t(w)).u16(std::uint32_t(h));
    for (int i = 0; i < w * h; ++i)
        b.u16(i == 0 ? first : rest);
    return b.data();
}

kx::Record picture(const kx::Geometry &g, int number, const kx::BitFields &f = {},
                   bool visibilityControl = false)
{
    const std::uint32_t word = f.address + (std::uint32_t(f.bit) << 16) +
                               (std::uint32_t(f.link) << 20) + (std::uint32_t(f.device) << 21) +
                               (visibilityControl ? 1u << 23 : 0) + (1u << 24);
    return {6, kx::start(6, g).u8(std::uint32_t(number)).u32(word).data()};
}

// A one-page image whose picture area holds the given records.
QByteArray imageWithPictures(std::vector<kx::Record> records, const std::vector<QByteArray> &pics)
{
    QByteArray bytes = kx::image({}, {kx::Page(1, 0xFFFFFF, {}, std::move(records))});
    bytes.chop(1); // the empty picture area's count byte
    bytes.append(char(pics.size()));
    for (const QByteArray &p : pics)
        bytes.append(p);
    return bytes;
}

QByteArray spiWith(int number, const QByteArray &record)
{
    QByteArray spi(210, '\0');
    spi.replace(0, 4, QByteArray("\x19\x1A\x1B\x1C", 4));
    const int entry = 4 * (number - 50);
    spi[entry] = char(number);
    spi[entry + 1] = char(210 & 0xFF);
    spi.append(record);
    return spi;
}

class PicturesOnPage : public testing::Test
{
protected:
    void show(const QByteArray &bytes, const QByteArray &spi = {})
    {
        DownloadImage image;
        ASSERT_TRUE(DownloadImage::fromBytes(bytes, image).ok());
        session.setImage(image);
        session.setExtendedPictures(spi);
        ASSERT_TRUE(session.start().isEmpty());
        session.page()->refresh();
    }
    QRgb at(int x, int y) const { return session.page()->render(QSize(100, 60)).pixel(x, y); }

    RegisterMemory memory;
    SimulatorSession session{memory};
};

TEST_F(PicturesOnPage, ElementsShowTheirPictureByPositionAndFromTheExtendedImage)
{
    show(imageWithPictures({picture({0, 0, 10, 10}, 1), picture({20, 0, 10, 10}, 0),
                            picture({40, 0, 10, 10}, 7), picture({60, 0, 10, 10}, 53)},
                           {pictureRecord(2, 2, 0xF800, 0x001F), pictureRecord(3, 1, 0x07E0, 0)}),
         spiWith(53, pictureRecord(1, 1, 0xFFE0, 0)));
    const QRgb page = at(99, 59);
    EXPECT_EQ(at(0, 0), qRgb(0, 255, 0)); // picture 1 is the second record
    EXPECT_EQ(at(2, 0), qRgb(0, 0, 0));
    EXPECT_EQ(at(3, 0), page); // past the picture's own width the page shows
    EXPECT_EQ(at(20, 0), qRgb(255, 0, 0));
    EXPECT_EQ(at(21, 1), qRgb(0, 0, 255));
    EXPECT_EQ(at(40, 0), page); // no picture 7 on this panel
    EXPECT_EQ(at(60, 0), qRgb(255, 255, 0));
}

TEST_F(PicturesOnPage, VisibilityControlShowsThePictureWhileItsBitIsOn)
{
    show(imageWithPictures({picture({0, 0, 4, 4}, 0, {5, 2, 0, 0}, true)},
                           {pictureRecord(1, 1, 0xF800, 0xF800)}));
    EXPECT_EQ(at(0, 0), at(99, 59));
    memory.setWord(0, 5, 1 << 2);
    EXPECT_TRUE(session.page()->refresh());
    EXPECT_EQ(at(0, 0), qRgb(255, 0, 0));
}

TEST(PanelPicturesRead, DamagedAreasKeepWhatWasReadBefore)
{
    QByteArray bytes =
        imageWithPictures({}, {pictureRecord(1, 1, 0xF800, 0), pictureRecord(2, 2, 0, 0)});
    bytes.chop(2); // the second record loses its last pixel
    DownloadImage image;
    ASSERT_TRUE(DownloadImage::fromBytes(bytes, image).ok());
    QByteArray spi = spiWith(60, pictureRecord(4, 4, 0, 0));
    spi.chop(1);
    const PanelPictures pictures = PanelPictures::read(image, spi);
    EXPECT_EQ(pictures.downloadImageCount(), 1);
    EXPECT_FALSE(pictures.picture(0).isNull());
    EXPECT_TRUE(pictures.picture(1).isNull());
    EXPECT_TRUE(pictures.picture(60).isNull());
    EXPECT_TRUE(pictures.picture(50).isNull());
}

} // namespace
