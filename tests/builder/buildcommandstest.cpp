#include "builder/compiler/buildcommands.h"
#include "builder/compiler/compilecheckframe.h"
#include "core/compiler/kxbuilder.h"
#include "core/model/elementkind.h"
#include "core/model/project.h"
#include "core/model/projectfile.h"
#include "core/pictures/picturestore.h"
#include "core/settings/projectsettings.h"
#include "core/text/interfacelanguage.h"

#include "tests/builder/dialogtesthelpers.h"
#include "tests/support/tempfolder.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTest>

using namespace brevix;
using namespace brevix::testing;

class BuildCommandsTest : public QObject
{
    Q_OBJECT
    InterfaceLanguage language;

private:
    TempFolder m_work;
    Project m_project;
    CompileCheckFrame *m_frame = nullptr;
    bool m_neverSaved = false;
    int m_saves = 0;
    int m_parameterDialogs = 0;
    QStringList m_started;
    QStringList m_arguments{QStringLiteral("not started")};
    QString m_status;
    QString m_packageFolder;
    QString m_opened;
    std::optional<bool> m_listShown;
    // Every message box is answered and remembered.
    MessageBoxRecorder m_recorded;

    BuildCommandHooks hooks()
    {
        BuildCommandHooks h;
        h.language = language.current();
        h.project = &m_project;
        h.checkFrame = m_frame;
        h.setCheckListVisible = [this](bool shown) { m_listShown = shown; };
        h.projectPath = [this] {
            return m_neverSaved ? kUnsavedProjectPath : m_work.file(QStringLiteral("plant.KX3"));
        };
        h.save = [this] { ++m_saves; };
        h.showWorkingParameters = [this] { ++m_parameterDialogs; };
        h.statusText = [this] { return m_status; };
        h.setStatusText = [this](const QString &t) { m_status = t; };
        h.startDetached = [this](const QString &program, const QStringList &arguments,
                                 const QString &) {
            m_started << program;
            m_arguments = arguments;
            return true;
        };
        h.askPackagePath = [this](const QString &) { return m_packageFolder; };
        h.openFolder = [this](const QString &folder) { m_opened = folder; };
        return h;
    }

    QString kxPath() const { return m_work.file(QStringLiteral("KX.bin")); }

    // A text far wider than its element: a warning, which does not stop a build.
    void placeTooNarrowText()
    {
        PageRecord &r = m_project.record(1);
        r.Kind[1] = std::uint8_t(kindCode(ElementKind::Text));
        r.Left[1] = r.Top[1] = 20;
        r.Width[1] = 8;
        r.Height[1] = 16;
        r.TextA[1].setBytes("a text far wider than its element");
    }

    void placeLampOnLinkTwo()
    {
        PageRecord &r = m_project.record(1);
        r.Kind[0] = 3; // a lamp on link 2 in a project without a second link
        r.ByteA[0] = 0x80;
        r.Width[0] = r.Height[0] = 16;
    }
    void cleanupTestCase() { delete m_frame; }

private slots:
    void initTestCase() { qputenv("BREVIX_WORKDIR", m_work.path().toUtf8()); }

    void init()
    {
        language.set(Language::English);
        m_project.resetToNew();
        ProjectSettings(m_project.settings()).setInitialPage(1);
        delete m_frame;
        m_frame = new CompileCheckFrame(language);
        m_neverSaved = false;
        m_saves = m_parameterDialogs = 0;
        m_started.clear();
        m_arguments = QStringList{QStringLiteral("not started")};
        m_status = QStringLiteral(" Ready");
        m_recorded.clear();
        m_listShown.reset();
        QFile::remove(kxPath());
        QFile::remove(m_work.file(QStringLiteral("SPI.bin")));
        for (const char *store : {"plant.PIC", "plant.M"})
            QFile::remove(m_work.file(QString::fromLatin1(store)));
    }

    void unsavedProjectAsksToSaveAndBuildsNothing()
    {
        m_neverSaved = true;
        QCOMPARE(runBuildCommand(BuildCommand::Download, hooks()), PrologueOutcome::Unsaved);
        QCOMPARE(m_recorded.texts, QStringList{QStringLiteral(" Please save this new project ！")});
        QCOMPARE(m_saves, 1);
        QVERIFY(!QFile::exists(kxPath()));
    }

    void missingStartPageOpensTheWorkingParameters()
    {
        ProjectSettings(m_project.settings()).setInitialPage(7);
        QCOMPARE(runBuildCommand(BuildCommand::OfflineSimulation, hooks()),
                 PrologueOutcome::NoStartPage);
        QCOMPARE(m_recorded.texts.size(), 1);
        QVERIFY(m_recorded.texts.first().startsWith(
            QStringLiteral("Your initial settings ( Master ) screen number: [7]")));
        QCOMPARE(m_parameterDialogs, 1);
        QVERIFY(m_started.isEmpty());
    }

