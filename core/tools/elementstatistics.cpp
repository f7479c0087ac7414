#include "core/tools/elementstatistics.h"

#include "core/model/elementkind.h"

#include <iterator>
#include <map>

namespace brevix {

namespace {

using K = ElementKind;

constexpr ElementKind kListed[] = {
    K::Text,        K::Register,    K::Lamp,         K::TrendGraph, K::BarGraph, K::Picture,
    K::DynamicText, K::FunctionKey, K::AsciiChinese, K::Date,       K::Time,     K::Rectangle,
    K::Scale,       K::Ellipse,     K::Line,         K::BitSwitch,
};

} // namespace

PageStatistics countElements(const PageRecord &page)
{
    std::map<int, int> counts;
    PageStatistics stats;
    for (int s = 0; s < kSlotCount; ++s) {
        const int kind = page.Kind[s];
        if (kind == 0)
            continue;
        ++counts[isRectangleFamily(kind) ? kindCode(K::Rectangle) : kind];
        ++stats.total;
    }
    for (const ElementKind kind : kListed) {
        stats.kinds.push_back({kindCode(kind), counts[kindCode(kind)]});
        counts.erase(kindCode(kind));
    }
    for (const auto &[kind, count] : counts)
        stats.kinds.push_back({kind, count});
    return stats;
}

} // namespace brevix
