#pragma once

#include "core/model/pagerecord.h"

#include <vector>

namespace brevix {

// Elements of one kind on a page.
struct KindCount
{
    int kind = 0; // the kind's code; the rectangle variants 21..24 count as 20
    int count = 0;
};

struct PageStatistics
{
    // Every named kind in the order the statistics list them (text .. time, rectangle, scale,
    // ellipse, line, bit switch), zero counts included, then each unnamed code the page holds.
    std::vector<KindCount> kinds;
    int total = 0; // every element of the page, named or not
};

PageStatistics countElements(const PageRecord &page);

} // namespace brevix
