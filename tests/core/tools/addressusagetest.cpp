// Which addresses each element kind uses, and how they are written.
#include "core/tools/addressusage.h"

#include "core/model/elementkind.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <set>

using namespace brevix;

namespace {

// One slot with every address field set to something distinct: ByteA names link 2, device 3,
// bit 5; WordD names link 2, device 2; the three shape switches are on; WordC would name device
// 7 if it were read as a device.
SlotValues addressedSlot(int kind)
{
    SlotValues slot;
    slot.Kind = std::uint8_t(kind);
    slot.WordA = 100;
    slot.ByteA = 0x80 | 0x30 | 0x05;
    slot.WordD = 0x0800 | 0x0200 | 0x08;
    slot.WordC = 0x0070;
    slot.WordB = 7;
    slot.WordE = 0;
    slot.LongA = 200;
    slot.LongB = 300;
    slot.ByteB = slot.ByteC = slot.ByteD = 1;
    return slot;
}

QString describe(const ElementAddress &a)
{
    const char *space = a.space == AddressSpace::Word  ? "W"
                        : a.space == AddressSpace::Bit ? "B"
                                                       : "I";
    return QStringLiteral("%1 L%2 d%3 %4.%5 %6")
        .arg(QLatin1String(space))
        .arg(a.link + 1)
        .arg(a.device)
        .arg(a.number)
        .arg(a.bit)
        .arg(QLatin1String(a.field));
}

QStringList describeAll(const SlotValues &slot)
{
    QStringList out;
    for (const ElementAddress &a : elementAddresses(slot))
        out << describe(a);
    return out;
}

struct KindCase
{
    int kind;
    std::function<void(SlotValues &)> change; // applied after addressedSlot
    QStringList expected;
};

const QString kBitByteA = QStringLiteral("B L2 d3 100.5 WordA");
const QString kWordByteA = QStringLiteral("W L2 d3 100.0 WordA");
const QString kWordD = QStringLiteral("W L2 d2 100.0 WordA");

} // namespace

TEST(ElementAddresses, EveryKindReadsItsOwnFields)
{
    const auto none = [](SlotValues &) {};
    const QStringList shape{QStringLiteral("W L2 d2 200.0 LongA"),
                            QStringLiteral("W L2 d2 300.0 LongB"), kWordD};
    std::vector<KindCase> cases{
        {1, none, {kBitByteA}},
        {2, none, {QStringLiteral("W L1 d3 100.0 WordA")}}, // bit 7 is the Float flag
        {3, none, {kBitByteA}},
        {4, none, {kWordByteA}},
        {5, none, {kWordByteA}},
        {6, none, {kBitByteA}},
        {7, none, {kWordD}},
        {8, none, {QStringLiteral("I L1 d0 200.0 LongA")}},
        {9, none, {kWordD}},
        {16, none, {kWordByteA}},
        {17, none, {kBitByteA}},
        {18, none, {kWordByteA}},
        {19, none, {kWordD, QStringLiteral("I L1 d0 7.0 WordB")}},
        {29, none, {kWordByteA}},
        {31, none, {kWordD}},
        {32, [](SlotValues &s) { s.LongB = 8 + 6; }, {QStringLiteral("W L2 d6 100.0 WordA")}},
        {34, none, {kBitByteA}},
    };
    for (int kind : {20, 21, 22, 23, 24, 26, 28})
        cases.push_back({kind, none, shape});
    for (int kind : {10, 11, 12, 13, 14, 15, 25, 27, 33, 35})
        cases.push_back({kind, none, {}});

    // The table covers every kind there is.
    int count = 0;
    const KindInfo *infos = kindInfos(&count);
    std::set<int> covered;
    for (const KindCase &c : cases)
        covered.insert(c.kind);
    for (int i = 0; i < count; ++i)
        EXPECT_TRUE(covered.count(int(infos[i].kind))) << "kind " << int(infos[i].kind);

    for (const KindCase &c : cases) {
        SlotValues slot = addressedSlot(c.kind);
        c.change(slot);
        EXPECT_EQ(describeAll(slot), c.expected) << "kind " << c.kind;
    }
}

