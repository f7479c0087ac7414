#include "builder/settings/alarmsetdialog.h"
#include "core/settings/projectsettings.h"
#include "core/text/interfacelanguage.h"

#include "tests/builder/dialogtesthelpers.h"
#include "tests/support/devicefixture.h"
#include "tests/support/tempfolder.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <memory>

using namespace brevix;
using namespace brevix::testing;

class AlarmSetDialogTest : public QObject
{
    Q_OBJECT
    TempFolder folder;
    QString database = folder.file(QStringLiteral("KXRes.Dat"));
    InterfaceLanguage language;

    static void fill(Project &project, int family = 0)
    {
        project.resetToNew();
        ProjectSettings s(project.settings());
        s.setLinkDeviceSort(0, family);
        s.setAlarmDeviceKind(1);
        s.setAlarmStartRegister(100);
        s.setAlarmCount(5);
        s.setAlarmRecordCount(4);
        for (int k = 1; k <= 5; ++k) {
            project.settings().TextA[99 + k].setText(QStringLiteral("报警%1").arg(k));
            project.settings().TextB[99 + k].setText(QStringLiteral("Alarm %1").arg(k));
        }
    }

    static QStringList addresses(const AlarmSetDialog &dialog, int language)
    {
        QStringList list;
        for (int row = 0; row < dialog.grid(language)->rowCount(); ++row)
            list << dialog.grid(language)->item(row, 0)->text();
        return list;
    }

private slots:
    void initTestCase() { QVERIFY(writeDeviceFixture(database)); }

    void loadThenStoreGivesTheListBack()
    {
        Project project;
        fill(project);
        const auto before = std::make_unique<PageRecord>(project.settings());
        AlarmSetDialog dialog(language);
        dialog.setDatabasePath(database);
        QVERIFY(dialog.load(project).ok());
        QCOMPARE(dialog.grid(1)->item(4, 1)->text(), QStringLiteral("Alarm 5"));
        QCOMPARE(dialog.historyBox()->currentText(), QStringLiteral("500"));
        QVERIFY(dialog.store().ok());
        QVERIFY(sameRecord(project.settings(), *before));
    }

    void plainBitDeviceCountsWholeBits()
    {
        Project project;
        fill(project);
        AlarmSetDialog dialog(language);
        dialog.setDatabasePath(database);
        QVERIFY(dialog.load(project).ok());
        QVERIFY(!dialog.deviceBox()->isEnabled());
        QCOMPARE(dialog.deviceBox()->currentText(), QStringLiteral("S"));
        QCOMPARE(dialog.startLabel()->text(), QStringLiteral("寄存器号S:"));
        dialog.countBox()->setValue(3);
        const QStringList want{QStringLiteral("S100"), QStringLiteral("S101"),
                               QStringLiteral("S102")};
        QCOMPARE(addresses(dialog, 0), want);
        QCOMPARE(addresses(dialog, 1), want);
    }

    // A family with a single bit device offers it at index 0: sixteen alarms to a register.
    void wordBitDevicePacksSixteenToARegister()
    {
        Project project;
        fill(project, 1);
        AlarmSetDialog dialog(language);
        dialog.setDatabasePath(database);
        QVERIFY(dialog.load(project).ok());
        QCOMPARE(dialog.deviceBox()->currentIndex(), 0);
        dialog.countBox()->setValue(17);
        const QStringList got = addresses(dialog, 0);
        QCOMPARE(got.value(0), QStringLiteral("CIO100.0"));
        QCOMPARE(got.value(15), QStringLiteral("CIO100.15"));
        QCOMPARE(got.value(16), QStringLiteral("CIO101.0"));
        QVERIFY(dialog.store().ok());
        QCOMPARE(ProjectSettings(project.settings()).AlarmDeviceKind(), 0);
    }

    void countZeroShowsOneEmptyRowAndClearEmptiesTheShownTexts()
    {
        Project project;
        fill(project);
        AlarmSetDialog dialog(language);
        dialog.setDatabasePath(database);
        QVERIFY(dialog.load(project).ok());
        dialog.clearAlarms();
        QCOMPARE(dialog.countBox()->value(), 0);
        QCOMPARE(dialog.grid(0)->rowCount(), 1);
        QVERIFY(dialog.grid(0)->item(0, 0)->text().isEmpty());
        dialog.countBox()->setValue(2);
        QVERIFY(dialog.grid(0)->item(0, 1)->text().isEmpty());
        QVERIFY(dialog.grid(1)->item(1, 1)->text().isEmpty());
    }

    void storeCutsTextsAndKeepsAlarmsBeyondTheCount()
    {
        Project project;
        fill(project);
        AlarmSetDialog dialog(language);
        dialog.setDatabasePath(database);
        QVERIFY(dialog.load(project).ok());
        dialog.countBox()->setValue(3);
        dialog.grid(0)->item(0, 1)->setText(QString(60, QLatin1Char('x')));
        dialog.historyBox()->setCurrentIndex(
            dialog.historyBox()->findText(QStringLiteral("10000")));
        QVERIFY(dialog.store().ok());
        ProjectSettings s(project.settings());
        QCOMPARE(s.AlarmCount(), 3);
        QCOMPARE(s.AlarmRecordCount(), 99);
        QCOMPARE(s.AlarmTextLang1(1), QByteArray(50, 'x'));
        QCOMPARE(s.AlarmTextLang2(5), QByteArray("Alarm 5"));
    }

    void englishHeadings()
    {
        Project project;
        fill(project);
        InterfaceLanguage english(Language::English);
        AlarmSetDialog dialog(english);
        dialog.setDatabasePath(database);
        QVERIFY(dialog.load(project).ok());
        QCOMPARE(dialog.grid(0)->horizontalHeaderItem(1)->text(),
                 QStringLiteral("Alarm information"));
        QCOMPARE(dialog.startLabel()->text(), QStringLiteral("Register S:"));
    }

    void unreadableDatabaseStoresNothing()
    {
        Project project;
        fill(project);
        const auto before = std::make_unique<PageRecord>(project.settings());
        AlarmSetDialog dialog(language);
        dialog.setDatabasePath(folder.file(QStringLiteral("gone.Dat")));
        QVERIFY(!dialog.load(project).ok());
        ExpectMessageBox box;
        QVERIFY(!dialog.store().ok());
        QVERIFY(box.shown().contains(QStringLiteral("gone.Dat")));
        QVERIFY(sameRecord(project.settings(), *before));
    }
};

QTEST_MAIN(AlarmSetDialogTest)
#include "alarmsetdialogtest.moc"
