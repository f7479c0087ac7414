/*
 * Runs DownloadRun end to end: the real QorCommDriver talks through a pseudo-terminal to the panel
 * emulator, which records each control record, the image and picture bytes, and every probe it
 * sees. The Download fixture ties the run to one temporary folder and collects its Chinese
 * statuses, log lines and probe rows, and go() writes the files before each run. The tests pin
 * down the search over the line-settings rows, block numbering and the end mark, the time stamp,
 * register content carried between runs, cancelling, the refusal of bad input before the port
 * opens, and how each emulator fault ends.
 */
#include "core/devicelink/downloadrun.h"
#include "core/devicelink/downloadtexts.h"
#include "core/devicelink/serialdriver.h"
#include "tests/e2e/e2esupport.h"
#include "tests/support/tempfolder.h"

#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace brevix;
using panelemu::EmulatorConfig;
using panelemu::Fault;
using panelemu::PanelEmulator;

namespace {

// One download from the real driver through a pty to the emulated panel.
struct Download
{
    explicit Download(EmulatorConfig config) : emulator(config)
    {
        // started records whether the emulator came up; the tests assert it before running.
        started = emulator.start();
        run.setPort(hostPort(emulator));
        run.setImageFile(folder.file(QStringLiteral("KX.bin")));
        run.setPictureFile(folder.file(QStringLiteral("SPI.bin")));
        // Only the Chinese text of each status is kept here; a test that wants the English text
        // connects its own slot.
        QObject::connect(&run, &DownloadRun::statusChanged,
                         [this](const Message &m) { statuses << m.zh; });
        QObject::connect(&run, &DownloadRun::logLine, [this](const QString &l) { log << l; });
        QObject::connect(&run, &DownloadRun::probing, [this](int row, const LineSettings &s) {
            probes.push_back({row, s});
        });
    }

    DownloadReport go(const QByteArray &image, const QByteArray &pictures = {})
    {
        // KX.bin is rewritten on every call and SPI.bin only when pictures are given, so an empty
        // pictures argument means an image-only download.
        writeBytes(folder.file(QStringLiteral("KX.bin")), image);
        if (!pictures.isEmpty())
            writeBytes(folder.file(QStringLiteral("SPI.bin")), pictures);
        return run.run();
    }

    TempFolder folder;
    PanelEmulator emulator;
    bool started = false;
    QorCommDriver driver;
    RegisterImage registers;
    // Built from driver and registers, which are declared above it and so are constructed first.
    DownloadRun run{driver, registers};
    QStringList statuses;
    QStringList log;
    std::vector<std::pair<int, LineSettings>> probes;
};

EmulatorConfig panelAt(int baud, int dataBits = 8)
{
    EmulatorConfig config;
    // Even parity and one stop bit, at the given rate and data bits.
    config.own = {baud, dataBits, 'E', 1};
    return config;
}

} // namespace

TEST(DownloadE2E, FiveThousandBytesAsThreeBlocks)
{
    Download d(panelAt(57600));
    ASSERT_TRUE(d.started);
    const QByteArray image = patternBytes(5000, 1);
    const DownloadReport report = d.go(image);
    ASSERT_EQ(report.outcome, DownloadOutcome::Done);
    EXPECT_TRUE(report.fullyConfirmed());
    EXPECT_EQ(report.matchedRow, 0);
    const auto panel = d.emulator.panelResults();
    EXPECT_EQ(panel.synchronisations, 1);
    ASSERT_EQ(panel.controls.size(), 3u);
    // 5000 bytes make blocks 51, 52 and 53 of 2048, 2048 and 904 bytes, and only the last carries
    // end mark 8888. The percents are truncated: 2048/5000 = 40.96 gives 40, and 4096/5000 = 81.92
    // gives 81.
    const int blocks[] = {51, 52, 53};
    const int marks[] = {0, 0, 8888};
    const int percents[] = {40, 81, 100};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(panel.controls[i].block, blocks[i]);
        EXPECT_EQ(panel.controls[i].endMark, marks[i]);
        EXPECT_EQ(panel.controls[i].percent, percents[i]);
        // Image blocks carry no flash address or size; those fields are filled only for picture
        // blocks.
        EXPECT_EQ(panel.controls[i].flashAddress, 0u);
        EXPECT_EQ(panel.controls[i].flashSize, 0);
    }
    EXPECT_EQ(toBytes(panel.image).left(5000), image);
    // After two blocks, 4096 bytes show as 4.0KB.
    EXPECT_TRUE(d.statuses.contains(QStringLiteral("4.0KB / 4.9KB")));
    EXPECT_EQ(d.statuses.first(), QStringLiteral("搜索设备"));
    EXPECT_TRUE(d.statuses.contains(QStringLiteral("同步开始！")));
    EXPECT_TRUE(d.statuses.contains(QStringLiteral("同步成功！")));
    EXPECT_EQ(d.statuses.last(), QStringLiteral("4.9KB / 4.9KB"));
    // The run closes the port itself when it ends.
    EXPECT_FALSE(d.driver.IsOpen());
}

