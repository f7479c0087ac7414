#include "builder/settings/settingswiring.h"

#include "builder/common/ownedwindow.h"
#include "builder/editor/actionids.h"
#include "builder/editor/elementdialogs.h"
#include "builder/editor/mainframe.h"
#include "builder/editor/structurep.h"
#include "builder/settings/alarmsetdialog.h"
#include "builder/settings/keyleddialog.h"
#include "builder/settings/systemsetdialog.h"
#include "core/settings/devicedatabase.h"
#include "core/settings/projectinitialize.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>

namespace brevix {

namespace {

void enableWithProject(MainFrame &frame, const char *name)
{
    QAction *a = frame.action(name);
    if (!a)
        return;
    a->setEnabled(frame.projectLoaded());
    QObject::connect(&frame, &MainFrame::projectLoadedChanged, a,
                     [&frame, a] { a->setEnabled(frame.projectLoaded()); });
}

// Status panels 1 and 2: the panel model and link 1's family with its line settings.
void showSettingsStatus(MainFrame &frame)
{
    if (!frame.projectLoaded())
        return;
    DeviceDatabase database;
    const QStringList families = database.open() ? database.LoadDeviceSort() : QStringList{};
    const SettingsStatusTexts texts =
        settingsStatusTexts(frame.project().settings(), families, frame.language());
    frame.setStatusText(1, texts.model);
    frame.setStatusText(2, texts.link1);
}

// The settings changed: the project is modified, and the open pages take the model's size and
// are drawn again.
void settingsChanged(MainFrame &frame)
{
    frame.session().setModified(true);
    for (QMdiSubWindow *window : frame.mdiArea()->subWindowList()) {
        if (auto *editor = qobject_cast<StructureP *>(window->widget())) {
            editor->StructureGridding();
            editor->PageRefresh();
        }
    }
    showSettingsStatus(frame);
}

// After Open: the stored values meet the rules of the project's controller family. Without a
// readable device database the project is left as it was and the user is told which file failed.
void initializeOpenedProject(MainFrame &frame)
{
    const InitializeOutcome outcome =
        initializeProject(frame.project().settings(), DeviceDatabase::defaultPath());
    if (!outcome.result.ok()) {
        QMessageBox::warning(&frame, kBuilderTitle, frame.session().text(outcome.result.message()));
        return;
    }
    if (outcome.changed)
        frame.session().setModified(true);
    showSettingsStatus(frame);
}

} // namespace

QList<QWidget *> settingsWindows(QWidget *owner, InterfaceLanguage &language)
{
    return {
        ownedWindow<SystemSetDialog>(owner, language),
        ownedWindow<KeyLedDialog>(owner, language),
        ownedWindow<AlarmSetDialog>(owner, language),
    };
}

void addWorkingParameters(ElementDialogs &dialogs, InterfaceLanguage &language)
{
    dialogs.setWorkingParameters([&language](QWidget *parent, Project &project) {
        return ownedWindow<SystemSetDialog>(parent, language)->edit(project);
    });
}

void wireSettingsCommands(MainFrame &frame)
{
    InterfaceLanguage &language = frame.session().interfaceLanguage;
    auto *system = ownedWindow<SystemSetDialog>(&frame, language);
    auto *keyLed = ownedWindow<KeyLedDialog>(&frame, language);
    auto *alarms = ownedWindow<AlarmSetDialog>(&frame, language);
    QObject::connect(system, &SystemSetDialog::settingsStored, &frame,
                     [&frame] { settingsChanged(frame); });
    QObject::connect(keyLed, &KeyLedDialog::settingsStored, &frame,
                     [&frame] { frame.session().setModified(true); });
    QObject::connect(alarms, &AlarmSetDialog::settingsStored, &frame,
                     [&frame] { frame.session().setModified(true); });
    QObject::connect(&frame, &MainFrame::projectOpened, &frame,
                     [&frame] { initializeOpenedProject(frame); });
    QObject::connect(&frame, &MainFrame::projectLoadedChanged, &frame,
                     [&frame] { showSettingsStatus(frame); });
    QObject::connect(&language, &InterfaceLanguage::changed, &frame,
                     [&frame] { showSettingsStatus(frame); });

    for (const char *name :
         {ActionId::AppWorkingParameters, ActionId::AppKeyboardLed, ActionId::AppAlarms})
        enableWithProject(frame, name);
    QObject::connect(
        frame.action(ActionId::AppWorkingParameters), &QAction::triggered, &frame,
        [&frame] { frame.session().dialogs.openWorkingParameters(&frame, frame.project()); });
    QObject::connect(frame.action(ActionId::AppKeyboardLed), &QAction::triggered, keyLed,
                     [&frame, keyLed] { keyLed->edit(frame.project()); });
    QObject::connect(frame.action(ActionId::AppAlarms), &QAction::triggered, alarms,
                     [&frame, alarms] { alarms->edit(frame.project()); });
}

} // namespace brevix
