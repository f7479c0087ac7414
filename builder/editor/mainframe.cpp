#include "builder/editor/mainframe.h"
#include "builder/editor/actionids.h"
#include "builder/editor/mdilayout.h"

#include "builder/editor/editorwiring.h"
#include "builder/editor/elementlistdock.h"
#include "builder/editor/pagecanvas.h"
#include "builder/editor/structurep.h"
#include "core/editing/statustext.h"
#include "core/model/elementkind.h"
#include "core/model/projectfile.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QDockWidget>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

namespace brevix {

MainFrame::MainFrame(EditorSession &session, QWidget *parent)
    : QMainWindow(parent), m_session(session), m_settingsPath(BuilderSettings::defaultPath())
{
    setObjectName(QStringLiteral("MainFrm"));
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("MDIClient"));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    buildMenus();
    buildToolBars();
    buildStatusBar();
    buildProjectPanel();
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &MainFrame::onSubWindowActivated);
    connect(&m_session, &EditorSession::modifiedChanged, this, &MainFrame::onModifiedChanged);
    connect(&m_session, &EditorSession::clipboardChanged, this, &MainFrame::onClipboardChanged);
    connect(&m_session.interfaceLanguage, &InterfaceLanguage::changed, this,
            &MainFrame::onLanguageChanged);
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &MainFrame::readClipboard);
    // Joining the clipboard watch looks at what is there already: a copy made in another
    // editor before this one started can be pasted at once.
    QTimer::singleShot(0, this, &MainFrame::readClipboard);

    auto on = [this](const char *name, auto slot) {
        connect(action(name), &QAction::triggered, this, slot);
    };
    on(ActionId::FileNew, [this] { New(); });
    on(ActionId::FileOpen, [this] { Open(); });
    on(ActionId::FileSave, [this] { Save(); });
    on(ActionId::FileSaveAs, [this] { SaveAs(); });
    on(ActionId::FilePrint, [this] { printPage(); });
    on(ActionId::FilePrinterSetup, [this] { printerSetup(); });
    on(ActionId::FileExportPicture, [this] { exportPicture(); });
    on(ActionId::FileRecent, [this] { OpenRecent(); });
    on(ActionId::FileOpenExample, [this] { OpenExample(); });
    on(ActionId::FileExit, [this] { close(); });
    on(ActionId::EditCut, [this] { cut(); });
    on(ActionId::EditCopy, [this] { copy(); });
    on(ActionId::EditPaste, [this] { paste(); });
    on(ActionId::EditUndo, [this] { undo(); });
    on(ActionId::EditRedo, [this] { redo(); });
    on(ActionId::EditCopyPage, [this] { copyPage(); });
    on(ActionId::EditPastePage, [this] { pastePage(); });
    on(ActionId::EditLock, [this] {
        if (StructureP *e = activeEditor())
            e->hasAreaSelection() ? e->setLocked(true) : e->N3Click();
    });
    on(ActionId::EditUnlock, [this] {
        if (StructureP *e = activeEditor())
            e->setLocked(false);
    });
    on(ActionId::SendToBack, [this] {
        if (StructureP *e = activeEditor())
            e->MovSubstrateNClick();
    });
    for (int n = 1; n <= 9; ++n) {
        connect(action(ActionId::alignment(n)), &QAction::triggered, this, [this, n] {
            if (StructureP *e = activeEditor())
                e->AlignComponent(n);
        });
    }
    on(ActionId::ViewStandardBar,
       [this](bool v) { findChild<QToolBar *>(QStringLiteral("StandardBar"))->setVisible(v); });
    on(ActionId::ViewDesignBar,
       [this](bool v) { findChild<QToolBar *>(QStringLiteral("DesignBar"))->setVisible(v); });
    on(ActionId::ViewFunctionBar,
       [this](bool v) { findChild<QToolBar *>(QStringLiteral("FunctionBar"))->setVisible(v); });
    on(ActionId::ViewStatusBar, [this](bool v) { statusBar()->setVisible(v); });
    on(ActionId::ToolsNewPage, [this] { newPage(); });
    on(ActionId::ToolsPageAttributes, [this] { pageAttributes(); });
    on(ActionId::ToolsDeletePage, [this] { deletePage(true); });
    for (ElementKind kind : ActionId::kToolKinds) {
        connect(action(ActionId::toolFor(kind)), &QAction::triggered, this,
                [this, kind] { selectTool(kindCode(kind)); });
    }
    on(ActionId::AppSaveBackup, [this] { saveBackupDialog(); });
    on(ActionId::PersonalShowGrid, [this](bool v) {
        m_session.settings.showGrid = v;
        for (QMdiSubWindow *w : m_mdi->subWindowList())
            if (auto *e = qobject_cast<StructureP *>(w->widget()))
                e->StructureGridding();
    });
    on(ActionId::PersonalGridProperties, [this] { gridDialog(); });
    on(ActionId::PersonalSnapToGrid, [this](bool v) { m_session.settings.snapToGrid = v; });
    on(ActionId::PersonalFontOptimisation, [this](bool v) {
        m_session.settings.fontOptimisation = v;
        // Every open page shows its texts the new way, not only the active one.
        for (QMdiSubWindow *w : m_mdi->subWindowList())
            if (auto *e = qobject_cast<StructureP *>(w->widget()))
                e->PageRefresh();
    });
    on(ActionId::BitOff, [this] {
        m_session.lampsOn = false;
        if (StructureP *e = activeEditor())
            e->PageRefresh();
    });
    on(ActionId::BitOn, [this] {
        m_session.lampsOn = true;
        if (StructureP *e = activeEditor())
            e->PageRefresh();
    });
    on(ActionId::Style1, [this] { setInterfaceStyle(0); });
    on(ActionId::Style2, [this] { setInterfaceStyle(1); });
    on(ActionId::Style3, [this] { setInterfaceStyle(2); });
    on(ActionId::LanguageChinese, [this] { setLanguage(Language::Chinese); });
    on(ActionId::LanguageEnglish, [this] { setLanguage(Language::English); });
    on(ActionId::WindowCascade, [this] { cascadeEditors(); });
    on(ActionId::WindowTileHorizontal, [this] {
        // In rows, as the caption says: each window the full width, one above the other.
        const auto windows = m_mdi->subWindowList();
        const QList<QRect> frames = rowFrames(int(windows.size()), m_mdi->viewport()->size());
        for (int i = 0; i < windows.size(); ++i) {
            windows[i]->showNormal();
            windows[i]->setGeometry(frames[i]);
        }
    });
    on(ActionId::WindowTileVertical, [this] {
        // Side by side: each window gets the full height and an equal share of the width.
        const auto windows = m_mdi->subWindowList();
        if (windows.isEmpty())
            return;
        const int w = m_mdi->viewport()->width() / int(windows.size());
        int x = 0;
        for (QMdiSubWindow *window : windows) {
            window->showNormal();
            window->setGeometry(x, 0, w, m_mdi->viewport()->height());
            x += w;
        }
    });
    on(ActionId::WindowCloseAll, [this] { closeAllEditors(); });
    on(ActionId::HelpTopics, [this] { openHelp(); });
    wireDesktopProgram(ActionId::OpenPaint,
                       {QStringLiteral("kolourpaint"), QStringLiteral("pinta"),
                        QStringLiteral("mtpaint"), QStringLiteral("gimp")},
                       {QStringLiteral("画图程序"), QStringLiteral("paint program")});
    wireDesktopProgram(ActionId::OpenCalculator,
                       {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                        QStringLiteral("galculator"), QStringLiteral("mate-calc"),
                        QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc")},
                       {QStringLiteral("计算器"), QStringLiteral("calculator")});

    // Commands whose parts are built elsewhere stay visible but disabled until wired.
    for (const char *name :
         {ActionId::EditMultipleCopy, ActionId::ViewUsagePreview, ActionId::ToolsRegisterLookup,
          ActionId::ToolsStatistics, ActionId::AppPortSettings, ActionId::AppCompileCheck,
          ActionId::AppDownload, ActionId::AppWorkingParameters, ActionId::AppBatchModify,
          ActionId::AppKeyboardLed, ActionId::AppClockMacro, ActionId::AppAlarms,
          ActionId::AppUpdatePackage, ActionId::AppFirmwareUpgrade, ActionId::DebugOffline,
          ActionId::DebugOnline, ActionId::HelpAbout})
        action(name)->setEnabled(false);

    m_tick = new QTimer(this);
    m_tick->setInterval(1000);
    connect(m_tick, &QTimer::timeout, this, &MainFrame::tick);
    m_tick->start();
    m_autoSave = new QTimer(this);
    connect(m_autoSave, &QTimer::timeout, this, [this] {
        if (m_session.modified() && m_projectLoaded)
            Save();
    });

    setUpElementList();
    setUpZoom();
    applySettings();
    setProjectLoaded(false);
    updateSelectionCommands();
    resize(1200, 820);
    wireMainFrame(*this);
}

