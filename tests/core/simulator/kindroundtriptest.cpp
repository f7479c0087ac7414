// Every element kind compiled by the builder and read back by the simulator: the simulator
// finds the register, bit and flags the editor stored and shows what the controller holds there.
// Each kind puts all its variants on one page, one per slot, each on registers of its own.
#include "core/compiler/kxbuilder.h"
#include "core/compiler/recordfields.h"
#include "core/model/elementkind.h"
#include "core/model/project.h"
#include "core/simulator/simulatorsession.h"
#include "core/text/gbk.h"

#include <gtest/gtest.h>
#include <set>

using namespace brevix;
using namespace brevix::sim;

namespace {

// Stored Left and Top are 5 more than the arguments, so element(kind) lands at 15, 15 in the
// record. The background is fixed at 0x00FFFFFF, and every other field keeps its default until the
// test sets it.
SlotValues element(ElementKind kind, int left = 10, int top = 10, int width = 80, int height = 24)
{
    SlotValues v;
    v.Kind = std::uint8_t(kind);
    v.Left = std::uint16_t(left + 5); // the editor's canvas margin
    v.Top = std::uint16_t(top + 5);
    v.Width = std::uint16_t(width);
    v.Height = std::uint16_t(height);
    v.BackColor = 0x00FFFFFF;
    return v;
}

// Where the simulator's memory keeps a bit of device d on link l: devices 0 and 1 are words
// holding bits, the others bit areas indexed by the address (link 1 protocol 0 compiles the
// register alone).
struct BitPlace
{
    int link, device, reg, bit;
    // Word devices use area link*8+device; bit devices use a bit area two lower. So link 1, device
    // 1 reads word area 9, and link 1, device 3 reads bit area 9 at index reg, ignoring bit.
    int area() const { return link * 8 + device; }
    bool read(const RegisterMemory &m) const
    {
        return device < 2 ? ((m.word(area(), reg) >> bit) & 1) != 0
                          : m.bit(link * 8 + device - 2, reg);
    }
    void write(RegisterMemory &m, bool on) const
    {
        if (device >= 2) {
            m.setBit(link * 8 + device - 2, reg, on);
            return;
        }
        const std::uint16_t mask = std::uint16_t(1u << bit);
        // The word is read, one bit set or cleared, and written back, so the other 15 bits stay as
        // they were.
        const std::uint16_t w = m.word(area(), reg);
        m.setWord(area(), reg, std::uint16_t(on ? (w | mask) : (w & ~mask)));
    }
};

// Members are built in declaration order, so memory exists before session takes a reference to it.
class KindRoundTrip : public testing::Test
{
protected:
    void SetUp() override
    {
        project.resetToNew();
        project.settings().WordA[0] = 8; // 800 × 480: room for every variant
        project.settings().LongA[3] = 1;
    }

    // Every test places its elements in record 1, the page run() opens.
    void place(int slot, const SlotValues &v) { Project::writeSlot(project.record(1), slot, v); }

    // Compiles the project and shows page 1.
    void run()
    {
        // The steps are: build the image bytes, decode them into image, hand that to the session,
        // start it, check that the page loaded with no stop reason, then refresh so that controls
        // show the current memory.
        const BuildResult built = BuildDownloadImage(project, BuildInputs{});
        ASSERT_TRUE(built.ok) << built.error.en.toStdString();
        ASSERT_TRUE(DownloadImage::fromBytes(built.kx, image).ok());
        session.setImage(image);
        ASSERT_TRUE(session.start().isEmpty());
        ASSERT_TRUE(session.page()->page().stopReason.isEmpty())
            << session.page()->page().stopReason.toStdString();
        session.page()->refresh();
    }

    // The page's slot tables as the simulator decoded them; an EXPECT on them checks that a field
    // survived the build and the read back, while control() gives what is shown.
    const SlotTables &t() const { return session.page()->page().tables; }
    const Control &control(int slot) const { return session.page()->control(slot); }
    void refresh() { session.page()->refresh(); }

