#include "core/simulator/onlineplan.h"

#include "core/model/elementkind.h"
#include "core/simulator/elementvalues.h"

#include <algorithm>
#include <map>

namespace brevix::sim {

namespace {

class Planner
{
public:
    explicit Planner(std::vector<OnlineItem> &items) : m_items(items) {}

    // Words of word area `area` (0 = 4x, 1 = 3x of the first link).
    void words(int area, long long address, int count)
    {
        if (area != 0 && area != 1)
            return;
        if (address < 0 || address + count - 1 > 65535)
            return;
        OnlineItem item;
        item.table = area == 0 ? ModbusTable::Holding : ModbusTable::Input;
        item.address = static_cast<int>(address);
        item.count = count;
        item.wordArea = area;
        add(item);
    }

    // A bit element's address byte and compiled address.
    void bit(std::uint8_t byteA, std::uint16_t address)
    {
        const int code = byteA >> 4;
        if (code >= 8)
            return; // second link
        OnlineItem item;
        item.mirror = locateBit(byteA, address);
        switch (code) {
        case 0: // 0x: coil number as compiled
            item.table = ModbusTable::Coils;
            item.address = address;
            break;
        case 1: // 4x.bit and 3x.bit: register × 16 + bit
        case 2:
            item.table = code == 1 ? ModbusTable::Holding : ModbusTable::Input;
            item.address = address / 16;
            item.bit = address % 16;
            break;
        default:
            return;
        }
        add(item);
    }

private:
    void add(const OnlineItem &item)
    {
        if (std::find(m_items.begin(), m_items.end(), item) == m_items.end())
            m_items.push_back(item);
    }
    std::vector<OnlineItem> &m_items;
};

} // namespace

std::vector<OnlineItem> onlineItems(const DecodedPage &page, const DownloadImage &image)
{
    std::vector<OnlineItem> items;
    Planner plan(items);
    const SlotTables &t = page.tables;
    for (int s = 0; s < kSimSlotCount; ++s) {
        switch (ElementKind(t.Kind[s])) {
        case ElementKind::Register: {
            const int area = registerArea(t.ByteA[s]);
            plan.words(area, t.WordA[s], (t.ByteA[s] & 0x0F) == 1 ? 2 : 1);
            const int condition = t.ByteE[s] >> 4;
            if (condition == 1 || condition == 2)
                plan.words(area, t.WordE[s], 1);
            break;
        }
        case ElementKind::Lamp:
        case ElementKind::BitSwitch:
            plan.bit(t.ByteA[s], t.WordA[s]);
            break;
        case ElementKind::Picture:
            if (t.ByteC[s])
                plan.bit(t.ByteA[s], t.WordA[s]);
            break;
        case ElementKind::TrendGraph:
            plan.words(0, t.WordA[s], (t.ByteA[s] & 1) ? 2 : 1);
            break;
        case ElementKind::BarGraph: {
            const int size = (t.ByteA[s] & 1) ? 2 : 1;
            plan.words(0, t.WordA[s], size);
            if (t.ByteB[s])
                plan.words(0, t.WordB[s], size);
            if (t.ByteD[s])
                plan.words(0, t.WordD[s], size);
            break;
        }
        case ElementKind::DynamicText:
            plan.words(dynamicTextArea(t, s), t.WordA[s], 1);
            break;
        case ElementKind::Rectangle:
        case ElementKind::Ellipse:
            if (t.ByteB[s])
                plan.words(0, t.LongA[s], 1);
            if (t.ByteC[s])
                plan.words(0, t.LongB[s], 1);
            if (t.ByteD[s])
                plan.words(0, t.WordA[s], 1);
            break;
        default:
            break;
        }
    }
    // The controller commands page changes through its register.
    if (image.pageSwitchByRegister())
        plan.words(0, image.pageSwitchRegister(), 1);
    return items;
}

std::uint32_t mirroredValue(const RegisterMemory &memory, const OnlineItem &item)
{
    if (item.isBit())
        return readBit(memory, item.mirror) ? 1 : 0;
    return item.count == 2 ? memory.word32(item.wordArea, item.address)
                           : memory.word(item.wordArea, item.address);
}

void setMirroredValue(RegisterMemory &memory, const OnlineItem &item, std::uint32_t value)
{
    if (item.isBit())
        writeBit(memory, item.mirror, value != 0);
    else if (item.count == 2)
        memory.setWord32(item.wordArea, item.address, value);
    else
        memory.setWord(item.wordArea, item.address, static_cast<std::uint16_t>(value));
}

std::vector<OnlineBlock> onlineBlocks(const std::vector<OnlineItem> &items)
{
    // Addresses per table, sorted, then cut into requests.
    std::map<ModbusTable, std::vector<int>> wanted;
    for (const OnlineItem &item : items)
        for (int i = 0; i < (item.table == ModbusTable::Coils ? 1 : item.count); ++i)
            wanted[item.table].push_back(item.address + i);
    constexpr int kGap = 8; // reading a few unused registers is cheaper than another request
    std::vector<OnlineBlock> blocks;
    for (auto &[table, addresses] : wanted) {
        std::sort(addresses.begin(), addresses.end());
        addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
        const int limit = table == ModbusTable::Coils ? 2000 : 125;
        for (int a : addresses) {
            if (!blocks.empty() && blocks.back().table == table &&
                a - (blocks.back().address + blocks.back().count) <= kGap &&
                a - blocks.back().address + 1 <= limit) {
                blocks.back().count = a - blocks.back().address + 1;
                continue;
            }
            blocks.push_back({table, a, 1});
        }
    }
    return blocks;
}

} // namespace brevix::sim
