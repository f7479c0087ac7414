// Snapping to the grid dots: positions, handles, and the dialog's crosswise pitch.
#include "core/editing/snap.h"

#include "core/editing/geometry.h"

#include <gtest/gtest.h>

namespace brevix {
namespace {

TEST(GridPitch, FollowsTheDotsAsDrawn)
{
    // The dialog's "X:" value is the vertical distance of the dots, "Y:" the horizontal one.
    const GridPitch pitch = gridPitchFromDialog(16, 32);
    EXPECT_EQ(pitch.x, 32);
    EXPECT_EQ(pitch.y, 16);
    // A broken value never divides by zero.
    EXPECT_EQ(gridPitchFromDialog(0, -3).x, 1);
}

struct SnapCase
{
    QPoint pos; // editor coordinates
    QPoint expected;
};

class SnapPointTest : public ::testing::TestWithParam<SnapCase>
{
};

TEST_P(SnapPointTest, NearestDot)
{
    const GridPitch pitch{10, 8};
    EXPECT_EQ(snapPoint(GetParam().pos, pitch), GetParam().expected);
}

// Dots lie at page 0, 10, 20.. across and 0, 8, 16.. down, i.e. editor 5, 15, 25.. and 5, 13..
INSTANTIATE_TEST_SUITE_P(Table, SnapPointTest,
                         ::testing::Values(SnapCase{{5, 5}, {5, 5}},       // on a dot
                                           SnapCase{{9, 8}, {5, 5}},       // just below half
                                           SnapCase{{10, 9}, {15, 13}},    // half rounds up
                                           SnapCase{{27, 20}, {25, 21}},   // nearest either way
                                           SnapCase{{2, 3}, {5, 5}},       // in the margin
                                           SnapCase{{-6, -4}, {-5, -3}})); // left of the page

TEST(SnapHandle, MovedEdgeLandsOnTheGrid)
{
    const GridPitch pitch{10, 10};
    // A handle's moved edge is its top-left + 2: a handle at 31 moves the edge to 33 -> 35.
    EXPECT_EQ(snapHandle(QPoint(31, 31), pitch), QPoint(33, 33));
    const QPoint h = snapHandle(QPoint(58, 44), pitch);
    EXPECT_EQ((h.x() + 2 - kCanvasMargin) % 10, 0);
    EXPECT_EQ((h.y() + 2 - kCanvasMargin) % 10, 0);
}

} // namespace
} // namespace brevix
