#include "builder/elements/picturedialog.h"
#include "builder/elements/bitaddresschooser.h"
#include "builder/elements/picturechoice.h"
#include "core/pictures/picturestore.h"
#include "core/text/interfacelanguage.h"

#include "tests/builder/dialogtesthelpers.h"
#include "tests/builder/elementdevices.h"
#include "tests/support/testpaths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace brevix;
using namespace brevix::testing;

class PictureDialogTest : public QObject
{
    Q_OBJECT
    InterfaceLanguage language;
    QTemporaryDir dir;
    PictureStore store;

    void addPicture(int number, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString file = dir.filePath(QStringLiteral("p%1.bmp").arg(number));
        QVERIFY(image.save(file, "BMP"));
        QVERIFY(store.SavePicture(1, number, file).ok());
    }

    static void placePicture(Project &project, int slot)
    {
        placeElement(project, slot, 6);
        PageRecord &r = project.record(1);
        r.WordE[slot] = 3;
        r.Width[slot] = 16;
        r.Height[slot] = 16;
        r.ByteC[slot] = 1;
        r.ByteA[slot] = 0x80 | 5; // link 2, device LB, bit 5
        r.WordA[slot] = 44;
    }

private slots:
    void initTestCase()
    {
        useTestDevices();
        QVERIFY(store
                    .ADOConnected(dir.filePath(QStringLiteral("图片.KX3")),
                                  brevix::testing::buildDir() +
                                      QStringLiteral("/data/stores/TPicData.pdb"))
                    .ok());
        addPicture(3, 16, 16);
        addPicture(7, 100, 40);
        setPictureLibrarySource([this](const Project &) { return &store; });
    }
    void cleanupTestCase() { setPictureLibrarySource({}); }

    void loadThenStoreGivesTheSlotBack()
    {
        Project project;
        placePicture(project, 2);
        const PageRecord before = project.record(1);
        PictureDialog dialog(language);
        dialog.load(project, 1, 2);
        QVERIFY(dialog.visibilityBox()->isChecked());
        QCOMPARE(dialog.addressChooser()->deviceBox()->currentText(), QStringLiteral("LB"));
        QVERIFY(!dialog.pictureView()->pixmap().isNull());
        QVERIFY(dialog.store());
        QVERIFY(sameRecord(project.record(1), before));
    }

    void choosingAPictureSizesTheElement()
    {
        Project project;
        placePicture(project, 2);
        PictureDialog dialog(language);
        dialog.load(project, 1, 2);
        QString size;
        ExpectAnyDialog chooser([&size](QDialog *w) {
            auto *list = w->findChild<QListWidget *>(QStringLiteral("PictureList"));
            for (int row = 0; list && row < list->count(); ++row)
                if (list->item(row)->data(Qt::UserRole).toInt() == 7)
                    list->setCurrentRow(row);
            size = w->findChild<QLabel *>(QStringLiteral("PictureSize"))->text();
            w->accept();
        });
        dialog.choosePictureClicked();
        QCOMPARE(size, QStringLiteral("100 × 40"));
        QCOMPARE(dialog.pictureNumber(), 7);
        QVERIFY(dialog.store());
        const PageRecord &r = project.record(1);
        QCOMPARE(r.WordE[2], 7);
        QCOMPARE(r.Width[2], 100);
        QCOMPARE(r.Height[2], 40);
    }

    void cancellingTheChoiceKeepsThePicture()
    {
        Project project;
        placePicture(project, 2);
        PictureDialog dialog(language);
        dialog.load(project, 1, 2);
        ExpectAnyDialog chooser([](QDialog *w) { w->reject(); });
        dialog.choosePictureClicked();
        QCOMPARE(dialog.pictureNumber(), 3);
        QCOMPARE(dialog.widthBox()->value(), 16);
    }

    void untickingVisibilityDisablesButKeepsTheAddress()
    {
        Project project;
        placePicture(project, 2);
        PictureDialog dialog(language);
        dialog.load(project, 1, 2);
        dialog.visibilityBox()->setChecked(false);
        QVERIFY(!dialog.addressChooser()->isEnabled());
        QVERIFY(dialog.store());
        QCOMPARE(project.record(1).ByteC[2], 0);
        QCOMPARE(project.record(1).ByteA[2], 0x85);
        QCOMPARE(project.record(1).WordA[2], 44);
    }

    void offersTheFourDevicesItsRecordCanName()
    {
        Project project;
        placePicture(project, 2);
        project.record(1).ByteA[2] = 0x40; // device 4 (B) on link 1
        PictureDialog dialog(language);
        dialog.load(project, 1, 2);
        QCOMPARE(dialog.addressChooser()->deviceBox()->count(), 4);
        QCOMPARE(dialog.addressChooser()->deviceBox()->currentText(), QStringLiteral("S"));
    }
};

QTEST_MAIN(PictureDialogTest)
#include "picturedialogtest.moc"
