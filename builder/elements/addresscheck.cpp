#include "builder/elements/addresscheck.h"

#include "builder/elements/devicesource.h"
#include "core/compiler/recordreach.h"
#include "core/model/elementkind.h"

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
    if (device >= kSlotDeviceCount && device >= reach.devices) {
        const Message kind = elementTypeName(values.Kind);
        return Message{
            QStringLiteral("%1 的编译记录不能寻址设备 %2 (第 %3 种)，只能使用前 %4 种设备 ！")
                .arg(kind.zh, deviceName)
                .arg(device + 1)
                .arg(reach.devices),
            QStringLiteral("A %1 cannot address device %2 (number %3 of the link's list) in the "
                           "download image; it can only use the first %4 devices!")
                .arg(kind.en, deviceName)
                .arg(device + 1)
                .arg(reach.devices)};
    }
    return recordReachError(values, deviceListsFrom(devices));
}

} // namespace brevix
