#include "builder/settings/keyleddialog.h"
#include "core/settings/projectsettings.h"
#include "core/text/interfacelanguage.h"

#include "tests/builder/dialogtesthelpers.h"
#include "tests/support/devicefixture.h"
#include "tests/support/tempfolder.h"

#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <memory>

using namespace brevix;
using namespace brevix::testing;

class KeyLedDialogTest : public QObject
{
    Q_OBJECT
    TempFolder folder;
    QString database = folder.file(QStringLiteral("KXRes.Dat"));
    InterfaceLanguage language;

    static void fill(Project &project)
    {
        project.resetToNew();
        ProjectSettings s(project.settings());
        s.setKeyRegister(100);
        s.setLedRegister(4999);
    }

private slots:
    void initTestCase() { QVERIFY(writeDeviceFixture(database)); }

    void loadThenStoreGivesTheRegistersBack()
    {
        Project project;
        fill(project);
        const auto before = std::make_unique<PageRecord>(project.settings());
        KeyLedDialog dialog(language);
        dialog.setDatabasePath(database);
        QVERIFY(dialog.load(project).ok());
        QCOMPARE(dialog.keyBox(0)->value(), 100);
        QCOMPARE(dialog.keyBox(1)->value(), 101);
        QCOMPARE(dialog.ledBox(1)->value(), 5000);
        QCOMPARE(dialog.keyLabel(0)->text(), QStringLiteral("00-15 对应寄存器号D:"));
        QCOMPARE(dialog.keyLabel(1)->text(), QStringLiteral("16-31 对应寄存器号D:"));
        QVERIFY(dialog.store().ok());
        QVERIFY(sameRecord(project.settings(), *before));
    }

    void secondRegisterFollowsAndBothStayOnTheDevice()
    {
        Project project;
        fill(project);
        KeyLedDialog dialog(language);
        dialog.setDatabasePath(database);
        QVERIFY(dialog.load(project).ok());
        dialog.keyBox(0)->setValue(7);
        QCOMPARE(dialog.keyBox(1)->value(), 8);
        QVERIFY(dialog.keyBox(1)->isReadOnly());
        // The pair needs two registers: the first one ends one before the device's last.
        dialog.ledBox(0)->setValue(6000);
        QCOMPARE(dialog.ledBox(0)->value(), 4999);
        QCOMPARE(dialog.ledBox(1)->toolTip(), QStringLiteral("0 ~ 5000"));
        QVERIFY(dialog.store().ok());
        ProjectSettings s(project.settings());
        QCOMPARE(s.KeyRegister(), 7);
        QCOMPARE(s.LedRegister(), 4999);
    }

    void englishCaptions()
    {
        Project project;
        fill(project);
        InterfaceLanguage english(Language::English);
        KeyLedDialog dialog(english);
        dialog.setDatabasePath(database);
        QVERIFY(dialog.load(project).ok());
        QCOMPARE(dialog.keyLabel(1)->text(), QStringLiteral("16-31 Corres. Reg.D:"));
    }

    void unreadableDatabaseStoresNothing()
    {
        Project project;
        fill(project);
        const auto before = std::make_unique<PageRecord>(project.settings());
        KeyLedDialog dialog(language);
        dialog.setDatabasePath(folder.file(QStringLiteral("gone.Dat")));
        QVERIFY(!dialog.load(project).ok());
        ExpectMessageBox box;
        QVERIFY(!dialog.store().ok());
        QVERIFY(box.shown().contains(QStringLiteral("gone.Dat")));
        QVERIFY(sameRecord(project.settings(), *before));
    }
};

QTEST_MAIN(KeyLedDialogTest)
#include "keyleddialogtest.moc"