MainFrame::~MainFrame()
{
    // The page windows close while the base classes tear down; their activation signals must not
    // reach a main window that is already half destroyed.
    m_mdi->disconnect(this);
}

void MainFrame::buildStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    const int widths[5] = {360, 160, 160, 130, 170};
    for (int i = 0; i < 5; ++i) {
        m_status[i] = new QLabel(bar);
        m_status[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        m_status[i]->setMinimumWidth(widths[i]);
        m_status[i]->setFrameShape(QFrame::Panel);
        m_status[i]->setFrameShadow(QFrame::Sunken);
        bar->addWidget(m_status[i], i == 0 ? 1 : 0);
    }
    m_status[0]->setText(QStringLiteral(" 就绪"));
    m_status[3]->setText(QStringLiteral(" X: 0  Y: 0"));
}

void MainFrame::setStatusText(int panel, const QString &text)
{
    if (panel >= 0 && panel < 5)
        m_status[panel]->setText(text);
}

void MainFrame::applySettings()
{
    const BuilderSettings &s = m_session.settings;
    action(m_session.chinese() ? ActionId::LanguageChinese : ActionId::LanguageEnglish)
        ->setChecked(true);
    action(ActionId::PersonalShowGrid)->setChecked(s.showGrid);
    action(ActionId::PersonalSnapToGrid)->setChecked(s.snapToGrid);
    action(ActionId::ViewElementList)->setChecked(s.showElementList);
    action(ActionId::PersonalFontOptimisation)->setChecked(s.fontOptimisation);
    QAction *recent = action(ActionId::FileRecent);
    const QString recentPath = pathFromRecentItem(s.lastFileOpenItem);
    recent->setProperty("path", recentPath);
    recent->setEnabled(!recentPath.isEmpty());
    if (s.saveBackup.autoSave) {
        m_autoSave->setInterval(s.saveBackup.intervalMilliseconds());
        m_autoSave->start();
    } else {
        m_autoSave->stop();
    }
    retranslate();
    if (!recentPath.isEmpty())
        recent->setText(s.lastFileOpenItem);
}

