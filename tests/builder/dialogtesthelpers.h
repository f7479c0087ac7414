#pragma once

#include "core/model/project.h"

#include "tests/support/modalexpect.h"

#include <cstring>

inline bool sameRecord(const brevix::PageRecord &a, const brevix::PageRecord &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A project with page 1 and an element of kind in slot.
inline void placeElement(brevix::Project &project, int slot, int kind)
{
    project.resetToNew();
    brevix::PageRecord &r = project.record(1);
    r.Kind[slot] = static_cast<std::uint8_t>(kind);
    r.Left[slot] = 45;
    r.Top[slot] = 30;
    r.Width[slot] = 120;
    r.Height[slot] = 24;
    r.MoveLock[slot] = 1;
    r.BackColor[slot] = 0x00C0C0C0;
    r.ForeColor[slot] = 0x000000FF;
}
