#include "core/compiler/compilecheck.h"
#include "core/compiler/fieldwarnings.h"
#include "core/model/elementkind.h"
#include "tests/core/compiler/projectbuilder.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace brevix;
using namespace brevix::testing;

namespace {

DeviceLists twoLinks()
{
    DeviceLists lists;
    DeviceList &l1 = lists.link[0];
    l1.words = {{"D", "5000", 5000, 0}, {"T", "255", 255, 0}};
    l1.bits = {
        {"M", "3000", 3000, 0}, {"X", "377", 377, 0}, {"W", "99", 99, 15}, {"R", "8191", 8191, -1}};
    lists.link[1] = l1;
    return lists;
}

class CompileCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project.resetToNew();
        project.settings().WordA[10] = 100;
        project.settings().WordA[12] = 200;
    }
    CheckResult check() { return StartCheck(project, lists); }
    std::vector<CheckRow> errors()
    {
        std::vector<CheckRow> out;
        for (const CheckRow &row : check().rows)
            if (row.severity == CheckSeverity::Error)
                out.push_back(row);
        return out;
    }
    Project project;
    DeviceLists lists = twoLinks();
};

TEST_F(CompileCheckTest, CleanProjectHasNoRows)
{
    place(project, 1, 0, element(1));
    SlotValues reg = element(2);
    reg.WordA = 100;
    reg.WordE = 5000;
    reg.WordB = 0x0400;
    place(project, 1, 1, reg);
    const CheckResult r = check();
    EXPECT_TRUE(r.rows.empty());
    EXPECT_EQ(r.keyCellsLowered, 0);
}

TEST_F(CompileCheckTest, LampOnLinkTwoWithoutSecondLink)
{
    SlotValues lamp = element(3);
    lamp.ByteA = 0x80;
    place(project, 1, 7, lamp);
    const auto rows = errors();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].message.zh, QStringLiteral("通道连接设置错误 ！"));
    EXPECT_EQ(rows[0].message.en, QStringLiteral("Channel connection setup error!"));
    EXPECT_EQ(rows[0].typeName.en, QStringLiteral("Lamp"));
    EXPECT_EQ(rows[0].slot, 7);
    EXPECT_EQ(rows[0].pageCaption, QStringLiteral("1:Window1"));
    project.settings().ByteB[5] = 1; // a second link: no finding
    EXPECT_TRUE(errors().empty());
}

TEST_F(CompileCheckTest, DefaultKeyRegisterAboveTheDeviceMaximum)
{
    SlotValues reg = element(2);
    reg.WordE = 59999;
    reg.WordB = 0x0400;
    place(project, 1, 0, reg);
    const auto rows = errors();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].message.en, QStringLiteral("Key register number is wrong!"));
}

TEST_F(CompileCheckTest, SeveralFaultsShowTheLastRule)
{
    SlotValues reg = element(2);
    reg.WordA = 6000; // register
    reg.ByteD = 1;
    reg.LongA = 7000; // indirect upper
    reg.WordD = 4;
    reg.LongB = 9000; // indirect lower: the last failing rule
    reg.WordB = 0x0400;
    place(project, 1, 0, reg);
    const auto rows = errors();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].message.en, QStringLiteral("Indirect lower limit setting error!"));
}

TEST_F(CompileCheckTest, FloatRegisterIsNotALinkFinding)
{
    SlotValues reg = element(2);
    reg.ByteA = 0x81; // Float, 32 bits
    reg.WordB = 0x0502;
    place(project, 1, 0, reg);
    EXPECT_TRUE(errors().empty());
}

TEST_F(CompileCheckTest, DeviceRuleStopsTheOthers)
{
    SlotValues lamp = element(34);
    lamp.ByteA = 0x70 | 0x80; // link 2 (fails) then device 7 (fails and stops)
    lamp.WordA = 60000;
    place(project, 1, 0, lamp);
    const auto rows = errors();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].message.en, QStringLiteral("Element type setting error!"));
}

struct BitCase
{
    int device, bit;
    bool fails;
};

class BitRule : public CompileCheckTest, public ::testing::WithParamInterface<BitCase>
{
};

TEST_P(BitRule, OnlyWordBitDevicesHaveABitRange)
{
    SlotValues lamp = element(3);
    lamp.ByteA = std::uint8_t((GetParam().device << 4) | GetParam().bit);
    lamp.WordA = 10;
    place(project, 1, 0, lamp);
    const auto rows = errors();
    EXPECT_EQ(!rows.empty(), GetParam().fails);
    if (!rows.empty()) {
        EXPECT_EQ(rows[0].message.en, QStringLiteral("Register .Bit error!"));
    }
}

