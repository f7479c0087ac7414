/*
 * Builds MacroRow values field by field, so a test can state a whole row in one call.
 */
#pragma once

// Short builders for macro rows in tests.
#include "core/macros/macrorow.h"

namespace macrotest {

using brevix::MacroRow;

// Operand type bytes; the text tests show that higher bits of a type byte add a bit number.
inline constexpr std::uint8_t K = 0; // constant
inline constexpr std::uint8_t D = 1; // register

// Types, values and the BIT flags default to zero, so row(code) is a row with no operands.
inline MacroRow row(std::uint8_t code, std::uint8_t t1 = 0, std::uint16_t v1 = 0,
                    std::uint8_t t2 = 0, std::uint16_t v2 = 0, std::uint8_t t3 = 0,
                    std::uint16_t v3 = 0, std::uint8_t bits = 0)
{
    MacroRow r;
    r.Code = code;
    r.A1t = t1;
    r.A1v = v1;
    r.A2t = t2;
    r.A2v = v2;
    r.A3t = t3;
    r.A3v = v3;
    r.BIT = bits;
    return r;
}

// label and gotoLabel both carry the label number in A1 as a constant, which is where the label
// checks look for it.
inline MacroRow label(std::uint16_t n)
{
    return row(brevix::MacLabel, K, n);
}
inline MacroRow gotoLabel(std::uint16_t n)
{
    return row(brevix::MacGoto, K, n);
}
inline MacroRow comment(const QString &text)
{
    MacroRow r = row(brevix::MacComment);
    r.setComment(text);
    return r;
}

} // namespace macrotest