TEST(DownloadE2E, PicturesFollowTheImage)
{
    Download d(panelAt(57600));
    ASSERT_TRUE(d.started);
    const QByteArray image = patternBytes(5000, 2);
    const QByteArray pictures = patternBytes(3000, 3);
    const DownloadReport report = d.go(image, pictures);
    ASSERT_EQ(report.outcome, DownloadOutcome::Done);
    EXPECT_TRUE(report.fullyConfirmed());
    const auto panel = d.emulator.panelResults();
    ASSERT_EQ(panel.controls.size(), 5u);
    EXPECT_EQ(panel.controls[2].block, 53);
    EXPECT_EQ(panel.controls[2].endMark, 0) << "the last image block is not the end any more";
    // Picture blocks share one block number and are told apart by flash address, 0x800 = 2048
    // bytes apart, with sizes 2048 and 952 for 3000 bytes.
    EXPECT_EQ(panel.controls[3].block, 0x6228);
    EXPECT_EQ(panel.controls[3].flashAddress, 0x00200000u);
    EXPECT_EQ(panel.controls[3].flashSize, 2048);
    EXPECT_EQ(panel.controls[3].endMark, 0);
    EXPECT_EQ(panel.controls[4].block, 0x6228);
    EXPECT_EQ(panel.controls[4].flashAddress, 0x00200800u);
    EXPECT_EQ(panel.controls[4].flashSize, 952);
    EXPECT_EQ(panel.controls[4].endMark, 8888);
    EXPECT_EQ(toBytes(panel.image).left(5000), image);
    EXPECT_EQ(toBytes(panel.pictures), pictures);
    EXPECT_TRUE(d.log.contains(QStringLiteral("TxToFlash: 0x00200000 WriteSize: 2048")));
    EXPECT_TRUE(d.log.contains(QStringLiteral("TxToFlash: 0x00200800 WriteSize: 952")));
    EXPECT_EQ(d.log.first(), QStringLiteral("File Size: 3000"));
    EXPECT_TRUE(d.log.at(1).startsWith(QStringLiteral("■ ")));
    EXPECT_EQ(d.log.last(), QStringLiteral("Write END"));
}

TEST(DownloadE2E, TimeStampOnlyInTheFirstBlock)
{
    Download d(panelAt(57600));
    ASSERT_TRUE(d.started);
    d.run.setTimeSync(true);
    // A fixed clock makes the stamp words predictable.
    d.run.setClock([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); });
    const QByteArray image = patternBytes(5000, 4);
    ASSERT_EQ(d.go(image).outcome, DownloadOutcome::Done);
    const auto panel = d.emulator.panelResults();
    ASSERT_EQ(panel.controls.size(), 3u);
    // Only the first control record carries the clock stamp, led by 0x5566.
    const std::uint16_t stamp[] = {0x5566, 0x1803, 0x050E, 0x0709};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(panel.controls[0].stamp[i], stamp[i]) << i;
    // Later blocks carry the file's own bytes there.
    const auto *file = reinterpret_cast<const std::uint8_t *>(image.constData());
    // Block 2 starts at file offset 2048, so its stamp[0] reads file bytes 130 and 131 as a
    // little-endian word; this places the stamp at block offset 130.
    EXPECT_EQ(panel.controls[1].stamp[0], file[2048 + 130] | file[2048 + 131] << 8);
    EXPECT_EQ(toBytes(panel.image).mid(138, 5000 - 138), image.mid(138));
}

