#include "common/openlocal.h"

#include "language/uilanguage.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace brevix {

void openLocalPath(QWidget *parent, const QString &path, const Message &unable)
{
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    QMessageBox::information(parent, kBuilderTitle, uiText(unable) + path);
}

} // namespace brevix
