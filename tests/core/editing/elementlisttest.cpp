// The rows of the element list: slot order, page coordinates, addresses as the user writes them.
#include "core/editing/elementlist.h"

#include "core/model/elementkind.h"
#include "core/model/project.h"
#include "core/model/slotviews.h"

#include <gtest/gtest.h>

namespace brevix {
namespace {

DeviceEntry device(const char *name, int max, int dataBit = 0)
{
    return {QString::fromLatin1(name), QString::number(max), max, dataBit};
}

LinkDevices testDevices()
{
    LinkDevices d;
    d.lists.link[0].words = {device("D", 8255)};
    d.lists.link[0].bits = {device("M", 8255)};
    d.lists.link[1].words = {device("R", 9999)};
    d.lists.link[1].bits = {device("W", 255, 15)};
    return d;
}

SlotValues element(ElementKind kind, int left, int top, int width, int height)
{
    SlotValues v;
    v.Kind = std::uint8_t(kindCode(kind));
    v.Left = std::uint16_t(left);
    v.Top = std::uint16_t(top);
    v.Width = std::uint16_t(width);
    v.Height = std::uint16_t(height);
    return v;
}

TEST(ElementListRows, SlotOrderPageCoordinatesAddressesAndText)
{
    Project project;
    PageRecord &r = project.record(1);

    SlotValues lamp = element(ElementKind::Lamp, 105, 25, 20, 20);
    BitAddressedView(lamp).setAddress(1, 0, 3, 5); // link 2, W5.3
    lamp.TextA.setText(QStringLiteral("OFF"));
    Project::writeSlot(r, 140, lamp);

    SlotValues reg = element(ElementKind::Register, 25, 45, 60, 26);
    reg.WordA = 100; // D100 on link 1
    reg.TextA.setText(QStringLiteral("1234"));
    Project::writeSlot(r, 3, reg);

    SlotValues text = element(ElementKind::Text, 5, 5, 52, 18);
    text.TextA.setText(QStringLiteral("文字串"));
    Project::writeSlot(r, 0, text);

    const std::vector<ElementListRow> rows = elementListRows(r, testDevices());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].slot, 0);
    EXPECT_EQ(rows[0].rect, QRect(0, 0, 52, 18)); // the canvas margin is not part of the page
    EXPECT_EQ(rows[0].address, QString());        // a text without a bit address has none
    EXPECT_EQ(rows[0].firstText, QStringLiteral("文字串"));
    EXPECT_EQ(rows[1].slot, 3);
    EXPECT_EQ(rows[1].rect, QRect(20, 40, 60, 26));
    EXPECT_EQ(rows[1].address, QStringLiteral("D100"));
    EXPECT_EQ(rows[2].slot, 140);
    EXPECT_EQ(rows[2].kind, kindCode(ElementKind::Lamp));
    EXPECT_EQ(rows[2].address, QStringLiteral("W5.3"));
    EXPECT_EQ(rows[2].firstText, QStringLiteral("OFF"));
}

TEST(ElementListRows, EmptyPageHasNoRows)
{
    Project project;
    EXPECT_TRUE(elementListRows(project.record(1), testDevices()).empty());
}

TEST(ElementListKindName, BothLanguagesAndUnnamedCodes)
{
    EXPECT_EQ(elementListKindName(2, Language::Chinese), QStringLiteral("寄存器"));
    EXPECT_EQ(elementListKindName(2, Language::English), QStringLiteral("Register"));
    // The rectangle variants are listed as rectangles, an unknown code by its number.
    EXPECT_EQ(elementListKindName(22, Language::English), QStringLiteral("Rectangle"));
    EXPECT_EQ(elementListKindName(99, Language::English), QStringLiteral("99"));
}

} // namespace
} // namespace brevix
