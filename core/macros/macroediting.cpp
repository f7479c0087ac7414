#include "core/macros/macroediting.h"

#include "core/macros/macroencoder.h"

#include <algorithm>

namespace brevix {

MacroRows macroBuffer(const MacroRows &stored)
{
    MacroRows buffer(stored.begin(),
                     stored.begin() + std::min<std::size_t>(stored.size(), kMacroBufferRows));
    buffer.resize(kMacroBufferRows);
    return buffer;
}

void insertMacroRow(MacroRows &buffer, int row, const MacroRow &value)
{
    if (row < 0 || row >= int(buffer.size()))
        return;
    std::move_backward(buffer.begin() + row, buffer.end() - 1, buffer.end());
    buffer[row] = value;
}

void deleteMacroRow(MacroRows &buffer, int row)
{
    if (row < 0 || row >= int(buffer.size()))
        return;
    buffer[row] = MacroRow{};
    const int last = std::max(lastNonEmptyRow(buffer), row);
    for (int i = row; i <= last && i + 1 < int(buffer.size()); ++i)
        buffer[i] = buffer[i + 1];
    if (last + 1 < int(buffer.size()))
        buffer[last + 1] = MacroRow{};
}

void clearMacroRows(MacroRows &buffer)
{
    std::fill(buffer.begin(), buffer.end(), MacroRow{});
}

MacroRows rowsToKeep(const MacroRows &buffer)
{
    const int last = lastNonEmptyRow(buffer);
    return MacroRows(buffer.begin(), buffer.begin() + (last + 1));
}

void MacroUndoHistory::reset(const MacroRows &rows)
{
    m_states.assign(1, rows);
    m_position = 0;
}

void MacroUndoHistory::snapshot(const MacroRows &rows)
{
    m_states.erase(m_states.begin() + m_position + 1, m_states.end());
    m_states.push_back(rows);
    while (int(m_states.size()) > kEarlierStates + 1)
        m_states.pop_front();
    m_position = int(m_states.size()) - 1;
}

const MacroRows &MacroUndoHistory::undo()
{
    if (canUndo())
        --m_position;
    return current();
}

const MacroRows &MacroUndoHistory::redo()
{
    if (canRedo())
        ++m_position;
    return current();
}

namespace {

bool inRange(int code, int low, int high)
{
    return code >= low && code <= high;
}

} // namespace

bool macroOffersDoubleWord(int code)
{
    return inRange(code, 1, 11) || inRange(code, 15, 22);
}

bool macroOffersSigned(int code)
{
    return inRange(code, 1, 5) || inRange(code, 15, 20);
}

bool macroOperandEnabled(int code, int operand)
{
    switch (operand) {
    case 0:
        return inRange(code, 1, 27) || inRange(code, 30, 37);
    case 1:
        return inRange(code, 1, 24) || inRange(code, 35, 37);
    case 2:
        return inRange(code, 1, 10) || code == 12 || code == 13 || inRange(code, 15, 22) ||
               code == 37;
    default:
        return false;
    }
}

bool macroOperandAcceptsRegister(int code, int operand)
{
    if (!macroOperandEnabled(code, operand))
        return false;
    if (inRange(code, 15, 22))
        return operand < 2;
    if (code == 23 || code == 24)
        return operand == 0;
    if (inRange(code, 25, 27))
        return false;
    return true;
}

bool macroOperandAcceptsConstant(int code, int operand)
{
    if (!macroOperandEnabled(code, operand))
        return false;
    if (inRange(code, 15, 22) || inRange(code, 25, 27))
        return true;
    if (code == 23 || code == 24)
        return operand == 1;
    if (code == 12)
        return operand == 2;
    // Every other code writes its result into A1, which must be a register.
    return operand > 0;
}

bool macroCommandOffered(int code)
{
    return inRange(code, 1, 11) || inRange(code, 15, 20) || code == 25 || code == 26 ||
           code == 29 || code == 34;
}

QString macroCommandCaption(int code)
{
    static const char *const captions[] = {"ADD", "SUB", "MUL", "DIV", "MOD", "OR",
                                           "AND", "XOR", "SHL", "SHR", "MOV"};
    static const char *const compares[] = {"IF ==", "IF !=", "IF >", "IF >=", "IF <", "IF <="};
    if (inRange(code, 1, 11))
        return QString::fromLatin1(captions[code - 1]);
    if (inRange(code, 15, 20))
        return QString::fromLatin1(compares[code - 15]);
    switch (code) {
    case 25:
        return QStringLiteral("GOTO");
    case 26:
        return QStringLiteral("LABEL");
    case 29:
        return QStringLiteral("END");
    case 34:
        return QStringLiteral("Comment");
    default:
        return QString();
    }
}

QString macroCommandTemplate(int code)
{
    static const char *const operators[] = {"+", "-", "x", "/", "%", "|", "&", "^", "<<", ">>"};
    static const char *const compares[] = {" == ", " != ", " >  ", " >= ", " <  ", " <= "};
    if (inRange(code, 1, 10))
        return QStringLiteral("A1 = A2 ") + QString::fromLatin1(operators[code - 1]) +
               QStringLiteral(" A3");
    if (inRange(code, 15, 20))
        return QStringLiteral("IF A1 ") + QString::fromLatin1(compares[code - 15]) +
               QStringLiteral("A2 THEN GOTO LABEL A3");
    switch (code) {
    case 11:
        return QStringLiteral("A1 = A2");
    case 12:
        return QStringLiteral("BMOV(A1,A2,A3)");
    case 13:
        return QStringLiteral("FILL(A1,A2,A3)");
    case 14:
        return QStringLiteral("CHR(A1,\"A2\")");
    case 21:
        return QStringLiteral("IF(A1 & A2) == 0 THEN GOTO LABEL A3");
    case 22:
        return QStringLiteral("IF(A1 & A2) != 0 THEN GOTO LABEL A3");
    case 23:
        return QStringLiteral("IF A1 == ON  THEN GOTO LABEL A2");
    case 24:
        return QStringLiteral("IF A1 == OFF THEN GOTO LABEL A2");
    case 25:
        return QStringLiteral("GOTO LABEL A1");
    case 26:
        return QStringLiteral("LABEL A1");
    case 27:
        return QStringLiteral("CALL  Sub-macro #A1");
    case 28:
        return QStringLiteral("RET");
    case 29:
        return QStringLiteral("END");
    case 30:
        return QStringLiteral("SETB A1");
    case 31:
        return QStringLiteral("CLRB A1");
    case 32:
        return QStringLiteral("INVB A1");
    case 33:
        return QStringLiteral("A1 = TIMETICK()");
    case 34:
        return QStringLiteral("#A1");
    case 35:
        return QStringLiteral("TXD(A1,A2)");
    case 36:
        return QStringLiteral("RXD(A1,A2)");
    case 37:
        return QStringLiteral("STR(A1,A2,A3)");
    default:
        return QString();
    }
}

MacroConstantRange macroConstantRange(int code)
{
    if (macroOffersSigned(code))
        return {-32768, 32767};
    if (code == MacCall)
        return {1, 16};
    return {0, 65535};
}

Result checkMacroOperand(int code, bool isRegister, const QString &text,
                         const QString &registerName, int registerMax, std::uint8_t previousType,
                         MacroOperand &out, bool *registerNotNumber)
{
    if (registerNotNumber)
        *registerNotNumber = false;
    bool isNumber = false;
    const qlonglong value = text.trimmed().toLongLong(&isNumber);
    if (isRegister) {
        if (!isNumber) {
            if (registerNotNumber)
                *registerNotNumber = true;
            return Result::failure(QString(), QString());
        }
        if (value < 0 || value > registerMax) {
            const QString range =
                QStringLiteral(" ~ ") + QString::number(registerMax) + QStringLiteral(" ！");
            return Result::failure(registerName + QStringLiteral(" 记忆体范围: 0") + range,
                                   registerName + QStringLiteral(" memory range: 0") + range);
        }
    } else {
        if (!isNumber)
            return Result::failure(QStringLiteral("不是有效的常数 ！"),
                                   QStringLiteral("Not a valid constant!"));
        const MacroConstantRange range = macroConstantRange(code);
        if (value < range.low || value > range.high) {
            const QString span = QString::number(range.low) + QStringLiteral(" ~ ") +
                                 QString::number(range.high) + QStringLiteral(" ！");
            return Result::failure(QStringLiteral("K 常数范围: ") + span,
                                   QStringLiteral("K constant range: ") + span);
        }
    }
    out.type = operandType(isRegister ? 1 : 0, operandBitNumber(previousType));
    out.value = static_cast<std::uint16_t>(value & 0xFFFF);
    out.text = (isRegister ? QStringLiteral("D") : QString()) + QString::number(value);
    return Result::success();
}

Result macroRowFromPanel(const MacroPanelState &panel, MacroRow &row)
{
    row = MacroRow{};
    row.Code = static_cast<std::uint8_t>(panel.code);
    if (panel.code == MacComment) {
        row.setComment(panel.text);
        return Result::success();
    }
    std::uint8_t *types[3] = {&row.A1t, &row.A2t, &row.A3t};
    std::uint16_t *values[3] = {&row.A1v, &row.A2v, &row.A3v};
    for (int i = 0; i < 3; ++i) {
        if (panel.code == MacChr && i == 1)
            continue; // the CHR string stands where A2 would be
        if (!macroOperandEnabled(panel.code, i))
            continue;
        if (!panel.operands[i].defined()) {
            row = MacroRow{};
            const QString name = QStringLiteral("A") + QString::number(i + 1);
            return Result::failure(name + QStringLiteral(" 未定义 ！"),
                                   name + QStringLiteral(" undefined!"));
        }
        *types[i] = panel.operands[i].type;
        *values[i] = panel.operands[i].value;
    }
    if (panel.code == MacChr)
        row.setComment(panel.text);
    const bool dw =
        (panel.doubleWord && macroOffersDoubleWord(panel.code)) || panel.code == MacTimeTick;
    const bool sign = panel.isSigned && macroOffersSigned(panel.code);
    row.BIT = static_cast<std::uint8_t>((dw ? kMacroDoubleWord : 0) | (sign ? kMacroSigned : 0));
    return Result::success();
}

MacroPanelState macroPanelFromRow(const MacroRow &row)
{
    MacroPanelState panel;
    panel.code = row.Code;
    panel.doubleWord = (row.BIT & kMacroDoubleWord) != 0;
    panel.isSigned = (row.BIT & kMacroSigned) != 0;
    if (row.Code == MacComment || row.Code == MacChr)
        panel.text = row.Comment.text();
    const std::uint8_t types[3] = {row.A1t, row.A2t, row.A3t};
    const std::uint16_t values[3] = {row.A1v, row.A2v, row.A3v};
    for (int i = 0; i < 3; ++i) {
        if (row.Code == MacComment || (row.Code == MacChr && i == 1) ||
            !macroOperandEnabled(row.Code, i))
            continue;
        panel.operands[i].type = types[i];
        panel.operands[i].value = values[i];
        panel.operands[i].text = MacReStr(types[i], values[i], row.BIT);
    }
    return panel;
}

Message macroCloseQuestion(const QString &caption)
{
    return {QStringLiteral("保存更改到 ") + caption + QStringLiteral(" ？"),
            QStringLiteral("Save changes to ") + caption + QStringLiteral("?")};
}

Message macroDeleteQuestion()
{
    return {QStringLiteral("确定要删除目前指令吗 ？"),
            QStringLiteral("Are you sure to delete the current instruction?")};
}

} // namespace brevix
