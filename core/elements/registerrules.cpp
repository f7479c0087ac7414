#include "core/elements/registerrules.h"

#include <algorithm>

namespace brevix {

LimitRange directLimitRange(bool is32Bit, bool isSigned)
{
    if (is32Bit)
        return {isSigned ? -kDirect32BitLimit : 0, kDirect32BitLimit};
    return isSigned ? LimitRange{-32768, 32767} : LimitRange{0, 65535};
}

LimitRange upperLimitRange(bool indirect, bool is32Bit, bool isSigned, int deviceMaximum)
{
    if (indirect)
        return {0, std::max(deviceMaximum, 0)};
    return directLimitRange(is32Bit, isSigned);
}

QString limitHint(const LimitRange &range)
{
    return QString::number(range.minimum) + QStringLiteral(" ~ ") + QString::number(range.maximum);
}

DigitFormat afterDigitsChanged(DigitFormat format)
{
    format.decimals = std::min(format.decimals, format.digits);
    return format;
}

DigitFormat afterDecimalsChanged(DigitFormat format)
{
    format.digits = std::max(format.digits, format.decimals);
    return format;
}

int storedDigits(int digits, bool inputAllowed)
{
    return inputAllowed ? std::min(digits, kMaxInputDigits) : digits;
}

bool conditionHasAction(int condition)
{
    return condition != int(KeyCondition::Never);
}

bool keyRegisterFits(int keyRegister)
{
    return keyRegister >= 0 && keyRegister <= kMaxKeyRegister;
}

Message keyRegisterMessage(int keyRegister)
{
    return {QStringLiteral("关键寄存器 %1 超出下载文件可记录的范围 (0 ~ %2) ！")
                .arg(keyRegister)
                .arg(kMaxKeyRegister),
            QStringLiteral("The key register %1 does not fit the download image (0 ~ %2)!")
                .arg(keyRegister)
                .arg(kMaxKeyRegister)};
}

bool limitsAccepted(bool indirectUpper, int upper, int lower)
{
    return indirectUpper || lower < upper;
}

Message directLimitMessage()
{
    return {QStringLiteral("直接上限K值必须 > 直接下限K值 ！"),
            QStringLiteral("The direct limit K value must be > direct limit K value!")};
}

RegisterFormatByte unpackRegisterFormat(std::uint8_t byteA)
{
    return {(byteA & 0x80) != 0, (byteA >> 4) & 7, byteA & 0x0F};
}

std::uint8_t packRegisterFormat(const RegisterFormatByte &format)
{
    return std::uint8_t((format.dataType & 0x0F) | ((format.device & 7) << 4) |
                        (format.isFloat ? 0x80 : 0));
}

DigitFormat unpackDigitFormat(std::uint16_t wordB)
{
    return {wordB >> 8, wordB & 0xFF};
}

std::uint16_t packDigitFormat(const DigitFormat &format)
{
    return std::uint16_t(((format.digits & 0xFF) << 8) | (format.decimals & 0xFF));
}

std::uint16_t registerWordD(bool leadingZeros, bool password)
{
    return std::uint16_t((leadingZeros ? 1 : 0) | (password ? 2 : 0));
}

ConditionAction unpackConditionAction(std::uint8_t byteE)
{
    return {byteE >> 4, byteE & 0x0F};
}

std::uint8_t packConditionAction(const ConditionAction &value)
{
    return std::uint8_t(((value.condition & 0x0F) << 4) | (value.action & 0x0F));
}

} // namespace brevix
