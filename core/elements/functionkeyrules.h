#pragma once

#include <QString>
#include <cstdint>

namespace brevix {

// What a function key does when touched, from WordD bits 2 (page jump) and 3 (built-in
// function). With both set the built-in function wins; with neither the key does nothing.
enum class FunctionKeyMode { None, PageJump, BuiltIn };

FunctionKeyMode functionKeyMode(std::uint16_t wordD);
// WordD as the dialog writes it: bit 0 transparent, bit 1 password, bit 2 or 3 the mode.
std::uint16_t functionKeyWordD(bool transparent, bool password, FunctionKeyMode mode);

// The built-in functions from this index on carry fixed captions that cannot be edited.
constexpr int kFirstFixedCaptionFunction = 15;

// The captions a built-in function gives its key: entry 15 (input method) and 16 (on) have
// their own; every other entry keeps what the user typed (empty texts then).
struct FunctionCaptions
{
    bool editable = true;
    QString languageOne;
    QString languageTwo;
};
FunctionCaptions functionCaptions(int function);

} // namespace brevix
