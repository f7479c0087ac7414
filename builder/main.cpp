#include "builder/editor/editorsession.h"
#include "builder/editor/mainframe.h"
#include "core/model/workfolder.h"
#include "core/render/pagerenderer.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    brevix::prepareRuntimeEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brevix "));
    QApplication::setOrganizationName(QStringLiteral("Brevix"));
    brevix::installPanelFonts();

    brevix::WorkFolder work;
    work.ensureExists();
    work.removeSaveOpenTemps();
    brevix::EditorSession session(work);
    const QString settingsPath = brevix::BuilderSettings::defaultPath();
    session.settings = brevix::BuilderSettings::read(settingsPath);
    session.interfaceLanguage.set(brevix::BuilderSettings::readLanguage(settingsPath));
    brevix::MainFrame window(session);
    // Without a window manager "maximised" means nothing: take the screen explicitly.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    window.startUp(app.arguments().mid(1));
    return app.exec();
}
