#include "core/simulator/pagedecoder.h"

#include "core/compiler/recordfields.h"
#include "core/model/elementkind.h"
#include "core/model/recordslots.h"

#include <algorithm>

namespace brevix::sim {

std::uint32_t ImageReader::ReadLE(int n)
{
    if (m_failed || m_position < 0 || m_position + n > m_bytes.size()) {
        m_failed = true;
        return 0;
    }
    std::uint32_t value = 0;
    for (int i = 0; i < n; ++i)
        value |= std::uint32_t(static_cast<std::uint8_t>(m_bytes.at(m_position + i))) << (8 * i);
    m_position += n;
    return value;
}

QByteArray ImageReader::readCountedText(int width)
{
    const int length = static_cast<int>(ReadLE(1));
    if (m_failed || m_position + length > m_bytes.size()) {
        m_failed = true;
        return {};
    }
    QByteArray text = m_bytes.mid(m_position, length);
    m_position += length;
    return text.left(width);
}

std::uint32_t Rgb565ToColor(std::uint16_t value)
{
    const std::uint32_t red = (value >> 11) << 3;
    const std::uint32_t green = ((value >> 5) & 63) << 2;
    const std::uint32_t blue = (value & 31) << 3;
    return red + green * 256 + blue * 65536;
}

namespace {

bool hasBody(int type)
{
    return recordLayout(type) != nullptr;
}

constexpr char kCutShort[] = "record cut short by the end of the image";

class BlockDecoder
{
public:
    BlockDecoder(ImageReader &reader, DecodedPage &page) : r(reader), p(page), t(page.tables) {}

    // Decodes one record of type into slot s; false stops the page (reason set).
    bool record(int type, int s);

private:
    void body(const RecordLayout &layout, SlotValues &v, int s);
    void store(int s, const SlotValues &v);
    bool dynamicStates(int s);

    ImageReader &r;
    DecodedPage &p;
    SlotTables &t;
};

// The record's items by its layout: numbers into v, texts into the slot's texts.
void BlockDecoder::body(const RecordLayout &layout, SlotValues &v, int s)
{
    for (const RecordItem &item : layout.items) {
        switch (item.type) {
        case ItemType::Word:
            unpackWord(item.wordFields(), r.ReadLE(item.bytes), v);
            break;
        case ItemType::Colour:
            addToField(v, item.single.field,
                       Rgb565ToColor(static_cast<std::uint16_t>(r.ReadLE(2))));
            break;
        case ItemType::Text:
            (item.readAs == RecordField::TextA ? t.TextA : t.TextB)[s] =
                r.readCountedText(kSlotTextWidth);
            break;
        }
    }
}

void BlockDecoder::store(int s, const SlotValues &v)
{
    t.WordA[s] = v.WordA;
    t.WordB[s] = v.WordB;
    t.WordC[s] = v.WordC;
    t.WordD[s] = v.WordD;
    t.WordE[s] = v.WordE;
    t.ByteA[s] = v.ByteA;
    t.ByteB[s] = v.ByteB;
    t.ByteC[s] = v.ByteC;
    t.ByteD[s] = v.ByteD;
    t.ByteE[s] = v.ByteE;
    t.LongA[s] = v.LongA;
    t.LongB[s] = v.LongB;
    t.BackColor[s] = static_cast<std::uint32_t>(v.BackColor);
    t.ForeColor[s] = static_cast<std::uint32_t>(v.ForeColor);
}

bool BlockDecoder::record(int type, int s)
{
    t.Left[s] = r.ReadLE(2);
    t.Top[s] = r.ReadLE(2);
    t.Width[s] = r.ReadLE(2);
    t.Height[s] = r.ReadLE(2);
    t.TextA[s].clear();
    t.TextB[s].clear();
    SlotValues v;
    body(*recordLayout(type), v, s);
    store(s, v);
    if (isKind(type, ElementKind::Rectangle) || isKind(type, ElementKind::Ellipse)) {
        // Rectangles and ellipses are filled with the page's background.
        bool numberOk = false;
        t.BackColor[s] = p.BackColorText.toUInt(&numberOk);
    } else if (isKind(type, ElementKind::Scale)) {
        t.BackColor[s] = ~t.ForeColor[s] & 0xFFFFFF;
    }
    if (isKind(type, ElementKind::DynamicText))
        return dynamicStates(s);
    if (r.failed()) {
        p.stopReason = kCutShort;
        return false;
    }
    return true;
}

// The states after a dynamic text's fixed part. A count above what the slot's lists hold keeps
// the first states that fit and reads past the others, so the rest of the page still decodes.
bool BlockDecoder::dynamicStates(int s)
{
    const int count = static_cast<int>(r.ReadLE(1));
    r.skip(1); // the longest text
    if (r.failed()) {
        p.stopReason = kCutShort;
        return false;
    }
    const int kept = std::min(count, listLayoutOfSlot(s).stride);
    t.ByteA[s] = static_cast<std::uint8_t>(kept);
    for (int language = 0; language < 2; ++language) {
        for (int k = 1; k <= count; ++k) {
            r.skip(1);
            const QByteArray text = r.readCountedText(kListTextWidth);
            if (r.failed()) {
                p.stopReason = kCutShort;
                return false;
            }
            // Slot 200's second-language list would run past the pool: those texts are dropped.
            const int entry = k <= kept ? listEntryIndex(s, k, language == 1) : -1;
            if (entry > 0)
                p.ListStrings[entry] = text;
        }
    }
    return true;
}

} // namespace

bool DecodePage(const DownloadImage &image, int pageNumber, DecodedPage &page)
{
    const qsizetype start = image.findPageBlock(pageNumber);
    if (start < 0)
        return false;
    page.pageNumber = pageNumber;
    page.stopReason.clear();
    for (auto &text : page.ListStrings)
        text.clear();
    page.tables.Kind.fill(0);

    ImageReader reader(image.bytes(), start);
    // The writer keeps one counter per type; their true sum is the record count (a one-byte
    // sum would lose pages of 256 records and more).
    int count = 0;
    for (int i = 0; i < 50; ++i)
        count += static_cast<int>(reader.ReadLE(1));
    const std::uint16_t background = static_cast<std::uint16_t>(reader.ReadLE(2));
    std::array<std::uint8_t, kKeyJumpEntries> keyJump{};
    for (auto &target : keyJump)
        target = static_cast<std::uint8_t>(reader.ReadLE(1));
    if (reader.failed()) {
        page.stopReason = "page header cut short by the end of the image";
        return true;
    }
    page.BackColorText = QByteArray::number(Rgb565ToColor(background));
    page.KeyJump = keyJump;

    BlockDecoder decoder(reader, page);
    RecordSlots readBack;
    for (; count > 0; --count) {
        const int type = static_cast<int>(reader.ReadLE(1));
        if (reader.failed()) {
            page.stopReason = "record count runs past the end of the image";
            break;
        }
        if (!hasBody(type)) {
            // A type without a known body would desynchronise every record after it.
            page.stopReason = "unknown record type " + QByteArray::number(type);
            break;
        }
        const int slot = readBack.next(type);
        if (slot < 0) {
            page.stopReason = "more records than slots";
            break;
        }
        if (!decoder.record(type, slot))
            break;
        page.tables.Kind[slot] = static_cast<std::uint8_t>(type);
    }
    return true;
}

} // namespace brevix::sim