TEST(DownloadE2E, SixthRowOpens115200With7DataBits)
{
    // A pty shows neither data bits nor parity, so the panel lets the two earlier 115200 rows
    // pass: the host has to walk on to row 5.
    EmulatorConfig config = panelAt(115200, 7);
    // skipMatchingProbes = 2 makes the emulator ignore rows 1 and 3 and answer row 5.
    config.skipMatchingProbes = 2;
    Download d(config);
    ASSERT_TRUE(d.started);
    const DownloadReport report = d.go(patternBytes(100, 5));
    ASSERT_EQ(report.outcome, DownloadOutcome::Done);
    EXPECT_EQ(report.matchedRow, 5);
    ASSERT_EQ(d.probes.size(), 6u);
    EXPECT_EQ(d.probes[5].first, 5);
    EXPECT_EQ(d.probes[5].second, (LineSettings{115200, 7, Parity::Even, 1}));
    const auto panel = d.emulator.panelResults();
    // These are the search table's first six rates, in row order.
    EXPECT_EQ(panel.probeBauds, (std::vector<int>{57600, 115200, 9600, 115200, 19200, 115200}));
    // Each further row adds one dot to the search status, so row 5 shows five.
    EXPECT_EQ(d.statuses.at(5), QStringLiteral("搜索设备....."));
    // After the match the whole transfer runs at 115200 8E1.
    EXPECT_EQ(d.driver.lineSettings(), transferSettings());
}

TEST(DownloadE2E, LateProbeAnswerIsNotTaken)
{
    // 38400 is first tried in row 6 and next in row 12: the answer, 60 ms late, reaches the
    // host while it listens at other speeds, where it is garbage.
    EmulatorConfig config = panelAt(38400);
    config.probeAnswerDelayMs = 60;
    // The panel answers only its first matching probe, 60 ms late, so no later 38400 row can match
    // either.
    config.answerProbeOnce = true;
    Download d(config);
    ASSERT_TRUE(d.started);
    const DownloadReport report = d.go(patternBytes(100, 6));
    EXPECT_EQ(report.outcome, DownloadOutcome::SearchFailed);
    EXPECT_EQ(report.matchedRow, -1);
    EXPECT_EQ(d.emulator.panelResults().probesAnswered, 1);
    // The search kept going past the late answer through all 32 probes before giving up.
    EXPECT_EQ(d.emulator.panelResults().probesSeen, 32);
    EXPECT_EQ(d.statuses.last(), QStringLiteral("搜索失败！"));
}

TEST(DownloadE2E, ShortImageKeepsOlderRegisterContent)
{
    RegisterImage registers;
    const QByteArray first = patternBytes(5000, 7);
    QByteArray expectedTail;
    {
        Download d(panelAt(57600));
        ASSERT_TRUE(d.started);
        // Registers are copied into the fixture before the run and back out after it, which keeps
        // one RegisterImage across the two downloads.
        d.registers = registers;
        ASSERT_EQ(d.go(first).outcome, DownloadOutcome::Done);
        registers = d.registers;
        // The data registers now hold block 53 over what block 52 left.
        expectedTail = (first.mid(4096, 904) + first.mid(2048 + 904, 1144)).mid(100);
    }
    Download d(panelAt(57600));
    ASSERT_TRUE(d.started);
    d.registers = registers;
    const QByteArray small = patternBytes(100, 8);
    ASSERT_EQ(d.go(small).outcome, DownloadOutcome::Done);
    const auto panel = d.emulator.panelResults();
    ASSERT_EQ(panel.controls.size(), 1u);
    EXPECT_EQ(panel.controls[0].endMark, 8888);
    const QByteArray block = toBytes(panel.image);
    // A short image is still sent as one full 2048-byte block taken from the registers.
    ASSERT_EQ(block.size(), 2048);
    EXPECT_EQ(block.left(100), small);
    EXPECT_EQ(block.mid(100), expectedTail);
}

TEST(DownloadE2E, CancelStopsAfterTheCurrentBlockAndSkipsPictures)
{
    Download d(panelAt(57600));
    ASSERT_TRUE(d.started);
    // Cancelling on the first bytesSent lets the current block finish and stops before any further
    // image or picture block.
    QObject::connect(&d.run, &DownloadRun::bytesSent,
                     [&d](qint64, qint64, bool) { d.run.cancel(); });
    const DownloadReport report = d.go(patternBytes(5000, 9), patternBytes(3000, 10));
    EXPECT_EQ(report.outcome, DownloadOutcome::Cancelled);
    EXPECT_EQ(report.imageBlocksSent, 1);
    EXPECT_EQ(report.pictureBlocksSent, 0);
    EXPECT_EQ(d.emulator.panelResults().controls.size(), 1u);
    EXPECT_FALSE(d.driver.IsOpen());
}

