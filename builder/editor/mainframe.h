#pragma once

#include "builder/editor/editorsession.h"
#include "core/model/projectsaver.h"

#include <QMainWindow>
#include <QStringList>
#include <functional>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPushButton;
class QTabWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QToolBar;

namespace brevix {

class ElementListDock;
class StructureP;

// The editor's main window (objectName "MainFrm"): page editor windows in a multiple-document
// area, the project tree, menus, tool bars, status bar, file and clipboard commands.
// Its behaviour is split over mainframe*.cpp files by concern (menus, tree, files, edit).
class MainFrame : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainFrame(EditorSession &session, QWidget *parent = nullptr);
    ~MainFrame() override;

    EditorSession &session() { return m_session; }
    Project &project() { return m_session.project; }
    Language language() const { return m_session.language(); }

    // A menu or tool-bar command by its name (editor/actionids.h).
    QAction *action(const char *id) const;
    QMdiArea *mdiArea() const { return m_mdi; }
    QTreeWidget *projectTree() const { return m_tree; }
    QLabel *statusPanel(int i) const { return m_status[i]; }
    void setStatusText(int panel, const QString &text);

    // Start-up as the window is first shown: Builder.ini, command line, clipboard hand-over.
    void startUp(const QStringList &arguments);
    bool projectLoaded() const { return m_projectLoaded; }

    // File commands.
    void New();
    void Open();
    // Starts the save (on a worker thread, from a copy of the records); false when no path
    // was chosen. The outcome is shown when the save ends.
    bool Save();
    // Waits for a save that is still being written and gives its outcome.
    Result waitForSave() { return m_saver.wait(); }
    void SaveAs();
    void OpenRecent();
    // Opens one of the File menu's recent projects (a missing file is said, not opened).
    void openRecentProject(const QString &path);
    void OpenExample();
    // Opens path as if chosen in the open dialog (used by the start screen, tests and tools).
    void openPath(const QString &path);
    // The question at close; false keeps the program running.
    bool QueryClose();
    // Writes Builder.ini (done at close).
    void writeSettings();
    QString settingsPath() const { return m_settingsPath; }
    void setSettingsPath(const QString &path) { m_settingsPath = path; }
    // Opening a file dialog is skipped when set (tests): the path is taken from here.
    QString nextDialogPath;

    // Page list and tree.
    void PageCountRefresh();
    const QStringList &pageJumpList() const { return m_pageJumpList; }
    StructureP *editorForPage(int page) const;
    StructureP *activeEditor() const;
    StructureP *openPageEditor(int page);
    void closeAllEditors();
    // Page windows one cascade step apart, every frame inside the work area.
    void cascadeEditors();

    // Page commands.
    void newPage();
    void deletePage(bool ask = true);
    void cutPage();
    void copyPage();
    void pastePage();
    // Page attributes of the active window's page, or of page.
    void pageAttributes();
    void pageAttributesOf(int page);

    // Element clipboard and undo.
    void cut();
    void copy();
    void paste();
    void undo();
    void redo();
    // The one-second check: reads the clipboard only when its text is new.
    void checkClipboard();
    // A change notice: another editor may have written the transfer file again under the same
    // text (every page copy, every copy of the same slot), so it is always read.
    void readClipboard();

    // Tools and view.
    void selectTool(int kind);
    void setLanguage(Language language);
    void setInterfaceStyle(int style);
    // Shows an element of a page window by caption (compile check, register lookup).
    void LookupFrmShow(const QString &caption, int slot);

    // The one-second tick (caption, undo/redo, date and time, tool-bar checks, clipboard).
    void tick();
    // Enables the commands that follow the active editor's selection.
    void updateSelectionCommands();
    // The overview of the active page's elements (View menu).
    ElementListDock *elementList() const { return m_elementList; }

signals:
    // No project on the command line or clipboard: the start screen may show.
    void startScreenWanted();
    // The page list was rebuilt (the jump list of dialogs follows it).
    void pageListRebuilt();
    // A project was opened or created.
    void projectLoadedChanged();
    // A project file was read (its settings are then checked against the device database).
    void projectOpened();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void buildToolBars();
    void buildStatusBar();
    void buildProjectPanel();
    void retranslate();
    void onLanguageChanged();
    void applySettings();
    void setProjectLoaded(bool loaded);
    void wireEditor(StructureP *editor);
    // Runs one undo or redo step and shows its result on the active page.
    void stepHistory(const std::function<bool()> &step);
    void onSubWindowActivated(QMdiSubWindow *window);
    void onTreeClicked(QTreeWidgetItem *item);
    void onTreeContextMenu(const QPoint &pos);
    void onModifiedChanged(bool modified);
    void onClipboardChanged();
    void handOverToNewProcess(const QString &clipboardText);
    bool loadProject(const QString &path);
    QString chooseOpenPath();
    QString chooseSavePath(const QString &proposed);
    void printPage();
    void printerSetup();
    void exportPicture();
    void saveBackupDialog();
    void gridDialog();
    void openHelp();
    // The File menu's recent projects: filled as the menu opens, kept in Builder.ini.
    void setUpRecentProjectsMenu(QMenu *menu);
    void fillRecentProjectsMenu();
    void rememberRecentProject(const QString &path);
    void setUpElementList();
    void setUpZoom();
    // The standard bar's scale box shows the active page window's zoom.
    void showZoomOf(StructureP *editor);
    void refreshElementList();
    void wireDesktopProgram(const char *name, const QStringList &candidates, const Message &what);

    EditorSession &m_session;
    QString m_settingsPath;
    QMdiArea *m_mdi = nullptr;
    QDockWidget *m_projectDock = nullptr;
    QTabWidget *m_projectTab = nullptr;
    QTreeWidget *m_tree = nullptr;
    QPushButton *m_newPageButton = nullptr;
    QPushButton *m_deletePageButton = nullptr;
    QLabel *m_status[5] = {};
    QTimer *m_tick = nullptr;
    QTimer *m_autoSave = nullptr;
    QList<QMenu *> m_projectMenus;
    QList<QToolBar *> m_toolBars;
    QMenu *m_pageNodeMenu = nullptr;
    QMenu *m_recentProjectsMenu = nullptr;
    QMenu *m_windowNodeMenu = nullptr;
    ElementListDock *m_elementList = nullptr;
    QStringList m_pageJumpList;
    bool m_projectLoaded = false;
    bool m_saveAs = false;
    bool m_pendingOpen = false;
    QString m_previousPath;
    QString m_commandLine;
    QString m_recentAtStart;
    bool m_rebuildingTree = false;
    ProjectSaver m_saver; // last: destroyed first, after the save it may be running
};

} // namespace brevix
