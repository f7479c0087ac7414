// Multiple copy: where the copies go, how their addresses count, and when nothing is placed.
#include "core/editing/multiplecopy.h"

#include "core/editing/geometry.h"
#include "core/model/elementkind.h"

#include <QStringList>
#include <cstring>
#include <gtest/gtest.h>

using namespace brevix;

namespace {

DeviceEntry device(const char *name, int max, int dataBit = 0)
{
    return {QString::fromLatin1(name), QString::number(max), max, dataBit};
}

// Link 1 (family 0) counts X and Y in octal; link 2 has a word.bit and a hexadecimal device.
LinkDevices testDevices()
{
    LinkDevices d;
    d.family[0] = 0;
    d.family[1] = 5;
    d.lists.link[0].words = {device("D", 8255)};
    d.lists.link[0].bits = {device("M", 8255), device("S", 999), device("T", 255), device("X", 267),
                            device("Y", 267)};
    d.lists.link[1].words = {device("R", 100)};
    d.lists.link[1].bits = {device("W", 255, 15), device("H", 0x3FF, -1)};
    return d;
}

class MultipleCopyTest : public ::testing::Test
{
protected:
    void SetUp() override { project.resetToNew(); }

    // An element at (left, top) as the user sees it (the record adds the 5-pixel margin).
    int put(int slot, ElementKind kind, int left, int top, int width = 40, int height = 20)
    {
        PageRecord &r = project.record(1);
        r.Kind[slot] = std::uint8_t(kind);
        r.Left[slot] = std::uint16_t(left + kCanvasMargin);
        r.Top[slot] = std::uint16_t(top + kCanvasMargin);
        r.Width[slot] = std::uint16_t(width);
        r.Height[slot] = std::uint16_t(height);
        return slot;
    }
    void setBitAddress(int slot, int link, int dev, int number, int bit = 0)
    {
        PageRecord &r = project.record(1);
        r.ByteA[slot] = std::uint8_t((link << 7) | (dev << 4) | bit);
        r.WordA[slot] = std::uint16_t(number);
    }
    QStringList addressesOf(const std::vector<int> &placed)
    {
        QStringList out;
        for (int s : placed) {
            const auto a = elementAddresses(Project::readSlot(project.record(1), s));
            out << (a.empty() ? QStringLiteral("-") : addressText(a.front(), devices));
        }
        return out;
    }
    std::vector<QPoint> positionsOf(const std::vector<int> &placed)
    {
        std::vector<QPoint> out;
        for (int s : placed)
            out.emplace_back(project.record(1).Left[s] - kCanvasMargin,
                             project.record(1).Top[s] - kCanvasMargin);
        return out;
    }