// W has bits 0..15 (15 allowed); M has no bit number, R is hexadecimal (-1): no bit rule.
INSTANTIATE_TEST_SUITE_P(Cases, BitRule,
                         ::testing::Values(BitCase{2, 15, false}, BitCase{0, 5, false},
                                           BitCase{3, 9, false}));

TEST_F(CompileCheckTest, ShapesUseTheDeviceInWordD)
{
    SlotValues rect = element(20);
    rect.WordD = 0x0101; // device 1 (T, max 255), fill
    rect.ByteD = 1;
    rect.WordA = 300;
    place(project, 1, 0, rect);
    const auto rows = errors();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].message.en, QStringLiteral("Visibility register error!"));
    // The rectangle record has no device field, so device 1 is refused as well.
    EXPECT_TRUE(rows[1].message.en.contains(QStringLiteral("device T")))
        << rows[1].message.en.toStdString();
}

TEST_F(CompileCheckTest, KeyCellsAboveTheMaximumAreLowered)
{
    project.settings().WordA[10] = 6000;
    project.settings().WordA[16] = 5001;
    const CheckResult r = check();
    EXPECT_EQ(r.keyCellsLowered, 2);
    EXPECT_EQ(project.settings().WordA[10], 5000);
    EXPECT_EQ(project.settings().WordA[16], 5000);
    EXPECT_EQ(project.settings().WordA[12], 200);
}

TEST_F(CompileCheckTest, WarningsForValuesTheRecordsCannotHold)
{
    SlotValues reg = element(2);
    reg.WordE = 8192;
    reg.WordB = 0x0400;
    lists.link[0].words[0] = {"D", "65535", 65535, 0};
    place(project, 1, 0, reg);
    SlotValues trend = element(4);
    trend.WordC = 0x2000; // left with its placement style
    place(project, 1, 1, trend);
    const CheckResult r = check();
    EXPECT_EQ(r.errorCount(), 0);
    ASSERT_EQ(r.warningCount(), 2);
    EXPECT_TRUE(r.rows[0].message.en.contains(QStringLiteral("Key register = 8192")));
    EXPECT_EQ(r.rows[1].slot, 1);
}

TEST_F(CompileCheckTest, TextWiderThanItsElement)
{
    SlotValues text = element(1, 15, 25, 60, 20);
    text.WordC = 0x0100; // font 1: 12 pixels per byte
    text.TextA.setBytes("ABCDEF");
    place(project, 1, 0, text);
    const CheckResult r = check();
    ASSERT_EQ(r.warningCount(), 1);
    EXPECT_TRUE(r.rows[0].message.en.contains(QStringLiteral("72 pixels")));
}

TEST_F(CompileCheckTest, PageWithMoreThan255Records)
{
    for (int s = 0; s < 60; ++s) {
        SlotValues date = element(10);
        place(project, 1, s, date);
    }
    const CheckResult r = check();
    ASSERT_GE(r.warningCount(), 1);
    EXPECT_EQ(r.rows.back().message.en, recordCountWarning(300).en);
}

// Each indirect scale of a bar graph is checked only while its own switch is on.
struct ScaleCase
{
    int fullIndirect, zeroIndirect;
    int fullRegister, zeroRegister;
    const char *message; // English; nullptr for no finding
};

std::ostream &operator<<(std::ostream &out, const ScaleCase &c)
{
    return out << "full " << c.fullIndirect << " at " << c.fullRegister << ", zero "
               << c.zeroIndirect << " at " << c.zeroRegister;
}

class BarScaleRule : public CompileCheckTest, public ::testing::WithParamInterface<ScaleCase>
{
};

TEST_P(BarScaleRule, EachIndirectScaleByItsOwnSwitch)
{
    const ScaleCase &c = GetParam();
    SlotValues bar = element(kindCode(ElementKind::BarGraph));
    bar.WordA = 10;
    bar.ByteB = std::uint8_t(c.fullIndirect);
    bar.ByteD = std::uint8_t(c.zeroIndirect);
    bar.WordB = std::uint16_t(c.fullRegister);
    bar.WordD = std::uint16_t(c.zeroRegister);
    place(project, 1, 0, bar);
    const auto rows = errors();
    if (!c.message) {
        EXPECT_TRUE(rows.empty()) << rows.front().message.en.toStdString();
        return;
    }
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].message.en, QString::fromUtf8(c.message));
    const bool full = QByteArray(c.message).startsWith("Full");
    EXPECT_EQ(rows[0].message.zh,
              full ? QStringLiteral("满额度值间接错误 ！") : QStringLiteral("零额度值间接错误 ！"));
}

