#include "core/macros/macrofilecheck.h"

#include "core/macros/macrofile.h"
#include "core/macros/macrostore.h"

#include <cstring>

namespace brevix {

namespace {

constexpr qsizetype kRecordSize = qsizetype(sizeof(MacroRow));
constexpr int kLastCode = MacStr;
constexpr int kLastOperandKind = 4; // kinds 2..4 come only from files, and are shown

// Operands each code uses (A1, A2, A3 in order), by the instruction table.
int operandCount(int code)
{
    switch (code) {
    case MacMov:
    case MacIfBitOn:
    case MacIfBitOff:
    case MacTxd:
    case MacRxd:
        return 2;
    case MacChr:
    case MacGoto:
    case MacLabel:
    case MacCall:
    case MacSetb:
    case MacClrb:
    case MacInvb:
    case MacTimeTick:
        return 1;
    case 0:
    case MacRet:
    case MacEnd:
    case MacComment:
        return 0;
    default:
        return 3;
    }
}

Message inFile(const QString &name, const QString &zh, const QString &en)
{
    return {QStringLiteral("宏文件 %1：%2（未导入任何内容）").arg(name, zh),
            QStringLiteral("The macro file %1: %2 (nothing was imported)").arg(name, en)};
}

MacroRow rowAt(const QByteArray &bytes, qsizetype index)
{
    MacroRow row;
    std::memcpy(static_cast<void *>(&row), bytes.constData() + (index + 1) * kRecordSize,
                size_t(kRecordSize));
    return row;
}

} // namespace

Result checkMacroFile(const QByteArray &bytes, const QString &name)
{
    MacroRows rows;
    if (!parseMacroFile(bytes, rows)) {
        const Message version = macroFileVersionMessage();
        return Result::failure(QStringLiteral("%1：%2").arg(name, version.zh),
                               QStringLiteral("%1: %2").arg(name, version.en));
    }
    if (bytes.size() % kRecordSize != 0)
        return Result::failure(inFile(
            name,
            QStringLiteral("%1 字节不是整数条 66 字节记录，最后一条记录被截断").arg(bytes.size()),
            QStringLiteral("its %1 bytes are not whole 66-byte records, the last one is cut off")
                .arg(bytes.size())));
    const qsizetype records = bytes.size() / kRecordSize - 1;
    for (qsizetype i = 0; i < records; ++i) {
        const MacroRow row = rowAt(bytes, i);
        if (row.Code > kLastCode)
            return Result::failure(
                inFile(name, QStringLiteral("第 %1 行的指令代码 %2 无效").arg(i + 1).arg(row.Code),
                       QStringLiteral("row %1 has the unknown instruction code %2")
                           .arg(i + 1)
                           .arg(row.Code)));
        const std::uint8_t types[] = {row.A1t, row.A2t, row.A3t};
        for (int a = 0; a < operandCount(row.Code); ++a) {
            if (operandKind(types[a]) > kLastOperandKind)
                return Result::failure(
                    inFile(name,
                           QStringLiteral("第 %1 行操作数 A%2 的类型 %3 无效")
                               .arg(i + 1)
                               .arg(a + 1)
                               .arg(types[a]),
                           QStringLiteral("row %1 operand A%2 has the unknown type %3")
                               .arg(i + 1)
                               .arg(a + 1)
                               .arg(types[a])));
        }
    }
    if (Result labels = checkMacroLabels(rows); !labels)
        return Result::failure(inFile(name, labels.message().zh, labels.message().en));
    return Result::success();
}

int macroFileRowsBeyondShown(const QByteArray &bytes)
{
    const qsizetype records = bytes.size() / kRecordSize - 1;
    int count = 0;
    for (qsizetype i = kMacroRowsShown; i < records; ++i)
        count += rowAt(bytes, i).isEmpty() ? 0 : 1;
    return count;
}

} // namespace brevix
