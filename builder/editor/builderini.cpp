#include "builder/editor/builderini.h"

#include "builder/editor/recentprojects.h"
#include "core/devicelink/portchoice.h"
#include "core/editing/zoom.h"
#include "core/model/atomicfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>

namespace brevix {

namespace {
const QString kSection = QStringLiteral("configure/");
// A section of its own, so the keys older versions know stay exactly as they were.
const QString kRecentProjectsKey = QStringLiteral("recent/Projects");
const QString kSnapToGridKey = QStringLiteral("editor/SnapToGrid");
const QString kElementListKey = QStringLiteral("editor/ElementList");
const QString kZoomKey = QStringLiteral("editor/Zoom");

int gridStep(const QSettings &ini, const char *key, int fallback)
{
    return std::clamp(ini.value(kSection + QLatin1String(key), fallback).toInt(), 2, 72);
}
} // namespace

BuilderSettings BuilderSettings::read(const QString &path)
{
    BuilderSettings s;
    if (!QFileInfo::exists(path))
        return s; // a missing file is no error: every value keeps its default
    QSettings ini(path, QSettings::IniFormat);
    s.griddingColor =
        ini.value(kSection + QStringLiteral("GriddingColor"), s.griddingColor).toInt();
    s.gridX = gridStep(ini, "GriX", 32);
    s.gridY = gridStep(ini, "GriY", 16);
    // A device path; an index 0..7 from an older file reads as /dev/ttyS0..7.
    s.comPort = readDownloadPort(ini);
    s.downMode = ini.value(kSection + QStringLiteral("DownMode"), 0).toInt();
    s.fontOptimisation = ini.value(kSection + QStringLiteral("N23"), false).toBool();
    s.showGrid = ini.value(kSection + QStringLiteral("N2"), true).toBool();
    s.saveBackup = SaveBackupSettings::read(ini);
    // With the file present but the key absent the item keeps the current project path (none).
    s.lastFileOpenItem =
        ini.value(kSection + QStringLiteral("LastFileOpenItem"), QString()).toString();
    s.recentProjects = ini.value(kRecentProjectsKey).toStringList().mid(0, kRecentProjectCount);
    s.recentProjects.removeAll(QString());
    s.snapToGrid = ini.value(kSnapToGridKey, false).toBool();
    s.showElementList = ini.value(kElementListKey, false).toBool();
    s.zoom = boundZoom(ini.value(kZoomKey, 100).toInt());
    return s;
}

Language BuilderSettings::readLanguage(const QString &path)
{
    const QSettings ini(path, QSettings::IniFormat);
    return ini.value(kSection + QStringLiteral("Language"), true).toBool() ? Language::Chinese
                                                                           : Language::English;
}

Result BuilderSettings::write(const QString &path, Language language) const
{
    const QString shown = QDir::toNativeSeparators(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return Result::failure(
            QStringLiteral("无法创建文件夹 %1").arg(QFileInfo(shown).path()),
            QStringLiteral("Cannot create the folder %1").arg(QFileInfo(shown).path()));
    // The settings are composed in a private copy (keys of other versions kept) and put in place
    // whole, so a full disk never leaves a cut Builder.ini.
    QTemporaryDir scratch;
    const QString draft = scratch.filePath(QStringLiteral("Builder.ini"));
    if (!scratch.isValid() || (QFileInfo::exists(path) && !QFile::copy(path, draft)))
        return Result::failure(QStringLiteral("无法读取 %1").arg(shown),
                               QStringLiteral("Cannot read %1").arg(shown));
    {
        QSettings ini(draft, QSettings::IniFormat);
        ini.setValue(kSection + QStringLiteral("GriddingColor"), griddingColor);
        ini.setValue(kSection + QStringLiteral("GriX"), gridX);
        ini.setValue(kSection + QStringLiteral("GriY"), gridY);
        writeDownloadPort(ini, comPort);
        ini.setValue(kSection + QStringLiteral("DownMode"), downMode);
        ini.setValue(kSection + QStringLiteral("Language"), language == Language::Chinese);
        ini.setValue(kSection + QStringLiteral("N23"), fontOptimisation);
        ini.setValue(kSection + QStringLiteral("N2"), showGrid);
        saveBackup.write(ini);
        ini.setValue(kSection + QStringLiteral("LastFileOpenItem"), lastFileOpenItem);
        if (recentProjects.isEmpty())
            ini.remove(kRecentProjectsKey);
        else
            ini.setValue(kRecentProjectsKey, recentProjects);
        ini.setValue(kSnapToGridKey, snapToGrid);
        ini.setValue(kElementListKey, showElementList);
        ini.setValue(kZoomKey, zoom);
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return Result::failure(writeFailedMessage(path, EIO));
    }
    QFile composed(draft);
    if (!composed.open(QIODevice::ReadOnly))
        return Result::failure(writeFailedMessage(path, EIO));
    return writeFileAtomically(path, composed.readAll());
}

QString BuilderSettings::defaultPath()
{
    return builderIniPath();
}

QString recentItemCaption(const QString &path)
{
    return QStringLiteral("&1 ") + path;
}

QString pathFromRecentItem(const QString &caption)
{
    return caption.startsWith(QLatin1String("&1 ")) ? caption.mid(3) : QString();
}

} // namespace brevix
