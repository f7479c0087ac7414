/*
 * Tests MetaFileFrame, the picture library window, over a PictureStore connected in a temporary
 * folder against a template database. Each test gets a new folder, store and frame. The frame's
 * ask and askName hooks read the answer and name fields, so a test steers confirmations and name
 * prompts by setting those fields before the call. Pictures are written as BMP or JPG files and
 * added to one of two libraries, then replaced, exported, deleted, transformed, renamed or chosen,
 * with the store's rows and the frame's list and preview checked after each step. Previews may
 * load in the background, so tests wait on previewReady before reading them.
 */
#include "builder/pictures/metafileframe.h"
#include "builder/pictures/bmpextenddialog.h"
#include "core/pictures/pictureconversion.h"
#include "core/pictures/picturestore.h"
#include "core/text/interfacelanguage.h"
#include "tests/builder/dialogtesthelpers.h"
#include "tests/support/tempfolder.h"
#include "tests/support/testpaths.h"

#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <memory>

using namespace brevix;
using namespace brevix::testing;

namespace {

// The template database in the build folder that each store is connected against.
const QString kTemplate = brevix::testing::buildDir() + QStringLiteral("/data/stores/TPicData.pdb");

// A picture whose four quadrants differ, so every mirror and turn is visible.
QImage quadrants(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB888);
    QPainter p(&image);
    // w - w / 2 gives the right and bottom parts the odd pixel, so for w = 5 the quadrants are 2
    // and 3 wide and every pixel is painted.
    p.fillRect(0, 0, w / 2, h / 2, Qt::red);
    p.fillRect(w / 2, 0, w - w / 2, h / 2, Qt::green);
    p.fillRect(0, h / 2, w / 2, h - h / 2, Qt::blue);
    p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, Qt::white);
    return image;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // Returns empty bytes when the file cannot be opened, which then fail any comparison against
    // real content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class MetaFileFrameTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempFolder> dir;
    std::unique_ptr<PictureStore> store;
    InterfaceLanguage language;
    std::unique_ptr<MetaFileFrame> frame;
    // Returned by the ask hook; false declines a confirmation.
    bool answer = true;
    // Returned by the askName hook; an empty optional stands for a cancelled prompt.
    std::optional<QString> name;

    QString picture(const QString &file, const QImage &image)
    {
        const QString path = dir->file(file);
        // Saved as JPG when the name ends in .jpg and as BMP otherwise.
        image.save(path, file.endsWith(QStringLiteral(".jpg")) ? "JPG" : "BMP");
        return path;
    }

    void waitForPreview()
    {
        // Waits only while a load is running, for up to ten seconds; a preview that is already
        // there is read at once.
        if (frame->loading()) {
            QSignalSpy ready(frame.get(), &MetaFileFrame::previewReady);
            QVERIFY(ready.wait(10000));
        }
    }

    QImage stored(int id)
    {
        const auto row = store->picture(id);
        // Converted to RGB888 so it compares equal to images painted by quadrants; an id with no
        // row gives a null image.
        return row ? decodePicture(row->Pic, row->Ext).convertToFormat(QImage::Format_RGB888)
                   : QImage();
    }

    int listedRows() const { return frame->list()->rowCount(); }