    Project project;
    DownloadImage image;
    RegisterMemory memory;
    SimulatorSession session{memory};
};

TEST_F(KindRoundTrip, Text)
{
    SlotValues v = element(ElementKind::Text);
    v.WordC = 0x1120;
    v.TextA.setText(QStringLiteral("温度"));
    v.TextB.setBytes("Temp");
    place(0, v);
    place(1, element(ElementKind::Text, 10, 40)); // empty texts: the panel's defaults
    run();
    EXPECT_EQ(t().Kind[0], kindCode(ElementKind::Text));
    EXPECT_EQ(t().WordC[0], 0x1120);
    EXPECT_EQ(t().TextA[0], v.TextA.bytes());
    EXPECT_EQ(t().TextB[0], QByteArray("Temp"));
    // The default Chinese text is compared after GBK decoding; the English default is compared as
    // raw bytes.
    EXPECT_EQ(QString::fromUtf8("中"), fromGbk(t().TextA[1]));
    EXPECT_EQ(t().TextB[1], QByteArray("EN"));
}

// Register: both devices the record holds, Decimal and Float, 16 and 32 bits, password,
// leading zeros and signed in every combination. The register has no link bit of its own: bit 7
// of its address byte is the Float format.
TEST_F(KindRoundTrip, Register)
{
    std::vector<SlotValues> placed;
    // The five low bits of i choose device, Float, 32-bit, password and leading zeros, so the 32
    // slots cover every combination. Registers are 4 apart (200, 204, ...) so a 32-bit value never
    // reaches the next one.
    for (int i = 0; i < 32; ++i) {
        SlotValues v = element(ElementKind::Register, 10 + (i % 8) * 90, 10 + (i / 8) * 30);
        const int device = i & 1;
        const bool isFloat = i & 2, is32 = i & 4, password = i & 8, zeros = i & 16;
        // For example, i = 5 gives device 1, 32-bit and not Float, so ByteA is 0x11.
        v.ByteA = std::uint8_t((isFloat ? 0x80 : 0) | (device << 4) | (is32 ? 1 : 0));
        v.WordA = std::uint16_t(200 + 4 * i);
        v.WordD = std::uint16_t((zeros ? 1 : 0) | (password ? 2 : 0));
        v.ByteB = 1;
        v.ByteC = std::uint8_t(i % 3 == 0);
        v.WordB = 0x0600; // six digits
        v.WordE = 5000;   // key register beyond 12 bits
        v.LongA = 99999;
        v.LongB = 0;
        place(i, v);
        placed.push_back(v);
    }
    run();
    for (int i = 0; i < 32; ++i) {
        SCOPED_TRACE(i);
        const SlotValues &v = placed[size_t(i)];
        EXPECT_EQ(t().Kind[i], kindCode(ElementKind::Register));
        EXPECT_EQ(t().WordA[i], v.WordA);
        EXPECT_EQ(t().ByteA[i], v.ByteA);
        EXPECT_EQ(t().WordD[i], v.WordD);
        EXPECT_EQ(t().ByteB[i], 1);
        EXPECT_EQ(t().ByteC[i], v.ByteC);
        EXPECT_EQ(t().WordB[i], 0x0600);
        EXPECT_EQ(t().WordE[i], 5000);
        EXPECT_EQ(t().LongA[i], 99999);
        // The area comes back out of bits 4..6 of ByteA. 32-bit slots get values above 65535,
        // which a read of the low word alone would show wrongly.
        const int area = (v.ByteA >> 4) & 7;
        const std::uint32_t value = (v.ByteA & 1) ? 70000u + std::uint32_t(i) : 1000u + i;
        memory.setWord32(area, v.WordA, value);
    }
    refresh();
    for (int i = 0; i < 32; ++i) {
        SCOPED_TRACE(i);
        const SlotValues &v = placed[size_t(i)];
        const std::uint32_t value = (v.ByteA & 1) ? 70000u + std::uint32_t(i) : 1000u + i;
        const QString digits = QString::number(value);
        // The leading-zeros flag in WordD bit 0 pads the text to the six digits WordB asks for, so
        // 1000 shows as 001000.
        EXPECT_EQ(control(i).shownText,
                  (v.WordD & 1) ? digits.rightJustified(6, QLatin1Char('0')) : digits);
    }
}

// The key register is read from the register's own device and holds 13 bits.
TEST_F(KindRoundTrip, RegisterKeyRegisterMasksTheValue)
{
    SlotValues v = element(ElementKind::Register);
    v.ByteA = 0x10;
    v.WordA = 20;
    v.WordB = 0x0400;
    v.WordE = 5000;
    v.ByteE = 0x20; // condition "not zero", action "mask"
    place(0, v);
    run();
    // ByteA 0x10 puts the register on device 1, so its value goes in area 1, and the key register
    // at 5000 is set in that same area. Once the key register is nonzero, the control is disabled
    // and shows asterisks instead of 7.
    memory.setWord(1, 20, 7);
    refresh();
    EXPECT_EQ(control(0).shownText, QStringLiteral("7"));
    memory.setWord(1, 5000, 1);
    refresh();
    EXPECT_FALSE(control(0).enabled);
    EXPECT_EQ(control(0).shownText, QStringLiteral("****"));
}

// Lamps on every device the record holds, on both links, with either logic.
TEST_F(KindRoundTrip, Lamp)
{
    std::vector<BitPlace> places;
    for (int i = 0; i < 16; ++i) {
        // Bits 0..1 of i pick the device, bit 2 the link and bit 3 negative logic. The register
        // (300 + i) and the bit ((5i) mod 16) differ per slot.
        const BitPlace at{(i >> 2) & 1, i & 3, 300 + i, (5 * i) % 16};
        const bool negative = i & 8;
        SlotValues v = element(ElementKind::Lamp, 10 + (i % 8) * 90, 10 + (i / 8) * 30);
        // The link goes in bit 7, the device in bits 4..6 and the bit number in bits 0..3. For
        // example, i = 7 gives link 1, device 3, bit 3, so ByteA is 0xB3.
        v.ByteA = std::uint8_t((at.link << 7) | (at.device << 4) | at.bit);
        v.WordA = std::uint16_t(at.reg);
        v.ByteC = negative ? 1 : 0;
        v.ByteE = 2; // texts per state
        v.TextA.setBytes("off");
        v.TextB.setBytes("on");
        place(i, v);
        places.push_back(at);
    }
    run();
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const BitPlace &at = places[size_t(i)];
        const bool negative = i & 8;
        EXPECT_EQ(t().WordA[i], at.reg);
        EXPECT_EQ(t().ByteA[i], (at.link << 7) | (at.device << 4) | at.bit);
        EXPECT_EQ(t().ByteC[i], negative ? 1 : 0);
        EXPECT_EQ(t().ByteE[i], 2);
        // Before any write every bit is clear, so a negative-logic lamp already shows its second
        // text, "on".
        EXPECT_EQ(control(i).shownText, negative ? QStringLiteral("on") : QStringLiteral("off"));
        at.write(memory, true);
    }
    refresh();
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        // shownValue is the raw bit, 1 for both logics, while the text follows the logic.
        EXPECT_EQ(control(i).shownValue, 1);
        EXPECT_EQ(control(i).shownText, (i & 8) ? QStringLiteral("off") : QStringLiteral("on"));
    }
}

