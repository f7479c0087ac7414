#include "core/pictures/bmpcompleteness.h"

#include <QtEndian>
#include <cstdlib>

namespace brevix {

namespace {

constexpr qint64 kFileHeader = 14;
constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kAlphaBitFields = 6;
constexpr qint64 kLargestSide = 0xFFFF; // larger pictures are refused by the decoder anyway

template <typename T> T at(const QByteArray &data, qint64 offset)
{
    return qFromLittleEndian<T>(data.constData() + offset);
}

} // namespace

qint64 bmpPixelBytesMissing(const QByteArray &data)
{
    if (data.size() < kFileHeader + 4 || !data.startsWith("BM"))
        return 0;
    const qint64 size = data.size();
    const auto pixelOffset = qint64(at<quint32>(data, 10));
    const auto infoSize = qint64(at<quint32>(data, kFileHeader));
    qint64 width = 0;
    qint64 height = 0;
    int depth = 0;
    std::uint32_t compression = kRgb;
    if (infoSize == 12) {
        if (size < kFileHeader + 12)
            return kFileHeader + 12 - size;
        width = at<quint16>(data, 18);
        height = at<quint16>(data, 20);
        depth = at<quint16>(data, 24);
    } else if (infoSize >= 40) {
        if (size < kFileHeader + 40)
            return kFileHeader + 40 - size;
        width = at<qint32>(data, 18);
        height = std::llabs(at<qint32>(data, 22));
        depth = at<quint16>(data, 28);
        compression = at<quint32>(data, 30);
    } else {
        return 0;
    }
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide || depth <= 0 ||
        depth > 32)
        return 0;
    if (compression != kRgb && compression != kBitFields && compression != kAlphaBitFields)
        // Compressed pixels have no size to check against; at least some must be there.
        return pixelOffset < size ? 0 : pixelOffset + 1 - size;
    const qint64 stride = (width * depth + 31) / 32 * 4;
    const qint64 end = pixelOffset + stride * height;
    return end > size ? end - size : 0;
}

} // namespace brevix
