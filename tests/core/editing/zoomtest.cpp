// Zoom steps and the mapping of zoomed pointer positions to page pixels.
#include "core/editing/zoom.h"

#include <gtest/gtest.h>

namespace brevix {
namespace {

TEST(NextZoom, StepsAndEnds)
{
    struct Case
    {
        int from, direction, expected;
    } const cases[] = {
        {100, 1, 150}, {100, -1, 50},  {400, 1, 400},
        {25, -1, 25},  {120, 1, 150},  {120, -1, 100}, // between steps: the neighbouring step
        {10, 1, 25},   {999, -1, 400},                 // outside the range: back to its end
    };
    for (const Case &c : cases)
        EXPECT_EQ(nextZoom(c.from, c.direction), c.expected) << c.from << " " << c.direction;
    EXPECT_EQ(boundZoom(10), 25);
    EXPECT_EQ(boundZoom(1000), 400);
}

TEST(CanvasToEditor, ThePagePixelUnderThePointer)
{
    struct Case
    {
        QPointF canvas;
        int percent;
        QPoint expected;
    } const cases[] = {
        {{21, 21}, 100, {21, 21}}, {{20, 21}, 50, {40, 42}},
        {{81, 83}, 200, {40, 41}}, // both halves of a doubled pixel are that pixel
        {{80, 80}, 200, {40, 40}}, {{403, 7}, 400, {100, 1}},
        {{10, 10}, 25, {40, 40}},  {{-1, -1}, 200, {-1, -1}}, // left of the canvas stays left of it
    };
    for (const Case &c : cases)
        EXPECT_EQ(canvasToEditor(c.canvas, c.percent), c.expected) << c.percent;
}

TEST(ZoomedSize, PartPixelsCount)
{
    EXPECT_EQ(zoomedSize(QSize(810, 490), 50), QSize(405, 245));
    EXPECT_EQ(zoomedSize(QSize(811, 491), 25), QSize(203, 123));
    EXPECT_EQ(zoomedSize(QSize(810, 490), 100), QSize(810, 490));
}

} // namespace
} // namespace brevix
