#pragma once

#include "core/text/message.h"

#include <QCommandLineParser>
#include <QJsonObject>
#include <QStringList>
#include <QTextStream>
#include <vector>

namespace brevix::cli {

// Exit codes shared by every command.
enum ExitCode : int {
    ExitOk = 0,
    ExitFindings = 1, // the job ran and found problems (check: errors in the project)
    ExitFailure = 2,  // the job could not be done (file missing, transfer failed, ...)
    ExitUsage = 64,   // the command line is wrong
};

struct CliContext
{
    QTextStream &out;
    QTextStream &err;
    Language language = Language::English;
};

// One option of a command: its names ("o", "output"), the name of its value (empty for a
// switch) and its help text in both languages. The parser and the help text take the same list,
// so the help never lists an option the command does not take.
struct CliOption
{
    QStringList names;
    Message help;
    QString valueName = {};
};

// One subcommand of builder-cli.
class CliCommand
{
public:
    virtual ~CliCommand() = default;
    virtual QString name() const = 0;
    virtual QString usage() const = 0;   // "new FILE.KX3 [--model N]"
    virtual Message summary() const = 0; // one line for the help text
    virtual std::vector<CliOption> options() const { return {}; }
    // More help after the options (actions, value tables); empty when the options say it all.
    virtual Message details() const { return {}; }
    // arguments exclude the program and the command name.
    virtual int run(const QStringList &arguments, CliContext &context) = 0;
};

// A message as terminal lines. Some texts break their lines with a bare carriage return, which
// on a terminal would write the second line over the first: every line break becomes "\n".
QString terminalText(const Message &message, Language language);

// Prints a failure in the context's language and returns ExitFailure.
int reportFailure(CliContext &context, const Message &message);
int reportUsage(CliContext &context, const CliCommand &command, const QString &problem);

// A JSON result as printed: indented, with the "format" version every JSON output carries (1
// unless the object names its own).
QByteArray jsonText(QJsonObject object);

// Adds the command's options to a parser.
void addOptions(QCommandLineParser &parser, const std::vector<CliOption> &options);
// "builder-cli COMMAND --help": usage, summary, every option and the details.
QString commandHelp(const CliCommand &command, Language language);
// "1 warning", "2 warnings"; Chinese has no plural.
QString countText(int count, const QString &zhUnit, const QString &enSingular,
                  const QString &enPlural, Language language);

} // namespace brevix::cli