void MainFrame::setProjectLoaded(bool loaded)
{
    m_projectLoaded = loaded;
    m_projectDock->setVisible(loaded);
    for (QMenu *menu : m_projectMenus)
        menu->menuAction()->setVisible(loaded);
    for (const char *name :
         {ActionId::FileSave, ActionId::FileSaveAs, ActionId::FilePrint,
          ActionId::FileExportPicture, ActionId::ToolsNewPage, ActionId::EditCopyPage,
          ActionId::ToolsDeletePage, ActionId::PersonalShowGrid, ActionId::PersonalSnapToGrid})
        action(name)->setEnabled(loaded);
    action(ActionId::FileSave)->setEnabled(loaded && m_session.modified());
    action(ActionId::ToolsPageAttributes)
        ->setEnabled(loaded && m_session.dialogs.hasPageAttributes());
    for (QToolBar *bar : m_toolBars) {
        if (bar->objectName() != QLatin1String("StandardBar"))
            bar->setVisible(loaded);
    }
    emit projectLoadedChanged();
}

void MainFrame::onModifiedChanged(bool modified)
{
    action(ActionId::FileSave)->setEnabled(modified && m_projectLoaded);
}

StructureP *MainFrame::activeEditor() const
{
    QMdiSubWindow *window = m_mdi->activeSubWindow();
    if (!window && !m_mdi->subWindowList().isEmpty())
        window = m_mdi->currentSubWindow();
    return window ? qobject_cast<StructureP *>(window->widget()) : nullptr;
}

