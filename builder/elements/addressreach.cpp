#include "builder/elements/addressreach.h"

#include "builder/elements/devicesource.h"
#include "core/compiler/recordreach.h"
#include "core/model/project.h"

namespace brevix {

namespace {

RecordReach reachOf(int kind)
{
    SlotValues v;
    v.Kind = std::uint8_t(kind);
    const RecordReach reach = recordReach(v);
    // A kind without a device address offers its choosers unchanged.
    return reach.devices > 0 ? reach : RecordReach{8, 2};
}

} // namespace

AddressDevices reachableDevicesFor(const Project &project, int kind)
{
    const RecordReach reach = reachOf(kind);
    return reachableDevices(addressDevicesFor(project), reach.devices, reach.links);
}

int reachableLink(int kind, int link)
{
    return reachOf(kind).links > 1 ? link : 0;
}

std::optional<Message> addressReachError(const Project &project, const SlotValues &v)
{
    return recordReachError(v, deviceListsFrom(addressDevicesFor(project)));
}

} // namespace brevix
