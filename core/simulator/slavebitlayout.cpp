#include "core/simulator/slavebitlayout.h"

#include "core/compiler/kxlayout.h"
#include "core/model/elementkind.h"
#include "core/simulator/pagedecoder.h"

namespace brevix::sim {

namespace {

// True when the slot uses a device only the extended slave family has.
bool usesExtendedDevice(const SlotTables &t, int s)
{
    switch (ElementKind(t.Kind[s])) {
    case ElementKind::Register:
        return registerArea(t.ByteA[s]) == 1;
    case ElementKind::DynamicText:
        return dynamicTextAreaOf(t.WordD[s]) == 1;
    case ElementKind::Picture:
        if (!t.ByteC[s])
            return false; // no visibility bit
        [[fallthrough]];
    case ElementKind::Lamp:
    case ElementKind::BitSwitch:
        return (t.ByteA[s] >> 4) == 2; // first link, bit device 2
    default:
        return false;
    }
}

} // namespace

bool isModbusSlaveImage(const DownloadImage &image)
{
    return image.byteAt(kx::kLink1Protocol) == kModbusSlaveProtocol;
}

BitLayout bitLayoutOf(const DownloadImage &image)
{
    if (!isModbusSlaveImage(image))
        return BitLayout::ElementKinds;
    for (int number = 1; number <= 255; ++number) {
        if (image.findPageBlock(number) < 0)
            continue;
        DecodedPage page;
        if (!DecodePage(image, number, page))
            continue;
        for (int s = 0; s < kSimSlotCount; ++s)
            if (usesExtendedDevice(page.tables, s))
                return BitLayout::ModbusSlaveFull;
    }
    return BitLayout::ModbusSlave;
}

} // namespace brevix::sim
