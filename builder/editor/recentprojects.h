#pragma once

#include <QStringList>

namespace brevix {

// The File menu's list of recently used projects, newest first.
constexpr int kRecentProjectCount = 10;

// list with path moved (or added) to the front; the same file named twice is kept once, and the
// oldest entries beyond kRecentProjectCount are dropped.
QStringList withRecentProject(const QStringList &list, const QString &path);

// list without the projects whose file no longer exists.
QStringList withoutMissingProjects(const QStringList &list);

} // namespace brevix
