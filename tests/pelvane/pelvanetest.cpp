/*
 * Drives the offline simulator window and its parts through Qt Test: the numeric keypad's range,
 * digit and transparency rules, face keys and function keys changing pages, closing with a
 * question and keeping word registers in the link files, start-up without an image, run folder
 * clean-up, the instance limit and requests over a local socket. init() swaps the notice and
 * question boxes for recorders, so each test can read what would have been shown and pick the
 * answer to the exit question through m_answer. Most window tests write KX.bin with writeImage(),
 * open the simulation, act on the page view or face keys, and set m_answer to true before close()
 * so the window can go.
 */
#include "core/simulator/linkfiles.h"
#include "core/text/interfacelanguage.h"
#include "pelvane/commandserver.h"
#include "pelvane/facekeybutton.h"
#include "pelvane/instanceclaim.h"
#include "pelvane/mainform.h"
#include "pelvane/noticebox.h"
#include "pelvane/numerickeyfrm.h"
#include "pelvane/pageview.h"
#include "pelvane/runfolder.h"
#include "tests/core/simulator/kxfixture.h"
#include "tests/support/modalexpect.h"
#include "tests/support/tempfolder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLocalSocket>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>

using namespace brevix;
using namespace brevix::testing;
using namespace brevix::pelvane;
namespace kx = kxfixture;

namespace {

// One recorded notice: its Chinese text and the window title it would have carried.
struct ShownNotice
{
    QString text;
    QString title;
};

// Three pages: page 1 holds an entry register at address 10 with two decimals and a raw high limit
// of 10000, plus function keys to page 2 and page 250; pages 2 and 3 carry only a text label and
// differ by background colour.
QByteArray sampleImage(const kx::Header &header = {})
{
    kx::RegisterFields entry;
    entry.address = 10;
    entry.entry = true;
    entry.decimals = 2;
    entry.high = 10000;
    kx::Page p1{1, 0xFFFFFF, {}, {}};
    p1.keyJump[0] = 3;  // panel key 1 (shift + key 12)
    p1.keyJump[11] = 2; // key 12
    // The click tests depend on these rectangles: (20,20) hits the register, (20,60) the page-2
    // key and (20,100) the page-250 key.
    p1.records = {kx::registerRecord({10, 10, 80, 24}, entry),
                  kx::functionKey({10, 50, 60, 24}, 0, 2, 0, "P2"),
                  kx::functionKey({10, 90, 60, 24}, 0, 250, 0, "P250")};
    kx::Page p2{2, 0x00FFFF, {}, {kx::text({0, 0, 60, 20}, "two")}};
    kx::Page p3{3, 0xFF0000, {}, {kx::text({0, 0, 60, 20}, "three")}};
    return kx::image(header, {p1, p2, p3});
}

// Clicks the keypad button for each character; any character other than a digit or '.' presses
// KeyMinus.
void clickKeys(NumericKeyFrm *keypad, const QString &keys)
{
    for (const QChar c : keys) {
        QString name;
        if (c.isDigit())
            name = QStringLiteral("Key") + c;
        else if (c == QLatin1Char('.'))
            name = QStringLiteral("KeyDot");
        else
            name = QStringLiteral("KeyMinus");
        auto *key = keypad->findChild<QPushButton *>(name);
        // A missing button fails the test with its object name as the message.
        QVERIFY2(key, qPrintable(name));
        QTest::mouseClick(key, Qt::LeftButton);
    }
}

} // namespace

class PelvaneTest : public QObject
{
    Q_OBJECT
    InterfaceLanguage language;

private slots:
    void init()
    {
        m_notices.clear();
        m_questions.clear();
        // Exit questions are refused by default, so a test that wants the window to close must set
        // m_answer to true first.
        m_answer = false;
        setNoticePresenter([this](QWidget *, const sim::Notice &notice, const QString &title) {
            m_notices.push_back({notice.text.zh, title});
        });
        setQuestionPresenter([this](QWidget *, const Message &question) {
            // Records the question and returns m_answer as the user's choice.
            m_questions.push_back(question.zh);
            return m_answer;
        });
    }