TEST(DownloadE2E, MissingImageIsReportedBeforeThePortOpens)
{
    Download d(panelAt(57600));
    ASSERT_TRUE(d.started);
    // Nothing was written to the folder, so KX.bin is absent.
    const DownloadReport report = d.run.run();
    EXPECT_EQ(report.outcome, DownloadOutcome::FileMissing);
    EXPECT_EQ(d.emulator.panelResults().probesSeen, 0);
}

struct RefusedImageCase
{
    const char *name;
    std::function<bool(const QString &path)> make; // prepares what lies at KX.bin's path
    DownloadOutcome outcome;
    // English status template; %1 is filled with the image path.
    const char *statusEn;
};

class DownloadRefusedImage : public testing::TestWithParam<RefusedImageCase>
{
};

TEST_P(DownloadRefusedImage, BeforeThePortOpensNamingTheFile)
{
    Download d(panelAt(57600));
    ASSERT_TRUE(d.started);
    QStringList english;
    // Collects the English status texts alongside the fixture's Chinese ones.
    QObject::connect(&d.run, &DownloadRun::statusChanged,
                     [&english](const Message &m) { english << m.en; });
    const QString path = d.folder.file(QStringLiteral("KX.bin"));
    ASSERT_TRUE(GetParam().make(path));
    const DownloadReport report = d.run.run();
    EXPECT_EQ(report.outcome, GetParam().outcome);
    EXPECT_FALSE(report.fullyConfirmed());
    ASSERT_EQ(english.size(), 1) << "one message, and no search";
    EXPECT_EQ(english.first(), QString::fromUtf8(GetParam().statusEn).arg(path));
    EXPECT_TRUE(d.statuses.first().contains(path));
    EXPECT_EQ(d.emulator.panelResults().probesSeen, 0);
    EXPECT_TRUE(d.probes.empty()) << "the port was never opened";
}

// A FIFO at KX.bin ends as FileMissing with the not-found text, just like an absent file.
INSTANTIATE_TEST_SUITE_P(
    Files, DownloadRefusedImage,
    testing::Values(
        RefusedImageCase{"Missing", [](const QString &) { return true; },
                         DownloadOutcome::FileMissing,
                         "Download file %1 not found; build the project first."},
        RefusedImageCase{"Empty", [](const QString &p) { return writeBytes(p, QByteArray()); },
                         DownloadOutcome::FileEmpty,
                         "Download file %1 is empty, there is nothing to send; build the "
                         "project again."},
        RefusedImageCase{
            "Fifo", [](const QString &p) { return ::mkfifo(qPrintable(p), 0600) == 0; },
            DownloadOutcome::FileMissing, "Download file %1 not found; build the project first."}),
    [](const testing::TestParamInfo<RefusedImageCase> &info) { return info.param.name; });

TEST(DownloadE2E, SucceedsOnlyWithTheEndMarkConfirmed)
{
    // The end mark rides on the last block of the last file; only its confirmation completes
    // the download.
    for (const bool pictures : {false, true}) {
        Download d(panelAt(57600));
        ASSERT_TRUE(d.started);
        const DownloadReport report =
            d.go(patternBytes(3000, 40), pictures ? patternBytes(2500, 41) : QByteArray());
        ASSERT_EQ(report.outcome, DownloadOutcome::Done);
        EXPECT_TRUE(report.endMarkSent);
        EXPECT_TRUE(report.endMarkConfirmed);
        EXPECT_TRUE(report.fullyConfirmed());
        const auto controls = d.emulator.panelResults().controls;
        ASSERT_FALSE(controls.empty());
        EXPECT_EQ(controls.back().endMark, 8888);
        // The end mark appears on exactly one control record, the last.
        EXPECT_EQ(std::count_if(controls.begin(), controls.end(),
                                [](const panelemu::ControlRecord &c) { return c.endMark == 8888; }),
                  1);
    }
    EmulatorConfig never = panelAt(57600);
    never.fault = Fault::NeverAcknowledge;
    Download d(never);
    ASSERT_TRUE(d.started);
    const DownloadReport report = d.go(patternBytes(3000, 42));
    // An unconfirmed end mark still gives the outcome Done; only fullyConfirmed and the log show
    // the failure.
    ASSERT_EQ(report.outcome, DownloadOutcome::Done);
    EXPECT_TRUE(report.endMarkSent);
    EXPECT_FALSE(report.endMarkConfirmed);
    EXPECT_FALSE(report.fullyConfirmed());
    EXPECT_TRUE(d.log.contains(
        QStringLiteral("面板未确认最后一块（下载结束标志），面板可能没有接收这次下载")));
}

