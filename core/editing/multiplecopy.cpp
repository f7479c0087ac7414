#include "core/editing/multiplecopy.h"

#include "core/editing/geometry.h"
#include "core/editing/paste.h"

#include <memory>

namespace brevix {

namespace {

bool inRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

// The grid cells in placing order, the original's cell (0, 0) left out.
std::vector<QPoint> cellOrder(const MultipleCopySettings &s)
{
    std::vector<QPoint> cells;
    const int outer = s.horizontal ? s.rows : s.columns;
    const int inner = s.horizontal ? s.columns : s.rows;
    for (int o = 0; o < outer; ++o) {
        for (int i = 0; i < inner; ++i) {
            if (o == 0 && i == 0)
                continue;
            cells.push_back(s.horizontal ? QPoint(i, o) : QPoint(o, i));
        }
    }
    return cells;
}

Message addressEndMessage(const ElementAddress &last, const LinkDevices &devices, int made)
{
    const QString at = addressText(last, devices);
    return {QStringLiteral("递增地址超出元件的最大编号: %1 之后没有地址 (只能复制 %2 个) ！")
                .arg(at)
                .arg(made),
            QStringLiteral("The addresses pass the device's highest number: nothing follows %1 "
                           "(only %2 copies fit)!")
                .arg(at)
                .arg(made)};
}

} // namespace

void writeCopyAddress(SlotValues &element, const ElementAddress &address)
{
    element.WordA = std::uint16_t(address.number);
    if (address.space == AddressSpace::Bit)
        element.ByteA = std::uint8_t((element.ByteA & 0xF0) | (address.bit & 0x0F));
}

MultipleCopyPlan planMultipleCopy(const SlotValues &element, const MultipleCopySettings &settings,
                                  const LinkDevices &devices)
{
    MultipleCopyPlan plan;
    if (!inRange(settings.columns, 1, kCopyCountMax) || !inRange(settings.rows, 1, kCopyCountMax) ||
        !inRange(settings.horizontalGap, 1, kCopyGapMax) ||
        !inRange(settings.verticalGap, 1, kCopyGapMax)) {
        plan.problem = Message{QStringLiteral("个数须在 1..%1 之间, 距离须在 1..%2 之间 ！")
                                   .arg(kCopyCountMax)
                                   .arg(kCopyGapMax),
                               QStringLiteral("Counts must be 1..%1 and distances 1..%2!")
                                   .arg(kCopyCountMax)
                                   .arg(kCopyGapMax)};
        return plan;
    }
    std::optional<ElementAddress> address;
    if (settings.stepAddress && copyStepsAddress(element.Kind)) {
        const std::vector<ElementAddress> addresses = elementAddresses(element);
        if (!addresses.empty() && std::string_view(addresses.front().field) == "WordA")
            address = addresses.front();
    }
    const int stepX = element.Width + settings.horizontalGap;
    const int stepY = element.Height + settings.verticalGap;
    for (const QPoint &cell : cellOrder(settings)) {
        PlannedCopy copy;
        copy.topLeft = QPoint(element.Left + cell.x() * stepX, element.Top + cell.y() * stepY);
        if (address) {
            const AddressStep step = nextCopyAddress(*address, devices);
            if (!step.advanced) {
                plan.problem = addressEndMessage(*address, devices, int(plan.copies.size()));
                plan.copies.clear();
                return plan;
            }
            address = step.address;
            copy.address = address;
        }
        plan.copies.push_back(copy);
    }
    return plan;
}

MultipleCopyOutcome multipleCopy(Project &project, int page, int slot,
                                 const MultipleCopySettings &settings, QSize pageSize,
                                 const LinkDevices &devices)
{
    MultipleCopyOutcome outcome;
    if (slot < 0 || slot >= kSlotCount || project.record(page).Kind[slot] == 0) {
        outcome.result = Result::failure(QStringLiteral("没有选择元件 ！"),
                                         QStringLiteral("No element is selected!"));
        return outcome;
    }
    const SlotValues original = Project::readSlot(project.record(page), slot);
    const MultipleCopyPlan plan = planMultipleCopy(original, settings, devices);
    outcome.wanted = int(plan.copies.size());
    if (plan.problem) {
        outcome.result = Result::failure(*plan.problem);
        return outcome;
    }
    // The page as it was: the source of every copy (its list texts included), and what the page
    // goes back to when it has no room for all of them.
    auto before = std::make_unique<PageRecord>();
    Project::CopyRecord(*before, project.record(page));
    const int currentSlot = project.currentSlot;
    for (const PlannedCopy &copy : plan.copies) {
        const std::optional<int> placed = Paste1PcsOrgan(project, page, *before, slot, pageSize);
        if (!placed) {
            outcome.room = int(outcome.newSlots.size());
            outcome.newSlots.clear();
            Project::CopyRecord(project.record(page), *before);
            // The paste stepped the source's position in the copy it read from.
            Project::writeSlot(project.record(page), slot, original);
            project.currentSlot = currentSlot;
            outcome.result = Result::failure(Project::pageFullWarning());
            return outcome;
        }
        PageRecord &record = project.record(page);
        SlotValues values = Project::readSlot(record, *placed);
        values.Left = std::uint16_t(copy.topLeft.x());
        values.Top = std::uint16_t(copy.topLeft.y());
        if (copy.address)
            writeCopyAddress(values, *copy.address);
        Project::writeSlot(record, *placed, values);
        keepOnPage(record, *placed, pageSize);
        outcome.newSlots.push_back(*placed);
    }
    project.currentSlot = currentSlot;
    outcome.room = outcome.wanted;
    outcome.result = Result::success();
    return outcome;
}

} // namespace brevix
