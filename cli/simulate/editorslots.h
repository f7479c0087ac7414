#pragma once

#include "core/model/project.h"
#include "core/simulator/pagetables.h"
#include "core/tools/addressusage.h"

#include <QJsonObject>
#include <optional>

namespace brevix::cli {

// Which element of the project a compiled record came from. A record carries its kind and
// rectangle, not the editor's slot, so records are matched by kind and rectangle; the parts a
// date or time field is compiled into belong to the field whose rectangle holds them.
class EditorSlots
{
public:
    EditorSlots(const Project &project, int page, const sim::SlotTables &tables);
    // The editor slot of record s; nothing when no element matches it alone.
    std::optional<int> slotOf(int s) const { return m_slots[std::size_t(s)]; }

private:
    std::vector<std::optional<int>> m_slots;
};

// The editor's page slot and the address as the user writes it, for a --dump row.
void addEditorPlace(QJsonObject &row, const Project &project, int page, std::optional<int> slot,
                    const LinkDevices *devices);

} // namespace brevix::cli
