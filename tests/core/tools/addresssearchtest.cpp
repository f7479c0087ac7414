// Finding the elements that use an address, and the labels of the usage preview.
#include "core/tools/addresssearch.h"

#include "core/model/elementkind.h"

#include <functional>
#include <gtest/gtest.h>

using namespace brevix;

namespace {

DeviceEntry device(const char *name, int max, int dataBit = 0)
{
    return {QString::fromLatin1(name), QString::number(max), max, dataBit};
}

LinkDevices testDevices()
{
    LinkDevices d;
    d.family[0] = 0;
    d.family[1] = 5;
    d.lists.link[0].words = {device("D", 8255), device("T", 255)};
    d.lists.link[0].bits = {device("M", 8255), device("S", 999), device("T", 255), device("X", 267),
                            device("Y", 267)};
    d.lists.link[1].words = {device("R", 9999)};
    d.lists.link[1].bits = {device("W", 255, 15), device("H", 0x3FF, -1)};
    return d;
}

class AddressSearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project.resetToNew();
        project.createPage(2, "two");
        project.createPage(7, "seven");
        project.createPage(8, "gone");
    }
    SlotValues &add(int page, int slot, ElementKind kind)
    {
        values = SlotValues{};
        values.Kind = std::uint8_t(kind);
        values.Left = 20;
        values.Top = 30;
        values.Width = 40;
        values.Height = 20;
        target = {page, slot};
        return values;
    }
    void store() { Project::writeSlot(project.record(target.first), target.second, values); }

    Project project;
    SlotValues values;
    std::pair<int, int> target;
};

TEST_F(AddressSearchTest, FindsEveryUseOnEveryPageAndLink)
{
    // D100 on link 1: a register (page 1), a trend graph (page 7) and a shape's visibility
    // register (page 2). D100 on link 2 is R100: a dynamic text on page 2.
    add(1, 4, ElementKind::Register).WordA = 100;
    store();
    add(7, 0, ElementKind::TrendGraph).WordA = 100;
    store();
    {
        SlotValues &v = add(2, 9, ElementKind::Rectangle);
        v.WordA = 100;
        v.ByteD = 1;
        store();
    }
    {
        SlotValues &v = add(2, 140, ElementKind::DynamicText);
        v.WordA = 100;
        v.WordD = 0x0800;
        store();
    }
    // A bit element on Y100 (link 1) and on W100.3 (link 2); one on a page no longer in use.
    {
        SlotValues &v = add(7, 3, ElementKind::Lamp);
        v.WordA = 100;
        v.ByteA = 0x40;
        store();
    }
    {
        SlotValues &v = add(1, 2, ElementKind::BitSwitch);
        v.WordA = 100;
        v.ByteA = 0x83;
        store();
    }
    {
        SlotValues &v = add(8, 0, ElementKind::Register);
        v.WordA = 100;
        store();
        project.deletePage(8);
    }
    // A function key writing ID 100.
    {
        SlotValues &v = add(7, 1, ElementKind::FunctionKey);
        v.LongA = 100;
        v.WordD = 0x08;
        store();
    }

    const auto pagesOf = [this](ElementAddress a) {
        std::vector<std::pair<int, int>> out;
        for (const AddressHit &h : findAddressUses(project, a))
            out.emplace_back(h.page, h.slot);
        return out;
    };
    using V = std::vector<std::pair<int, int>>;
    EXPECT_EQ(pagesOf({AddressSpace::Word, 0, 0, 100, 0, ""}), (V{{1, 4}, {2, 9}, {7, 0}}));
    EXPECT_EQ(pagesOf({AddressSpace::Word, 1, 0, 100, 0, ""}), (V{{2, 140}}));
    EXPECT_EQ(pagesOf({AddressSpace::Bit, 0, 4, 100, 0, ""}), (V{{7, 3}}));
    // Any bit of the register counts.
    EXPECT_EQ(pagesOf({AddressSpace::Bit, 1, 0, 100, 0, ""}), (V{{1, 2}}));
    EXPECT_EQ(pagesOf({AddressSpace::Id, 0, 0, 100, 0, ""}), (V{{7, 1}}));
    EXPECT_EQ(pagesOf({AddressSpace::Word, 0, 0, 101, 0, ""}), V{});
    EXPECT_EQ(pagesOf({AddressSpace::Word, 0, 1, 100, 0, ""}), V{});
}

TEST_F(AddressSearchTest, LabelsWriteAddressesAsTheUserDoes)
{
    const LinkDevices devices = testDevices();
    const struct
    {
        std::function<void(SlotValues &)> set;
        const char *label;
        int link;
    } cases[] = {
        {[](SlotValues &v) { v.Kind = 3, v.WordA = 17, v.ByteA = 0x40; }, "Y17 ", 0},
        {[](SlotValues &v) { v.Kind = 3, v.WordA = 0x1F, v.ByteA = 0x90; }, "H01F ", 1},
        {[](SlotValues &v) { v.Kind = 34, v.WordA = 3, v.ByteA = 0x84; }, "W3.4 ", 1},
        {[](SlotValues &v) { v.Kind = 1, v.ByteC = 0; }, "", 0},
        {[](SlotValues &v) { v.Kind = 7, v.WordA = 5, v.WordD = 0x0800; }, "R5 ", 1},
        {[](SlotValues &v) { v.Kind = 2, v.WordA = 5, v.ByteA = 0x10; }, "T5 ", 0},
        {[](SlotValues &v) {
             v.Kind = 20, v.WordD = 0, v.ByteB = v.ByteC = v.ByteD = 1;
             v.LongA = 1, v.LongB = 2, v.WordA = 3;
         },
         "D1; D2; D3 ", 0},
        {[](SlotValues &v) { v.Kind = 19, v.WordA = 5, v.WordB = 7; }, "D5 : ID7 ", 0},
        {[](SlotValues &v) { v.Kind = 8, v.LongA = 12, v.WordD = 8; }, "ID 12 ", 0},
        {[](SlotValues &v) { v.Kind = 27; }, "", 0},
    };
    for (const auto &c : cases) {
        SlotValues v;
        c.set(v);
        EXPECT_EQ(usageLabel(v, devices), QString::fromLatin1(c.label)) << int(v.Kind);
        EXPECT_EQ(usageLabelLink(v), c.link) << c.label;
    }
}

} // namespace
