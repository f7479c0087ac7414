#include "core/devicelink/downloadrun.h"
#include "core/devicelink/eventwait.h"
#include "core/devicelink/serialdriver.h"
#include "tests/e2e/e2esupport.h"
#include "tests/support/tempfolder.h"
#include "tools/panelemu/ptyline.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

using namespace brevix;

namespace {

void panelWrites(const panelemu::PtyLine &line, const QByteArray &bytes)
{
    ASSERT_EQ(::write(line.masterFd(), bytes.constData(), bytes.size()), bytes.size());
}

QByteArray panelReads(const panelemu::PtyLine &line, int expected)
{
    QByteArray got;
    char buffer[1024];
    for (int i = 0; i < 100 && got.size() < expected; ++i) {
        waitLettingEventsRun(2);
        pollfd p{line.masterFd(), POLLIN, 0};
        if (::poll(&p, 1, 0) > 0) {
            const ssize_t n = ::read(line.masterFd(), buffer, sizeof buffer);
            if (n > 0)
                got.append(buffer, static_cast<int>(n));
        }
    }
    return got;
}

bool waitForCount(QorCommDriver &driver, int count)
{
    return waitCycles(
               5, 200, [&] { return driver.RxCount >= count; }, &driver,
               &QorCommDriver::receiveData) != 0;
}

} // namespace

TEST(SerialDriver, ClosedPortSendsNothing)
{
    QorCommDriver driver;
    EXPECT_FALSE(driver.IsOpen());
    EXPECT_EQ(driver.SendBytes("abc", 3), 0);
    EXPECT_EQ(driver.OutputFreeSpace(), 0xFFFF);
    EXPECT_FALSE(driver.OpenPort()) << "no port chosen";
    EXPECT_EQ(driver.objectName(), QStringLiteral("ComDriver"));
}

TEST(SerialDriver, SecondReadPastTheBufferStartsAgainAtZero)
{
    panelemu::PtyLine line;
    ASSERT_TRUE(line.open(nullptr));
    QorCommDriver driver;
    driver.setComPort(QString::fromStdString(line.hostPath()));
    ASSERT_TRUE(driver.OpenPort());
    const QByteArray first = patternBytes(600, 1);
    const QByteArray second = patternBytes(500, 2);
    panelWrites(line, first);
    ASSERT_TRUE(waitForCount(driver, 600));
    EXPECT_EQ(driver.RxCount, 600);
    panelWrites(line, second);
    ASSERT_TRUE(waitCycles(
        5, 200, [&] { return driver.RxCount != 600; }, &driver, &QorCommDriver::receiveData));
    waitLettingEventsRun(20);
    EXPECT_EQ(driver.RxCount, 500);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(driver.RxBuffer.data()), 500), second);
}

TEST(SerialDriver, PtyRefusalsDoNotStopTheLine)
{
    panelemu::PtyLine line;
    ASSERT_TRUE(line.open(nullptr));
    QorCommDriver driver;
    driver.setComPort(QString::fromStdString(line.hostPath()));
    driver.setLineSettings({115200, 7, Parity::Even, 1});
    ASSERT_TRUE(driver.OpenPort());
    driver.SetDtr(true);
    driver.SetRts(true);
    driver.setComPortParity(Parity::Odd); // applied to the open port, refused by the pty
    ASSERT_TRUE(driver.IsOpen());
    EXPECT_EQ(line.hostSettings().baud, 115200);
    EXPECT_EQ(driver.SendBytes(QByteArray("hello")), 5);
    EXPECT_EQ(panelReads(line, 5), QByteArray("hello"));
}

TEST(SerialDriver, PortChangeWaitsForTheNextOpen)
{
    panelemu::PtyLine a;
    panelemu::PtyLine b;
    ASSERT_TRUE(a.open(nullptr));
    ASSERT_TRUE(b.open(nullptr));
    QorCommDriver driver;
    driver.setComPort(QString::fromStdString(a.hostPath()));
    ASSERT_TRUE(driver.OpenPort());
    driver.setComPort(QString::fromStdString(b.hostPath()));
    EXPECT_EQ(driver.comPort().toStdString(), a.hostPath());
    EXPECT_TRUE(driver.OpenPort()) << "already open: success at once";
    driver.SendBytes(QByteArray("A"));
    EXPECT_EQ(panelReads(a, 1), QByteArray("A"));
    driver.ClosePort();
    driver.setComPort(QString::fromStdString(b.hostPath()));
    ASSERT_TRUE(driver.OpenPort());
    driver.SendBytes(QByteArray("B"));
    EXPECT_EQ(panelReads(b, 1), QByteArray("B"));
}

