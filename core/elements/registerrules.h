#pragma once

#include "core/text/message.h"

#include <QString>
#include <cstdint>

namespace brevix {

// Rules of the register element's dialog that carry numbers: the range of each limit by data
// type and signedness, the digits/decimals coupling and the packing of its fields into the slot.

constexpr int kMaxRegisterDigits = 15; // four bits in the compiled attribute word
constexpr int kMaxRegisterDecimals = 9;
constexpr int kMaxInputDigits = 10; // what the panel's numeric entry accepts
constexpr int kDirect32BitLimit = 2139999999;
constexpr int kDefaultKeyRegister = 59999;

// The compiled attribute word holds the key register in 13 bits; a larger number would spill
// into the float, device and password bits.
constexpr int kMaxKeyRegister = 8191;
bool keyRegisterFits(int keyRegister);
Message keyRegisterMessage(int keyRegister);

// Key register conditions: when the action applies.
enum class KeyCondition { Never = 0, WhileZero = 1, WhileNonZero = 2 };

struct LimitRange
{
    int minimum = 0;
    int maximum = 0;
    bool operator==(const LimitRange &) const = default;
};

// Range of a direct (constant) limit.
LimitRange directLimitRange(bool is32Bit, bool isSigned);
// Range of the upper limit: direct, or a register number of the device when indirect.
LimitRange upperLimitRange(bool indirect, bool is32Bit, bool isSigned, int deviceMaximum);
// "minimum ~ maximum", the hint of a limit edit.
QString limitHint(const LimitRange &range);

struct DigitFormat
{
    int digits = 1;
    int decimals = 0;
    bool operator==(const DigitFormat &) const = default;
};

// Lowering the digit count below the decimal places lowers the places with it.
DigitFormat afterDigitsChanged(DigitFormat format);
// Raising the decimal places above the digit count raises the count with them.
DigitFormat afterDecimalsChanged(DigitFormat format);
// The digit count OK stores: at most 10 while the value may be entered on the panel.
int storedDigits(int digits, bool inputAllowed);

// The action ("***" or hidden) is chosen only when a condition applies.
bool conditionHasAction(int condition);

// A direct upper limit must lie above the lower limit.
bool limitsAccepted(bool indirectUpper, int upper, int lower);
Message directLimitMessage();

// ByteA: number format Float in bit 7, device in bits 4..6, data type (1 = 32 bits) in 0..3.
struct RegisterFormatByte
{
    bool isFloat = false;
    int device = 0;
    int dataType = 0;
    bool operator==(const RegisterFormatByte &) const = default;
};
RegisterFormatByte unpackRegisterFormat(std::uint8_t byteA);
std::uint8_t packRegisterFormat(const RegisterFormatByte &format);

// WordB: digits in the high byte, decimals in the low byte.
DigitFormat unpackDigitFormat(std::uint16_t wordB);
std::uint16_t packDigitFormat(const DigitFormat &format);

// WordD as the dialog writes it: leading zeros (bit 0) and password (bit 1).
std::uint16_t registerWordD(bool leadingZeros, bool password);

// ByteE: condition in the high nibble, action in the low nibble.
struct ConditionAction
{
    int condition = 0;
    int action = 0;
    bool operator==(const ConditionAction &) const = default;
};
ConditionAction unpackConditionAction(std::uint8_t byteE);
std::uint8_t packConditionAction(const ConditionAction &value);

} // namespace brevix
