#include "builder/elements/devicehelpwiring.h"

#include "builder/common/openlocal.h"
#include "builder/editor/mainframe.h"
#include "core/settings/devicehelp.h"
#include "core/settings/projectsettings.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>

namespace brevix {

namespace {

Result writeDeviceHelp(MainFrame &frame, int link, QString *path)
{
    DeviceDatabase database;
    if (const Result opened = database.open(); !opened)
        return opened;
    const int family = ProjectSettings(frame.project().settings()).LinkDeviceSort(link);
    const QString name = database.LoadDeviceSort().value(family);
    const QString page = deviceHelpPage(family, name, database.devicesOf(family), frame.language());
    const WorkFolder &work = frame.session().work;
    work.ensureExists();
    *path = work.file(deviceHelpFileName(family));
    QFile file(*path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(page.toUtf8()) < 0)
        return Result::failure(QStringLiteral("无法写入帮助文件: ") + *path,
                               QStringLiteral("Cannot write the help file: ") + *path);
    return Result::success();
}

} // namespace

void showDeviceHelpOf(MainFrame &frame, int link)
{
    QString path;
    const Result written = writeDeviceHelp(frame, link, &path);
    if (!written) {
        QMessageBox::warning(QApplication::activeWindow(), kBuilderTitle,
                             frame.session().text(written.message()));
        return;
    }
    openLocalPath(QApplication::activeWindow(), frame.language(), path,
                  {QStringLiteral("请用浏览器打开设备帮助: "),
                   QStringLiteral("Open the device help in a browser: ")});
}

} // namespace brevix
