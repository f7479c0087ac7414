#pragma once

#include "core/model/project.h"

namespace brevix {

// Calls visit(page, slot, values) for every element of every page in use, in page and slot
// order: the walk the tools and the check share.
template <typename Visit> void forEachElement(const Project &project, Visit &&visit)
{
    for (int page = 1; page <= kMaxPage; ++page) {
        if (!project.PageExists(page))
            continue;
        const PageRecord &record = project.record(page);
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (record.Kind[slot] != 0)
                visit(page, slot, Project::readSlot(record, slot));
        }
    }
}

} // namespace brevix
