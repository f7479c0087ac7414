#include "core/compiler/recordreach.h"

#include "core/model/elementkind.h"
#include "core/model/slotviews.h"

#include <utility>

namespace brevix {

namespace {

struct StoredAddress
{
    int device = 0;
    int link = 0;
    bool bitDevice = false;
};

std::optional<StoredAddress> storedAddress(const SlotValues &v)
{
    using K = ElementKind;
    switch (ElementKind(v.Kind)) {
    case K::Lamp:
    case K::Picture:
    case K::BitSwitch:
        return StoredAddress{BitAddressedView(v).deviceIndex(), BitAddressedView(v).link(), true};
    case K::Register:
        // ByteA bit 7 is the Float flag: registers always address link 1.
        return StoredAddress{RegisterView(v).deviceIndex(), 0, false};
    case K::TrendGraph:
    case K::BarGraph:
        return StoredAddress{ByteAWordAddressView(v).deviceIndex(), ByteAWordAddressView(v).link(),
                             false};
    case K::DynamicText:
    case K::AsciiChinese:
        return StoredAddress{WordDAddressedView(v).deviceIndex(), WordDAddressedView(v).link(),
                             false};
    case K::Rectangle:
    case K::Rectangle21:
    case K::Rectangle22:
    case K::Rectangle23:
    case K::Rectangle24:
    case K::Ellipse:
        return StoredAddress{ShapeView(v).deviceIndex(), ShapeView(v).link(), false};
    default:
        return std::nullopt;
    }
}

QString deviceName(const StoredAddress &a, const DeviceLists &lists)
{
    const DeviceList &list = lists.link[a.link & 1];
    const auto &entries = a.bitDevice ? list.bits : list.words;
    if (a.device >= 0 && a.device < int(entries.size()))
        return entries[std::size_t(a.device)].name;
    return QStringLiteral("#%1").arg(a.device);
}

// The kind's type name, or its code for the unnamed kinds.
std::pair<QString, QString> kindNames(int kind)
{
    const Message name = elementTypeName(kind);
    return {name.zh.isEmpty() ? QString::number(kind) : name.zh,
            name.en.isEmpty() ? QString::number(kind) : name.en};
}

} // namespace

RecordReach recordReach(const SlotValues &v)
{
    using K = ElementKind;
    switch (ElementKind(v.Kind)) {
    case K::Lamp:
    case K::Picture:
        return {4, 2}; // device bits 21..22; bit 23 is negative logic or visibility
    case K::BitSwitch:
        // Device bits 29..31, but bit 31 is also the password flag: the panel reads it as the
        // password, so a switch on devices 4..7 would come back as a protected switch on 0..3.
        return {4, 2};
    case K::Register:
        // Device bits 30..31, but bit 31 is also the password flag: devices 2 and 3 would come
        // back as a protected register on 0 or 1.
        return {2, 1};
    case K::DynamicText:
    case K::AsciiChinese:
        return {8, 2};
    case K::TrendGraph:
    case K::BarGraph:
    case K::Rectangle:
    case K::Rectangle21:
    case K::Rectangle22:
    case K::Rectangle23:
    case K::Rectangle24:
    case K::Ellipse:
        return {1, 1}; // the records have no device or link field: link 1's first device
    default:
        return {0, 1};
    }
}

Message deviceOutOfReachMessage(int kind, const QString &device, int deviceIndex,
                                const RecordReach &reach)
{
    const auto [kindZh, kindEn] = kindNames(kind);
    if (reach.devices == 1)
        return Message{
            QStringLiteral("%1 的编译记录不能寻址设备 %2，只能使用第一种设备 ！")
                .arg(kindZh, device),
            QStringLiteral("A %1 cannot address device %2 in the download image; it can only use "
                           "the link's first device!")
                .arg(kindEn, device)};
    return Message{
        QStringLiteral("%1 的编译记录不能寻址设备 %2 (第 %3 种)，只能使用前 %4 种设备 ！")
            .arg(kindZh, device)
            .arg(deviceIndex + 1)
            .arg(reach.devices),
        QStringLiteral("A %1 cannot address device %2 (number %3 of the link's list) in the "
                       "download image; it can only use the first %4 devices!")
            .arg(kindEn, device)
            .arg(deviceIndex + 1)
            .arg(reach.devices)};
}

std::optional<Message> recordReachError(const SlotValues &v, const DeviceLists &lists)
{
    const std::optional<StoredAddress> address = storedAddress(v);
    if (!address)
        return std::nullopt;
    const RecordReach reach = recordReach(v);
    if (address->link >= reach.links) {
        const auto [kindZh, kindEn] = kindNames(v.Kind);
        return Message{
            QStringLiteral("%1 的编译记录不能使用 Link 2，只能使用 Link 1 ！").arg(kindZh),
            QStringLiteral("A %1 cannot use link 2 in the download image, only link 1!")
                .arg(kindEn)};
    }
    if (address->device < reach.devices)
        return std::nullopt;
    return deviceOutOfReachMessage(v.Kind, deviceName(*address, lists), address->device, reach);
}

} // namespace brevix
