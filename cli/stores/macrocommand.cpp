#include "cli/stores/macrocommand.h"

#include "cli/stores/storeargs.h"
#include "core/macros/macroencoder.h"
#include "core/macros/macrofile.h"
#include "core/macros/macrostore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace brevix::cli {

namespace {

const char *kHelp =
    "usage:\n"
    "  builder-cli macro list FILE.KX3 [--json]      rows as the macro editor shows them\n"
    "  builder-cli macro import FILE.KX3 FILE.Mac    replace the stored macro; the whole file is\n"
    "                                                checked first (records, codes, labels)\n"
    "  builder-cli macro export FILE.KX3 FILE[.Mac]  write the stored macro (labels checked)\n";

int list(const MacroStore &store, bool json, CliContext &context)
{
    MacroRows rows;
    if (Result read = store.readRows(rows); !read)
        return reportFailure(context, read.message());
    const MacroArea area = ChangeMacCmd(rows);
    const int last = lastNonEmptyRow(rows);
    if (json) {
        QJsonArray all;
        for (int i = 0; i <= last; ++i) {
            const MacroRow &r = rows[size_t(i)];
            all.append(QJsonObject{{QStringLiteral("row"), i + 1},
                                   {QStringLiteral("code"), r.Code},
                                   {QStringLiteral("text"), MacCodeToStr(r).text},
                                   {QStringLiteral("compiled"), isCompiledMacroCode(r.Code)}});
        }
        const QJsonObject o{{QStringLiteral("rows"), all},
                            {QStringLiteral("instructions"), area.instructionCount},
                            {QStringLiteral("fits"), !area.warning.has_value()}};
        context.out << jsonText(o);
        context.out.flush();
        return ExitOk;
    }
    for (int i = 0; i <= last; ++i)
        context.out << QString::number(i + 1).rightJustified(4) << "  "
                    << MacCodeToStr(rows[size_t(i)]).text << "\n";
    const bool zh = context.language == Language::Chinese;
    context.out << (zh ? QStringLiteral("编译指令: %1 / 80")
                       : QStringLiteral("compiled instructions: %1 of 80"))
                       .arg(area.instructionCount)
                << "\n";
    if (area.warning)
        context.out
            << area.warning->text(context.language).replace(QLatin1Char('\r'), QLatin1Char('\n'))
            << "\n";
    context.out.flush();
    return ExitOk;
}

} // namespace

Message MacroCommand::details() const
{
    return {
        QStringLiteral(
            "操作:\n"
            "  macro list FILE.KX3 [--json]      按宏编辑器的方式列出各行\n"
            "  macro import FILE.KX3 FILE.Mac    替换保存的宏; 先检查整个文件 (记录、代码、标号)\n"
            "  macro export FILE.KX3 FILE[.Mac]  写出保存的宏 (检查标号)\n"),
        QString::fromLatin1(kHelp).replace(QStringLiteral("usage:"), QStringLiteral("actions:"))};
}

std::vector<CliOption> MacroCommand::options() const
{
    return {
        {{QStringLiteral("json")}, {QStringLiteral("输出 JSON"), QStringLiteral("print JSON")}},
    };
}

int MacroCommand::run(const QStringList &arguments, CliContext &context)
{
    QCommandLineParser parser;
    addOptions(parser, options());
    int exitCode = ExitOk;
    const auto args = parseStoreCommand(parser, arguments, context, *this, kHelp, exitCode);
    if (!args)
        return exitCode;
    const MacroStore store(args->project);
    const bool zh = context.language == Language::Chinese;

    if (args->action == QLatin1String("list") && args->rest.isEmpty())
        return list(store, parser.isSet(QStringLiteral("json")), context);
    if (args->action == QLatin1String("import") && args->rest.size() == 1) {
        // The whole file is checked first; the store is replaced in one transaction after that,
        // so a refused file or a failed write leaves the stored macro as it was.
        MacroRows rows;
        int leftOut = 0;
        const QString &file = args->rest[0];
        if (Result read = importMacroFile(file, rows, &leftOut); !read)
            return reportFailure(context, read.message());
        if (Result saved = store.ADOSaveFile(rows); !saved)
            return reportFailure(context, saved.message());
        store.CompressRepairMDat(); // a failed compaction leaves a usable store
        const int taken = lastNonEmptyRow(rows) + 1;
        context.out << (zh ? QStringLiteral("已从 %1 导入 %2 行").arg(file).arg(taken)
                           : QStringLiteral("imported %2 rows from %1").arg(file).arg(taken))
                    << Qt::endl;
        if (leftOut == 0)
            return ExitOk;
        context.out << (zh ? QStringLiteral("%1 的第 100 行之后还有 %2 行未导入（宏最多 100 行）")
                           : QStringLiteral("%2 rows of %1 past row 100 were left out (a macro "
                                            "holds 100 rows)"))
                           .arg(file)
                           .arg(leftOut)
                    << Qt::endl;
        return ExitFindings;
    }
    if (args->action == QLatin1String("export") && args->rest.size() == 1) {
        MacroRows rows;
        if (Result read = store.readRows(rows); !read)
            return reportFailure(context, read.message());
        QString written;
        if (Result saved = exportMacroFile(args->rest[0], rows, &written); !saved)
            return reportFailure(context, saved.message());
        context.out
            << (zh ? QStringLiteral("已导出到 %1") : QStringLiteral("exported to %1")).arg(written)
            << Qt::endl;
        return ExitOk;
    }
    return reportUsage(context, *this,
                       QStringLiteral("unknown action or wrong arguments (see macro --help)"));
}

} // namespace brevix::cli