// D ends at 5000.
INSTANTIATE_TEST_SUITE_P(
    Cases, BarScaleRule,
    ::testing::Values(ScaleCase{1, 0, 5001, 0, "Full amount of indirect  value error!"},
                      ScaleCase{0, 1, 0, 5001, "Zero line of indirect  value error!"},
                      ScaleCase{0, 1, 6000, 10, nullptr}, ScaleCase{1, 0, 10, 6000, nullptr},
                      ScaleCase{1, 1, 5000, 5000, nullptr},
                      ScaleCase{1, 1, 6000, 6000, "Zero line of indirect  value error!"}));

// Read back, a dynamic text lands in the first free list slot after the records before it; on a
// dense page that is a slot of 20 states, and the states above 20 are dropped.
TEST_F(CompileCheckTest, DynamicTextStatesDroppedOnADensePage)
{
    for (int s = 0; s < 135; ++s)
        place(project, 1, s, element(kindCode(s < 10 ? ElementKind::Date : ElementKind::Text)));
    SlotValues dynamic = element(kindCode(ElementKind::DynamicText));
    dynamic.ByteA = 30;
    place(project, 1, 135, dynamic);
    std::vector<CheckRow> rows;
    for (const CheckRow &row : check().rows)
        if (row.slot == 135)
            rows.push_back(row);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].severity, CheckSeverity::Warning);
    EXPECT_EQ(rows[0].message.en, QStringLiteral("The dynamic text has 30 states; on the panel it "
                                                 "takes slot 175, which keeps the first 20: the "
                                                 "other states are dropped!"));
    EXPECT_TRUE(rows[0].message.zh.contains(QStringLiteral("第 175 号位置")));

    // Without the dates the page holds 135 records before it: slot 135 keeps 100 states.
    for (int s = 0; s < 10; ++s)
        place(project, 1, s, element(kindCode(ElementKind::Text)));
    for (const CheckRow &row : check().rows)
        EXPECT_NE(row.slot, 135) << row.message.en.toStdString();
}

TEST(ElementTypeNames, BothLanguages)
{
    EXPECT_EQ(elementTypeName(34).zh, QStringLiteral("位操作开关"));
    EXPECT_EQ(elementTypeName(4).en, QStringLiteral("Tendency chart"));
    EXPECT_TRUE(elementTypeName(21).isEmpty());
}

} // namespace

// A stored position off the page is an error naming page and element; the far edge counts from
// the page's own size (320 x 240 here, a page of its own size).
TEST_F(CompileCheckTest, PositionOffThePageIsAnError)
{
    PageRecord &page = project.record(1);
    page.PageStrings[CustomSizeMark].setBytes("Y");
    page.PageStrings[CustomWidthText].setBytes("320");
    page.PageStrings[CustomHeightText].setBytes("240");
    const struct
    {
        int left, top;
        const char *where; // empty: on the page
    } cases[] = {
        {5, 5, ""},         {324, 244, ""},        {2, 1, "[-3,-4]"},     {4, 30, "[-1,25]"},
        {30, 0, "[25,-5]"}, {325, 30, "[320,25]"}, {30, 245, "[25,240]"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.left << "," << c.top);
        SlotValues lamp = element(kindCode(ElementKind::Lamp), c.left, c.top, 20, 20);
        place(project, 1, 3, lamp);
        const auto rows = errors();
        if (*c.where == 0) {
            EXPECT_TRUE(rows.empty());
            continue;
        }
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].pageCaption, QStringLiteral("1:Window1"));
        EXPECT_EQ(rows[0].slot, 3);
        EXPECT_EQ(rows[0].typeName.en, QStringLiteral("Lamp"));
        const QString where = QString::fromLatin1(c.where);
        EXPECT_EQ(rows[0].message.zh,
                  QStringLiteral("元件位置 %1 超出画面范围 (320 x 240) ！").arg(where));
        EXPECT_EQ(
            rows[0].message.en,
            QStringLiteral("Element position %1 lies outside the window (320 x 240)!").arg(where));
    }
}
