#include "core/model/workfolder.h"
#include "core/text/qttranslations.h"
#include "pelvane/commandserver.h"
#include "pelvane/instanceclaim.h"
#include "pelvane/keysounds.h"
#include "pelvane/mainform.h"
#include "pelvane/noticebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

using namespace brevix;
using namespace brevix::pelvane;

int main(int argc, char **argv)
{
    prepareRuntimeEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelvane"));
    const Language language = startLanguage();
    useQtTranslations(language);
    const WorkFolder work;
    work.ensureExists();

    InstanceClaim claim(work.path());
    if (!claim.claimed()) {
        showNotice(
            nullptr, language,
            sim::Notice{{QStringLiteral("你已经同时运行了8个程序 ！"),
                         QStringLiteral("You are already running 8 copies of the program!")}},
            QStringLiteral("运行计数限制"));
        return 1;
    }

    PelvaneSetup setup;
    setup.workFolder = work.path();
    setup.instance = claim.number();
    setup.soundFolder = KeySounds::defaultFolder();
    setup.language = language;
    // "--online [PORT]": poll the controller on link 1, or answer it in the slave families (the
    // port kept for downloads when none is given).
    const QStringList arguments = QApplication::arguments().mid(1);
    const qsizetype online = arguments.indexOf(QStringLiteral("--online"));
    if (online >= 0) {
        setup.online = true;
        if (online + 1 < arguments.size() && !arguments[online + 1].startsWith(QLatin1Char('-')))
            setup.onlinePort = arguments[online + 1];
    }
    MainForm form(setup);
    CommandServer server;
    QObject::connect(&server, &CommandServer::requested, &form, &MainForm::handleRequest);
    server.listen(claim.number());
    form.show();
    bool ended = false;
    // The simulation opens once the window is on screen.
    QTimer::singleShot(50, &form, [&form, &ended] {
        if (!form.openSimulation()) {
            ended = true;
            QApplication::quit();
        }
    });
    const int code = app.exec();
    return ended ? 1 : code;
}
