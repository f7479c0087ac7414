#include "core/compiler/recordfields.h"

#include "core/model/elementkind.h"

namespace brevix {

namespace {

using F = RecordField;
using K = ElementKind;

constexpr RecordItem word(int bytes, std::span<const PackedField> fields)
{
    RecordItem item;
    item.type = ItemType::Word;
    item.bytes = std::uint8_t(bytes);
    item.fields = fields;
    return item;
}

// A word holding one field, from bit `from` of the field, as wide as the word or `width`.
constexpr RecordItem one(int bytes, RecordField field, int from = 0, int width = 0)
{
    RecordItem item;
    item.type = ItemType::Word;
    item.bytes = std::uint8_t(bytes);
    item.single = {field, std::uint8_t(from), std::uint8_t(width ? width : 8 * bytes), 0};
    return item;
}

constexpr RecordItem colour(RecordField field)
{
    RecordItem item;
    item.type = ItemType::Colour;
    item.bytes = 2;
    item.single = {field, 0, 16, 0};
    return item;
}

constexpr RecordItem text(RecordField field, const char *fallback, RecordField readAs)
{
    RecordItem item;
    item.type = ItemType::Text;
    item.single = {field, 0, 0, 0};
    item.fallback = fallback;
    item.readAs = readAs;
    return item;
}

constexpr RecordItem text(RecordField field, const char *fallback)
{
    return text(field, fallback, field);
}

constexpr RecordItem kText[] = {one(2, F::WordC), colour(F::BackColor), colour(F::ForeColor),
                                text(F::TextA, "中"), text(F::TextB, "EN")};

constexpr RecordItem kRegister[] = {
    one(2, F::WordC), colour(F::BackColor),        colour(F::ForeColor),
    one(2, F::WordA), word(4, kRegisterAttribute), one(4, F::LongA),
    one(4, F::LongB), one(1, F::ElementNumber)};

constexpr RecordItem kLamp[] = {colour(F::BackColor),
                                colour(F::ForeColor),
                                word(4, kLampAttribute),
                                one(1, F::ElementNumber),
                                text(F::TextA, kLampDefaultOff),
                                text(F::TextB, kLampDefaultOn)};

constexpr RecordItem kTrend[] = {colour(F::BackColor),     colour(F::ForeColor), one(2, F::WordA),
                                 word(4, kTrendAttribute), one(4, F::LongA),     one(4, F::LongB),
                                 one(2, F::WordD)};

constexpr RecordItem kBar[] = {colour(F::BackColor), colour(F::ForeColor), word(4, kBarAttribute),
                               one(4, F::LongA),     one(4, F::LongB),     one(2, F::WordB),
                               one(2, F::WordD)};

constexpr RecordItem kPicture[] = {one(1, F::WordE), word(4, kPictureAttribute)};

// The state count, the longest text and the two state lists follow.
constexpr RecordItem kDynamicText[] = {one(2, F::WordC),           colour(F::BackColor),
                                       colour(F::ForeColor),       one(2, F::WordA),
                                       word(1, kDynamicTextFlags), one(1, F::ElementNumber)};

constexpr RecordItem kFunctionKey[] = {
    one(2, F::WordC),         colour(F::BackColor), colour(F::ForeColor),
    one(1, F::WordD),         one(1, F::LongB),     one(1, F::WordE),
    one(1, F::ElementNumber), text(F::TextA, "键"), text(F::TextB, "K")};

// The device index (bits 0..2) and link (bit 3) of WordD's high byte.
constexpr RecordItem kAsciiChinese[] = {
    one(2, F::WordC), colour(F::BackColor),   colour(F::ForeColor),    one(2, F::WordA),
    one(1, F::ByteA), one(1, F::WordD, 8, 4), one(1, F::ElementNumber)};

constexpr RecordItem kShape[] = {colour(F::ForeColor), word(4, kShapeAttribute), one(2, F::LongB),
                                 one(2, F::WordA)};

constexpr RecordItem kScale[] = {colour(F::ForeColor), word(4, kScaleAttribute)};

// After the line's four end-point coordinates.
constexpr RecordItem kLine[] = {one(1, F::WordC), colour(F::ForeColor)};

// The second text is the language-two text, which the reader keeps in TextB.
constexpr RecordItem kBitSwitch[] = {one(2, F::WordC),
                                     colour(F::BackColor),
                                     colour(F::ForeColor),
                                     text(F::TextA, "F"),
                                     text(F::AuxTextA, "K", F::TextB),
                                     word(4, kBitSwitchAttribute),
                                     one(1, F::ElementNumber)};

constexpr RecordLayout kLayouts[] = {
    {kindCode(K::Text), kText},
    {kindCode(K::Register), kRegister},
    {kindCode(K::Lamp), kLamp},
    {kindCode(K::TrendGraph), kTrend},
    {kindCode(K::BarGraph), kBar},
    {kindCode(K::Picture), kPicture},
    {kindCode(K::DynamicText), kDynamicText},
    {kindCode(K::FunctionKey), kFunctionKey},
    {kindCode(K::AsciiChinese), kAsciiChinese},
    {kindCode(K::Rectangle), kShape},
    {kindCode(K::Scale), kScale},
    {kindCode(K::Ellipse), kShape},
    {kindCode(K::Line), kLine},
    {kindCode(K::BitSwitch), kBitSwitch},
};

constexpr std::uint32_t mask(int width)
{
    return width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1u;
}

} // namespace

const RecordLayout *recordLayout(int type)
{
    for (const RecordLayout &layout : kLayouts)
        if (layout.type == type)
            return &layout;
    return nullptr;
}

std::uint32_t compiledBitAddress(int protocol, std::uint8_t byteA, std::uint16_t wordA)
{
    const int d = (byteA >> 4) & 7;
    const std::uint32_t b = byteA & 0x0F;
    const std::uint32_t r = wordA;
    switch (protocol) {
    case 4: // Modbus master: devices after the coils are bits of registers
        return d != 0 ? r * 16 + b : r;
    case 6: // word.bit areas
        return (d == 1 || d == 2) ? r * 16 + b : r;
    case 7: // byte.bit areas
        return d != 0 ? r * 8 + (b & 7) : r;
    default:
        return r;
    }
}

std::uint32_t recordFieldValue(const SlotValues &v, RecordField field, const RecordContext &c)
{
    switch (field) {
    case F::WordA:
        return v.WordA;
    case F::WordB:
        return v.WordB;
    case F::WordC:
        return v.WordC;
    case F::WordD:
        return v.WordD;
    case F::WordE:
        return v.WordE;
    case F::ByteA:
        return v.ByteA;
    case F::ByteB:
        return v.ByteB;
    case F::ByteC:
        return v.ByteC;
    case F::ByteD:
        return v.ByteD;
    case F::ByteE:
        return v.ByteE;
    case F::LongA:
        return std::uint32_t(v.LongA);
    case F::LongB:
        return std::uint32_t(v.LongB);
    case F::BackColor:
        return std::uint32_t(v.BackColor);
    case F::ForeColor:
        return std::uint32_t(v.ForeColor);
    case F::ElementNumber:
        return std::uint32_t(c.elementNumber);
    case F::RectangleMark:
        return isKind(c.kind, K::Rectangle) ? 1 : 0;
    case F::BitAddress:
        return compiledBitAddress(c.protocol, v.ByteA, v.WordA);
    case F::TextA:
    case F::TextB:
    case F::AuxTextA:
        break; // texts are not packed
    }
    return 0;
}

void addToField(SlotValues &v, RecordField field, std::uint32_t bits)
{
    switch (field) {
    case F::WordA:
    case F::BitAddress: // the reader takes the compiled address as the element's address
        v.WordA = std::uint16_t(v.WordA | bits);
        break;
    case F::WordB:
        v.WordB = std::uint16_t(v.WordB | bits);
        break;
    case F::WordC:
        v.WordC = std::uint16_t(v.WordC | bits);
        break;
    case F::WordD:
        v.WordD = std::uint16_t(v.WordD | bits);
        break;
    case F::WordE:
        v.WordE = std::uint16_t(v.WordE | bits);
        break;
    case F::ByteA:
        v.ByteA = std::uint8_t(v.ByteA | bits);
        break;
    case F::ByteB:
        v.ByteB = std::uint8_t(v.ByteB | bits);
        break;
    case F::ByteC:
        v.ByteC = std::uint8_t(v.ByteC | bits);
        break;
    case F::ByteD:
        v.ByteD = std::uint8_t(v.ByteD | bits);
        break;
    case F::ByteE:
        v.ByteE = std::uint8_t(v.ByteE | bits);
        break;
    case F::LongA:
        v.LongA = std::int32_t(std::uint32_t(v.LongA) | bits);
        break;
    case F::LongB:
        v.LongB = std::int32_t(std::uint32_t(v.LongB) | bits);
        break;
    case F::BackColor:
        v.BackColor = std::int32_t(std::uint32_t(v.BackColor) | bits);
        break;
    case F::ForeColor:
        v.ForeColor = std::int32_t(std::uint32_t(v.ForeColor) | bits);
        break;
    case F::ElementNumber: // the slot follows from the record order
    case F::RectangleMark: // the record type already says it
    case F::TextA:
    case F::TextB:
    case F::AuxTextA:
        break;
    }
}

std::uint32_t packWord(std::span<const PackedField> fields, const SlotValues &v,
                       const RecordContext &c)
{
    std::uint32_t word = 0;
    for (const PackedField &f : fields) {
        const std::uint32_t value = recordFieldValue(v, f.field, c);
        const std::uint32_t bits = f.rule == PackRule::NonZero ? (value != 0 ? 1u : 0u)
                                                               : (value >> f.from) & mask(f.width);
        word += bits << f.shift;
    }
    return word;
}

void unpackWord(std::span<const PackedField> fields, std::uint32_t word, SlotValues &v)
{
    for (const PackedField &f : fields) {
        if (f.rule == PackRule::WriteOnly)
            continue;
        const std::uint32_t bits = (word >> f.shift) & mask(f.width);
        addToField(v, f.field, f.rule == PackRule::NonZero ? bits : bits << f.from);
    }
}

} // namespace brevix
