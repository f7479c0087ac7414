#include "builder/elements/addresscheck.h"

#include "builder/elements/devicesource.h"
#include "core/compiler/recordreach.h"

namespace brevix {

namespace {

// Every slot keeps the device index in three bits at most: a list position from 8 on cannot
// even be written into the slot, so it is named here before packing would wrap it.
constexpr int kSlotDeviceCount = 8;

} // namespace

std::optional<Message> noDeviceList(int deviceCount)
{
    if (deviceCount > 0)
        return std::nullopt;
    return Message{
        QStringLiteral("没有可用的元件种类，不能设定地址 ！请检查工作参数中的设备种类。"),
        QStringLiteral("There are no devices to address! Check the device family in "
                       "the working parameters.")};
}

std::optional<Message> unreachableDevice(const SlotValues &values, int device,
                                         const QString &deviceName, const AddressDevices &devices)
{
    const RecordReach reach = recordReach(values);
    if (device >= kSlotDeviceCount && device >= reach.devices)
        return deviceOutOfReachMessage(values.Kind, deviceName, device, reach);
    return recordReachError(values, deviceListsFrom(devices));
}

} // namespace brevix