TEST(SerialDriver, PollingDelayRestartsOnlyOnChange)
{
    panelemu::PtyLine line;
    ASSERT_TRUE(line.open(nullptr));
    QorCommDriver driver;
    driver.setComPort(QString::fromStdString(line.hostPath()));
    ASSERT_TRUE(driver.OpenPort());
    const int starts = driver.pollTimerStarts();
    driver.setComPortPollingDelay(5);
    EXPECT_EQ(driver.pollTimerStarts(), starts);
    driver.setComPortPollingDelay(7);
    EXPECT_EQ(driver.pollTimerStarts(), starts + 1);
    EXPECT_EQ(driver.comPortPollingDelay(), 7);
    driver.setComPortInBufSize(512); // refused while open
    EXPECT_EQ(driver.comPortInBufSize(), 1024);
    driver.ClosePort();
    EXPECT_FALSE(driver.pollTimerActive());
    driver.setComPortInBufSize(512);
    EXPECT_EQ(driver.comPortInBufSize(), 512);
}

namespace {

// Records what the driver asks of the modem lines; a pty has none to look at.
struct RecordedLines : ModemLines
{
    void setDtr(bool on) override { calls << (on ? "DTR on" : "DTR off"); }
    void setRts(bool on) override { calls << (on ? "RTS on" : "RTS off"); }
    QStringList calls;
};

struct LineCase
{
    bool dtrOnOpen;
    bool rtsCts;
    QStringList atOpen; // what every open sets
};

class SerialDriverLines : public testing::TestWithParam<LineCase>
{
};

} // namespace

TEST_P(SerialDriverLines, EveryOpenSetsBothLinesAsConfigured)
{
    panelemu::PtyLine line;
    ASSERT_TRUE(line.open(nullptr));
    RecordedLines lines;
    QorCommDriver driver;
    driver.setModemLines(&lines);
    driver.setComPort(QString::fromStdString(line.hostPath()));
    driver.setEnableDTROnOpen(GetParam().dtrOnOpen);
    driver.setComPortHwHandshaking(GetParam().rtsCts);
    EXPECT_TRUE(lines.calls.isEmpty()) << "nothing is set on a closed port";
    for (int open = 0; open < 3; ++open) {
        lines.calls.clear();
        ASSERT_TRUE(driver.OpenPort());
        EXPECT_EQ(lines.calls, GetParam().atOpen) << "open " << open;
        driver.ClosePort();
    }
    // The explicit calls of the firmware upgrade still reach the lines, RTS only without
    // handshaking.
    ASSERT_TRUE(driver.OpenPort());
    lines.calls.clear();
    driver.SetDtr(true);
    driver.SetRts(true);
    QStringList explicitCalls{QStringLiteral("DTR on")};
    if (!GetParam().rtsCts)
        explicitCalls << QStringLiteral("RTS on");
    EXPECT_EQ(lines.calls, explicitCalls);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SerialDriverLines,
    testing::Values(LineCase{false, false, {QStringLiteral("DTR off"), QStringLiteral("RTS off")}},
                    LineCase{true, false, {QStringLiteral("DTR on"), QStringLiteral("RTS off")}},
                    LineCase{false, true, {QStringLiteral("DTR off")}}),
    [](const testing::TestParamInfo<LineCase> &info) {
        return std::string(info.param.dtrOnOpen ? "DtrOnOpen" : "DtrOff") +
               (info.param.rtsCts ? "RtsCts" : "NoHandshake");
    });

TEST(SerialDriverProbeLines, SearchNeverLeavesRtsRaised)
{
    // Every one of the 32 opens of a search that finds nobody lowers both lines again.
    panelemu::PtyLine line;
    ASSERT_TRUE(line.open(nullptr));
    RecordedLines lines;
    QorCommDriver driver;
    driver.setModemLines(&lines);
    RegisterImage registers;
    DownloadRun run(driver, registers);
    TempFolder folder;
    ASSERT_TRUE(writeBytes(folder.file(QStringLiteral("KX.bin")), patternBytes(100, 31)));
    run.setImageFile(folder.file(QStringLiteral("KX.bin")));
    run.setPort(QString::fromStdString(line.hostPath()));
    DownloadTiming quick;
    quick.probeCycles = 2;
    run.setTiming(quick);
    EXPECT_EQ(run.run().outcome, DownloadOutcome::SearchFailed);
    EXPECT_EQ(lines.calls.count(QStringLiteral("RTS off")), kProbeRowCount);
    EXPECT_EQ(lines.calls.count(QStringLiteral("DTR off")), kProbeRowCount);
    EXPECT_FALSE(lines.calls.contains(QStringLiteral("RTS on")));
    EXPECT_FALSE(lines.calls.contains(QStringLiteral("DTR on")));
}