    void keypadTakesAValueWithTwoDecimals()
    {
        sim::RegisterMemory memory;
        NumericKeyFrm keypad(nullptr, language);
        sim::KeypadTarget target;
        target.address = 5;
        target.decimals = 2;
        target.high = 10000;
        keypad.prepare(target, memory);
        keypad.show();
        QCOMPARE(keypad.windowTitle(), QStringLiteral("请输入:"));
        // With two decimals the raw limit 10000 shows as 100.00, and the low end 0 as 0.00.
        QCOMPARE(keypad.rangeText(), QStringLiteral("0.00~100.00"));
        QCOMPARE(keypad.displayText(), QStringLiteral("0.00"));
        // KeyMinus stays disabled because this target is not marked signed; KeyDot is on because
        // it has decimals.
        QVERIFY(!keypad.findChild<QPushButton *>(QStringLiteral("KeyMinus"))->isEnabled());
        QVERIFY(keypad.findChild<QPushButton *>(QStringLiteral("KeyDot"))->isEnabled());
        // Opacity is read on the 0–255 scale: 228 before the transparency panel is touched.
        QCOMPARE(qRound(keypad.windowOpacity() * 255), 228);
        // 100.01 is raw 10001, one past the limit, so OK raises the range notice, keeps the keypad
        // open and clears the display.
        clickKeys(&keypad, QStringLiteral("100.01"));
        QTest::mouseClick(keypad.findChild<QPushButton *>(QStringLiteral("KeyOk")), Qt::LeftButton);
        QCOMPARE(m_notices.size(), 1u);
        QCOMPARE(m_notices[0].text, QStringLiteral("输入不在范围内 ！"));
        QCOMPARE(m_notices[0].title, QStringLiteral("Pelvane"));
        QVERIFY(keypad.isVisible());
        QCOMPARE(keypad.displayText(), QString());
        clickKeys(&keypad, QStringLiteral("99.99"));
        QTest::mouseClick(keypad.findChild<QPushButton *>(QStringLiteral("KeyOk")), Qt::LeftButton);
        QVERIFY(!keypad.isVisible());
        // 99.99 is stored as raw 9999 and the dialog closes as Accepted.
        QCOMPARE(keypad.result(), int(QDialog::Accepted));
        QCOMPARE(memory.word(0, 5), 9999);
    }

    void keypadLimitsDigitsAndClears()
    {
        sim::RegisterMemory memory;
        // 65535 read as a signed 16-bit word is -1, which the display shows.
        memory.setWord(0, 5, 65535);
        NumericKeyFrm keypad(nullptr, language);
        sim::KeypadTarget target;
        target.address = 5;
        target.isSigned = true;
        target.signed16 = true;
        target.low = -10;
        target.high = 10;
        keypad.prepare(target, memory);
        keypad.show();
        QCOMPARE(keypad.displayText(), QStringLiteral("-1"));
        // Entry stops at nine characters, so the trailing 0 is dropped.
        clickKeys(&keypad, QStringLiteral("1234567890"));
        QCOMPARE(keypad.displayText(), QStringLiteral("123456789"));
        QTest::mouseClick(keypad.findChild<QPushButton *>(QStringLiteral("KeyDelete")),
                          Qt::LeftButton);
        QCOMPARE(keypad.displayText(), QStringLiteral("12345678"));
        QTest::mouseClick(keypad.findChild<QPushButton *>(QStringLiteral("KeyClear")),
                          Qt::LeftButton);
        QCOMPARE(keypad.displayText(), QString());
        // OK on an empty display gives the limit notice, a different text from the range notice in
        // the test above.
        QTest::mouseClick(keypad.findChild<QPushButton *>(QStringLiteral("KeyOk")), Qt::LeftButton);
        QCOMPARE(m_notices.back().text, QStringLiteral("设定值超限 ！"));
        clickKeys(&keypad, QStringLiteral("-7"));
        QTest::mouseClick(keypad.findChild<QPushButton *>(QStringLiteral("KeyOk")), Qt::LeftButton);
        // -7 is stored as a 16-bit two's complement word: 65536 - 7 = 65529.
        QCOMPARE(memory.word(0, 5), 65529);
        keypad.prepare(target, memory);
        keypad.show();
        QTest::mouseClick(keypad.findChild<QPushButton *>(QStringLiteral("KeyCancel")),
                          Qt::LeftButton);
        QCOMPARE(keypad.result(), int(QDialog::Rejected));
    }

