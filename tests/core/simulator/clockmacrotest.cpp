#include "core/simulator/clockmacro.h"
#include "core/macros/macroencoder.h"
#include "core/macros/macrorow.h"
#include "core/simulator/simulatorsession.h"
#include "tests/core/simulator/kxfixture.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>

using namespace brevix;
using namespace brevix::sim;
namespace kx = kxfixture;

namespace {

// Operands: "D<n>" is a register, anything else a 16-bit constant.
struct Op
{
    bool reg;
    int value;
};
Op D(int n)
{
    return {true, n};
}
Op K(int v)
{
    return {false, v};
}

constexpr std::uint8_t DW = kMacroDoubleWord, S = kMacroSigned;

MacroInstruction ins(std::uint8_t code, std::uint8_t bits = 0, Op a1 = K(0), Op a2 = K(0),
                     Op a3 = K(0))
{
    MacroInstruction in;
    in.code = code;
    in.flags = std::uint8_t(bits | (a1.reg << 2) | (a2.reg << 3) | (a3.reg << 4));
    const Op ops[3] = {a1, a2, a3};
    for (int i = 0; i < 3; ++i)
        in.a[i] = std::uint16_t(ops[i].value);
    return in;
}

struct SemanticsCase
{
    const char *name;
    std::vector<MacroInstruction> macro;
    std::map<int, int> before; // D register -> 16-bit value
    std::map<int, int> after;
    bool stepLimit = false;
    bool missingLabel = false;
};

std::ostream &operator<<(std::ostream &os, const SemanticsCase &c)
{
    return os << c.name;
}

class ClockMacroSemantics : public testing::TestWithParam<SemanticsCase>
{
};

TEST_P(ClockMacroSemantics, OnePassLeavesTheRegisters)
{
    const SemanticsCase &c = GetParam();
    RegisterMemory memory;
    for (const auto &[address, value] : c.before)
        memory.setWord(0, address, std::uint16_t(value));
    const MacroPassResult result = runClockMacroPass(c.macro, memory);
    for (const auto &[address, value] : c.after)
        EXPECT_EQ(memory.word(0, address), value) << "D" << address;
    EXPECT_EQ(result.stepLimitReached, c.stepLimit);
    EXPECT_EQ(result.missingLabel, c.missingLabel);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClockMacroSemantics,
    testing::Values(
        SemanticsCase{
            "add_wraps_at_16_bits", {ins(MacAdd, 0, D(0), D(0), K(1))}, {{0, 65535}}, {{0, 0}}},
        SemanticsCase{
            "signed_constant", {ins(MacAdd, S, D(1), D(2), K(0xFFFB))}, {{2, 3}}, {{1, 0xFFFE}}},
        SemanticsCase{"double_word_carries_into_the_high_word",
                      {ins(MacAdd, DW, D(0), D(0), K(1))},
                      {{0, 0xFFFF}, {1, 0}},
                      {{0, 0}, {1, 1}}},
        SemanticsCase{"double_word_product_keeps_its_low_bits",
                      {ins(MacMul, DW, D(4), D(0), D(2))},
                      {{0, 0}, {1, 0x8000}, {2, 2}, {3, 0}},
                      {{4, 0}, {5, 0}}},
        SemanticsCase{"division_by_zero_leaves_the_target",
                      {ins(MacDiv, 0, D(5), D(6), K(0)), ins(MacMod, 0, D(7), D(6), D(8))},
                      {{5, 77}, {6, 10}, {7, 9}, {8, 0}},
                      {{5, 77}, {7, 9}}},
        SemanticsCase{"signed_division_truncates_towards_zero",
                      {ins(MacDiv, S, D(1), D(0), K(2)), ins(MacMod, S, D(2), D(0), K(2))},
                      {{0, 0xFFF9}}, // -7
                      {{1, 0xFFFD}, {2, 0xFFFF}}},
        SemanticsCase{
            "unsigned_division", {ins(MacDiv, 0, D(1), D(0), K(2))}, {{0, 0xFFF9}}, {{1, 0x7FFC}}},
        SemanticsCase{"logic_and_shifts",
                      {ins(MacOr, 0, D(1), D(0), K(0x0F00)), ins(MacAnd, 0, D(2), D(0), K(0x00F0)),
                       ins(MacXor, 0, D(3), D(0), K(0xFFFF)), ins(MacShl, 0, D(4), D(0), K(4)),
                       ins(MacShr, 0, D(5), D(0), K(4)), ins(MacShl, 0, D(6), D(0), K(16))},
                      {{0, 0x12F4}},
                      {{1, 0x1FF4}, {2, 0x00F0}, {3, 0xED0B}, {4, 0x2F40}, {5, 0x012F}, {6, 0}}},
        SemanticsCase{"move_and_double_word_move",
                      {ins(MacMov, 0, D(1), K(1234)), ins(MacMov, DW, D(10), D(2))},
                      {{2, 5}, {3, 6}},
                      {{1, 1234}, {10, 5}, {11, 6}}},
        SemanticsCase{"signed_and_unsigned_compare_differ",
                      {ins(MacIfGt, 0, D(0), K(0), K(1)), ins(MacMov, 0, D(1), K(9)),
                       ins(MacLabel, 0, K(1)), ins(MacIfGt, S, D(0), K(0), K(2)),
                       ins(MacMov, 0, D(2), K(9)), ins(MacLabel, 0, K(2))},
                      {{0, 0xFFFF}},
                      {{1, 0}, {2, 9}}}, // unsigned 65535 > 0 jumps; signed -1 > 0 does not
        SemanticsCase{"loop_runs_to_its_bound",
                      {ins(MacLabel, 0, K(1)), ins(MacAdd, 0, D(10), D(10), K(1)),
                       ins(MacIfLt, 0, D(10), K(100), K(1)), ins(MacEnd)},
                      {},
                      {{10, 100}}},
        SemanticsCase{"end_stops_the_pass",
                      {ins(MacMov, 0, D(1), K(1)), ins(MacEnd), ins(MacMov, 0, D(2), K(2))},
                      {},
                      {{1, 1}, {2, 0}}},
        SemanticsCase{
            "endless_loop_is_stopped",
            {ins(MacLabel, 0, K(3)), ins(MacAdd, 0, D(0), D(0), K(1)), ins(MacGoto, 0, K(3))},
            {},
            // The label once, then ADD and GOTO in turn until the limit.
            {{0, kMacroStepLimit / 2}},
            true},
        SemanticsCase{"jump_to_a_missing_label_ends_the_pass",
                      {ins(MacGoto, 0, K(7)), ins(MacMov, 0, D(1), K(5))},
                      {},
                      {{1, 0}},
                      false,
                      true}),
    [](const auto &info) { return std::string(info.param.name); });

MacroRow row(std::uint8_t code, std::uint8_t bits, Op a1, Op a2 = K(0), Op a3 = K(0))
{
    MacroRow r;
    r.Code = code;
    r.BIT = bits;
    r.A1t = a1.reg ? 1 : 0;
    r.A1v = std::uint16_t(a1.value);
    r.A2t = a2.reg ? 1 : 0;
    r.A2v = std::uint16_t(a2.value);
    r.A3t = a3.reg ? 1 : 0;
    r.A3v = std::uint16_t(a3.value);
    return r;
}

QByteArray imageWithMacro(const MacroRows &rows)
{
    QByteArray bytes = kx::image(kx::Header{}, {kx::Page{1}});
    const MacroArea area = ChangeMacCmd(rows);
    bytes.replace(kMacroAreaOffset, area.bytes.size(), area.bytes);
    return bytes;
}

// The macro the editor stores reaches the simulator through the download image and runs once
// per 100 ms tick: a counter and a one-second timer built from it.
TEST(ClockMacroSession, CounterAndTimerRunEveryTick)
{
    MacroRow comment;
    comment.Code = MacComment;
    comment.setComment(QStringLiteral("count ticks, and seconds every ten"));
    const MacroRows rows = {
        comment,
        row(MacAdd, 0, D(20), D(20), K(1)),
        row(MacIfLt, 0, D(20), K(10), K(1)),
        row(MacMov, 0, D(20), K(0)),
        row(MacAdd, 0, D(21), D(21), K(1)),
        row(MacLabel, 0, K(1)),
        row(MacEnd, 0, K(0)),
    };
    DownloadImage image;
    ASSERT_TRUE(DownloadImage::fromBytes(imageWithMacro(rows), image).ok());
    ASSERT_EQ(readClockMacro(image).size(), 6u); // the comment is not compiled

    RegisterMemory memory;
    SimulatorSession session(memory);
    session.setImage(image);
    ASSERT_TRUE(session.start().isEmpty());
    for (int i = 0; i < 35; ++i)
        session.tick100ms();
    EXPECT_EQ(memory.word(0, 21), 3);
    EXPECT_EQ(memory.word(0, 20), 5);
}

TEST(ClockMacroSession, ImageWithoutAValidHeaderHasNoMacro)
{
    QByteArray bytes = imageWithMacro({row(MacAdd, 0, D(0), D(0), K(1))});
    DownloadImage image;
    ASSERT_TRUE(DownloadImage::fromBytes(bytes, image).ok());
    EXPECT_EQ(readClockMacro(image).size(), 1u);
    bytes[kMacroAreaOffset + 3] = 2; // the two counts disagree
    ASSERT_TRUE(DownloadImage::fromBytes(bytes, image).ok());
    EXPECT_TRUE(readClockMacro(image).empty());
    ASSERT_TRUE(DownloadImage::fromBytes(kx::image(kx::Header{}, {kx::Page{1}}), image).ok());
    EXPECT_TRUE(readClockMacro(image).empty());
}

} // namespace
