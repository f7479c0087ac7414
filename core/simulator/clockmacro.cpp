#include "core/simulator/clockmacro.h"

#include "core/macros/macroencoder.h"
#include "core/macros/macrorow.h"

#include <optional>

namespace brevix::sim {

namespace {

constexpr int kRegisterArea = 0; // link 1, first word device

struct Width
{
    bool doubleWord;
    bool isSigned;
    std::uint32_t mask() const { return doubleWord ? 0xFFFFFFFFu : 0xFFFFu; }
    int bits() const { return doubleWord ? 32 : 16; }
    // The value as a number of this width: sign-extended when signed.
    std::int64_t interpret(std::uint32_t raw) const
    {
        raw &= mask();
        if (!isSigned)
            return raw;
        return doubleWord ? std::int64_t(std::int32_t(raw)) : std::int64_t(std::int16_t(raw));
    }
};

class Pass
{
public:
    Pass(const std::vector<MacroInstruction> &macro, RegisterMemory &memory)
        : m_macro(macro), m_memory(memory)
    {
    }

    MacroPassResult run()
    {
        MacroPassResult result;
        std::size_t pc = 0;
        while (pc < m_macro.size()) {
            if (result.steps == kMacroStepLimit) {
                result.stepLimitReached = true;
                break;
            }
            ++result.steps;
            const MacroInstruction &in = m_macro[pc];
            const Width w{(in.flags & kMacroDoubleWord) != 0, (in.flags & kMacroSigned) != 0};
            std::optional<std::uint16_t> jumpLabel;
            switch (in.code) {
            case MacAdd:
            case MacSub:
            case MacMul:
            case MacDiv:
            case MacMod:
            case MacOr:
            case MacAnd:
            case MacXor:
            case MacShl:
            case MacShr:
                arithmetic(in, w);
                break;
            case MacMov:
                store(in, w, std::uint32_t(operand(in, 1, w)));
                break;
            case MacIfEq:
            case MacIfNe:
            case MacIfGt:
            case MacIfGe:
            case MacIfLt:
            case MacIfLe:
                if (compare(in.code, w.interpret(std::uint32_t(operand(in, 0, w))),
                            w.interpret(std::uint32_t(operand(in, 1, w)))))
                    jumpLabel = in.a[2];
                break;
            case MacGoto:
                jumpLabel = in.a[0];
                break;
            case MacEnd:
                return result;
            default: // LABEL and codes the panel does not execute
                break;
            }
            if (jumpLabel) {
                const std::optional<std::size_t> target = labelIndex(*jumpLabel);
                if (!target) {
                    result.missingLabel = true;
                    return result;
                }
                pc = *target + 1;
            } else {
                ++pc;
            }
        }
        return result;
    }

private:
    bool isRegister(const MacroInstruction &in, int i) const { return (in.flags >> (2 + i)) & 1; }

    // Operand i as raw bits of the instruction's width (a constant is 16 bits, sign-extended
    // to a double word when the row is signed).
    std::int64_t operand(const MacroInstruction &in, int i, const Width &w) const
    {
        const std::uint16_t v = in.a[i];
        if (isRegister(in, i))
            return w.doubleWord ? m_memory.word32(kRegisterArea, v)
                                : m_memory.word(kRegisterArea, v);
        if (w.isSigned)
            return std::int64_t(std::int16_t(v)) & w.mask();
        return v;
    }

    void store(const MacroInstruction &in, const Width &w, std::uint32_t value)
    {
        // A1 is always a register; a constant there (only in a hand-made image) writes nothing.
        if (!isRegister(in, 0))
            return;
        if (w.doubleWord)
            m_memory.setWord32(kRegisterArea, in.a[0], value);
        else
            m_memory.setWord(kRegisterArea, in.a[0], std::uint16_t(value));
    }

    void arithmetic(const MacroInstruction &in, const Width &w)
    {
        const std::uint32_t rawB = std::uint32_t(operand(in, 1, w));
        const std::uint32_t rawC = std::uint32_t(operand(in, 2, w));
        const std::int64_t b = w.interpret(rawB), c = w.interpret(rawC);
        std::int64_t r = 0;
        switch (in.code) {
        case MacAdd:
            r = b + c;
            break;
        case MacSub:
            r = b - c;
            break;
        case MacMul: // the low bits of the product are the same signed or not
            r = std::int64_t(std::uint64_t(b) * std::uint64_t(c));
            break;
        case MacDiv:
        case MacMod:
            // Division by zero leaves the target as it was.
            if (c == 0)
                return;
            r = in.code == MacDiv ? b / c : b % c;
            break;
        case MacOr:
            r = rawB | rawC;
            break;
        case MacAnd:
            r = rawB & rawC;
            break;
        case MacXor:
            r = rawB ^ rawC;
            break;
        case MacShl:
        case MacShr: {
            const std::uint32_t count = rawC & w.mask();
            const std::uint32_t v = rawB & w.mask();
            if (count >= std::uint32_t(w.bits()))
                r = 0;
            else
                r = in.code == MacShl ? std::int64_t(std::uint64_t(v) << count) : (v >> count);
            break;
        }
        default:
            return;
        }
        // Results wrap to the width, as the panel's registers do.
        store(in, w, std::uint32_t(std::uint64_t(r) & w.mask()));
    }

    static bool compare(std::uint8_t code, std::int64_t a, std::int64_t b)
    {
        switch (code) {
        case MacIfEq:
            return a == b;
        case MacIfNe:
            return a != b;
        case MacIfGt:
            return a > b;
        case MacIfGe:
            return a >= b;
        case MacIfLt:
            return a < b;
        default:
            return a <= b;
        }
    }

    std::optional<std::size_t> labelIndex(std::uint16_t label) const
    {
        for (std::size_t i = 0; i < m_macro.size(); ++i)
            if (m_macro[i].code == MacLabel && m_macro[i].a[0] == label)
                return i;
        return std::nullopt;
    }

    const std::vector<MacroInstruction> &m_macro;
    RegisterMemory &m_memory;
};

} // namespace

std::vector<MacroInstruction> readClockMacro(const DownloadImage &image)
{
    const qsizetype at = kMacroAreaOffset;
    const int n = image.byteAt(at + 2);
    const bool header = image.byteAt(at) == 0x16 && image.byteAt(at + 1) == 0xE9 &&
                        image.byteAt(at + 3) == n && image.byteAt(at + 4) == 0xE9 &&
                        image.byteAt(at + 5) == 0x16;
    if (!header || n < 1 || n > kMacroMaxCompiled)
        return {};
    std::vector<MacroInstruction> macro(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const qsizetype r = at + 6 + 8 * k;
        MacroInstruction &in = macro[std::size_t(k)];
        in.code = image.byteAt(r);
        in.flags = image.byteAt(r + 1);
        for (int i = 0; i < 3; ++i)
            in.a[i] =
                std::uint16_t(image.byteAt(r + 2 + 2 * i) | (image.byteAt(r + 3 + 2 * i) << 8));
    }
    return macro;
}

MacroPassResult runClockMacroPass(const std::vector<MacroInstruction> &macro,
                                  RegisterMemory &memory)
{
    return Pass(macro, memory).run();
}

} // namespace brevix::sim
