#include "tests/cli/clifixture.h"

#include "cli/commands.h"
#include "core/model/projectfile.h"
#include "tests/support/testpaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace brevix::testing {

CliRun runCli(const QStringList &arguments)
{
    CliRun run;
    QTextStream out(&run.out), err(&run.err);
    run.code = cli::runBuilderCli(arguments, out, err);
    out.flush();
    err.flush();
    return run;
}

QString builderCliProgram()
{
    return buildDir() + QStringLiteral("/cli/builder-cli");
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QMap<QString, QString> folderState(const QString &folder)
{
    QMap<QString, QString> state;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        state.insert(info.filePath(), QStringLiteral("%1 bytes, modified %2, sha1 %3")
                                          .arg(info.size())
                                          .arg(info.lastModified().toMSecsSinceEpoch())
                                          .arg(QString::fromLatin1(
                                              QCryptographicHash::hash(readBytes(info.filePath()),
                                                                       QCryptographicHash::Sha1)
                                                  .toHex())));
    }
    return state;
}

void CliFixture::SetUp()
{
    qputenv("BREVIX_WORKDIR", QFile::encodeName(work()));
    qputenv("BREVIX_DATADIR", QFile::encodeName(buildDir() + QStringLiteral("/data")));
}

QString CliFixture::saveAs(Project &project, const QString &name)
{
    const QString path = folder.file(name + QLatin1Char('/') + name + QStringLiteral(".KX3"));
    EXPECT_TRUE(createProjectFolder(path));
    EXPECT_TRUE(saveProject(project, path).ok());
    return path;
}

} // namespace brevix::testing
