#include "builder/compiler/mainframewiring.h"

#include "builder/common/openlocal.h"
#include "builder/common/ownedwindow.h"
#include "builder/compiler/buildcommands.h"
#include "builder/compiler/compilecheckframe.h"
#include "builder/devicelink/downloaddialog.h"
#include "builder/devicelink/downloadportdialog.h"
#include "builder/devicelink/firmwaredialog.h"
#include "builder/editor/actionids.h"
#include "builder/editor/mainframe.h"
#include "builder/editor/structurep.h"
#include "builder/start/aboutbox.h"
#include "builder/start/startscreen.h"
#include "core/devicelink/portchoice.h"

#include <QAction>
#include <QDockWidget>
#include <QFileDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QTimer>

namespace brevix {

namespace {

// Commands that talk to the panel or build from the project are usable only while a project is
// loaded; F5 and the firmware upgrade follow them so the menus and tool bars agree.
void enableWithProject(MainFrame &frame, const char *name)
{
    QAction *a = frame.action(name);
    if (!a)
        return;
    a->setEnabled(frame.projectLoaded());
    QObject::connect(&frame, &MainFrame::projectLoadedChanged, a,
                     [&frame, a] { a->setEnabled(frame.projectLoaded()); });
}

// The port chosen with F5 in this run, else the one kept in Builder.ini or the only one there is.
QString downloadPortOf(MainFrame &frame)
{
    const QString chosen = frame.session().settings.comPort;
    return chosen.isEmpty() ? defaultDownloadPort() : chosen;
}

// The one instance of a dialog that talks to the panel, in the interface language and preset with
// the download port.
template <class Dialog> Dialog *portDialog(MainFrame &frame)
{
    auto *dialog = ownedWindow<Dialog>(&frame, frame.session().interfaceLanguage);
    dialog->setPort(downloadPortOf(frame));
    return dialog;
}

BuildCommandHooks hooksFor(MainFrame &frame, CompileCheckFrame *checkFrame, QDockWidget *dock)
{
    BuildCommandHooks h;
    h.window = &frame;
    h.language = frame.language();
    h.project = &frame.project();
    h.checkFrame = checkFrame;
    // The list stays up while the check finds errors and goes once it finds none.
    h.setCheckListVisible = [dock](bool visible) { dock->setVisible(visible); };
    h.projectPath = [&frame] { return frame.session().projectPath; };
    h.save = [&frame] { frame.Save(); };
    h.showWorkingParameters = [&frame] {
        if (QAction *a = frame.action(ActionId::AppWorkingParameters); a && a->isEnabled())
            a->trigger();
    };
    h.projectChanged = [&frame] {
        frame.session().setModified(true);
        for (QMdiSubWindow *window : frame.mdiArea()->subWindowList()) {
            if (auto *editor = qobject_cast<StructureP *>(window->widget()))
                editor->PageRefresh();
        }
    };
    h.statusText = [&frame] { return frame.statusPanel(0)->text(); };
    h.setStatusText = [&frame](const QString &text) { frame.setStatusText(0, text); };
    h.showDownloadDialog = [&frame] {
        auto *dialog = portDialog<DownloadDialog>(frame);
        dialog->setFolder(frame.session().work.path());
        dialog->exec();
    };
    h.startDetached = [&frame](const QString &program, const QStringList &arguments,
                               const QString &folder) {
        // The simulator speaks the editor's language.
        QProcess process;
        process.setProgram(program);
        process.setArguments(arguments);
        process.setWorkingDirectory(folder);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("BREVIX_LANG"), frame.session().interfaceLanguage.code());
        process.setProcessEnvironment(environment);
        return process.startDetached();
    };
    h.openFolder = [&frame](const QString &folder) {
        openLocalPath(
            &frame, frame.language(), folder,
            {QStringLiteral("更新包已保存在: "), QStringLiteral("The update package is in: ")});
    };
    h.askPackagePath = [&frame](const QString &proposed) {
        return QFileDialog::getSaveFileName(
            &frame,
            frame.session().text(QStringLiteral("保存项目文件"),
                                 QStringLiteral("Save project file")),
            proposed,
            frame.session().text(QStringLiteral("Dat文件 (*.Dat);;All Files (*)"),
                                 QStringLiteral("Dat files (*.Dat);;All Files (*)")));
    };
    return h;
}

} // namespace

