#pragma once

#include "core/model/pagerecord.h"

namespace brevix {

// Where the two state-text lists of an element lie in its page's list pool. Slots 135..149 own
// lists of 100 texts, slots 150..199 lists of 20; each element's first list is followed by its
// second. The editor, the builder and the simulator's reader all take the pool from here.
struct ListLayout
{
    int base = kFirstListSlot; // first slot of the block
    int offset = 0;            // pool entry before the block's first text
    int stride = 100;          // texts per list
};

constexpr ListLayout listLayoutOfSlot(int slot)
{
    return slot < kFirstShortListSlot ? ListLayout{kFirstListSlot, 0, 100}
                                      : ListLayout{kFirstShortListSlot, 3010, 20};
}

// Pool entry of text j (1-based) of list 1 or 2 of slot by the layout alone; -1 when slot is
// not 135..200, j is not 1..stride, or the entry lies past the pool. The editor never gives out
// slot 200, but a reader of an image may put an element there and keeps what fits.
constexpr int listPoolEntry(int slot, int list, int j)
{
    if (slot < kFirstListSlot || slot >= kSlotCount || (list != 1 && list != 2) || j < 1)
        return -1;
    const ListLayout l = listLayoutOfSlot(slot);
    if (j > l.stride)
        return -1;
    const int k = (slot - l.base) * 2 * l.stride + l.offset + (list == 2 ? l.stride : 0) + j;
    return k < kListPoolSize ? k : -1;
}

// Texts per list of an element the editor places in slot: 100 in 135..149, 20 in 150..199 and
// none elsewhere.
constexpr int listCapacity(int slot)
{
    return slot >= kFirstListSlot && slot < kUsableSlots ? listLayoutOfSlot(slot).stride : 0;
}

static_assert(listPoolEntry(135, 1, 1) == 1 && listPoolEntry(149, 2, 100) == 3000);
static_assert(listPoolEntry(150, 1, 1) == 3011 && listPoolEntry(199, 2, 20) == 5010);
static_assert(listPoolEntry(200, 1, 14) == 5024 && listPoolEntry(200, 2, 1) == -1);

} // namespace brevix
