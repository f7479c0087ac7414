#include "builder/editor/editorwiring.h"

#include "builder/common/ownedwindow.h"
#include "builder/compiler/mainframewiring.h"
#include "builder/editor/actionids.h"
#include "builder/editor/mainframe.h"
#include "builder/elements/devicehelpwiring.h"
#include "builder/elements/dynamictextdialog.h"
#include "builder/elements/textdialog.h"
#include "builder/language/languageswitch.h"
#include "builder/pictures/colordialog.h"
#include "builder/settings/settingswiring.h"
#include "builder/start/aboutbox.h"
#include "builder/start/startscreen.h"
#include "builder/tools/batchmodifydialog.h"
#include "builder/tools/lookupframe.h"
#include "builder/tools/multiplecopydialog.h"
#include "builder/tools/statisticsframe.h"
#include "builder/tools/toolwiring.h"
#include "builder/tools/usagepreview.h"
#include "core/model/elementkind.h"
#include "core/text/qttranslations.h"

#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace brevix {

namespace {

template <class Dialog>
void addDialog(ElementDialogs &dialogs, ElementKind kind, InterfaceLanguage &language)
{
    dialogs.add(kindCode(kind), [&language](QWidget *parent, Project &project, int page, int slot) {
        return ownedWindow<Dialog>(parent, language)->edit(project, page, slot);
    });
}

void applyLanguage(MainFrame &frame, Language language)
{
    useQtTranslations(language);
    const Result applied = applyLanguageFile(language, &frame, frame.session().interfaceLanguage);
    if (!applied)
        QMessageBox::warning(&frame, kBuilderTitle, frame.session().text(applied.message()));
}

void wireLanguage(MainFrame &frame)
{
    InterfaceLanguage &language = frame.session().interfaceLanguage;
    QObject::connect(&language, &InterfaceLanguage::changed, &frame,
                     [&frame](Language chosen) { applyLanguage(frame, chosen); });
    useQtTranslations(language.current());
    // The designed texts are Chinese; a stored English choice is applied once the window is up.
    if (!language.chinese())
        QTimer::singleShot(0, &frame, [&frame] { applyLanguage(frame, Language::English); });
}

// Every element dialog's "?" opens the device help of the main window's project.
void wireDeviceHelp(MainFrame &frame)
{
    QPointer<MainFrame> guard(&frame);
    for (ElementDialog *dialog : frame.findChildren<ElementDialog *>(Qt::FindDirectChildrenOnly)) {
        QObject::connect(dialog, &ElementDialog::deviceHelpRequested, &frame, [guard](int link) {
            if (guard)
                showDeviceHelpOf(*guard, link);
        });
    }
}

} // namespace

QList<QWidget *> createLanguageWindows(QWidget *owner, InterfaceLanguage &language)
{
    return QList<QWidget *>{
               ownedWindow<TextDialog>(owner, language),
               ownedWindow<DynamicTextDialog>(owner, language),
               ownedWindow<MyColorDialog>(owner),
               ownedWindow<StartScreen>(owner, language),
               ownedWindow<AboutBox>(owner),
               ownedWindow<LookupFrame>(owner, language),
               ownedWindow<UsagePreview>(owner, language),
               ownedWindow<StatisticsFrame>(owner, language),
               ownedWindow<BatchModifyDialog>(owner, language),
               ownedWindow<MultipleCopyDialog>(owner, language),
           } +
           settingsWindows(owner, language);
}

void addElementDialogs(ElementDialogs &dialogs, InterfaceLanguage &language)
{
    addDialog<TextDialog>(dialogs, ElementKind::Text, language);
    addDialog<DynamicTextDialog>(dialogs, ElementKind::DynamicText, language);
    addWorkingParameters(dialogs, language);
}

void wireMainFrame(MainFrame &frame)
{
    EditorSession &session = frame.session();
    addElementDialogs(session.dialogs, session.interfaceLanguage);
    createLanguageWindows(&frame, session.interfaceLanguage);
    wireLanguage(frame);
    wireDeviceHelp(frame);
    wireBuildCommands(frame);
    wirePortCommands(frame);
    wireStartAndAbout(frame);
    wireProjectTools(frame);
    wireSettingsCommands(frame);
}

} // namespace brevix
