#include "builder/editor/editorwiring.h"

#include "builder/common/ownedwindow.h"
#include "builder/compiler/mainframewiring.h"
#include "builder/editor/actionids.h"
#include "builder/editor/mainframe.h"
#include "builder/editor/pageattributesdialog.h"
#include "builder/elements/asciichinesedialog.h"
#include "builder/elements/bargraphdialog.h"
#include "builder/elements/bitswitchdialog.h"
#include "builder/elements/datetimedialog.h"
#include "builder/elements/devicehelpwiring.h"
#include "builder/elements/dynamictextdialog.h"
#include "builder/elements/functionkeydialog.h"
#include "builder/elements/lampdialog.h"
#include "builder/elements/picturechoice.h"
#include "builder/elements/picturedialog.h"
#include "builder/elements/registerdialog.h"
#include "builder/elements/shapedialog.h"
#include "builder/elements/textdialog.h"
#include "builder/elements/trendgraphdialog.h"
#include "builder/language/languageswitch.h"
#include "builder/macros/macroeditframe.h"
#include "builder/pictures/bmpextenddialog.h"
#include "builder/pictures/colordialog.h"
#include "builder/pictures/metafileframe.h"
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
#include "core/model/projectfile.h"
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

// Key targets are written while the page attributes dialog is open, Cancel or not.
void wirePageAttributes(MainFrame &frame)
{
    for (auto *dialog : frame.findChildren<PageAttributesDialog *>(Qt::FindDirectChildrenOnly)) {
        QObject::connect(dialog, &PageAttributesDialog::keyTargetWritten, &frame,
                         [&frame] { frame.session().setModified(true); });
    }
}

// F11, the tree's clock macro node and the menu open the macro editor of a saved project; a
// project never saved has no store beside it yet, so it is saved first.
void wireClockMacro(MainFrame &frame)
{
    QAction *command = frame.action(ActionId::AppClockMacro);
    command->setEnabled(frame.projectLoaded());
    QObject::connect(&frame, &MainFrame::projectLoadedChanged, command,
                     [&frame, command] { command->setEnabled(frame.projectLoaded()); });
    QObject::connect(command, &QAction::triggered, &frame, [&frame] {
        EditorSession &session = frame.session();
        if (session.projectPath.isEmpty() || session.projectPath == kUnsavedProjectPath) {
            QMessageBox::warning(&frame, kBuilderTitle,
                                 session.text(QStringLiteral(" 请先保存此新工程 ！"),
                                              QStringLiteral(" Please save this new project!")));
            frame.Save();
            return;
        }
        auto *editor = ownedWindow<MacroEditFrame>(&frame, session.interfaceLanguage);
        editor->showFor(session.project, session.projectPath);
    });
    // The build compiles the stored macro; an open editor without unsaved edits shows it again.
    for (const char *build : {ActionId::AppDownload, ActionId::DebugOffline, ActionId::DebugOnline,
                              ActionId::AppUpdatePackage}) {
        QObject::connect(frame.action(build), &QAction::triggered, &frame, [&frame] {
            auto *editor = frame.findChild<MacroEditFrame *>(QString(), Qt::FindDirectChildrenOnly);
            if (editor && editor->isVisible() && !editor->modified() &&
                editor->projectPath() == frame.session().projectPath)
                editor->ADOLoadFile();
        });
    }
}

// The picture library window: from the Application menu to manage the pictures, and from the
// picture element dialog to choose one (adding pictures on the way).
void wirePictureLibrary(MainFrame &frame)
{
    setPictureChooser([guard = QPointer<MainFrame>(&frame)](QWidget *parent, Project &project,
                                                            InterfaceLanguage &language,
                                                            int current) -> std::optional<int> {
        if (!guard || !guard->session().pictures().isOpen())
            return choosePictureFromList(parent, project, language, current);
        return MetaFileFrame::choosePicture(parent, guard->session().pictures(), language, current);
    });
    QAction *command = frame.action(ActionId::AppPictureLibrary);
    command->setEnabled(frame.projectLoaded());
    QObject::connect(&frame, &MainFrame::projectLoadedChanged, command,
                     [&frame, command] { command->setEnabled(frame.projectLoaded()); });
    QObject::connect(command, &QAction::triggered, &frame, [&frame] {
        EditorSession &session = frame.session();
        // The library lives beside the project file, so a new project is saved first.
        if (!session.pictures().isOpen()) {
            QMessageBox::warning(&frame, kBuilderTitle,
                                 session.text(QStringLiteral(" 请先保存此新工程 ！"),
                                              QStringLiteral(" Please save this new project!")));
            frame.Save();
            return;
        }
        auto *library = ownedWindow<MetaFileFrame>(&frame, session.interfaceLanguage);
        library->setLibrary(&session.pictures());
        library->exec();
    });
}

} // namespace

