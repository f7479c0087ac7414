/*
 * Builds test pages the way the editor would. placeElement writes the editor's defaults for an
 * element and then overrides its size. fillSamplePage resets a project and lays out one element of
 * each listed kind on page 1 of a 480 x 272 page, slot by slot from 0. The render command tests
 * save this page and compare the command's output with an in-process drawing of it.
 */
#include "tests/core/render/samplepage.h"

#include "core/editing/placement.h"
#include "core/model/elementkind.h"

namespace brevix::testing {

void placeElement(Project &project, int page, int slot, int kind, int left, int top, int width,
                  int height)
{
    // The defaults are written first, so the width and height written after them replace whatever
    // size the defaults gave.
    writePlacementDefaults(project, page, slot, kind, left, top);
    PageRecord &r = project.record(page);
    // Sizes are cut to 16 bits, so a width above 65535 wraps.
    r.Width[slot] = std::uint16_t(width);
    r.Height[slot] = std::uint16_t(height);
}

int fillSamplePage(Project &project)
{
    // resetToNew discards any earlier content, so every call starts from the same project.
    project.resetToNew();
    PageRecord &page = project.record(1);
    page.PageStrings[CustomSizeMark].setBytes("Y");
    page.PageStrings[CustomWidthText].setBytes("480");
    page.PageStrings[CustomHeightText].setBytes("272");
    page.PageStrings[BackColorText].setBytes("15790320"); // light grey, so white elements show

    struct Placement
    {
        ElementKind kind;
        int left, top, width, height;
    };
    const Placement placements[] = {
        {ElementKind::Text, 10, 10, 76, 26},
        {ElementKind::Register, 100, 10, 60, 26},
        {ElementKind::Lamp, 180, 10, 20, 20},
        {ElementKind::TrendGraph, 220, 10, 200, 100},
        {ElementKind::BarGraph, 440, 10, 20, 60},
        {ElementKind::Picture, 10, 50, 16, 16},
        {ElementKind::DynamicText, 10, 80, 132, 32},
        {ElementKind::FunctionKey, 150, 80, 80, 32},
        {ElementKind::AsciiChinese, 10, 120, 132, 32},
        {ElementKind::Date, 150, 120, 180, 28},
        {ElementKind::Time, 340, 120, 158, 28},
        {ElementKind::Rectangle, 10, 160, 100, 50},
        {ElementKind::Rectangle21, 120, 160, 100, 50},
        {ElementKind::Rectangle22, 230, 160, 100, 50},
        {ElementKind::Scale, 340, 160, 30, 100},
        {ElementKind::Ellipse, 380, 160, 50, 50},
        {ElementKind::Line, 440, 160, 40, 50},
        {ElementKind::BitSwitch, 10, 220, 80, 32},
    };
    // slot counts the placements, so the function returns 18, the length of the array.
    int slot = 0;
    for (const Placement &p : placements)
        placeElement(project, 1, slot++, kindCode(p.kind), p.left, p.top, p.width, p.height);
    return slot;
}

} // namespace brevix::testing
