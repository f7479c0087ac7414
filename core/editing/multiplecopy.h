#pragma once

#include "core/model/project.h"
#include "core/text/message.h"
#include "core/tools/addressusage.h"

#include <QPoint>
#include <QSize>
#include <optional>
#include <vector>

namespace brevix {

// How the copies of one element are laid out: a grid of columns x rows with the original in the
// top-left cell, the given gaps between neighbours, and optionally the address counting on from
// copy to copy along the rows (horizontal) or down the columns (vertical).
struct MultipleCopySettings
{
    int columns = 2;       // 1..10
    int rows = 2;          // 1..10
    int horizontalGap = 5; // 1..50 pixels
    int verticalGap = 5;   // 1..50 pixels
    bool stepAddress = true;
    bool horizontal = true;
};

// Setting ranges as the window offers them; a plan outside them is refused.
constexpr int kCopyCountMax = 10;
constexpr int kCopyGapMax = 50;

// One copy: where it goes (stored coordinates, before it is kept on the page) and, when the
// address steps, the address it gets.
struct PlannedCopy
{
    QPoint topLeft;
    std::optional<ElementAddress> address;
};

struct MultipleCopyPlan
{
    std::vector<PlannedCopy> copies; // in placing order, the original's cell left out
    std::optional<Message> problem;  // set when the copies cannot be made as asked
};

// The copies of element, in placing order. The address steps in the device's own numbering
// (octal, hexadecimal, word.bit); running past the device's highest number is a problem rather
// than copies that silently share the last address.
MultipleCopyPlan planMultipleCopy(const SlotValues &element, const MultipleCopySettings &settings,
                                  const LinkDevices &devices);

struct MultipleCopyOutcome
{
    Result result;
    std::vector<int> newSlots; // the new slots, in placing order; empty when refused
    int wanted = 0;            // copies the settings ask for
    int room = 0;              // copies the page had free slots for (when refused for lack of them)
};

// Places the copies of slot on page: each takes a free slot of the element's kind (list texts
// are copied as a paste copies them), is kept wholly on the page (copies past the right or
// bottom edge stand at the edge) and gets its stepped address. When the page has no room for
// every copy, or the plan has a problem, nothing is placed and the page is left as it was.
MultipleCopyOutcome multipleCopy(Project &project, int page, int slot,
                                 const MultipleCopySettings &settings, QSize pageSize,
                                 const LinkDevices &devices);

// Writes an address's number (and bit) back into the element it was read from.
void writeCopyAddress(SlotValues &element, const ElementAddress &address);

} // namespace brevix