QList<QWidget *> createLanguageWindows(QWidget *owner, InterfaceLanguage &language)
{
    return QList<QWidget *>{
               ownedWindow<TextDialog>(owner, language),
               ownedWindow<DynamicTextDialog>(owner, language),
               ownedWindow<FunctionKeyDialog>(owner, language),
               ownedWindow<PageAttributesDialog>(owner, language),
               ownedWindow<RegisterDialog>(owner, language),
               ownedWindow<LampDialog>(owner, language),
               ownedWindow<BitSwitchDialog>(owner, language),
               ownedWindow<TrendGraphDialog>(owner, language),
               ownedWindow<BarGraphDialog>(owner, language),
               ownedWindow<DateTimeDialog>(owner, language),
               ownedWindow<AsciiChineseDialog>(owner, language),
               ownedWindow<ShapeDialog>(owner, language),
               ownedWindow<PictureDialog>(owner, language),
               ownedWindow<MyColorDialog>(owner),
               ownedWindow<MacroEditFrame>(owner, language),
               ownedWindow<MetaFileFrame>(owner, language),
               ownedWindow<BmpExtendDialog>(owner),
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
    addDialog<FunctionKeyDialog>(dialogs, ElementKind::FunctionKey, language);
    dialogs.setPageAttributes([&language](QWidget *parent, Project &project, int page) {
        return ownedWindow<PageAttributesDialog>(parent, language)->edit(project, page);
    });
    addDialog<RegisterDialog>(dialogs, ElementKind::Register, language);
    addDialog<LampDialog>(dialogs, ElementKind::Lamp, language);
    addDialog<BitSwitchDialog>(dialogs, ElementKind::BitSwitch, language);
    addDialog<TrendGraphDialog>(dialogs, ElementKind::TrendGraph, language);
    addDialog<BarGraphDialog>(dialogs, ElementKind::BarGraph, language);
    addDialog<PictureDialog>(dialogs, ElementKind::Picture, language);
    addDialog<AsciiChineseDialog>(dialogs, ElementKind::AsciiChinese, language);
    addDialog<DateTimeDialog>(dialogs, ElementKind::Date, language);
    addDialog<DateTimeDialog>(dialogs, ElementKind::Time, language);
    for (ElementKind shape :
         {ElementKind::Rectangle, ElementKind::Rectangle21, ElementKind::Rectangle22,
          ElementKind::Rectangle23, ElementKind::Rectangle24, ElementKind::Scale,
          ElementKind::Ellipse, ElementKind::Line})
        addDialog<ShapeDialog>(dialogs, shape, language);
    addWorkingParameters(dialogs, language);
}

void wireMainFrame(MainFrame &frame)
{
    EditorSession &session = frame.session();
    setPictureLibrarySource([guard = QPointer<EditorSession>(&session)](const Project &) {
        return guard ? &guard->pictures() : nullptr;
    });
    addElementDialogs(session.dialogs, session.interfaceLanguage);
    createLanguageWindows(&frame, session.interfaceLanguage);
    wireLanguage(frame);
    wireDeviceHelp(frame);
    wirePageAttributes(frame);
    wireBuildCommands(frame);
    wirePortCommands(frame);
    wireStartAndAbout(frame);
    wireProjectTools(frame);
    wireClockMacro(frame);
    wirePictureLibrary(frame);
    wireSettingsCommands(frame);
}

} // namespace brevix
