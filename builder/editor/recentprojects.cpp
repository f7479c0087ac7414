#include "builder/editor/recentprojects.h"

#include <QFileInfo>

namespace brevix {

namespace {

QString sameFileKey(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

QStringList withRecentProject(const QStringList &list, const QString &path)
{
    QStringList result{path};
    const QString key = sameFileKey(path);
    for (const QString &entry : list) {
        if (result.size() == kRecentProjectCount)
            break;
        if (!entry.isEmpty() && sameFileKey(entry) != key)
            result << entry;
    }
    return result;
}

QStringList withoutMissingProjects(const QStringList &list)
{
    QStringList result;
    for (const QString &entry : list)
        if (QFileInfo(entry).isFile())
            result << entry;
    return result;
}

} // namespace brevix