    void keypadTransparencyPanel()
    {
        sim::RegisterMemory memory;
        NumericKeyFrm keypad(nullptr, language);
        // A default target is enough, as only the panel and opacity are checked.
        keypad.prepare(sim::KeypadTarget{}, memory);
        keypad.show();
        QVERIFY(!keypad.transparencyPanelShown());
        auto *display = keypad.findChild<QLabel *>(QStringLiteral("DisplayPanel"));
        // Each click on the display label toggles the panel; the second click below hides it
        // again.
        QTest::mouseClick(display, Qt::LeftButton);
        QVERIFY(keypad.transparencyPanelShown());
        auto *track = keypad.findChild<QSlider *>(QStringLiteral("TrackBar1"));
        QCOMPARE(track->value(), 0);
        // Opening the panel sets opacity to 250 with the slider at 0; at 100 it reads 150, so both
        // readings fit 250 minus the slider value.
        QCOMPARE(qRound(keypad.windowOpacity() * 255), 250);
        track->setValue(100);
        QCOMPARE(qRound(keypad.windowOpacity() * 255), 150);
        QTest::mouseClick(display, Qt::LeftButton);
        QVERIFY(!keypad.transparencyPanelShown());
    }

    void faceKeysChangePages()
    {
        TempFolder work;
        writeImage(work);
        MainForm form(PelvaneSetup{work.path(), 1, work.file(QStringLiteral("no sounds"))});
        form.show();
        QVERIFY(form.openSimulation());
        QCOMPARE(form.session().shownPage(), 1);
        QCOMPARE(form.size(), QSize(755, 398));
        auto *sk2 = form.findChild<FaceKeyButton *>(QStringLiteral("SK2"));
        // SK2 sends panel key 12, which keyJump[11] maps to page 2.
        QCOMPARE(sk2->keyNumber(), 12);
        QTest::mouseClick(sk2, Qt::LeftButton);
        QCOMPARE(form.session().shownPage(), 2);
        // (100,100) is clear of page 2's only record, so it shows the page background, expected as
        // (F8, FC, 00).
        QCOMPARE(form.pageView()->pageImage().pixelColor(100, 100), QColor(0xF8, 0xFC, 0));
        // SK1 brings back page 1 from page 2, whose jump table is empty.
        QTest::mouseClick(form.findChild<FaceKeyButton *>(QStringLiteral("SK1")), Qt::LeftButton);
        QCOMPARE(form.session().shownPage(), 1);
        QTest::mouseClick(form.findChild<FaceKeyButton *>(QStringLiteral("SK19")), Qt::LeftButton);
        QCOMPARE(form.session().shownPage(), 1);
        // SK7 switches shift on; the same SK2 press then follows keyJump[0] and opens page 3.
        QTest::mouseClick(form.findChild<FaceKeyButton *>(QStringLiteral("SK7")), Qt::LeftButton);
        QVERIFY(form.session().shift());
        QTest::mouseClick(sk2, Qt::LeftButton);
        QCOMPARE(form.session().shownPage(), 3);
        QVERIFY(m_notices.empty());
        // Set before close so the exit question is answered yes.
        m_answer = true;
        form.close();
    }

