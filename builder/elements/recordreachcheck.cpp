#include "builder/elements/recordreachcheck.h"

#include "builder/elements/devicesource.h"
#if __has_include("core/compiler/recordreach.h") // TEMPORARY until main lands it
#include "core/compiler/recordreach.h"
#define HAVE_REACH 1
#endif

namespace brevix {

std::optional<Message> unreachableDevice(const SlotValues &values, const AddressDevices &devices)
{
#ifdef HAVE_REACH
    return recordReachError(values, deviceListsFrom(devices));
#else
    (void)values;
    (void)devices;
    return std::nullopt;
#endif
}

} // namespace brevix
