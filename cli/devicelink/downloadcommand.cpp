#include "cli/devicelink/downloadcommand.h"

#include "cli/devicelink/progressline.h"
#include "core/devicelink/downloadrules.h"
#include "core/devicelink/downloadrun.h"
#include "core/devicelink/downloadtexts.h"
#include "core/devicelink/portchoice.h"
#include "core/devicelink/serialdriver.h"
#include "core/model/workfolder.h"

#include <QCommandLineParser>
#include <QDir>

namespace brevix::cli {

namespace {

const Message kNoPort{
    QStringLiteral("没有指定串口：请用 --port 指定，或在下载端口设置中选择。"),
    QStringLiteral(
        "No serial port given: use --port, or choose one in the download port settings.")};

QString joinedBlocks(const QList<int> &blocks)
{
    QStringList names;
    for (int b : blocks)
        names << QString::number(b);
    return names.join(QStringLiteral(", "));
}

QString joinedAddresses(const QList<quint32> &addresses)
{
    QStringList names;
    for (quint32 a : addresses)
        names << flashAddressText(a);
    return names.join(QStringLiteral(", "));
}

} // namespace

std::vector<CliOption> DownloadCommand::options() const
{
    return {
        {{QStringLiteral("port")},
         {QStringLiteral("串口设备 (默认: 下载端口设置中的端口)"),
          QStringLiteral("serial device (default: the port of the download port settings)")},
         QStringLiteral("DEV")},
        {{QStringLiteral("time-sync")},
         {QStringLiteral("用本机时间设置面板时钟"),
          QStringLiteral("set the panel clock from this computer")}},
    };
}

int DownloadCommand::run(const QStringList &arguments, CliContext &context)
{
    QCommandLineParser parser;
    addOptions(parser, options());
    if (!parser.parse(QStringList{name()} + arguments))
        return reportUsage(context, *this, parser.errorText());
    if (parser.positionalArguments().size() > 1)
        return reportUsage(context, *this, QStringLiteral("one folder at most"));
    const QString folder = parser.positionalArguments().isEmpty()
                               ? WorkFolder().path()
                               : parser.positionalArguments().first();
    const QString port = parser.isSet(QStringLiteral("port")) ? parser.value(QStringLiteral("port"))
                                                              : defaultDownloadPort();
    if (port.isEmpty())
        return reportFailure(context, kNoPort);
    if (!parser.isSet(QStringLiteral("port")))
        context.err << (context.language == Language::Chinese
                            ? QStringLiteral("使用下载端口设置中的串口 %1")
                            : QStringLiteral(
                                  "using the serial port %1 of the download port settings"))
                           .arg(port)
                    << Qt::endl;

    QorCommDriver driver;
    RegisterImage registers;
    DownloadRun run(driver, registers);
    run.setLanguage(context.language);
    run.setPort(port);
    run.setImageFile(QDir(folder).filePath(QStringLiteral("KX.bin")));
    run.setPictureFile(QDir(folder).filePath(QStringLiteral("SPI.bin")));
    run.setTimeSync(parser.isSet(QStringLiteral("time-sync")));

    ProgressLine progress(context.err);
    QObject::connect(&run, &DownloadRun::statusChanged, [&](const Message &status) {
        // The search adds a dot per row; the KB label is shown by the progress line instead.
        const bool searchDot = status.en.startsWith(downloadtext::kSearching.en) &&
                               status.en != downloadtext::kSearching.en;
        if (status.en.contains(QLatin1String("KB /")) || searchDot)
            return;
        progress.finish();
        context.err << status.text(context.language) << Qt::endl;
    });
    QObject::connect(&run, &DownloadRun::bytesSent, [&](qint64 sent, qint64 size, bool picture) {
        progress.show(sent, size, picture ? QStringLiteral("SPI.bin") : QStringLiteral("KX.bin"));
    });
    QObject::connect(&run, &DownloadRun::pictureStageStarted, [&] { progress.finish(); });
    QObject::connect(&run, &DownloadRun::logLine, [&](const QString &line) {
        if (line.startsWith(QLatin1String("TxToFlash")))
            return; // the progress line shows the same
        progress.finish();
        if (!line.isEmpty())
            context.err << line << Qt::endl;
    });

    const DownloadReport report = run.run();
    progress.finish();
    if (!report.succeeded())
        return ExitFailure;  // the run has said why
    if (!report.endMarkSent) // no block told the panel the download is over
        return reportFailure(context, downloadtext::kEndUnconfirmed);
    const bool en = context.language == Language::English;
    context.out << (en ? "sent " : "已发送 ") << report.imageBlocksSent
                << (en ? " blocks of KX.bin" : " 块 KX.bin");
    if (report.pictureBlocksSent > 0)
        context.out << (en ? ", " : "，") << report.pictureBlocksSent
                    << (en ? " blocks of SPI.bin" : " 块 SPI.bin");
    context.out << Qt::endl;
    if (report.fullyConfirmed())
        return ExitOk;
    if (!report.unconfirmedImageBlocks.isEmpty())
        context.out << (en ? "not confirmed by the panel: KX.bin blocks "
                           : "面板未确认的 KX.bin 数据块：")
                    << joinedBlocks(report.unconfirmedImageBlocks) << Qt::endl;
    if (!report.unconfirmedPictureAddresses.isEmpty())
        context.out << (en ? "not confirmed by the panel: SPI.bin blocks at "
                           : "面板未确认的 SPI.bin 数据块：")
                    << joinedAddresses(report.unconfirmedPictureAddresses) << Qt::endl;
    if (!report.endMarkConfirmed)
        context.out << downloadtext::kEndUnconfirmed.text(context.language) << Qt::endl;
    return ExitFindings;
}

} // namespace brevix::cli
