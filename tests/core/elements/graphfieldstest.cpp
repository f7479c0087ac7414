#include "core/elements/graphfields.h"

#include <cstring>
#include <gtest/gtest.h>

namespace brevix {
namespace {

struct ScaleCase
{
    long long value;
    bool is32Bit;
    int clamped;
};

class ScaleClampTest : public testing::TestWithParam<ScaleCase>
{
};

TEST_P(ScaleClampTest, BoundsByDataType)
{
    const ScaleCase &c = GetParam();
    EXPECT_EQ(clampScale(c.value, c.is32Bit), c.clamped);
}

INSTANTIATE_TEST_SUITE_P(Values, ScaleClampTest,
                         testing::Values(ScaleCase{100000, false, 65535},
                                         ScaleCase{65535, false, 65535},
                                         ScaleCase{100000, true, 100000},
                                         ScaleCase{999999999, true, 999999999},
                                         ScaleCase{1000000000, true, 999999999},
                                         ScaleCase{-5, true, 0}, ScaleCase{-5, false, 0}));

TEST(GraphFields, ZeroScaleMustLieBelowFullScale)
{
    EXPECT_TRUE(scalesInOrder(0, 1));
    EXPECT_FALSE(scalesInOrder(5, 5));
    EXPECT_FALSE(scalesInOrder(6, 5));
    EXPECT_EQ(scaleOrderMessage().en,
              QStringLiteral("Full limit value must be > zero limit value!"));
}

TEST(GraphFields, TrendFieldsRoundTrip)
{
    SlotValues v;
    v.Kind = 4;
    v.ByteA = 1;
    v.WordA = 300;
    v.WordB = 0x0A1F;
    v.LongA = 999999999;
    v.LongB = 65535;
    v.WordC = 63;
    v.WordD = 60000;
    v.ByteD = 1;
    v.ByteB = 1;
    v.WordE = 3;
    v.ByteE = 2;
    SlotValues back = v;
    writeTrendFields(back, trendFieldsOf(v));
    EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0);
}

// Values the packed record word cannot hold are cut to what fits; the placement's old
// acquisition count 256 and label format 48 are the cases met in stored projects.
struct TrendLimitCase
{
    const char *name;
    void (*change)(TrendFields &);
    void (*expect)(const SlotValues &);
};

TEST(GraphFields, TrendWritesOnlyWhatTheRecordHolds)
{
    const TrendLimitCase cases[] = {
        {"acquisition", [](TrendFields &f) { f.acquisition = 256; },
         [](const SlotValues &v) { EXPECT_EQ(v.WordC, 63); }},
        {"label format", [](TrendFields &f) { f.labelFormat = 48; },
         [](const SlotValues &v) { EXPECT_EQ(v.ByteE, 0); }},
        {"label font", [](TrendFields &f) { f.labelFont = 7; },
         [](const SlotValues &v) { EXPECT_EQ(v.WordE, 3); }},
        {"grids", [](TrendFields &f) { f.horizontalGrid = 40, f.verticalGrid = 40; },
         [](const SlotValues &v) { EXPECT_EQ(v.WordB, 0x0F1F); }},
        {"16-bit full scale", [](TrendFields &f) { f.fullScale = 100000; },
         [](const SlotValues &v) { EXPECT_EQ(v.LongA, 65535); }},
        {"32-bit full scale", [](TrendFields &f) { f.is32Bit = true, f.fullScale = 2000000000; },
         [](const SlotValues &v) { EXPECT_EQ(v.LongA, 999999999); }},
        {"zero scale is 16 bits", [](TrendFields &f) { f.is32Bit = true, f.zeroScale = 70000; },
         [](const SlotValues &v) { EXPECT_EQ(v.LongB, 65535); }},
        {"address byte", [](TrendFields &f) { f.is32Bit = true, f.device = 2, f.link = 1; },
         [](const SlotValues &v) { EXPECT_EQ(v.ByteA, 0xA1); }},
    };
    for (const TrendLimitCase &c : cases) {
        SCOPED_TRACE(c.name);
        TrendFields f;
        c.change(f);
        SlotValues v;
        writeTrendFields(v, f);
        c.expect(v);
    }
}

TEST(GraphFields, BarFieldsPackDirectionPatternAndIndirectSwitches)
{
    SlotValues v;
    v.Kind = 5;
    v.ByteA = 0x01;
    v.WordA = 120;
    v.ByteB = 1;
    v.ByteD = 0;
    v.LongA = 500000;
    v.LongB = 10;
    v.WordB = 130;
    v.WordD = 131;
    v.WordC = 0x0307;
    const BarFields f = barFieldsOf(v);
    EXPECT_EQ(f.direction, 3);
    EXPECT_EQ(f.pattern, 7);
    EXPECT_TRUE(f.indirectFull);
    EXPECT_FALSE(f.indirectZero);
    SlotValues back = v;
    writeBarFields(back, f);
    EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0);
}

TEST(GraphFields, BarScaleOrderMattersOnlyForTwoConstants)
{
    struct Case
    {
        bool indirectFull, indirectZero;
        long long zero, full;
        bool acceptable;
    };
    const Case cases[] = {{false, false, 10, 5, false}, {false, false, 5, 5, false},
                          {false, false, 0, 5, true},   {true, false, 10, 5, true},
                          {false, true, 10, 5, true},   {true, true, 10, 5, true}};
    for (const Case &c : cases) {
        BarFields f;
        f.indirectFull = c.indirectFull;
        f.indirectZero = c.indirectZero;
        f.zeroScale = c.zero;
        f.fullScale = c.full;
        EXPECT_EQ(barScalesAcceptable(f), c.acceptable) << c.zero << " " << c.full;
    }
}

} // namespace
} // namespace brevix
