#pragma once

#include "core/model/project.h"
#include "core/settings/devicedatabase.h"
#include "core/text/message.h"

#include <optional>

namespace brevix {

// How much of a link's device list an element's compiled record can name. The records sum their
// fields into fixed words, so a device index or link wider than its field lands in the next
// field and the panel would read a different address.
struct RecordReach
{
    int devices = 0; // entries of the link's device list, from index 0; 0: no device address
    int links = 1;   // 1: link 1 only; 2: either link
};

RecordReach recordReach(const SlotValues &v);

// Empty when the element's device index and link fit its record; otherwise the reason, naming
// the element kind and the device as the user picked it.
std::optional<Message> recordReachError(const SlotValues &v, const DeviceLists &lists);

// The message for device (its name, and its index in the link's list) beyond an element's reach.
Message deviceOutOfReachMessage(int kind, const QString &device, int deviceIndex,
                                const RecordReach &reach);

} // namespace brevix
