// Open failures name their cause; saves survive a full disk; a save on another thread stores the
// project as it was when the save started; the stream stays what any gzip reader reads.
#include "core/model/gzipfile.h"
#include "core/model/projectfile.h"
#include "core/model/projectsaver.h"
#include "tests/core/model/filesizelimit.h"
#include "tests/support/tempfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace brevix;

namespace {

// A file that cannot be opened reads as empty, which the comparisons below then catch.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ASSERTs here return only from this helper; the calling test goes on.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(data), data.size());
}

// The unpacked bytes a freshly reset project saves as, used to build valid and damaged files.
QByteArray newProjectImage()
{
    Project p;
    p.resetToNew();
    return recordImage(p);
}

} // namespace

struct OpenCase
{
    const char *name;
    // Makes the file at path (or leaves it missing) and returns false to skip the case.
    bool (*make)(const QString &path);
    const char *cause; // the English cause the message ends with
};

class OpenFailure : public ::testing::TestWithParam<OpenCase>
{
};

TEST_P(OpenFailure, NamesFileAndCause)
{
    TempFolder dir;
    const QString path = dir.file(QStringLiteral("p.KX3"));
    // A false from make skips the case where the setup is impossible, such as read permissions
    // under root.
    if (!GetParam().make(path))
        GTEST_SKIP() << "cannot be set up here";
    Project project;
    project.resetToNew();
    const Result r = openProject(project, path);
    ASSERT_FALSE(r.ok());
    // The English message is the fixed prefix, the path and this case's cause. The Chinese text is
    // only checked to begin with the same path.
    EXPECT_EQ(r.message().en, QStringLiteral("Open:") + path +
                                  QStringLiteral(" Failed ！\n\nCause:") +
                                  QString::fromUtf8(GetParam().cause));
    EXPECT_TRUE(r.message().zh.startsWith(QStringLiteral("Open:") + path));
    // The project was reset before the open, so a failed open must also leave no page 1.
    EXPECT_FALSE(project.PageExists(1));
}

