#include "cli/textform/dumpcommand.h"

#include "cli/textform/projectdump.h"
#include "core/macros/macrostore.h"
#include "core/model/atomicfile.h"
#include "core/model/projectfile.h"
#include "core/model/workfolder.h"
#include "core/pictures/picturestore.h"
#include "core/settings/devicedatabase.h"
#include "core/textform/projecttext.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <algorithm>

namespace brevix::cli {

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

Result readTextFile(const QString &path, QJsonObject &text)
{
    const QFileInfo info(path);
    if (!info.exists())
        return Result::failure(QStringLiteral("找不到文件 %1 ！").arg(shown(path)),
                               QStringLiteral("The file %1 does not exist!").arg(shown(path)));
    if (!info.isFile())
        return Result::failure(QStringLiteral("%1 不是普通文件 ！").arg(shown(path)),
                               QStringLiteral("%1 is not a regular file!").arg(shown(path)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result::failure(
            QStringLiteral("无法读取 %1: %2").arg(shown(path), file.errorString()),
            QStringLiteral("Cannot read %1: %2").arg(shown(path), file.errorString()));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return Result::failure(QStringLiteral("%1 不是 JSON 对象 (字节 %2: %3)")
                                   .arg(shown(path))
                                   .arg(error.offset)
                                   .arg(error.errorString()),
                               QStringLiteral("%1 is not a JSON object (byte %2: %3)")
                                   .arg(shown(path))
                                   .arg(error.offset)
                                   .arg(error.errorString()));
    text = document.object();
    return Result::success();
}

// The compiled pictures (group 1) of a library file, in number order.
Result libraryPictures(const QString &storePath, PictureRows &rows)
{
    PictureStore store;
    if (const Result opened = store.openExisting(storePath); !opened)
        return opened;
    PictureRows all;
    const Result read = store.rows(all, true);
    store.close();
    if (!read)
        return read;
    rows.clear();
    std::copy_if(all.begin(), all.end(), std::back_inserter(rows),
                 [](const PictureRow &r) { return r.PID == 1; });
    std::sort(rows.begin(), rows.end(),
              [](const PictureRow &a, const PictureRow &b) { return a.ID < b.ID; });
    return Result::success();
}

// The text names its pictures by hash: the library they come from must hold exactly those.
Result picturesMatch(const std::vector<textform::PictureEntry> &wanted, const PictureRows &rows,
                     const QString &storePath)
{
    const auto mismatch = [&](const QString &zh, const QString &en) {
        return Result::failure(QStringLiteral("图库 %1: ").arg(shown(storePath)) + zh,
                               QStringLiteral("The picture library %1: ").arg(shown(storePath)) +
                                   en);
    };
    for (const textform::PictureEntry &p : wanted) {
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const PictureRow &r) { return r.ID == p.id; });
        if (row == rows.end())
            return mismatch(QStringLiteral("没有图片 %1 (%2)").arg(p.id).arg(p.file),
                            QStringLiteral("no picture %1 (%2)").arg(p.id).arg(p.file));
        if (textform::pictureEntry(*row).sha256 != p.sha256)
            return mismatch(
                QStringLiteral("图片 %1 的内容与文本中的不同").arg(p.id),
                QStringLiteral("picture %1 differs from the one the text names").arg(p.id));
    }
    for (const PictureRow &row : rows) {
        const bool listed =
            std::any_of(wanted.begin(), wanted.end(),
                        [&](const textform::PictureEntry &p) { return p.id == row.ID; });
        if (!listed)
            return mismatch(
                QStringLiteral("图片 %1 不在文本的图片表中").arg(row.ID),
                QStringLiteral("picture %1 is not in the text's picture list").arg(row.ID));
    }
    return Result::success();
}

QByteArray fileBytes(const QString &path, Result &result)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result = Result::failure(
            QStringLiteral("无法读取 %1: %2").arg(shown(path), file.errorString()),
            QStringLiteral("Cannot read %1: %2").arg(shown(path), file.errorString()));
        return {};
    }
    result = Result::success();
    return file.readAll();
}

} // namespace

std::vector<CliOption> DumpCommand::options() const
{
    return {{{QStringLiteral("json")},
             {QStringLiteral("输出 JSON (load 读入的形式)"),
              QStringLiteral("print JSON (the form load reads)")}},
            {{QStringLiteral("no-stores")},
             {QStringLiteral("不写宏和图片表 (比较不带库文件的副本时用, 如 git)"),
              QStringLiteral("leave out the macro and picture list (to compare copies without "
                             "their stores, as git hands over)")}}};
}

int DumpCommand::run(const QStringList &arguments, CliContext &context)
{
    QCommandLineParser parser;
    addOptions(parser, options());
    if (!parser.parse(QStringList{name()} + arguments))
        return reportUsage(context, *this, parser.errorText());
    if (parser.positionalArguments().size() != 1)
        return reportUsage(context, *this, QStringLiteral("one project file expected"));
    QJsonObject text;
    if (const Result dumped = dumpProjectFile(parser.positionalArguments().first(), text,
                                              !parser.isSet(QStringLiteral("no-stores")));
        !dumped)
        return reportFailure(context, dumped.message());
    if (parser.isSet(QStringLiteral("json")))
        context.out << QJsonDocument(text).toJson(QJsonDocument::Indented);
    else
        context.out << projectTextLines(text);
    context.out.flush();
    return ExitOk;
}

