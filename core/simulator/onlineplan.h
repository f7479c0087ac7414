#pragma once

#include "core/simulator/downloadimage.h"
#include "core/simulator/pagetables.h"
#include "core/simulator/registermemory.h"

#include <cstdint>
#include <vector>

namespace brevix::sim {

// The Modbus tables the first link's devices live in, for the family where the panel polls the
// controller ("Modbus RTU Master"): word devices 4x (holding) and 3x (input registers), bit
// devices 0x (coils), 4x.bit and 3x.bit (one bit of a holding or input register).
enum class ModbusTable { Coils, Holding, Input };

// One value the shown page needs from the controller: `count` registers (1, or 2 for a 32-bit
// value, low word first) or one coil, or bit `bit` of one register; and where the page reads
// it in the simulated memory.
struct OnlineItem
{
    ModbusTable table = ModbusTable::Holding;
    int address = 0;
    int count = 1;
    int bit = -1;       // >= 0: one bit of the register
    BitLocation mirror; // where the page reads a bit (coils and register bits)
    int wordArea = 0;   // where the page reads words
    bool isBit() const { return table == ModbusTable::Coils || bit >= 0; }
    bool writable() const { return table != ModbusTable::Input; }
    bool operator==(const OnlineItem &o) const
    {
        return table == o.table && address == o.address && count == o.count && bit == o.bit;
    }
};

// The items of a page, without duplicates. Elements of the second link and devices the family
// does not have stay on the simulated memory.
std::vector<OnlineItem> onlineItems(const DecodedPage &page, const DownloadImage &image);

// The value of an item as the page sees it now (a bit is 0 or 1; 32 bits low word first).
std::uint32_t mirroredValue(const RegisterMemory &memory, const OnlineItem &item);
void setMirroredValue(RegisterMemory &memory, const OnlineItem &item, std::uint32_t value);

// A contiguous read of one table.
struct OnlineBlock
{
    ModbusTable table = ModbusTable::Holding;
    int address = 0;
    int count = 0;
};
// The reads that cover every item: neighbours closer than a few addresses share a request,
// within the sizes one request may carry (125 registers, 2000 coils).
std::vector<OnlineBlock> onlineBlocks(const std::vector<OnlineItem> &items);

} // namespace brevix::sim
