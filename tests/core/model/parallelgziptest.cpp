/*
 * Checks the multithreaded gzip packer against single-threaded packing and three independent
 * readers. Inputs of different sizes and thread counts go through gzipDeflateParallel. The output
 * must be one gzip member that zlib, gunzipBounded and the gzip tool all unpack to the input. A
 * case's cut flag predicts whether the output differs from gzipDeflate at the same level. Further
 * tests bound the size cost of packing in parts and check the standard header and CRC trailer.
 */
#include "core/model/parallelgzip.h"
#include "core/model/gzipfile.h"

#include <QProcess>
#include <QRandomGenerator>
#include <cstring>
#include <gtest/gtest.h>
#include <zlib.h>

using namespace brevix;

namespace {

// Record-like bytes: long runs of zeros with repeated texts, as a project image holds.
QByteArray recordLike(qsizetype size)
{
    QByteArray data(size, '\0');
    // One 32-byte text every 997 bytes; stopping 40 bytes before the end keeps each copy inside
    // the buffer.
    for (qsizetype i = 0; i + 40 < size; i += 997)
        std::memcpy(data.data() + i, "Temp 1234 / Level 56 / Pump ON  ", 32);
    return data;
}

QByteArray noise(qsizetype size)
{
    QByteArray data(size, Qt::Uninitialized);
    // A fixed seed gives the same incompressible bytes on every run.
    QRandomGenerator generator(7);
    generator.fillRange(reinterpret_cast<quint32 *>(data.data()), size / 4);
    return data;
}

// zlib reads exactly one member that ends at the last byte: a reader that stops after the first
// member gets everything, and nothing trails it.
bool isOneWholeMember(const QByteArray &packed, QByteArray &out)
{
    z_stream zs{};
    // A window of 15 plus 16 makes zlib accept only a gzip wrapper.
    if (inflateInit2(&zs, 15 + 16) != Z_OK)
        return false;
    // Deflate expands at most about a thousandfold, so 1100 times the packed size lets one
    // Z_FINISH call hold all output. The minimum of 1 covers an empty input.
    out.resize(qMax<qsizetype>(1, packed.size() * 1100));
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.constData()));
    zs.avail_in = uInt(packed.size());
    zs.next_out = reinterpret_cast<Bytef *>(out.data());
    zs.avail_out = uInt(out.size());
    const int rc = inflate(&zs, Z_FINISH);
    out.truncate(qsizetype(zs.total_out));
    // Z_STREAM_END with no input left proves the stream ended exactly at the last byte, so no
    // second member or trailing bytes follow.
    const bool whole = rc == Z_STREAM_END && zs.avail_in == 0;
    inflateEnd(&zs);
    return whole;
}

struct Case
{
    const char *name;
    QByteArray data;
    int threads;
    bool cut; // whether it is large enough to be packed in parts
};

} // namespace

TEST(ParallelGzip, EveryReaderGetsTheBytesBackFromOneMember)
{
    // 24 records of 197188 bytes, large enough to be cut into parts once more than one thread is
    // allowed.
    const QByteArray records = recordLike(24 * 197188);
    const QByteArray random = noise(3 * 1024 * 1024 + 5);
    const std::vector<Case> cases = {
        {"empty", QByteArray(), 4, false},
        {"one byte", QByteArray("x"), 4, false},
        {"below two parts", recordLike(2 * 1024 * 1024 - 1), 8, false},
        {"records on one thread", records, 1, false},
        {"records on two threads", records, 2, true},
        {"records on three threads", records, 3, true},
        {"records on more threads than parts", records, 64, true},
        {"incompressible on three threads", random, 3, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray packed = gzipDeflateParallel(c.data, 6, c.threads);
        ASSERT_FALSE(packed.isEmpty());
        // An uncut stream must be byte-identical to the single-threaded packer, and a cut stream
        // must differ from it.
        EXPECT_EQ(packed != gzipDeflate(c.data, 6), c.cut);
        QByteArray viaZlib;
        ASSERT_TRUE(isOneWholeMember(packed, viaZlib));
        EXPECT_EQ(viaZlib, c.data);
        QByteArray viaLibdeflate;
        // The expected size is passed as the bound, so output beyond it would not count as Done.
        ASSERT_EQ(gunzipBounded(packed, c.data.size(), viaLibdeflate), GunzipOutcome::Done);
        EXPECT_EQ(viaLibdeflate, c.data);
    }
}

TEST(ParallelGzip, PacksAsTightlyAsOneCompressor)
{
    // Each part starts with the 32 KB before it as its dictionary, so cutting costs only the
    // flush markers and the last part's first window.
    const QByteArray records = recordLike(24 * 197188);
    const qsizetype alone = zlibGzipDeflate(records, 6).size();
    const qsizetype parallel = gzipDeflateParallel(records, 6, 4).size();
    // Packing in parts may cost at most 2% over zlib on its own.
    EXPECT_LE(parallel, alone + alone / 50) << alone << " bytes alone";
}

TEST(ParallelGzip, HeaderAndTrailerAreStandard)
{
    const QByteArray data = recordLike(5 * 1024 * 1024);
    const QByteArray packed = gzipDeflateParallel(data, 6, 3);
    ASSERT_GE(packed.size(), 18);
    // The gzip magic bytes, the deflate method and no flags, so no name or extra fields follow the
    // header.
    EXPECT_EQ(packed.left(4), QByteArray("\x1F\x8B\x08\x00", 4));
    EXPECT_EQ(announcedGzipSize(packed), data.size());
    const quint32 crc =
        quint32(crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size())));
    const auto *tail = reinterpret_cast<const unsigned char *>(packed.constData() + packed.size());
    // The trailer is CRC-32 then input size, both little-endian; the CRC is the four bytes before
    // the last four.
    EXPECT_EQ(quint32(tail[-8]) | quint32(tail[-7]) << 8 | quint32(tail[-6]) << 16 |
                  quint32(tail[-5]) << 24,
              crc);
}

TEST(ParallelGzip, GzipToolReadsAStreamPackedInParts)
{
    // The test is skipped, not failed, where no gzip tool is found on the path.
    if (QProcess::execute(QStringLiteral("sh"),
                          {QStringLiteral("-c"), QStringLiteral("command -v gzip")}) != 0)
        GTEST_SKIP() << "gzip not installed";
    const QByteArray data = recordLike(6 * 1024 * 1024 + 3);
    const QByteArray packed = gzipDeflateParallel(data, 6, 4);
    // Guards that this input really is packed in parts; otherwise the test would only repeat the
    // single-stream case.
    ASSERT_NE(packed, gzipDeflate(data, 6));
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc")});
    ASSERT_TRUE(gzip.waitForStarted());
    gzip.write(packed);
    // Closing the write side gives gzip its end of input, without which it would wait for more.
    gzip.closeWriteChannel();
    ASSERT_TRUE(gzip.waitForFinished());
    EXPECT_EQ(gzip.exitCode(), 0) << gzip.readAllStandardError().toStdString();
    EXPECT_EQ(gzip.readAllStandardOutput(), data);
}
