#pragma once

#include "core/macros/macrorow.h"
#include "core/text/message.h"

#include <QString>
#include <deque>
#include <optional>

namespace brevix {

// The editor's row buffer: the stored rows padded (or cut) to kMacroBufferRows, so Insert can
// push rows past the shown hundred and a later Delete brings them back.
MacroRows macroBuffer(const MacroRows &stored);

// Moves every row from `row` down by one place (the buffer's last row is lost), then puts value
// at `row`.
void insertMacroRow(MacroRows &buffer, int row, const MacroRow &value);
// Empties `row` and moves the rows below it, up to one past the last non-empty shown row, up by
// one place: a row Insert pushed out of view comes back as row 100.
void deleteMacroRow(MacroRows &buffer, int row);
// Empties every row.
void clearMacroRows(MacroRows &buffer);

// The rows a save or export keeps: the first kMacroRowsShown, up to the last non-empty one.
MacroRows rowsToKeep(const MacroRows &buffer);

// The current rows and up to five earlier states. A change after stepping back starts a new
// history from the state shown.
class MacroUndoHistory
{
public:
    static constexpr int kEarlierStates = 5;

    // Forgets everything and takes rows as the only state.
    void reset(const MacroRows &rows);
    // Records rows as the state after a change.
    void snapshot(const MacroRows &rows);
    bool canUndo() const { return m_position > 0; }
    bool canRedo() const { return m_position + 1 < int(m_states.size()); }
    // The state one step back / forward (unchanged when there is none).
    const MacroRows &undo();
    const MacroRows &redo();
    const MacroRows &current() const { return m_states.at(m_position); }

private:
    std::deque<MacroRows> m_states{MacroRows{}};
    int m_position = 0;
};

// What the input panel offers for a code.
bool macroOffersDoubleWord(int code); // "双字": 1..11, 15..22
bool macroOffersSigned(int code);     // "有符号数": 1..5, 15..20
// Which operand buttons are enabled (index 0..2 = A1..A3).
bool macroOperandEnabled(int code, int operand);
// Which kinds an operand of a code accepts.
bool macroOperandAcceptsConstant(int code, int operand);
bool macroOperandAcceptsRegister(int code, int operand);
// The codes the command panel offers (1..11, 15..20, 25, 26, 29, 34) and their captions.
bool macroCommandOffered(int code);
QString macroCommandCaption(int code);
// The text the input panel shows after a new command is chosen ("A1 = A2 + A3", ...).
QString macroCommandTemplate(int code);

struct MacroConstantRange
{
    int low = 0;
    int high = 65535;
};
// -32768..32767 for the codes offering Signed, 1..16 for CALL, 0..65535 otherwise.
MacroConstantRange macroConstantRange(int code);

// One operand as the input panel holds it.
struct MacroOperand
{
    std::uint8_t type = 0;   // OperandType
    std::uint16_t value = 0; // kept as 16 bits
    QString text;            // "" when undefined
    bool defined() const { return !text.isEmpty(); }
};

// Checks the operand panel's entry. registerName/registerMax: link 1's first word device.
// On success `out` holds kind + 16 x the previous bit number, the value and its text.
// Failures: the range boxes and "不是有效的常数 ！"; `registerNotNumber` is set when a register
// field holds no number (the field is then just selected again, with no box).
Result checkMacroOperand(int code, bool isRegister, const QString &text,
                         const QString &registerName, int registerMax, std::uint8_t previousType,
                         MacroOperand &out, bool *registerNotNumber = nullptr);

// The input panel's content written into a row: Code, the enabled operands, BIT, the Comment for
// CHR and comment rows. An enabled operand that is undefined gives "A1 未定义 ！" (A2, A3) and an
// empty row.
struct MacroPanelState
{
    int code = 0;
    MacroOperand operands[3];
    QString text; // comment text (code 34) or CHR string (code 14)
    bool doubleWord = false;
    bool isSigned = false;
};
Result macroRowFromPanel(const MacroPanelState &panel, MacroRow &row);
// The panel's content for a stored row (the inverse of macroRowFromPanel).
MacroPanelState macroPanelFromRow(const MacroRow &row);

Message macroCloseQuestion(const QString &caption); // "保存更改到 " + caption + " ？"
Message macroDeleteQuestion();                      // "确定要删除目前指令吗 ？"

} // namespace brevix