TEST(ElementAddresses, SwitchedOffAddressesAreNotUsed)
{
    const auto set = [](int kind, std::function<void(SlotValues &)> change) {
        SlotValues slot = addressedSlot(kind);
        change(slot);
        return describeAll(slot);
    };
    // A text or picture without its switch, an empty slot, an unknown code.
    EXPECT_TRUE(set(1, [](SlotValues &s) { s.ByteC = 0; }).isEmpty());
    EXPECT_TRUE(set(6, [](SlotValues &s) { s.ByteC = 0; }).isEmpty());
    EXPECT_TRUE(set(0, [](SlotValues &) {}).isEmpty());
    EXPECT_TRUE(set(30, [](SlotValues &) {}).isEmpty());
    // A function key with another function, or without the ID switch.
    EXPECT_TRUE(set(8, [](SlotValues &s) { s.WordE = 1; }).isEmpty());
    EXPECT_TRUE(set(8, [](SlotValues &s) { s.WordD = 0x0800; }).isEmpty());
    // Code 32 with a LongB that names no device.
    EXPECT_TRUE(set(32, [](SlotValues &s) { s.LongB = 16; }).isEmpty());
    EXPECT_TRUE(set(32, [](SlotValues &s) { s.LongB = -1; }).isEmpty());
    // Shapes give only the addresses switched on, in field order.
    EXPECT_EQ(set(20, [](SlotValues &s) { s.ByteB = 0; }),
              (QStringList{QStringLiteral("W L2 d2 300.0 LongB"), kWordD}));
    EXPECT_EQ(set(26, [](SlotValues &s) { s.ByteC = s.ByteD = 0; }),
              QStringList{QStringLiteral("W L2 d2 200.0 LongA")});
    // ByteA without bit 7 and WordD without bit 11 name link 1.
    EXPECT_EQ(set(4, [](SlotValues &s) { s.ByteA = 0x10; }),
              QStringList{QStringLiteral("W L1 d1 100.0 WordA")});
    EXPECT_EQ(set(2, [](SlotValues &s) { s.ByteA = 0x10; }),
              QStringList{QStringLiteral("W L1 d1 100.0 WordA")});
    EXPECT_EQ(set(7, [](SlotValues &s) { s.WordD = 0x0300; }),
              QStringList{QStringLiteral("W L1 d3 100.0 WordA")});
}

namespace {

DeviceEntry device(const char *name, int max, int dataBit = 0)
{
    return {QString::fromLatin1(name), QString::number(max), max, dataBit};
}

// Link 1: a family whose X and Y (bit devices 3 and 4) count in octal. Link 2: a family with a
// word.bit device and a hexadecimal one.
LinkDevices testDevices()
{
    LinkDevices d;
    d.family[0] = 1;
    d.family[1] = 6;
    d.lists.link[0].words = {device("D", 8511), device("R", 32767)};
    d.lists.link[0].bits = {device("M", 8511), device("S", 4095), device("T", 511),
                            device("X", 367), device("Y", 367)};
    d.lists.link[1].words = {device("DM", 32767)};
    d.lists.link[1].bits = {device("CIO", 6143, 15), device("X", 1023, -1), device("Y", 99)};
    return d;
}

ElementAddress bitAt(int link, int dev, int number, int bit = 0)
{
    return {AddressSpace::Bit, link, dev, number, bit, "WordA"};
}

ElementAddress wordAt(int link, int dev, int number)
{
    return {AddressSpace::Word, link, dev, number, 0, "WordA"};
}

} // namespace

TEST(AddressText, WritesEachDeviceInItsOwnNumbering)
{
    const LinkDevices devices = testDevices();
    const struct
    {
        ElementAddress address;
        const char *text;
        DeviceNumbering numbering;
    } cases[] = {
        {wordAt(0, 0, 100), "D100", DeviceNumbering::Decimal},
        {wordAt(1, 0, 100), "DM100", DeviceNumbering::Decimal},
        {bitAt(0, 4, 17, 3), "Y17", DeviceNumbering::Octal},
        {bitAt(0, 3, 0), "X0", DeviceNumbering::Octal},
        {bitAt(0, 0, 17, 3), "M17", DeviceNumbering::Decimal},
        {bitAt(1, 0, 100, 3), "CIO100.3", DeviceNumbering::WordBit},
        {bitAt(1, 0, 100, 15), "CIO100.15", DeviceNumbering::WordBit},
        {bitAt(1, 1, 31), "X01F", DeviceNumbering::Hexadecimal},
        {bitAt(1, 1, 0x3FF), "X3FF", DeviceNumbering::Hexadecimal},
        // Device 4 of link 2 is not octal: octal belongs to the family, not the index.
        {bitAt(1, 2, 17), "Y17", DeviceNumbering::Decimal},
        // A device the list does not have stays visible with its index.
        {wordAt(0, 5, 100), "?5:100", DeviceNumbering::Decimal},
        {bitAt(1, 7, 9, 2), "?7:9", DeviceNumbering::Decimal},
        {{AddressSpace::Id, 0, 0, 12, 0, "LongA"}, "ID 12", DeviceNumbering::Decimal},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(addressText(c.address, devices), QString::fromLatin1(c.text)) << c.text;
        EXPECT_EQ(addressNumbering(c.address, devices), c.numbering) << c.text;
    }
}
