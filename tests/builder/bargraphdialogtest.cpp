#include "builder/elements/bargraphdialog.h"
#include "builder/elements/worddevicechooser.h"
#include "core/text/interfacelanguage.h"

#include "tests/builder/dialogtesthelpers.h"
#include "tests/builder/elementdevices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTest>
#include <optional>

using namespace brevix;
using namespace brevix::testing;

class BarGraphDialogTest : public QObject
{
    Q_OBJECT
    InterfaceLanguage language;

    static void placeBar(Project &project, int slot)
    {
        placeElement(project, slot, 5);
        PageRecord &r = project.record(1);
        r.ByteA[slot] = 0;
        r.WordA[slot] = 120;
        r.ByteB[slot] = 1;
        r.ByteD[slot] = 0;
        r.LongA[slot] = 3000;
        r.LongB[slot] = 5;
        r.WordB[slot] = 121;
        r.WordD[slot] = 0;
        r.WordC[slot] = 0x0206;
    }

private slots:
    void initTestCase() { useTestDevices(); }
    void init() { language.set(Language::Chinese); }

    void loadThenStoreGivesTheSlotBack()
    {
        Project project;
        placeBar(project, 9);
        const PageRecord before = project.record(1);
        BarGraphDialog dialog(language);
        dialog.load(project, 1, 9);
        QCOMPARE(dialog.directionBox()->currentText(), QStringLiteral("向右"));
        QCOMPARE(dialog.patternBox()->currentIndex(), 6);
        QVERIFY(!dialog.fullScaleBox()->isEnabled());
        QVERIFY(dialog.fullRegisterBox()->isEnabled());
        QVERIFY(dialog.zeroScaleBox()->isEnabled());
        QVERIFY(!dialog.zeroRegisterBox()->isEnabled());
        QVERIFY(dialog.store());
        QVERIFY(sameRecord(project.record(1), before));
    }

    void constantsFollowTheDataType()
    {
        Project project;
        placeBar(project, 0);
        project.record(1).ByteA[0] = 1;
        project.record(1).LongA[0] = 999999999;
        project.record(1).LongB[0] = 100000;
        BarGraphDialog dialog(language);
        dialog.load(project, 1, 0);
        QCOMPARE(dialog.fullScaleBox()->value(), 999999999);
        QCOMPARE(dialog.zeroScaleBox()->value(), 100000);
        dialog.dataTypeBox()->setCurrentIndex(0);
        QCOMPARE(dialog.fullScaleBox()->value(), 65535);
        QCOMPARE(dialog.zeroScaleBox()->value(), 65535);
    }

    // Two constants must be in order; a scale read from a register lets any constant through.
    void scaleOrderMattersOnlyForTwoConstants_data()
    {
        QTest::addColumn<bool>("indirectFull");
        QTest::addColumn<bool>("indirectZero");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("two constants") << false << false << false;
        QTest::newRow("indirect full") << true << false << true;
        QTest::newRow("indirect zero") << false << true << true;
    }
    void scaleOrderMattersOnlyForTwoConstants()
    {
        QFETCH(bool, indirectFull);
        QFETCH(bool, indirectZero);
        QFETCH(bool, accepted);
        Project project;
        placeBar(project, 2);
        BarGraphDialog dialog(language);
        dialog.load(project, 1, 2);
        dialog.indirectFullBox()->setChecked(indirectFull);
        dialog.indirectZeroBox()->setChecked(indirectZero);
        dialog.fullScaleBox()->setValue(10);
        dialog.zeroScaleBox()->setValue(20);
        std::optional<ExpectMessageBox> refusal;
        if (!accepted)
            refusal.emplace();
        QCOMPARE(dialog.store(), accepted);
        if (!accepted)
            QCOMPARE(refusal->shown(), QStringLiteral("满额度值必须 > 零额度值 ！"));
        else
            QCOMPARE(project.record(1).LongB[2], 20);
    }

    void scaleRegistersFollowTheDeviceLimit()
    {
        Project project;
        placeBar(project, 4);
        project.record(1).WordB[4] = 20000; // above D's 9999
        BarGraphDialog dialog(language);
        dialog.load(project, 1, 4);
        QCOMPARE(dialog.fullRegisterBox()->maximum(), 9999);
        QCOMPARE(dialog.fullRegisterBox()->value(), 9999);
        QCOMPARE(dialog.deviceChooser()->deviceBox()->count(), 1);
    }
};

QTEST_MAIN(BarGraphDialogTest)
#include "bargraphdialogtest.moc"
