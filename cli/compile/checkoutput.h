#pragma once

#include "cli/clicommand.h"
#include "core/compiler/compilecheck.h"
#include "core/model/project.h"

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

void printCheckRows(QTextStream &out, const CheckResult &check, Language language);
QJsonObject checkToJson(const CheckResult &check, Language language);

// "--lang zh|en" given after the command overrides the one before it.
bool applyLanguageOption(const QString &value, CliContext &context);

// Adds "--lang", parses the arguments and takes the one project file they must name. Gives
// nothing after reporting wrong usage; exitCode then holds the exit code.
std::optional<QString> parseProjectCommand(QCommandLineParser &parser, const QStringList &arguments,
                                           CliContext &context, const CliCommand &command,
                                           int &exitCode);

} // namespace brevix::cli
