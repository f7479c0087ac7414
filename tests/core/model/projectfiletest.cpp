/*
 * Saves projects through a work folder and opens them back, checking each stored byte and each
 * refusal. The fixture gives every test a temporary folder, a work folder inside it and a fresh
 * project; helpers read files back and unpack them with zlib. Damaged, wrong-marker or oversized
 * files must fail without loading pages or leaving temporary files. Further tests pin how a chosen
 * path becomes the save path, how backups and companion files are copied, and that a full disk or
 * a killed save leaves the previous file readable.
 */
#include "core/model/projectfile.h"
#include "core/model/gzipfile.h"
#include "core/text/gbk.h"
#include "tests/core/model/filesizelimit.h"
#include "tests/support/tempfolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace brevix;

namespace {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The write result is not checked here, so callers must not rely on partial writes being
    // reported.
    f.write(data);
}

qint64 unpackedSize(const QString &path)
{
    QByteArray plain;
    // The cap of 1 GiB only bounds the unpacking; -1 means the file did not unpack.
    return gzipInflate(readFile(path), qint64(1) << 30, plain) ? plain.size() : -1;
}

class ProjectFileTest : public ::testing::Test
{
protected:
    TempFolder dir;
    // A work folder below the temporary folder, so the temporary files it gets are removed with
    // it.
    WorkFolder work{dir.file(QStringLiteral("work"))};
    Project project;
    QString path() const { return dir.file(QStringLiteral("p.KX3")); }
};

} // namespace

struct CountCase
{
    int highestPage;
    int records;
};

class RecordCount : public ProjectFileTest, public ::testing::WithParamInterface<CountCase>
{
};

TEST_P(RecordCount, SavesRecordsUpToHighestPagePlusOne)
{
    project.writeNewValues();
    if (GetParam().highestPage > 0)
        project.createPage(GetParam().highestPage, "P");
    ASSERT_TRUE(saveProject(project, path(), work).ok());
    // Records run from the record before page 1 up to one past the highest page: highest page 0
    // gives 2 and 7 gives 9. The count stops at 241, so pages 239 and 240 both give 241.
    EXPECT_EQ(unpackedSize(path()), qint64(GetParam().records) * 197188);
}

INSTANTIATE_TEST_SUITE_P(Table, RecordCount,
                         ::testing::Values(CountCase{0, 2}, CountCase{7, 9}, CountCase{239, 241},
                                           CountCase{240, 241}));

TEST_F(ProjectFileTest, RoundTripKeepsEveryByteAndRepairsLedCells)
{
    project.resetToNew();
    project.createPage(5, toGbk(QStringLiteral("第五页")));
    project.record(5).Kind[3] = 2;
    project.record(5).WordA[3] = 1234;
    project.record(5).TextA[3].setText(QStringLiteral("温度"));
    project.settings().LongA[60] = 0;
    project.settings().LongA[63] = 0;
    // Kind[1] of the settings is not taken from the project in memory; save writes what open kept,
    // and a new project kept 0.
    project.settings().Kind[1] = 77; // carried cell: what open kept is what save writes
    ASSERT_TRUE(saveProject(project, path(), work).ok());
    // A successful save removes the work folder's temporary files.
    EXPECT_FALSE(QFile::exists(work.file(QStringLiteral("G1.Temp"))));
    EXPECT_FALSE(QFile::exists(work.file(QStringLiteral("G2.Temp"))));

    Project loaded;
    ASSERT_TRUE(openProject(loaded, path(), work).ok());
    EXPECT_EQ(loaded.currentPage, 1);
    EXPECT_EQ(loaded.record(5).PageStrings[PageName].text(), QStringLiteral("第五页"));
    EXPECT_EQ(loaded.record(5).WordA[3], 1234);
    EXPECT_EQ(loaded.record(5).TextA[3].text(), QStringLiteral("温度"));
    // Open puts 8 back where the saved cells held 0.
    EXPECT_EQ(loaded.settings().LongA[60], 8);
    EXPECT_EQ(loaded.settings().LongA[63], 8);
    EXPECT_EQ(loaded.settings().Kind[1], 0); // a new project kept nothing
    // The markers the load checks, as the wrong-marker test below shows.
    EXPECT_EQ(loaded.settings().Kind[198], 168);
    EXPECT_EQ(loaded.settings().WordA[198], 9595);
    // The whole page record must match byte for byte, not just the fields checked above.
    EXPECT_EQ(std::memcmp(&loaded.record(5), &project.record(5), sizeof(PageRecord)), 0);
}

