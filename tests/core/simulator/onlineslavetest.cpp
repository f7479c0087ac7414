// The simulator as the panel's Modbus RTU slave: a libmodbus master on the other end of a
// pseudo-terminal reads what the operator entered and writes what the page shows, for every
// device kind of the two slave families.
#include "core/simulator/onlineslave.h"
#include "core/simulator/keypadentry.h"
#include "core/simulator/slavebitlayout.h"
#include "tests/core/simulator/kxfixture.h"
#include "tests/core/simulator/ptymaster.h"

#include <gtest/gtest.h>

using namespace brevix;
using namespace brevix::sim;
namespace kx = kxfixture;
using ptymaster::PtyMaster;

namespace {

constexpr int kStation = 7;

enum Slot { kHolding, kCoilLamp, kRegisterBitSwitch, kRegisterBitLamp, kInput, kDiscreteSwitch };

// One page of each slave family: a 4x entry at 10, a lamp on coil 5, a toggling switch on bit 3
// of 4x 7 and a lamp on bit 2 of 4x 8; the extended family adds a 3x entry at 20 and a
// toggling switch on the discrete input 6. The slave protocol compiles bit addresses as the
// register number itself.
QByteArray slaveImage(bool extended, kx::Header header = {})
{
    const int registerBitDevice = extended ? 2 : 1;
    kx::RegisterFields holding;
    holding.address = 10;
    holding.entry = true;
    kx::SwitchFields registerBit;
    registerBit.address = 7;
    registerBit.bit = 3;
    registerBit.device = registerBitDevice;
    registerBit.function = 3;
    kx::Page page(1);
    page.records = {
        kx::registerRecord({0, 0, 80, 20}, holding, 1),
        kx::lamp({100, 0, 20, 20}, {5, 0, 0, 0}, false, 1, 0xFFFFFF, 0xFF),
        kx::bitSwitch({100, 30, 40, 20}, registerBit),
        kx::lamp({100, 60, 20, 20}, {8, 2, 0, registerBitDevice}, false, 1, 0xFFFFFF, 0xFF)};
    if (extended) {
        kx::RegisterFields input;
        input.address = 20;
        input.entry = true;
        input.byteA = 1 << 4; // word device 1: 3x
        kx::SwitchFields discrete;
        discrete.address = 6;
        discrete.device = 1; // 1x
        discrete.function = 3;
        page.records.push_back(kx::registerRecord({0, 30, 80, 20}, input, 5));
        page.records.push_back(kx::bitSwitch({150, 30, 40, 20}, discrete));
    }
    std::vector<kx::Page> pages{page};
    if (header.pageSwitch)
        pages.push_back(kx::Page(2));
    QByteArray bytes = kx::image(header, pages);
    bytes[8] = kStation;
    bytes[10] = 1; // 19200 baud
    bytes[14] = 2; // even parity
    bytes[16] = 8;
    bytes[18] = 1;
    bytes[20] = kModbusSlaveProtocol;
    return bytes;
}

class SlaveTest : public testing::TestWithParam<bool>
{
protected:
    void SetUp() override { start(slaveImage(GetParam())); }

    void start(const QByteArray &bytes)
    {
        ASSERT_FALSE(master.path().isEmpty()) << "no pseudo-terminal";
        ASSERT_TRUE(DownloadImage::fromBytes(bytes, image).ok());
        session.setImage(image);
        ASSERT_TRUE(session.start().isEmpty());
        ASSERT_TRUE(isModbusSlaveImage(image));
        slave = std::make_unique<OnlineSlave>(session, onlineLinkSettings(image, master.path()));
        ASSERT_TRUE(slave->linkError().isEmpty()) << slave->linkError().en.toStdString();
    }

    // What the display refresh does: the memory and the slave's tables meet, the page redraws.
    void refresh()
    {
        slave->tick();
        session.page()->refresh();
    }
    void enter(int slot, int value)
    {
        ASSERT_EQ(session.page()->press(slot), PressAction::OpenKeypad);
        KeypadEntry keypad;
        keypad.show(keypadTargetOf(session.page()->page().tables, slot, memory), memory);
        for (QChar digit : QString::number(value))
            keypad.pressDigit(digit.digitValue());
        ASSERT_EQ(keypad.accept(memory), KeypadEntry::Outcome::Written);
        session.page()->release(slot);
        refresh();
    }
    void toggle(int slot)
    {
        session.page()->press(slot);
        session.page()->release(slot);
        refresh();
    }
    int readHolding(int address)
    {
        std::uint16_t value = 0;
        EXPECT_EQ(modbus_read_registers(master.ctx(), address, 1, &value), 1)
            << modbus_strerror(errno);
        return value;
    }
    const Control &control(int slot) const { return session.page()->control(slot); }