TEST_F(KindRoundTrip, Picture)
{
    // Pictures are only checked for their fields coming back unchanged; nothing is written to
    // memory.
    for (int i = 0; i < 16; ++i) {
        SlotValues v = element(ElementKind::Picture, 10 + i * 20, 10, 16, 16);
        v.ByteA = std::uint8_t(((i >> 2) & 1) << 7 | (i & 3) << 4 | (15 - i));
        v.WordA = std::uint16_t(400 + i);
        v.ByteC = std::uint8_t((i >> 3) & 1);
        v.WordE = std::uint16_t(i + 1);
        place(i, v);
    }
    run();
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t().Kind[i], kindCode(ElementKind::Picture));
        EXPECT_EQ(t().ByteA[i], ((i >> 2) & 1) << 7 | (i & 3) << 4 | (15 - i));
        EXPECT_EQ(t().WordA[i], 400 + i);
        EXPECT_EQ(t().ByteC[i], (i >> 3) & 1);
        EXPECT_EQ(t().WordE[i], i + 1);
    }
}

// Bit switches on every device the record holds with the password (devices 0..3), on both
// links, with each function.
TEST_F(KindRoundTrip, BitSwitch)
{
    std::vector<BitPlace> places;
    for (int i = 0; i < 16; ++i) {
        const BitPlace at{(i >> 2) & 1, i & 3, 500 + i, (3 * i) % 16};
        SlotValues v = element(ElementKind::BitSwitch, 10 + (i % 8) * 90, 10 + (i / 8) * 40);
        v.ByteA = std::uint8_t((at.link << 7) | (at.device << 4) | at.bit);
        v.WordA = std::uint16_t(at.reg);
        v.ByteB = std::uint8_t((i >> 3) & 1); // password
        v.WordE = std::uint16_t(i % 4);       // set, clear, momentary, toggle
        v.WordB = std::uint16_t(i + 3);       // panel key
        place(i, v);
        places.push_back(at);
    }
    // Slot 16 has ByteC set and is checked only for that flag; the 16 switches above keep ByteC 0.
    SlotValues hidden = element(ElementKind::BitSwitch, 10, 100);
    hidden.ByteC = 1;
    place(16, hidden);
    run();
    EXPECT_EQ(t().ByteC[16], 1);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const BitPlace &at = places[size_t(i)];
        EXPECT_EQ(t().WordA[i], at.reg);
        EXPECT_EQ(t().ByteA[i], (at.link << 7) | (at.device << 4) | at.bit);
        EXPECT_EQ(t().ByteB[i], (i >> 3) & 1);
        EXPECT_EQ(t().ByteC[i], 0);
        EXPECT_EQ(t().WordE[i], i % 4);
        EXPECT_EQ(t().WordB[i], i + 3);
        const int function = i % 4;
        at.write(memory, function == 1); // a clear needs a set bit to show
        // Traced per function: set turns the bit on and leaves it on; clear turns the preset bit
        // off; momentary is on while pressed and off after release; toggle turns the cleared bit
        // on and keeps it on.
        session.page()->press(i);
        EXPECT_EQ(at.read(memory), function != 1) << "after press";
        session.page()->release(i);
        EXPECT_EQ(at.read(memory), function == 0 || function == 3) << "after release";
    }
}

