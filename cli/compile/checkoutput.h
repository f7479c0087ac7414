#pragma once

#include "cli/clicommand.h"
#include "core/compiler/compilecheck.h"
#include "core/model/project.h"
#include "core/tools/addressusage.h"

#include <QCommandLineParser>
#include <QJsonObject>
#include <optional>

namespace brevix::cli {

// Opens the project and the device database and runs the compile check on it, adding a start
// page that does not exist as an error; a failure message when either cannot be read.
Result openAndCheck(const QString &path, Project &project, CheckResult &check);
// Builds the image without writing it and adds what the build refuses (an image above 150 KB, a
// page number that is not a number, ...) as errors and what it would leave out as warnings, so
// the check finds everything compile refuses.
void addBuildFindings(const QString &path, const Project &project, CheckResult &check);

// Where a row's element is: its kind name, position on the page and address as the user writes
// it; empty for rows about the project or a page.
struct RowPlace
{
    QString kindName;
    int x = 0;
    int y = 0;
    QString address;
    bool element = false;
};
// The project's device lists for addresses; nothing when the device database cannot be read.
std::optional<LinkDevices> projectDevices(const Project &project);
RowPlace rowPlace(const CheckRow &row, const Project &project, const LinkDevices *devices);

void printCheckRows(QTextStream &out, const CheckResult &check, const Project &project,
                    Language language);
// The rows as JSON ("format" 1): severity, page, caption, slot, kind (code), kindName, type,
// x, y, address, and the message in the chosen language and in both.
QJsonObject checkToJson(const CheckResult &check, const Project &project, Language language);

// "--lang zh|en" given after the command overrides the one before it.
bool applyLanguageOption(const QString &value, CliContext &context);

// Adds "--lang", parses the arguments and takes the one project file they must name. Gives
// nothing after reporting wrong usage; exitCode then holds the exit code.
std::optional<QString> parseProjectCommand(QCommandLineParser &parser, const QStringList &arguments,
                                           CliContext &context, const CliCommand &command,
                                           int &exitCode);

} // namespace brevix::cli
