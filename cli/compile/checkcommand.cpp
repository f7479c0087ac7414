#include "cli/compile/checkcommand.h"

#include "cli/compile/checkoutput.h"

#include <QCommandLineParser>
#include <QJsonDocument>

namespace brevix::cli {

std::vector<CliOption> CheckCommand::options() const
{
    return {
        {{QStringLiteral("warnings-as-errors")},
         {QStringLiteral("有警告时也以退出码 1 结束"),
          QStringLiteral("exit 1 when there are warnings too")}},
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
        context.out << jsonText(checkToJson(check, project, context.language));
    else
        printCheckRows(context.out, check, project, context.language);
    context.out.flush();
    const bool strict = parser.isSet(QStringLiteral("warnings-as-errors"));
    return check.hasErrors() || (strict && check.warningCount() > 0) ? ExitFindings : ExitOk;
}

} // namespace brevix::cli
