#include "cli/compile/checkcommand.h"

#include "cli/compile/checkoutput.h"

#include <QCommandLineParser>
#include <QJsonDocument>

namespace brevix::cli {

std::vector<CliOption> CheckCommand::options() const
{
    return {
        {{QStringLiteral("json")}, {QStringLiteral("输出 JSON"), QStringLiteral("print JSON")}},
    };
}

int CheckCommand::run(const QStringList &arguments, CliContext &context)
{
    QCommandLineParser parser;
    addOptions(parser, options());
    int exitCode = ExitOk;
    const std::optional<QString> path =
        parseProjectCommand(parser, arguments, context, *this, exitCode);
    if (!path)
        return exitCode;

    Project project;
    CheckResult check;
    const Result done = openAndCheck(*path, project, check);
    if (!done)
        return reportFailure(context, done.message());
    addBuildFindings(*path, project, check);
    if (parser.isSet(QStringLiteral("json")))
        context.out
            << QJsonDocument(checkToJson(check, context.language)).toJson(QJsonDocument::Indented);
    else
        printCheckRows(context.out, check, context.language);
    context.out.flush();
    return check.hasErrors() ? ExitFindings : ExitOk;
}

} // namespace brevix::cli
