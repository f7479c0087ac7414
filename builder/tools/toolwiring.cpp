#include "builder/tools/toolwiring.h"

#include "builder/common/ownedwindow.h"
#include "builder/editor/actionids.h"
#include "builder/editor/mainframe.h"
#include "builder/editor/structurep.h"
#include "builder/tools/batchmodifydialog.h"
#include "builder/tools/lookupframe.h"
#include "builder/tools/multiplecopydialog.h"
#include "builder/tools/statisticsframe.h"
#include "builder/tools/tooldevices.h"
#include "builder/tools/usagepreview.h"
#include "core/tools/elementstatistics.h"
#include "core/tools/usagepicture.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

namespace brevix {

namespace {

// The page the tools work on: the active editor's, else the current one.
int toolPage(MainFrame &frame)
{
    if (StructureP *editor = frame.activeEditor())
        return editor->page();
    const int page = frame.project().currentPage;
    return frame.project().PageExists(page) ? page : 0;
}

QString pageTitle(const Project &project, int page)
{
    const PageRecord &r = project.record(page);
    return r.PageStrings[PageNumberText].text() + QLatin1Char(':') + r.PageStrings[PageName].text();
}

// Where a saved picture is proposed: beside the project.
QString projectFolder(MainFrame &frame)
{
    const QFileInfo info(frame.session().projectPath);
    return info.exists() ? info.absolutePath() : QString();
}

int previewZoom(MainFrame &frame)
{
    const auto *scale = frame.findChild<QComboBox *>(QStringLiteral("PreviewScale"));
    if (!scale)
        return 100;
    return QString(scale->currentText()).remove(QLatin1Char('%')).toInt();
}

// A command that needs a project: enabled while one is loaded.
QAction *projectCommand(MainFrame &frame, const char *name)
{
    QAction *a = frame.action(name);
    a->setEnabled(frame.projectLoaded());
    QObject::connect(&frame, &MainFrame::projectLoadedChanged, a,
                     [&frame, a] { a->setEnabled(frame.projectLoaded()); });
    return a;
}

void showUsagePreview(MainFrame &frame)
{
    StructureP *editor = frame.activeEditor();
    if (!editor)
        return;
    editor->clearSelection();
    const int page = editor->page();
    Project &project = frame.project();
    EditorSession &session = frame.session();
    const QImage picture =
        usagePicture(project, page, session.renderOptions(), toolDevicesFor(project));
    const QString name = project.record(page).PageStrings[PageNumberText].text() +
                         session.text(QStringLiteral("号画面D"), QStringLiteral("#Window_D"));
    auto *preview = ownedWindow<UsagePreview>(&frame, session.interfaceLanguage);
    preview->setPicture(picture, previewZoom(frame), name, projectFolder(frame));
    // Full screen: the whole screen the main window is on.
    if (QScreen *screen = frame.screen())
        preview->setGeometry(screen->geometry());
    preview->setWindowState(Qt::WindowMaximized);
    preview->exec();
}

void showStatistics(MainFrame &frame)
{
    const int page = toolPage(frame);
    if (page <= 0)
        return;
    Project &project = frame.project();
    EditorSession &session = frame.session();
    const QString name =
        project.record(page).PageStrings[PageNumberText].text() +
        session.text(QStringLiteral("号画面统计信息"), QStringLiteral("#Window Info"));
    auto *frameWindow = ownedWindow<StatisticsFrame>(&frame, session.interfaceLanguage);
    frameWindow->showStatistics(countElements(project.record(page)), pageTitle(project, page), name,
                                projectFolder(frame));
    frameWindow->exec();
}

void showLookup(MainFrame &frame)
{
    auto *lookup = ownedWindow<LookupFrame>(&frame, frame.session().interfaceLanguage);
    lookup->setProject(&frame.project(), toolDevicesFor(frame.project()));
    lookup->show();
    lookup->raise();
    lookup->activateWindow();
}

void showBatchModify(MainFrame &frame)
{
    EditorSession &session = frame.session();
    auto *dialog = ownedWindow<BatchModifyDialog>(&frame, session.interfaceLanguage);
    BatchModifyDialog::Hooks hooks;
    hooks.project = &frame.project();
    hooks.currentPage = toolPage(frame);
    hooks.closeEditors = [&frame] { frame.closeAllEditors(); };
    hooks.changed = [&frame, &session] {
        // The change cannot be undone: no history may hold a page from before it.
        session.undo.reset();
        session.setModified(true);
        frame.PageCountRefresh();
    };
    dialog->setHooks(std::move(hooks));
    dialog->exec();
}

void showMultipleCopy(MainFrame &frame)
{
    StructureP *editor = frame.activeEditor();
    if (!editor || !editor->hasSingleSelection())
        return;
    EditorSession &session = frame.session();
    auto *dialog = ownedWindow<MultipleCopyDialog>(&frame, session.interfaceLanguage);
    const int page = editor->page();
    const int slot = frame.project().currentSlot;
    dialog->setRunner([&frame, &session, editor, page, slot](const MultipleCopySettings &s) {
        Project &project = frame.project();
        MultipleCopyOutcome outcome =
            multipleCopy(project, page, slot, s, editor->pageSize(), toolDevicesFor(project));
        if (!outcome.result.ok())
            return outcome;
        for (int copy : outcome.newSlots)
            editor->OrganRepaint(copy);
        project.currentPage = page;
        session.EditFileBackup();
        frame.updateSelectionCommands();
        return outcome;
    });
    dialog->exec();
    dialog->setRunner({});
}

} // namespace

void showElementOf(MainFrame &frame, int page, int slot)
{
    if (!frame.project().PageExists(page))
        return;
    StructureP *editor = frame.editorForPage(page);
    if (editor) {
        frame.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(editor->parentWidget()));
    } else {
        frame.project().currentPage = page;
        editor = frame.openPageEditor(page);
    }
    if (!editor)
        return;
    editor->clearSelection();
    editor->markSlot(slot);
}

void wireProjectTools(MainFrame &frame)
{
    QObject::connect(projectCommand(frame, ActionId::ToolsRegisterLookup), &QAction::triggered,
                     &frame, [&frame] { showLookup(frame); });
    QObject::connect(projectCommand(frame, ActionId::ViewUsagePreview), &QAction::triggered, &frame,
                     [&frame] { showUsagePreview(frame); });
    QObject::connect(projectCommand(frame, ActionId::ToolsStatistics), &QAction::triggered, &frame,
                     [&frame] { showStatistics(frame); });
    QObject::connect(projectCommand(frame, ActionId::AppBatchModify), &QAction::triggered, &frame,
                     [&frame] { showBatchModify(frame); });
    QObject::connect(frame.action(ActionId::EditMultipleCopy), &QAction::triggered, &frame,
                     [&frame] { showMultipleCopy(frame); });
    if (auto *scale = frame.findChild<QComboBox *>(QStringLiteral("PreviewScale")))
        scale->setEnabled(true);
    auto *lookup = ownedWindow<LookupFrame>(&frame, frame.session().interfaceLanguage);
    QObject::connect(lookup, &LookupFrame::showElement, &frame,
                     [&frame](int page, int slot) { showElementOf(frame, page, slot); });
}

} // namespace brevix