// Dynamic texts on every device and link their option byte holds, with each flag.
TEST_F(KindRoundTrip, DynamicText)
{
    for (int i = 0; i < 16; ++i) {
        const int slot = 135 + i;
        SlotValues v = element(ElementKind::DynamicText, 10 + (i % 8) * 90, 10 + (i / 8) * 30);
        const int link = i >> 3, device = i & 7;
        // WordD holds the link in bit 11, the device in bits 8..10 and flags in bits 0 and 1. For
        // example, i = 11 gives link 1, device 3, flags 3, so WordD is 0x0B03.
        v.WordD = std::uint16_t((link << 11) | (device << 8) | (i & 1) | (i & 2));
        v.WordA = std::uint16_t(600 + i);
        v.ByteA = 3;
        v.ByteB = std::uint8_t((i >> 2) & 1);
        v.ByteC = std::uint8_t((i >> 1) & 1);
        place(slot, v);
        // Each slot gets three entries in list 1 ("s<i>.0" to "s<i>.2") and three shared ones in
        // list 2 ("S0" to "S2"), matching the 3 set in ByteA.
        for (int j = 1; j <= 3; ++j) {
            project.ListEntry(1, slot, 1, j)
                .setBytes("s" + QByteArray::number(i) + "." + QByteArray::number(j - 1));
            project.ListEntry(1, slot, 2, j).setBytes("S" + QByteArray::number(j - 1));
        }
    }
    run();
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const int slot = 135 + i;
        const int link = i >> 3, device = i & 7;
        EXPECT_EQ(t().Kind[slot], kindCode(ElementKind::DynamicText));
        EXPECT_EQ(t().WordD[slot], (link << 11) | (device << 8) | (i & 1) | (i & 2));
        EXPECT_EQ(t().WordA[slot], 600 + i);
        EXPECT_EQ(t().ByteA[slot], 3);
        EXPECT_EQ(t().ByteB[slot], (i >> 2) & 1);
        EXPECT_EQ(t().ByteC[slot], (i >> 1) & 1);
        // Writing 2 selects the third entry, and the shown text comes from list 1, so i = 5 shows
        // "s5.2".
        memory.setWord(link * 8 + device, 600 + i, 2);
    }
    refresh();
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(control(135 + i).shownText, QStringLiteral("s%1.2").arg(i)) << i;
}

