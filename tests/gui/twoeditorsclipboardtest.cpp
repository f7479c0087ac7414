// Copy an element in one editor process and paste it in another, through the real clipboard
// and the shared transfer file. The test program plays three parts: the driver (starts its own
// Xvfb and the two editors) and, started by it, the copying and the pasting editor.
#include "builder/editor/actionids.h"
#include "builder/editor/mainframe.h"
#include "builder/editor/structurep.h"
#include "tests/support/tempfolder.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <cstdio>

using namespace brevix;

namespace {

const char *kRoleCopy = "--role=copy";
const char *kRolePaste = "--role=paste";
// Copies like kRoleCopy, then pastes once the file "paste" appears in the work folder.
const char *kRoleCopyThenPaste = "--role=copy-then-paste";
// Copies a different lamp into the same slot, so its announcement is the same text.
const char *kRoleCopyOther = "--role=copy-other";

void printPasted(const EditorSession &session)
{
    const PageRecord &r = session.project.record(1);
    const int s = session.project.currentSlot;
    std::printf("pasted %d %d %d %s\n", r.Kind[s], r.Left[s], r.Top[s],
                r.TextA[s].bytes().constData());
    std::fflush(stdout);
}

int runEditorRole(int argc, char *argv[], const QByteArray &role)
{
    QApplication app(argc, argv);
    EditorSession session{WorkFolder()};
    MainFrame frame(session);
    frame.setSettingsPath(session.work.file(QStringLiteral("Builder.ini")));
    // A placed lamp would open its dialog and wait for a person: this test is about the clipboard.
    session.dialogs.add(3, [](QWidget *, Project &, int, int) { return false; });
    session.dialogs.setWorkingParameters([](QWidget *, Project &) { return true; });
    frame.show();
    frame.New();
    StructureP *editor = frame.activeEditor();
    if (!editor)
        return 3;
    if (role != kRolePaste) {
        const bool other = role == kRoleCopyOther;
        session.project.selectedTool = 3;
        const auto slot = editor->PlacedOrgan(other ? QPoint(100, 80) : QPoint(50, 40));
        session.project.record(1).TextA[*slot].setBytes(other ? "LAMP-Y" : "LAMP-X");
        editor->selectSlot(*slot);
        frame.action(ActionId::EditCopy)->trigger();
        std::printf("copied %s\n", qPrintable(session.lastSent));
        std::fflush(stdout);
        bool pasted = false;
        // Without a clipboard manager the text lives only while its owner runs: stay until told.
        QTimer quitCheck;
        QObject::connect(&quitCheck, &QTimer::timeout, &app, [&] {
            if (QFile::exists(session.work.file(QStringLiteral("quit"))))
                app.quit();
            if (role == kRoleCopyThenPaste && !pasted &&
                QFile::exists(session.work.file(QStringLiteral("paste")))) {
                pasted = true;
                frame.tick();
                frame.action(ActionId::EditPaste)->trigger();
                printPasted(session);
            }
        });
        quitCheck.start(50);
        QTimer::singleShot(30000, &app, &QApplication::quit);
        return app.exec();
    }
    QElapsedTimer waited;
    waited.start();
    while (!session.elementOnClipboard() && waited.elapsed() < 15000) {
        QTest::qWait(100);
        frame.tick();
    }
    if (!session.elementOnClipboard())
        return 4;
    frame.action(ActionId::EditPaste)->trigger();
    printPasted(session);
    return 0;
}

// An X server of its own for one test.
class OwnXServer
{
public:
    bool start()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return false;
        // -displayfd lets the server pick a free display and tell us its number.
        m_server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                              QStringLiteral("-screen"), QStringLiteral("0"),
                              QStringLiteral("800x600x24"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp")});
        if (!m_server.waitForStarted(5000) || !m_server.waitForReadyRead(10000))
            return false;
        display = QLatin1Char(':') + QString::fromLatin1(m_server.readLine()).trimmed();
        return true;
    }
    ~OwnXServer()
    {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
    QString display;

private:
    QProcess m_server;
};

} // namespace

// One editor process of a test, sharing the display and the work folder with the others.
class EditorProcess : public QProcess
{
public:
    EditorProcess(const QProcessEnvironment &env, const char *role)
    {
        setProcessEnvironment(env);
        start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(role)});
        waitForStarted(5000);
    }
    ~EditorProcess() override
    {
        if (state() != QProcess::NotRunning) {
            kill();
            waitForFinished(5000);
        }
    }
    // The next line it prints, or an empty one when it ended or stayed silent.
    QByteArray nextLine(int timeoutMs = 20000)
    {
        QElapsedTimer waited;
        waited.start();
        while (!canReadLine() && state() == QProcess::Running && waited.elapsed() < timeoutMs)
            waitForReadyRead(100);
        return canReadLine() ? readLine().trimmed() : QByteArray();
    }
};

