#include "cli/render/rendercommand.h"

#include "cli/render/storepictures.h"
#include "core/model/atomicfile.h"
#include "core/model/projectfile.h"
#include "core/render/pagerenderer.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>

namespace brevix::cli {

namespace {

struct RenderRequest
{
    QString projectPath;
    QString outputPath;
    int page = 0; // 0: the page the editor shows first (the lowest page)
    RenderOptions options;
};

Message writeFailed(const QString &path)
{
    return {QStringLiteral("无法写入图片 ") + QDir::toNativeSeparators(path),
            QStringLiteral("Cannot write the picture ") + QDir::toNativeSeparators(path)};
}

Message pageMissing(int page)
{
    return {QStringLiteral("画面 %1 不存在 ！").arg(page),
            QStringLiteral("Page %1 does not exist!").arg(page)};
}

} // namespace

std::vector<CliOption> RenderCommand::options() const
{
    return {
        {{QStringLiteral("page")},
         {QStringLiteral("画面号 1..240 (默认: 最小的画面)"),
          QStringLiteral("page number 1..240 (default: the lowest page)")},
         QStringLiteral("N")},
        {{QStringLiteral("o"), QStringLiteral("output")},
         {QStringLiteral("要写入的 PNG 文件"), QStringLiteral("PNG file to write")},
         QStringLiteral("PAGE.png")},
        {{QStringLiteral("all")},
         {QStringLiteral("绘制每个画面, -o 为文件夹 (pageNNN.png)"),
          QStringLiteral("draw every page; -o names a folder (pageNNN.png)")}},
        {{QStringLiteral("on")},
         {QStringLiteral("灯和位开关显示为 ON"), QStringLiteral("show lamps and bit switches ON")}},
        {{QStringLiteral("font-optimisation")},
         {QStringLiteral("按系统绘制文字"), QStringLiteral("keep texts as the system draws them")}},
        {{QStringLiteral("grid")},
         {QStringLiteral("绘制编辑器网格"), QStringLiteral("draw the editor's grid")}},
        {{QStringLiteral("language")},
         {QStringLiteral("文字的面板语言 (默认: 起始语言)"),
          QStringLiteral("panel language of the texts (default: the start language)")},
         QStringLiteral("1|2")},
    };
}

int RenderCommand::run(const QStringList &arguments, CliContext &context)
{
    QCommandLineParser parser;
    addOptions(parser, options());
    if (!parser.parse(QStringList{name()} + arguments))
        return reportUsage(context, *this, parser.errorText());
    if (parser.positionalArguments().size() != 1)
        return reportUsage(context, *this, QStringLiteral("one project file expected"));
    if (!parser.isSet(QStringLiteral("o")))
        return reportUsage(context, *this,
                           QStringLiteral("-o PAGE.png (or -o DIR with --all) is required"));
    if (parser.isSet(QStringLiteral("all")) && parser.isSet(QStringLiteral("page")))
        return reportUsage(context, *this, QStringLiteral("--all and --page exclude each other"));

    RenderRequest request;
    request.projectPath = parser.positionalArguments().first();
    request.outputPath = parser.value(QStringLiteral("o"));
    if (parser.isSet(QStringLiteral("page"))) {
        bool ok = false;
        request.page = parser.value(QStringLiteral("page")).toInt(&ok);
        if (!ok || request.page < 1 || request.page > kMaxPage)
            return reportUsage(context, *this, QStringLiteral("--page takes 1..%1").arg(kMaxPage));
    }
    if (parser.isSet(QStringLiteral("language"))) {
        const QString language = parser.value(QStringLiteral("language"));
        if (language != QLatin1String("1") && language != QLatin1String("2"))
            return reportUsage(context, *this, QStringLiteral("--language takes 1 or 2"));
        request.options.language = language.toInt() - 1;
    }
    request.options.lampsOn = parser.isSet(QStringLiteral("on"));
    request.options.fontOptimisation = parser.isSet(QStringLiteral("font-optimisation"));
    request.options.showGrid = parser.isSet(QStringLiteral("grid"));
    request.options.interfaceLanguage = context.language;

    Project project;
    const Result opened = openProject(project, request.projectPath);
    if (!opened)
        return reportFailure(context, opened.message());
    std::vector<int> pages;
    if (parser.isSet(QStringLiteral("all"))) {
        for (int n = 1; n <= kMaxPage; ++n)
            if (project.PageExists(n))
                pages.push_back(n);
        if (pages.empty())
            return reportFailure(context, pageMissing(1));
        if (!QDir().mkpath(request.outputPath))
            return reportFailure(context, writeFailed(request.outputPath));
    } else {
        const int page = request.page != 0 ? request.page : project.lowestPageInUse();
        if (page == 0 || !project.PageExists(page))
            return reportFailure(context, pageMissing(request.page));
        pages.push_back(page);
    }

    StorePictures pictures(request.projectPath);
    request.options.pictures = &pictures;
    installPanelFonts();
    for (int page : pages) {
        const QString path =
            parser.isSet(QStringLiteral("all"))
                ? QDir(request.outputPath)
                      .filePath(QStringLiteral("page%1.png").arg(page, 3, 10, QLatin1Char('0')))
                : request.outputPath;
        const QImage image = renderPage(project, page, request.options);
        QByteArray png;
        QBuffer buffer(&png);
        if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
            return reportFailure(context, writeFailed(path));
        if (const Result written = writeFileAtomically(path, png); !written)
            return reportFailure(context, written.message());
        context.out << QDir::toNativeSeparators(path) << " " << image.width() << "x"
                    << image.height() << Qt::endl;
    }
    return ExitOk;
}

} // namespace brevix::cli
