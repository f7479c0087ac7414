// builder-cli download and upgrade against the panel emulator: what they refuse before the port
// opens, and which firmware image they write.
#include "cli/commands.h"
#include "core/devicelink/firmwarecheck.h"
#include "core/devicelink/firmwareimages.h"
#include "tests/e2e/e2esupport.h"
#include "tests/support/tempfolder.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

using namespace brevix;

namespace {

struct CliRun
{
    int code = -1;
    QString out;
    QString err;
};

CliRun builderCli(const QStringList &arguments)
{
    CliRun result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    // Output and error go to in-memory streams; flushing them before returning makes sure the
    // strings hold all the text.
    result.code = cli::runBuilderCli(arguments, out, err);
    out.flush();
    err.flush();
    return result;
}

panelemu::EmulatorConfig panel(panelemu::Fault fault = panelemu::Fault::None)
{
    panelemu::EmulatorConfig config;
    config.own = {57600, 8, 'E', 1};
    config.fault = fault;
    return config;
}

panelemu::EmulatorConfig bootLoader()
{
    panelemu::EmulatorConfig config;
    // A panel sitting in its boot loader, answering at 115200 baud 8E1 as the upgrade expects.
    config.mode = panelemu::Mode::BootLoader;
    config.own = {115200, 8, 'E', 1};
    return config;
}

// A firmware image as a linker lays it out for 0x08000000: stack pointer, then the 15 core
// vectors all pointing at a handler behind the table that is not a branch to itself.
QByteArray firmware(int size, std::uint32_t stack = 0x20008000)
{
    QByteArray image = patternBytes(size, 77);
    // Writes one 32-bit little-endian vector-table word; word n sits at byte 4 * n.
    const auto put = [&image](int word, std::uint32_t value) {
        qToLittleEndian(value, image.data() + 4 * word);
    };
    put(0, stack);
    // Vectors 1 to 15 all hold 0x08000131: the load address, plus the handler's offset 0x130, plus
    // 1 for the Thumb bit.
    for (int v = 1; v < 16; ++v)
        put(v, 0x08000000u + 0x130u + 1u);
    image[0x130] = char(0x70); // bx lr
    image[0x131] = char(0x47);
    return image;
}

// Takes the image by value and replaces one vector word in the copy it returns.
QByteArray withVector(QByteArray image, int vector, std::uint32_t value)
{
    qToLittleEndian(value, image.data() + 4 * vector);
    return image;
}

} // namespace

TEST(DownloadCli, EmptyImageIsRefusedBeforeThePortOpens)
{
    panelemu::PanelEmulator emulator(panel());
    ASSERT_TRUE(emulator.start());
    TempFolder folder;
    const QString image = folder.file(QStringLiteral("KX.bin"));
    ASSERT_TRUE(writeBytes(image, QByteArray()));
    // An empty KX.bin must be caught before any probe: probesSeen stays 0 and nothing reports
    // blocks sent.
    const CliRun run = builderCli(
        {QStringLiteral("download"), QStringLiteral("--port"), hostPort(emulator), folder.path()});
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Download file %1 is empty").arg(image)))
        << run.err.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("sent")));
    EXPECT_EQ(emulator.panelResults().probesSeen, 0);
}

TEST(DownloadCli, UnconfirmedEndMarkIsNoSuccess)
{
    panelemu::PanelEmulator emulator(panel(panelemu::Fault::NeverAcknowledge));
    ASSERT_TRUE(emulator.start());
    TempFolder folder;
    // 100 bytes make one block, which also carries the end mark 8888; with no acknowledgement the
    // tool exits 1 even though the block went out, and the message is in Chinese because of --lang
    // zh.
    ASSERT_TRUE(writeBytes(folder.file(QStringLiteral("KX.bin")), patternBytes(100, 51)));
    const CliRun run =
        builderCli({QStringLiteral("--lang"), QStringLiteral("zh"), QStringLiteral("download"),
                    QStringLiteral("--port"), hostPort(emulator), folder.path()});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.out.contains(QStringLiteral("面板未确认最后一块（下载结束标志）")))
        << run.out.toStdString();
    EXPECT_EQ(emulator.panelResults().controls.back().endMark, 8888);
}

