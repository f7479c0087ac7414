#include "builder/editor/elementdialogs.h"

#include "core/model/project.h"

namespace brevix {

bool ElementDialogs::open(QWidget *parent, Project &project, int page, int slot) const
{
    if (page < 1 || page > kMaxPage || slot < 0 || slot >= kSlotCount)
        return false;
    const auto it = m_openers.find(project.record(page).Kind[slot]);
    return it != m_openers.end() && it->second && it->second(parent, project, page, slot);
}

bool ElementDialogs::openPageAttributes(QWidget *parent, Project &project, int page) const
{
    return m_pageAttributes && page >= 1 && page <= kMaxPage &&
           m_pageAttributes(parent, project, page);
}

bool ElementDialogs::openWorkingParameters(QWidget *parent, Project &project) const
{
    return m_workingParameters && m_workingParameters(parent, project);
}

} // namespace brevix
