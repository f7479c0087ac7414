#pragma once

#include "core/model/project.h"
#include "tests/support/tempfolder.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace brevix::testing {

struct CliRun
{
    int code = 0;
    QString out;
    QString err;
};

// builder-cli in this process.
CliRun runCli(const QStringList &arguments);
// The builder-cli program in a process of its own.
QString builderCliProgram();

QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);

// Every file under a folder with its size and modification time, to see that nothing changed.
QMap<QString, QString> folderState(const QString &folder);

// A temporary folder with its own working folder, and the data folder of the build.
class CliFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    // Saves project as folder/name/name.KX3 and gives the path.
    QString saveAs(Project &project, const QString &name);
    QString work() const { return folder.file(QStringLiteral("work")); }

    TempFolder folder;
};

} // namespace brevix::testing
