// The simulator window online: a libmodbus controller on a pseudo-terminal feeds the page, a
// keypad entry reaches it, and the face tells link errors without stopping.
#include "core/simulator/onlinesession.h"
#include "core/simulator/onlineslave.h"
#include "core/simulator/slavebitlayout.h"
#include "pelvane/mainform.h"
#include "pelvane/noticebox.h"
#include "pelvane/numerickeyfrm.h"
#include "pelvane/pageview.h"
#include "tests/core/simulator/kxfixture.h"
#include "tests/core/simulator/ptycontroller.h"
#include "tests/core/simulator/ptymaster.h"
#include "tests/support/modalexpect.h"
#include "tests/support/tempfolder.h"

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace brevix;
using namespace brevix::testing;
using namespace brevix::pelvane;
namespace kx = kxfixture;
using ptycontroller::PtyController;

class PelvaneOnlineTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Notices from every test land in m_notices, so clearing it here lets each test check that
        // its own run raised none or exactly one.
        m_notices.clear();
        // Swaps the modal notice box for a recorder of the Chinese text, so a link error that
        // would pop a dialog becomes an entry to check instead of blocking the test.
        setNoticePresenter([this](QWidget *, const sim::Notice &notice, const QString &) {
            m_notices << notice.text.zh;
        });
        // Every yes/no question is answered yes, so form.close() finishes without a prompt.
        setQuestionPresenter([](QWidget *, const Message &) { return true; });
    }

    void theControllerFeedsThePageAndTakesEntries()
    {
        TempFolder work;
        PtyController controller;
        // An empty path means no pseudo-terminal was opened, and every later step would have
        // nothing to talk to.
        QVERIFY(!controller.path().isEmpty());
        writeImage(work, sim::kModbusMasterFamily);
        // Set before the form opens, so the first poll after going online reads 777 from register
        // 10, the address of the page's only record.
        controller.setHolding(10, 777);
        MainForm form(setup(work, controller.path()));
        form.show();
        QVERIFY(form.openSimulation());
        QVERIFY(form.online());
        // QTRY waits because the value comes in through polling over the link, not by the time
        // openSimulation() returns.
        QTRY_COMPARE(form.session().page()->control(0).shownText, QStringLiteral("777"));
        QVERIFY(form.linkStatusText().startsWith(QStringLiteral("在线: ") + controller.path()));

        // The keypad is modal; ExpectDialog presses 5, 5 and OK once it opens, entering 55.
        ExpectDialog<NumericKeyFrm> entry([](NumericKeyFrm *keypad) {
            for (const char *name : {"Key5", "Key5", "KeyOk"})
                QTest::mouseClick(keypad->findChild<QPushButton *>(QLatin1String(name)),
                                  Qt::LeftButton);
        });
        // (20,20) lies inside the register record at (10,10,80,24), the only entry control on the
        // page.
        QTest::mouseClick(form.pageView(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        // The entry must go out to the controller's holding register 10, not only change local
        // memory.
        QTRY_COMPARE(controller.holding(10), 55);
        QTRY_COMPARE(form.session().page()->control(0).shownText, QStringLiteral("55"));

        // With the controller silent the status line turns to the error prefix while polling goes
        // on, and no notice is raised.
        controller.setAnswering(false);
        QTRY_VERIFY(
            form.linkStatusText().startsWith(QStringLiteral("通讯错误 ") + controller.path()));
        // Changed while silent, so seeing 66 later proves polling resumed once answers came back.
        controller.setHolding(10, 66);
        controller.setAnswering(true);
        QTRY_COMPARE(form.session().page()->control(0).shownText, QStringLiteral("66"));
        QTRY_VERIFY(form.linkStatusText().startsWith(QStringLiteral("在线: ")));
        QVERIFY(m_notices.isEmpty());
        form.close();
    }

    void asTheSlaveTheMasterReadsAndWritesThePage()
    {
        TempFolder work;
        // The master uses the same station constant that writeImage patches into the image.
        ptymaster::PtyMaster master(ptycontroller::kStation);
        QVERIFY(!master.path().isEmpty());
        writeImage(work, sim::kModbusSlaveProtocol);
        MainForm form(setup(work, master.path()));
        form.show();
        QVERIFY(form.openSimulation());
        // With the slave protocol online() stays false and onlineSlave() is true.
        QVERIFY(!form.online());
        QVERIFY(form.onlineSlave());
        // Until a master has spoken, the status shows the waiting text with the port path.
        QVERIFY(form.linkStatusText().startsWith(QStringLiteral("在线 (从站): 等待主站 ") +
                                                 master.path()));

        // modbus_write_register returns the number of registers written, so 1 means the write was
        // answered.
        QCOMPARE(modbus_write_register(master.ctx(), 10, 777), 1);
        QTRY_COMPARE(form.session().page()->control(0).shownText, QStringLiteral("777"));
        // After the first request from the master the waiting text drops, leaving the plain slave
        // prefix.
        QTRY_VERIFY(
            form.linkStatusText().startsWith(QStringLiteral("在线 (从站): ") + master.path()));

        ExpectDialog<NumericKeyFrm> entry([](NumericKeyFrm *keypad) {
            for (const char *name : {"Key5", "Key5", "KeyOk"})
                QTest::mouseClick(keypad->findChild<QPushButton *>(QLatin1String(name)),
                                  Qt::LeftButton);
        });
        QTest::mouseClick(form.pageView(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        std::uint16_t value = 0;
        // Here the entered 55 stays in the slave, and the master reads it back from address 10.
        QCOMPARE(modbus_read_registers(master.ctx(), 10, 1, &value), 1);
        QCOMPARE(value, std::uint16_t(55));
        QVERIFY(m_notices.isEmpty());
        form.close();
    }

    void aSlavePortThatCannotBeOpenedIsShown()
    {
        TempFolder work;
        writeImage(work, sim::kModbusSlaveProtocol);
        const QString port = QStringLiteral("/nonexistent/ttyX9");
        MainForm form(setup(work, port));
        form.show();
        // The simulation still opens; the failed port shows only in the status line, with no
        // notice.
        QVERIFY(form.openSimulation());
        QVERIFY(form.onlineSlave());
        QVERIFY(form.linkStatusText().startsWith(QStringLiteral("通讯错误 ") + port));
        QVERIFY(m_notices.isEmpty());
        form.close();
    }

    void anotherFamilySaysItRunsOffline()
    {
        TempFolder work;
        // The test expects family 0 to run offline, with one notice and an empty link status.
        writeImage(work, 0);
        MainForm form(setup(work, QStringLiteral("/dev/null")));
        form.show();
        QVERIFY(form.openSimulation());
        QVERIFY(!form.online());
        QCOMPARE(m_notices.size(), 1);
        QVERIFY(m_notices[0].contains(QStringLiteral("在线模拟需要 Modbus RTU Master")));
        QVERIFY(form.linkStatusText().isEmpty());
        form.close();
    }

private:
    static PelvaneSetup setup(const TempFolder &work, const QString &port)
    {
        PelvaneSetup s;
        s.workFolder = work.path();
        s.online = true;
        s.onlinePort = port;
        return s;
    }

    static void writeImage(const TempFolder &work, int family)
    {
        // One entry register at address 10 taking 0 to 10000, drawn at (10,10,80,24) on a white
        // page 1.
        kx::RegisterFields entry;
        entry.address = 10;
        entry.entry = true;
        entry.high = 10000;
        QByteArray bytes = kx::image(
            {}, {kx::Page(1, 0xFFFFFF, {}, {kx::registerRecord({10, 10, 80, 24}, entry)})});
        bytes[8] = ptycontroller::kStation;
        bytes[12] = 50; // answer time-out, ms
        bytes[20] = static_cast<char>(family);
        QFile file(work.file(QStringLiteral("KX.bin")));
        // QVERIFY in a void helper returns only from the helper; the calling test goes on.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QStringList m_notices;
};

QTEST_MAIN(PelvaneOnlineTest)
#include "pelvaneonlinetest.moc"
