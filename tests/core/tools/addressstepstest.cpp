// How multiple copy counts an address from one copy to the next.
#include "core/tools/addressusage.h"

#include <gtest/gtest.h>

using namespace brevix;

namespace {

DeviceEntry device(const char *name, int max, int dataBit = 0)
{
    return {QString::fromLatin1(name), QString::number(max), max, dataBit};
}

// Link 1 counts X and Y in octal (family 0, bit devices 3 and 4); link 2 (family 5) has a
// word.bit device, a hexadecimal one and a decimal one at the same index as link 1's Y.
LinkDevices testDevices()
{
    LinkDevices d;
    d.family[0] = 0;
    d.family[1] = 5;
    d.lists.link[0].words = {device("D", 8255)};
    d.lists.link[0].bits = {device("M", 8255), device("S", 999), device("T", 255), device("X", 267),
                            device("Y", 267)};
    d.lists.link[1].words = {device("R", 100)};
    d.lists.link[1].bits = {device("W", 255, 15), device("H", 0x3FF, -1), device("M", 9),
                            device("C", 255), device("K", 300)};
    return d;
}

ElementAddress bitAt(int link, int dev, int number, int bit = 0)
{
    return {AddressSpace::Bit, link, dev, number, bit, "WordA"};
}

} // namespace

TEST(NextCopyAddress, StepsInTheDevicesOwnNumbering)
{
    const LinkDevices devices = testDevices();
    const struct
    {
        ElementAddress from;
        const char *to; // as written; the same text when the address cannot advance
        bool advanced;
    } cases[] = {
        // Octal Y and X: 7 is followed by 10, 77 by 100, up to the highest (267).
        {bitAt(0, 4, 0), "Y1", true},
        {bitAt(0, 4, 7), "Y10", true},
        {bitAt(0, 4, 17), "Y20", true},
        {bitAt(0, 3, 77), "X100", true},
        {bitAt(0, 4, 266), "Y267", true},
        {bitAt(0, 4, 267), "Y267", false},
        // The same positions of a decimal family count in decimal.
        {bitAt(1, 4, 7), "K8", true},
        {bitAt(1, 4, 79), "K80", true},
        // Word.bit: the bit first, after bit 15 bit 0 of the next word.
        {bitAt(1, 0, 100, 3), "W100.4", true},
        {bitAt(1, 0, 100, 15), "W101.0", true},
        {bitAt(1, 0, 255, 14), "W255.15", true},
        {bitAt(1, 0, 255, 15), "W255.15", false},
        // Hexadecimal: counts on past 9 and F.
        {bitAt(1, 1, 0x09), "H00A", true},
        {bitAt(1, 1, 0x1F), "H020", true},
        {bitAt(1, 1, 0x3FF), "H3FF", false},
        // Decimal bit and word devices up to their highest number.
        {bitAt(0, 0, 8254), "M8255", true},
        {bitAt(1, 2, 9), "M9", false},
        {{AddressSpace::Word, 0, 0, 100, 0, "WordA"}, "D101", true},
        {{AddressSpace::Word, 1, 0, 100, 0, "WordA"}, "R100", false},
        // A device the list does not have, and an ID number, stay as they are.
        {bitAt(0, 6, 3), "?6:3", false},
        {{AddressSpace::Id, 0, 0, 12, 0, "LongA"}, "ID 12", false},
    };
    for (const auto &c : cases) {
        const AddressStep step = nextCopyAddress(c.from, devices);
        EXPECT_EQ(addressText(step.address, devices), QString::fromLatin1(c.to))
            << addressText(c.from, devices).toStdString();
        EXPECT_EQ(step.advanced, c.advanced) << c.to;
        EXPECT_STREQ(step.address.field, c.from.field);
    }
}

TEST(NextCopyAddress, OctalCarriesThroughEveryPlace)
{
    const struct
    {
        int from, to;
    } cases[] = {{0, 1},     {6, 7},      {7, 10},      {70, 71},      {77, 100},
                 {177, 200}, {777, 1000}, {1767, 1770}, {17777, 20000}};
    for (const auto &c : cases)
        EXPECT_EQ(nextOctalNumber(c.from), c.to) << c.from;
}

TEST(NextCopyAddress, OnlyElementsWithOneRegisterStep)
{
    for (int kind : {1, 2, 3, 4, 5, 6, 7, 9, 16, 17, 18, 31, 32, 34})
        EXPECT_TRUE(copyStepsAddress(kind)) << kind;
    for (int kind : {0, 8, 10, 11, 19, 20, 21, 24, 25, 26, 27, 28, 29, 30, 33, 35})
        EXPECT_FALSE(copyStepsAddress(kind)) << kind;
}
