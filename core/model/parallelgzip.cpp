#include "core/model/parallelgzip.h"

#include "core/model/gzipfile.h"

#include <QThread>
#include <algorithm>
#include <libdeflate.h>
#include <new>
#include <system_error>
#include <thread>
#include <vector>
#include <zlib.h>

namespace brevix {

namespace {

constexpr int kRawDeflateWindowBits = -15;
constexpr qsizetype kDictionaryBytes = 32 * 1024;
// Below this a part is not worth a thread of its own.
constexpr qsizetype kMinimumPartBytes = 1024 * 1024;
constexpr int kMostThreads = 16;
// libdeflate packs about this many times faster than zlib at the same level, so the last part is
// that much longer and all parts finish at about the same time.
constexpr double kLastPartWeight = 1.9;

struct Part
{
    qsizetype begin = 0;
    qsizetype size = 0;
    QByteArray packed;
    quint32 crc = 0;
    bool ok = false;
};

// A non-final run of deflate blocks that ends byte-aligned, primed with the bytes before it.
void packWithZlib(const QByteArray &data, Part &part, int level)
{
    z_stream zs{};
    if (deflateInit2(&zs, level, Z_DEFLATED, kRawDeflateWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    const auto *bytes = reinterpret_cast<const Bytef *>(data.constData());
    if (part.begin > 0) {
        const qsizetype dictionary = std::min(kDictionaryBytes, part.begin);
        deflateSetDictionary(&zs, bytes + part.begin - dictionary, uInt(dictionary));
    }
    try {
        // The bound covers the blocks; a sync flush adds at most an empty stored block.
        part.packed.resize(qsizetype(deflateBound(&zs, uLong(part.size))) + 64);
    } catch (const std::bad_alloc &) {
        deflateEnd(&zs);
        return;
    }
    zs.next_in = const_cast<Bytef *>(bytes + part.begin);
    zs.avail_in = uInt(part.size);
    zs.next_out = reinterpret_cast<Bytef *>(part.packed.data());
    zs.avail_out = uInt(part.packed.size());
    const int rc = deflate(&zs, Z_SYNC_FLUSH);
    const bool whole = rc == Z_OK && zs.avail_in == 0 && zs.avail_out > 0;
    part.packed.truncate(qsizetype(zs.total_out));
    deflateEnd(&zs);
    part.ok = whole;
}

// The final deflate blocks of the stream.
void packWithLibdeflate(const QByteArray &data, Part &part, int level)
{
    part.packed = rawDeflate(data.constData() + part.begin, part.size, level);
    part.ok = !part.packed.isEmpty();
}

void packPart(const QByteArray &data, Part &part, int level, bool last)
{
    part.crc = quint32(libdeflate_crc32(0, data.constData() + part.begin, size_t(part.size)));
    if (last)
        packWithLibdeflate(data, part, level);
    else
        packWithZlib(data, part, level);
}

std::vector<Part> cutIntoParts(qsizetype size, int count)
{
    const double unit = double(size) / (count - 1 + kLastPartWeight);
    std::vector<Part> parts(static_cast<size_t>(count));
    qsizetype begin = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype end = i + 1 == count ? size : begin + qsizetype(unit);
        parts[size_t(i)].begin = begin;
        parts[size_t(i)].size = end - begin;
        begin = end;
    }
    return parts;
}

int partCount(qsizetype size, int threads)
{
    if (threads <= 0)
        threads = QThread::idealThreadCount(); // the processors this process may run on
    const qsizetype bySize = std::max<qsizetype>(1, size / kMinimumPartBytes);
    return int(std::min<qsizetype>({qsizetype(threads), bySize, kMostThreads}));
}

void putLittleEndian32(char *out, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        out[i] = char((value >> (8 * i)) & 0xFF);
}

QByteArray gzipHeader(int level)
{
    // The header libdeflate writes: no name, no time, the compression hint, unknown system.
    QByteArray header("\x1F\x8B\x08\x00\x00\x00\x00\x00\x00\xFF", 10);
    header[8] = char(level < 2 ? 4 : level >= 8 ? 2 : 0);
    return header;
}

} // namespace

QByteArray gzipDeflateParallel(const QByteArray &data, int level, int threads)
{
    const int count = partCount(data.size(), threads);
    if (count == 1)
        return gzipDeflate(data, level);

    std::vector<Part> parts = cutIntoParts(data.size(), count);
    std::vector<std::thread> workers;
    for (int i = 0; i + 1 < count; ++i) {
        Part &part = parts[size_t(i)];
        try {
            workers.emplace_back([&data, &part, level] { packPart(data, part, level, false); });
        } catch (const std::system_error &) {
            packPart(data, part, level, false); // no thread to be had: pack it here
        }
    }
    packPart(data, parts.back(), level, true);
    for (std::thread &worker : workers)
        worker.join();

    qsizetype total = 18;
    quint32 crc = 0;
    for (const Part &part : parts) {
        if (!part.ok)
            return {};
        total += part.packed.size();
        crc = quint32(crc32_combine(uLong(crc), uLong(part.crc), z_off_t(part.size)));
    }
    QByteArray out;
    try {
        out.reserve(total);
    } catch (const std::bad_alloc &) {
        return {};
    }
    out.append(gzipHeader(level));
    for (Part &part : parts) {
        out.append(part.packed);
        part.packed = QByteArray(); // the parts' memory goes back as the stream grows
    }
    char trailer[8];
    putLittleEndian32(trailer, crc);
    putLittleEndian32(trailer + 4, quint32(quint64(data.size()) & 0xFFFFFFFFu));
    out.append(trailer, 8);
    return out;
}

} // namespace brevix