TEST_F(KindRoundTrip, FunctionKey)
{
    SlotValues v = element(ElementKind::FunctionKey);
    v.WordC = 0x2110;
    v.WordD = 8; // special function
    v.LongB = 250;
    v.WordE = 6;
    v.TextA.setBytes("Login");
    place(0, v);
    run();
    EXPECT_EQ(t().WordC[0], 0x2110);
    EXPECT_EQ(t().WordD[0], 8);
    EXPECT_EQ(t().LongB[0], 250);
    EXPECT_EQ(t().WordE[0], 6);
    EXPECT_EQ(control(0).shownText, QStringLiteral("Login"));
    // TextB is never set, yet it reads back as "K".
    EXPECT_EQ(t().TextB[0], QByteArray("K"));
}

TEST_F(KindRoundTrip, AsciiChinese)
{
    for (int i = 0; i < 16; ++i) {
        SlotValues v = element(ElementKind::AsciiChinese, 10 + (i % 8) * 90, 10 + (i / 8) * 30);
        // Same link and device layout as dynamic text, without flag bits; only the fields are
        // checked.
        v.WordD = std::uint16_t(((i >> 3) << 11) | ((i & 7) << 8));
        v.WordA = std::uint16_t(700 + i);
        v.ByteA = std::uint8_t(i + 1);
        place(i, v);
    }
    run();
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t().WordD[i], ((i >> 3) << 11) | ((i & 7) << 8));
        EXPECT_EQ(t().WordA[i], 700 + i);
        EXPECT_EQ(t().ByteA[i], i + 1);
    }
}

TEST_F(KindRoundTrip, TrendGraph)
{
    // Each field gets its own value so a swap between fields would show. LongB -20 checks that a
    // negative long survives.
    SlotValues v = element(ElementKind::TrendGraph, 10, 10, 200, 100);
    v.WordA = 800;
    v.ByteA = 1;
    v.WordB = 0x0506; // 5 horizontal, 6 vertical grid lines
    v.WordC = 40;
    v.ByteD = 1;
    v.ByteB = 1;
    v.WordE = 1;
    v.ByteE = 2;
    v.LongA = 5000;
    v.LongB = -20;
    v.WordD = 3;
    place(0, v);
    run();
    EXPECT_EQ(t().WordA[0], 800);
    EXPECT_EQ(t().ByteA[0], 1);
    EXPECT_EQ(t().WordB[0], 0x0506);
    EXPECT_EQ(t().WordC[0], 40);
    EXPECT_EQ(t().ByteD[0], 1);
    EXPECT_EQ(t().ByteB[0], 1);
    EXPECT_EQ(t().WordE[0], 1);
    EXPECT_EQ(t().ByteE[0], 2);
    EXPECT_EQ(t().LongA[0], 5000);
    EXPECT_EQ(t().LongB[0], -20);
    EXPECT_EQ(t().WordD[0], 3);
}

// Bar graphs of 16 and 32 bits with direct and indirect scales.
TEST_F(KindRoundTrip, BarGraph)
{
    for (int i = 0; i < 8; ++i) {
        SlotValues v = element(ElementKind::BarGraph, 10 + i * 30, 10, 20, 100);
        v.WordA = std::uint16_t(900 + 4 * i);
        // Bit 0 of i sets ByteA, bit 1 ByteB and bit 2 ByteD. Value registers sit 4 apart from
        // 900, and the WordB and WordD registers 4 apart from 1000 and 1100.
        v.ByteA = std::uint8_t(i & 1);
        v.ByteB = std::uint8_t((i >> 1) & 1);
        v.ByteD = std::uint8_t((i >> 2) & 1);
        v.WordC = std::uint16_t((i % 4) << 8);
        v.LongA = 100;
        v.LongB = 0;
        v.WordB = std::uint16_t(1000 + 4 * i);
        v.WordD = std::uint16_t(1100 + 4 * i);
        place(i, v);
    }
    run();
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t().WordA[i], 900 + 4 * i);
        EXPECT_EQ(t().ByteA[i], i & 1);
        EXPECT_EQ(t().ByteB[i], (i >> 1) & 1);
        EXPECT_EQ(t().ByteD[i], (i >> 2) & 1);
        EXPECT_EQ(t().WordC[i], (i % 4) << 8);
        EXPECT_EQ(t().WordB[i], 1000 + 4 * i);
        EXPECT_EQ(t().WordD[i], 1100 + 4 * i);
        // Values and scales are written as 32-bit in area 0. Slots with ByteA 1 show the full
        // 65586, which only a 32-bit read gives; the others show 50.
        memory.setWord32(0, 1000 + 4 * i, 200); // indirect full scale
        memory.setWord32(0, 900 + 4 * i, (i & 1) ? 65536 + 50 : 50);
    }
    refresh();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(control(i).shownValue, (i & 1) ? 65536 + 50 : 50) << i;
}

