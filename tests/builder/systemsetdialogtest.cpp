#include "builder/settings/systemsetdialog.h"
#include "core/settings/projectsettings.h"
#include "core/text/interfacelanguage.h"

#include "tests/builder/dialogtesthelpers.h"
#include "tests/support/devicefixture.h"
#include "tests/support/tempfolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <optional>

using namespace brevix;
using namespace brevix::testing;

class SystemSetDialogTest : public QObject
{
    Q_OBJECT
    TempFolder folder;
    QString database = folder.file(QStringLiteral("KXRes.Dat"));
    InterfaceLanguage language;

    // A project whose every setting lies inside its control's range, so nothing is corrected.
    static void fillSettings(Project &project)
    {
        project.resetToNew();
        ProjectSettings s(project.settings());
        project.settings().WordA[0] = 0x43; // model 3; the upper bit is not the dialog's
        s.setLink1Port(1);
        s.setLink2Port(0);
        s.setRs485IdMode(1);
        s.setRegistersPerId(5);
        s.setLink1StationId(17);
        s.setLink2StationId(250);
        s.setLink1Timeout(9);
        s.setLink2Timeout(255);
        s.setLinkParity(1, 1);
        s.setFastReadDevice(1);
        s.setFastReadLength(30);
        s.setFastReadStart(4970);
        s.setGlobalFastWrite(true);
        s.setFastWriteLength(50);
        s.setFastWriteStart(4950);
        s.setAutoPageSwitch(true);
        s.setPageSwitchRegister(5000);
        s.setAdInputType(2);
        s.setAdRegister(300);
        s.setCanFunction(2);
        s.setRecipeEnable(true);
        s.setRecipeLength(20);
        s.setRecipeCount(3);
        s.setRecipePlcAddress(9999);
        s.setExtendedKeys(true);
        s.setFocusColor(0x00123456);
    }

private slots:
    void initTestCase() { QVERIFY(writeDeviceFixture(database)); }

    void loadThenStoreGivesTheSettingsBack()
    {
        Project project;
        fillSettings(project);
        const auto before = std::make_unique<PageRecord>(project.settings());
        SystemSetDialog dialog(language);
        dialog.setDatabasePath(database);
        QVERIFY(dialog.load(project).ok());
        QCOMPARE(dialog.modelBox()->currentIndex(), 3);
        QCOMPARE(dialog.familyBox()->currentText(), QStringLiteral("Alpha"));
        QCOMPARE(dialog.fastReadDeviceBox()->currentText(), QStringLiteral("T"));
        QSignalSpy stored(&dialog, &SystemSetDialog::settingsStored);
        QVERIFY(dialog.store().ok());
        QCOMPARE(stored.count(), 1);
        QVERIFY(sameRecord(project.settings(), *before));
    }

    void samePortOnBothLinksIsRefused()
    {
        Project project;
        fillSettings(project);
        const auto before = std::make_unique<PageRecord>(project.settings());
        SystemSetDialog dialog(language);
        dialog.setDatabasePath(database);
        QVERIFY(dialog.load(project).ok());
        dialog.tabs()->setCurrentIndex(3);
        dialog.portBox(0)->setCurrentIndex(1);
        dialog.portBox(1)->setCurrentIndex(1);
        dialog.stationEdit(0)->setText(QStringLiteral("5"));
        ExpectMessageBox box;
        QVERIFY(!dialog.store().ok());
        QCOMPARE(box.shown(),
                 QStringLiteral("不正确的通讯端口设定 ！\nLink1 与 Link2 设置通信端口相同 ！"));
        QCOMPARE(dialog.tabs()->currentIndex(), 0);
        QVERIFY(sameRecord(project.settings(), *before));
    }

    void typedFieldsAreCorrected_data()
    {
        QTest::addColumn<bool>("station");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::newRow("station 300") << true << "300"
                                     << "0"
                                     << "Set Range: 0-255 ！";
        QTest::newRow("station 255") << true << "255"
                                     << "255"
                                     << "";
        QTest::newRow("station empty") << true << ""
                                       << "0"
                                       << "";
        QTest::newRow("time-out empty") << false << ""
                                        << "1"
                                        << "";
        QTest::newRow("time-out 0") << false << "0"
                                    << "255"
                                    << "Set Range: 1-255 ！";
        QTest::newRow("time-out 256") << false << "256"
                                      << "255"
                                      << "Set Range: 1-255 ！";
        QTest::newRow("time-out 1") << false << "1"
                                    << "1"
                                    << "";
    }