TEST(UpgradeCli, HelpNamesTheImageChoices)
{
    // --help exits 0 and lists --firmware FILE and --placeholder as the alternatives to the image
    // built into the tool.
    const CliRun run = builderCli({QStringLiteral("upgrade"), QStringLiteral("--help")});
    EXPECT_EQ(run.code, 0);
    EXPECT_TRUE(run.out.contains(QStringLiteral("--firmware FILE")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("--placeholder")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("built into builder-cli")));
}

TEST(UpgradeCli, WritesAFirmwareFileAndNamesIt)
{
    panelemu::PanelEmulator emulator(bootLoader());
    ASSERT_TRUE(emulator.start());
    TempFolder folder;
    // The space in the file name checks that the path reaches the tool and its messages unchanged.
    const QString path = folder.file(QStringLiteral("panel fw.bin"));
    const QByteArray image = firmware(5000);
    ASSERT_TRUE(writeBytes(path, image));
    const CliRun run = builderCli({QStringLiteral("upgrade"), QStringLiteral("--port"),
                                   hostPort(emulator), QStringLiteral("--variant"),
                                   QStringLiteral("72M"), QStringLiteral("--firmware"), path});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QString name = QStringLiteral("firmware file %1 (72M, 5000 bytes)").arg(path);
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("writing ") + name)) << run.out.toStdString();
    // 5000 bytes in writes of at most 256 make 20 blocks: 19 full ones and a last one of 5000 - 19
    // * 256 = 136 bytes.
    EXPECT_TRUE(
        run.out.contains(QStringLiteral("firmware written: 20 blocks, 5000 bytes of ") + name));
    const auto boot = emulator.bootResults();
    EXPECT_EQ(toBytes(boot.flash).left(image.size()), image);
    EXPECT_EQ(boot.writeSizes.back(), 5000 - 19 * 256);

    // An independent boot loader client reads back what the upgrade wrote.
    const QString stm32flash = QStandardPaths::findExecutable(QStringLiteral("stm32flash"));
    if (stm32flash.isEmpty())
        GTEST_SKIP() << "stm32flash is not installed";
    QProcess process;
    const QString readBack = folder.file(QStringLiteral("read.bin"));
    process.start(stm32flash,
                  {QStringLiteral("-b"), QStringLiteral("115200"), QStringLiteral("-m"),
                   QStringLiteral("8n1"), QStringLiteral("-S"), QStringLiteral("0x08000000:5000"),
                   QStringLiteral("-r"), readBack, hostPort(emulator)});
    // Allows up to 60 seconds for the read-back.
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    QFile file(readBack);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), image);
}

// name becomes the test-name suffix; make prepares whatever lies at the firmware path and reports
// whether it could; reason is a fragment the error text must contain.
struct BadFirmwareCase
{
    const char *name;
    std::function<bool(const QString &path)> make;
    const char *reason;
};

class UpgradeCliRefuses : public testing::TestWithParam<BadFirmwareCase>
{
};

TEST_P(UpgradeCliRefuses, BeforeAnythingIsSent)
{
    panelemu::PanelEmulator emulator(bootLoader());
    ASSERT_TRUE(emulator.start());
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("fw.bin"));
    ASSERT_TRUE(GetParam().make(path));
    const CliRun run = builderCli({QStringLiteral("upgrade"), QStringLiteral("--port"),
                                   hostPort(emulator), QStringLiteral("--variant"),
                                   QStringLiteral("112M"), QStringLiteral("--firmware"), path});
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.err.contains(path)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(GetParam().reason))) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    // syncs staying 0 shows the boot loader never saw the upgrade begin, so each refusal comes
    // before anything is sent.
    EXPECT_EQ(emulator.bootResults().syncs, 0);
}

