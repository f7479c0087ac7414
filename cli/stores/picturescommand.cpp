#include "cli/stores/picturescommand.h"

#include "cli/stores/storeargs.h"
#include "core/model/workfolder.h"
#include "core/pictures/pictureconversion.h"
#include "core/pictures/picturestore.h"
#include "core/pictures/rgb565.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace brevix::cli {

namespace {

const char *kHelp =
    "usage:\n"
    "  builder-cli pictures list FILE.KX3 [--json]\n"
    "  builder-cli pictures add FILE.KX3 PICTURE.bmp|.jpg [--spi] [--id N]\n"
    "  builder-cli pictures replace FILE.KX3 ID PICTURE.bmp|.jpg\n"
    "  builder-cli pictures delete FILE.KX3 ID\n"
    "  builder-cli pictures export FILE.KX3 ID NAME   (writes NAME + the stored extension)\n"
    "  builder-cli pictures compact FILE.KX3\n"
    "New numbers follow the editor: (last listed number + 1) mod 50, plus 50 with --spi; when\n"
    "that number is taken (or is 0 or 50) the next free number of the same image is used.\n"
    "Pictures 0..49 go into KX.bin, 51..100 into SPI.bin, 50 into neither; --id takes 1..49 or\n"
    "51..100.\n";

QString target(int id)
{
    if (id < kFirstSpiPictureId)
        return QStringLiteral("KX.bin");
    if (id > kFirstSpiPictureId && id <= kLastSpiPictureId)
        return QStringLiteral("SPI.bin");
    return QStringLiteral("none");
}

QJsonObject describe(const PictureRow &row)
{
    const QImage image = decodePicture(row.Pic, row.Ext);
    QJsonObject o{{QStringLiteral("id"), row.ID},
                  {QStringLiteral("file"), row.FName},
                  {QStringLiteral("ext"), row.Ext},
                  {QStringLiteral("note"), row.Note},
                  {QStringLiteral("bytes"), row.Pic.size()},
                  {QStringLiteral("image"), target(row.ID)},
                  {QStringLiteral("decodable"), !image.isNull()}};
    if (!image.isNull()) {
        o.insert(QStringLiteral("width"), image.width());
        o.insert(QStringLiteral("height"), image.height());
        o.insert(QStringLiteral("panelBytes"), pictureRecordSize(image.width(), image.height()));
    }
    return o;
}

int list(PictureStore &store, bool json, CliContext &context)
{
    PictureRows rows;
    if (Result read = store.rows(rows, true); !read)
        return reportFailure(context, read.message());
    QJsonArray all;
    for (const PictureRow &row : rows)
        all.append(describe(row));
    if (json) {
        context.out << jsonText(QJsonObject{{QStringLiteral("pictures"), all}});
        context.out.flush();
        return ExitOk;
    }
    const bool zh = context.language == Language::Chinese;
    context.out << (zh ? "  ID  尺寸          图片名称" : "  ID  size          picture name")
                << "\n";
    for (const auto &value : all) {
        const QJsonObject o = value.toObject();
        const QString size = o[QStringLiteral("decodable")].toBool()
                                 ? QStringLiteral("%1x%2")
                                       .arg(o[QStringLiteral("width")].toInt())
                                       .arg(o[QStringLiteral("height")].toInt())
                                 : QString::fromUtf8(zh ? "无法解码" : "undecodable");
        context.out << QString::number(o[QStringLiteral("id")].toInt()).rightJustified(4) << "  "
                    << size.leftJustified(12) << "  " << o[QStringLiteral("file")].toString()
                    << "  (" << o[QStringLiteral("image")].toString() << ")\n";
    }
    context.out.flush();
    return ExitOk;
}

Message movedNumberMessage(int proposed, int taken)
{
    const bool system = proposed == kSystemPictureId;
    const bool neither = proposed == kFirstSpiPictureId;
    const QString zhWhy = system    ? QStringLiteral("是系统图片")
                          : neither ? QStringLiteral("不编入任何映像")
                                    : QStringLiteral("已被使用");
    const QString enWhy = system    ? QStringLiteral("is the system picture")
                          : neither ? QStringLiteral("goes into neither image")
                                    : QStringLiteral("is already in use");
    return {QStringLiteral("编号规则给出的 %1 %2，改用下一个空闲编号 %3")
                .arg(proposed)
                .arg(zhWhy)
                .arg(taken),
            QStringLiteral("number %1 from the numbering rule %2; taking the next free number %3")
                .arg(proposed)
                .arg(enWhy)
                .arg(taken)};
}

int done(CliContext &context, const Result &result, const QString &zh, const QString &en)
{
    if (!result)
        return reportFailure(context, result.message());
    context.out << (context.language == Language::Chinese ? zh : en) << Qt::endl;
    return ExitOk;
}

} // namespace

Message PicturesCommand::details() const
{
    return {
        QStringLiteral(
            "操作:\n"
            "  pictures list FILE.KX3 [--json]\n"
            "  pictures add FILE.KX3 PICTURE.bmp|.jpg [--spi] [--id N]\n"
            "  pictures replace FILE.KX3 ID PICTURE.bmp|.jpg\n"
            "  pictures delete FILE.KX3 ID\n"
            "  pictures export FILE.KX3 ID NAME   (写入 NAME + 保存的扩展名)\n"
            "  pictures compact FILE.KX3\n"
            "新编号与编辑器相同: (最后一个编号 + 1) mod 50, 加 --spi 时再加 50; 编号已占用\n"
            "(或为 0、50) 时取同一映像中下一个空闲编号。0..49 号进入 KX.bin, 51..100 号进入\n"
            "SPI.bin, 50 号都不进入; --id 取 1..49 或 51..100。\n"),
        QString::fromLatin1(kHelp).replace(QStringLiteral("usage:"), QStringLiteral("actions:"))};
}

