// vzupdate: the customer update program. Sends the Dat.bin beside it (a project's KX.bin) to a
// panel. With --port it runs on the terminal; without, a small window asks for the port.
#include "core/devicelink/downloadrun.h"
#include "core/devicelink/serialdriver.h"
#include "core/model/workfolder.h"
#include "core/text/interfacelanguage.h"
#include "core/text/qttranslations.h"
#include "vzupdate/updatewindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>
#include <memory>

using namespace brevix;

namespace {

// Runs one download on the terminal and returns the exit code: 2 if the run did not succeed, 1 if
// it succeeded but some image blocks went unconfirmed (they are listed on stdout), and 0
// otherwise.
int runOnTerminal(const QString &port, const QString &image, bool timeSync, Language language)
{
    QTextStream err(stderr);
    QTextStream out(stdout);
    QorCommDriver driver;
    RegisterImage registers;
    DownloadRun run(driver, registers);
    run.setLanguage(language);
    run.setPort(port);
    run.setImageFile(image);
    run.setTimeSync(timeSync);
    // The leading '\r' and the trailing spaces rewrite the same terminal line, so a shorter
    // message still covers the end of the previous one.
    QObject::connect(&run, &DownloadRun::statusChanged, [&](const Message &m) {
        err << '\r' << m.text(language) << "      " << Qt::flush;
    });
    const DownloadReport report = run.run();
    // Ends the rewritten status line so that the result starts on a fresh line.
    err << Qt::endl;
    if (!report.succeeded())
        return 2;
    if (!report.fullyConfirmed()) {
        out << (language == Language::Chinese ? "面板未确认的数据块："
                                              : "blocks not confirmed by the panel:");
        for (int b : report.unconfirmedImageBlocks)
            out << ' ' << b;
        out << Qt::endl;
        return 1;
    }
    out << (language == Language::Chinese ? "下载完成" : "download complete") << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    bool terminal = false;
    // Scans the raw arguments before any application object exists, because the window and
    // terminal modes need different application classes. Any argument starting with "--port" (so
    // "--port=DEV" too) or equal to "--help" selects the terminal, so help is printed without
    // opening a window.
    for (int i = 1; i < argc; ++i)
        terminal =
            terminal || QByteArray(argv[i]).startsWith("--port") || QByteArray(argv[i]) == "--help";
    prepareRuntimeEnvironment();
    // Held through the base class so that either kind lives until main returns.
    std::unique_ptr<QCoreApplication> app;
    if (terminal)
        app = std::make_unique<QCoreApplication>(argc, argv);
    else
        app = std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vzupdate"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Sends Dat.bin to a panel."));
    parser.addHelpOption();
    parser.addOption(
        {QStringLiteral("port"), QStringLiteral("serial device"), QStringLiteral("DEV")});
    parser.addOption({QStringLiteral("file"),
                      QStringLiteral("image to send (default: Dat.bin beside the program)"),
                      QStringLiteral("FILE")});
    parser.addOption(
        {QStringLiteral("time-sync"), QStringLiteral("set the panel clock from this computer")});
    parser.addOption({QStringLiteral("lang"), QStringLiteral("zh or en"), QStringLiteral("LANG")});
    parser.process(*app);

    const QString langOption = parser.value(QStringLiteral("lang"));
    // The second argument is the fallback, taken from the system locale: Chinese when the system
    // language is Chinese, otherwise English.
    const Language language = InterfaceLanguage::fromCode(
        langOption,
        QLocale::system().language() == QLocale::Chinese ? Language::Chinese : Language::English);
    // Without --file, the image is Dat.bin in the program's own directory, not in the working
    // directory.
    const QString image =
        parser.isSet(QStringLiteral("file"))
            ? parser.value(QStringLiteral("file"))
            : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Dat.bin"));
    // The time-sync option takes effect only on this path; the window never sets it.
    if (terminal)
        return runOnTerminal(parser.value(QStringLiteral("port")), image,
                             parser.isSet(QStringLiteral("time-sync")), language);
    useQtTranslations(language);
    // Declared before the window, which keeps a reference to it, so it is destroyed only after the
    // window.
    const InterfaceLanguage interfaceLanguage(language);
    UpdateWindow window(image, interfaceLanguage);
    window.show();
    return app->exec();
}
