#include "cli/compile/compilecommand.h"

#include "cli/compile/checkoutput.h"
#include "cli/compile/sizereport.h"
#include "core/compiler/kxbuilder.h"
#include "core/compiler/kxlayout.h"
#include "core/model/projectfile.h"

#include <QCommandLineParser>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace brevix::cli {

namespace {

// Version of compile --json; raised when a field changes meaning or goes away.
constexpr int kCompileJsonFormat = 1;

Message noSpiPicturesMessage()
{
    return {
        QStringLiteral("图库中没有 50 号以上的图片, 不生成 SPI.bin"),
        QStringLiteral("The picture library has no pictures numbered 50 and above; no SPI.bin")};
}

Message spiSkippedMessage(const QStringList &candidates)
{
    return {QStringLiteral("工程存在 SPI 图库: %1 (用 --spi 生成 SPI.bin)")
                .arg(candidates.join(QLatin1Char(' '))),
            QStringLiteral("The project has SPI pictures: %1 (use --spi to build SPI.bin)")
                .arg(candidates.join(QLatin1Char(' ')))};
}

Message problemsSummary(std::size_t count)
{
    return {QStringLiteral("编译发现 %1 个问题, 生成的文件不完整").arg(count),
            QStringLiteral("The build found %1 problem(s); the output is incomplete").arg(count)};
}

QJsonArray messagesToJson(const std::vector<Message> &messages, Language language)
{
    QJsonArray array;
    for (const Message &m : messages)
        array.append(
            QJsonObject{{QStringLiteral("message"), terminalText(m, language)},
                        {QStringLiteral("messageZh"), terminalText(m, Language::Chinese)},
                        {QStringLiteral("messageEn"), terminalText(m, Language::English)}});
    return array;
}

// Where the bytes went, as numbers: what --report prints as a table.
QJsonObject budgetToJson(const BuildResult &result)
{
    const SizeReport &r = result.report;
    QJsonArray pages;
    for (const SizeReport::PageSize &p : r.pages)
        pages.append(QJsonObject{{QStringLiteral("page"), p.page},
                                 {QStringLiteral("bytes"), qint64(p.bytes)},
                                 {QStringLiteral("records"), p.records}});
    const auto pictures = [](const std::vector<SizeReport::PictureSize> &list) {
        QJsonArray all;
        for (const SizeReport::PictureSize &p : list)
            all.append(QJsonObject{{QStringLiteral("id"), p.id},
                                   {QStringLiteral("bytes"), qint64(p.bytes)}});
        return all;
    };
    return QJsonObject{{QStringLiteral("limit"), qint64(kx::kImageLimit)},
                       {QStringLiteral("spiLimit"), qint64(kx::kSpiImageLimit)},
                       {QStringLiteral("total"), qint64(r.total)},
                       {QStringLiteral("headerBytes"), qint64(r.headerBytes)},
                       {QStringLiteral("macroBytes"), qint64(r.macroBytes)},
                       {QStringLiteral("alarmBytes"), qint64(r.alarmBytes)},
                       {QStringLiteral("pictureAreaBytes"), qint64(r.pictureAreaBytes)},
                       {QStringLiteral("pages"), pages},
                       {QStringLiteral("pictures"), pictures(r.pictures)},
                       {QStringLiteral("spiPictures"), pictures(r.spiPictures)}};
}

} // namespace

std::vector<CliOption> CompileCommand::options() const
{
    return {
        {{QStringLiteral("o"), QStringLiteral("output")},
         {QStringLiteral("输出文件夹 (默认: 工作文件夹)"),
          QStringLiteral("output folder (default: the working folder)")},
         QStringLiteral("DIR")},
        {{QStringLiteral("spi")},
         {QStringLiteral("同时生成 SPI.bin"), QStringLiteral("also build SPI.bin")}},
        {{QStringLiteral("no-check")},
         {QStringLiteral("跳过编译检查"), QStringLiteral("skip the compile check")}},
        {{QStringLiteral("report")},
         {QStringLiteral("输出容量预算"), QStringLiteral("print the size budget")}},
        {{QStringLiteral("json")},
         {QStringLiteral("以 JSON 输出结果"), QStringLiteral("print the outcome as JSON")}},
    };
}