INSTANTIATE_TEST_SUITE_P(
    Table, OpenFailure,
    ::testing::Values(
        OpenCase{"Missing", [](const QString &) { return true; }, "the file does not exist"},
        OpenCase{"Folder", [](const QString &p) { return QDir().mkpath(p); }, "it is a folder"},
        // A pipe nobody writes to would block a reader for ever.
        OpenCase{
            "Fifo",
            [](const QString &p) { return mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
            "it is not a regular file"},
        OpenCase{"Device",
                 [](const QString &p) { return QFile::link(QStringLiteral("/dev/zero"), p); },
                 "it is not a regular file"},
        OpenCase{"NoPermission",
                 [](const QString &p) {
                     writeFile(p, gzipDeflate(newProjectImage()));
                     QFile::setPermissions(p, QFileDevice::WriteOwner);
                     // Without read permission, open must fail at the permission check, not later
                     // while unpacking.
                     return geteuid() != 0; // root reads anything
                 },
                 "no permission to read it"},
        OpenCase{"Empty",
                 [](const QString &p) {
                     writeFile(p, {});
                     return true;
                 },
                 "the file is empty"},
        OpenCase{"NotGzip",
                 [](const QString &p) {
                     writeFile(p, QByteArray("PK\3\4 a zip archive, not a project").repeated(4));
                     return true;
                 },
                 "it is not a project file (not a gzip stream)"},
        OpenCase{"CutShort",
                 [](const QString &p) {
                     const QByteArray z = gzipDeflate(newProjectImage());
                     // Dropping the last 9 bytes removes one data byte and the whole 8-byte
                     // trailer; the size field is then put back, so the stream ends early behind a
                     // plausible length.
                     writeFile(p, z.left(z.size() - 9) + z.right(4)); // trailer kept, data cut
                     return true;
                 },
                 "the compressed data is damaged or incomplete"},
        OpenCase{"Ragged",
                 [](const QString &p) {
                     // One byte past whole records.
                     writeFile(p, gzipDeflate(newProjectImage() + "x"));
                     return true;
                 },
                 "it does not unpack to whole page records"},
        OpenCase{"TooManyRecords",
                 [](const QString &p) {
                     // One record over the 241 the reader accepts.
                     writeFile(p, gzipDeflate(QByteArray(242 * 197188, '\0')));
                     return true;
                 },
                 "it holds more than 241 page records"},
        // A trailer announcing a small image in front of a stream that holds far more.
        OpenCase{"LyingTrailer",
                 [](const QString &p) {
                     QByteArray z = gzipDeflate(QByteArray(300 * 197188, '\0'));
                     // Two records' worth, written little-endian over the size field, while the
                     // stream holds 300. The reader must not trust it and must call the data
                     // damaged.
                     const quint32 two = 2 * 197188;
                     for (int i = 0; i < 4; ++i)
                         z[z.size() - 4 + i] = char((two >> (8 * i)) & 0xFF);
                     writeFile(p, z);
                     return true;
                 },
                 "the compressed data is damaged or incomplete"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ProjectFileStream, NewSaveOpensThroughTheStreamingReader)
{
    TempFolder dir;
    const QString path = dir.file(QStringLiteral("p.KX3"));
    Project project;
    project.resetToNew();
    project.createPage(17, "seventeen");
    project.record(17).WordA[4] = 4321;
    ASSERT_TRUE(saveProject(project, path).ok());
    // zlib's reader, the way project files were read before.
    QByteArray image;
    // The bound of 241 records is the most a project holds, so the save must fit within it.
    ASSERT_TRUE(gzipInflate(readFile(path), qint64(241) * 197188, image));
    EXPECT_EQ(image, recordImage(project));
    Project loaded;
    ASSERT_TRUE(loadRecordImage(loaded, image, path).ok());
    EXPECT_EQ(loaded.record(17).WordA[4], 4321);
    // And the other way: a file written by zlib opens.
    writeFile(path, zlibGzipDeflate(image));
    Project again;
    ASSERT_TRUE(openProject(again, path).ok());
    EXPECT_EQ(again.record(17).PageStrings[PageName].text(), QStringLiteral("seventeen"));
}

TEST(ProjectFileSave, FullDiskKeepsThePreviousFileAndBackup)
{
    TempFolder dir;
    const QString path = dir.file(QStringLiteral("p.KX3"));
    const QString backup = dir.file(QStringLiteral("p.BAK"));
    Project project;
    project.resetToNew();
    ASSERT_TRUE(saveProject(project, path).ok());
    project.createPage(2, "two");
    ASSERT_TRUE(saveProject(project, path, {.backup = true}).ok());
    const QByteArray before = readFile(path);
    const QByteArray backupBefore = readFile(backup);
    // Pages 3 to 60 with text in 200 slots make the new save larger than the previous file, even
    // at the largest limit below.
    for (int n = 3; n <= 60; ++n) {
        project.createPage(n, QByteArray("page ") + QByteArray::number(n));
        for (int s = 0; s < 200; ++s)
            project.record(n).TextA[s].setBytes(QByteArray::number(n * 977 + s * 131));
    }
    // At limit 0 even the backup cannot be written, one byte short of the old size the backup
    // fails, and 100 bytes over lets the backup fit but not the new file.
    for (rlim_t limit : {rlim_t(0), rlim_t(before.size() - 1), rlim_t(before.size() + 100)}) {
        Result r = Result::success();
        {
            // The limit lives only inside this scope, so it is lifted before any ASSERT can leave
            // the test early.
            FileSizeLimit full(limit);
            r = saveProject(project, path, {.backup = true});
        }
        ASSERT_FALSE(r.ok()) << "limit " << limit;
        EXPECT_TRUE(
            r.message().en.contains(QStringLiteral("Cause: the file is larger than allowed")))
            << r.message().en.toStdString();
        EXPECT_EQ(readFile(path), before);
        // The backup is made first; when it fits, it holds the file the save would replace.
        EXPECT_EQ(readFile(backup), limit >= rlim_t(before.size()) ? before : backupBefore);
        // Only the project file and its backup remain, so a failed save leaves no temporary files
        // behind.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
}

TEST(ProjectSaverTest, StoresTheProjectAsItWasWhenTheSaveStarted)
{
    TempFolder dir;
    const QString path = dir.file(QStringLiteral("p.KX3"));
    Project project;
    project.resetToNew();
    // 120 pages keep the worker busy long enough for the edits below to land during the save.
    for (int n = 1; n <= 120; ++n) // large enough that the save is still running below
        project.createPage(n, QByteArray("page ") + QByteArray::number(n));
    project.record(1).WordA[0] = 1;
    ProjectSaver saver;
    saver.start(project, path, {});
    // The user goes on editing while the worker compresses and writes.
    project.record(1).WordA[0] = 2;
    project.createPage(200, "added while saving");
    ASSERT_TRUE(saver.wait().ok());
    Project loaded;
    ASSERT_TRUE(openProject(loaded, path).ok());
    EXPECT_EQ(loaded.record(1).WordA[0], 1);
    EXPECT_FALSE(loaded.PageExists(200));
    EXPECT_EQ(loaded.HighestPageInUse(), 120);
}

TEST(ProjectSaverTest, ASaveStartedWhileAnotherRunsWaitsForIt)
{
    TempFolder dir;
    const QString path = dir.file(QStringLiteral("p.KX3"));
    Project project;
    project.resetToNew();
    for (int n = 1; n <= 240; ++n)
        project.createPage(n, QByteArray("page ") + QByteArray::number(n));
    ProjectSaver saver;
    saver.start(project, path, {.backup = true});
    // Page 240 is cleared between the two starts, so the two saves store different highest pages.
    project.ClearPageStructure(240);
    saver.start(project, path, {.backup = true}); // waits for the first, then runs
    EXPECT_TRUE(saver.wait().ok());
    EXPECT_FALSE(saver.isRunning());
    Project last, previous;
    ASSERT_TRUE(openProject(last, path).ok());
    ASSERT_TRUE(openProject(previous, dir.file(QStringLiteral("p.BAK"))).ok());
    EXPECT_EQ(last.HighestPageInUse(), 239);
    // The second save's backup copies the finished first save, which shows the second start waited
    // for the first to finish.
    EXPECT_EQ(previous.HighestPageInUse(), 240); // the backup is the first save, complete
}

TEST(ProjectSaverTest, FailureReachesTheCaller)
{
    TempFolder dir;
    Project project;
    project.resetToNew();
    ProjectSaver saver;
    saver.start(project, dir.file(QStringLiteral("missing folder/p.KX3")), {});
    const Result r = saver.wait();
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.message().en.contains(QStringLiteral("the folder does not exist")));
}

TEST(ProjectSaverTest, TheOutcomeArrivesOnTheStartingThread)
{
    std::unique_ptr<QCoreApplication> app;
    int argc = 1;
    char name[] = "model_tests";
    char *argv[] = {name, nullptr};
    // The callbacks need an event loop, so an application is made only if the test binary has
    // none.
    if (!QCoreApplication::instance())
        app = std::make_unique<QCoreApplication>(argc, argv);
    TempFolder dir;
    Project project;
    project.resetToNew();
    ProjectSaver saver;
    std::vector<std::pair<bool, QThread *>> heard;
    saver.start(project, dir.file(QStringLiteral("p.KX3")), {},
                [&](const Result &r) { heard.emplace_back(r.ok(), QThread::currentThread()); });
    // The missing folder makes this second save fail, so both outcomes are heard.
    saver.start(project, dir.file(QStringLiteral("none/p.KX3")), {},
                [&](const Result &r) { heard.emplace_back(r.ok(), QThread::currentThread()); });
    saver.wait();
    // wait() only finishes the work; the callbacks are queued and have not yet run.
    EXPECT_TRUE(heard.empty()); // never from the worker, only through the event loop
    // Events are pumped for at most about a second, until both callbacks have run.
    for (int i = 0; i < 100 && heard.size() < 2; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], std::make_pair(true, QThread::currentThread()));
    // The outcomes come in start order, and both on the test's own thread.
    EXPECT_EQ(heard[1], std::make_pair(false, QThread::currentThread()));
}
