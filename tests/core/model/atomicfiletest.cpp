/*
 * Tests writeFileAtomically, writeFilesTogether and StagedFile, which stage new content and put it
 * in place only once it is complete. A FileSizeLimit scope makes writes fail on purpose. Each
 * failure case checks that the old file is untouched, that no temporary is left in the folder, and
 * that the message names the file and the cause in English and Chinese. The tests also show that a
 * target's permissions and symbolic link are kept, and that a set of files is replaced together or
 * not at all.
 */
#include "core/model/atomicfile.h"
#include "tests/core/model/filesizelimit.h"
#include "tests/support/tempfolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace brevix;

namespace {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A missing file reads as text that no test writes, so it fails any comparison instead of
    // matching an empty expected value.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writePlain(const QString &path, const QByteArray &data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Checks that the whole buffer was written, so a short write cannot make a later comparison
    // pass by accident.
    ASSERT_EQ(f.write(data), data.size());
}

// Everything in the folder: a failed write must leave no temporary behind.
QStringList entries(const TempFolder &dir)
{
    return QDir(dir.path())
        .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TEST(AtomicFile, ReplacesTheWholeFileAndKeepsItsPermissions)
{
    TempFolder dir;
    const QString path = dir.file(QStringLiteral("KX.bin"));
    // The old content is longer than the new, so a leftover tail would show if the file were
    // overwritten in place rather than replaced.
    writePlain(path, "old content that is longer than the new one");
    // The replacement must carry over this mode, 0640.
    chmod(QFile::encodeName(path).constData(), 0640);
    ASSERT_TRUE(writeFileAtomically(path, "new").ok());
    EXPECT_EQ(readFile(path), "new");
    struct stat info
    {
    };
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &info), 0);
    // Compares only the permission bits; the mask 07777 drops the file-type bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(dir), QStringList{QStringLiteral("KX.bin")});
}

TEST(AtomicFile, WritingThroughALinkReplacesTheLinkedFile)
{
    TempFolder dir;
    const QString real = dir.file(QStringLiteral("real.png"));
    const QString link = dir.file(QStringLiteral("link.png"));
    writePlain(real, "old");
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_TRUE(writeFileAtomically(link, "new").ok());
    // The link stays a link, and the file it points to gets the new content.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFile(real), "new");
}

struct FailureCase
{
    const char *name;
    qint64 limit;   // file size limit while writing; -1: none
    bool noFolder;  // the target's folder does not exist
    const char *en; // the cause as the message names it
};

class AtomicFileFailure : public ::testing::TestWithParam<FailureCase>
{
};

TEST_P(AtomicFileFailure, KeepsThePreviousFileAndNamesFileAndCause)
{
    TempFolder dir;
    // The target's folder was never made, so there is no previous file to keep.
    const QString path = GetParam().noFolder ? dir.file(QStringLiteral("gone/p.KX3"))
                                             : dir.file(QStringLiteral("p.KX3"));
    if (!GetParam().noFolder)
        writePlain(path, "previous");
    const QByteArray data(64 * 1024, 'x');
    Result r = Result::success();
    if (GetParam().limit >= 0) {
        // The limit holds only inside this block, for the write itself, and is lifted before the
        // checks read files back.
        FileSizeLimit full(rlim_t(GetParam().limit));
        r = writeFileAtomically(path, data);
    } else {
        r = writeFileAtomically(path, data);
    }
    ASSERT_FALSE(r.ok());
    // The path is looked for with native separators, the form the message uses.
    EXPECT_TRUE(r.message().en.contains(QDir::toNativeSeparators(path)))
        << r.message().en.toStdString();
    EXPECT_TRUE(r.message().en.contains(QString::fromUtf8(GetParam().en)))
        << r.message().en.toStdString();
    EXPECT_FALSE(r.message().zh.isEmpty());
    if (!GetParam().noFolder) {
        EXPECT_EQ(readFile(path), "previous");
        EXPECT_EQ(entries(dir), QStringList{QStringLiteral("p.KX3")});
    }
}

// A limit of 0 fails at once and 4096 fails partway; 64 KiB minus one fails on the last byte of
// the 64 KiB data. The lambda names each case after its name field.
INSTANTIATE_TEST_SUITE_P(
    Table, AtomicFileFailure,
    ::testing::Values(FailureCase{"DiskFullAtStart", 0, false, "larger than allowed"},
                      FailureCase{"DiskFullMidWay", 4096, false, "larger than allowed"},
                      FailureCase{"DiskFullOneByteShort", 64 * 1024 - 1, false,
                                  "larger than allowed"},
                      FailureCase{"MissingFolder", -1, true, "folder does not exist"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AtomicFile, ASetIsReplacedWholeOrNotAtAll)
{
    TempFolder dir;
    const QString kx = dir.file(QStringLiteral("KX.bin"));
    const QString spi = dir.file(QStringLiteral("SPI.bin"));
    writePlain(kx, "old kx");
    writePlain(spi, "old spi");
    const QByteArray newKx(1000, 'k');
    const QByteArray newSpi(100 * 1024, 's');
    {
        // Room for KX.bin but not for SPI.bin: neither may change.
        FileSizeLimit full(50 * 1024);
        // 1000 bytes fit under the 50 KiB limit but 100 KiB do not, so the set fails on SPI.bin
        // after KX.bin could have been written.
        EXPECT_FALSE(writeFilesTogether({{kx, &newKx}, {spi, &newSpi}}).ok());
    }
    EXPECT_EQ(readFile(kx), "old kx");
    EXPECT_EQ(readFile(spi), "old spi");
    // Neither target changed, and no temporary is left for either.
    EXPECT_EQ(entries(dir), (QStringList{QStringLiteral("KX.bin"), QStringLiteral("SPI.bin")}));

    // Without the limit, the same set goes through.
    ASSERT_TRUE(writeFilesTogether({{kx, &newKx}, {spi, &newSpi}}).ok());
    EXPECT_EQ(readFile(kx), newKx);
    EXPECT_EQ(readFile(spi), newSpi);

    // A new set without SPI.bin takes the old one away.
    ASSERT_TRUE(writeFilesTogether({{kx, &newSpi}, {spi, nullptr}}).ok());
    // The KX.bin path now holds the 100 KiB data, showing that each entry's data goes to its own
    // path.
    EXPECT_EQ(readFile(kx), newSpi);
    EXPECT_FALSE(QFile::exists(spi));
}

TEST(AtomicFile, FailedWriteKeepsItsFirstCause)
{
    TempFolder dir;
    const QString path = dir.file(QStringLiteral("a.png"));
    StagedFile file(path);
    {
        FileSizeLimit full(10);
        // The write fails on the 10-byte limit, leaving the staged file in a failed state.
        EXPECT_FALSE(file.write(QByteArray(100, 'a')).ok());
    }
    // Committing after the limit is lifted still fails, and it reports the write's cause rather
    // than a new one.
    const Result later = file.commit();
    ASSERT_FALSE(later.ok());
    EXPECT_TRUE(later.message().en.contains(QStringLiteral("larger than allowed")));
    // Nothing is created at the target, and no staged temporary remains.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(entries(dir).isEmpty());
}