    void functionKeysAndRequests()
    {
        TempFolder work;
        writeImage(work);
        MainForm form(PelvaneSetup{work.path(), 1, QString()});
        form.show();
        QVERIFY(form.openSimulation());
        PageView *view = form.pageView();
        // (20,100) hits the key aimed at page 250, which is refused with a notice while page 1
        // stays.
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(20, 100));
        QTRY_COMPARE(m_notices.size(), 1u);
        QCOMPARE(m_notices[0].text, QStringLiteral("画面:250模拟器不用 ！"));
        QCOMPARE(form.session().shownPage(), 1);
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(20, 60));
        // The notice and the jump are both waited for with QTRY, as they are expected after the
        // click returns.
        QTRY_COMPARE(form.session().shownPage(), 2);

        // The number passed with the busy-port request appears in the notice title, here 3.
        form.handleRequest(kRequestSerialPortBusy, 3);
        QCOMPARE(m_notices.back().title, QStringLiteral("打开串口( 3 )失败"));
        QCOMPARE(
            m_notices.back().text,
            QStringLiteral(
                "当前串口号已经被占用，或其它错误 ！\r请选择其它串口，或检查串口设置是否正确。"));
        form.handleRequest(kRequestPipeError, 0);
        QCOMPARE(m_notices.back().text, QStringLiteral("创建管道错误！"));
        form.handleRequest(kRequestProcessError, 0);
        QCOMPARE(m_notices.back().text, QStringLiteral("创建进程错误！"));
        form.handleRequest(kRequestReadPipeError, 0);
        QCOMPARE(m_notices.back().text, QStringLiteral("读管道错误！"));
        // A quit request hides the window without the exit question.
        form.handleRequest(kRequestQuit, 0);
        QVERIFY(!form.isVisible());
        QVERIFY(m_questions.empty());
    }

    void pressingAnEntryRegisterOpensTheKeypad()
    {
        TempFolder work;
        writeImage(work);
        MainForm form(PelvaneSetup{work.path(), 1, QString()});
        form.show();
        QVERIFY(form.openSimulation());
        bool sawHighlight = false;
        ExpectDialog<NumericKeyFrm> entry([&form, &sawHighlight](NumericKeyFrm *keypad) {
            QCOMPARE(keypad, form.keypad());
            // While the modal keypad runs, the entry register carries the focus flag; after OK it
            // is cleared.
            sawHighlight = form.session().page()->focusFlag(0);
            clickKeys(keypad, QStringLiteral("12.5"));
            QTest::mouseClick(keypad->findChild<QPushButton *>(QStringLiteral("KeyOk")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(form.pageView(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QVERIFY(sawHighlight);
        // 12.5 with two decimals is stored as raw 1250 and shown again as 12.50.
        QCOMPARE(form.memory().word(0, 10), 1250);
        QVERIFY(!form.session().page()->focusFlag(0));
        QTRY_COMPARE(form.session().page()->control(0).shownText, QStringLiteral("12.50"));
        m_answer = true;
        form.close();
    }

    void closingAsksAndKeepsWordRegisters()
    {
        TempFolder work;
        writeImage(work);
        {
            MainForm form(PelvaneSetup{work.path(), 1, QString()});
            form.show();
            QVERIFY(form.openSimulation());
            form.memory().setWord(0, 77, 4321);
            // One word and one bit are set so the reopened session shows which kind survives.
            form.memory().setBit(0, 5, true);
            // A BMP left in the run folder must be gone after a confirmed close.
            QFile leftover(form.runFolder() + QStringLiteral("/old.BMP"));
            QVERIFY(leftover.open(QIODevice::WriteOnly));
            leftover.close();
            m_answer = false;
            // Refusing the exit question makes close() return false and leaves the window shown.
            QVERIFY(!form.close());
            QVERIFY(form.isVisible());
            QCOMPARE(m_questions.back(), QStringLiteral("是否退出程序 ？"));
            m_answer = true;
            QVERIFY(form.close());
            QVERIFY(!QFile::exists(leftover.fileName()));
        }
        // Both link files are written on close, each at the same expected size.
        QCOMPARE(QFileInfo(work.file(QStringLiteral("Link1.Dat"))).size(), 175046);
        QCOMPARE(QFileInfo(work.file(QStringLiteral("Link2.Dat"))).size(), 175046);
        // A second window on the same folder loads the link files: word 77 comes back, bit 5 does
        // not.
        MainForm again(PelvaneSetup{work.path(), 1, QString()});
        QVERIFY(again.openSimulation());
        QCOMPARE(again.memory().word(0, 77), 4321);
        QVERIFY(!again.memory().bit(0, 5));
        m_answer = true;
        again.close();
    }

    void missingImageEndsWithTheMessage()
    {
        TempFolder work;
        // Link1.Dat with known content shows whether a failed start touches the register files.
        QFile kept(work.file(QStringLiteral("Link1.Dat")));
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write("kept");
        kept.close();
        MainForm form(PelvaneSetup{work.path(), 1, QString()});
        form.show();
        // With no KX.bin in the folder openSimulation() fails and shows the compile notice.
        QVERIFY(!form.openSimulation());
        QCOMPARE(m_notices.back().text, QStringLiteral("找不到运行文件，可能您还没有编译工程 ！"));
        // The program ends: no exit question, and the register files stay as they were.
        m_answer = false;
        QVERIFY(form.close());
        QVERIFY(m_questions.empty());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept"));
        QVERIFY(!QFile::exists(work.file(QStringLiteral("Link2.Dat"))));
    }

    void pageChangeWhileTheKeypadIsOpen()
    {
        TempFolder work;
        // With this header, writing 2 to word 100 is expected to switch the shown page, which the
        // keypad callback does.
        writeImage(work, kx::Header(1, 0, 1, true, 100));
        MainForm form(PelvaneSetup{work.path(), 1, QString()});
        form.show();
        QVERIFY(form.openSimulation());
        PageView *view = form.pageView();
        bool changedUnderTheKeypad = false;
        ExpectDialog<NumericKeyFrm> entry([&form, &changedUnderTheKeypad](NumericKeyFrm *keypad) {
            QCOMPARE(keypad, form.keypad());
            // The controller commands page 2 while the value is being typed.
            form.memory().setWord(0, 100, 2);
            QTRY_COMPARE(form.session().shownPage(), 2);
            // The keypad must still be open after the page switch under it.
            changedUnderTheKeypad = keypad->isVisible();
            clickKeys(keypad, QStringLiteral("12.5"));
            QTest::mouseClick(keypad->findChild<QPushButton *>(QStringLiteral("KeyOk")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QVERIFY(changedUnderTheKeypad);
        // The typed value still lands in word 10 although page 2 has no register record.
        QCOMPARE(form.memory().word(0, 10), 1250);
        // The switch keeps the same PageView object rather than making a new widget.
        QCOMPARE(form.pageView(), view);
        QCOMPARE(view->pageImage().pixelColor(100, 100), QColor(0xF8, 0xFC, 0));
        // The view goes on working on the new page.
        QTest::mouseClick(form.findChild<FaceKeyButton *>(QStringLiteral("SK1")), Qt::LeftButton);
        QCOMPARE(form.session().shownPage(), 1);
        // (300,200) is clear of every page-1 record and shows the white background, expected as
        // (F8, FC, F8).
        QCOMPARE(view->pageImage().pixelColor(300, 200), QColor(0xF8, 0xFC, 0xF8));
        QVERIFY(m_notices.empty());
        m_answer = true;
        form.close();
    }

    void quitRequestWhileTheKeypadIsOpen()
    {
        TempFolder work;
        writeImage(work);
        MainForm form(PelvaneSetup{work.path(), 1, QString()});
        form.show();
        QVERIFY(form.openSimulation());
        bool wasOpen = false;
        ExpectDialog<NumericKeyFrm> entry([&form, &wasOpen](NumericKeyFrm *keypad) {
            // Taken before the quit request, which arrives while the modal keypad is still
            // running.
            wasOpen = keypad == form.keypad() && keypad->isVisible();
            form.handleRequest(kRequestQuit, 0);
        });
        QTest::mouseClick(form.pageView(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QVERIFY(wasOpen);
        // The quit closes the keypad and the window without asking, and Link1.Dat is still
        // written.
        QVERIFY(!form.keypad()->isVisible());
        QVERIFY(!form.isVisible());
        QVERIFY(m_questions.empty());
        QCOMPARE(QFileInfo(work.file(QStringLiteral("Link1.Dat"))).size(), 175046);
    }

    void faceKeysAreLabelledForPeople()
    {
        TempFolder work;
        writeImage(work);
        MainForm form(PelvaneSetup{work.path(), 1, QString()});
        form.show();
        QVERIFY(form.openSimulation());
        // faceKey() is zero-based while caption() takes the one-based button number, so caption(2)
        // is faceKey(1), the button for key 12.
        auto caption = [&form](int button) { return form.faceKey(button - 1)->text(); };
        QCOMPARE(caption(1), QStringLiteral("HOME"));
        QCOMPARE(caption(2), QStringLiteral("ALM"));
        QCOMPARE(caption(9), QStringLiteral("7"));
        QCOMPARE(caption(20), QStringLiteral("CLR"));
        QCOMPARE(caption(8), QString());
        QCOMPARE(caption(19), QString());
        QCOMPARE(caption(7), QStringLiteral("上档"));
        QCOMPARE(form.faceKey(1)->keyNumber(), 12);
        // faceKey(6) is button 7, the shift key; with shift on, buttons 2 to 6 read F1 to F5, and
        // a second press brings back the plain captions.
        QTest::mouseClick(form.faceKey(6), Qt::LeftButton);
        QVERIFY(form.session().shift());
        const QStringList shifted{caption(2), caption(3), caption(4), caption(5), caption(6)};
        QCOMPARE(shifted,
                 (QStringList{QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3"),
                              QStringLiteral("F4"), QStringLiteral("F5")}));
        // Shift changes the caption but not the key number the button sends.
        QCOMPARE(form.faceKey(1)->keyNumber(), 12);
        QTest::mouseClick(form.faceKey(6), Qt::LeftButton);
        QCOMPARE(caption(2), QStringLiteral("ALM"));
        m_answer = true;
        form.close();
    }

    void exportWritesTheShownPageAsBmp()
    {
        TempFolder work;
        writeImage(work);
        MainForm form(PelvaneSetup{work.path(), 1, QString()});
        form.show();
        QVERIFY(form.openSimulation());
        const QString path = work.file(QStringLiteral("1号画面.bmp"));
        QVERIFY(form.exportPage(path));
        const QImage image(path, "BMP");
        // The file holds the page at 320 x 240, not the window size.
        QCOMPARE(image.size(), QSize(320, 240));
        QCOMPARE(image.pixelColor(300, 200), QColor(0xF8, 0xFC, 0xF8));
        m_answer = true;
        form.close();
    }

    void ninthInstanceIsRefused()
    {
        TempFolder work;
        std::vector<std::unique_ptr<InstanceClaim>> claims;
        // Eight claims on one folder get numbers 1 to 8 in order.
        for (int n = 1; n <= 8; ++n) {
            claims.push_back(std::make_unique<InstanceClaim>(work.path()));
            QCOMPARE(claims.back()->number(), n);
        }
        InstanceClaim ninth(work.path());
        QVERIFY(!ninth.claimed());
        // Releasing claim 3 frees its number, and the next claim takes it instead of being
        // refused.
        claims[2].reset();
        InstanceClaim again(work.path());
        QCOMPARE(again.number(), 3);
    }

    void runFolderCleanUpTakesOnlyItsPatterns()
    {
        TempFolder work;
        const QString folder = runFolderPath(work.path(), 4);
        QVERIFY(folder.endsWith(QStringLiteral("/Pelvane/Run4")));
        QDir().mkpath(folder);
        // Each of these extensions is removed whatever its letter case; keep.dat matches no
        // pattern and stays.
        const QStringList doomed{QStringLiteral("a.BMP"), QStringLiteral("b.bmp"),
                                 QStringLiteral("c.PS6"), QStringLiteral("d.BIN"),
                                 QStringLiteral("e.Txt"), QStringLiteral("f.mdb")};
        for (const QString &name : doomed + QStringList{QStringLiteral("keep.dat")}) {
            QFile file(folder + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        prepareRunFolder(folder);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("keep.dat")});
    }

    void requestsArriveOverTheLocalSocket()
    {
        CommandServer server;
        QVERIFY(server.listen(7));
        QSignalSpy spy(&server, &CommandServer::requested);
        QLocalSocket socket;
        socket.connectToServer(CommandServer::serverName(7));
        QVERIFY(socket.waitForConnected(2000));
        // Requests are newline-separated: "56283 4" gives a code and a number, "1029" a code
        // alone, and "nonsense" gives no signal, so exactly two arrive.
        socket.write("56283 4\n1029\nnonsense\n");
        socket.flush();
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toInt(), 56283);
        QCOMPARE(spy.at(0).at(1).toLongLong(), 4);
        QCOMPARE(spy.at(1).at(0).toInt(), 1029);
    }

private:
    // Writes the sample image as KX.bin, the file whose absence makes openSimulation() fail in the
    // missing-image test.
    static void writeImage(const TempFolder &work, const kx::Header &header = {})
    {
        QFile file(work.file(QStringLiteral("KX.bin")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(sampleImage(header));
    }

    // Kept in arrival order; tests read the latest with back().
    std::vector<ShownNotice> m_notices;
    std::vector<QString> m_questions;
    bool m_answer = false;
};

QTEST_MAIN(PelvaneTest)
#include "pelvanetest.moc"
