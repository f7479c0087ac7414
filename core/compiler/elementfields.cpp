#include "core/compiler/elementfields.h"

#include <algorithm>

namespace brevix {

std::uint32_t registerAttributeWord(const SlotValues &v)
{
    return packWord(kRegisterAttribute, v, {});
}

std::uint32_t lampAttributeWord(const SlotValues &v, int protocol)
{
    return packWord(kLampAttribute, v, {0, v.Kind, protocol});
}

std::uint32_t trendAttributeWord(const SlotValues &v, int elementNumber)
{
    return packWord(kTrendAttribute, v, {elementNumber, v.Kind, 0});
}

std::uint32_t barAttributeWord(const SlotValues &v, int elementNumber)
{
    return packWord(kBarAttribute, v, {elementNumber, v.Kind, 0});
}

std::uint32_t pictureAttributeWord(const SlotValues &v, int protocol, int elementNumber)
{
    return packWord(kPictureAttribute, v, {elementNumber, v.Kind, protocol});
}

std::uint8_t dynamicTextFlags(const SlotValues &v)
{
    return std::uint8_t(packWord(kDynamicTextFlags, v, {}));
}

std::uint32_t shapeAttributeWord(const SlotValues &v, int kind, int elementNumber)
{
    return packWord(kShapeAttribute, v, {elementNumber, kind, 0});
}

std::uint32_t scaleAttributeWord(const SlotValues &v, int elementNumber)
{
    return packWord(kScaleAttribute, v, {elementNumber, v.Kind, 0});
}

std::uint32_t bitSwitchAttributeWord(const SlotValues &v, int protocol)
{
    return packWord(kBitSwitchAttribute, v, {0, v.Kind, protocol});
}

StateEntry splitStateEntry(const QByteArray &entry, int fallback)
{
    // The panel's tool read the value as "$0" followed by the last four characters; a shorter
    // entry is taken whole. Only hexadecimal digits pass that conversion.
    const QByteArray tail = entry.size() >= 4 ? entry.right(4) : entry;
    bool ok = true;
    for (char c : tail) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        ok = ok && hex;
    }
    if (ok)
        return {tail.isEmpty() ? 0 : tail.toInt(nullptr, 16),
                entry.left(std::max<qsizetype>(0, entry.size() - 4))};
    return {fallback, entry};
}

} // namespace brevix
