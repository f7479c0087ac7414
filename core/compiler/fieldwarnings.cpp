#include "core/compiler/fieldwarnings.h"

#include "core/compiler/recordfields.h"
#include "core/model/elementkind.h"
#include "core/model/listpool.h"
#include "core/model/recordslots.h"

#include <algorithm>

namespace brevix {

namespace {

constexpr int kCellWidths[8] = {8, 12, 17, 24, 32, 40, 48, 56};

Message tooWide(const char *fieldZh, const char *fieldEn, long long value, long long max)
{
    return {QStringLiteral("%1 = %2 超出编译记录的范围 (最大 %3) ！")
                .arg(QString::fromUtf8(fieldZh))
                .arg(value)
                .arg(max),
            QStringLiteral("%1 = %2 does not fit the compiled record (at most %3)!")
                .arg(QString::fromUtf8(fieldEn))
                .arg(value)
                .arg(max)};
}

struct FieldCheck
{
    std::vector<Message> &out;
    void check(long long value, int width, const char *zh, const char *en) const
    {
        const long long max = (1LL << width) - 1;
        if (value < 0 || value > max)
            out.push_back(tooWide(zh, en, value, max));
    }
};

void textWidthWarning(std::vector<Message> &out, const QByteArray &text, int fontIndex, int width)
{
    const int needed = textPixelWidth(int(text.size()), fontIndex);
    if (needed > width)
        out.push_back({QStringLiteral("文本宽 %1 像素, 超出元件宽度 %2 ！").arg(needed).arg(width),
                       QStringLiteral("The text is %1 pixels wide, wider than the element (%2)!")
                           .arg(needed)
                           .arg(width)});
}

// The longer of the two language texts: the one that must fit the element.
QByteArray longerText(const SlotValues &v)
{
    const QByteArray a = v.TextA.bytes();
    const QByteArray b = v.TextB.bytes();
    return a.size() < b.size() ? b : a;
}

// The slot the reader of the image gives the element in slot: the records of the slots before
// it come first, and on a dense page a dynamic text lands above its own slot.
int readBackSlot(const Project &project, int page, int slot)
{
    const PageRecord &r = project.record(page);
    RecordSlots readBack;
    for (int s = 0; s < slot; ++s) {
        const int type = isKind(r.Kind[s], ElementKind::DynamicText)
                             ? kindCode(ElementKind::DynamicText)
                             : kindCode(ElementKind::Text);
        for (int n = compiledRecordCount(project, page, s); n > 0; --n)
            readBack.next(type);
    }
    return readBack.next(r.Kind[slot]);
}

void droppedStatesWarning(std::vector<Message> &out, const Project &project, int page, int slot,
                          int states)
{
    const int readSlot = readBackSlot(project, page, slot);
    if (readSlot < 0)
        return;
    const int kept = listLayoutOfSlot(readSlot).stride;
    if (states <= kept)
        return;
    out.push_back({QStringLiteral("动态文本有 %1 个状态, 在面板上位于第 %2 号位置, 只保留前 %3 "
                                  "个, 其余状态被舍弃 ！")
                       .arg(states)
                       .arg(readSlot)
                       .arg(kept),
                   QStringLiteral("The dynamic text has %1 states; on the panel it takes slot %2, "
                                  "which keeps the first %3: the other states are dropped!")
                       .arg(states)
                       .arg(readSlot)
                       .arg(kept)});
}

} // namespace

int textPixelWidth(int byteCount, int fontIndex)
{
    return byteCount * kCellWidths[std::clamp(fontIndex, 0, 7)];
}

Message recordCountWarning(int records)
{
    return {QStringLiteral("画面有 %1 条编译记录, 面板只能计数到 255 ！").arg(records),
            QStringLiteral("The page compiles to %1 records; the panel counts at most 255!")
                .arg(records)};
}

Message alarmCountWarning(int count)
{
    return {QStringLiteral("报警数目 %1 超过 80 ！").arg(count),
            QStringLiteral("The alarm count %1 is above 80!").arg(count)};
}

int compiledRecordCount(const Project &project, int page, int slot)
{
    const PageRecord &r = project.record(page);
    const int kind = r.Kind[slot];
    const int format = r.ByteA[slot];
    if (isKind(kind, ElementKind::Date))
        return format <= 2 ? 5 : 1;
    if (isKind(kind, ElementKind::Time))
        return format == 1 ? 5 : (format == 0 || format == 2) ? 4 : 1;
    return recordLayout(kind) ? 1 : 0;
}

std::vector<Message> elementWarnings(const Project &project, int page, int slot)
{
    std::vector<Message> out;
    const FieldCheck f{out};
    const SlotValues v = Project::readSlot(project.record(page), slot);
    const int font = (v.WordC >> 8) & 0x0F;
    using K = ElementKind;
    switch (ElementKind(v.Kind)) {
    case K::Text:
        textWidthWarning(out, longerText(v), font, v.Width);
        break;
    case K::Register:
        f.check(v.WordE, 13, "关键寄存器", "Key register");
        f.check(v.WordB >> 8, 4, "位数", "Digits");
        f.check(v.WordB & 0xFF, 4, "小数位", "Decimals");
        break;
    case K::Lamp:
    case K::Picture:
        f.check(compiledBitAddress(project.settings().Height[0], v.ByteA, v.WordA), 16, "位地址",
                "Bit address");
        break;
    case K::BitSwitch:
        f.check(compiledBitAddress(project.settings().Height[0], v.ByteA, v.WordA), 16, "位地址",
                "Bit address");
        f.check(v.WordB, 5, "面板按键", "Panel key");
        f.check(v.WordE, 2, "功能", "Function");
        textWidthWarning(out, v.TextA.bytes(), font, v.Width);
        break;
    case K::TrendGraph:
        f.check(v.WordC, 6, "采集点数", "Acquisition count");
        f.check(v.WordB >> 8, 5, "水平格线", "Horizontal grid lines");
        f.check(v.WordE, 2, "标签字体", "Label font");
        f.check(v.ByteE, 3, "标签格式", "Label format");
        break;
    case K::BarGraph:
        f.check(v.WordC >> 8, 5, "方向", "Direction");
        break;
    case K::DynamicText:
        droppedStatesWarning(out, project, page, slot, v.ByteA);
        break;
    case K::FunctionKey:
        textWidthWarning(out, longerText(v), font, v.Width);
        break;
    case K::Rectangle:
    case K::Rectangle21:
    case K::Rectangle22:
    case K::Rectangle23:
    case K::Rectangle24:
    case K::Ellipse:
        f.check(v.LongA, 16, "水平移动寄存器", "Horizontal move register");
        f.check(v.WordE, 3, "形状", "Shape");
        break;
    case K::Scale:
        f.check(v.WordA, 8, "主刻度", "Major divisions");
        f.check(v.WordB, 4, "方向", "Direction");
        break;
    default:
        break;
    }
    return out;
}

} // namespace brevix
