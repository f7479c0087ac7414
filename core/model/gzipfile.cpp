#include "core/model/gzipfile.h"

#include <libdeflate.h>
#include <memory>
#include <new>
#include <zlib.h>

namespace brevix {

namespace {

constexpr int kGzipWindowBits = 15 + 16; // zlib's way of asking for a gzip wrapper
constexpr qsizetype kGzipMinimum = 18;   // 10-byte header, an empty block, 8-byte trailer

struct CompressorFree
{
    void operator()(libdeflate_compressor *c) const { libdeflate_free_compressor(c); }
};
struct DecompressorFree
{
    void operator()(libdeflate_decompressor *d) const { libdeflate_free_decompressor(d); }
};

bool looksLikeGzip(const QByteArray &data)
{
    return data.size() >= kGzipMinimum && static_cast<unsigned char>(data[0]) == 0x1F &&
           static_cast<unsigned char>(data[1]) == 0x8B && data[2] == 8;
}

} // namespace

namespace {

// One libdeflate call over a whole buffer, its output sized by the matching bound.
using CompressBound = size_t (*)(libdeflate_compressor *, size_t);
using Compress = size_t (*)(libdeflate_compressor *, const void *, size_t, void *, size_t);

QByteArray compressWhole(const char *data, qsizetype size, int level, CompressBound bound,
                         Compress compress)
{
    std::unique_ptr<libdeflate_compressor, CompressorFree> compressor(
        libdeflate_alloc_compressor(level));
    if (!compressor)
        return {};
    QByteArray out;
    try {
        out.resize(qsizetype(bound(compressor.get(), size_t(size))));
    } catch (const std::bad_alloc &) {
        return {};
    }
    const size_t written =
        compress(compressor.get(), data, size_t(size), out.data(), size_t(out.size()));
    if (written == 0)
        return {};
    out.truncate(qsizetype(written));
    return out;
}

} // namespace

QByteArray gzipDeflate(const QByteArray &data, int level)
{
    return compressWhole(data.constData(), data.size(), level, libdeflate_gzip_compress_bound,
                         libdeflate_gzip_compress);
}

QByteArray rawDeflate(const char *data, qsizetype size, int level)
{
    return compressWhole(data, size, level, libdeflate_deflate_compress_bound,
                         libdeflate_deflate_compress);
}

std::optional<qint64> announcedGzipSize(const QByteArray &data)
{
    if (!looksLikeGzip(data))
        return std::nullopt;
    const auto *end = reinterpret_cast<const unsigned char *>(data.constData() + data.size());
    return qint64(end[-4]) | qint64(end[-3]) << 8 | qint64(end[-2]) << 16 | qint64(end[-1]) << 24;
}

GunzipOutcome gunzipInto(const QByteArray &data, char *out, qint64 size)
{
    if (!looksLikeGzip(data))
        return GunzipOutcome::NotGzip;
    std::unique_ptr<libdeflate_decompressor, DecompressorFree> decompressor(
        libdeflate_alloc_decompressor());
    if (!decompressor)
        return GunzipOutcome::OutOfMemory;
    size_t produced = 0;
    // A stream holding more than size bytes ends in "insufficient space", one holding fewer or
    // announcing another length fails its trailer check: both are damaged files.
    const libdeflate_result result =
        libdeflate_gzip_decompress_ex(decompressor.get(), data.constData(), size_t(data.size()),
                                      out, size_t(size), nullptr, &produced);
    if (result != LIBDEFLATE_SUCCESS || qint64(produced) != size)
        return GunzipOutcome::Damaged;
    return GunzipOutcome::Done;
}

GunzipOutcome gunzipBounded(const QByteArray &data, qint64 maxOutput, QByteArray &out)
{
    out.clear();
    const std::optional<qint64> announced = announcedGzipSize(data);
    if (!announced)
        return GunzipOutcome::NotGzip;
    if (*announced > maxOutput)
        return GunzipOutcome::TooLarge;
    try {
        out.resize(qsizetype(*announced));
    } catch (const std::bad_alloc &) {
        return GunzipOutcome::OutOfMemory;
    }
    const GunzipOutcome outcome = gunzipInto(data, out.data(), *announced);
    if (outcome != GunzipOutcome::Done)
        out.clear();
    return outcome;
}

QByteArray zlibGzipDeflate(const QByteArray &data, int level)
{
    z_stream zs{};
    if (deflateInit2(&zs, level, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray out;
    out.resize(qsizetype(deflateBound(&zs, uLong(data.size()))) + 32);
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    zs.avail_in = uInt(data.size());
    zs.next_out = reinterpret_cast<Bytef *>(out.data());
    zs.avail_out = uInt(out.size());
    const int rc = deflate(&zs, Z_FINISH);
    const qsizetype written = qsizetype(zs.total_out);
    deflateEnd(&zs);
    if (rc != Z_STREAM_END)
        return {};
    out.truncate(written);
    return out;
}

bool gzipInflate(const QByteArray &data, qint64 maxOutput, QByteArray &out)
{
    out.clear();
    z_stream zs{};
    if (inflateInit2(&zs, kGzipWindowBits) != Z_OK)
        return false;
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    zs.avail_in = uInt(data.size());
    constexpr qsizetype chunk = 1 << 18;
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        const qsizetype before = out.size();
        out.resize(before + chunk);
        zs.next_out = reinterpret_cast<Bytef *>(out.data() + before);
        zs.avail_out = uInt(chunk);
        rc = inflate(&zs, Z_NO_FLUSH);
        out.resize(before + chunk - qsizetype(zs.avail_out));
        if (out.size() > maxOutput)
            break;
        if (rc != Z_OK && rc != Z_STREAM_END)
            break;
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0)
            break; // truncated stream: no more input and no end marker
    }
    inflateEnd(&zs);
    if (rc != Z_STREAM_END || out.size() > maxOutput) {
        out.clear();
        return false;
    }
    return true;
}

} // namespace brevix