void wireBuildCommands(MainFrame &frame)
{
    auto *dock = new QDockWidget(&frame);
    dock->setObjectName(QStringLiteral("CompileCheckDock"));
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    dock->setTitleBarWidget(new QWidget(dock));
    auto *checkFrame = new CompileCheckFrame(frame.session().interfaceLanguage, dock);
    dock->setWidget(checkFrame);
    frame.addDockWidget(Qt::BottomDockWidgetArea, dock);
    dock->hide();
    QObject::connect(checkFrame, &CompileCheckFrame::closed, dock, &QWidget::hide);
    QObject::connect(checkFrame, &CompileCheckFrame::hintChanged, &frame,
                     [&frame](const QString &hint) { frame.setStatusText(0, hint); });
    QObject::connect(
        checkFrame, &CompileCheckFrame::showElement, &frame,
        [&frame](const QString &caption, int slot) { frame.LookupFrmShow(caption, slot); });

    const auto wire = [&frame, checkFrame, dock](const char *name, BuildCommand command) {
        QAction *a = frame.action(name);
        if (!a)
            return;
        enableWithProject(frame, name);
        QObject::connect(a, &QAction::triggered, &frame, [&frame, checkFrame, dock, command] {
            if (!frame.projectLoaded())
                return;
            runBuildCommand(command, hooksFor(frame, checkFrame, dock));
        });
    };
    if (QAction *check = frame.action(ActionId::AppCompileCheck)) {
        enableWithProject(frame, ActionId::AppCompileCheck);
        QObject::connect(check, &QAction::triggered, &frame, [&frame, checkFrame, dock] {
            if (frame.projectLoaded())
                runCheckCommand(hooksFor(frame, checkFrame, dock));
        });
    }
    wire(ActionId::AppDownload, BuildCommand::Download);
    wire(ActionId::DebugOffline, BuildCommand::OfflineSimulation);
    wire(ActionId::DebugOnline, BuildCommand::OnlineSimulation);
    wire(ActionId::AppUpdatePackage, BuildCommand::UpdatePackage);
}

// F5 chooses the port that download and firmware upgrade open; it is kept in Builder.ini at once
// so that builder-cli and the update program started meanwhile use it too.
void wirePortCommands(MainFrame &frame)
{
    frame.setStatusText(2, downloadPortStatusText(downloadPortOf(frame)));
    if (QAction *a = frame.action(ActionId::AppPortSettings)) {
        enableWithProject(frame, ActionId::AppPortSettings);
        QObject::connect(a, &QAction::triggered, &frame, [&frame] {
            auto *dialog = portDialog<DownloadPortDialog>(frame);
            if (dialog->exec() != QDialog::Accepted)
                return;
            frame.session().settings.comPort = dialog->port();
            QSettings ini(frame.settingsPath(), QSettings::IniFormat);
            writeDownloadPort(ini, dialog->port());
            frame.setStatusText(2, downloadPortStatusText(dialog->port()));
        });
    }
    if (QAction *a = frame.action(ActionId::AppFirmwareUpgrade)) {
        enableWithProject(frame, ActionId::AppFirmwareUpgrade);
        QObject::connect(a, &QAction::triggered, &frame,
                         [&frame] { portDialog<FirmwareDialog>(frame)->exec(); });
    }
}

void wireStartAndAbout(MainFrame &frame)
{
    if (QAction *about = frame.action(ActionId::HelpAbout)) {
        about->setEnabled(true);
        QObject::connect(about, &QAction::triggered, &frame,
                         [&frame] { ownedWindow<AboutBox>(&frame)->exec(); });
    }
    QObject::connect(&frame, &MainFrame::startScreenWanted, &frame, [&frame] {
        StartScreen *screen = ownedWindow<StartScreen>(&frame, frame.session().interfaceLanguage);
        QAction *recent = frame.action(ActionId::FileRecent);
        screen->setRecentPath(recent ? recent->property("path").toString() : QString());
        screen->setChoiceHandler([&frame](StartScreen::Choice choice) {
            switch (choice) {
            case StartScreen::Choice::NewFile:
                frame.New();
                break;
            case StartScreen::Choice::LastFile:
                frame.OpenRecent();
                break;
            case StartScreen::Choice::OpenFile:
                frame.Open();
                break;
            case StartScreen::Choice::Examples:
                frame.OpenExample();
                break;
            case StartScreen::Choice::None:
                break;
            }
        });
        screen->run();
    });
}

} // namespace brevix
