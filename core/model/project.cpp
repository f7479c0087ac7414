/*
 * Holds a project as one heap array of kRecordCount PageRecords, record 0 doubling as the settings
 * record, and answers page and slot questions by reading those bytes directly. A page exists only
 * while its InUseMark header string equals "Use", so creating, deleting and resetting pages come
 * down to writing or emptying that string and zeroing the Kind bytes that mark slots as taken. An
 * element's per-slot values sit in parallel arrays indexed by slot; readSlot and writeSlot gather
 * and scatter them through SlotValues, and copySlot and SendSlotToBack build on that pair. Records
 * are copied and cleared with memcpy and memset, so PageRecord must stay a plain byte layout.
 */
#include "core/model/project.h"

#include "core/model/elementkind.h"
#include "core/model/listpool.h"
#include "core/model/panelmodel.h"
#include "core/text/numbertext.h"

#include <cstring>

namespace brevix {

Project::Project() : m_records(new PageRecord[kRecordCount])
{
    // Every record starts as zero bytes: every header string is empty, every slot is free, and no
    // page exists until one is created.
    std::memset(static_cast<void *>(m_records.get()), 0, sizeof(PageRecord) * kRecordCount);
}

Project::Project(const Project &other) : Project()
{
    *this = other;
}

Project &Project::operator=(const Project &other)
{
    if (this == &other)
        return *this;
    // Both arrays always hold kRecordCount records, so one byte copy of the whole array is enough.
    std::memcpy(static_cast<void *>(m_records.get()), other.m_records.get(),
                sizeof(PageRecord) * kRecordCount);
    currentPage = other.currentPage;
    currentSlot = other.currentSlot;
    selectedTool = other.selectedTool;
    keptKind1 = other.keptKind1;
    keptTextA1 = other.keptTextA1;
    return *this;
}

bool Project::PageExists(int n) const
{
    // Record 0 is the settings record, so n = 0 is never a page.
    if (n < 1 || n > kMaxPage)
        return false;
    return record(n).PageStrings[InUseMark].equals("Use");
}

int Project::HighestPageInUse() const
{
    for (int n = kMaxPage; n >= 1; --n) {
        if (PageExists(n))
            return n;
    }
    return 0;
}

int Project::lowestPageInUse() const
{
    for (int n = 1; n <= kMaxPage; ++n) {
        if (PageExists(n))
            return n;
    }
    return 0;
}

std::optional<int> Project::FindFreeSlot(int page, int kind) const
{
    const PageRecord &r = record(page);
    const KindInfo *info = kindInfo(kind);
    // A kind with no entry may take any slot.
    const SlotRange range = info ? info->slotRange : SlotRange::AnySlot;
    // AnySlot searches from slot 0 and every other range from kFirstListSlot; HundredStateSlots
    // stops before kFirstShortListSlot, so such a kind only gets slots kFirstListSlot to
    // kFirstShortListSlot - 1, while other ranges run up to kUsableSlots - 1.
    const int start = range == SlotRange::AnySlot ? 0 : kFirstListSlot;
    const int end = range == SlotRange::HundredStateSlots ? kFirstShortListSlot : kUsableSlots;
    // Kind 0 marks a free slot, and the lowest free index in the range wins.
    for (int s = start; s < end; ++s)
        if (r.Kind[s] == 0)
            return s;
    return std::nullopt;
}

Message Project::pageFullWarning()
{
    return {QStringLiteral("不再有这种类型的部件 ！"),
            QStringLiteral("There is no longer such types of components!")};
}

int Project::listCapacity(int slot)
{
    return brevix::listCapacity(slot);
}

int Project::listPoolIndex(int slot, int list, int j)
{
    // Slots whose capacity is 0 own no list; -1 makes ListEntry fall back to pool entry 0.
    return brevix::listCapacity(slot) == 0 ? -1 : listPoolEntry(slot, list, j);
}

ShortString<30> &Project::ListEntry(int page, int slot, int list, int j)
{
    const int k = listPoolIndex(slot, list, j);
    // Entry 0 of the pool is never used by any list, so it absorbs a call outside the mapping.
    return record(page).ListStrings[k < 0 ? 0 : k];
}

const ShortString<30> &Project::ListEntry(int page, int slot, int list, int j) const
{
    const int k = listPoolIndex(slot, list, j);
    return record(page).ListStrings[k < 0 ? 0 : k];
}

void Project::ClearPageStructure(int n)
{
    PageRecord &r = record(n);
    // Only the length bytes are zeroed; the text bytes behind them stay in the record.
    for (auto &entry : r.PageStrings)
        entry.length = 0;
    std::memset(r.Kind, 0, sizeof r.Kind);
}

SlotValues Project::readSlot(const PageRecord &r, int slot)
{
    SlotValues v;
    // The fields here, in writeSlot and in SlotValues must stay in step: a per-slot array left out
    // of any of them is not carried when slots are copied or moved.
    v.Kind = r.Kind[slot];
    v.TextA = r.TextA[slot];
    v.TextB = r.TextB[slot];
    v.AuxTextA = r.AuxTextA[slot];
    v.AuxTextB = r.AuxTextB[slot];
    v.Left = r.Left[slot];
    v.Top = r.Top[slot];
    v.MoveLock = r.MoveLock[slot];
    v.Width = r.Width[slot];
    v.Height = r.Height[slot];
    v.BackColor = r.BackColor[slot];
    v.ForeColor = r.ForeColor[slot];
    v.WordA = r.WordA[slot];
    v.ByteA = r.ByteA[slot];
    v.ByteB = r.ByteB[slot];
    v.ByteC = r.ByteC[slot];
    v.ByteD = r.ByteD[slot];
    v.LongA = r.LongA[slot];
    v.LongB = r.LongB[slot];
    v.WordB = r.WordB[slot];
    v.WordC = r.WordC[slot];
    v.WordD = r.WordD[slot];
    v.WordE = r.WordE[slot];
    v.ByteE = r.ByteE[slot];
    return v;
}

void Project::writeSlot(PageRecord &r, int slot, const SlotValues &v)
{
    r.Kind[slot] = v.Kind;
    r.TextA[slot] = v.TextA;
    r.TextB[slot] = v.TextB;
    r.AuxTextA[slot] = v.AuxTextA;
    r.AuxTextB[slot] = v.AuxTextB;
    r.Left[slot] = v.Left;
    r.Top[slot] = v.Top;
    r.MoveLock[slot] = v.MoveLock;
    r.Width[slot] = v.Width;
    r.Height[slot] = v.Height;
    r.BackColor[slot] = v.BackColor;
    r.ForeColor[slot] = v.ForeColor;
    r.WordA[slot] = v.WordA;
    r.ByteA[slot] = v.ByteA;
    r.ByteB[slot] = v.ByteB;
    r.ByteC[slot] = v.ByteC;
    r.ByteD[slot] = v.ByteD;
    r.LongA[slot] = v.LongA;
    r.LongB[slot] = v.LongB;
    r.WordB[slot] = v.WordB;
    r.WordC[slot] = v.WordC;
    r.WordD[slot] = v.WordD;
    r.WordE[slot] = v.WordE;
    r.ByteE[slot] = v.ByteE;
}

void Project::copySlot(PageRecord &r, int to, int from)
{
    // Goes through a SlotValues copy, so to == from leaves the slot unchanged.
    writeSlot(r, to, readSlot(r, from));
}

void Project::SendSlotToBack(int page, int slot)
{
    // Slot 0 is already at the back; slots from kFirstListSlot up are refused because their list
    // texts are found by slot number and readSlot does not carry them.
    if (slot <= 0 || slot >= kFirstListSlot)
        return;
    PageRecord &r = record(page);
    const SlotValues kept = readSlot(r, slot);
    // Copies from the top down so each slot is read before it is overwritten; for slot 3: 3←2,
    // 2←1, 1←0, then the kept values go to slot 0.
    for (int k = slot; k >= 1; --k)
        copySlot(r, k, k - 1);
    writeSlot(r, 0, kept);
}

void Project::CopyRecord(PageRecord &dst, const PageRecord &src)
{
    std::memcpy(static_cast<void *>(&dst), &src, sizeof(PageRecord));
}

void Project::writeNewValues()
{
    // Only the cells written here change; every other cell of record 0 keeps what it held.
    ProjectRecord &p = settings();
    // WordA[0] = 1 makes panelModel() return 1 & 63 = 1.
    p.WordA[0] = 1;
    p.Left[0] = 2, p.Top[0] = 2, p.Width[0] = 0, p.Height[0] = 0;
    p.Left[1] = 0, p.Top[1] = 2, p.Width[1] = 0, p.Height[1] = 1;
    p.TextA[0].setBytes("5807");
    p.ByteA[0] = 0;
    p.ByteB[0] = 0, p.ByteB[1] = 0, p.ByteB[2] = 1, p.ByteB[5] = 0;
    const std::int32_t longA0[] = {1, 3, 200, 1, 6, 1, 255, 0};
    for (int i = 0; i < 8; ++i)
        p.LongA[i] = longA0[i];
    const std::int32_t longA10[] = {2180, 1180, 0, 0, 0};
    for (int i = 0; i < 5; ++i)
        p.LongA[10 + i] = longA10[i];
    p.LongA[20] = 2, p.LongA[21] = 3, p.LongA[22] = 100;
    p.LongA[30] = 0, p.LongA[31] = 1;
    // LongA[50] is what createPage and resetToNew write as a page's BackColorText, which
    // pageBackColor reads back.
    p.LongA[50] = 16776960;
    p.LongA[51] = 1;
    p.LongA[52] = 16776960, p.LongA[53] = 0;
    // LongA[60] and LongA[63] start at 8, the same value finishLoading puts there when an opened
    // file holds 0.
    const std::int32_t longA60[] = {8, 0, 0, 8, 0, 0, 0, 0, 0};
    for (int i = 0; i < 9; ++i)
        p.LongA[60 + i] = longA60[i];
    const std::int32_t longB0[] = {0, 3, 0, 0, 1, 0, 100, 100, 101, 102, 103, 201, 200};
    for (int i = 0; i < 13; ++i)
        p.LongB[i] = longB0[i];
    p.WordA[10] = 0, p.WordA[12] = 2100;
    p.WordA[17] = 0;
    p.WordA[100] = 1, p.WordA[101] = 100, p.WordA[102] = 0, p.WordA[103] = 0;
}

void Project::resetToNew()
{
    writeNewValues();
    // Record 0 is not cleared, since writeNewValues has just written its settings.
    for (int n = 1; n <= kMaxPage; ++n)
        ClearPageStructure(n);
    PageRecord &page = record(1);
    page.PageStrings[PageName].setBytes("Window1");
    page.PageStrings[PageNumberText].setBytes("1");
    page.PageStrings[InUseMark].setBytes("Use");
    page.PageStrings[BackColorText].setBytes(QByteArray::number(settings().LongA[50]));
    currentPage = 1;
    currentSlot = 0;
}

void Project::createPage(int n, const QByteArray &name)
{
    PageRecord &page = record(n);
    page.PageStrings[PageName].setBytes(name);
    page.PageStrings[PageNumberText].setBytes(QByteArray::number(n));
    page.PageStrings[InUseMark].setBytes("Use");
    page.PageStrings[BackColorText].setBytes(QByteArray::number(settings().LongA[50]));
    page.PageStrings[RegisterOffsetText].setBytes("0");
    // Zeroing Kind frees every slot for FindFreeSlot; the other per-slot arrays keep their old
    // bytes.
    std::memset(page.Kind, 0, sizeof page.Kind);
}

void Project::deletePage(int n)
{
    // Emptying the mark is enough for PageExists, HighestPageInUse and lowestPageInUse to skip the
    // page.
    record(n).PageStrings[InUseMark].length = 0;
}

int Project::panelModel() const
{
    // Only the low six bits count, giving 0..63; a WordA[0] of 65 yields 1.
    return settings().WordA[0] & 63;
}

QSize Project::pageSize(int n) const
{
    const PageRecord &page = record(n);
    if (page.PageStrings[CustomSizeMark].equals("Y")) {
        const auto w = parseDecimal(page.PageStrings[CustomWidthText].bytes());
        const auto h = parseDecimal(page.PageStrings[CustomHeightText].bytes());
        // Both numbers must parse and lie in 1..4096: "800" and "480" give 800x480, while "5000"
        // or "0" for either falls back to the panel model's size.
        if (w && h && *w > 0 && *h > 0 && *w <= 4096 && *h <= 4096)
            return QSize(int(*w), int(*h));
    }
    return panelModelPageSize(panelModel());
}

int Project::pageBackColor(int n) const
{
    return int(decimalOr(record(n).PageStrings[BackColorText].bytes(), 16777215));
}

int Project::pageRegisterOffset(int n) const
{
    return int(decimalOr(record(n).PageStrings[RegisterOffsetText].bytes(), 0));
}

int Project::keyJumpTarget(int n, int key) const
{
    // A key outside 0..kKeyJumpCount-1 yields 0 before PageStrings is indexed.
    if (key < 0 || key >= kKeyJumpCount)
        return 0;
    return int(decimalOr(record(n).PageStrings[KeyJumpTextFirst + key].bytes(), 0));
}

void Project::keepCarriedCells()
{
    // prepareForSaving writes these two cells back into record 0 on every save, so they are saved
    // as they were when the project was opened.
    keptKind1 = settings().Kind[1];
    keptTextA1 = settings().TextA[1];
}

} // namespace brevix
