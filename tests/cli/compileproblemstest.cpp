// A build whose output is incomplete says what is missing and does not exit 0; check refuses what
// compile refuses; messages name their file and never hold a bare carriage return.
#include "core/model/projectfile.h"
#include "tests/cli/clifixture.h"
#include "tests/core/compiler/projectbuilder.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <sys/stat.h>

using namespace brevix;
using namespace brevix::testing;

namespace {

class CompileProblems : public CliFixture
{
protected:
    QString newProject()
    {
        EXPECT_EQ(runCli({QStringLiteral("new"), folder.file(QStringLiteral("Press"))}).code, 0);
        return folder.file(QStringLiteral("Press/Press.KX3"));
    }
    QString out() const { return folder.file(QStringLiteral("out")); }
};

// A picture row whose bytes no decoder reads.
void addBrokenPicture(const QString &storePath, int id)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("t"));
        db.setDatabaseName(storePath);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO PData (ID, PID, FName, Ext, Pic, Folder) "
                                             "VALUES (?, 1, 'x', '.bmp', ?, 0)")));
        q.addBindValue(id);
        q.addBindValue(QByteArray("BM not a bitmap at all"));
        ASSERT_TRUE(q.exec());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("t"));
}

} // namespace

TEST_F(CompileProblems, LostMacroAndSkippedPictureGiveExitOneInEveryForm)
{
    const QString path = newProject();
    writeBytes(folder.file(QStringLiteral("Press/Press.M")), "this is not a macro store");
    addBrokenPicture(folder.file(QStringLiteral("Press/Press.PIC")), 7);

    const CliRun text = runCli({QStringLiteral("compile"), path, QStringLiteral("-o"), out()});
    EXPECT_EQ(text.code, 1) << text.err.toStdString();
    EXPECT_TRUE(QFile::exists(QDir(out()).filePath(QStringLiteral("KX.bin"))));
    EXPECT_TRUE(text.err.contains(QStringLiteral("Press.M"))) << text.err.toStdString();
    EXPECT_TRUE(text.err.contains(QStringLiteral("clock macro"))) << text.err.toStdString();
    EXPECT_TRUE(text.err.contains(QStringLiteral("7.bmp"))) << text.err.toStdString();

    const CliRun report = runCli(
        {QStringLiteral("compile"), path, QStringLiteral("-o"), out(), QStringLiteral("--report")});
    EXPECT_EQ(report.code, 1);
    EXPECT_TRUE(report.out.contains(QStringLiteral("clock macro"))) << report.out.toStdString();
    EXPECT_TRUE(report.out.contains(QStringLiteral("7.bmp"))) << report.out.toStdString();

    const CliRun json = runCli(
        {QStringLiteral("compile"), path, QStringLiteral("-o"), out(), QStringLiteral("--json")});
    EXPECT_EQ(json.code, 1);
    const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8()).object();
    EXPECT_TRUE(object[QStringLiteral("written")].toBool());
    const QJsonArray problems = object[QStringLiteral("problems")].toArray();
    ASSERT_EQ(problems.size(), 2) << json.out.toStdString();
    EXPECT_TRUE(problems[0].toObject()[QStringLiteral("messageEn")].toString().contains(
        QStringLiteral("clock macro")));
    EXPECT_TRUE(problems[1].toObject()[QStringLiteral("messageEn")].toString().contains(
        QStringLiteral("7.bmp")));
}