namespace {

} // namespace

class TwoEditorsClipboardTest : public QObject
{
    Q_OBJECT
private slots:
    void copyInOneEditorAndPasteInAnother()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            QSKIP("Xvfb is not installed");
        TempFolder temp;
        QProcess server;
        // -displayfd lets the server pick a free display and tell us its number.
        server.start(xvfb,
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("800x600x24"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QVERIFY(server.waitForStarted(5000));
        QVERIFY(server.waitForReadyRead(10000));
        const QString display = QLatin1Char(':') + QString::fromLatin1(server.readLine()).trimmed();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("BREVIX_WORKDIR"), temp.file(QStringLiteral("work")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), temp.file(QStringLiteral("config")));
        const QString self = QCoreApplication::applicationFilePath();

        QProcess copier;
        copier.setProcessEnvironment(env);
        copier.start(self, {QString::fromLatin1(kRoleCopy)});
        QVERIFY(copier.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(copier.canReadLine() || copier.state() != QProcess::Running,
                                 20000);
        QVERIFY(copier.readLine().trimmed().startsWith("copied qa_KX:"));

        QProcess paster;
        paster.setProcessEnvironment(env);
        paster.start(self, {QString::fromLatin1(kRolePaste)});
        QVERIFY(paster.waitForFinished(25000));
        const QByteArray output = paster.readAllStandardOutput().trimmed();

        QFile quit(temp.file(QStringLiteral("work/quit")));
        QVERIFY(quit.open(QIODevice::WriteOnly));
        quit.close();
        copier.waitForFinished(5000);
        server.terminate();
        server.waitForFinished(5000);

        QCOMPARE(paster.exitCode(), 0);
        // The lamp copied at 50,40 arrives one paste step further in the other editor.
        QCOMPARE(output, QByteArray("pasted 3 60 46 LAMP-X"));
    }

    // Editor A copies a lamp, editor B copies another lamp from the same slot: the clipboard
    // text is the same, yet A's paste must give B's lamp from the transfer file.
    void aSecondCopyWithTheSameTextReachesTheFirstEditor()
    {
        OwnXServer server;
        if (!server.start())
            QSKIP("Xvfb is not installed or did not start");
        TempFolder temp;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), server.display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("BREVIX_WORKDIR"), temp.file(QStringLiteral("work")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), temp.file(QStringLiteral("config")));

        EditorProcess a(env, kRoleCopyThenPaste);
        const QByteArray copiedInA = a.nextLine();
        QVERIFY2(copiedInA.startsWith("copied qa_KX:"), copiedInA.constData());
        EditorProcess b(env, kRoleCopyOther);
        const QByteArray copiedInB = b.nextLine();
        QCOMPARE(copiedInB, copiedInA); // the same announcement
        QTest::qWait(500);              // the change notice reaches A
        QFile paste(temp.file(QStringLiteral("work/paste")));
        QVERIFY(paste.open(QIODevice::WriteOnly));
        paste.close();
        const QByteArray pasted = a.nextLine();
        QFile quit(temp.file(QStringLiteral("work/quit")));
        QVERIFY(quit.open(QIODevice::WriteOnly));
        quit.close();
        a.waitForFinished(5000);
        b.waitForFinished(5000);
        // B's lamp at 100,80, one paste step further.
        QCOMPARE(pasted, QByteArray("pasted 3 110 86 LAMP-Y"));
    }
};

int main(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        for (const char *role : {kRoleCopy, kRolePaste, kRoleCopyThenPaste, kRoleCopyOther}) {
            if (qstrcmp(argv[i], role) == 0)
                return runEditorRole(argc, argv, QByteArray(role));
        }
    }
    QCoreApplication app(argc, argv);
    TwoEditorsClipboardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "twoeditorsclipboardtest.moc"
