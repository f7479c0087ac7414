#include "cli/simulate/editorslots.h"

#include "core/model/elementkind.h"

#include <QJsonValue>
#include <QStringList>
#include <set>

namespace brevix::cli {

namespace {

constexpr int kCanvasMargin = 5; // stored positions carry the editor's canvas margin

bool isDateOrTime(int kind)
{
    return isKind(kind, ElementKind::Date) || isKind(kind, ElementKind::Time);
}

} // namespace

EditorSlots::EditorSlots(const Project &project, int page, const sim::SlotTables &t)
    : m_slots(std::size_t(sim::kSimSlotCount))
{
    if (page < 1 || page > kMaxPage || !project.PageExists(page))
        return;
    const PageRecord &r = project.record(page);
    std::set<int> taken;
    for (int s = 0; s < sim::kSimSlotCount; ++s) {
        if (t.Kind[s] == 0)
            continue;
        std::vector<int> same;
        for (int e = 0; e < kSlotCount; ++e) {
            if (r.Kind[e] == t.Kind[s] && !taken.count(e) &&
                int(r.Left[e]) - kCanvasMargin == t.Left[s] &&
                int(r.Top[e]) - kCanvasMargin == t.Top[s] && r.Width[e] == t.Width[s] &&
                r.Height[e] == t.Height[s])
                same.push_back(e);
        }
        if (same.size() == 1) {
            m_slots[std::size_t(s)] = same.front();
            taken.insert(same.front());
            continue;
        }
        if (!same.empty())
            continue; // two elements alike: which is which cannot be told
        std::vector<int> fields;
        for (int e = 0; e < kSlotCount; ++e) {
            const int x = int(r.Left[e]) - kCanvasMargin, y = int(r.Top[e]) - kCanvasMargin;
            if (isDateOrTime(r.Kind[e]) && t.Left[s] >= x && t.Left[s] < x + r.Width[e] &&
                t.Top[s] >= y && t.Top[s] < y + r.Height[e])
                fields.push_back(e);
        }
        if (fields.size() == 1)
            m_slots[std::size_t(s)] = fields.front();
    }
}

void addEditorPlace(QJsonObject &row, const Project &project, int page, std::optional<int> slot,
                    const LinkDevices *devices)
{
    if (!slot) {
        row.insert(QStringLiteral("editorSlot"), QJsonValue::Null);
        row.insert(QStringLiteral("address"), QJsonValue::Null);
        return;
    }
    row.insert(QStringLiteral("editorSlot"), *slot);
    QStringList addresses;
    if (devices) {
        const SlotValues v = Project::readSlot(project.record(page), *slot);
        for (const ElementAddress &a : elementAddresses(v))
            addresses << addressText(a, *devices);
    }
    row.insert(QStringLiteral("address"), addresses.isEmpty()
                                              ? QJsonValue(QJsonValue::Null)
                                              : QJsonValue(addresses.join(QLatin1Char(' '))));
}

} // namespace brevix::cli
