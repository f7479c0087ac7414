// Online simulation against a controller: libmodbus as the Modbus RTU server on the other end
// of a pseudo-terminal pair, the simulator as the master on the terminal's path.
#include "core/simulator/keypadentry.h"
#include "core/simulator/onlinesession.h"
#include "core/simulator/pagedecoder.h"
#include "tests/core/simulator/kxfixture.h"
#include "tests/core/simulator/ptycontroller.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <thread>

using namespace brevix;
using namespace brevix::sim;
namespace kx = kxfixture;

namespace {

using ptycontroller::kStation;
using ptycontroller::PtyController;

// A page on the Modbus RTU master family: registers on 4x and 3x, a 32-bit register, a lamp on
// a coil and a toggling bit switch on bit 3 of holding register 7.
QByteArray onlineImage(int family)
{
    kx::RegisterFields entry;
    entry.address = 10;
    entry.entry = true;
    entry.digits = 6;
    kx::RegisterFields input;
    input.address = 20;
    input.byteA = 1 << 4; // device 1: 3x
    kx::RegisterFields wide;
    wide.address = 30;
    wide.byteA = 1; // 32 bits
    wide.digits = 9;
    wide.high = 999999999;
    kx::SwitchFields toggle;
    toggle.address = 7 * 16 + 3; // compiled as register × 16 + bit
    toggle.bit = 3;
    toggle.device = 1; // 4x.bit
    toggle.function = 3;
    kx::Page page(1);
    page.records = {kx::registerRecord({0, 0, 80, 20}, entry, 1),
                    kx::registerRecord({0, 30, 80, 20}, input, 2),
                    kx::registerRecord({0, 60, 120, 20}, wide, 3),
                    kx::lamp({100, 0, 20, 20}, {5, 0, 0, 0}, false, 1, 0xFFFFFF, 0xFF),
                    kx::bitSwitch({100, 30, 40, 20}, toggle)};
    kx::RegisterFields other;
    other.address = 50;
    const kx::Page second(2, 0xFFFFFF, {}, {kx::registerRecord({0, 0, 80, 20}, other, 1)});
    QByteArray bytes = kx::image({}, {page, second});
    bytes[8] = kStation;
    bytes[10] = 1;  // 19200 baud
    bytes[12] = 50; // time-out (ms)
    bytes[14] = 2;  // even parity
    bytes[16] = 8;
    bytes[18] = 1;
    bytes[20] = static_cast<char>(family);
    return bytes;
}

class OnlineTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(controller.path().isEmpty()) << "no pseudo-terminal";
        ASSERT_TRUE(DownloadImage::fromBytes(onlineImage(kModbusMasterFamily), image).ok());
        session.setImage(image);
        ASSERT_TRUE(session.start().isEmpty());
        ASSERT_TRUE(supportsOnlineSimulation(image));
        online =
            std::make_unique<OnlineSession>(session, onlineLinkSettings(image, controller.path()));
    }

    // Runs the display's 100 ms ticks (without waiting 100 ms) until done() or 3 s passed.
    template <typename Done> bool tickUntil(Done done, int ms = 3000)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            online->tick();
            session.page()->refresh();
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    // Refreshes for a while, whatever happens meanwhile.
    void tickFor(int ms)
    {
        tickUntil([] { return false; }, ms);
    }
    QString shown(int slot) const { return session.page()->control(slot).shownText; }
    void enter(int value)
    {
        ASSERT_EQ(session.page()->press(0), PressAction::OpenKeypad);
        KeypadEntry keypad;
        keypad.show(keypadTargetOf(session.page()->page().tables, 0, memory), memory);
        for (QChar digit : QString::number(value))
            keypad.pressDigit(digit.digitValue());
        ASSERT_EQ(keypad.accept(memory), KeypadEntry::Outcome::Written);
        online->operatorActed();
        session.page()->release(0);
    }
    void toggleSwitch()
    {
        session.page()->press(4);
        online->operatorActed();
        session.page()->release(4);
        online->operatorActed();
    }

    PtyController controller;
    DownloadImage image;
    RegisterMemory memory;
    SimulatorSession session{memory};
    std::unique_ptr<OnlineSession> online;
};

