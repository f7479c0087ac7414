#include "builder/elements/addressreach.h"

#include "builder/elements/devicesource.h"
#include "core/model/elementkind.h"
#include "core/model/project.h"

namespace brevix {

namespace {

struct Reach
{
    int devices = 8;
    int links = 2;
};

Reach reachOf(int kind)
{
    if (isKind(kind, ElementKind::TrendGraph) || isKind(kind, ElementKind::BarGraph) ||
        isRectangleFamily(kind) || isKind(kind, ElementKind::Ellipse))
        return {1, 1};
    if (isKind(kind, ElementKind::Picture) || isKind(kind, ElementKind::Lamp))
        return {4, 2};
    return {};
}

} // namespace

AddressDevices reachableDevicesFor(const Project &project, int kind)
{
    const Reach reach = reachOf(kind);
    return reachableDevices(addressDevicesFor(project), reach.devices, reach.links);
}

int reachableLink(int kind, int link)
{
    return reachOf(kind).links > 1 ? link : 0;
}

std::optional<Message> addressReachError(const Project &, const SlotValues &v)
{
    const Reach reach = reachOf(v.Kind);
    const KindInfo *info = kindInfo(v.Kind);
    if (!info)
        return std::nullopt;
    int device = 0, link = 0;
    switch (info->address) {
    case AddressFamily::BitByte:
    case AddressFamily::WordByte:
        device = (v.ByteA >> 4) & 7;
        link = v.ByteA >> 7;
        break;
    case AddressFamily::WordD:
    case AddressFamily::Shape:
        device = (v.WordD >> 8) & 7;
        link = (v.WordD >> 11) & 1;
        break;
    case AddressFamily::None:
        return std::nullopt;
    }
    if (device < reach.devices && link < reach.links)
        return std::nullopt;
    const Message name = elementTypeName(v.Kind);
    return Message{QStringLiteral("%1的记录放不下 Link %2 的第 %3 个设备 ！")
                       .arg(name.zh)
                       .arg(link + 1)
                       .arg(device + 1),
                   QStringLiteral("The %1 record cannot hold device %2 of Link %3!")
                       .arg(name.en)
                       .arg(device + 1)
                       .arg(link + 1)};
}

} // namespace brevix