TEST_F(CompileProblems, CheckRefusesAStartPageThatDoesNotExist)
{
    Project project;
    project.resetToNew();
    project.settings().LongA[3] = 7;
    const QString path = saveAs(project, QStringLiteral("NoStart"));
    for (const QStringList &command :
         {QStringList{QStringLiteral("check"), path},
          QStringList{QStringLiteral("compile"), path, QStringLiteral("-o"), out()}}) {
        const CliRun run = runCli(command);
        EXPECT_EQ(run.code, 1) << command.join(' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_TRUE((run.out + run.err).contains(QStringLiteral("[7]")))
            << command.join(' ').toStdString() << ": " << (run.out + run.err).toStdString();
    }
    EXPECT_FALSE(QFile::exists(QDir(out()).filePath(QStringLiteral("KX.bin"))));
    const CliRun json = runCli({QStringLiteral("check"), path, QStringLiteral("--json")});
    EXPECT_EQ(QJsonDocument::fromJson(json.out.toUtf8()).object()[QStringLiteral("errors")].toInt(),
              1);
}

TEST_F(CompileProblems, OversizedImageIsRefusedOnReadableLines)
{
    Project project;
    project.resetToNew();
    for (int n = 1; n <= 12; ++n) {
        project.createPage(n, QByteArray("Window") + QByteArray::number(n));
        for (int s = 0; s < 200; ++s) {
            place(project, n, s, element(1, 10, 10 + s % 100, 60, 16));
            project.record(n).TextA[s].setBytes(QByteArray(60, 'a'));
            project.record(n).TextB[s].setBytes(QByteArray(60, 'b'));
        }
    }
    const QString path = saveAs(project, QStringLiteral("Big"));
    for (const QStringList &command :
         {QStringList{QStringLiteral("check"), path},
          QStringList{QStringLiteral("compile"), path, QStringLiteral("-o"), out()}}) {
        const CliRun run = runCli(command);
        const std::string name = command.first().toStdString();
        EXPECT_EQ(run.code, 1) << name;
        EXPECT_TRUE((run.out + run.err).contains(QStringLiteral("150 KB")))
            << name << ": " << (run.out + run.err).toStdString();
        EXPECT_FALSE((run.out + run.err).contains(QLatin1Char('\r'))) << name;
    }
    EXPECT_FALSE(QFile::exists(QDir(out()).filePath(QStringLiteral("KX.bin"))));
}

struct NotAnImage
{
    const char *name;
    bool (*make)(const QString &path);
};

class SimulateInput : public CliFixture, public ::testing::WithParamInterface<NotAnImage>
{
};

TEST_P(SimulateInput, NamesTheFileThatIsNotADownloadImage)
{
    const QString path = folder.file(QStringLiteral("input.bin"));
    ASSERT_TRUE(GetParam().make(path));
    const CliRun run = runCli({QStringLiteral("simulate"), path, QStringLiteral("--dump")});
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(path))) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QLatin1Char('\r')));
}

INSTANTIATE_TEST_SUITE_P(
    Table, SimulateInput,
    ::testing::Values(NotAnImage{"Text",
                                 [](const QString &p) {
                                     writeBytes(p,
                                                QByteArray("not a download image\n").repeated(100));
                                     return true;
                                 }},
                      NotAnImage{"Missing", [](const QString &) { return true; }},
                      NotAnImage{"Fifo",
                                 [](const QString &p) {
                                     return mkfifo(QFile::encodeName(p).constData(), 0600) == 0;
                                 }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CompileProblems, ABuildWithoutSpiTakesAwayTheOlderSpiBin)
{
    const QString path = newProject();
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString bmp = folder.file(QStringLiteral("blue.bmp"));
    ASSERT_TRUE(picture.save(bmp, "BMP"));
    ASSERT_EQ(runCli({QStringLiteral("pictures"), QStringLiteral("add"), path, bmp,
                      QStringLiteral("--id"), QStringLiteral("51")})
                  .code,
              0);
    const QString spi = QDir(out()).filePath(QStringLiteral("SPI.bin"));
    ASSERT_EQ(runCli({QStringLiteral("compile"), path, QStringLiteral("--spi"),
                      QStringLiteral("-o"), out()})
                  .code,
              0);
    ASSERT_TRUE(QFile::exists(spi));
    // Built again without the extended image: the old SPI.bin must not go out beside the new
    // KX.bin.
    const CliRun again = runCli({QStringLiteral("compile"), path, QStringLiteral("-o"), out()});
    EXPECT_EQ(again.code, 0) << again.err.toStdString();
    EXPECT_TRUE(QFile::exists(QDir(out()).filePath(QStringLiteral("KX.bin"))));
    EXPECT_FALSE(QFile::exists(spi));
}