    PtyMaster master{kStation};
    DownloadImage image;
    RegisterMemory memory;
    SimulatorSession session{memory};
    std::unique_ptr<OnlineSlave> slave;
};

TEST_P(SlaveTest, ThePagesTellWhichSlaveFamilyTheImageIs)
{
    EXPECT_EQ(memory.bitLayout(), GetParam() ? BitLayout::ModbusSlaveFull : BitLayout::ModbusSlave);
}

TEST_P(SlaveTest, AHoldingRegisterEntryIsWhatTheMasterReads)
{
    enter(kHolding, 567);
    EXPECT_EQ(readHolding(10), 567);
    slave->tick();
    EXPECT_GE(slave->requestsAnswered(), 1);
}

TEST_P(SlaveTest, HoldingRegistersTheMasterWritesAreShown)
{
    ASSERT_EQ(modbus_write_register(master.ctx(), 10, 1234), 1) << modbus_strerror(errno);
    refresh();
    EXPECT_EQ(control(kHolding).shownText, QStringLiteral("1234"));
    // Function 16 reaches the register bits: bit 2 of 4x 8 lights its lamp.
    const std::uint16_t words[2] = {0x0004, 0x0000};
    ASSERT_EQ(modbus_write_registers(master.ctx(), 8, 2, words), 2) << modbus_strerror(errno);
    refresh();
    EXPECT_EQ(control(kRegisterBitLamp).shownValue, 1);
}

TEST_P(SlaveTest, CoilsAreATableOfTheirOwn)
{
    ASSERT_EQ(modbus_write_register(master.ctx(), 5, 0xFFFF), 1);
    refresh();
    EXPECT_EQ(control(kCoilLamp).shownValue, 0) << "coil 5 is not bit 0 of 4x 5";
    ASSERT_EQ(modbus_write_bit(master.ctx(), 5, 1), 1) << modbus_strerror(errno);
    refresh();
    EXPECT_EQ(control(kCoilLamp).shownValue, 1);
    EXPECT_EQ(readHolding(5), 0xFFFF);
    std::uint8_t coils[3] = {};
    ASSERT_EQ(modbus_read_bits(master.ctx(), 4, 3, coils), 3);
    EXPECT_EQ(coils[0] * 100 + coils[1] * 10 + coils[2], 10);
    // Function 15 too.
    const std::uint8_t off[1] = {0};
    ASSERT_EQ(modbus_write_bits(master.ctx(), 5, 1, off), 1);
    refresh();
    EXPECT_EQ(control(kCoilLamp).shownValue, 0);
}

TEST_P(SlaveTest, ARegisterBitSwitchChangesOnlyItsBitOfTheHoldingRegister)
{
    ASSERT_EQ(modbus_write_register(master.ctx(), 7, 0x8001), 1);
    refresh();
    toggle(kRegisterBitSwitch);
    EXPECT_EQ(readHolding(7), 0x8009);
    toggle(kRegisterBitSwitch);
    EXPECT_EQ(readHolding(7), 0x8001);
}

TEST_P(SlaveTest, AddressesThePanelDoesNotHaveAreRefused)
{
    struct Request
    {
        const char *what;
        int (*call)(modbus_t *);
        int exception;
    };
    const Request requests[] = {
        {"4x beyond the memory",
         [](modbus_t *c) {
             std::uint16_t v[2];
             return modbus_read_registers(c, kWordsPerArea - 1, 2, v);
         },
         EMBXILADD},
        {"3x beyond the memory",
         [](modbus_t *c) {
             std::uint16_t v;
             return modbus_read_input_registers(c, kWordsPerArea, 1, &v);
         },
         EMBXILADD},
        {"write 4x beyond the memory",
         [](modbus_t *c) { return modbus_write_register(c, kWordsPerArea, 1); }, EMBXILADD},
        {"coils past 65535",
         [](modbus_t *c) {
             std::uint8_t v[2];
             return modbus_read_bits(c, 65535, 2, v);
         },
         EMBXILADD},
        {"a function the panel does not serve (comm event counter)",
         [](modbus_t *c) {
             std::uint8_t request[] = {kStation, 0x0B};
             std::uint8_t answer[MODBUS_RTU_MAX_ADU_LENGTH];
             if (modbus_send_raw_request(c, request, sizeof request) < 0)
                 return -1;
             // A raw request's answer is not checked by libmodbus: an exception is 0x80 + the
             // function, then its code.
             const int length = modbus_receive_confirmation(c, answer);
             if (length >= 3 && answer[1] == (0x80 | 0x0B))
                 errno = MODBUS_ENOBASE + answer[2];
             return length >= 3 && answer[1] == 0x0B ? 0 : -1;
         },
         EMBXILFUN},
    };
    for (const Request &r : requests) {
        errno = 0;
        EXPECT_EQ(r.call(master.ctx()), -1) << r.what;
        EXPECT_EQ(errno, r.exception) << r.what << ": " << modbus_strerror(errno);
    }
    // The highest addresses that exist are served.
    std::uint16_t word = 0;
    EXPECT_EQ(modbus_read_registers(master.ctx(), kWordsPerArea - 1, 1, &word), 1);
    std::uint8_t bit = 0;
    EXPECT_EQ(modbus_read_bits(master.ctx(), 65535, 1, &bit), 1);
    refresh();
    EXPECT_TRUE(slave->linkError().isEmpty());
}

TEST_P(SlaveTest, RequestsForOtherStationsAndASilentMasterAreNoError)
{
    ASSERT_EQ(readHolding(0), 0);
    slave->tick();
    const int answered = slave->requestsAnswered();
    master.setStation(kStation + 1);
    master.setTimeout(200);
    std::uint16_t value = 0;
    EXPECT_EQ(modbus_read_registers(master.ctx(), 0, 1, &value), -1);
    EXPECT_EQ(errno, ETIMEDOUT);
    refresh();
    EXPECT_EQ(slave->requestsAnswered(), answered);
    EXPECT_TRUE(slave->linkError().isEmpty()) << slave->linkError().en.toStdString();
}

TEST_P(SlaveTest, ABroadcastWriteIsCarriedOutUnanswered)
{
    // Station 0, function 6: 4x 10 := 42. Nobody answers a broadcast.
    std::uint8_t request[] = {MODBUS_BROADCAST_ADDRESS, 0x06, 0x00, 0x0A, 0x00, 0x2A};
    ASSERT_GT(modbus_send_raw_request(master.ctx(), request, sizeof request), 0);
    // The next request is answered only after the broadcast has been carried out, and its
    // answer is the first to come back.
    EXPECT_EQ(readHolding(10), 42);
    refresh();
    EXPECT_EQ(control(kHolding).shownText, QStringLiteral("42"));
}

TEST_P(SlaveTest, TheMasterReadsThePanelsOwnRegisters)
{
    session.tick100ms();
    session.tick100ms();
    refresh();
    EXPECT_EQ(readHolding(kTick100ms), 2);
}

INSTANTIATE_TEST_SUITE_P(Families, SlaveTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) {
                             return info.param ? "ExtendedAddress" : "Plain";
                         });