TEST_F(OnlineTest, SettingsComeFromLinkOne)
{
    const OnlineLinkSettings s = online->settings();
    EXPECT_EQ(s.station, kStation);
    EXPECT_EQ(s.baud, 19200);
    EXPECT_EQ(s.parity, 'E');
    EXPECT_EQ(s.dataBits, 8);
    EXPECT_EQ(s.stopBits, 1);
    EXPECT_EQ(s.timeoutMs, 50);
}

TEST_F(OnlineTest, ValuesWrittenInTheControllerAppearOnThePage)
{
    controller.setHolding(10, 1234);
    controller.setInput(20, 77);
    controller.setHolding(30, 100000 & 0xFFFF);
    controller.setHolding(31, 100000 >> 16);
    controller.setCoil(5, true);
    ASSERT_TRUE(tickUntil([&] { return shown(0) == QStringLiteral("1234"); }));
    EXPECT_EQ(shown(1), QStringLiteral("77"));
    EXPECT_EQ(shown(2), QStringLiteral("100000"));
    EXPECT_EQ(session.page()->control(3).shownValue, 1); // the lamp on coil 5
    EXPECT_TRUE(online->linkError().isEmpty());

    controller.setHolding(10, 4321); // changes keep coming in
    EXPECT_TRUE(tickUntil([&] { return shown(0) == QStringLiteral("4321"); }));
}

TEST_F(OnlineTest, AKeypadEntryReachesTheController)
{
    ASSERT_TRUE(tickUntil([&] { return online->answered(); }));
    ASSERT_EQ(session.page()->press(0), PressAction::OpenKeypad);
    KeypadEntry keypad;
    keypad.show(keypadTargetOf(session.page()->page().tables, 0, memory), memory);
    for (int digit : {5, 6, 7})
        keypad.pressDigit(digit);
    ASSERT_EQ(keypad.accept(memory), KeypadEntry::Outcome::Written);
    online->operatorActed();
    EXPECT_TRUE(tickUntil([&] { return controller.holding(10) == 567; }));
    // The controller's answers keep the entered value: it is not overwritten by an old read.
    EXPECT_TRUE(tickUntil([&] { return shown(0) == QStringLiteral("567"); }));
}

TEST_F(OnlineTest, ABitSwitchChangesOnlyItsBitOfTheRegister)
{
    controller.setHolding(7, 0x8001);
    ASSERT_TRUE(tickUntil([&] { return online->answered(); }));
    session.page()->press(4);
    online->operatorActed();
    session.page()->release(4);
    online->operatorActed();
    EXPECT_TRUE(tickUntil([&] { return controller.holding(7) == 0x8009; }));
}

TEST_F(OnlineTest, ASwitchPressedBeforeTheFirstAnswerIsWrittenOnceTheLinkWorks)
{
    controller.setAnswering(false);
    ASSERT_TRUE(tickUntil([&] { return !online->linkError().isEmpty(); }));
    session.page()->press(4);
    online->operatorActed();
    session.page()->release(4);
    online->operatorActed();
    controller.setAnswering(true);
    EXPECT_TRUE(tickUntil([&] { return controller.holding(7) == 0x0008; }));
}

TEST_F(OnlineTest, ASilentControllerShowsALinkErrorAndTheLinkRecovers)
{
    ASSERT_TRUE(tickUntil([&] { return online->answered(); }));
    controller.setAnswering(false);
    controller.setHolding(10, 99);
    ASSERT_TRUE(tickUntil([&] { return !online->linkError().isEmpty(); }));
    EXPECT_TRUE(online->linkError().en.contains(controller.path()))
        << online->linkError().en.toStdString();
    EXPECT_TRUE(online->linkError().zh.contains(QStringLiteral("超时无应答")));
    EXPECT_NE(shown(0), QStringLiteral("99"));
    controller.setAnswering(true);
    EXPECT_TRUE(tickUntil(
        [&] { return online->linkError().isEmpty() && shown(0) == QStringLiteral("99"); }));
}