TEST_F(ProjectFileTest, OpenClearsPagesTheFileDoesNotHold)
{
    project.resetToNew();
    ASSERT_TRUE(saveProject(project, path(), work).ok());
    Project other;
    other.resetToNew();
    other.createPage(200, "old");
    // Content in a page absent from the file must be cleared too, not just the page marked as
    // missing.
    other.record(200).Kind[0] = 3;
    ASSERT_TRUE(openProject(other, path(), work).ok());
    EXPECT_FALSE(other.PageExists(200));
    EXPECT_EQ(other.record(200).Kind[0], 0);
    EXPECT_EQ(other.currentPage, 1);
}

TEST_F(ProjectFileTest, LowestExistingPageBecomesCurrent)
{
    // writeNewValues, unlike resetToNew, creates no page here, so the lowest page created becomes
    // the first page.
    project.writeNewValues();
    project.createPage(9, "a");
    project.createPage(4, "b");
    ASSERT_TRUE(saveProject(project, path(), work).ok());
    Project loaded;
    loaded.currentPage = 77;
    ASSERT_TRUE(openProject(loaded, path(), work).ok());
    EXPECT_EQ(loaded.currentPage, 4);
}

TEST_F(ProjectFileTest, RefusesWrongMarkers)
{
    project.resetToNew();
    QByteArray image = recordImage(project);
    // Marker byte right, marker word wrong.
    image[qsizetype(offsetof(PageRecord, WordA) + 2 * 198)] = 0;
    writeFile(path(), gzipDeflate(image));
    Project loaded;
    const Result r = openProject(loaded, path(), work);
    ASSERT_FALSE(r.ok());
    // The wrong-version message names no path, unlike the open failures.
    EXPECT_EQ(r.message().en, QStringLiteral("File is the wrong version ！"));
    EXPECT_FALSE(loaded.PageExists(1));
}

struct DamageCase
{
    const char *name;
    QByteArray (*make)(const QByteArray &image);
};

class DamagedFile : public ProjectFileTest, public ::testing::WithParamInterface<DamageCase>
{
};