    void faultyElementShowsTheListAndStops()
    {
        placeLampOnLinkTwo();
        QCOMPARE(runBuildCommand(BuildCommand::Download, hooks()), PrologueOutcome::CheckFailed);
        QVERIFY(!m_recorded.texts.isEmpty());
        QVERIFY(m_recorded.texts.last().startsWith(QStringLiteral("Find a total of")));
        QVERIFY(m_frame->rowCount() >= 1);
        QVERIFY(!QFile::exists(kxPath()));
    }

    void simulationBuildsAndStartsTheSimulator()
    {
        QCOMPARE(runBuildCommand(BuildCommand::OnlineSimulation, hooks()), PrologueOutcome::Built);
        QVERIFY(m_recorded.texts.isEmpty());
        QVERIFY(QFile::exists(kxPath()));
        QCOMPARE(m_started.size(), 1);
        QVERIFY(m_started.first().endsWith(QStringLiteral("pelvane")));
        QCOMPARE(m_arguments, QStringList{QStringLiteral("--online")});
        QCOMPARE(m_status, QStringLiteral(" Ready　√"));
    }

    void offlineSimulationStartsTheSimulatorWithoutArguments()
    {
        QCOMPARE(runBuildCommand(BuildCommand::OfflineSimulation, hooks()), PrologueOutcome::Built);
        QCOMPARE(m_started.size(), 1);
        QVERIFY(m_arguments.isEmpty());
    }

    void updatePackageCopiesTheImageAsDatBin()
    {
        m_packageFolder = m_work.file(QStringLiteral("customer pack"));
        QFile program(m_work.file(QStringLiteral("vzupdate")));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\n");
        program.close();
        BuildCommandHooks h = hooks();
        h.updateProgramPath = program.fileName();
        QCOMPARE(runBuildCommand(BuildCommand::UpdatePackage, h), PrologueOutcome::Built);
        QVERIFY(m_recorded.texts.isEmpty());
        QVERIFY(QFile::exists(m_packageFolder + QStringLiteral("/vzupdate")));
        QFile kx(kxPath()), dat(m_packageFolder + QStringLiteral("/Dat.bin"));
        QVERIFY(kx.open(QIODevice::ReadOnly));
        QVERIFY(dat.open(QIODevice::ReadOnly));
        QCOMPARE(dat.readAll(), kx.readAll());
        QCOMPARE(m_opened, m_packageFolder);
    }

    void emptyLampTextsAreKeptInTheProject()
    {
        PageRecord &r = m_project.record(1);
        r.Kind[2] = std::uint8_t(kindCode(ElementKind::Lamp));
        r.Left[2] = r.Top[2] = 40;
        r.Width[2] = r.Height[2] = 16;
        r.TextB[2].setBytes("on");
        int told = 0;
        BuildCommandHooks h = hooks();
        h.projectChanged = [&told] { ++told; };
        QCOMPARE(runBuildCommand(BuildCommand::Download, h), PrologueOutcome::Built);
        QVERIFY(r.TextA[2].equals("0"));
        QVERIFY(r.TextB[2].equals("on")); // a given text stays
        QCOMPARE(told, 1);
        // Nothing left to fill: the project is not touched again.
        QCOMPARE(runBuildCommand(BuildCommand::Download, h), PrologueOutcome::Built);
        QCOMPARE(told, 1);
    }

    void checkCommandShowsTheListWithoutBuilding_data()
    {
        QTest::addColumn<bool>("fault");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("shown");
        QTest::newRow("clean") << false << false
                               << QStringLiteral(" Compile check: 0 errors, 0 warnings") << false;
        QTest::newRow("warning") << false << true
                                 << QStringLiteral(" Compile check: 0 errors, 1 warnings") << true;
        QTest::newRow("error and warning")
            << true << true << QStringLiteral(" Compile check: 2 errors, 1 warnings") << true;
    }

    void checkCommandShowsTheListWithoutBuilding()
    {
        QFETCH(bool, fault);
        QFETCH(bool, warning);
        QFETCH(QString, status);
        QFETCH(bool, shown);
        if (fault)
            placeLampOnLinkTwo();
        if (warning)
            placeTooNarrowText();
        const CheckResult check = runCheckCommand(hooks());
        QCOMPARE(check.hasErrors(), fault);
        QCOMPARE(check.warningCount(), warning ? 1 : 0);
        QCOMPARE(m_status, status);
        QCOMPARE(m_listShown, std::optional<bool>(shown));
        QCOMPARE(m_frame->rowCount(), int(check.rows.size()));
        QVERIFY(m_recorded.texts.isEmpty());
        QVERIFY(!QFile::exists(kxPath()));
    }

