#include "core/textform/slotfields.h"

#include "core/model/elementkind.h"

#include <array>

namespace brevix::textform {

namespace {

using F = RawField;

// Link, device and bit of the bit elements, with the register.
#define BIT_ADDRESS                                                                                \
    {"link", F::ByteA, 7, 1}, {"device", F::ByteA, 4, 3}, {"bit", F::ByteA, 0, 4},                 \
    {                                                                                              \
        "register", F::WordA                                                                       \
    }
// Border, font, alignment and access level of the elements that show text.
#define STYLE_WORD                                                                                 \
    {"border", F::WordC, 12, 4}, {"font", F::WordC, 8, 4}, {"alignment", F::WordC, 4, 4},          \
    {                                                                                              \
        "accessLevel", F::WordC, 0, 4                                                              \
    }
#define WORDD_ADDRESS                                                                              \
    {"link", F::WordD, 11, 1}, {"device", F::WordD, 8, 3}, {"register", F::WordA},                 \
    {                                                                                              \
        "keyRegister", F::WordE                                                                    \
    }

const NamedField kText[] = {STYLE_WORD};
const NamedField kRegister[] = {{"float", F::ByteA, 7, 1},
                                {"device", F::ByteA, 4, 3},
                                {"dataType", F::ByteA, 0, 4},
                                {"register", F::WordA},
                                {"input", F::ByteB},
                                {"signed", F::ByteC},
                                {"indirectUpperLimit", F::ByteD},
                                {"leadingZeros", F::WordD, 0, 1},
                                {"password", F::WordD, 1, 1},
                                {"indirectLowerLimit", F::WordD, 2, 1},
                                {"digits", F::WordB, 8, 8},
                                {"decimals", F::WordB, 0, 8},
                                {"condition", F::ByteE, 4, 4},
                                {"action", F::ByteE, 0, 4},
                                {"keyRegister", F::WordE},
                                {"upperLimit", F::LongA},
                                {"lowerLimit", F::LongB},
                                STYLE_WORD};
const NamedField kLamp[] = {BIT_ADDRESS, {"negativeLogic", F::ByteC}, {"lampKind", F::ByteE}};
const NamedField kPicture[] = {BIT_ADDRESS, {"visibilityControl", F::ByteC}};
const NamedField kBitSwitch[] = {BIT_ADDRESS,
                                 {"function", F::WordE},
                                 {"password", F::ByteB},
                                 {"invisible", F::ByteC},
                                 {"panelKey", F::WordB}};
const NamedField kDynamicText[] = {WORDD_ADDRESS,
                                   {"input", F::ByteB},
                                   {"zeroOnFocusLeave", F::ByteC},
                                   {"transparent", F::WordD, 0, 1},
                                   {"password", F::WordD, 1, 1},
                                   {"stateCount", F::ByteA},
                                   STYLE_WORD};
const NamedField kAsciiChinese[] = {WORDD_ADDRESS, STYLE_WORD};
const NamedField kTrendGraph[] = {{"link", F::ByteA, 7, 1},
                                  {"device", F::ByteA, 4, 3},
                                  {"is32Bit", F::ByteA, 0, 4},
                                  {"register", F::WordA},
                                  {"horizontalGridLines", F::WordB, 8, 8},
                                  {"verticalGridLines", F::WordB, 0, 5},
                                  {"acquisitionCount", F::WordC},
                                  {"grid", F::ByteD},
                                  {"timeLabels", F::ByteB},
                                  {"labelFont", F::WordE},
                                  {"labelFormat", F::ByteE},
                                  {"fullScale", F::LongA},
                                  {"zeroScale", F::LongB}};
const NamedField kBarGraph[] = {{"link", F::ByteA, 7, 1},        {"device", F::ByteA, 4, 3},
                                {"is32Bit", F::ByteA, 0, 1},     {"register", F::WordA},
                                {"indirectFullScale", F::ByteB}, {"fullScaleRegister", F::WordB},
                                {"indirectZeroScale", F::ByteD}, {"zeroScaleRegister", F::WordD},
                                {"direction", F::WordC, 8, 8}};
const NamedField kShape[] = {{"link", F::WordD, 11, 1},
                             {"device", F::WordD, 8, 3},
                             {"fill", F::WordD, 0, 1},
                             {"horizontalMove", F::ByteB},
                             {"horizontalMoveRegister", F::LongA},
                             {"verticalMove", F::ByteC},
                             {"verticalMoveRegister", F::LongB},
                             {"visibilityControl", F::ByteD},
                             {"visibilityRegister", F::WordA}};
const NamedField kFunctionKey[] = {
    {"function", F::WordE}, {"writesIdNumber", F::WordD, 3, 1}, {"idNumber", F::LongA}};
const NamedField kDateTime[] = {STYLE_WORD};
const NamedField kScale[] = {{"direction", F::WordB},
                             {"majorDivisions", F::WordA},
                             {"minorDivisions", F::ByteA},
                             {"axisShown", F::WordD}};

#undef BIT_ADDRESS
#undef STYLE_WORD
#undef WORDD_ADDRESS

qint64 mask(int bits)
{
    return bits >= 63 ? -1 : (qint64(1) << bits) - 1;
}

} // namespace

const char *rawFieldName(RawField field)
{
    static const char *const names[kRawFieldCount] = {"WordA", "WordB", "WordC", "WordD",
                                                      "WordE", "ByteA", "ByteB", "ByteC",
                                                      "ByteD", "ByteE", "LongA", "LongB"};
    return names[int(field)];
}

int rawFieldBits(RawField field)
{
    if (field <= RawField::WordE)
        return 16;
    if (field <= RawField::ByteE)
        return 8;
    return 32;
}

qint64 rawValue(const SlotValues &s, RawField field)
{
    switch (field) {
    case F::WordA:
        return s.WordA;
    case F::WordB:
        return s.WordB;
    case F::WordC:
        return s.WordC;
    case F::WordD:
        return s.WordD;
    case F::WordE:
        return s.WordE;
    case F::ByteA:
        return s.ByteA;
    case F::ByteB:
        return s.ByteB;
    case F::ByteC:
        return s.ByteC;
    case F::ByteD:
        return s.ByteD;
    case F::ByteE:
        return s.ByteE;
    case F::LongA:
        return s.LongA;
    case F::LongB:
        return s.LongB;
    }
    return 0;
}

void setRawValue(SlotValues &s, RawField field, qint64 value)
{
    switch (field) {
    case F::WordA:
        s.WordA = std::uint16_t(value);
        break;
    case F::WordB:
        s.WordB = std::uint16_t(value);
        break;
    case F::WordC:
        s.WordC = std::uint16_t(value);
        break;
    case F::WordD:
        s.WordD = std::uint16_t(value);
        break;
    case F::WordE:
        s.WordE = std::uint16_t(value);
        break;
    case F::ByteA:
        s.ByteA = std::uint8_t(value);
        break;
    case F::ByteB:
        s.ByteB = std::uint8_t(value);
        break;
    case F::ByteC:
        s.ByteC = std::uint8_t(value);
        break;
    case F::ByteD:
        s.ByteD = std::uint8_t(value);
        break;
    case F::ByteE:
        s.ByteE = std::uint8_t(value);
        break;
    case F::LongA:
        s.LongA = std::int32_t(value);
        break;
    case F::LongB:
        s.LongB = std::int32_t(value);
        break;
    }
}

std::span<const NamedField> namedFields(int kind)
{
    switch (ElementKind(kind)) {
    case ElementKind::Text:
        return kText;
    case ElementKind::Register:
        return kRegister;
    case ElementKind::Lamp:
        return kLamp;
    case ElementKind::TrendGraph:
        return kTrendGraph;
    case ElementKind::BarGraph:
        return kBarGraph;
    case ElementKind::Picture:
        return kPicture;
    case ElementKind::DynamicText:
        return kDynamicText;
    case ElementKind::FunctionKey:
        return kFunctionKey;
    case ElementKind::AsciiChinese:
        return kAsciiChinese;
    case ElementKind::Date:
    case ElementKind::Time:
        return kDateTime;
    case ElementKind::Rectangle:
    case ElementKind::Rectangle21:
    case ElementKind::Rectangle22:
    case ElementKind::Rectangle23:
    case ElementKind::Rectangle24:
    case ElementKind::Ellipse:
        return kShape;
    case ElementKind::Scale:
        return kScale;
    case ElementKind::BitSwitch:
        return kBitSwitch;
    default:
        return {};
    }
}

qint64 namedValue(const SlotValues &slot, const NamedField &named)
{
    const qint64 raw = rawValue(slot, named.field);
    if (named.bits == 0)
        return raw;
    return (raw >> named.shift) & mask(named.bits);
}

void setNamedValue(SlotValues &slot, const NamedField &named, qint64 value)
{
    if (named.bits == 0) {
        setRawValue(slot, named.field, value);
        return;
    }
    const qint64 m = mask(named.bits) << named.shift;
    const qint64 raw = rawValue(slot, named.field);
    setRawValue(slot, named.field, (raw & ~m) | ((value << named.shift) & m));
}

qint64 leftoverValue(const SlotValues &slot, int kind, RawField field)
{
    qint64 raw = rawValue(slot, field);
    for (const NamedField &named : namedFields(kind)) {
        if (named.field != field)
            continue;
        if (named.bits == 0)
            return 0;
        raw &= ~(mask(named.bits) << named.shift);
    }
    return raw;
}

} // namespace brevix::textform
