#include "builder/common/openlocal.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace brevix {

void openLocalPath(QWidget *parent, Language language, const QString &path, const Message &unable)
{
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    QMessageBox::information(parent, kBuilderTitle, unable.text(language) + path);
}

} // namespace brevix