TEST(DownloadE2E, PortThatCannotOpen)
{
    Download d(panelAt(57600));
    // A path inside the temporary folder that does not exist, so opening it fails.
    d.run.setPort(d.folder.file(QStringLiteral("no such port")));
    const DownloadReport report = d.go(patternBytes(100, 11));
    EXPECT_EQ(report.outcome, DownloadOutcome::PortFailed);
    EXPECT_EQ(d.statuses.last(), QStringLiteral("打开串口失败!"));
    // A port that fails to open also leaves the run's cancel flag set.
    EXPECT_TRUE(d.run.cancelRequested());
}

struct FaultCase
{
    Fault fault;
    DownloadOutcome outcome;
    const char *lastStatus; // empty: the KB label
    bool confirmed;
};

class DownloadFaults : public testing::TestWithParam<FaultCase>
{
};

TEST_P(DownloadFaults, EndsAsTheProtocolSays)
{
    EmulatorConfig config = panelAt(57600);
    config.fault = GetParam().fault;
    Download d(config);
    ASSERT_TRUE(d.started);
    // 2000 bytes fit in one block, which is both the first and the last, so the end mark rides on
    // it.
    const QByteArray image = patternBytes(2000, 12);
    const DownloadReport report = d.go(image);
    EXPECT_EQ(report.outcome, GetParam().outcome);
    if (*GetParam().lastStatus) {
        EXPECT_EQ(d.statuses.last(), QString::fromUtf8(GetParam().lastStatus));
    }
    EXPECT_FALSE(d.driver.IsOpen());
    // Only runs that end as Done go on to the transfer checks.
    if (report.outcome != DownloadOutcome::Done)
        return;
    EXPECT_EQ(report.fullyConfirmed(), GetParam().confirmed);
    EXPECT_EQ(toBytes(d.emulator.panelResults().image).left(image.size()), image);
    EXPECT_TRUE(report.endMarkSent);
    EXPECT_EQ(report.endMarkConfirmed, GetParam().confirmed) << "the only block is the last";
    if (!GetParam().confirmed) {
        // The only image block, 51, is listed as unconfirmed and named in the log.
        EXPECT_EQ(report.unconfirmedImageBlocks, QList<int>{51});
        EXPECT_TRUE(d.log.contains(QStringLiteral("面板未确认数据块 51")));
    }
}

// DropFrames and Noise still end fully confirmed. NeverAcknowledge and BadCrc end as Done but
// unconfirmed. Silent, RefuseSync and DeadAfterSync end with a search, sync or transfer failure.
INSTANTIATE_TEST_SUITE_P(
    Modes, DownloadFaults,
    testing::Values(
        FaultCase{Fault::Silent, DownloadOutcome::SearchFailed, "搜索失败！", false},
        FaultCase{Fault::NeverAcknowledge, DownloadOutcome::Done, "1.9KB / 1.9KB", false},
        FaultCase{Fault::DropFrames, DownloadOutcome::Done, "1.9KB / 1.9KB", true},
        FaultCase{Fault::BadCrc, DownloadOutcome::Done, "1.9KB / 1.9KB", false},
        FaultCase{Fault::Noise, DownloadOutcome::Done, "1.9KB / 1.9KB", true},
        FaultCase{Fault::RefuseSync, DownloadOutcome::SyncFailed, "同步失败！", false},
        FaultCase{Fault::DeadAfterSync, DownloadOutcome::TransferFailed, "下载异常！", false}),
    [](const testing::TestParamInfo<FaultCase> &info) {
        std::string name = panelemu::faultName(info.param.fault);
        // Test parameter names may hold only letters, digits and underscores, so the dashes from
        // faultName are removed.
        std::erase(name, '-');
        return name;
    });
