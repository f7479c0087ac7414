#include "builder/elements/addressreach.h"

#include "builder/elements/devicesource.h"
#include "core/compiler/recordreach.h"
#include "core/model/project.h"
#include "core/settings/devicedatabase.h"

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

std::vector<DeviceEntry> entriesOf(const DeviceTable &t)
{
    std::vector<DeviceEntry> entries;
    for (int i = 0; i < t.count(); ++i)
        entries.push_back({t.names.at(i), t.maxima.value(i), t.maximum(i), t.bitLimit(i)});
    return entries;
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
    const AddressDevices devices = addressDevicesFor(project);
    DeviceLists lists;
    for (int link = 0; link < 2; ++link) {
        lists.link[link].words = entriesOf(devices.word[link]);
        lists.link[link].bits = entriesOf(devices.bit[link]);
    }
    return recordReachError(v, lists);
}

} // namespace brevix