StructureP *MainFrame::editorForPage(int page) const
{
    for (QMdiSubWindow *window : m_mdi->subWindowList()) {
        auto *editor = qobject_cast<StructureP *>(window->widget());
        if (editor && editor->page() == page)
            return editor;
    }
    return nullptr;
}

StructureP *MainFrame::openPageEditor(int page)
{
    if (StructureP *existing = editorForPage(page)) {
        m_mdi->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(existing->parentWidget()));
        return existing;
    }
    if (!project().PageExists(page))
        return nullptr;
    project().currentPage = page;
    auto *editor = new StructureP(m_session, page);
    // A page opens at the zoom last chosen, so one who works at 200 % need not zoom every page.
    editor->setZoom(m_session.settings.zoom);
    wireEditor(editor);
    const auto existing = m_mdi->subWindowList(QMdiArea::CreationOrder);
    const QRect previous = existing.isEmpty() ? QRect() : existing.last()->geometry();
    QMdiSubWindow *window = m_mdi->addSubWindow(editor);
    window->setWindowIcon(QIcon());
    const QSize canvas = editor->canvas()->size();
    QSize size(canvas.width() + 24, canvas.height() + 44);
    // The frame, and with it the close button, stays in the work area; the page scrolls inside.
    const QSize area = m_mdi->viewport()->size();
    if (!area.isEmpty())
        size = size.boundedTo(area);
    window->resize(size);
    window->move(nextWindowPosition(previous, size, area, kCascadeStep));
    window->show();
    m_mdi->setActiveSubWindow(window);
    return editor;
}

void MainFrame::cascadeEditors()
{
    const auto windows = m_mdi->subWindowList(QMdiArea::CreationOrder);
    QList<QSize> sizes;
    for (QMdiSubWindow *window : windows) {
        window->showNormal();
        const auto *editor = qobject_cast<StructureP *>(window->widget());
        const QSize canvas = editor ? editor->canvas()->size() : window->size();
        sizes << (editor ? QSize(canvas.width() + 24, canvas.height() + 44) : canvas);
    }
    const QList<QRect> frames = cascadeFrames(sizes, m_mdi->viewport()->size(), kCascadeStep);
    for (int i = 0; i < windows.size(); ++i) {
        windows[i]->setGeometry(frames[i]);
        windows[i]->raise();
    }
    if (QMdiSubWindow *active = m_mdi->activeSubWindow())
        active->raise();
}

void MainFrame::wireEditor(StructureP *editor)
{
    connect(editor, &StructureP::selectionChanged, this, &MainFrame::updateSelectionCommands);
    connect(editor, &StructureP::statusMessage, this, &MainFrame::setStatusText);
    connect(editor, &StructureP::zoomChanged, this, [this, editor] {
        m_session.settings.zoom = editor->zoom();
        if (editor == activeEditor())
            showZoomOf(editor);
    });
    connect(editor, &StructureP::pageAttributesRequested, this, &MainFrame::pageAttributes);
    connect(editor, &StructureP::pagePasteRequested, this, &MainFrame::paste);
    connect(editor, &StructureP::cutRequested, this, &MainFrame::cut);
    connect(editor, &StructureP::copyRequested, this, &MainFrame::copy);
    connect(editor, &StructureP::multipleCopyRequested, this,
            [this] { action(ActionId::EditMultipleCopy)->trigger(); });
    connect(editor, &StructureP::pageMenuAboutToShow, this, [this](QMenu *menu) {
        // Items whose windows are not there are disabled rather than doing nothing.
        const std::pair<const char *, const char *> items[] = {
            {"PageRegisterSearch", ActionId::ToolsRegisterLookup},
            {"PageBulkChanges", ActionId::AppBatchModify}};
        for (const auto &[item, command] : items) {
            if (QAction *a = menu->findChild<QAction *>(QString::fromLatin1(item)))
                a->setEnabled(action(command)->isEnabled());
        }
    });
    connect(editor, &StructureP::registerLookupRequested, this,
            [this] { action(ActionId::ToolsRegisterLookup)->trigger(); });
    connect(editor, &StructureP::batchModificationRequested, this,
            [this] { action(ActionId::AppBatchModify)->trigger(); });
}

