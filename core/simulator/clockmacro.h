#pragma once

#include "core/simulator/downloadimage.h"
#include "core/simulator/registermemory.h"

#include <cstdint>
#include <vector>

namespace brevix::sim {

// One compiled clock-macro instruction as the download image carries it.
struct MacroInstruction
{
    std::uint8_t code = 0;
    std::uint8_t flags = 0; // bit 0 double word, bit 1 signed, bits 2..4: A1..A3 are registers
    std::uint16_t a[3] = {};
};

// The clock macro of an image: empty when the area has no valid header (no macro compiled).
std::vector<MacroInstruction> readClockMacro(const DownloadImage &image);

// Instructions one pass may execute before it is stopped: a macro whose jumps never reach END
// must not freeze the panel, so the pass ends and the next tick starts again from the top.
constexpr int kMacroStepLimit = 10000;

struct MacroPassResult
{
    int steps = 0;
    bool stepLimitReached = false;
    bool missingLabel = false; // a jump named a label that is not there: the pass ended
};

// Runs the macro once from its first instruction on link 1's first word area ("D" registers),
// as the panel does every 100 ms.
MacroPassResult runClockMacroPass(const std::vector<MacroInstruction> &macro,
                                  RegisterMemory &memory);

} // namespace brevix::sim
