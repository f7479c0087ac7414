#pragma once

#include "core/model/listpool.h"
#include "core/model/pagerecord.h"

#include <QByteArray>
#include <array>
#include <cstdint>
#include <memory>

namespace brevix::sim {

class PanelPictures;

constexpr int kSimSlotCount = kSlotCount;       // slots 0..200
constexpr int kListStringCount = kListPoolSize; // entries 0..5024; entry 0 is never used
constexpr int kKeyJumpEntries = 22;
constexpr int kFirstDynamicSlot = kFirstListSlot;
constexpr int kSlotTextWidth = 50;
constexpr int kListTextWidth = 30;

// One table per element attribute, as the page display reads them. Colours are Windows
// colour values (red in the low byte); texts are the image's bytes (GBK), cut to 50 bytes.
struct SlotTables
{
    std::array<std::uint8_t, kSimSlotCount> Kind{};
    std::array<std::uint16_t, kSimSlotCount> Left{}, Top{}, Width{}, Height{};
    std::array<std::uint16_t, kSimSlotCount> WordA{}, WordB{}, WordC{}, WordD{}, WordE{};
    std::array<std::uint8_t, kSimSlotCount> ByteA{}, ByteB{}, ByteC{}, ByteD{}, ByteE{};
    std::array<std::int32_t, kSimSlotCount> LongA{}, LongB{};
    std::array<std::uint32_t, kSimSlotCount> BackColor{}, ForeColor{};
    std::array<QByteArray, kSimSlotCount> TextA, TextB;
};

// Everything one decoded page block gives the display.
struct DecodedPage
{
    int pageNumber = -1;
    SlotTables tables;
    std::array<QByteArray, kListStringCount> ListStrings;
    QByteArray BackColorText = "0";
    std::array<std::uint8_t, kKeyJumpEntries> KeyJump{};
    // Why decoding stopped before the record count was reached (empty when it did not).
    QByteArray stopReason;
    // The panel's pictures, which picture elements show (none when not set).
    std::shared_ptr<const PanelPictures> pictures;
};

// The word area a register reads: its device index. Bit 7 of its address byte is the Float
// format, not a link.
constexpr int registerArea(std::uint8_t byteA)
{
    return (byteA >> 4) & 7;
}

// The word area of a dynamic text: device index (bits 8..10) and link (bit 11) of WordD.
constexpr int dynamicTextAreaOf(std::uint16_t wordD)
{
    return (wordD >> 8) & 0x0F;
}

// Where the state texts of a dynamic text in a slot live in ListStrings: the page record's
// list pool layout.
using brevix::ListLayout;
using brevix::listLayoutOfSlot;

// Entry of first-language (secondLanguage false) or second-language state j (1-based);
// -1 when the slot owns no list or the entry would lie outside the pool.
constexpr int listEntryIndex(int slot, int state, bool secondLanguage)
{
    return listPoolEntry(slot, secondLanguage ? 2 : 1, state);
}

} // namespace brevix::sim
