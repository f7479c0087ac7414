#include "core/model/elementkind.h"

#include <iterator>

namespace brevix {

namespace {

using K = ElementKind;
using A = AddressFamily;
using S = StateList;
using R = SlotRange;

Message named(const char *zh, const char *en)
{
    return {QString::fromUtf8(zh), QString::fromUtf8(en)};
}

// One row per kind code in code order. Sizes are those a placed element starts with; the text's
// size follows the project's text size and is not taken from here.
// clang-format off
const KindInfo kKinds[] = {
    {K::Text, "text", named("文本", "Text"), {52, 18}, S::None, A::None, false, R::AnySlot},
    {K::Register, "register", named("寄存器", "Register"), {60, 26}, S::None, A::WordByte, false, R::AnySlot},
    {K::Lamp, "lamp", named("指示灯", "Lamp"), {20, 20}, S::TwoTexts, A::BitByte, false, R::AnySlot},
    {K::TrendGraph, "trend-graph", named("趋势图", "Tendency chart"), {200, 100}, S::None, A::WordByte, false, R::AnySlot},
    {K::BarGraph, "bar-graph", named("棒状图", "Bar graph"), {20, 60}, S::None, A::WordByte, false, R::AnySlot},
    {K::Picture, "picture", named("图片", "BMP"), {16, 16}, S::None, A::BitByte, false, R::AnySlot},
    {K::DynamicText, "dynamic-text", named("动态文本", "Dynamic text"), {132, 32}, S::PoolStates, A::WordD, false, R::ListSlots},
    {K::FunctionKey, "function-key", named("功能键", "Function key"), {80, 32}, S::None, A::None, false, R::AnySlot},
    {K::AsciiChinese, "ascii-chinese", named("ASCII中文", "ASCII Chinese"), {132, 32}, S::None, A::WordD, false, R::AnySlot},
    {K::Date, "date", named("日期", "Date"), {180, 28}, S::None, A::None, false, R::AnySlot},
    {K::Time, "time", named("时间", "Time"), {158, 28}, S::None, A::None, false, R::AnySlot},
    {K::Reserved12, "kind-12", {}, {302, 180}, S::None, A::None, false, R::HundredStateSlots},
    {K::Reserved13, "kind-13", {}, {302, 180}, S::None, A::None, false, R::HundredStateSlots},
    {K::Reserved14, "kind-14", {}, {302, 180}, S::None, A::None, false, R::HundredStateSlots},
    {K::Reserved15, "kind-15", {}, {467, 180}, S::None, A::None, false, R::HundredStateSlots},
    {K::Reserved16, "kind-16", {}, {60, 22}, S::None, A::WordByte, false, R::AnySlot},
    {K::Reserved17, "kind-17", {}, {28, 40}, S::None, A::BitByte, false, R::AnySlot},
    {K::Reserved18, "kind-18", {}, {61, 16}, S::None, A::WordByte, false, R::AnySlot},
    {K::Reserved19, "kind-19", {}, {302, 180}, S::None, A::WordD, false, R::ListSlots},
    {K::Rectangle, "rectangle", named("长方形", "Rectangle"), {100, 50}, S::None, A::Shape, true, R::AnySlot},
    {K::Rectangle21, "rectangle", {}, {100, 50}, S::None, A::Shape, true, R::AnySlot},
    {K::Rectangle22, "rectangle", {}, {100, 50}, S::None, A::Shape, true, R::AnySlot},
    {K::Rectangle23, "rectangle", {}, {100, 30}, S::None, A::Shape, true, R::AnySlot},
    {K::Rectangle24, "rectangle", {}, {30, 100}, S::None, A::Shape, true, R::AnySlot},
    {K::Scale, "scale", named("刻度", "Scale"), {30, 100}, S::None, A::None, false, R::AnySlot},
    {K::Ellipse, "ellipse", named("椭圆形", "Ellipse"), {50, 50}, S::None, A::Shape, false, R::AnySlot},
    {K::Line, "line", named("线", "Line"), {50, 50}, S::None, A::None, false, R::AnySlot},
    {K::Reserved28, "kind-28", {}, {50, 50}, S::None, A::Shape, false, R::AnySlot},
    {K::Reserved29, "kind-29", {}, {200, 100}, S::None, A::WordByte, false, R::AnySlot},
    {K::Reserved31, "kind-31", {}, {0, 0}, S::None, A::WordD, false, R::AnySlot},
    {K::Reserved32, "kind-32", {}, {228, 128}, S::None, A::None, false, R::AnySlot},
    {K::Reserved33, "kind-33", {}, {300, 25}, S::None, A::None, false, R::ListSlots},
    {K::BitSwitch, "bit-switch", named("位操作开关", "Bit Ope.Switch"), {80, 32}, S::TwoTexts, A::BitByte, false, R::AnySlot},
    {K::Reserved35, "kind-35", {}, {300, 25}, S::None, A::None, false, R::AnySlot},
};
// clang-format on

} // namespace

const KindInfo *kindInfo(int kind)
{
    for (const KindInfo &info : kKinds)
        if (int(info.kind) == kind)
            return &info;
    return nullptr;
}

const KindInfo *kindInfos(int *count)
{
    *count = int(std::size(kKinds));
    return kKinds;
}

QString elementKindName(int kind)
{
    const KindInfo *info = kindInfo(kind);
    return info ? QString::fromLatin1(info->cliName) : QStringLiteral("kind-%1").arg(kind);
}

Message elementTypeName(int kind)
{
    const KindInfo *info = kindInfo(kind);
    return info ? info->typeName : Message{};
}

ElementKind kindFromCliName(const QString &name)
{
    for (const KindInfo &info : kKinds)
        if (name == QLatin1String(info.cliName))
            return info.kind;
    return ElementKind::Empty;
}

} // namespace brevix
