#include "builder/elements/devicesource.h"

#include "core/model/project.h"
#include "core/settings/devicedatabase.h"
#include "core/settings/settingsrules.h"

#include <algorithm>

namespace brevix {

namespace {

AddressDevicesSource &source()
{
    static AddressDevicesSource s;
    return s;
}

DeviceTable tableOf(const std::vector<DeviceEntry> &entries)
{
    DeviceTable t;
    for (const DeviceEntry &e : entries) {
        t.names << e.name;
        t.maxima << e.maxText;
        t.bits << QString::number(e.dataBit);
    }
    return t;
}

// The lists of the project's two controller families from the shipped device database.
AddressDevices fromDatabase(const Project &project)
{
    DeviceDatabase database;
    if (!database.open())
        return {};
    return addressDevicesFrom(loadDeviceLists(database, project.settings()));
}

std::vector<DeviceEntry> entriesOf(const DeviceTable &t)
{
    std::vector<DeviceEntry> entries;
    for (int i = 0; i < t.count(); ++i)
        entries.push_back({t.names.at(i), t.maxima.value(i), t.maximum(i), t.bitLimit(i)});
    return entries;
}

} // namespace

AddressDevices addressDevicesFrom(const DeviceLists &lists)
{
    AddressDevices devices;
    for (int link = 0; link < 2; ++link) {
        devices.word[link] = tableOf(lists.link[link].words);
        devices.bit[link] = tableOf(lists.link[link].bits);
    }
    return devices;
}

DeviceLists deviceListsFrom(const AddressDevices &devices)
{
    DeviceLists lists;
    for (int link = 0; link < 2; ++link) {
        lists.link[link].words = entriesOf(devices.word[link]);
        lists.link[link].bits = entriesOf(devices.bit[link]);
    }
    return lists;
}

AddressDevices reachableDevices(const AddressDevices &all, int devices, int links)
{
    const auto cut = [devices](DeviceTable t) {
        t.names = t.names.mid(0, devices);
        t.maxima = t.maxima.mid(0, devices);
        t.bits = t.bits.mid(0, devices);
        return t;
    };
    AddressDevices reach;
    for (int link = 0; link < std::clamp(links, 0, 2); ++link) {
        reach.word[link] = cut(all.word[link]);
        reach.bit[link] = cut(all.bit[link]);
    }
    return reach;
}

void setAddressDevicesSource(AddressDevicesSource s)
{
    source() = std::move(s);
}

AddressDevices addressDevicesFor(const Project &project)
{
    return source() ? source()(project) : fromDatabase(project);
}

} // namespace brevix
