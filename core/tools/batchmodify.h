#pragma once

#include "core/model/project.h"
#include "core/text/message.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace brevix {

// What a batch modification changes: the pages themselves or every element of one kind.
enum class BatchTarget : std::uint8_t { Pages, Text, Register, DynamicText, Rectangle };
constexpr int kBatchTargetCount = 5;

// The attributes in the order of their tick boxes.
enum class BatchAttribute : std::uint8_t {
    Back,        // colour: page background, element background, rectangle edge
    Front,       // colour: element text colour, rectangle fill
    Width,       // 8..320 pixels
    Height,      // 8..240 pixels
    Border,      // 0 none, 1 normal, 2 3D
    Font,        // 0 16X16, 1 24X24, 2 32X32
    Alignment,   // 0 left, 1 centre, 2 right
    Transparent, // 0 off, 1 on
    Password,    // 0 off, 1 on
    Level,       // 0..5
};
constexpr int kBatchAttributeCount = 10;

// The element kind a target selects; 0 for the pages.
int batchTargetKind(BatchTarget target);
// The target's caption ("画面", "文本", ...).
Message batchTargetCaption(BatchTarget target);
// The attributes a target offers. A register has no transparent background: the bit the other
// kinds use for it is the register's leading-zeros flag, so it is not offered there.
std::vector<BatchAttribute> batchAttributes(BatchTarget target);
bool batchOffers(BatchTarget target, BatchAttribute attribute);
// The attribute's caption for the target ("背景:", or "边线:" for rectangles).
Message batchAttributeCaption(BatchTarget target, BatchAttribute attribute);
// The lowest and highest value an attribute takes.
struct ValueRange
{
    int low = 0;
    int high = 0;
};
ValueRange batchValueRange(BatchAttribute attribute);

struct BatchChange
{
    BatchTarget target = BatchTarget::Pages;
    // A value for every ticked attribute; unticked ones stay as they are.
    std::array<std::optional<int>, kBatchAttributeCount> values{};
    int firstPage = 1;
    int lastPage = 50;

    void set(BatchAttribute a, int value) { values[std::size_t(a)] = value; }
    const std::optional<int> &value(BatchAttribute a) const { return values[std::size_t(a)]; }
};

// Why the change cannot run: no attribute ticked, an end page below the start page, a page or a
// value outside its range. Ticked attributes the target does not offer are ignored.
Result checkBatchChange(const BatchChange &change);
Message noAttributeWarning();
Message endBeforeStartWarning();

// The question asked before the change, listing the target and every ticked attribute.
Message batchConfirmation(const BatchChange &change);

struct BatchOutcome
{
    int pages = 0;    // pages in use in the range that were visited
    int elements = 0; // elements changed (0 for the pages target)
};

// Writes every ticked attribute into the pages in use from firstPage to lastPage: the page
// background, or the fields of every element of the target's kind. Other fields and the other
// bits of the style and flag words are kept. Nothing is written when the check fails.
BatchOutcome applyBatchChange(Project &project, const BatchChange &change);

} // namespace brevix
