#include "core/compiler/elementencoders.h"

#include "core/compiler/colour565.h"
#include "core/compiler/elementfields.h"
#include "core/compiler/imagewriter.h"
#include "core/model/elementkind.h"
#include "core/text/gbk.h"

namespace brevix {

namespace {

const QByteArray &gbkKong()
{
    static const QByteArray bytes = toGbk(QStringLiteral("空"));
    return bytes;
}

QByteArray slotText(const SlotValues &v, RecordField field)
{
    switch (field) {
    case RecordField::TextA:
        return v.TextA.bytes();
    case RecordField::TextB:
        return v.TextB.bytes();
    case RecordField::AuxTextA:
        return v.AuxTextA.bytes();
    default:
        return {};
    }
}

// The state count, the longest language-one content and both state lists.
void encodeDynamicStates(const PageEncoding &out, const Project &project, int page, int slot,
                         const SlotValues &v)
{
    const int states = v.ByteA;
    out.image.u8(unsigned(states));
    std::vector<StateEntry> first;
    std::vector<StateEntry> second;
    int longest = 0;
    for (int j = 1; j <= states; ++j) {
        QByteArray one = project.ListEntry(page, slot, 1, j).bytes();
        QByteArray two = project.ListEntry(page, slot, 2, j).bytes();
        if (one.isEmpty())
            one = gbkKong() + QByteArray::number(j - 1);
        if (two.isEmpty())
            two = QByteArrayLiteral("N") + QByteArray::number(j - 1);
        first.push_back(splitStateEntry(one, j - 1));
        second.push_back(splitStateEntry(two, j - 1));
        longest = std::max<int>(longest, int(first.back().content.size()));
    }
    out.image.u8(unsigned(longest));
    for (const StateEntry &e : first) {
        out.image.u8(unsigned(e.value) & 0xFF);
        out.image.text(e.content);
    }
    for (int j = 1; j <= states; ++j) {
        out.image.u8(unsigned(j - 1));
        out.image.text(second[size_t(j - 1)].content);
    }
}

// The line's head holds its two end points in place of the position and size.
void lineHead(const PageEncoding &out, const SlotValues &v)
{
    out.image.u8(unsigned(kindCode(ElementKind::Line)));
    const int x0 = v.Left - 5, y0 = v.Top - 5, w = v.Width, h = v.Height;
    if (v.ByteC != 0) { // rising
        out.image.coordinate(x0 + 1);
        out.image.coordinate(y0 + h - 1);
        out.image.coordinate(x0 + w - 1);
        out.image.coordinate(y0 + 1);
    } else {
        out.image.coordinate(x0 + 1);
        out.image.coordinate(y0 + 2);
        out.image.coordinate(x0 + w - 1);
        out.image.coordinate(y0 + h - 1);
    }
}

} // namespace

void PageEncoding::count(int type) const
{
    const qsizetype at = countersAt + type - 1;
    image.setU8(at, image.at(at) + 1);
    if (records)
        ++*records;
}

void PageEncoding::recordHead(int type, int x, int y, int width, int height) const
{
    image.u8(unsigned(type));
    image.coordinate(x);
    image.coordinate(y);
    image.coordinate(width);
    image.coordinate(height);
}

void PageEncoding::recordBody(const RecordLayout &layout, const SlotValues &v,
                              const RecordContext &context) const
{
    for (const RecordItem &item : layout.items) {
        switch (item.type) {
        case ItemType::Word: {
            const std::uint32_t word = packWord(item.wordFields(), v, context);
            if (item.bytes == 1)
                image.u8(word & 0xFF);
            else if (item.bytes == 2)
                image.u16(word & 0xFFFF);
            else
                image.u32(word);
            break;
        }
        case ItemType::Colour:
            image.u16(
                windowsColorTo565(std::int32_t(recordFieldValue(v, item.single.field, context))));
            break;
        case ItemType::Text: {
            const QByteArray bytes = slotText(v, item.single.field);
            image.text(bytes.isEmpty() ? toGbk(QString::fromUtf8(item.fallback)) : bytes);
            break;
        }
        }
    }
}

void encodeElement(const PageEncoding &out, const Project &project, int page, int slot)
{
    const PageRecord &record = project.record(page);
    const int kind = record.Kind[slot];
    if (isKind(kind, ElementKind::Empty))
        return;
    const SlotValues v = Project::readSlot(record, slot);
    if (isKind(kind, ElementKind::Date) || isKind(kind, ElementKind::Time)) {
        encodeDateTime(out, v, slot);
        return;
    }
    const RecordLayout *layout = recordLayout(kind);
    if (!layout)
        return; // 21..24 and the reserved kinds have no record
    out.count(kind);
    if (isKind(kind, ElementKind::Line))
        lineHead(out, v);
    else
        out.recordHead(kind, v.Left - 5, v.Top - 5, v.Width, v.Height);
    out.recordBody(*layout, v, {slot + 1, kind, out.protocol});
    if (isKind(kind, ElementKind::DynamicText))
        encodeDynamicStates(out, project, page, slot, v);
}

} // namespace brevix
