#include "builder/elements/trendgraphdialog.h"
#include "builder/elements/worddevicechooser.h"
#include "core/text/interfacelanguage.h"

#include "tests/builder/dialogtesthelpers.h"
#include "tests/builder/elementdevices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTest>

using namespace brevix;
using namespace brevix::testing;

class TrendGraphDialogTest : public QObject
{
    Q_OBJECT
    InterfaceLanguage language;

    static void placeTrend(Project &project, int slot)
    {
        placeElement(project, slot, 4);
        PageRecord &r = project.record(1);
        r.ByteA[slot] = 1; // 32 bits, device 0, link 1
        r.WordA[slot] = 300;
        r.WordB[slot] = 0x050A;
        r.LongA[slot] = 999999999;
        r.LongB[slot] = 20;
        r.WordC[slot] = 63;
        r.WordD[slot] = 30;
        r.ByteD[slot] = 1;
        r.ByteB[slot] = 1;
        r.WordE[slot] = 1;
        r.ByteE[slot] = 2;
    }

private slots:
    void initTestCase() { useTestDevices(); }
    void init() { language.set(Language::Chinese); }

    void loadThenStoreGivesTheSlotBack()
    {
        Project project;
        placeTrend(project, 12);
        const PageRecord before = project.record(1);
        TrendGraphDialog dialog(language);
        dialog.load(project, 1, 12);
        QCOMPARE(dialog.fullScaleBox()->value(), 999999999);
        QCOMPARE(dialog.horizontalGridBox()->value(), 5);
        QCOMPARE(dialog.verticalGridBox()->value(), 10);
        QVERIFY(dialog.timeLabelBox()->isChecked());
        QCOMPARE(dialog.labelFormatBox()->currentText(), QStringLiteral("HH:MM:SS"));
        QVERIFY(dialog.store());
        QVERIFY(sameRecord(project.record(1), before));
    }

    void fullScaleRangeFollowsTheDataType()
    {
        Project project;
        placeTrend(project, 0);
        project.record(1).ByteA[0] = 0;
        project.record(1).LongA[0] = 100000;
        TrendGraphDialog dialog(language);
        dialog.load(project, 1, 0);
        QCOMPARE(dialog.fullScaleBox()->value(), 65535); // a 16-bit trend opens clamped
        dialog.dataTypeBox()->setCurrentIndex(1);
        QCOMPARE(dialog.fullScaleBox()->maximum(), 999999999);
        dialog.fullScaleBox()->setValue(999999999);
        QCOMPARE(dialog.fullScaleBox()->value(), 999999999);
        dialog.dataTypeBox()->setCurrentIndex(0);
        QCOMPARE(dialog.fullScaleBox()->value(), 65535);
        QVERIFY(dialog.store());
        QCOMPARE(project.record(1).LongA[0], 65535);
    }

    void zeroScaleNotBelowFullScaleIsRefused_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("zh") << int(Language::Chinese)
                            << QStringLiteral("满额度值必须 > 零额度值 ！");
        QTest::newRow("en") << int(Language::English)
                            << QStringLiteral("Full limit value must be > zero limit value!");
    }
    void zeroScaleNotBelowFullScaleIsRefused()
    {
        QFETCH(int, language);
        QFETCH(QString, message);
        this->language.set(Language(language));
        Project project;
        placeTrend(project, 3);
        TrendGraphDialog dialog(this->language);
        dialog.load(project, 1, 3);
        dialog.zeroScaleBox()->setValue(500);
        dialog.fullScaleBox()->setValue(500);
        dialog.widthBox()->setValue(77);
        const PageRecord before = project.record(1);
        ExpectMessageBox box;
        QVERIFY(!dialog.store());
        QCOMPARE(box.shown(), message);
        QVERIFY(sameRecord(project.record(1), before));
    }

    void placementValuesAreNormalisedByOk()
    {
        Project project;
        placeTrend(project, 5);
        project.record(1).WordC[5] = 256;
        project.record(1).ByteE[5] = 48;
        TrendGraphDialog dialog(language);
        dialog.load(project, 1, 5);
        QVERIFY(dialog.store());
        QCOMPARE(project.record(1).WordC[5], 63);
        QCOMPARE(project.record(1).ByteE[5], 0);
    }

    void offersOnlyTheDeviceItsRecordCanName()
    {
        Project project;
        placeTrend(project, 5);
        project.record(1).ByteA[5] = 0xA1; // 32 bits, device 2 on link 2: no room in the record
        TrendGraphDialog dialog(language);
        dialog.load(project, 1, 5);
        QCOMPARE(dialog.deviceChooser()->deviceBox()->count(), 1);
        QCOMPARE(dialog.deviceChooser()->deviceBox()->currentText(), QStringLiteral("D"));
        QVERIFY(dialog.store());
        QCOMPARE(project.record(1).ByteA[5], 1);
    }

    void realTimeVariantHidesTheInterval()
    {
        Project project;
        placeTrend(project, 7);
        project.record(1).Kind[7] = 29;
        language.set(Language::English);
        TrendGraphDialog dialog(language);
        dialog.load(project, 1, 7);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Real-time trend graph attribute"));
        QVERIFY(dialog.intervalBox()->isHidden());
        project.record(1).Kind[7] = 4;
        dialog.load(project, 1, 7);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Historical trend graph attribute "));
        QVERIFY(!dialog.intervalBox()->isHidden());
    }
};

QTEST_MAIN(TrendGraphDialogTest)
#include "trendgraphdialogtest.moc"
