#include "cli/devicelink/downloadcommand.h"

#include "cli/devicelink/progressline.h"
#include "core/devicelink/bootloaderrules.h"
#include "core/devicelink/firmwarecheck.h"
#include "core/devicelink/firmwareimages.h"
#include "core/devicelink/firmwareupgrade.h"
#include "core/devicelink/portchoice.h"
#include "core/devicelink/serialdriver.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

namespace brevix::cli {

namespace {

// The image to write and how the output names it.
struct ChosenImage
{
    QByteArray bytes;
    Message name;
};

Message placeholderRefused(FirmwareVariant variant)
{
    const QString v = firmwareVariantName(variant);
    return {QStringLiteral("内置的 %1 固件映像是构建生成的占位映像，不是面板固件：请用 --firmware "
                           "FILE 指定真正的固件（或加 --placeholder 仍然写入，仅供测试）。")
                .arg(v),
            QStringLiteral("The built-in %1 firmware image is a placeholder made by the build, not "
                           "a panel firmware: give the real image with --firmware FILE (or add "
                           "--placeholder to write it anyway, for tests only).")
                .arg(v)};
}

// Reads a firmware file the user named; a FIFO or device is refused instead of waited on.
Result readFirmwareFile(const QString &path, QByteArray &bytes)
{
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        const QString why = !info.exists()   ? QStringLiteral("not found")
                            : !info.isFile() ? QStringLiteral("not a regular file")
                                             : file.errorString();
        const QString whyZh = !info.exists()   ? QStringLiteral("文件不存在")
                              : !info.isFile() ? QStringLiteral("不是普通文件")
                                               : file.errorString();
        return Result::failure(
            QStringLiteral("无法读取固件文件 %1：%2").arg(path, whyZh),
            QStringLiteral("Cannot read the firmware file %1: %2").arg(path, why));
    }
    // One byte past the limit is enough to know the file is too large.
    bytes = file.read(kLargestFirmwareImage + 1);
    return Result::success();
}

Result chooseImage(const QCommandLineParser &parser, FirmwareVariant variant, ChosenImage &chosen)
{
    const QString v = firmwareVariantName(variant);
    if (parser.isSet(QStringLiteral("firmware"))) {
        const QString path = parser.value(QStringLiteral("firmware"));
        if (Result read = readFirmwareFile(path, chosen.bytes); !read)
            return read;
        if (const auto problem = firmwareImageProblem(chosen.bytes, variant, path))
            return Result::failure(*problem);
        chosen.name = {
            QStringLiteral("固件文件 %1（%2，%3 字节）").arg(path, v).arg(chosen.bytes.size()),
            QStringLiteral("firmware file %1 (%2, %3 bytes)")
                .arg(path, v)
                .arg(chosen.bytes.size())};
        return Result::success();
    }
    const QString resource = firmwareResourcePath(variant);
    chosen.bytes = loadFirmwareImage(variant);
    if (chosen.bytes.isEmpty())
        return Result::failure(upgradetext::kImageMissing.zh.arg(resource),
                               upgradetext::kImageMissing.en.arg(resource));
    if (const auto problem = firmwareImageProblem(chosen.bytes, variant, resource))
        return Result::failure(*problem);
    const bool placeholder = isPlaceholderFirmware(chosen.bytes);
    if (placeholder && !parser.isSet(QStringLiteral("placeholder")))
        return Result::failure(placeholderRefused(variant));
    chosen.name = {QStringLiteral("内置 %1 固件映像 %2（%3%4 字节）")
                       .arg(v, resource, placeholder ? QStringLiteral("占位映像，") : QString())
                       .arg(chosen.bytes.size()),
                   QStringLiteral("built-in %1 firmware image %2 (%3%4 bytes)")
                       .arg(v, resource, placeholder ? QStringLiteral("placeholder, ") : QString())
                       .arg(chosen.bytes.size())};
    return Result::success();
}

} // namespace

Message UpgradeCommand::details() const
{
    return {
        QStringLiteral("通过处理器的引导程序改写面板固件 (先短接 JP 跳线)。不带 --firmware 时写入"
                       "builder-cli 内置的该型号映像 (构建时没有真实固件则为占位映像，只用于测试，"
                       "需 --placeholder)。输出会写明所写的映像。\n"),
        QStringLiteral("Rewrites the panel firmware through the processor's boot loader (close "
                       "the JP jumper first).\nWithout --firmware the image built into "
                       "builder-cli for the variant is written (a placeholder when the build had "
                       "no real firmware: it does nothing on a panel and needs --placeholder).\n"
                       "The output names the image being written.\n")};
}

