#include "core/elements/registerrules.h"

#include <gtest/gtest.h>

namespace brevix {
namespace {

TEST(RegisterRules, LimitRangeByTypeSignednessAndKind)
{
    const struct
    {
        bool indirect, is32Bit, isSigned;
        LimitRange expected;
    } cases[] = {
        {false, true, true, {-2139999999, 2139999999}},
        {false, true, false, {0, 2139999999}},
        {false, false, true, {-32768, 32767}},
        {false, false, false, {0, 65535}},
        {true, false, true, {0, 9999}},
        {true, true, false, {0, 9999}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(upperLimitRange(c.indirect, c.is32Bit, c.isSigned, 9999), c.expected)
            << c.indirect << c.is32Bit << c.isSigned;
        if (!c.indirect) {
            EXPECT_EQ(directLimitRange(c.is32Bit, c.isSigned), c.expected);
        }
    }
    // A device whose maximum is not known gives an indirect limit of 0 only.
    EXPECT_EQ(upperLimitRange(true, false, false, -1), (LimitRange{0, 0}));
    EXPECT_EQ(limitHint({-32768, 32767}), QStringLiteral("-32768 ~ 32767"));
}

TEST(RegisterRules, DigitsAndDecimalsFollowEachOther)
{
    EXPECT_EQ(afterDigitsChanged({2, 3}), (DigitFormat{2, 2}));
    EXPECT_EQ(afterDigitsChanged({5, 3}), (DigitFormat{5, 3}));
    EXPECT_EQ(afterDecimalsChanged({2, 4}), (DigitFormat{4, 4}));
    EXPECT_EQ(afterDecimalsChanged({6, 4}), (DigitFormat{6, 4}));
    EXPECT_EQ(storedDigits(12, true), 10);
    EXPECT_EQ(storedDigits(10, true), 10);
    EXPECT_EQ(storedDigits(12, false), 12);
}

TEST(RegisterRules, DirectLimitsMustBeOrdered)
{
    EXPECT_FALSE(limitsAccepted(false, 100, 100));
    EXPECT_FALSE(limitsAccepted(false, 100, 101));
    EXPECT_TRUE(limitsAccepted(false, 100, 99));
    EXPECT_TRUE(limitsAccepted(false, 0, -1));
    // An indirect upper limit is a register number, not a value to compare.
    EXPECT_TRUE(limitsAccepted(true, 100, 100));
    EXPECT_FALSE(directLimitMessage().zh.isEmpty());
    EXPECT_FALSE(directLimitMessage().en.isEmpty());
}

TEST(RegisterRules, KeyRegisterMustFitItsThirteenBits)
{
    EXPECT_TRUE(keyRegisterFits(0));
    EXPECT_TRUE(keyRegisterFits(8191));
    EXPECT_FALSE(keyRegisterFits(8192));
    EXPECT_FALSE(keyRegisterFits(59999));
    EXPECT_TRUE(keyRegisterMessage(8192).zh.contains(QStringLiteral("8192")));
    EXPECT_TRUE(keyRegisterMessage(8192).en.contains(QStringLiteral("8191")));
}

TEST(RegisterRules, ConditionEnablesTheAction)
{
    EXPECT_FALSE(conditionHasAction(0));
    EXPECT_TRUE(conditionHasAction(1));
    EXPECT_TRUE(conditionHasAction(2));
}

TEST(RegisterRules, FieldPackingRoundTrips)
{
    const struct
    {
        RegisterFormatByte format;
        std::uint8_t byteA;
    } formats[] = {
        {{false, 0, 0}, 0x00},
        {{true, 0, 1}, 0x81},
        {{false, 3, 1}, 0x31},
        {{true, 7, 0}, 0xF0},
    };
    for (const auto &c : formats) {
        EXPECT_EQ(packRegisterFormat(c.format), c.byteA);
        EXPECT_EQ(unpackRegisterFormat(c.byteA), c.format);
    }
    EXPECT_EQ(packDigitFormat({5, 2}), 0x0502);
    EXPECT_EQ(unpackDigitFormat(0x0A03), (DigitFormat{10, 3}));
    EXPECT_EQ(registerWordD(true, false), 1);
    EXPECT_EQ(registerWordD(false, true), 2);
    EXPECT_EQ(registerWordD(true, true), 3);
    EXPECT_EQ(packConditionAction({2, 1}), 0x21);
    EXPECT_EQ(unpackConditionAction(0x10), (ConditionAction{1, 0}));
}

} // namespace
} // namespace brevix