// A date and a time become a frame, a text and the clock registers they show.
TEST_F(KindRoundTrip, DateAndTime)
{
    SlotValues date = element(ElementKind::Date, 10, 10, 200, 30);
    date.ByteA = 1; // MM/DD/YYYY
    place(0, date);
    SlotValues time = element(ElementKind::Time, 10, 50, 200, 30);
    time.ByteA = 1; // HH:MM:SS
    place(1, time);
    run();
    // Each element expands into five slots with kinds 20, 1, 2, 2, 2, so the time starts at slot
    // 5.
    const int kinds[] = {20, 1, 2, 2, 2, 20, 1, 2, 2, 2};
    for (int s = 0; s < 10; ++s)
        EXPECT_EQ(t().Kind[s], kinds[s]) << s;
    // The date's fields in slots 2..4 read 5015, 5013 and 5016, and the time's in slots 7..9 read
    // 5012, 5011 and 5010. Writing k + 1 to each makes the shown text name its field: slot 2 shows
    // 01, and slot 4, four digits wide, shows 0003.
    const int registers[] = {5015, 5013, 5016, 5012, 5011, 5010};
    const int fieldSlots[] = {2, 3, 4, 7, 8, 9};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(t().WordA[fieldSlots[k]], registers[k]);
        memory.setWord(0, registers[k], std::uint16_t(k + 1));
    }
    refresh();
    EXPECT_EQ(control(2).shownText, QStringLiteral("01"));
    EXPECT_EQ(control(4).shownText, QStringLiteral("0003"));
    EXPECT_EQ(control(9).shownText, QStringLiteral("06"));
}

// Rectangles and ellipses: moves and visibility by registers; the drawing variants 21..24 have
// no record at all.
TEST_F(KindRoundTrip, RectangleEllipseAndVariants)
{
    for (int i = 0; i < 4; ++i) {
        SlotValues v =
            element(i < 2 ? ElementKind::Rectangle : ElementKind::Ellipse, 10 + i * 60, 10, 50, 40);
        v.ByteB = std::uint8_t(i & 1);
        v.ByteC = std::uint8_t((i >> 1) & 1);
        v.ByteD = 1;
        v.WordD = std::uint16_t(i & 1);
        v.LongA = 1200 + i;
        v.LongB = 1300 + i;
        v.WordA = std::uint16_t(1400 + i);
        v.WordE = std::uint16_t(i + 1);
        place(i, v);
    }
    for (int k = 21; k <= 24; ++k)
        place(k - 17, element(ElementKind(k)));
    run();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t().Kind[i], i < 2 ? 20 : 26);
        EXPECT_EQ(t().ByteB[i], i & 1);
        EXPECT_EQ(t().ByteC[i], (i >> 1) & 1);
        EXPECT_EQ(t().ByteD[i], 1);
        EXPECT_EQ(t().WordD[i], i & 1);
        EXPECT_EQ(t().LongA[i], 1200 + i);
        EXPECT_EQ(t().LongB[i], 1300 + i);
        EXPECT_EQ(t().WordA[i], 1400 + i);
        EXPECT_EQ(t().WordE[i], i + 1);
        EXPECT_FALSE(control(i).visible);
        memory.setWord(0, 1400 + i, 1);
    }
    for (int s = 4; s < 8; ++s)
        EXPECT_EQ(t().Kind[s], 0) << s;
    refresh();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(control(i).visible) << i;
}

