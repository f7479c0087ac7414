#include "core/model/datafolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace brevix {

QString dataFolder()
{
    const QString fromEnv = qEnvironmentVariable("BREVIX_DATADIR");
    if (!fromEnv.isEmpty())
        return QDir::cleanPath(fromEnv);
    // Found relative to the program, so an installed tree carries no path of the machine it
    // was built on: share/brevix beside bin when installed, the build tree's data folder (one
    // or, for the tools, two levels above the program) otherwise.
    const QString programs = QCoreApplication::applicationDirPath();
    const QString installed = QDir::cleanPath(programs + QStringLiteral("/../share/brevix"));
    if (QFileInfo::exists(installed))
        return installed;
    for (const char *up : {"/../data", "/../../data"}) {
        const QString built = QDir::cleanPath(programs + QLatin1String(up));
        if (QFileInfo::exists(built + QStringLiteral("/stores")))
            return built;
    }
    return installed;
}

QString dataFile(const QString &relativePath)
{
    return dataFolder() + QLatin1Char('/') + relativePath;
}

} // namespace brevix
