#include "builder/tools/tooldevices.h"

#include "core/model/project.h"
#include "core/settings/devicedatabase.h"

namespace brevix {

namespace {

ToolDevicesSource &source()
{
    static ToolDevicesSource s;
    return s;
}

} // namespace

void setToolDevicesSource(ToolDevicesSource s)
{
    source() = std::move(s);
}

LinkDevices toolDevicesFor(const Project &project)
{
    if (source())
        return source()(project);
    DeviceDatabase database;
    if (!database.open()) {
        // Without the database the addresses still show, by device index.
        LinkDevices none;
        none.family[0] = project.settings().Height[0];
        none.family[1] = project.settings().Height[1];
        return none;
    }
    return linkDevices(database, project.settings());
}

} // namespace brevix