class ExtendedSlaveTest : public SlaveTest
{
protected:
    void SetUp() override { start(slaveImage(true)); }
};

TEST_F(ExtendedSlaveTest, InputRegistersAndDiscreteInputsCarryTheOperatorsEntries)
{
    enter(kInput, 321);
    std::uint16_t word = 0;
    ASSERT_EQ(modbus_read_input_registers(master.ctx(), 20, 1, &word), 1) << modbus_strerror(errno);
    EXPECT_EQ(word, 321);
    toggle(kDiscreteSwitch);
    std::uint8_t bits[2] = {9, 9};
    ASSERT_EQ(modbus_read_input_bits(master.ctx(), 5, 2, bits), 2) << modbus_strerror(errno);
    EXPECT_EQ(bits[0], 0);
    EXPECT_EQ(bits[1], 1);
    // Neither the discrete input nor the coil of the same number is the other.
    std::uint8_t coil = 9;
    ASSERT_EQ(modbus_read_bits(master.ctx(), 6, 1, &coil), 1);
    EXPECT_EQ(coil, 0);
}

class PageSwitchSlaveTest : public SlaveTest
{
protected:
    void SetUp() override { start(slaveImage(false, kx::Header(1, 0, 1, true, 100))); }
};

TEST_F(PageSwitchSlaveTest, TheMasterCommandsPageChanges)
{
    ASSERT_EQ(modbus_write_register(master.ctx(), 100, 2), 1);
    slave->tick();
    session.tick100ms();
    EXPECT_EQ(session.shownPage(), 2);
    slave->tick();
    EXPECT_EQ(readHolding(100), 0) << "the panel clears the register once it followed it";
}

TEST(OnlineSlaveOpen, APortThatCannotBeOpenedIsALinkErrorNamingIt)
{
    DownloadImage image;
    ASSERT_TRUE(DownloadImage::fromBytes(slaveImage(false), image).ok());
    RegisterMemory memory;
    SimulatorSession session(memory);
    session.setImage(image);
    const QString port = QStringLiteral("/nonexistent/ttyX9");
    OnlineSlave slave(session, onlineLinkSettings(image, port));
    EXPECT_TRUE(slave.linkError().en.contains(port)) << slave.linkError().en.toStdString();
    EXPECT_TRUE(slave.linkError().en.contains(QStringLiteral("open")));
    EXPECT_TRUE(slave.linkError().zh.contains(QStringLiteral("串口不存在")));
}

TEST(OnlineSlaveOpen, AStationOutsideTheModbusRangeCannotAnswer)
{
    for (int station : {0, 248, 255}) {
        QByteArray bytes = slaveImage(false);
        bytes[8] = static_cast<char>(station);
        DownloadImage image;
        ASSERT_TRUE(DownloadImage::fromBytes(bytes, image).ok());
        RegisterMemory memory;
        SimulatorSession session(memory);
        session.setImage(image);
        PtyMaster master(station);
        OnlineSlave slave(session, onlineLinkSettings(image, master.path()));
        EXPECT_TRUE(slave.linkError().en.contains(QString::number(station))) << station;
    }
}

} // namespace