int CompileCommand::run(const QStringList &arguments, CliContext &context)
{
    QCommandLineParser parser;
    addOptions(parser, options());
    int exitCode = ExitOk;
    const std::optional<QString> projectPath =
        parseProjectCommand(parser, arguments, context, *this, exitCode);
    if (!projectPath)
        return exitCode;
    const Language language = context.language;
    const QString path = *projectPath;
    const bool json = parser.isSet(QStringLiteral("json"));
    QJsonObject outcome{{QStringLiteral("format"), kCompileJsonFormat},
                        {QStringLiteral("project"), QDir::toNativeSeparators(path)},
                        {QStringLiteral("written"), false},
                        {QStringLiteral("files"), QJsonArray()}};
    const auto printJson = [&] {
        if (json)
            context.out << jsonText(outcome);
        context.out.flush();
    };

    Project project;
    if (parser.isSet(QStringLiteral("no-check"))) {
        const Result opened = openProject(project, path);
        if (!opened)
            return reportFailure(context, opened.message());
    } else {
        CheckResult check;
        const Result done = openAndCheck(path, project, check);
        if (!done)
            return reportFailure(context, done.message());
        if (check.hasErrors() || check.keyCellsLowered > 0 || check.warningCount() > 0)
            printCheckRows(context.err, check, project, language);
        if (json)
            outcome.insert(QStringLiteral("check"), checkToJson(check, project, language));
        if (check.hasErrors()) {
            printJson();
            return ExitFindings;
        }
    }

    BuildInputs inputs;
    const Result loaded = loadBuildInputs(path, inputs);
    if (!loaded)
        return reportFailure(context, loaded.message());
    BuildOptions options;
    options.spi = parser.isSet(QStringLiteral("spi"));
    const BuildResult result = BuildDownloadImage(project, inputs, options);
    // Every note is something the panel will miss: the build goes on, but does not pass.
    const std::vector<Message> &problems = result.notes;
    for (const Message &problem : problems)
        context.err << terminalText(problem, language) << Qt::endl;
    if (!result.spiCandidates.isEmpty() && !options.spi)
        context.err << terminalText(spiSkippedMessage(result.spiCandidates), language) << Qt::endl;
    if (options.spi && result.spiCandidates.isEmpty())
        context.err << terminalText(noSpiPicturesMessage(), language) << Qt::endl;
    if (parser.isSet(QStringLiteral("report")))
        printSizeReport(context.out, project, result, language);
    outcome.insert(QStringLiteral("problems"), messagesToJson(problems, language));
    outcome.insert(QStringLiteral("kxBytes"), qint64(result.imageSize));
    outcome.insert(QStringLiteral("budget"), budgetToJson(result));
    if (!result.ok) {
        context.err << terminalText(result.error, language) << Qt::endl
                    << terminalText(compileFailedMessage(), language) << Qt::endl;
        outcome.insert(QStringLiteral("error"), terminalText(result.error, language));
        printJson();
        return ExitFindings;
    }
    const QString folder =
        parser.isSet(QStringLiteral("o")) ? parser.value(QStringLiteral("o")) : WorkFolder().path();
    const Result writeResult = writeBuildOutput(result, folder);
    if (!writeResult)
        return reportFailure(context, writeResult.message());

    // Without -o the files go to the working folder, which the user may not know: say where.
    QStringList written = {
        QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("KX.bin")))};
    if (result.spiBuilt)
        written << QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("SPI.bin")));
    context.err << (language == Language::Chinese ? QStringLiteral("已写入 ")
                                                  : QStringLiteral("wrote "))
                << written.join(QStringLiteral(", ")) << Qt::endl;
    outcome.insert(QStringLiteral("written"), true);
    outcome.insert(QStringLiteral("files"), QJsonArray::fromStringList(written));
    outcome.insert(QStringLiteral("kx"),
                   QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("KX.bin"))));
    if (result.spiBuilt) {
        outcome.insert(QStringLiteral("spi"),
                       QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("SPI.bin"))));
        outcome.insert(QStringLiteral("spiBytes"), qint64(result.spi.size()));
    }
    outcome.insert(QStringLiteral("sizeText"), result.sizeText);
    if (!problems.empty())
        context.err << terminalText(problemsSummary(problems.size()), language) << Qt::endl;
    if (parser.isSet(QStringLiteral("report")) && !problems.empty()) {
        context.out << terminalText(problemsSummary(problems.size()), language) << ":\n";
        for (const Message &problem : problems)
            context.out << "  " << terminalText(problem, language) << "\n";
    }
    if (json)
        printJson();
    else
        context.out << result.sizeText << Qt::endl;
    return problems.empty() ? ExitOk : ExitFindings;
}

} // namespace brevix::cli
