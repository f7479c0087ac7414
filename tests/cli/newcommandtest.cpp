// `new` makes what the editor's New and first Save make, and never replaces a project unasked.
#include "core/compiler/kxbuilder.h"
#include "core/model/projectfile.h"
#include "tests/cli/clifixture.h"

#include <QDir>

using namespace brevix;
using namespace brevix::testing;

TEST_F(CliFixture, NewCreatesThePictureAndMacroStores)
{
    const CliRun run = runCli({QStringLiteral("new"), folder.file(QStringLiteral("Press"))});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QString path = folder.file(QStringLiteral("Press/Press.KX3"));
    EXPECT_EQ(run.out.trimmed(), QDir::toNativeSeparators(path));
    EXPECT_GT(QFileInfo(folder.file(QStringLiteral("Press/Press.PIC"))).size(), 0);
    EXPECT_GT(QFileInfo(folder.file(QStringLiteral("Press/Press.M"))).size(), 0);
    // The system picture 0 is in the library from the start, so listing the library does not
    // change what a build produces.
    BuildInputs inputs;
    ASSERT_TRUE(loadBuildInputs(path, inputs).ok());
    ASSERT_FALSE(inputs.pictures.empty());
    EXPECT_EQ(inputs.pictures.front().ID, 0);
    const QByteArray before = readBytes(path);
    Project project;
    ASSERT_TRUE(openProject(project, path).ok());
    const QByteArray kx = BuildDownloadImage(project, inputs).kx;
    ASSERT_EQ(runCli({QStringLiteral("pictures"), QStringLiteral("list"), path}).code, 0);
    BuildInputs again;
    ASSERT_TRUE(loadBuildInputs(path, again).ok());
    EXPECT_EQ(BuildDownloadImage(project, again).kx, kx);
    EXPECT_EQ(readBytes(path), before);
}

TEST_F(CliFixture, NewRefusesAnExistingProjectUnlessForced)
{
    const QString chosen = folder.file(QStringLiteral("Press"));
    const QString path = folder.file(QStringLiteral("Press/Press.KX3"));
    ASSERT_EQ(runCli({QStringLiteral("new"), chosen}).code, 0);
    Project project;
    ASSERT_TRUE(openProject(project, path).ok());
    project.createPage(9, "work of a day");
    ASSERT_TRUE(saveProject(project, path).ok());
    const QByteArray work = readBytes(path);

    const CliRun refused = runCli({QStringLiteral("new"), chosen});
    EXPECT_EQ(refused.code, 2);
    EXPECT_TRUE(refused.err.contains(QDir::toNativeSeparators(path))) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains(QStringLiteral("--force"))) << refused.err.toStdString();
    EXPECT_EQ(readBytes(path), work);

    const CliRun forced = runCli({QStringLiteral("new"), chosen, QStringLiteral("--force")});
    ASSERT_EQ(forced.code, 0) << forced.err.toStdString();
    EXPECT_EQ(readBytes(folder.file(QStringLiteral("Press/Press.BAK"))), work);
    Project fresh;
    ASSERT_TRUE(openProject(fresh, path).ok());
    EXPECT_FALSE(fresh.PageExists(9));
    EXPECT_TRUE(fresh.PageExists(1));
}
