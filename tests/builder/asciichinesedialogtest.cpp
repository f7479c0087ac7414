#include "builder/elements/asciichinesedialog.h"
#include "builder/elements/stylecombos.h"
#include "builder/elements/worddevicechooser.h"
#include "core/text/interfacelanguage.h"

#include "tests/builder/dialogtesthelpers.h"
#include "tests/builder/elementdevices.h"

#include <QComboBox>
#include <QSpinBox>
#include <QTest>

using namespace brevix;

class AsciiChineseDialogTest : public QObject
{
    Q_OBJECT
    InterfaceLanguage language;

private slots:
    void initTestCase() { useTestDevices(); }

    void loadThenStoreGivesTheSlotBack()
    {
        Project project;
        placeElement(project, 4, 9);
        PageRecord &r = project.record(1);
        r.WordA[4] = 150;
        r.ByteA[4] = 50;
        r.WordD[4] = 0x0200; // device C on link 1
        r.WordC[4] = 0x2110;
        const PageRecord before = r;
        AsciiChineseDialog dialog(language);
        dialog.load(project, 1, 4);
        QCOMPARE(dialog.deviceChooser()->deviceBox()->currentText(), QStringLiteral("C"));
        QCOMPARE(dialog.lengthBox()->value(), 50);
        QVERIFY(dialog.store());
        QCOMPARE(r.WordC[4], before.WordC[4]);
        QCOMPARE(r.WordD[4], before.WordD[4]);
        QCOMPARE(r.WordA[4], before.WordA[4]);
        QVERIFY(sameRecord(project.record(1), before));
    }

    void lengthIsOneToFiftyAndLevelIsNotKept()
    {
        Project project;
        placeElement(project, 4, 9);
        PageRecord &r = project.record(1);
        r.ByteA[4] = 0;
        r.WordC[4] = 0x1103; // a level the ASCII-Chinese text has no use for
        r.WordD[4] = 0x0801; // link 2, a flag bit
        AsciiChineseDialog dialog(language);
        dialog.load(project, 1, 4);
        QCOMPARE(dialog.lengthBox()->value(), 1);
        QCOMPARE(dialog.lengthBox()->maximum(), 50);
        QCOMPARE(dialog.deviceChooser()->deviceBox()->currentText(), QStringLiteral("W"));
        QVERIFY(dialog.store());
        QCOMPARE(r.ByteA[4], 1);
        QCOMPARE(r.WordC[4], 0x1100);
        QCOMPARE(r.WordD[4], 0x0800);
    }
};

QTEST_MAIN(AsciiChineseDialogTest)
#include "asciichinesedialogtest.moc"
