#include "cli/tools/statscommand.h"

#include "cli/compile/checkoutput.h"
#include "core/model/elementkind.h"
#include "core/model/projectfile.h"
#include "core/tools/elementstatistics.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace brevix::cli {

namespace {

QJsonObject pageObject(const Project &project, int page, const PageStatistics &stats,
                       Language language)
{
    QJsonArray kinds;
    for (const KindCount &k : stats.kinds)
        kinds.append(QJsonObject{{QStringLiteral("kind"), k.kind},
                                 {QStringLiteral("kindName"), elementKindName(k.kind)},
                                 {QStringLiteral("type"), elementTypeName(k.kind).text(language)},
                                 {QStringLiteral("count"), k.count}});
    return QJsonObject{
        {QStringLiteral("page"), page},
        {QStringLiteral("pageName"), project.record(page).PageStrings[PageName].text()},
        {QStringLiteral("total"), stats.total},
        {QStringLiteral("kinds"), kinds}};
}

void printPage(QTextStream &out, const Project &project, int page, const PageStatistics &stats,
               Language language)
{
    const bool zh = language == Language::Chinese;
    out << (zh ? QStringLiteral("画面 %1: %2") : QStringLiteral("page %1: %2"))
               .arg(page)
               .arg(project.record(page).PageStrings[PageName].text())
        << "\n";
    for (const KindCount &k : stats.kinds) {
        if (k.count == 0)
            continue;
        QString type = elementTypeName(k.kind).text(language);
        if (type.isEmpty())
            type = elementKindName(k.kind);
        out << "  " << type << ": " << k.count << "\n";
    }
    out << "  " << (zh ? QStringLiteral("合计") : QStringLiteral("Sum")) << ": " << stats.total
        << "\n";
}

} // namespace

std::vector<CliOption> StatsCommand::options() const
{
    return {
        {{QStringLiteral("json")}, {QStringLiteral("输出 JSON"), QStringLiteral("print JSON")}},
        {{QStringLiteral("page")},
         {QStringLiteral("画面号"), QStringLiteral("page number")},
         QStringLiteral("N")},
    };
}

int StatsCommand::run(const QStringList &arguments, CliContext &context)
{
    QCommandLineParser parser;
    addOptions(parser, options());
    int exitCode = ExitOk;
    const std::optional<QString> path =
        parseProjectCommand(parser, arguments, context, *this, exitCode);
    if (!path)
        return exitCode;
    int only = 0;
    if (parser.isSet(QStringLiteral("page"))) {
        bool ok = false;
        only = parser.value(QStringLiteral("page")).toInt(&ok);
        if (!ok || only < 1 || only > kMaxPage)
            return reportUsage(context, *this,
                               QStringLiteral("--page takes a page number 1..%1").arg(kMaxPage));
    }
    Project project;
    if (const Result opened = openProject(project, *path); !opened)
        return reportFailure(context, opened.message());

    const Language language = context.language;
    const bool json = parser.isSet(QStringLiteral("json"));
    QJsonArray pages;
    int total = 0;
    int counted = 0;
    for (int page = only ? only : 1; page <= (only ? only : kMaxPage); ++page) {
        if (!project.PageExists(page))
            continue;
        const PageStatistics stats = countElements(project.record(page));
        total += stats.total;
        ++counted;
        if (json)
            pages.append(pageObject(project, page, stats, language));
        else
            printPage(context.out, project, page, stats, language);
    }
    if (json) {
        context.out << jsonText(QJsonObject{{QStringLiteral("file"), *path},
                                            {QStringLiteral("total"), total},
                                            {QStringLiteral("pages"), pages}});
    } else if (counted == 0) {
        const bool zh = language == Language::Chinese;
        if (only)
            context.out << (zh ? QStringLiteral("%1 没有画面 %2").arg(*path).arg(only)
                               : QStringLiteral("%1 has no page %2").arg(*path).arg(only));
        else
            context.out << (zh ? QStringLiteral("%1 没有画面").arg(*path)
                               : QStringLiteral("%1 has no pages").arg(*path));
        context.out << "\n";
    }
    context.out.flush();
    return counted == 0 ? ExitFindings : ExitOk;
}

} // namespace brevix::cli