    void warningsShowTheListButDoNotStopTheBuild()
    {
        placeTooNarrowText();
        QCOMPARE(runBuildCommand(BuildCommand::Download, hooks()), PrologueOutcome::Built);
        QCOMPARE(m_listShown, std::optional<bool>(true));
        QCOMPARE(m_frame->rowCount(), 1);
        QVERIFY(m_frame->countLabel()->text().contains(QStringLiteral("1 Warning")));
        QVERIFY(QFile::exists(kxPath()));
        QVERIFY(m_recorded.texts.isEmpty());
    }

    void buildNotesAreShownNotDropped()
    {
        QFile store(m_work.file(QStringLiteral("plant.M")));
        QVERIFY(store.open(QIODevice::WriteOnly));
        store.write("not a macro store");
        store.close();
        QCOMPARE(runBuildCommand(BuildCommand::Download, hooks()), PrologueOutcome::Built);
        QCOMPARE(m_recorded.texts.size(), 1);
        QVERIFY(m_recorded.texts.first().startsWith(
            QStringLiteral("The target file was built, but it leaves out:\n- The macro store")));
        QVERIFY(m_recorded.texts.first().contains(QStringLiteral("plant.M")));
        QVERIFY(QFile::exists(kxPath()));
    }

    void spiPicturesAskTheQuestionAndBuildSpiBinOnYes_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no or cancel") << false;
    }

    void spiPicturesAskTheQuestionAndBuildSpiBinOnYes()
    {
        QFETCH(bool, yes);
        const QString bmp = m_work.file(QStringLiteral("p.bmp"));
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(bmp));
        {
            PictureStore store;
            QVERIFY(store.ADOConnected(m_work.file(QStringLiteral("plant.KX3"))).ok());
            QVERIFY(store.SavePicture(1, 55, bmp).ok());
        }
        QStringList questions;
        BuildCommandHooks h = hooks();
        h.askSpi = [&](const Message &question) {
            questions << question.en;
            return yes;
        };
        QCOMPARE(runBuildCommand(BuildCommand::Download, h), PrologueOutcome::Built);
        QCOMPARE(questions.size(), 1);
        QVERIFY(questions.first().startsWith(QStringLiteral("The project has an SPI picture")));
        QVERIFY(questions.first().contains(QStringLiteral("55")));
        QCOMPARE(QFile::exists(m_work.file(QStringLiteral("SPI.bin"))), yes);
        QCOMPARE(m_status.contains(QStringLiteral("SPI:")), yes);
        QVERIFY(QFile::exists(kxPath()));
    }

    void imageAboveTheLimitIsRefusedWithItsOwnBoxAndTheFailure()
    {
        // Many texts on many pages push the image past 150 KB.
        for (int page = 1; page <= 200; ++page) {
            if (page > 1)
                m_project.createPage(page, "P");
            PageRecord &r = m_project.record(page);
            for (int slot = 0; slot < 200; ++slot) {
                r.Kind[slot] = std::uint8_t(kindCode(ElementKind::Text));
                r.Left[slot] = r.Top[slot] = 10;
                r.Width[slot] = 200;
                r.Height[slot] = 16;
                r.TextA[slot].setBytes(QByteArray(20, 'x'));
            }
        }
        QCOMPARE(runBuildCommand(BuildCommand::Download, hooks()), PrologueOutcome::BuildFailed);
        QCOMPARE(m_recorded.texts,
                 (QStringList{imageTooLargeMessage().en, compilerFailedMessage().en}));
        QCOMPARE(m_recorded.titles, (QStringList{QStringLiteral("Build"), kBuilderTitle}));
        QVERIFY(!QFile::exists(kxPath()));
    }

    void missingDeviceDatabaseStopsBeforeTheCheckTouchesTheProject()
    {
        TempFolder empty;
        qputenv("BREVIX_DATADIR", empty.path().toUtf8());
        m_project.settings().WordA[10] = 60000; // a key cell the check would lower
        const CheckResult check = runCheckCommand(hooks());
        QCOMPARE(runBuildCommand(BuildCommand::Download, hooks()), PrologueOutcome::CheckFailed);
        qunsetenv("BREVIX_DATADIR");
        QVERIFY(check.rows.empty());
        QCOMPARE(m_project.settings().WordA[10], std::uint16_t(60000));
        QCOMPARE(m_recorded.texts.size(), 2);
        for (const QString &box : m_recorded.texts)
            QVERIFY2(box.contains(QStringLiteral("KXRes.Dat")), qPrintable(box));
        QVERIFY(!QFile::exists(kxPath()));
    }

    void downloadShowsTheSizeText()
    {
        QCOMPARE(runBuildCommand(BuildCommand::Download, hooks()), PrologueOutcome::Built);
        QVERIFY(m_status.startsWith(QStringLiteral("Compiler Succeed: ")));
        QVERIFY(m_status.contains(QStringLiteral("KB")));
    }
};

QTEST_MAIN(BuildCommandsTest)
#include "buildcommandstest.moc"
