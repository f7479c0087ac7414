#pragma once

#include "core/model/elementkind.h"
#include "core/model/pagerecord.h"

#include <algorithm>
#include <bitset>

namespace brevix {

// The slot each record of a compiled page takes when the page is read back, in image order:
// dynamic texts fill the list slots from 135 up; every other record fills 0..134 and then the
// free slots above the lists, never one a dynamic text already holds. The simulator's reader
// places records by it and the compile check uses it to foresee where an element lands.
class RecordSlots
{
public:
    // The slot of the next record of type; -1 when no slot is left.
    int next(int type)
    {
        const bool list = isKind(type, ElementKind::DynamicText);
        int slot = 0;
        if (list) {
            m_nextListSlot = firstFreeFrom(m_nextListSlot);
            slot = m_nextListSlot;
        } else {
            slot = m_nextSlot < kFirstListSlot
                       ? m_nextSlot
                       : firstFreeFrom(std::max(m_nextSlot, m_nextListSlot));
        }
        if (slot >= kSlotCount)
            return -1;
        m_taken.set(std::size_t(slot));
        (list ? m_nextListSlot : m_nextSlot) = slot + 1;
        return slot;
    }

private:
    int firstFreeFrom(int from) const
    {
        while (from < kSlotCount && m_taken[std::size_t(from)])
            ++from;
        return from;
    }

    std::bitset<kSlotCount> m_taken;
    int m_nextSlot = 0;
    int m_nextListSlot = kFirstListSlot;
};

} // namespace brevix
