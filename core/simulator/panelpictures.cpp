#include "core/simulator/panelpictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brevix::sim {

namespace {

// No panel shows more than this; larger sizes only come from damaged bytes.
constexpr int kMaxPictureSide = 2048;

unsigned byteOf(const QByteArray &bytes, qsizetype at)
{
    return at >= 0 && at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0u;
}

unsigned u16At(const QByteArray &bytes, qsizetype at)
{
    return byteOf(bytes, at) | (byteOf(bytes, at + 1) << 8);
}

// One picture record (uint16 width, uint16 height, RGB565 pixels row by row) at `at`; null
// when it does not fit the bytes. `at` moves past the record.
QImage readPictureRecord(const QByteArray &bytes, qsizetype &at)
{
    if (at < 0 || at + 4 > bytes.size())
        return {};
    const int w = int(u16At(bytes, at)), h = int(u16At(bytes, at + 2));
    const qsizetype pixels = at + 4;
    const qsizetype size = qsizetype(w) * h * 2;
    if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide ||
        pixels + size > bytes.size())
        return {};
    QImage image(w, h, QImage::Format_RGB32);
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData() + pixels);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x, data += 2)
            line[x] = rgbFrom565(std::uint16_t(data[0] | (data[1] << 8)));
    }
    at = pixels + size;
    return image;
}

std::vector<QImage> readDownloadImagePictures(const DownloadImage &image)
{
    const QByteArray &bytes = image.bytes();
    const qsizetype area = qsizetype(u16At(bytes, 0)) | (qsizetype(u16At(bytes, 2)) << 16);
    std::vector<QImage> pictures;
    if (area <= 0 || area >= bytes.size())
        return pictures;
    const int count = int(byteOf(bytes, area));
    qsizetype at = area + 1;
    for (int i = 0; i < count; ++i) {
        QImage picture = readPictureRecord(bytes, at);
        if (picture.isNull())
            break;
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

std::map<int, QImage> readExtendedPictures(const QByteArray &bytes)
{
    std::map<int, QImage> pictures;
    if (bytes.size() < 210 || !bytes.startsWith(QByteArray("\x19\x1A\x1B\x1C", 4)))
        return pictures;
    for (int n = 51; n <= 100; ++n) {
        const qsizetype entry = 4 * (n - 50);
        if (int(byteOf(bytes, entry)) != n)
            continue;
        qsizetype at = qsizetype(byteOf(bytes, entry + 1)) |
                       (qsizetype(byteOf(bytes, entry + 2)) << 8) |
                       (qsizetype(byteOf(bytes, entry + 3)) << 16);
        if (at < 210)
            continue;
        QImage picture = readPictureRecord(bytes, at);
        if (!picture.isNull())
            pictures.emplace(n, std::move(picture));
    }
    return pictures;
}

} // namespace

QRgb rgbFrom565(std::uint16_t pixel)
{
    const unsigned r = (pixel >> 11) & 0x1F, g = (pixel >> 5) & 0x3F, b = pixel & 0x1F;
    return qRgb(int((r << 3) | (r >> 2)), int((g << 2) | (g >> 4)), int((b << 3) | (b >> 2)));
}

PanelPictures PanelPictures::read(const DownloadImage &image, const QByteArray &extended)
{
    PanelPictures pictures;
    pictures.m_inImage = readDownloadImagePictures(image);
    pictures.m_extended = readExtendedPictures(extended);
    return pictures;
}

QImage PanelPictures::picture(int number) const
{
    if (number >= 0 && number < int(m_inImage.size()))
        return m_inImage[std::size_t(number)];
    const auto found = m_extended.find(number);
    return found == m_extended.end() ? QImage() : found->second;
}

QByteArray readExtendedPictureFile(const QString &downloadImagePath)
{
    QFile file(QFileInfo(downloadImagePath).dir().filePath(QStringLiteral("SPI.bin")));
    if (!file.exists() || file.size() > kMaxExtendedImageSize || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace brevix::sim
