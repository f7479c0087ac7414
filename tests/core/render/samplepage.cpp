#include "samplepage.h"

#include "editing/placement.h"

namespace brevix::testing {

void placeElement(Project &project, int page, int slot, int kind, int left, int top, int width,
                  int height)
{
    writePlacementDefaults(project, page, slot, kind, left, top);
    PageRecord &r = project.record(page);
    r.Width[slot] = std::uint16_t(width);
    r.Height[slot] = std::uint16_t(height);
}

int fillSamplePage(Project &project)
{
    project.resetToNew();
    PageRecord &page = project.record(1);
    page.PageStrings[CustomSizeMark].setBytes("Y");
    page.PageStrings[CustomWidthText].setBytes("480");
    page.PageStrings[CustomHeightText].setBytes("272");
    page.PageStrings[BackColorText].setBytes("15790320"); // light grey, so white elements show

    struct Placement
    {
        int kind, left, top, width, height;
    };
    const Placement placements[] = {
        {1, 10, 10, 76, 26},     {2, 100, 10, 60, 26},    {3, 180, 10, 20, 20},
        {4, 220, 10, 200, 100},  {5, 440, 10, 20, 60},    {6, 10, 50, 16, 16},
        {7, 10, 80, 132, 32},    {8, 150, 80, 80, 32},    {9, 10, 120, 132, 32},
        {10, 150, 120, 180, 28}, {11, 340, 120, 158, 28}, {20, 10, 160, 100, 50},
        {21, 120, 160, 100, 50}, {22, 230, 160, 100, 50}, {25, 340, 160, 30, 100},
        {26, 380, 160, 50, 50},  {27, 440, 160, 40, 50},  {34, 10, 220, 80, 32},
    };
    int slot = 0;
    for (const Placement &p : placements)
        placeElement(project, 1, slot++, p.kind, p.left, p.top, p.width, p.height);
    return slot;
}

} // namespace brevix::testing