// The cases refuse, in order: no file, a folder, 0 bytes, 60 bytes against the 64 of a 16-word
// vector table, 130049 bytes against 127 * 1024 = 130048, and a stack pointer in flash. The later
// cases break one vector or all vectors of an otherwise sound 4000-byte image.
INSTANTIATE_TEST_SUITE_P(
    Files, UpgradeCliRefuses,
    testing::Values(
        BadFirmwareCase{"Missing", [](const QString &) { return true; }, "not found"},
        BadFirmwareCase{"Folder", [](const QString &p) { return QDir().mkdir(p); },
                        "not a regular file"},
        BadFirmwareCase{"Empty", [](const QString &p) { return writeBytes(p, {}); },
                        "it has 0 bytes, too few for a vector table"},
        BadFirmwareCase{"VectorTableCut",
                        [](const QString &p) { return writeBytes(p, firmware(400).left(60)); },
                        "it has 60 bytes"},
        BadFirmwareCase{"LargerThanTheErasedPages",
                        [](const QString &p) { return writeBytes(p, firmware(127 * 1024 + 1)); },
                        "more than the 127 erased pages hold (130048 bytes)"},
        BadFirmwareCase{"StackPointerInFlash",
                        [](const QString &p) { return writeBytes(p, firmware(4000, 0x08001000)); },
                        "the initial stack pointer 0x08001000 is not in RAM"},
        BadFirmwareCase{"ResetVectorPastTheImage",
                        [](const QString &p) {
                            // 0x08001001 lies 0x1000 = 4096 bytes past the load address, beyond
                            // the 4000-byte image, even though its Thumb bit is set.
                            return writeBytes(p, withVector(firmware(4000), 1, 0x08001001));
                        },
                        "vector 1 (0x08001001) does not point at code inside the image"},
        BadFirmwareCase{"ResetVectorNotThumb",
                        [](const QString &p) {
                            // This is the handler's own address with the low bit clear, so the
                            // vector does not mark Thumb code.
                            return writeBytes(p, withVector(firmware(4000), 1, 0x08000130));
                        },
                        "vector 1 (0x08000130)"},
        BadFirmwareCase{"HardFaultIntoRam",
                        [](const QString &p) {
                            // A hard-fault vector that points into RAM rather than into the image.
                            return writeBytes(p, withVector(firmware(4000), 3, 0x20000101));
                        },
                        "vector 3 (0x20000101)"},
        BadFirmwareCase{"LinkedForAnotherAddress",
                        [](const QString &p) {
                            QByteArray image = firmware(4000);
                            // Every vector takes the handler's offset as if the image were linked
                            // at address 0; the error is expected to name vector 1.
                            for (int v = 1; v < 16; ++v)
                                image = withVector(image, v, 0x00000131);
                            return writeBytes(p, image);
                        },
                        "vector 1 (0x00000131)"}),
    [](const testing::TestParamInfo<BadFirmwareCase> &info) { return info.param.name; });

TEST(UpgradeCli, PlaceholderBuiltInImageNeedsToBeAskedFor)
{
    // Uses the built-in 72M image and skips the test unless the build left a placeholder there.
    const QByteArray builtIn = loadFirmwareImage(FirmwareVariant::Clock72M);
    ASSERT_FALSE(builtIn.isEmpty());
    if (!isPlaceholderFirmware(builtIn))
        GTEST_SKIP() << "a real firmware image was built in";
    panelemu::PanelEmulator emulator(bootLoader());
    ASSERT_TRUE(emulator.start());
    // Without --placeholder or --firmware, the upgrade stops with exit 2 and points at --firmware
    // FILE, before any sync reaches the boot loader.
    const CliRun run =
        builderCli({QStringLiteral("upgrade"), QStringLiteral("--port"), hostPort(emulator),
                    QStringLiteral("--variant"), QStringLiteral("72M")});
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.err.contains(
        QStringLiteral("The built-in 72M firmware image is a placeholder made by the build")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("--firmware FILE")));
    EXPECT_EQ(emulator.bootResults().syncs, 0);
}
