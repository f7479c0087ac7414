// The File menu's recent projects: the last ten projects opened or saved, beside the single
// recent-file item the menu always had.
#include "builder/editor/mainframe.h"
#include "builder/editor/recentprojects.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

namespace brevix {

void MainFrame::setUpRecentProjectsMenu(QMenu *menu)
{
    m_recentProjectsMenu = menu;
    m_recentProjectsMenu->setObjectName(QStringLiteral("RecentProjectsMenu"));
    m_recentProjectsMenu->setProperty("zh", QStringLiteral("最近项目"));
    m_recentProjectsMenu->setProperty("en", QStringLiteral("Recent Projects"));
    connect(m_recentProjectsMenu, &QMenu::aboutToShow, this, &MainFrame::fillRecentProjectsMenu);
}

void MainFrame::fillRecentProjectsMenu()
{
    QMenu *menu = m_recentProjectsMenu;
    menu->clear();
    const QStringList &projects = m_session.settings.recentProjects;
    if (projects.isEmpty()) {
        menu->addAction(m_session.text(QStringLiteral("(无)"), QStringLiteral("(none)")))
            ->setEnabled(false);
        return;
    }
    bool anyMissing = false;
    for (int i = 0; i < projects.size(); ++i) {
        const QString &path = projects.at(i);
        const bool exists = QFileInfo(path).isFile();
        anyMissing = anyMissing || !exists;
        // Ampersands in a path are shown, not taken as a shortcut.
        QString caption =
            QDir::toNativeSeparators(path).replace(QLatin1Char('&'), QStringLiteral("&&"));
        caption = (i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QStringLiteral("1&0 ")) + caption;
        QAction *entry = menu->addAction(caption, this, [this, path] { openRecentProject(path); });
        // A project that is gone stays listed, greyed, until it is removed.
        entry->setEnabled(exists);
        if (!exists)
            entry->setToolTip(m_session.text(QStringLiteral("文件不存在: ") + path,
                                             QStringLiteral("The file does not exist: ") + path));
    }
    menu->addSeparator();
    QAction *prune = menu->addAction(m_session.text(QStringLiteral("移除不存在的项目"),
                                                    QStringLiteral("Remove Missing Projects")),
                                     this, [this] {
                                         m_session.settings.recentProjects = withoutMissingProjects(
                                             m_session.settings.recentProjects);
                                     });
    prune->setEnabled(anyMissing);
}

void MainFrame::rememberRecentProject(const QString &path)
{
    if (path.isEmpty() || path == kUnsavedProjectPath)
        return;
    m_session.settings.recentProjects =
        withRecentProject(m_session.settings.recentProjects, QFileInfo(path).absoluteFilePath());
}

void MainFrame::openRecentProject(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        QMessageBox::warning(this, kBuilderTitle,
                             m_session.text(QStringLiteral("文件不存在: ") + path,
                                            QStringLiteral("The file does not exist: ") + path));
        return;
    }
    openPath(path);
}

} // namespace brevix