TEST_F(KindRoundTrip, ScaleAndLine)
{
    SlotValues scale = element(ElementKind::Scale, 10, 10, 30, 100);
    scale.WordB = 3;
    scale.WordA = 6;
    scale.ByteA = 4;
    scale.WordD = 1;
    scale.ForeColor = 0x0000FF;
    place(0, scale);
    SlotValues line = element(ElementKind::Line, 50, 20, 100, 50);
    line.WordC = 3;
    line.ForeColor = 0x00FF00;
    place(1, line);
    run();
    EXPECT_EQ(t().WordB[0], 3);
    EXPECT_EQ(t().WordA[0], 6);
    EXPECT_EQ(t().ByteA[0], 4);
    EXPECT_EQ(t().WordD[0], 1);
    // Colors are converted, not copied: 0x0000FF reads back as 0xF8, and 0x00FF00 as 0xFC00.
    EXPECT_EQ(t().ForeColor[0], 0xF8u);
    EXPECT_EQ(t().Kind[1], kindCode(ElementKind::Line));
    // The line was placed at 50, 20, sized 100 by 50, stored by element() as 55, 25; it reads back
    // as 51, 22, 149, 69, so its box is recomputed by the build.
    EXPECT_EQ(t().Left[1], 51);
    EXPECT_EQ(t().Top[1], 22);
    EXPECT_EQ(t().Width[1], 149);
    EXPECT_EQ(t().Height[1], 69);
    EXPECT_EQ(t().WordC[1], 3);
    EXPECT_EQ(t().ForeColor[1], 0xFC00u);
}

// A dense page: ten dates (five records each) and 125 texts come first, so the dynamic text of
// slot 135 is read into slot 175, whose lists hold 20 states. It keeps 20 of its 30 states, and
// the element after it is still there.
TEST_F(KindRoundTrip, DensePageKeepsTheStatesThatFitAndGoesOn)
{
    // 10 dates take 10 × 5 = 50 slots, and the 125 texts take 50..174.
    for (int s = 0; s < 10; ++s)
        place(s, element(ElementKind::Date, 10, 10 + s * 30, 200, 28));
    for (int s = 10; s < 135; ++s)
        place(s, element(ElementKind::Text, 300, 10));
    SlotValues dynamic = element(ElementKind::DynamicText, 300, 300);
    dynamic.WordA = 40;
    dynamic.ByteA = 30;
    place(135, dynamic);
    for (int j = 1; j <= 30; ++j)
        project.ListEntry(1, 135, 1, j).setBytes("state" + QByteArray::number(j - 1));
    SlotValues after = element(ElementKind::Text, 300, 400);
    after.TextA.setBytes("after");
    place(136, after);
    run();
    EXPECT_EQ(t().Kind[175], kindCode(ElementKind::DynamicText));
    // ByteA was placed as 30 and reads back as 20. Writing 19, the highest index kept, still shows
    // "state19".
    EXPECT_EQ(t().ByteA[175], 20);
    EXPECT_EQ(t().Kind[176], kindCode(ElementKind::Text));
    EXPECT_EQ(t().TextA[176], QByteArray("after"));
    memory.setWord(0, 40, 19);
    refresh();
    EXPECT_EQ(control(175).shownText, QStringLiteral("state19"));
}

// Every kind that compiles to a record has its test above; a new kind must add one.
TEST(KindRoundTripCoverage, EveryCompiledKindIsCovered)
{
    using K = ElementKind;
    const std::set<int> covered = {
        kindCode(K::Text),        kindCode(K::Register),    kindCode(K::Lamp),
        kindCode(K::TrendGraph),  kindCode(K::BarGraph),    kindCode(K::Picture),
        kindCode(K::DynamicText), kindCode(K::FunctionKey), kindCode(K::AsciiChinese),
        kindCode(K::Date),        kindCode(K::Time),        kindCode(K::Rectangle),
        kindCode(K::Rectangle21), kindCode(K::Rectangle22), kindCode(K::Rectangle23),
        kindCode(K::Rectangle24), kindCode(K::Scale),       kindCode(K::Ellipse),
        kindCode(K::Line),        kindCode(K::BitSwitch)};
    // A kind counts as compiled when recordLayout accepts its code, or when it is Date or Time,
    // which expand into other records. A compiled kind missing from covered fails with its code
    // printed.
    int count = 0;
    const KindInfo *infos = kindInfos(&count);
    for (int i = 0; i < count; ++i) {
        const int code = kindCode(infos[i].kind);
        const bool compiles = recordLayout(code) || isKind(code, K::Date) || isKind(code, K::Time);
        if (compiles) {
            EXPECT_TRUE(covered.count(code)) << code;
        }
    }
}

} // namespace
