/*
 * Tests drive KeypadEntry the way a numeric keypad does. show() loads a KeypadTarget and the
 * register's current value from RegisterMemory, the press calls edit the display text, and
 * accept() parses that text against the target's decimals and limits. It writes memory only on
 * success. Targets sit at area 0, address 100. The cases cover inclusive limits, signed 16-bit
 * storage, the fresh state that lets the first digit replace the shown value, the sequences delete
 * and clear leave behind, and a target built from slot tables by keypadTargetOf.
 */
#include "core/simulator/keypadentry.h"
#include "core/simulator/pagetables.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string_view>

using namespace brevix::sim;

namespace {

// signed16 is set only for signed targets that aren't 32-bit. low and high are in stored units, so
// target(2, 0, 10000) spans 0.00 to 100.00.
KeypadTarget target(int decimals, long long low, long long high, bool isSigned = false,
                    bool is32 = false)
{
    KeypadTarget t;
    t.area = 0;
    t.address = 100;
    t.decimals = decimals;
    t.isSigned = isSigned;
    t.signed16 = isSigned && !is32;
    t.is32 = is32;
    t.low = low;
    t.high = high;
    return t;
}

// Characters other than digits, '.' and '-' are skipped, so delete and clear can't be typed here;
// KeySequenceTest presses those itself.
void type(KeypadEntry &entry, const QString &keys)
{
    for (const QChar c : keys) {
        if (c.isDigit())
            entry.pressDigit(c.digitValue());
        else if (c == QLatin1Char('.'))
            entry.pressDot();
        else if (c == QLatin1Char('-'))
            entry.pressMinus();
    }
}

TEST(KeypadEntry, TwoDecimalPlacesWithinAndBeyondTheRange)
{
    RegisterMemory memory;
    KeypadEntry entry;
    entry.show(target(2, 0, 10000), memory);
    EXPECT_EQ(entry.rangeText(), QStringLiteral("0.00~100.00"));
    type(entry, QStringLiteral("99.99"));
    EXPECT_EQ(entry.accept(memory), KeypadEntry::Outcome::Written);
    EXPECT_EQ(memory.word(0, 100), 9999);

    entry.show(target(2, 0, 10000), memory);
    EXPECT_EQ(entry.display(), QStringLiteral("99.99"));
    // The next digit replaces the shown 99.99, so 100.01 parses as 10001, one over the high limit.
    // The entry is refused, the display emptied, and memory keeps 9999.
    type(entry, QStringLiteral("100.01"));
    EXPECT_EQ(entry.accept(memory), KeypadEntry::Outcome::OutOfRange);
    EXPECT_EQ(entry.display(), QString());
    EXPECT_EQ(memory.word(0, 100), 9999);
    EXPECT_EQ(KeypadEntry::outcomeMessage(KeypadEntry::Outcome::OutOfRange).zh,
              QStringLiteral("输入不在范围内 ！"));
}

// The range is inclusive at both ends.
struct RangeCase
{
    int decimals;
    long long low, high;
    bool isSigned;
    const char *typed;
    KeypadEntry::Outcome outcome;
    std::uint16_t stored; // the word after the entry (it starts at 1)
};

// Lets gtest name a failing case by its typed text, limits and decimals.
std::ostream &operator<<(std::ostream &out, const RangeCase &c)
{
    return out << '"' << c.typed << "\" in " << c.low << ".." << c.high << " (" << c.decimals
               << " decimals)";
}

class KeypadRange : public testing::TestWithParam<RangeCase>
{
};

TEST_P(KeypadRange, AcceptsExactlyTheLimits)
{
    const RangeCase &c = GetParam();
    RegisterMemory memory;
    // No case writes 1, so a refused entry shows up as the untouched starting word.
    memory.setWord(0, 100, 1);
    KeypadEntry entry;
    entry.show(target(c.decimals, c.low, c.high, c.isSigned), memory);
    type(entry, QString::fromLatin1(c.typed));
    EXPECT_EQ(entry.accept(memory), c.outcome);
    EXPECT_EQ(memory.word(0, 100), c.stored);
}

using O = KeypadEntry::Outcome;
// -100 is stored as 65436, its 16-bit two's complement pattern (65536 - 100). With 2 decimals
// "100" stores 10000, the same as "100.00".
INSTANTIATE_TEST_SUITE_P(Cases, KeypadRange,
                         testing::Values(RangeCase{2, 0, 10000, false, "100.00", O::Written, 10000},
                                         RangeCase{2, 0, 10000, false, "100", O::Written, 10000},
                                         RangeCase{2, 0, 10000, false, "0", O::Written, 0},
                                         RangeCase{2, 0, 10000, false, "100.01", O::OutOfRange, 1},
                                         RangeCase{2, 50, 10000, false, "0.50", O::Written, 50},
                                         RangeCase{2, 50, 10000, false, "0.49", O::OutOfRange, 1},
                                         RangeCase{0, -100, 100, true, "-100", O::Written, 65436},
                                         RangeCase{0, -100, 100, true, "100", O::Written, 100},
                                         RangeCase{0, -100, 100, true, "-101", O::OutOfRange, 1},
                                         RangeCase{0, -100, 100, true, "101", O::OutOfRange, 1}));

TEST(KeypadEntry, SignedSixteenBitShowsMinusOne)
{
    RegisterMemory memory;
    memory.setWord(0, 100, 65535);
    KeypadEntry entry;
    entry.show(target(0, -100, 100, true), memory);
    EXPECT_EQ(entry.display(), QStringLiteral("-1"));
    entry.show(target(0, -100, 100, false), memory);
    EXPECT_EQ(entry.display(), QStringLiteral("65535"));
}

// show() leaves the entry fresh, so the first digit replaces the shown 42 instead of appending to
// it. Later digits append, and delete removes the last one.
TEST(KeypadEntry, FirstDigitReplacesTheShownValue)
{
    RegisterMemory memory;
    memory.setWord(0, 100, 42);
    KeypadEntry entry;
    entry.show(target(0, 0, 1000), memory);
    EXPECT_TRUE(entry.isFresh());
    entry.pressDigit(7);
    EXPECT_EQ(entry.display(), QStringLiteral("7"));
    entry.pressDigit(3);
    EXPECT_EQ(entry.display(), QStringLiteral("73"));
    entry.pressDelete();
    EXPECT_EQ(entry.display(), QStringLiteral("7"));
    entry.pressClear();
    EXPECT_EQ(entry.display(), QString());
}

// The tenth digit press is dropped. The nine-digit value goes through word32 because it doesn't
// fit in one 16-bit word.
TEST(KeypadEntry, TenDigitsLeaveNine)
{
    RegisterMemory memory;
    KeypadEntry entry;
    entry.show(target(0, 0, 0x7FFFFFFF, false, true), memory);
    type(entry, QStringLiteral("1234567890"));
    EXPECT_EQ(entry.display(), QStringLiteral("123456789"));
    EXPECT_EQ(entry.accept(memory), KeypadEntry::Outcome::Written);
    EXPECT_EQ(memory.word32(0, 100), 123456789u);
}

// With no decimals and an unsigned target, both keys are disabled and the shown 0 stays. A signed
// one-decimal target takes "-.5" as -5 stored units, which the 16-bit word holds as 65531.
TEST(KeypadEntry, MinusOnlyForSignedRegistersDotOnlyWithDecimals)
{
    RegisterMemory memory;
    KeypadEntry entry;
    entry.show(target(0, -10, 10, false), memory);
    EXPECT_FALSE(entry.minusEnabled());
    EXPECT_FALSE(entry.dotEnabled());
    entry.pressMinus();
    entry.pressDot();
    EXPECT_EQ(entry.display(), QStringLiteral("0"));

    entry.show(target(1, -100, 100, true), memory);
    EXPECT_TRUE(entry.minusEnabled());
    EXPECT_TRUE(entry.dotEnabled());
    type(entry, QStringLiteral("-.5"));
    EXPECT_EQ(entry.display(), QStringLiteral("-.5"));
    EXPECT_EQ(entry.accept(memory), KeypadEntry::Outcome::Written);
    EXPECT_EQ(memory.word(0, 100), 65531);
}

TEST(KeypadEntry, DotOnAnEmptyDisplayShowsZeroDot)
{
    RegisterMemory memory;
    KeypadEntry entry;
    entry.show(target(1, 0, 100), memory);
    entry.pressDot();
    EXPECT_EQ(entry.display(), QStringLiteral("0."));
    entry.pressDot();
    EXPECT_EQ(entry.display(), QStringLiteral("0."));
}

// Both an empty display and a lone minus fail to parse and give NotANumber, not OutOfRange.
TEST(KeypadEntry, EmptyDisplayIsNotANumber)
{
    RegisterMemory memory;
    KeypadEntry entry;
    entry.show(target(0, 0, 100), memory);
    entry.pressClear();
    EXPECT_EQ(entry.accept(memory), KeypadEntry::Outcome::NotANumber);
    EXPECT_EQ(KeypadEntry::outcomeMessage(KeypadEntry::Outcome::NotANumber).zh,
              QStringLiteral("设定值超限 ！"));
    entry.show(target(0, -5, 100, true), memory);
    entry.pressMinus();
    EXPECT_EQ(entry.accept(memory), KeypadEntry::Outcome::NotANumber);
}

TEST(KeypadEntry, TargetFromTheSlotTakesAnIndirectHighLimit)
{
    SlotTables t;
    t.ByteA[3] = 0x21;
    t.WordA[3] = 10;
    t.WordB[3] = 0x0502;
    t.ByteC[3] = 1;
    t.ByteD[3] = 1;
    t.LongA[3] = 500;
    t.LongB[3] = -20;
    RegisterMemory memory;
    memory.setWord(2, 500, 1234);
    const KeypadTarget target = keypadTargetOf(t, 3, memory);
    EXPECT_EQ(target.area, 2);
    EXPECT_TRUE(target.is32);
    EXPECT_EQ(target.decimals, 2);
    EXPECT_TRUE(target.isSigned);
    EXPECT_FALSE(target.signed16);
    EXPECT_EQ(target.high, 1234);
    EXPECT_EQ(target.low, -20);
}

// Key sequences after the keypad opens on a value: digits, "." and "-" as themselves, "D" for
// 删除 and "C" for 清空. Only a digit, "." or "-" ends the fresh state, so deleting or clearing
// first still lets the next digit replace what is shown.
struct KeySequenceCase
{
    int shown;
    int decimals;
    bool isSigned;
    const char *keys;
    const char *display;
};

// Names a failing case by the shown value and the keys.
void PrintTo(const KeySequenceCase &c, std::ostream *os)
{
    *os << c.shown << " then \"" << c.keys << "\"";
}

class KeySequenceTest : public testing::TestWithParam<KeySequenceCase>
{
};

TEST_P(KeySequenceTest, DisplayAfterTheKeys)
{
    const KeySequenceCase &c = GetParam();
    RegisterMemory memory;
    memory.setWord(0, 100, static_cast<std::uint16_t>(c.shown));
    KeypadEntry entry;
    // accept() is never called here, so the wide limits only need to hold the shown values; only
    // the display is compared.
    entry.show(target(c.decimals, -1000, 100000, c.isSigned), memory);
    for (const char key : std::string_view(c.keys)) {
        if (key == 'D')
            entry.pressDelete();
        else if (key == 'C')
            entry.pressClear();
        else
            type(entry, QString(QLatin1Char(key)));
    }
    EXPECT_EQ(entry.display(), QString::fromLatin1(c.display));
}

// Delete on a fresh value trims it but keeps it fresh: "D" on 123 shows 12, and "D5" shows 5. "5D"
// ends freshness with 5 and then empties the display, so "5D6" shows 6. With one decimal, "D."
// replaces the value with "0.".
INSTANTIATE_TEST_SUITE_P(Keys, KeySequenceTest,
                         testing::Values(KeySequenceCase{123, 0, false, "D5", "5"},
                                         KeySequenceCase{123, 0, false, "D", "12"},
                                         KeySequenceCase{123, 0, false, "DD7", "7"},
                                         KeySequenceCase{123, 0, false, "C5", "5"},
                                         KeySequenceCase{123, 0, false, "5D", ""},
                                         KeySequenceCase{123, 0, false, "5D6", "6"},
                                         KeySequenceCase{123, 1, false, "D.", "0."},
                                         KeySequenceCase{5, 0, true, "C-", "-"}));

} // namespace
