// A full disk (a file size limit here) never leaves a shortened or empty file in place of the
// previous one, and the command says so and fails.
#include "core/compiler/kxbuilder.h"
#include "core/model/projectfile.h"
#include "tests/cli/clifixture.h"
#include "tests/core/model/filesizelimit.h"

#include <QDir>
#include <QImage>

using namespace brevix;
using namespace brevix::testing;

namespace {

class FullDisk : public CliFixture
{
protected:
    // A project made by `new`, with a picture for SPI.bin.
    QString newProjectWithPictures()
    {
        const QString path = folder.file(QStringLiteral("Press/Press.KX3"));
        EXPECT_EQ(runCli({QStringLiteral("new"), folder.file(QStringLiteral("Press"))}).code, 0);
        QImage picture(200, 150, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const QString bmp = folder.file(QStringLiteral("picture.bmp"));
        EXPECT_TRUE(picture.save(bmp, "BMP"));
        const CliRun added = runCli({QStringLiteral("pictures"), QStringLiteral("add"), path, bmp,
                                     QStringLiteral("--id"), QStringLiteral("51")});
        EXPECT_EQ(added.code, 0) << added.err.toStdString();
        return path;
    }
};

} // namespace

TEST_F(FullDisk, CompileKeepsThePreviousBuildWhole)
{
    const QString path = newProjectWithPictures();
    const QString out = folder.file(QStringLiteral("out"));
    const CliRun first = runCli(
        {QStringLiteral("compile"), path, QStringLiteral("--spi"), QStringLiteral("-o"), out});
    ASSERT_EQ(first.code, 0) << first.err.toStdString();
    const QByteArray kx = readBytes(QDir(out).filePath(QStringLiteral("KX.bin")));
    const QByteArray spi = readBytes(QDir(out).filePath(QStringLiteral("SPI.bin")));

    // Change the project so a new build differs, then build on a disk that is full at three
    // points: at once, within KX.bin, and between KX.bin and SPI.bin.
    Project project;
    ASSERT_TRUE(openProject(project, path).ok());
    project.createPage(2, "second");
    ASSERT_TRUE(saveProject(project, path).ok());
    BuildInputs inputs;
    ASSERT_TRUE(loadBuildInputs(path, inputs).ok());
    const qsizetype newKx = BuildDownloadImage(project, inputs).kx.size();
    ASSERT_GT(spi.size(), newKx + 1000); // so a limit can pass KX.bin and stop SPI.bin
    for (rlim_t limit : {rlim_t(0), rlim_t(newKx / 2), rlim_t(newKx + 10)}) {
        CliRun run;
        {
            FileSizeLimit full(limit);
            run = runCli({QStringLiteral("compile"), path, QStringLiteral("--spi"),
                          QStringLiteral("-o"), out});
        }
        EXPECT_EQ(run.code, 2) << "limit " << limit << ": " << run.err.toStdString();
        EXPECT_FALSE(run.out.contains(QStringLiteral("KB"))) << run.out.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("larger than allowed")))
            << run.err.toStdString();
        EXPECT_EQ(readBytes(QDir(out).filePath(QStringLiteral("KX.bin"))), kx);
        EXPECT_EQ(readBytes(QDir(out).filePath(QStringLiteral("SPI.bin"))), spi);
        EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
}

TEST_F(FullDisk, NewForceKeepsTheProject)
{
    const QString path = newProjectWithPictures();
    const QByteArray before = readBytes(path);
    CliRun run;
    {
        FileSizeLimit full(0);
        run = runCli({QStringLiteral("new"), folder.file(QStringLiteral("Press")),
                      QStringLiteral("--force"), QStringLiteral("--model"), QStringLiteral("3")});
    }
    EXPECT_EQ(run.code, 2) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(folder.file(QStringLiteral("Press")))))
        << run.err.toStdString();
    EXPECT_EQ(readBytes(path), before);
}

TEST_F(FullDisk, RenderKeepsThePreviousPicture)
{
    const QString path = newProjectWithPictures();
    const QString png = folder.file(QStringLiteral("page.png"));
    writeBytes(png, "an earlier picture");
    CliRun run;
    {
        FileSizeLimit full(100);
        run = runCli({QStringLiteral("render"), path, QStringLiteral("-o"), png});
    }
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(png))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("larger than allowed"))) << run.err.toStdString();
    EXPECT_EQ(readBytes(png), "an earlier picture");
}