std::vector<CliOption> PicturesCommand::options() const
{
    return {
        {{QStringLiteral("json")}, {QStringLiteral("输出 JSON"), QStringLiteral("print JSON")}},
        {{QStringLiteral("spi")},
         {QStringLiteral("新图片编号在 SPI 图库中 (51..100)"),
          QStringLiteral("number the new picture in the SPI library (51..100)")}},
        {{QStringLiteral("id")},
         {QStringLiteral("新图片使用此编号"),
          QStringLiteral("use this number for the new picture")},
         QStringLiteral("N")},
    };
}

int PicturesCommand::run(const QStringList &arguments, CliContext &context)
{
    QCommandLineParser parser;
    addOptions(parser, options());
    int exitCode = ExitOk;
    const auto args = parseStoreCommand(parser, arguments, context, *this, kHelp, exitCode);
    if (!args)
        return exitCode;
    const QString &action = args->action;
    const QStringList &rest = args->rest;
    auto expect = [&](int count) { return rest.size() == count; };

    PictureStore store;
    // Listing reads only: a project without a library of its own shows the template it would
    // start from, and nothing is created beside the project.
    const bool ownLibrary = QFileInfo(pictureStorePath(args->project)).isFile();
    if (action == QLatin1String("list") && !ownLibrary) {
        if (Result opened = store.openExisting(pictureTemplatePath(WorkFolder())); !opened)
            return reportFailure(context, opened.message());
        context.err << Message{QStringLiteral("%1 还没有图库：显示的是新图库的模板。"),
                               QStringLiteral("%1 has no picture library yet: these are the "
                                              "pictures a new library starts with.")}
                           .text(context.language)
                           .arg(pictureStorePath(args->project))
                    << '\n';
    } else if (Result opened = store.ADOConnected(args->project); !opened) {
        return reportFailure(context, opened.message());
    }

    if (action == QLatin1String("list") && expect(0))
        return list(store, parser.isSet(QStringLiteral("json")), context);
    if (action == QLatin1String("add") && expect(1)) {
        int id = store.nextPictureNumber(parser.isSet(QStringLiteral("spi")));
        Message moved;
        if (parser.isSet(QStringLiteral("id"))) {
            const auto chosen = numberArgument(parser.value(QStringLiteral("id")));
            if (!chosen)
                return reportUsage(context, *this, QStringLiteral("--id needs a number"));
            if (!isLibraryPictureNumber(*chosen))
                return reportFailure(context, pictureNumberRangeMessage(*chosen));
            id = *chosen;
        } else if (const std::set<int> used = store.usedPictureNumbers();
                   used.count(id) || !isLibraryPictureNumber(id)) {
            // The rule landed on a taken number (after 49 it gives 0, the system picture) or on
            // 50: the next free number of the same image, said aloud.
            const auto free = freePictureNumber(id, used);
            if (!free)
                return reportFailure(context, pictureNumbersFullMessage(id >= kFirstSpiPictureId));
            moved = movedNumberMessage(id, *free);
            id = *free;
        }
        const Result saved = store.SavePicture(1, id, rest[0]);
        if (saved && !moved.isEmpty())
            context.out << moved.text(context.language) << Qt::endl;
        return done(context, saved, QStringLiteral("已添加图片 %1").arg(id),
                    QStringLiteral("added picture %1").arg(id));
    }
    if (action == QLatin1String("replace") && expect(2)) {
        const auto id = numberArgument(rest[0]);
        if (!id)
            return reportUsage(context, *this, QStringLiteral("a picture number expected"));
        return done(context, store.ModifyPic(*id, rest[1]),
                    QStringLiteral("已替换图片 %1").arg(*id),
                    QStringLiteral("replaced picture %1").arg(*id));
    }
    if (action == QLatin1String("delete") && expect(1)) {
        const auto id = numberArgument(rest[0]);
        if (!id)
            return reportUsage(context, *this, QStringLiteral("a picture number expected"));
        return done(context, store.Delrecord(*id), QStringLiteral("已删除图片 %1").arg(*id),
                    QStringLiteral("deleted picture %1").arg(*id));
    }
    if (action == QLatin1String("export") && expect(2)) {
        const auto id = numberArgument(rest[0]);
        if (!id)
            return reportUsage(context, *this, QStringLiteral("a picture number expected"));
        QString written;
        const Result saved = store.SaveAsPic(*id, rest[1], &written);
        return done(context, saved, QStringLiteral("已导出到 %1").arg(written),
                    QStringLiteral("exported to %1").arg(written));
    }
    if (action == QLatin1String("compact") && expect(0))
        return done(context, store.compact(), QStringLiteral("图库已压缩"),
                    QStringLiteral("library compacted"));
    return reportUsage(context, *this,
                       QStringLiteral("unknown action or wrong arguments (see pictures --help)"));
}

} // namespace brevix::cli
