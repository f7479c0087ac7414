#pragma once

#include "core/model/savebackupsettings.h"
#include "core/text/message.h"

#include <QString>
#include <QStringList>

namespace brevix {

// The editor's per-user settings, Builder.ini section "configure".
struct BuilderSettings
{
    // Colour values 0xFF0000nn stand for system colour n (0x0B: the inactive border).
    static constexpr unsigned kSystemInactiveBorder = 0xFF00000Bu;

    int griddingColor = int(kSystemInactiveBorder); // "GriddingColor"
    int gridX = 32;                                 // "GriX", 2..72
    int gridY = 16;                                 // "GriY", 2..72
    QString comPort;                                // "ComPort": device path, empty = none
    int downMode = 0;                               // "DownMode"
    bool fontOptimisation = false;                  // "N23"
    bool showGrid = true;                           // "N2"
    SaveBackupSettings saveBackup;                  // "AutoSavBakFun", ..Interval, "AutoTempBakFun"
    QString lastFileOpenItem = QStringLiteral("最近文件"); // "LastFileOpenItem"
    QStringList recentProjects; // section "recent", "Projects": newest first, at most ten
    bool snapToGrid = false;    // section "editor", "SnapToGrid": moves and sizes snap to the grid
    bool showElementList = false; // section "editor", "ElementList": the element list dock shown
    int zoom = 100;               // section "editor", "Zoom": new page windows open at it, 25..400

    // Reads path; a missing file gives the defaults above, a missing key its own default.
    static BuilderSettings read(const QString &path);
    // The interface language kept under "Language" (Chinese when absent).
    static Language readLanguage(const QString &path);
    // Builder.ini replaced whole; a failure keeps the previous file and names the cause.
    Result write(const QString &path, Language language) const;

    // ~/.config/Brevix/Builder.ini (the folder is created when written).
    static QString defaultPath();
};

// The caption of the recent-file item is "&1 " + path; the path is the rest from its fourth
// character on.
QString recentItemCaption(const QString &path);
QString pathFromRecentItem(const QString &caption);

} // namespace brevix
