// Shows the picture library (filled from the gallery) and the stretch dialog, for looking at them
// on a screen: picturespreview [--en] [--stretch]
#include "builder/common/ownedwindow.h"
#include "builder/language/languageswitch.h"
#include "builder/pictures/bmpextenddialog.h"
#include "builder/pictures/metafileframe.h"
#include "core/model/datafolder.h"
#include "core/pictures/picturestore.h"
#include "core/text/interfacelanguage.h"
#include "tests/support/tempfolder.h"

#include <QApplication>
#include <QDir>
#include <QSpinBox>
#include <QTimer>

using namespace brevix;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    InterfaceLanguage language(
        app.arguments().contains(QStringLiteral("--en")) ? Language::English : Language::Chinese);
    TempFolder folder;
    PictureStore store;
    if (!store.ADOConnected(folder.file(QStringLiteral("preview.KX3"))))
        return 2;
    QWidget owner;
    applyLanguageFile(language.current(), &owner, language);
    MetaFileFrame &frame = *ownedWindow<MetaFileFrame>(&owner, language);
    frame.setLibrary(&store, -1);
    const QDir gallery(dataFolder() + QStringLiteral("/Gallery"));
    int n = 0;
    for (const QString &name :
         gallery.entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name))
        frame.addPicture(gallery.filePath(name), ++n > 12);
    frame.selectPicture(1);
    frame.move(20, 20);
    frame.show();
    if (app.arguments().contains(QStringLiteral("--stretch"))) {
        QTimer::singleShot(1500, &frame, [&frame] {
            auto *dialog = ownedWindow<BmpExtendDialog>(&frame);
            dialog->setPicture(frame.previewImage());
            dialog->widthBox()->setValue(320);
            dialog->heightBox()->setValue(200);
            dialog->move(300, 150);
            dialog->show();
        });
    }
    return app.exec();
}
