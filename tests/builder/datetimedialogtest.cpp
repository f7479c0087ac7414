#include "builder/elements/datetimedialog.h"
#include "core/text/interfacelanguage.h"

#include "tests/builder/dialogtesthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>

using namespace brevix;

class DateTimeDialogTest : public QObject
{
    Q_OBJECT
    InterfaceLanguage language;

    static void placeDateTime(Project &project, int slot, int kind, int format, const char *text)
    {
        placeElement(project, slot, kind);
        PageRecord &r = project.record(1);
        r.ByteA[slot] = std::uint8_t(format);
        r.ByteB[slot] = 1;
        r.WordC[slot] = 0x1100;
        r.TextA[slot].setText(QString::fromUtf8(text));
    }

private slots:
    void init() { language.set(Language::Chinese); }

    void loadThenStoreGivesTheSlotBack_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("text");
        QTest::newRow("date 0") << 10 << 0 << QStringLiteral("YYYY-MM-DD");
        QTest::newRow("date 1") << 10 << 1 << QStringLiteral("MM/DD/YYYY");
        QTest::newRow("time 0") << 11 << 0 << QStringLiteral("HH时MM分");
        QTest::newRow("time 2") << 11 << 2 << QStringLiteral("HH:MM");
    }
    void loadThenStoreGivesTheSlotBack()
    {
        QFETCH(int, kind);
        QFETCH(int, format);
        QFETCH(QString, text);
        Project project;
        placeDateTime(project, 8, kind, format, text.toUtf8().constData());
        const PageRecord before = project.record(1);
        DateTimeDialog dialog(language);
        dialog.load(project, 1, 8);
        QCOMPARE(dialog.formatButton(format)->text(), text);
        QVERIFY(dialog.formatButton(format)->isChecked());
        QVERIFY(dialog.store());
        QVERIFY(sameRecord(project.record(1), before));
    }

    void chosenFormatBecomesTheSampleText()
    {
        Project project;
        placeDateTime(project, 2, 11, 0, "HH时MM分SS秒");
        DateTimeDialog dialog(language);
        dialog.load(project, 1, 2);
        dialog.formatButton(2)->setChecked(true);
        QVERIFY(dialog.store());
        QCOMPARE(project.record(1).ByteA[2], 2);
        QCOMPARE(project.record(1).TextA[2].text(), QStringLiteral("HH:MM"));
    }

    void captionAndBorderFollowTheKind()
    {
        Project project;
        placeDateTime(project, 1, 10, 0, "YYYY-MM-DD");
        project.record(1).WordC[1] = 0x2000; // a raised border, which dates do not offer
        language.set(Language::English);
        DateTimeDialog dialog(language);
        dialog.load(project, 1, 1);
        QCOMPARE(dialog.windowTitle(), QStringLiteral(" Date attribute "));
        QCOMPARE(dialog.borderBox()->currentText(), QStringLiteral("三维"));
        project.record(1).Kind[1] = 11;
        dialog.load(project, 1, 1);
        QCOMPARE(dialog.windowTitle(), QStringLiteral(" Time attribute "));
        QCOMPARE(dialog.formatButton(1)->text(), QStringLiteral("HH:MM:SS"));
        QVERIFY(dialog.store());
        QCOMPARE(project.record(1).WordC[1], 0x1000);
    }
};

QTEST_MAIN(DateTimeDialogTest)
#include "datetimedialogtest.moc"
