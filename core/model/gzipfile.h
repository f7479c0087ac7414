#pragma once

#include <QByteArray>
#include <optional>

namespace brevix {

// The project file's compression: a standard gzip stream (RFC 1952), so zcat reads a project.
// Whole buffers in memory through libdeflate, which writes and reads the same format several
// times faster than zlib. An empty result means the buffer could not be had.
QByteArray gzipDeflate(const QByteArray &data, int level = 6);
// The same compressor without the gzip wrapper: deflate blocks ending with the final one.
QByteArray rawDeflate(const char *data, qsizetype size, int level);

enum class GunzipOutcome {
    Done,
    NotGzip,     // no gzip header
    Damaged,     // a broken or cut stream, a wrong checksum or length
    TooLarge,    // it unpacks to more than the limit
    OutOfMemory, // the output buffer could not be had
};

// The length a gzip stream's trailer announces (modulo 2^32); nothing when data cannot be one.
std::optional<qint64> announcedGzipSize(const QByteArray &data);

// Unpacks a whole gzip stream of at most maxOutput bytes. The output buffer is sized from the
// length the trailer announces, and only when that fits the limit, so a gzip bomb is refused
// before any large allocation; a stream holding more than it announced is damaged.
GunzipOutcome gunzipBounded(const QByteArray &data, qint64 maxOutput, QByteArray &out);

// Unpacks a whole gzip stream that must hold exactly size bytes into out (size bytes long): a
// reader that already knows where the bytes belong needs no buffer of its own.
GunzipOutcome gunzipInto(const QByteArray &data, char *out, qint64 size);

// zlib's streaming reader of the same format; fails on a damaged stream or one larger than
// maxOutput. It reads what any gzip writer produces, as files of earlier versions were read.
bool gzipInflate(const QByteArray &data, qint64 maxOutput, QByteArray &out);
// zlib's compressor at the same level, for comparison.
QByteArray zlibGzipDeflate(const QByteArray &data, int level = 6);

} // namespace brevix