std::vector<CliOption> UpgradeCommand::options() const
{
    return {
        {{QStringLiteral("port")},
         {QStringLiteral("串口设备"), QStringLiteral("serial device")},
         QStringLiteral("DEV")},
        {{QStringLiteral("variant")},
         {QStringLiteral("面板硬件版本"), QStringLiteral("the panel's hardware variant")},
         QStringLiteral("72M|112M")},
        {{QStringLiteral("firmware")},
         {QStringLiteral("要写入的原始固件映像 (无此项时写入内置映像)"),
          QStringLiteral("raw firmware image to write (without it: the built-in image)")},
         QStringLiteral("FILE")},
        {{QStringLiteral("placeholder")},
         {QStringLiteral("允许写入构建生成的占位映像 (仅供测试)"),
          QStringLiteral("allow writing the build's placeholder image (for tests only)")}},
    };
}

int UpgradeCommand::run(const QStringList &arguments, CliContext &context)
{
    QCommandLineParser parser;
    addOptions(parser, options());
    if (!parser.parse(QStringList{name()} + arguments))
        return reportUsage(context, *this, parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return reportUsage(context, *this, QStringLiteral("no further arguments expected"));
    const auto variant = firmwareVariantFromName(parser.value(QStringLiteral("variant")));
    if (!variant)
        return reportUsage(context, *this, QStringLiteral("--variant must be 72M or 112M"));
    const QString port = parser.isSet(QStringLiteral("port")) ? parser.value(QStringLiteral("port"))
                                                              : defaultDownloadPort();
    if (port.isEmpty())
        return reportFailure(context, Message{QStringLiteral("没有指定串口：请用 --port 指定。"),
                                              QStringLiteral("No serial port given: use --port.")});
    ChosenImage chosen;
    if (Result ok = chooseImage(parser, *variant, chosen); !ok)
        return reportFailure(context, ok.message());
    const QByteArray image = chosen.bytes;
    const bool en = context.language == Language::English;
    context.out << (en ? "writing " : "正在写入 ") << chosen.name.text(context.language)
                << (en ? " to " : " 到 ") << port << Qt::endl;

    QorCommDriver driver;
    FirmwareUpgrade upgrade(driver);
    upgrade.setPort(port);
    upgrade.setImageLoader([image] { return image; });
    ProgressLine progress(context.err);
    QString lastStatus;
    QObject::connect(&upgrade, &FirmwareUpgrade::statusChanged, [&](const Message &status) {
        if (status.en.startsWith(QLatin1String("Writing")))
            return;
        if (status.zh == lastStatus)
            return;
        lastStatus = status.zh;
        progress.finish();
        context.err << status.text(context.language) << Qt::endl;
    });
    QObject::connect(&upgrade, &FirmwareUpgrade::progressChanged, [&](int) {
        if (upgrade.blocksWritten() > 0 && upgrade.state() != 1)
            progress.show(
                std::min<qint64>(qint64(upgrade.blocksWritten()) * kWriteChunk, image.size()),
                image.size(), firmwareVariantName(*variant));
    });
    QObject::connect(&upgrade, &FirmwareUpgrade::portFailed,
                     [&](const Message &text, const Message &) {
                         progress.finish();
                         context.err << text.text(context.language) << Qt::endl;
                     });
    bool succeeded = false;
    QEventLoop loop;
    QObject::connect(&upgrade, &FirmwareUpgrade::finished, &loop, [&](bool ok) {
        succeeded = ok;
        loop.quit();
    });
    upgrade.start();
    if (upgrade.isRunning())
        loop.exec();
    progress.finish();
    if (!succeeded)
        return ExitFailure;
    context.out << (en ? "firmware written: " : "固件已写入：") << upgrade.blocksWritten()
                << (en ? " blocks, " : " 块，") << image.size() << (en ? " bytes of " : " 字节，")
                << chosen.name.text(context.language) << Qt::endl;
    return ExitOk;
}

} // namespace brevix::cli
