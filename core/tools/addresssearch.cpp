#include "core/tools/addresssearch.h"

#include "core/model/elementkind.h"
#include "core/model/elementwalk.h"

namespace brevix {

namespace {

bool sameRegister(const ElementAddress &a, const ElementAddress &target)
{
    if (a.space != target.space || a.number != target.number)
        return false;
    return a.space == AddressSpace::Id || (a.link == target.link && a.device == target.device);
}

} // namespace

std::vector<AddressHit> findAddressUses(const Project &project, const ElementAddress &target)
{
    std::vector<AddressHit> hits;
    forEachElement(project, [&](int page, int slot, const SlotValues &values) {
        for (const ElementAddress &a : elementAddresses(values)) {
            if (sameRegister(a, target)) {
                hits.push_back({page, slot, values.Kind});
                break;
            }
        }
    });
    return hits;
}

QString usageLabel(const SlotValues &element, const LinkDevices &devices)
{
    const std::vector<ElementAddress> addresses = elementAddresses(element);
    if (addresses.empty())
        return {};
    if (isKind(element.Kind, ElementKind::Reserved19) && addresses.size() == 2) {
        return addressText(addresses[0], devices) + QStringLiteral(" : ID") +
               QString::number(addresses[1].number) + QLatin1Char(' ');
    }
    QStringList parts;
    for (const ElementAddress &a : addresses)
        parts << addressText(a, devices);
    return parts.join(QStringLiteral("; ")) + QLatin1Char(' ');
}

int usageLabelLink(const SlotValues &element)
{
    const std::vector<ElementAddress> addresses = elementAddresses(element);
    return addresses.empty() ? 0 : addresses.front().link & 1;
}

} // namespace brevix
