#include "builder/elements/shapedialog.h"
#include "builder/elements/worddevicechooser.h"
#include "core/text/interfacelanguage.h"

#include "tests/builder/dialogtesthelpers.h"
#include "tests/builder/elementdevices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QTest>

using namespace brevix;

class ShapeDialogTest : public QObject
{
    Q_OBJECT
    InterfaceLanguage language;

    static QString labelText(const ShapeDialog &dialog, const char *name)
    {
        return dialog.findChild<QLabel *>(QLatin1String(name))->text();
    }

private slots:
    void initTestCase() { useTestDevices(); }
    void init() { language.set(Language::Chinese); }

    void loadThenStoreGivesTheSlotBack_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("rectangle") << 20;
        QTest::newRow("rectangle 23") << 23;
        QTest::newRow("scale") << 25;
        QTest::newRow("ellipse") << 26;
        QTest::newRow("line") << 27;
    }
    void loadThenStoreGivesTheSlotBack()
    {
        QFETCH(int, kind);
        Project project;
        placeElement(project, 6, kind);
        PageRecord &r = project.record(1);
        if (kind == 25) {
            r.WordA[6] = 5, r.ByteA[6] = 2, r.WordB[6] = 3, r.WordC[6] = 1, r.WordD[6] = 1;
        } else if (kind == 27) {
            r.WordC[6] = 3, r.ByteC[6] = 1;
        } else {
            r.WordD[6] = 1, r.ByteB[6] = 1, r.ByteD[6] = 1;
            r.LongA[6] = 300, r.LongB[6] = 301, r.WordA[6] = 302, r.WordE[6] = 2;
        }
        const PageRecord before = r;
        ShapeDialog dialog(language);
        dialog.load(project, 1, 6);
        QVERIFY(dialog.store());
        QVERIFY(sameRecord(project.record(1), before));
    }

    void captionsPerType_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QString>("left");
        QTest::newRow("rectangle zh") << 20 << int(Language::Chinese) << "长方形元素属性"
                                      << "填充"
                                      << "左边:";
        QTest::newRow("scale zh") << 25 << int(Language::Chinese) << "刻度元素属性"
                                  << "显示坐标轴"
                                  << "左边:";
        QTest::newRow("scale en") << 25 << int(Language::English) << "Scale Element Attribute"
                                  << "Axis display"
                                  << "Left:";
        QTest::newRow("ellipse en") << 26 << int(Language::English) << "Ellipse Element Attribute"
                                    << "Fill"
                                    << "Left:";
        QTest::newRow("line zh") << 27 << int(Language::Chinese) << "线元素属性"
                                 << "填充"
                                 << "X1:";
    }
    void captionsPerType()
    {
        QFETCH(int, kind);
        QFETCH(int, language);
        QFETCH(QString, caption);
        QFETCH(QString, fill);
        QFETCH(QString, left);
        this->language.set(Language(language));
        Project project;
        placeElement(project, 0, kind);
        ShapeDialog dialog(this->language);
        dialog.load(project, 1, 0);
        QCOMPARE(dialog.windowTitle(), caption);
        QCOMPARE(dialog.fillBox()->text(), fill);
        QCOMPARE(labelText(dialog, "Label1"), left);
    }

    void lineGeometryIsDisabledAndKept()
    {
        Project project;
        placeElement(project, 3, 27);
        PageRecord &r = project.record(1);
        r.WordC[3] = 2;
        ShapeDialog dialog(language);
        dialog.load(project, 1, 3);
        for (QSpinBox *edit :
             {dialog.leftBox(), dialog.topBox(), dialog.widthBox(), dialog.heightBox()})
            QVERIFY(!edit->isEnabled());
        QCOMPARE(labelText(dialog, "Label4"), QStringLiteral("Y2:"));
        QCOMPARE(labelText(dialog, "Label14"), QStringLiteral("线宽:"));
        // Even a value that slipped into an edit does not move the line.
        dialog.leftBox()->setValue(200);
        dialog.widthOrKindBox()->setValue(4);
        QVERIFY(dialog.store());
        QCOMPARE(r.Left[3], 45);
        QCOMPARE(r.Width[3], 120);
        QCOMPARE(r.WordC[3], 4);
    }

    void controlRegistersFollowTheirSwitches()
    {
        Project project;
        placeElement(project, 3, 26);
        ShapeDialog dialog(language);
        dialog.load(project, 1, 3);
        QVERIFY(!dialog.controlRegisterBox(0)->isEnabled());
        dialog.horizontalMoveBox()->setChecked(true);
        QVERIFY(dialog.controlRegisterBox(0)->isEnabled());
        QVERIFY(!dialog.controlRegisterBox(2)->isEnabled());
        QVERIFY(dialog.divisionGroup()->isHidden());
        // The ellipse's record names link 1's first device only.
        QCOMPARE(dialog.deviceChooser()->deviceBox()->count(), 1);
        QCOMPARE(dialog.controlRegisterBox(0)->maximum(), 9999);
    }
};

QTEST_MAIN(ShapeDialogTest)
#include "shapedialogtest.moc"
