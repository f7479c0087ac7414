#include "cli/textform/dumpcommand.h"
#include "cli/textform/projectdump.h"
#include "core/textform/projectdiff.h"
#include "core/textform/projecttext.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>

namespace brevix::cli {

std::vector<CliOption> DiffCommand::options() const
{
    return {
        {{QStringLiteral("json")}, {QStringLiteral("输出 JSON"), QStringLiteral("print JSON")}}};
}

int DiffCommand::run(const QStringList &arguments, CliContext &context)
{
    QCommandLineParser parser;
    addOptions(parser, options());
    if (!parser.parse(QStringList{name()} + arguments))
        return reportUsage(context, *this, parser.errorText());
    if (parser.positionalArguments().size() != 2)
        return reportUsage(context, *this, QStringLiteral("two project files expected"));
    QJsonObject a, b;
    if (const Result dumped = dumpProjectFile(parser.positionalArguments()[0], a); !dumped)
        return reportFailure(context, dumped.message());
    if (const Result dumped = dumpProjectFile(parser.positionalArguments()[1], b); !dumped)
        return reportFailure(context, dumped.message());
    const std::vector<textform::Difference> differences = textform::diffProjects(a, b);
    if (parser.isSet(QStringLiteral("json"))) {
        QJsonArray all;
        for (const textform::Difference &d : differences)
            all.append(textform::differenceToJson(d));
        context.out << QJsonDocument(
                           QJsonObject{{QStringLiteral("format"), textform::kProjectTextFormat},
                                       {QStringLiteral("equal"), differences.empty()},
                                       {QStringLiteral("differences"), all}})
                           .toJson(QJsonDocument::Indented);
    } else {
        for (const textform::Difference &d : differences)
            context.out << textform::differenceLine(d) << "\n";
    }
    context.out.flush();
    return differences.empty() ? ExitOk : ExitFindings;
}

} // namespace brevix::cli