void MainFrame::closeAllEditors()
{
    for (QMdiSubWindow *window : m_mdi->subWindowList()) {
        window->close();
        delete window;
    }
}

void MainFrame::onSubWindowActivated(QMdiSubWindow *window)
{
    if (!window)
        return;
    auto *editor = qobject_cast<StructureP *>(window->widget());
    if (!editor)
        return;
    editor->activate();
    showZoomOf(editor);
    // Only the active page shows a selection.
    for (QMdiSubWindow *w : m_mdi->subWindowList()) {
        auto *other = qobject_cast<StructureP *>(w->widget());
        if (other && other != editor && other->hasSelection())
            other->clearSelection();
    }
    // The tree follows the active window.
    const QString caption = editor->caption();
    for (QTreeWidgetItem *item :
         m_tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive)) {
        m_rebuildingTree = true;
        m_tree->setCurrentItem(item);
        m_rebuildingTree = false;
    }
    updateSelectionCommands();
}

void MainFrame::selectTool(int kind)
{
    if (kind == int(ElementKind::Picture) && m_session.projectPath == kUnsavedProjectPath) {
        QMessageBox::warning(this, kBuilderTitle,
                             m_session.text(QStringLiteral(" 请先保存此新工程 ！"),
                                            QStringLiteral(" Please save this new project!")));
        Save();
        updateSelectionCommands();
        return;
    }
    project().selectedTool = unsigned(kind);
    updateSelectionCommands();
}

void MainFrame::setLanguage(Language language)
{
    m_session.interfaceLanguage.set(language);
}

void MainFrame::onLanguageChanged()
{
    action(m_session.chinese() ? ActionId::LanguageChinese : ActionId::LanguageEnglish)
        ->setChecked(true);
    retranslate();
    for (QMdiSubWindow *w : m_mdi->subWindowList())
        if (auto *e = qobject_cast<StructureP *>(w->widget()))
            e->retranslate();
    // The status bar speaks the new language too.
    StructureP *active = activeEditor();
    if (active && active->hasSingleSelection())
        setStatusText(0, selectionStatusText(project().record(active->page()),
                                             project().currentSlot, m_session.language()));
    else
        setStatusText(0, m_session.text(QStringLiteral(" 就绪"), QStringLiteral(" Ready")));
    if (m_projectLoaded)
        PageCountRefresh();
}

void MainFrame::setInterfaceStyle(int style)
{
    static const char *names[] = {"Fusion", "Windows", "Fusion"};
    if (QStyle *s = QStyleFactory::create(QString::fromLatin1(names[std::clamp(style, 0, 2)])))
        QApplication::setStyle(s);
    const Qt::ToolButtonStyle buttons =
        style == 2 ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly;
    for (QToolBar *bar : m_toolBars)
        bar->setToolButtonStyle(buttons);
}