TEST_F(OnlineTest, WhileTheLinkIsDownOnlyTheLatestValueOfEachAddressWaitsForIt)
{
    ASSERT_TRUE(tickUntil([&] { return online->answered(); }));
    controller.setAnswering(false);
    ASSERT_TRUE(tickUntil([&] { return !online->linkError().isEmpty(); }));
    for (int value : {11, 22, 33}) {
        enter(value);
        tickFor(150);
    }
    for (int i = 0; i < 3; ++i) {
        toggleSwitch();
        tickFor(100);
    }
    EXPECT_EQ(online->pendingWrites(), 2u);
    EXPECT_EQ(controller.writesHeard(6, 10), 0) << "written while nobody answered";
    EXPECT_EQ(controller.writesHeard(6, 7), 0);
    controller.setAnswering(true);
    ASSERT_TRUE(tickUntil([&] {
        return controller.holding(10) == 33 && controller.holding(7) == 0x0008 &&
               online->pendingWrites() == 0;
    }));
    tickFor(300);
    EXPECT_EQ(controller.writesHeard(6, 10), 1);
    EXPECT_EQ(controller.writesHeard(6, 7), 1);
    EXPECT_EQ(shown(0), QStringLiteral("33"));
    EXPECT_TRUE(online->linkError().isEmpty());
}

TEST_F(OnlineTest, RequestsAControllerHearsLateDoNotRepeatAWrite)
{
    ASSERT_TRUE(tickUntil([&] { return online->answered(); }));
    // Not reading at all: what the simulator sends meanwhile waits in the terminal.
    controller.setListening(false);
    ASSERT_TRUE(tickUntil([&] { return !online->linkError().isEmpty(); }));
    enter(44);
    toggleSwitch();
    tickFor(500);
    controller.setListening(true);
    ASSERT_TRUE(tickUntil([&] {
        return controller.holding(10) == 44 && controller.holding(7) == 0x0008 &&
               online->pendingWrites() == 0;
    }));
    tickFor(300);
    EXPECT_EQ(controller.writesDone(6, 10), 1);
    EXPECT_EQ(controller.writesDone(6, 7), 1);
    EXPECT_TRUE(tickUntil([&] { return online->linkError().isEmpty(); }));
    EXPECT_EQ(shown(0), QStringLiteral("44"));
}

TEST_F(OnlineTest, AWriteWaitingWhenThePageChangesIsStillWritten)
{
    ASSERT_TRUE(tickUntil([&] { return online->answered(); }));
    controller.setAnswering(false);
    ASSERT_TRUE(tickUntil([&] { return !online->linkError().isEmpty(); }));
    enter(55);
    ASSERT_TRUE(session.jumpTo(2).isEmpty());
    controller.setAnswering(true);
    EXPECT_TRUE(tickUntil([&] { return controller.holding(10) == 55; }));
}

TEST(OnlineFamilies, OnlyTheModbusMasterFamilyIsPolled)
{
    for (int family = 0; family < 12; ++family) {
        DownloadImage image;
        ASSERT_TRUE(DownloadImage::fromBytes(onlineImage(family), image).ok());
        EXPECT_EQ(supportsOnlineSimulation(image), family == kModbusMasterFamily) << family;
    }
    EXPECT_FALSE(onlineNeedsModbusMessage().zh.isEmpty());
    EXPECT_TRUE(onlineNeedsModbusMessage().en.contains(QStringLiteral("offline")));
}

TEST(OnlineLinkOpen, AMissingPortIsALinkErrorNamingIt)
{
    OnlineLinkSettings settings;
    settings.port = QStringLiteral("/nonexistent/ttyX9");
    OnlineLink link(settings);
    const OnlineResult result = link.runNow(OnlineJob{{}, {{ModbusTable::Holding, 0, 1}}, 0});
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.error.en.contains(settings.port));
    EXPECT_TRUE(result.error.zh.contains(settings.port));
}

struct ItemCase
{
    const char *name;
    kx::Record record;
    ModbusTable table;
    int address, count, bit;
};

class OnlinePlanTest : public testing::TestWithParam<ItemCase>
{
};

