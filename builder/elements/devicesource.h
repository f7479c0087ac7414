#pragma once

#include "core/elements/devicetable.h"

#include <functional>

namespace brevix {

class Project;
struct DeviceLists;

// The address choosers' view of the working parameters' device lists.
AddressDevices addressDevicesFrom(const DeviceLists &lists);
// The same lists back in the working parameters' form, for checks written against them.
DeviceLists deviceListsFrom(const AddressDevices &devices);

// The devices an element's compiled record can name: the first `devices` of each list, on link 1
// only when links is 1. The choosers then offer nothing the compiler would have to refuse.
AddressDevices reachableDevices(const AddressDevices &all, int devices, int links);

// Where the address choosers get the device lists of both links for a project: by default the
// device database for the project's two controller families. Replaceable so the working
// parameters can hand over their lists and tests can supply fixed ones.
using AddressDevicesSource = std::function<AddressDevices(const Project &)>;
void setAddressDevicesSource(AddressDevicesSource source);
AddressDevices addressDevicesFor(const Project &project);

} // namespace brevix