    Project project;
    LinkDevices devices = testDevices();
    const QSize page{320, 240};
};

TEST_F(MultipleCopyTest, CopiesStandInAGridInPlacingOrder)
{
    const int slot = put(0, ElementKind::Rectangle, 20, 30);
    const struct
    {
        bool horizontal;
        int columns, rows;
        std::vector<QPoint> expected;
    } cases[] = {
        {true, 3, 2, {{65, 30}, {110, 30}, {20, 55}, {65, 55}, {110, 55}}},
        {false, 3, 2, {{20, 55}, {65, 30}, {65, 55}, {110, 30}, {110, 55}}},
        {true, 1, 3, {{20, 55}, {20, 80}}},
        {true, 1, 1, {}},
    };
    for (const auto &c : cases) {
        SetUp();
        put(0, ElementKind::Rectangle, 20, 30);
        MultipleCopySettings s;
        s.horizontal = c.horizontal;
        s.columns = c.columns;
        s.rows = c.rows;
        const MultipleCopyOutcome out = multipleCopy(project, 1, slot, s, page, devices);
        ASSERT_TRUE(out.result.ok());
        EXPECT_EQ(positionsOf(out.newSlots), c.expected) << c.columns << "x" << c.rows;
        for (int copy : out.newSlots) {
            EXPECT_EQ(project.record(1).Width[copy], 40);
            EXPECT_EQ(project.record(1).Kind[copy], kindCode(ElementKind::Rectangle));
        }
    }
}

TEST_F(MultipleCopyTest, AddressesCountInTheDevicesOwnNumbering)
{
    const struct
    {
        int link, device, number, bit;
        int copies;
        bool horizontal;
        QStringList expected;
    } cases[] = {
        // Octal Y: 7 is followed by 10, 77 by 100.
        {0, 4, 6, 0, 4, true, {"Y7", "Y10", "Y11"}},
        {0, 4, 76, 0, 3, true, {"Y77", "Y100"}},
        // Word.bit: past bit 15 comes bit 0 of the next word.
        {1, 0, 100, 14, 4, true, {"W100.15", "W101.0", "W101.1"}},
        // Hexadecimal counts through A..F.
        {1, 1, 0x09, 0, 3, false, {"H00A", "H00B"}},
        // Decimal bit device.
        {0, 0, 99, 0, 3, true, {"M100", "M101"}},
    };
    for (const auto &c : cases) {
        SetUp();
        const int slot = put(0, ElementKind::Lamp, 10, 10, 20, 20);
        setBitAddress(slot, c.link, c.device, c.number, c.bit);
        MultipleCopySettings s;
        s.horizontal = c.horizontal;
        (c.horizontal ? s.columns : s.rows) = c.copies;
        (c.horizontal ? s.rows : s.columns) = 1;
        const MultipleCopyOutcome out = multipleCopy(project, 1, slot, s, page, devices);
        ASSERT_TRUE(out.result.ok()) << c.expected.join(' ').toStdString();
        EXPECT_EQ(addressesOf(out.newSlots), c.expected);
        // Link and device stay those of the original.
        for (int copy : out.newSlots)
            EXPECT_EQ(project.record(1).ByteA[copy] & 0xF0, project.record(1).ByteA[slot] & 0xF0);
    }
}

TEST_F(MultipleCopyTest, WordElementsStepAndUntickedKeepsTheAddress)
{
    const int slot = put(0, ElementKind::DynamicText, 10, 10);
    project.record(1).WordA[slot] = 100;
    project.record(1).WordD[slot] = 0; // link 1, device 0 (D)
    MultipleCopySettings s;
    s.columns = 3;
    s.rows = 1;
    MultipleCopyOutcome out = multipleCopy(project, 1, slot, s, page, devices);
    ASSERT_TRUE(out.result.ok());
    EXPECT_EQ(addressesOf(out.newSlots), (QStringList{"D101", "D102"}));

    s.stepAddress = false;
    out = multipleCopy(project, 1, slot, s, page, devices);
    ASSERT_TRUE(out.result.ok());
    EXPECT_EQ(addressesOf(out.newSlots), (QStringList{"D100", "D100"}));
}

TEST_F(MultipleCopyTest, CopiesPastThePageEdgeStandAtTheEdge)
{
    // 320 wide: the third column would start at 250 + 2 * 45 = 340, past the page.
    const int slot = put(0, ElementKind::Rectangle, 250, 200, 40, 20);
    MultipleCopySettings s;
    s.columns = 3;
    s.rows = 2;
    const MultipleCopyOutcome out = multipleCopy(project, 1, slot, s, page, devices);
    ASSERT_TRUE(out.result.ok());
    const std::vector<QPoint> expected = {
        {280, 200}, {280, 200}, {250, 220}, {280, 220}, {280, 220}};
    EXPECT_EQ(positionsOf(out.newSlots), expected);
}

TEST_F(MultipleCopyTest, AFullPageRefusesAndStaysAsItWas)
{
    // Lamps take slots 0..199: leave two free.
    for (int s = 0; s < 197; ++s)
        put(s, ElementKind::Text, 0, 0, 8, 8);
    const int slot = put(197, ElementKind::Lamp, 10, 10, 20, 20);
    setBitAddress(slot, 0, 4, 7);
    auto before = std::make_unique<PageRecord>();
    Project::CopyRecord(*before, project.record(1));
    MultipleCopySettings s;
    s.columns = 4;
    s.rows = 1;
    const MultipleCopyOutcome out = multipleCopy(project, 1, slot, s, page, devices);
    EXPECT_FALSE(out.result.ok());
    EXPECT_EQ(out.result.message().zh, Project::pageFullWarning().zh);
    EXPECT_EQ(out.wanted, 3);
    EXPECT_EQ(out.room, 2);
    EXPECT_TRUE(out.newSlots.empty());
    EXPECT_EQ(std::memcmp(before.get(), &project.record(1), sizeof(PageRecord)), 0);

    // With room for exactly the copies asked for, they are placed.
    s.columns = 3;
    EXPECT_TRUE(multipleCopy(project, 1, slot, s, page, devices).result.ok());
}

TEST_F(MultipleCopyTest, RunningPastTheHighestNumberRefuses)
{
    const int slot = put(0, ElementKind::Lamp, 10, 10, 20, 20);
    setBitAddress(slot, 0, 4, 265); // Y ends at 267
    auto before = std::make_unique<PageRecord>();
    Project::CopyRecord(*before, project.record(1));
    MultipleCopySettings s;
    s.columns = 4;
    s.rows = 1;
    const MultipleCopyOutcome out = multipleCopy(project, 1, slot, s, page, devices);
    EXPECT_FALSE(out.result.ok());
    EXPECT_TRUE(out.result.message().en.contains(QStringLiteral("Y267")));
    EXPECT_EQ(std::memcmp(before.get(), &project.record(1), sizeof(PageRecord)), 0);
    // Unticked, the same copies are fine.
    s.stepAddress = false;
    EXPECT_TRUE(multipleCopy(project, 1, slot, s, page, devices).result.ok());
}

TEST_F(MultipleCopyTest, ListTextsTravelWithTheCopies)
{
    const int slot = put(140, ElementKind::DynamicText, 10, 10);
    project.ListEntry(1, slot, 1, 1).setBytes("first");
    project.ListEntry(1, slot, 2, 3).setBytes("third");
    MultipleCopySettings s;
    s.columns = 2;
    s.rows = 1;
    s.stepAddress = false;
    const MultipleCopyOutcome out = multipleCopy(project, 1, slot, s, page, devices);
    ASSERT_TRUE(out.result.ok());
    ASSERT_EQ(out.newSlots.size(), 1u);
    EXPECT_EQ(project.ListEntry(1, out.newSlots[0], 1, 1).bytes(), QByteArray("first"));
    EXPECT_EQ(project.ListEntry(1, out.newSlots[0], 2, 3).bytes(), QByteArray("third"));
}

TEST_F(MultipleCopyTest, SettingsOutsideTheirRangesAreRefused)
{
    const int slot = put(0, ElementKind::Rectangle, 20, 30);
    const MultipleCopySettings bad[] = {{0, 2, 5, 5, true, true},
                                        {2, 11, 5, 5, true, true},
                                        {2, 2, 0, 5, true, true},
                                        {2, 2, 5, 51, true, true}};
    for (const MultipleCopySettings &s : bad)
        EXPECT_FALSE(multipleCopy(project, 1, slot, s, page, devices).result.ok());
    EXPECT_FALSE(multipleCopy(project, 1, 5, MultipleCopySettings{}, page, devices).result.ok());
}

} // namespace