    void typedFieldsAreCorrected()
    {
        QFETCH(bool, station);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        Project project;
        fillSettings(project);
        SystemSetDialog dialog(language);
        dialog.setDatabasePath(database);
        QVERIFY(dialog.load(project).ok());
        for (int link = 0; link < 2; ++link) {
            QLineEdit *edit = station ? dialog.stationEdit(link) : dialog.timeoutEdit(link);
            edit->setText(typed);
            std::optional<ExpectMessageBox> refusal;
            if (!message.isEmpty())
                refusal.emplace();
            station ? dialog.checkStation(link) : dialog.checkTimeout(link);
            QCOMPARE(edit->text(), shown);
            QCOMPARE(refusal ? refusal->shown() : QString(), message);
        }
        QVERIFY(dialog.store().ok());
        ProjectSettings s(project.settings());
        const int value = shown.toInt();
        QCOMPARE(station ? s.Link1StationId() : s.Link1Timeout(), value);
        QCOMPARE(station ? s.Link2StationId() : s.Link2Timeout(), value);
    }

    void rs232LinkStoresOneController()
    {
        Project project;
        fillSettings(project);
        SystemSetDialog dialog(language);
        dialog.setDatabasePath(database);
        QVERIFY(dialog.load(project).ok());
        QVERIFY(dialog.rs485ModeBox()->isEnabled());
        QVERIFY(dialog.registersPerIdBox()->isEnabled());
        dialog.portBox(1)->setCurrentIndex(1);
        dialog.portBox(0)->setCurrentIndex(0);
        QVERIFY(!dialog.rs485ModeBox()->isEnabled());
        QVERIFY(!dialog.registersPerIdBox()->isEnabled());
        QVERIFY(dialog.store().ok());
        ProjectSettings s(project.settings());
        QCOMPARE(s.Link1Port(), 0);
        QCOMPARE(s.Rs485IdMode(), 0);
        QCOMPARE(s.RegistersPerId(), 0);
    }

    void enablingRulesFollowTheChoices()
    {
        Project project;
        fillSettings(project);
        SystemSetDialog dialog(language);
        dialog.setDatabasePath(database);
        QVERIFY(dialog.load(project).ok());
        QVERIFY(dialog.canNodeIdBox()->isEnabled());
        QVERIFY(!dialog.canShareIdBox()->isEnabled());
        dialog.canFunctionBox()->setCurrentIndex(1);
        QVERIFY(!dialog.canNodeIdBox()->isEnabled());
        QVERIFY(dialog.canShareIdBox()->isEnabled());
        QVERIFY(dialog.fastWriteStartBox()->isEnabled());
        dialog.fastWriteCheck()->setChecked(false);
        QCOMPARE(dialog.fastWriteLengthBox()->value(), 0);
        QVERIFY(!dialog.fastWriteStartBox()->isEnabled());
        QVERIFY(dialog.adTypeBox()->toolTip().startsWith(QStringLiteral("D:300=AD1采样值\n")));
        dialog.adTypeBox()->setCurrentIndex(0);
        QVERIFY(dialog.adTypeBox()->toolTip().isEmpty());
    }

    void familyChoiceSetsCaptionsAndBounds()
    {
        Project project;
        fillSettings(project);
        SystemSetDialog dialog(language);
        dialog.setDatabasePath(database);
        QVERIFY(dialog.load(project).ok());
        QCOMPARE(dialog.pageSwitchRegisterLabel()->text(), QStringLiteral("寄存器号D:"));
        QCOMPARE(dialog.pageSwitchRegisterBox()->maximum(), 5000);
        QCOMPARE(dialog.fastReadStartBox()->maximum(), 4970);
        dialog.familyBox()->setCurrentIndex(1);
        QCOMPARE(dialog.pageSwitchRegisterLabel()->text(), QStringLiteral("寄存器号DM:"));
        QCOMPARE(dialog.pageSwitchRegisterBox()->toolTip(), QStringLiteral("0 ~ 2000"));
        QCOMPARE(dialog.pageSwitchRegisterBox()->value(), 2000);
        QVERIFY(dialog.store().ok());
        ProjectSettings s(project.settings());
        QCOMPARE(s.LinkDeviceSort(0), 1);
        QCOMPARE(s.PageSwitchRegister(), 2000);
        QCOMPARE(s.FastReadStart(), 1970);
    }

    void englishCaptionsNameTheDevice()
    {
        Project project;
        fillSettings(project);
        InterfaceLanguage english(Language::English);
        SystemSetDialog dialog(english);
        dialog.setDatabasePath(database);
        QVERIFY(dialog.load(project).ok());
        QCOMPARE(dialog.pageSwitchRegisterLabel()->text(), QStringLiteral("Register D:"));
    }

    void unreadableDatabaseStoresNothing()
    {
        Project project;
        fillSettings(project);
        const auto before = std::make_unique<PageRecord>(project.settings());
        SystemSetDialog dialog(language);
        const QString missing = folder.file(QStringLiteral("gone.Dat"));
        dialog.setDatabasePath(missing);
        const Result loaded = dialog.load(project);
        QVERIFY(!loaded.ok());
        QVERIFY(loaded.message().zh.contains(missing));
        ExpectMessageBox box;
        QVERIFY(!dialog.store().ok());
        QVERIFY(box.shown().contains(missing));
        QVERIFY(sameRecord(project.settings(), *before));
    }
};

QTEST_MAIN(SystemSetDialogTest)
#include "systemsetdialogtest.moc"
