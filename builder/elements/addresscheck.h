#pragma once

#include "core/elements/devicetable.h"
#include "core/model/project.h"
#include "core/text/message.h"

#include <optional>

namespace brevix {

// Checks of the address an element dialog is about to store.

// Without any device for the link (an unreadable device database, a family without devices)
// the chooser can show no address; OK is refused so the stored one is not replaced by device 0,
// register 0.
std::optional<Message> noDeviceList(int deviceCount);

// Why the element's compiled record could not address the device the user chose (its index
// in the link's list and its name), or nothing when it can. values are the fields about to be
// stored. The dialogs refuse OK with this message rather than store an address the panel would
// read as a different one.
std::optional<Message> unreachableDevice(const SlotValues &values, int device,
                                         const QString &deviceName, const AddressDevices &devices);

} // namespace brevix