std::vector<CliOption> LoadCommand::options() const
{
    return {{{QStringLiteral("o"), QStringLiteral("output")},
             {QStringLiteral("要写入的工程文件"), QStringLiteral("project file to write")},
             QStringLiteral("FILE.KX3")},
            {{QStringLiteral("pictures-from")},
             {QStringLiteral("图片取自此工程的图库 (须与文本中的哈希一致)"),
              QStringLiteral("take the pictures from this project's library (hashes must match)")},
             QStringLiteral("OTHER.KX3")},
            {{QStringLiteral("force")},
             {QStringLiteral("替换已有工程 (原文件保存为 .BAK)"),
              QStringLiteral("replace an existing project (kept as .BAK)")}}};
}

Message LoadCommand::details() const
{
    return {QStringLiteral(
                "文本只用哈希列出图片: 图库取自 --pictures-from 的工程, 没有时取新工程的图库模板;\n"
                "两者都须正好含有文本列出的图片。工程、图库和宏库都按原子方式写入。\n"),
            QStringLiteral(
                "The text lists pictures by their hash only: the library is taken from the\n"
                "project of --pictures-from, or else from the template of a new project; it\n"
                "must hold exactly the pictures the text lists. The project, its picture\n"
                "library and its macro store are each written whole or not at all.\n")};
}

int LoadCommand::run(const QStringList &arguments, CliContext &context)
{
    QCommandLineParser parser;
    addOptions(parser, options());
    if (!parser.parse(QStringList{name()} + arguments))
        return reportUsage(context, *this, parser.errorText());
    if (parser.positionalArguments().size() != 1)
        return reportUsage(context, *this, QStringLiteral("one text file expected"));
    if (!parser.isSet(QStringLiteral("o")))
        return reportUsage(context, *this, QStringLiteral("-o FILE.KX3 is required"));
    const QString textPath = parser.positionalArguments().first();
    const QString target = parser.value(QStringLiteral("o"));

    QJsonObject text;
    if (const Result read = readTextFile(textPath, text); !read)
        return reportFailure(context, read.message());
    DeviceDatabase database;
    const bool haveDatabase = bool(database.open());
    Project project;
    textform::ProjectTextExtras extras;
    if (const Result built =
            textform::projectFromJson(text, project, extras, haveDatabase ? &database : nullptr);
        !built)
        return reportFailure(context,
                             {shown(textPath) + QStringLiteral(": ") + built.message().zh,
                              shown(textPath) + QStringLiteral(": ") + built.message().en});

    // Nothing of an existing project is replaced unasked: not the file, nor its stores.
    const QString pictureTarget = pictureStorePath(target);
    const QString macroTarget = macroStorePath(target);
    const bool force = parser.isSet(QStringLiteral("force"));
    for (const QString &path : {target, pictureTarget, macroTarget}) {
        const QFileInfo existing(path);
        if ((existing.exists() || existing.isSymLink()) && (!force || !existing.isFile()))
            return reportFailure(
                context, {QStringLiteral("%1 已存在, 未改动 (要替换请加 --force)").arg(shown(path)),
                          QStringLiteral("%1 exists and was left alone (add --force to replace it)")
                              .arg(shown(path))});
    }

    // A text without pictures came from a project without a library: none is made for it.
    const bool withLibrary =
        !extras.pictures.empty() || parser.isSet(QStringLiteral("pictures-from"));
    const QString pictureSource =
        parser.isSet(QStringLiteral("pictures-from"))
            ? pictureStorePath(parser.value(QStringLiteral("pictures-from")))
            : pictureTemplatePath(WorkFolder());
    QByteArray library;
    if (withLibrary) {
        PictureRows rows;
        if (const Result read = libraryPictures(pictureSource, rows); !read)
            return reportFailure(context, read.message());
        if (const Result match = picturesMatch(extras.pictures, rows, pictureSource); !match)
            return reportFailure(context, match.message());
        Result copied;
        library = fileBytes(pictureSource, copied);
        if (!copied)
            return reportFailure(context, copied.message());
    }

    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return reportFailure(context,
                             {QStringLiteral("无法创建文件夹 ") + shown(target),
                              QStringLiteral("Cannot create the folder for ") + shown(target)});
    SaveOptions save;
    save.backup = QFileInfo::exists(target);
    if (const Result saved = saveProject(project, target, save); !saved)
        return reportFailure(context, saved.message());
    if (withLibrary) {
        if (const Result written = writeFileAtomically(pictureTarget, library); !written)
            return reportFailure(context, written.message());
    }
    if (const Result stored = MacroStore(target).ADOSaveFile(extras.macro); !stored)
        return reportFailure(context,
                             {shown(macroTarget) + QStringLiteral(": ") + stored.message().zh,
                              shown(macroTarget) + QStringLiteral(": ") + stored.message().en});
    context.out << shown(target) << Qt::endl;
    return ExitOk;
}

} // namespace brevix::cli
