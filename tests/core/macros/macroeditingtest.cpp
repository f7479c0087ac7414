#include "core/macros/macroediting.h"
#include "tests/core/macros/macrorows.h"

#include <gtest/gtest.h>

using namespace brevix;
using namespace macrotest;

namespace {

// A buffer whose first n rows are LABEL 1..n.
MacroRows labels(int n)
{
    MacroRows buffer = macroBuffer({});
    for (int i = 0; i < n; ++i)
        buffer[i] = label(std::uint16_t(i + 1));
    return buffer;
}

} // namespace

TEST(MacroRowOperations, InsertOnRow100OfAFullGridPushesItOutAndDeleteAboveBringsItBack)
{
    MacroRows buffer = labels(kMacroRowsShown);
    insertMacroRow(buffer, 99, gotoLabel(7));
    EXPECT_EQ(buffer[99].A1v, 7);
    EXPECT_EQ(buffer[99].Code, MacGoto);
    EXPECT_EQ(buffer[100].A1v, 100); // out of view
    EXPECT_EQ(rowsToKeep(buffer).size(), std::size_t(kMacroRowsShown));

    deleteMacroRow(buffer, 10);
    EXPECT_EQ(buffer[10].A1v, 12);
    EXPECT_EQ(buffer[98].Code, MacGoto);
    EXPECT_EQ(buffer[99].A1v, 100); // back as row 100
    EXPECT_TRUE(buffer[100].isEmpty());
}

TEST(MacroRowOperations, InsertLosesTheLastBufferRowAndDeleteOfTheLastRowEmptiesIt)
{
    MacroRows buffer = macroBuffer({});
    buffer[kMacroBufferRows - 1] = label(9);
    insertMacroRow(buffer, 0, label(1));
    EXPECT_EQ(buffer.size(), std::size_t(kMacroBufferRows));
    EXPECT_TRUE(buffer[kMacroBufferRows - 1].isEmpty());

    MacroRows three = labels(3);
    deleteMacroRow(three, 2);
    EXPECT_EQ(lastNonEmptyRow(three), 1);
    deleteMacroRow(three, 50); // an empty row below the macro changes nothing
    EXPECT_EQ(lastNonEmptyRow(three), 1);
    EXPECT_EQ(three[1].A1v, 2);
}

TEST(MacroUndo, SixChangesReachBackFiveStatesAndAChangeAfterUndoDropsTheFuture)
{
    MacroUndoHistory history;
    history.reset(labels(0));
    for (int n = 1; n <= 6; ++n)
        history.snapshot(labels(n));
    int steps = 0;
    while (history.canUndo()) {
        history.undo();
        ++steps;
    }
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(lastNonEmptyRow(history.current()), 0); // the state after the first change
    history.redo();
    EXPECT_EQ(lastNonEmptyRow(history.current()), 1);
    history.snapshot(labels(9));
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(lastNonEmptyRow(history.undo()), 1);
}

TEST(MacroOperandEntry, RangesAndMessagesPerCommand)
{
    struct Case
    {
        int code;
        bool isRegister;
        const char *text;
        bool ok;
        const char *message; // Chinese text of the box, or the operand text on success
    } cases[] = {
        {MacAdd, true, "-1", false, "D  记忆体范围: 0 ~ 9999 ！"},
        {MacAdd, true, "9999", true, "D9999"},
        {MacMov, false, "70000", false, "K 常数范围: 0 ~ 65535 ！"},
        {MacAdd, false, "-32768", true, "-32768"},
        {MacAdd, false, "32768", false, "K 常数范围: -32768 ~ 32767 ！"},
        {MacCall, false, "0", false, "K 常数范围: 1 ~ 16 ！"},
        {MacCall, false, "16", true, "16"},
        {MacGoto, false, "abc", false, "不是有效的常数 ！"},
    };
    for (const Case &c : cases) {
        MacroOperand out;
        const Result r = checkMacroOperand(c.code, c.isRegister, QString::fromUtf8(c.text),
                                           QStringLiteral("D "), 9999, 0x40, out);
        SCOPED_TRACE(c.text);
        ASSERT_EQ(r.ok(), c.ok);
        if (c.ok) {
            EXPECT_EQ(out.text, QString::fromUtf8(c.message));
            EXPECT_EQ(operandBitNumber(out.type), 4); // the previous bit number is kept
        } else {
            EXPECT_EQ(r.message().zh, QString::fromUtf8(c.message));
        }
    }
    MacroOperand out;
    bool notNumber = false;
    EXPECT_FALSE(checkMacroOperand(MacAdd, true, QStringLiteral("x"), QStringLiteral("D "), 10, 0,
                                   out, &notNumber));
    EXPECT_TRUE(notNumber);
    ASSERT_TRUE(checkMacroOperand(MacAdd, false, QStringLiteral("-5"), QString(), 0, 0, out));
    EXPECT_EQ(out.value, 0xFFFB);
}

TEST(MacroPanel, RowRoundTripAndUndefinedOperand)
{
    MacroRow add = row(MacAdd, D, 100, D, 101, K, 0xFFFB, kMacroSigned | kMacroDoubleWord);
    MacroRow back;
    ASSERT_TRUE(macroRowFromPanel(macroPanelFromRow(add), back));
    EXPECT_EQ(std::memcmp(&add, &back, sizeof add), 0);

    MacroRow text = comment(QStringLiteral("注释 text"));
    ASSERT_TRUE(macroRowFromPanel(macroPanelFromRow(text), back));
    EXPECT_EQ(back.Comment.text(), QStringLiteral("注释 text"));

    MacroPanelState panel;
    panel.code = MacIfLt;
    panel.operands[0] = {D, 10, QStringLiteral("D10")};
    panel.operands[1] = {K, 100, QStringLiteral("100")};
    const Result r = macroRowFromPanel(panel, back);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.message().zh, QStringLiteral("A3 未定义 ！"));
    EXPECT_TRUE(back.isEmpty());

    // Flags a command does not offer are dropped; TIMETICK is always a double word.
    panel = {};
    panel.code = MacGoto;
    panel.operands[0] = {K, 3, QStringLiteral("3")};
    panel.doubleWord = panel.isSigned = true;
    ASSERT_TRUE(macroRowFromPanel(panel, back));
    EXPECT_EQ(back.BIT, 0);
}

TEST(MacroPanel, EnablingAndKindsFollowTheInstructionTable)
{
    EXPECT_FALSE(macroOperandEnabled(MacEnd, 0));
    EXPECT_TRUE(macroOperandEnabled(MacGoto, 0));
    EXPECT_FALSE(macroOperandEnabled(MacGoto, 1));
    EXPECT_TRUE(macroOperandEnabled(MacMov, 1));
    EXPECT_FALSE(macroOperandEnabled(MacMov, 2));
    EXPECT_FALSE(macroOperandAcceptsConstant(MacAdd, 0));
    EXPECT_FALSE(macroOperandAcceptsRegister(MacIfEq, 2));
    EXPECT_FALSE(macroOperandAcceptsRegister(MacLabel, 0));
    EXPECT_TRUE(macroOffersSigned(MacIfLe));
    EXPECT_FALSE(macroOffersSigned(MacOr));
    EXPECT_TRUE(macroOffersDoubleWord(MacOr));
    EXPECT_EQ(macroCommandTemplate(MacShl), QStringLiteral("A1 = A2 << A3"));
    EXPECT_EQ(macroCommandTemplate(MacIfGt), QStringLiteral("IF A1  >  A2 THEN GOTO LABEL A3"));
}
