#include "builder/pictures/colordialog.h"
#include "builder/elements/colorswatch.h"
#include "builder/pictures/colorgrid.h"
#include "core/elements/colorvalue.h"

#include "tests/builder/dialogtesthelpers.h"

#include <QPushButton>
#include <QTest>

using namespace brevix;
using namespace brevix::testing;

class ColorDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void clickOnTheGridReturnsThatColor()
    {
        MyColorDialog dialog;
        dialog.setColorValue(0x00123456);
        const int index = 8; // second row, first cell
        ExpectDialog<MyColorDialog> shown1([&](MyColorDialog *) {
            QTest::mouseClick(dialog.grid(), Qt::LeftButton, {},
                              dialog.grid()->cellRect(index).center());
        });
        QVERIFY(dialog.pick(QPoint(10, 10)));
        QCOMPARE(dialog.colorValue(), valueFromColor(ColorGrid::standardColors().at(index)));
    }

    void escapeAndCancelKeepTheColor()
    {
        MyColorDialog dialog;
        dialog.setColorValue(0x00123456);
        ExpectDialog<MyColorDialog> shown2(
            [&](MyColorDialog *) { QTest::keyClick(&dialog, Qt::Key_Escape); });
        QVERIFY(!dialog.pick(QPoint(10, 10)));
        QCOMPARE(dialog.colorValue(), 0x00123456);
        ExpectDialog<MyColorDialog> shown3([&](MyColorDialog *) {
            dialog.findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
        });
        QVERIFY(!dialog.pick(QPoint(10, 10)));
        QCOMPARE(dialog.colorValue(), 0x00123456);
    }

    void moreColorsCancelledStillReturnsOkWithTheSameColor()
    {
        MyColorDialog dialog;
        dialog.setColorValue(0x00654321);
        QColor offered;
        dialog.setSystemPicker([&](QWidget *, QColor &c) {
            offered = c;
            return false;
        });
        ExpectDialog<MyColorDialog> shown4([&](MyColorDialog *) {
            dialog.findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
        });
        QVERIFY(dialog.pick(QPoint(10, 10)));
        QCOMPARE(dialog.colorValue(), 0x00654321);
        QCOMPARE(offered, colorFromValue(0x00654321));
    }

    void moreColorsConfirmedTakesItsColor()
    {
        MyColorDialog dialog;
        dialog.setSystemPicker([](QWidget *, QColor &c) {
            c = QColor(255, 0, 0);
            return true;
        });
        ExpectDialog<MyColorDialog> shown5([&](MyColorDialog *) {
            dialog.findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
        });
        QVERIFY(dialog.pick(QPoint(10, 10)));
        QCOMPARE(dialog.colorValue(), 0x000000FF);
    }

    void swatchOpensTheDialogUnderItselfAndKeepsColorOnCancel()
    {
        QWidget window;
        auto *swatch = new ColorSwatch(QStringLiteral("OrganBackCol"), &window);
        swatch->setGeometry(40, 50, 60, 20);
        window.show();
        swatch->setColorValue(0x00ABCDEF);
        QPoint openedAt;
        ExpectDialog<MyColorDialog> colors([&](MyColorDialog *dialog) {
            openedAt = dialog->pos();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        swatch->pickColor();
        QCOMPARE(swatch->colorValue(), 0x00ABCDEF);
        QCOMPARE(openedAt, swatch->mapToGlobal(QPoint(2, swatch->height())));
    }
};

QTEST_MAIN(ColorDialogTest)
#include "colordialogtest.moc"
