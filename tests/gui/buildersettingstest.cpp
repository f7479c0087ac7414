#include "builder/editor/builderini.h"
#include "builder/editor/recentprojects.h"
#include "tests/support/tempfolder.h"

#include <QSettings>
#include <QTest>

using namespace brevix;

class BuilderSettingsTest : public QObject
{
    Q_OBJECT
private slots:
    void missingFileGivesTheDefaults()
    {
        TempFolder temp;
        const BuilderSettings s = BuilderSettings::read(temp.file(QStringLiteral("Builder.ini")));
        QCOMPARE(unsigned(s.griddingColor), 0xFF00000Bu);
        QCOMPARE(s.gridX, 32);
        QCOMPARE(s.gridY, 16);
        QCOMPARE(s.comPort, QString());
        QCOMPARE(s.downMode, 0);
        QCOMPARE(BuilderSettings::readLanguage(temp.file(QStringLiteral("Builder.ini"))),
                 Language::Chinese);
        QVERIFY(!s.fontOptimisation);
        QVERIFY(s.showGrid);
        QVERIFY(s.saveBackup.autoSave);
        QCOMPARE(s.saveBackup.intervalMinutes, 5);
        QVERIFY(!s.saveBackup.backupOnSave);
        QCOMPARE(s.lastFileOpenItem, QStringLiteral("最近文件"));
    }

    void fileWithoutKeysKeepsKeyDefaults()
    {
        TempFolder temp;
        const QString path = temp.file(QStringLiteral("Builder.ini"));
        {
            QSettings ini(path, QSettings::IniFormat);
            ini.setValue(QStringLiteral("configure/GriX"), 8);
            ini.setValue(QStringLiteral("other/x"), 1);
        }
        const BuilderSettings s = BuilderSettings::read(path);
        QCOMPARE(s.gridX, 8);
        QCOMPARE(s.gridY, 16);
        QCOMPARE(BuilderSettings::readLanguage(path), Language::Chinese);
        QVERIFY(s.showGrid);
        QVERIFY(s.saveBackup.autoSave);
        // With the file present the recent item is the (empty) current project path.
        QCOMPARE(s.lastFileOpenItem, QString());
    }

    void writtenValuesAreReadBack()
    {
        TempFolder temp;
        const QString path = temp.file(QStringLiteral("sub folder/Builder.ini"));
        BuilderSettings s;
        s.griddingColor = 0x123456;
        s.gridX = 72;
        s.gridY = 2;
        s.comPort = QStringLiteral("/dev/ttyUSB0");
        s.downMode = 1;
        s.fontOptimisation = true;
        s.showGrid = false;
        s.saveBackup.autoSave = false;
        s.saveBackup.intervalMinutes = 12;
        s.saveBackup.backupOnSave = true;
        s.lastFileOpenItem = recentItemCaption(QStringLiteral("/p/泵站.KX3"));
        QVERIFY(s.write(path, Language::English));
        const BuilderSettings r = BuilderSettings::read(path);
        QCOMPARE(r.griddingColor, 0x123456);
        QCOMPARE(r.gridX, 72);
        QCOMPARE(r.gridY, 2);
        // The port path survives the editor's own write at exit.
        QCOMPARE(r.comPort, QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(r.downMode, 1);
        QCOMPARE(BuilderSettings::readLanguage(path), Language::English);
        QVERIFY(r.fontOptimisation);
        QVERIFY(!r.showGrid);
        QVERIFY(!r.saveBackup.autoSave);
        QCOMPARE(r.saveBackup.intervalMinutes, 12);
        QVERIFY(r.saveBackup.backupOnSave);
        QCOMPARE(pathFromRecentItem(r.lastFileOpenItem), QStringLiteral("/p/泵站.KX3"));
    }

    void recentProjectsHaveAKeyOfTheirOwn()
    {
        TempFolder temp;
        const QString path = temp.file(QStringLiteral("Builder.ini"));
        {
            QSettings ini(path, QSettings::IniFormat);
            ini.setValue(QStringLiteral("configure/LastFileOpenItem"), QStringLiteral("&1 /a.KX3"));
        }
        // Without the key the list is empty and the old keys read as before.
        BuilderSettings s = BuilderSettings::read(path);
        QVERIFY(s.recentProjects.isEmpty());
        QCOMPARE(pathFromRecentItem(s.lastFileOpenItem), QStringLiteral("/a.KX3"));

        // Paths with commas, spaces and Chinese survive; the file keeps the old key as it was.
        s.recentProjects = {QStringLiteral("/p/泵站, 2.KX3"), QStringLiteral("/p/b c.KX3")};
        QVERIFY(s.write(path, Language::Chinese));
        QCOMPARE(BuilderSettings::read(path).recentProjects, s.recentProjects);
        QCOMPARE(QSettings(path, QSettings::IniFormat)
                     .value(QStringLiteral("configure/LastFileOpenItem"))
                     .toString(),
                 QStringLiteral("&1 /a.KX3"));
    }

    void recentProjectListRules_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("first") << QStringList{} << "/a.KX3" << QStringList{"/a.KX3"};
        QTest::newRow("moves to the front") << QStringList{"/a.KX3", "/b.KX3", "/c.KX3"} << "/c.KX3"
                                            << QStringList{"/c.KX3", "/a.KX3", "/b.KX3"};
        QTest::newRow("same file spelt twice")
            << QStringList{"/p/a.KX3"} << "/p/../p/a.KX3" << QStringList{"/p/../p/a.KX3"};
        QStringList ten, kept{"/new.KX3"};
        for (int i = 0; i < 10; ++i)
            ten << QStringLiteral("/%1.KX3").arg(i);
        kept << ten.mid(0, 9);
        QTest::newRow("ten at most") << ten << "/new.KX3" << kept;
    }
    void recentProjectListRules()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, opened);
        QFETCH(QStringList, after);
        QCOMPARE(withRecentProject(before, opened), after);
    }

    void gridStepsOutsideTheRangeAreBounded()
    {
        TempFolder temp;
        const QString path = temp.file(QStringLiteral("Builder.ini"));
        {
            QSettings ini(path, QSettings::IniFormat);
            ini.setValue(QStringLiteral("configure/GriX"), 0);
            ini.setValue(QStringLiteral("configure/GriY"), 500);
        }
        const BuilderSettings s = BuilderSettings::read(path);
        QCOMPARE(s.gridX, 2);
        QCOMPARE(s.gridY, 72);
    }
};

QTEST_MAIN(BuilderSettingsTest)
#include "buildersettingstest.moc"