TEST_P(OnlinePlanTest, MapsTheElementToItsModbusTable)
{
    const ItemCase c = GetParam();
    DownloadImage image;
    ASSERT_TRUE(
        DownloadImage::fromBytes(kx::image({}, {kx::Page(1, 0xFFFFFF, {}, {c.record})}), image)
            .ok());
    DecodedPage page;
    ASSERT_TRUE(DecodePage(image, 1, page));
    const std::vector<OnlineItem> items = onlineItems(page, image);
    ASSERT_EQ(items.size(), 1u) << c.name;
    EXPECT_EQ(items[0].table, c.table) << c.name;
    EXPECT_EQ(items[0].address, c.address) << c.name;
    EXPECT_EQ(items[0].count, c.count) << c.name;
    EXPECT_EQ(items[0].bit, c.bit) << c.name;
}

kx::RegisterFields registerOn(int byteA, int address)
{
    kx::RegisterFields f;
    f.byteA = byteA;
    f.address = address;
    return f;
}
kx::SwitchFields switchOn(int device, int address, int bit)
{
    kx::SwitchFields f;
    f.device = device;
    f.address = address;
    f.bit = bit;
    return f;
}

INSTANTIATE_TEST_SUITE_P(
    Elements, OnlinePlanTest,
    testing::Values(ItemCase{"4x register", kx::registerRecord({}, registerOn(0x00, 40)),
                             ModbusTable::Holding, 40, 1, -1},
                    ItemCase{"3x register", kx::registerRecord({}, registerOn(0x10, 41)),
                             ModbusTable::Input, 41, 1, -1},
                    ItemCase{"32-bit 4x register", kx::registerRecord({}, registerOn(0x01, 42)),
                             ModbusTable::Holding, 42, 2, -1},
                    ItemCase{"lamp on a coil", kx::lamp({}, {9, 0, 0, 0}, false, 0, 0, 0xFF),
                             ModbusTable::Coils, 9, 1, -1},
                    ItemCase{"lamp on 4x.bit",
                             kx::lamp({}, {12 * 16 + 5, 5, 0, 1}, false, 0, 0, 0xFF),
                             ModbusTable::Holding, 12, 1, 5},
                    ItemCase{"lamp on 3x.bit",
                             kx::lamp({}, {13 * 16 + 15, 15, 0, 2}, false, 0, 0, 0xFF),
                             ModbusTable::Input, 13, 1, 15},
                    ItemCase{"switch on a coil", kx::bitSwitch({}, switchOn(0, 77, 0)),
                             ModbusTable::Coils, 77, 1, -1}));

TEST(OnlinePlan, ElementsOfLinkTwoStayOffline)
{
    DownloadImage image;
    ASSERT_TRUE(DownloadImage::fromBytes(
                    kx::image({}, {kx::Page(1, 0xFFFFFF, {},
                                            {kx::lamp({}, {9, 0, 1, 0}, false, 0, 0, 0xFF)})}),
                    image)
                    .ok());
    DecodedPage page;
    ASSERT_TRUE(DecodePage(image, 1, page));
    EXPECT_TRUE(onlineItems(page, image).empty());
}

TEST(OnlinePlan, NeighboursShareARequestWithinItsSize)
{
    std::vector<OnlineItem> items;
    for (int address : {10, 11, 15, 40, 300, 420})
        items.push_back(OnlineItem{ModbusTable::Holding, address, 1, -1, {}, 0});
    items.push_back(OnlineItem{ModbusTable::Coils, 3, 1, -1, {}, 0});
    const std::vector<OnlineBlock> blocks = onlineBlocks(items);
    ASSERT_EQ(blocks.size(), 5u);
    EXPECT_EQ(blocks[0].table, ModbusTable::Coils);
    EXPECT_EQ(blocks[1].address, 10); // 10, 11 and 15 in one read
    EXPECT_EQ(blocks[1].count, 6);
    EXPECT_EQ(blocks[2].address, 40);
    EXPECT_EQ(blocks[3].address, 300);
    EXPECT_EQ(blocks[4].address, 420); // 121 registers apart is more than a small gap
}

} // namespace
