// Counting a page's elements by kind.
#include "core/tools/elementstatistics.h"

#include "core/model/elementkind.h"

#include <gtest/gtest.h>
#include <memory>

using namespace brevix;

namespace {

// Returns the count listed for kind, or -1 when the kind has no entry in stats.kinds; this tells a
// kind folded into another apart from a listed kind whose count is zero.
int countOf(const PageStatistics &stats, int kind)
{
    for (const KindCount &k : stats.kinds)
        if (k.kind == kind)
            return k.count;
    return -1;
}

} // namespace

TEST(ElementStatistics, CountsNamedKindsInOrderAndEveryElementInTheTotal)
{
    auto page = std::make_unique<PageRecord>();
    // Expected tallies from these ten slots plus slot 200: kind 1 has four, kind 3 has two, kinds
    // 20, 22 and 24 give three under 20, kinds 17 and 34 have one each, and there are 11 in all.
    const int kinds[] = {1, 1, 1, 3, 3, 20, 22, 24, 17, 34};
    int slot = 0;
    for (int kind : kinds)
        page->Kind[slot++] = std::uint8_t(kind);
    page->Kind[200] = 1; // the last slot counts too

    const PageStatistics stats = countElements(*page);
    EXPECT_EQ(countOf(stats, 1), 4);
    EXPECT_EQ(countOf(stats, 3), 2);
    EXPECT_EQ(countOf(stats, 20), 3); // the rectangle variants count as rectangles
    EXPECT_EQ(countOf(stats, 22), -1);
    EXPECT_EQ(countOf(stats, 34), 1);
    EXPECT_EQ(countOf(stats, 17), 1); // unnamed, listed after the named kinds
    EXPECT_EQ(countOf(stats, 2), 0);
    EXPECT_EQ(stats.total, 11);
    ASSERT_EQ(stats.kinds.size(), 17u);
    EXPECT_EQ(stats.kinds.front().kind, 1);
    EXPECT_EQ(stats.kinds[15].kind, kindCode(ElementKind::BitSwitch));
    EXPECT_EQ(stats.kinds[16].kind, 17);
}

TEST(ElementStatistics, EmptyPageListsTheNamedKindsWithZero)
{
    auto page = std::make_unique<PageRecord>();
    const PageStatistics stats = countElements(*page);
    EXPECT_EQ(stats.total, 0);
    // An empty page still lists all 16 named kinds, each at zero, and no unnamed one.
    ASSERT_EQ(stats.kinds.size(), 16u);
    for (const KindCount &k : stats.kinds)
        EXPECT_EQ(k.count, 0) << k.kind;
}
