#pragma once

#include "core/elements/devicetable.h"
#include "core/model/project.h"
#include "core/text/message.h"

#include <optional>

namespace brevix {

// Why the element's compiled record could not address the device these values name, or
// nothing when it can. The dialogs refuse OK with this message rather than store an address
// the panel would read as a different one.
std::optional<Message> unreachableDevice(const SlotValues &values, const AddressDevices &devices);

} // namespace brevix