void MainFrame::tick()
{
    QString caption = QStringLiteral("Brevix  - [ ") + m_session.projectPath + QStringLiteral(" ]");
    if (windowTitle() != caption)
        setWindowTitle(caption);
    const UndoHistory &history = m_session.undo;
    const bool samePage = history.page() == project().currentPage;
    action(ActionId::EditUndo)->setEnabled(m_projectLoaded && samePage && history.canUndo());
    action(ActionId::EditRedo)->setEnabled(m_projectLoaded && samePage && history.canRedo());
    const QDateTime now = QDateTime::currentDateTime();
    m_status[4]->setText(QLatin1Char(' ') + now.toString(QStringLiteral("yyyy-MM-dd")) +
                         QStringLiteral("  ") + now.toString(QStringLiteral("HH:mm:ss")));
    action(ActionId::ViewStandardBar)
        ->setChecked(findChild<QToolBar *>(QStringLiteral("StandardBar"))->isVisible());
    action(ActionId::ViewDesignBar)
        ->setChecked(findChild<QToolBar *>(QStringLiteral("DesignBar"))->isVisible());
    action(ActionId::ViewFunctionBar)
        ->setChecked(findChild<QToolBar *>(QStringLiteral("FunctionBar"))->isVisible());
    if (m_session.lastSent != m_session.lastRead)
        checkClipboard();
    // Windows that change records without an undo step (batch modification, page attributes)
    // reach the element list here.
    if (m_elementList && m_elementList->isVisible())
        m_elementList->scheduleRefresh();
}

void MainFrame::updateSelectionCommands()
{
    StructureP *editor = activeEditor();
    const bool any = editor && editor->hasSelection();
    const bool area = editor && editor->hasAreaSelection();
    const bool single = editor && editor->hasSingleSelection();
    const Project &p = m_session.project;
    const bool locked = single && p.record(editor->page()).MoveLock[p.currentSlot] != 0;
    action(ActionId::EditCut)->setEnabled(any);
    action(ActionId::EditCopy)->setEnabled(any);
    action(ActionId::EditMultipleCopy)->setEnabled(single);
    action(ActionId::EditLock)->setEnabled(area || (single && !locked));
    action(ActionId::EditUnlock)->setEnabled(area || locked);
    action(ActionId::SendToBack)->setEnabled(single && p.currentSlot < kFirstListSlot);
    for (int n = 1; n <= 9; ++n)
        action(ActionId::alignment(n))->setEnabled(area);
    action(ActionId::EditPaste)->setEnabled(editor && m_session.elementOnClipboard());
    action(ActionId::EditPastePage)->setEnabled(m_projectLoaded && m_session.pageOnClipboard());
    const unsigned tool = p.selectedTool;
    for (ElementKind kind : ActionId::kToolKinds)
        action(ActionId::toolFor(kind))->setChecked(unsigned(kindCode(kind)) == tool);
    if (m_elementList)
        m_elementList->scheduleRefresh();
}

namespace {

QString findDesktopProgram(const QStringList &candidates)
{
    for (const QString &program : candidates) {
        const QString path = QStandardPaths::findExecutable(program);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

} // namespace

// Without any of the programs the command is disabled and its tip says why, instead of doing
// nothing when chosen; a program that fails to start is named.
void MainFrame::wireDesktopProgram(const char *name, const QStringList &candidates,
                                   const Message &what)
{
    QAction *a = action(name);
    const bool found = !findDesktopProgram(candidates).isEmpty();
    a->setEnabled(found);
    if (!found) {
        const QString list = candidates.join(QStringLiteral(", "));
        const Message why{QStringLiteral("未找到%1（%2）").arg(what.zh, list),
                          QStringLiteral("No %1 found (%2)").arg(what.en, list)};
        a->setProperty("zhUnavailable", why.zh);
        a->setProperty("enUnavailable", why.en);
        a->setStatusTip(m_session.text(why));
        a->setToolTip(m_session.text(why));
    }
    connect(a, &QAction::triggered, this, [this, candidates, what] {
        const QString path = findDesktopProgram(candidates);
        if (!path.isEmpty() && QProcess::startDetached(path, {}))
            return;
        const Message failed{QStringLiteral("无法启动%1 %2 ！").arg(what.zh, path),
                             QStringLiteral("Cannot start the %1 %2!").arg(what.en, path)};
        QMessageBox::warning(this, kBuilderTitle, m_session.text(failed));
    });
}

void MainFrame::closeEvent(QCloseEvent *event)
{
    if (!QueryClose()) {
        event->ignore();
        return;
    }
    writeSettings();
    m_session.work.removeAllWorkingFiles();
    event->accept();
}

} // namespace brevix
