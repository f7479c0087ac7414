#include "core/devicelink/customerpackage.h"

#include "core/model/atomicfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brevix {

QString updateProgramPath()
{
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/vzupdate");
    if (QFileInfo::exists(beside))
        return beside;
    // In the build tree the update program sits in its own folder next to the other programs'.
    const QString built =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../vzupdate/vzupdate");
    if (QFileInfo::exists(built))
        return QDir::cleanPath(built);
    return beside;
}

namespace {

Result readWhole(const QString &path, QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (file.isOpen() && file.error() == QFileDevice::NoError)
        return Result::success();
    return Result::failure(
        QStringLiteral("无法读取 %1 ！原因：%2").arg(path, file.errorString()),
        QStringLiteral("Cannot read %1! Cause: %2").arg(path, file.errorString()));
}

} // namespace

Result buildCustomerPackage(const QString &folder, const QString &programPath,
                            const QString &imagePath)
{
    if (!QFileInfo(imagePath).isFile())
        return Result::failure(QStringLiteral("找不到 KX.bin，请先编译。"),
                               QStringLiteral("KX.bin not found; build the project first."));
    if (!QFileInfo(programPath).isFile())
        return Result::failure(QStringLiteral("找不到更新程序 %1").arg(programPath),
                               QStringLiteral("Update program %1 not found").arg(programPath));
    QByteArray program;
    QByteArray image;
    if (Result read = readWhole(programPath, program); !read)
        return read;
    if (Result read = readWhole(imagePath, image); !read)
        return read;
    const QDir dir(folder);
    const bool created = !dir.exists();
    if (!QDir().mkpath(folder))
        return Result::failure(QStringLiteral("无法创建文件夹 %1").arg(folder),
                               QStringLiteral("Cannot create folder %1").arg(folder));
    const QString programTarget = dir.filePath(QFileInfo(programPath).fileName());
    const QString imageTarget = dir.filePath(kPackageImageName);
    // Both files complete before either replaces an older package's, so a package is never
    // half old and half new, and a failure leaves the older one as it was.
    if (Result written = writeFilesTogether({{programTarget, &program}, {imageTarget, &image}});
        !written) {
        if (created)
            QDir().rmdir(folder);
        return written;
    }
    if (!QFile::setPermissions(programTarget, QFile::permissions(programPath)))
        return Result::failure(
            QStringLiteral("无法设置 %1 为可执行文件").arg(programTarget),
            QStringLiteral("Cannot make %1 an executable program").arg(programTarget));
    return Result::success();
}

} // namespace brevix