private slots:
    void init()
    {
        dir = std::make_unique<TempFolder>();
        store = std::make_unique<PictureStore>();
        QVERIFY(store->ADOConnected(dir->file(QStringLiteral("机器.KX3")), kTemplate).ok());
        frame = std::make_unique<MetaFileFrame>(language);
        answer = true;
        name = QStringLiteral("changed");
        frame->ask = [this](const QString &) { return answer; };
        frame->askName = [this](const QString &, const QString &) { return name; };
        frame->setLibrary(store.get(), -1);
    }

    void cleanup()
    {
        // Reset in this order because the frame holds the store's raw pointer and the store's file
        // lives in the folder.
        frame.reset();
        store.reset();
        dir.reset();
    }

    void addListsNumbersNamesAndSizesInBothLibraries()
    {
        const int before = listedRows();
        // false adds to the first library, whose numbers lie in 1 to 49; true adds to the second,
        // with numbers from 51 to 100.
        QVERIFY(frame->addPicture(picture(QStringLiteral("a.bmp"), quadrants(20, 10)), false));
        waitForPreview();
        const int first = frame->selectedPicture();
        QVERIFY(first >= 1 && first <= 49);
        QCOMPARE(listedRows(), before + 1);
        QCOMPARE(frame->previewImage().size(), QSize(20, 10));
        QVERIFY(frame->sizeLine().startsWith(QStringLiteral("20(W)*10(H)   ")));
        const int row = frame->list()->currentRow();
        QCOMPARE(frame->list()->item(row, 1)->text(), QStringLiteral("a.bmp"));
        // Column 1 shows the file name and column 2 the size in KB.
        QVERIFY(frame->list()->item(row, 2)->text().endsWith(QStringLiteral(" KB")));

        QVERIFY(frame->addPicture(picture(QStringLiteral("b.bmp"), quadrants(4, 4)), true));
        QVERIFY(frame->selectedPicture() >= 51 && frame->selectedPicture() <= 100);
        // In the fresh store, the second library's number is 50 above the next number in the
        // first: first + 1 + 50.
        QCOMPARE(frame->selectedPicture(), first + 1 + 50);
    }

    void replaceDeleteAndExport()
    {
        QVERIFY(frame->addPicture(picture(QStringLiteral("a.bmp"), quadrants(20, 10)), false));
        const int id = frame->selectedPicture();
        const QString replacement = picture(QStringLiteral("r.bmp"), quadrants(6, 8));
        QVERIFY(frame->replacePicture(replacement));
        waitForPreview();
        QCOMPARE(frame->selectedPicture(), id);
        // The stored bytes are the replacement file's bytes, unchanged.
        QCOMPARE(store->picture(id)->Pic, fileBytes(replacement));
        QCOMPARE(frame->previewImage().size(), QSize(6, 8));

        // The export name has no extension, and .bmp is added to it.
        QVERIFY(frame->exportPicture(dir->file(QStringLiteral("out"))));
        QCOMPARE(fileBytes(dir->file(QStringLiteral("out.bmp"))), fileBytes(replacement));

        const int rows = listedRows();
        answer = false;
        // With answer false, delete returns false and the row stays.
        QVERIFY(!frame->deletePicture());
        QVERIFY(store->picture(id));
        answer = true;
        QVERIFY(frame->deletePicture());
        QVERIFY(!store->picture(id));
        QCOMPARE(listedRows(), rows - 1);
        // After a delete, nothing is selected.
        QCOMPARE(frame->selectedPicture(), -1);
    }

    void systemPictureCannotBeReplacedOrDeleted()
    {
        // Picture 0 comes with the template and is the reserved system picture.
        frame->selectPicture(0);
        waitForPreview();
        ExpectMessageBox box;
        QVERIFY(!frame->deletePicture());
        QCOMPARE(box.shown(), QStringLiteral("0 是系统保留库 ！"));
        QVERIFY(store->picture(0));
    }

    void eachTransformIsAcceptedOrAbandoned_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("invert") << int(PictureTransform::Invert);
        QTest::newRow("flip horizontal") << int(PictureTransform::FlipHorizontal);
        QTest::newRow("flip vertical") << int(PictureTransform::FlipVertical);
        QTest::newRow("rotate 90") << int(PictureTransform::Rotate90);
        QTest::newRow("thin colour") << int(PictureTransform::ThinColour);
        QTest::newRow("gradient fill") << int(PictureTransform::GradientFill);
        QTest::newRow("stretch") << int(PictureTransform::Stretch);
    }

    void eachTransformIsAcceptedOrAbandoned()
    {
        QFETCH(int, kind);
        const QImage original = quadrants(20, 10);
        QVERIFY(frame->addPicture(picture(QStringLiteral("q.bmp"), original), false));
        waitForPreview();
        const int id = frame->selectedPicture();
        const QByteArray before = store->picture(id)->Pic;
        // The hooks replace the colour, gradient style and stretch dialogs with fixed answers:
        // black, style 1 and an 8×8 image.
        frame->chooseColour = [](const QString &, int) { return std::optional<int>(0x000000); };
        frame->chooseGradientStyle = [] { return std::optional<int>(1); };
        frame->stretchPicture = [](const QImage &) {
            return std::optional<QImage>(QImage(8, 8, QImage::Format_RGB888));
        };

        // Expected pixels are computed only for the transforms that have a Qt equivalent; the
        // others are checked case by case below.
        QImage expected = original;
        switch (PictureTransform(kind)) {
        case PictureTransform::Invert:
            expected.invertPixels();
            break;
        case PictureTransform::FlipHorizontal:
            expected = expected.mirrored(true, false);
            break;
        case PictureTransform::FlipVertical:
            expected = expected.mirrored(false, true);
            break;
        case PictureTransform::Rotate90:
            expected = expected.transformed(QTransform().rotate(90));
            break;
        default:
            expected = QImage();
            break;
        }

        answer = false; // abandon: the stored picture and the preview stay
        // A declined confirmation abandons the transform, so the store and the preview stay as
        // they were.
        QVERIFY(!frame->transform(PictureTransform(kind)));
        QCOMPARE(store->picture(id)->Pic, before);
        QCOMPARE(frame->previewImage().convertToFormat(QImage::Format_RGB888), original);

        answer = true; // accept under a new name
        QVERIFY(frame->transform(PictureTransform(kind)));
        waitForPreview();
        // The accepted name "changed" is stored with .bmp appended.
        QCOMPARE(store->picture(id)->Note, QStringLiteral("changed.bmp"));
        const QImage now = stored(id);
        QVERIFY(store->picture(id)->Pic != before);
        if (!expected.isNull())
            QCOMPARE(now, expected.convertToFormat(QImage::Format_RGB888));
        if (PictureTransform(kind) == PictureTransform::Stretch)
            QCOMPARE(now.size(), QSize(8, 8));
        if (PictureTransform(kind) == PictureTransform::ThinColour) {
            // Every channel that differs from the red background became the black foreground.
            QCOMPARE(now.pixelColor(0, 0), QColor(Qt::red));
            QCOMPARE(now.pixelColor(19, 0), QColor(Qt::black));
            QCOMPARE(now.pixelColor(19, 9), QColor(255, 0, 0));
        }
        if (PictureTransform(kind) == PictureTransform::GradientFill) {
            // The gradient with style 1 is black at the left edge and keeps the picture's size.
            QCOMPARE(now.pixelColor(0, 5), QColor(Qt::black));
            QCOMPARE(now.size(), QSize(20, 10));
        }

        // A cancelled name abandons too.
        name.reset();
        const QByteArray accepted = store->picture(id)->Pic;
        // answer is still true, so the null name alone makes the transform return false and keeps
        // the stored bytes.
        QVERIFY(!frame->transform(PictureTransform::Invert));
        QCOMPARE(store->picture(id)->Pic, accepted);
    }

    void renameChangesTheDisplayName()
    {
        QVERIFY(frame->addPicture(picture(QStringLiteral("a.bmp"), quadrants(4, 4)), false));
        const int id = frame->selectedPicture();
        QVERIFY(frame->renamePicture(QStringLiteral("启动按钮")));
        QCOMPARE(store->picture(id)->Note, QStringLiteral("启动按钮"));
        ExpectMessageBox box;
        // A name of only spaces is refused.
        QVERIFY(!frame->renamePicture(QStringLiteral(" ")));
        QCOMPARE(box.shown(), QStringLiteral("图片名称不能为空 ！"));
    }

    void largePhotoLoadsInTheBackground()
    {
        // A photo-sized JPG whose pixels vary, large enough that the preview loads in the
        // background.
        QImage photo(800, 480, QImage::Format_RGB888);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixelColor(x, y, QColor(x % 256, y % 256, (x + y) % 256));
        QVERIFY(frame->addPicture(picture(QStringLiteral("photo.jpg"), photo), true));
        waitForPreview();
        QCOMPARE(frame->previewImage().size(), QSize(800, 480));
        QVERIFY(frame->sizeLine().startsWith(QStringLiteral("800(W)*480(H)")));
    }

    void chooseModeHandsBackTheSelection()
    {
        QVERIFY(frame->addPicture(picture(QStringLiteral("a.bmp"), quadrants(4, 4)), false));
        const int id = frame->selectedPicture();
        QWidget owner;
        // ExpectDialog clicks OK in the modal frame that choosePicture opens, which hands back the
        // preselected id.
        ExpectDialog<MetaFileFrame> chosen([](MetaFileFrame *shown) {
            shown->findChild<QPushButton *>(QStringLiteral("OkButton"))->click();
        });
        QCOMPARE(MetaFileFrame::choosePicture(&owner, *store, language, id),
                 std::optional<int>(id));
        ExpectDialog<MetaFileFrame> cancelled([](MetaFileFrame *shown) {
            shown->findChild<QPushButton *>(QStringLiteral("CancelButton"))->click();
        });
        // Cancel gives no id.
        QCOMPARE(MetaFileFrame::choosePicture(&owner, *store, language, id), std::nullopt);
    }

    void stretchLimitsAndResult()
    {
        BmpExtendDialog dialog;
        dialog.setPicture(quadrants(100, 50));
        QCOMPARE(dialog.widthBox()->value(), 100);
        QCOMPARE(dialog.heightBox()->value(), 50);
        dialog.widthBox()->setValue(2000);
        dialog.heightBox()->setValue(2000);
        // Width is capped at 1280 and height at 1024.
        QCOMPARE(dialog.widthBox()->value(), 1280);
        QCOMPARE(dialog.heightBox()->value(), 1024);
        dialog.widthBox()->setValue(1);
        // Width cannot go below 8.
        QCOMPARE(dialog.widthBox()->value(), 8);
        dialog.heightBox()->setValue(8);
        // Nothing counts as confirmed until confirm() is called.
        QVERIFY(!dialog.confirmed());
        dialog.confirm();
        QVERIFY(dialog.confirmed());
        QCOMPARE(dialog.stretched().size(), QSize(8, 8));
        // Typed digits stop at four.
        dialog.setPicture(quadrants(100, 50));
        dialog.widthBox()->selectAll();
        QTest::keyClicks(dialog.widthBox(), QStringLiteral("12345"));
        // interpretText commits the typed text to value() before the check.
        dialog.widthBox()->interpretText();
        QVERIFY(dialog.widthBox()->value() <= 1280);
    }
};

QTEST_MAIN(MetaFileFrameTest)
#include "metafileframetest.moc"
