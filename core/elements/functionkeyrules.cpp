#include "core/elements/functionkeyrules.h"

namespace brevix {

namespace {
constexpr std::uint16_t kTransparentBit = 1;
constexpr std::uint16_t kPasswordBit = 2;
constexpr std::uint16_t kPageJumpBit = 4;
constexpr std::uint16_t kBuiltInBit = 8;
} // namespace

FunctionKeyMode functionKeyMode(std::uint16_t wordD)
{
    if (wordD & kBuiltInBit)
        return FunctionKeyMode::BuiltIn;
    if (wordD & kPageJumpBit)
        return FunctionKeyMode::PageJump;
    return FunctionKeyMode::None;
}

std::uint16_t functionKeyWordD(bool transparent, bool password, FunctionKeyMode mode)
{
    std::uint16_t word = transparent ? kTransparentBit : 0;
    if (password)
        word |= kPasswordBit;
    if (mode == FunctionKeyMode::PageJump)
        word |= kPageJumpBit;
    else if (mode == FunctionKeyMode::BuiltIn)
        word |= kBuiltInBit;
    return word;
}

FunctionCaptions functionCaptions(int function)
{
    switch (function) {
    case 15:
        return {false, QStringLiteral("拼音输入"), QStringLiteral("Abc输入")};
    case 16:
        return {false, QStringLiteral("开"), QStringLiteral("ON")};
    default:
        return {function < kFirstFixedCaptionFunction, {}, {}};
    }
}

} // namespace brevix
