#pragma once

#include "core/elements/devicetable.h"
#include "core/text/message.h"

#include <optional>

namespace brevix {

class Project;
struct SlotValues;

// The devices an address chooser offers for an element of kind: only those its compiled record
// can name, so the dialog offers nothing the compiler would have to refuse.
AddressDevices reachableDevicesFor(const Project &project, int kind);
// The link a chooser loads: link 2 only for kinds whose records carry a link bit.
int reachableLink(int kind, int link);

// Empty when the device and link in v fit the element's compiled record; else the message, in
// both languages, that names the element kind and the device.
std::optional<Message> addressReachError(const Project &project, const SlotValues &v);

} // namespace brevix
