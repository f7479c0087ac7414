#include "cli/newcommand.h"

#include "core/macros/macrostore.h"
#include "core/model/panelmodel.h"
#include "core/model/projectfile.h"
#include "core/pictures/picturestore.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace brevix::cli {

namespace {

Message projectExistsMessage(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    return {QStringLiteral("工程文件 %1 已存在，未改动。要用新工程替换它，请加 --force "
                           "(原文件保存为 .BAK)")
                .arg(shown),
            QStringLiteral("The project file %1 exists and was left alone. To replace it with a "
                           "new project, add --force (the old file is kept as .BAK)")
                .arg(shown)};
}

Message notAProjectFileMessage(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    return {QStringLiteral("%1 已存在且不是普通文件，未改动").arg(shown),
            QStringLiteral("%1 exists and is not a regular file; it was left alone").arg(shown)};
}

} // namespace

Message NewCommand::details() const
{
    QString zh = QStringLiteral("面板型号 (--model N: 画面宽 x 高, 像素):\n");
    QString en = QStringLiteral("panel models (--model N: page width x height, pixels):\n");
    for (int n = 0; n < kPanelModelCount; ++n) {
        const QSize size = panelModelPageSize(n);
        const QString row =
            QStringLiteral("  %1  %2 x %3\n").arg(n).arg(size.width()).arg(size.height());
        zh += row;
        en += row;
    }
    return {zh, en};
}

std::vector<CliOption> NewCommand::options() const
{
    return {
        {{QStringLiteral("model")},
         {QStringLiteral("面板型号编号 (见下表, 默认 1)"),
          QStringLiteral("panel model number (see below, default 1)")},
         QStringLiteral("N")},
        {{QStringLiteral("force")},
         {QStringLiteral("替换已有工程 (原文件保存为 .BAK)"),
          QStringLiteral("replace an existing project (kept as .BAK)")}},
    };
}

int NewCommand::run(const QStringList &arguments, CliContext &context)
{
    QCommandLineParser parser;
    addOptions(parser, options());
    if (!parser.parse(QStringList{name()} + arguments))
        return reportUsage(context, *this, parser.errorText());
    if (parser.positionalArguments().size() != 1)
        return reportUsage(context, *this, QStringLiteral("one project file expected"));
    bool ok = false;
    const int model = parser.isSet(QStringLiteral("model"))
                          ? parser.value(QStringLiteral("model")).toInt(&ok)
                          : (ok = true, 1);
    if (!ok || model < 0 || model >= kPanelModelCount)
        return reportUsage(context, *this,
                           QStringLiteral("--model takes 0..%1").arg(kPanelModelCount - 1));

    const QString path = savePathForChosen(parser.positionalArguments().first());
    const QFileInfo existing(path);
    if (existing.exists() || existing.isSymLink()) {
        if (!existing.isFile())
            return reportFailure(context, notAProjectFileMessage(path));
        if (!parser.isSet(QStringLiteral("force")))
            return reportFailure(context, projectExistsMessage(path));
    }
    Project project;
    project.resetToNew();
    project.settings().WordA[0] = std::uint16_t(model);
    if (!createProjectFolder(path))
        return reportFailure(context, {QStringLiteral("无法创建文件夹 ") + path,
                                       QStringLiteral("Cannot create the folder for ") + path});
    // As the editor's backup rule: the project replaced becomes the ".BAK".
    SaveOptions options;
    options.backup = existing.exists();
    if (const Result saved = saveProject(project, path, options); !saved)
        return reportFailure(context, saved.message());
    // The stores the editor makes for a new project: the picture library (with the system
    // picture 0) and the macro store, each from its template. Existing ones are kept.
    PictureStore pictures;
    if (const Result made = pictures.ADOConnected(path); !made)
        return reportFailure(context, made.message());
    pictures.close();
    MacroRows rows;
    if (const Result made = MacroStore(path).ADOLoadFile(rows); !made)
        return reportFailure(context, made.message());
    context.out << QDir::toNativeSeparators(path) << Qt::endl;
    return ExitOk;
}

} // namespace brevix::cli