TEST_P(DamagedFile, IsRefusedWithTheFailureMessage)
{
    project.resetToNew();
    writeFile(path(), GetParam().make(recordImage(project)));
    Project loaded;
    const Result r = openProject(loaded, path(), work);
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.message().en.startsWith(QStringLiteral("Open:") + path() + " Failed ！"))
        << r.message().en.toStdString();
    EXPECT_FALSE(loaded.PageExists(1));
    // Even a failed open must leave no unpacked temporary file in the work folder.
    EXPECT_FALSE(QFile::exists(work.file(QStringLiteral("G2.Temp"))));
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedFile,
    ::testing::Values(
        DamageCase{"NotGzip", [](const QByteArray &) { return QByteArray("plain text"); }},
        DamageCase{"Empty", [](const QByteArray &) { return QByteArray(); }},
        DamageCase{"Truncated",
                   [](const QByteArray &image) {
                       const QByteArray z = gzipDeflate(image);
                       // Half of the stream loses its trailer and part of the data.
                       return z.left(z.size() / 2);
                   }},
        DamageCase{"Ragged", [](const QByteArray &image) { return gzipDeflate(image + "x"); }},
        DamageCase{"Bomb",
                   [](const QByteArray &image) {
                       // Adding 240 zero records makes the image far larger than the reader
                       // allows, while it packs to a small file.
                       return gzipDeflate(image + QByteArray(240 * 197188, '\0'));
                   }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ProjectFileTest, OutputIsStandardGzip)
{
    if (QProcess::execute(QStringLiteral("sh"),
                          {QStringLiteral("-c"), QStringLiteral("command -v zcat")}) != 0)
        GTEST_SKIP() << "zcat not installed";
    project.resetToNew();
    project.createPage(3, "x");
    ASSERT_TRUE(saveProject(project, path(), work).ok());
    QProcess zcat;
    zcat.start(QStringLiteral("zcat"), {path()});
    ASSERT_TRUE(zcat.waitForFinished());
    // The saved file must unpack with zcat to exactly the record image.
    EXPECT_EQ(zcat.readAllStandardOutput(), recordImage(project));
}

struct PathCase
{
    const char *chosen;
    const char *stored;
};

class SavePath : public ::testing::TestWithParam<PathCase>
{
};

TEST_P(SavePath, FolderIsThePathMinusItsLastFourCharacters)
{
    EXPECT_EQ(savePathForChosen(QString::fromUtf8(GetParam().chosen)),
              QString::fromUtf8(GetParam().stored));
}

INSTANTIATE_TEST_SUITE_P(Table, SavePath,
                         ::testing::Values(PathCase{"/w/Press", "/w/Press/Press.KX3"},
                                           PathCase{"/w/press.kx3", "/w/press.kx3/press.kx3.KX3"},
                                           PathCase{"/w/Press.KX3", "/w/Press/Press.KX3"},
                                           PathCase{"/w/a.KX3.old", "/w/a.KX3/a.KX3.old"}));

TEST_F(ProjectFileTest, BackupCopiesThePreviousSave)
{
    project.resetToNew();
    ASSERT_TRUE(saveProject(project, path(), work).ok());
    const QByteArray first = readFile(path());
    project.createPage(2, "second");
    ASSERT_TRUE(saveProject(project, path(), work, {.backup = true}).ok());
    // With backup on, the .BAK file holds the bytes of the save being replaced.
    EXPECT_EQ(readFile(dir.file(QStringLiteral("p.BAK"))), first);
    EXPECT_NE(readFile(path()), first);
}

TEST_F(ProjectFileTest, BackupFileOpensAndSavesInPlace)
{
    project.resetToNew();
    ASSERT_TRUE(saveProject(project, path(), work).ok());
    project.createPage(2, "b");
    ASSERT_TRUE(saveProject(project, path(), work, {.backup = true}).ok());
    const QString bak = dir.file(QStringLiteral("p.BAK"));
    Project fromBackup;
    ASSERT_TRUE(openProject(fromBackup, bak, work).ok());
    EXPECT_FALSE(fromBackup.PageExists(2));
    fromBackup.createPage(3, "c");
    // The file being saved is itself the .BAK, so its backup goes to the same path; the new
    // content must still be stored.
    ASSERT_TRUE(saveProject(fromBackup, bak, work, {.backup = true}).ok());
    Project again;
    ASSERT_TRUE(openProject(again, bak, work).ok());
    EXPECT_TRUE(again.PageExists(3));
}

TEST_F(ProjectFileTest, SaveAsCopiesCompanionsWithoutOverwriting)
{
    writeFile(dir.file(QStringLiteral("p.PIC")), "pictures");
    writeFile(dir.file(QStringLiteral("p.M")), "macros");
    // q.M already exists, so copying must keep it, while q.PIC is new and is copied.
    writeFile(dir.file(QStringLiteral("q.M")), "keep");
    copyCompanions(path(), dir.file(QStringLiteral("q.KX3")));
    EXPECT_EQ(readFile(dir.file(QStringLiteral("q.PIC"))), "pictures");
    EXPECT_EQ(readFile(dir.file(QStringLiteral("q.M"))), "keep");
}

TEST_F(ProjectFileTest, FailedSaveLeavesThePreviousFile)
{
    project.resetToNew();
    ASSERT_TRUE(saveProject(project, path(), work).ok());
    const QByteArray before = readFile(path());
    // The disk is full (a file size limit here): the new file cannot be written.
    project.createPage(2, "lost");
    Result r = Result::success();
    {
        // 16 bytes is too small for any project file, so the new file cannot be written in full.
        FileSizeLimit full(16);
        r = saveProject(project, path(), work);
    }
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(readFile(path()), before);
}

TEST_F(ProjectFileTest, SaveKilledMidWayLeavesAReadableFile)
{
    project.resetToNew();
    // 240 full pages make each save long enough to be killed part way through it.
    for (int n = 1; n <= 240; ++n) {
        project.createPage(n, QByteArray("page ") + QByteArray::number(n));
        for (int s = 0; s < 200; ++s) {
            project.record(n).Kind[s] = 1;
            project.record(n).TextA[s].setBytes(QByteArray::number(n * 1000 + s).repeated(5));
        }
    }
    ASSERT_TRUE(saveProject(project, path(), work).ok());
    for (int delayMs : {5, 40, 120, 300}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child saves over and over, so the kill lands during a save. It never returns
            // into the test.
            for (;;)
                saveProject(project, path(), work);
        }
        usleep(useconds_t(delayMs) * 1000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        Project loaded;
        // Whatever moment the kill hit, the file at the path is either the old save or a new one,
        // so all 240 pages are still there.
        ASSERT_TRUE(openProject(loaded, path(), work).ok()) << "killed after " << delayMs << " ms";
        EXPECT_EQ(loaded.HighestPageInUse(), 240);
    }
}
