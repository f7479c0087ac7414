#include "cli/commands.h"
#include "core/model/workfolder.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    // Drawing (render, simulate) needs a GUI application object but never a screen. The
    // offscreen platform is taken whatever the desktop sets: a QT_QPA_PLATFORM=xcb without an X
    // server would abort, and pictures must not depend on the screen the job ran near.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    brevix::prepareRuntimeEnvironment();
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("builder-cli"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = app.arguments();
    arguments.removeFirst();
    return brevix::cli::runBuilderCli(arguments, out, err);
}
