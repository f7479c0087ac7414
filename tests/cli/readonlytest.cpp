// Commands that only look at a project write nothing: not beside the project, not in the
// working folder.
#include "tests/cli/clifixture.h"

#include "core/model/projectfile.h"

#include <QImage>
#include <QThread>

using namespace brevix;
using namespace brevix::testing;

TEST_F(CliFixture, ReadOnlyCommandsLeaveEveryFileAsItWas)
{
    const QString path = folder.file(QStringLiteral("Press/Press.KX3"));
    ASSERT_EQ(runCli({QStringLiteral("new"), folder.file(QStringLiteral("Press"))}).code, 0);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString bmp = folder.file(QStringLiteral("red.bmp"));
    ASSERT_TRUE(picture.save(bmp, "BMP"));
    ASSERT_EQ(runCli({QStringLiteral("pictures"), QStringLiteral("add"), path, bmp}).code, 0);
    TempFolder elsewhere; // where render's picture goes
    const QMap<QString, QString> before = folderState(folder.path());
    QThread::msleep(20); // a rewrite now would show in the modification times

    const QString png = elsewhere.file(QStringLiteral("page.png"));
    const QList<QStringList> commands{
        {QStringLiteral("info"), path},
        {QStringLiteral("info"), path, QStringLiteral("--json")},
        {QStringLiteral("check"), path},
        {QStringLiteral("check"), path, QStringLiteral("--json")},
        {QStringLiteral("render"), path, QStringLiteral("-o"), png},
        {QStringLiteral("pictures"), QStringLiteral("list"), path},
        {QStringLiteral("macro"), QStringLiteral("list"), path},
        {QStringLiteral("dump"), path},
        {QStringLiteral("dump"), path, QStringLiteral("--json")},
        {QStringLiteral("diff"), path, path, QStringLiteral("--json")},
    };
    for (const QStringList &command : commands) {
        const CliRun run = runCli(command);
        EXPECT_EQ(run.code, 0) << command.join(' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_EQ(folderState(folder.path()), before) << command.join(' ').toStdString();
    }
}

TEST_F(CliFixture, ReadOnlyCommandsCreateNoStores)
{
    // A project file alone, as an older version or another tool may leave it.
    Project project;
    project.resetToNew();
    const QString path = saveAs(project, QStringLiteral("Bare"));
    TempFolder elsewhere;
    const QMap<QString, QString> before = folderState(folder.path());
    QThread::msleep(20);
    const QList<QStringList> commands{
        {QStringLiteral("info"), path},
        {QStringLiteral("check"), path},
        {QStringLiteral("render"), path, QStringLiteral("-o"),
         elsewhere.file(QStringLiteral("p.png"))},
        {QStringLiteral("macro"), QStringLiteral("list"), path},
        {QStringLiteral("pictures"), QStringLiteral("list"), path},
    };
    for (const QStringList &command : commands) {
        const CliRun run = runCli(command);
        EXPECT_EQ(run.code, 0) << command.join(' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_EQ(folderState(folder.path()), before) << command.join(' ').toStdString();
    }
    // Without a library of its own the listing shows the template's system picture and says so.
    const CliRun listed = runCli({QStringLiteral("pictures"), QStringLiteral("list"), path});
    EXPECT_TRUE(listed.err.contains(QStringLiteral("Bare.PIC"))) << listed.err.toStdString();
    EXPECT_TRUE(listed.out.contains(QStringLiteral("\n   0 "))) << listed.out.toStdString();
}
