#include "core/elements/shapefields.h"

#include "core/model/elementkind.h"

#include <algorithm>

namespace brevix {

bool shapeHasControls(int kind)
{
    return isRectangleFamily(kind) || isKind(kind, ElementKind::Ellipse);
}

bool isScaleOrLine(int kind)
{
    return isKind(kind, ElementKind::Scale) || isKind(kind, ElementKind::Line);
}

Message shapeCaption(int kind)
{
    // The rectangle variants 21..24 carry no name of their own.
    const Message name =
        elementTypeName(isRectangleFamily(kind) ? kindCode(ElementKind::Rectangle) : kind);
    return {name.zh + QStringLiteral("元素属性"), name.en + QStringLiteral(" Element Attribute")};
}

Message shapeFillCaption(int kind)
{
    if (isKind(kind, ElementKind::Scale))
        return {QStringLiteral("显示坐标轴"), QStringLiteral("Axis display")};
    return {QStringLiteral("填充"), QStringLiteral("Fill")};
}

ShapeLabels shapeLabels(int kind)
{
    if (isKind(kind, ElementKind::Line))
        return {{QStringLiteral("X1:"), QStringLiteral("X1:")},
                {QStringLiteral("Y1:"), QStringLiteral("Y1:")},
                {QStringLiteral("X2:"), QStringLiteral("X2:")},
                {QStringLiteral("Y2:"), QStringLiteral("Y2:")},
                {QStringLiteral("线宽:"), QStringLiteral("Width:")}};
    return {{QStringLiteral("左边:"), QStringLiteral("Left:")},
            {QStringLiteral("顶部:"), QStringLiteral("Top:")},
            {QStringLiteral("宽度:"), QStringLiteral("Width:")},
            {QStringLiteral("高度:"), QStringLiteral("High:")},
            {QStringLiteral("种类:"), QStringLiteral("Type:")}};
}

ShapeFields shapeFieldsOf(const SlotValues &v)
{
    ShapeFields f;
    f.fill = (v.WordD & 0xFF) != 0;
    f.address = unpackWordDevice(v.WordD);
    f.horizontalMove = v.ByteB != 0;
    f.verticalMove = v.ByteC != 0;
    f.visibility = v.ByteD != 0;
    f.horizontalRegister = v.LongA;
    f.verticalRegister = v.LongB;
    f.visibilityRegister = v.WordA;
    f.outline = v.WordE;
    f.major = v.WordA;
    f.minor = v.ByteA;
    f.direction = v.WordB;
    f.widthOrKind = v.WordC;
    return f;
}

void writeShapeFields(SlotValues &v, const ShapeFields &f)
{
    if (isKind(v.Kind, ElementKind::Line)) {
        v.WordC = std::uint16_t(std::clamp(f.widthOrKind, 0, 0xFFFF));
    } else if (isKind(v.Kind, ElementKind::Scale)) {
        v.WordA = std::uint16_t(std::clamp(f.major, 0, 0xFFFF));
        v.ByteA = std::uint8_t(std::clamp(f.minor, 0, 0xFF));
        v.WordB = std::uint16_t(std::clamp(f.direction, 0, 0xFFFF));
        v.WordC = std::uint16_t(std::clamp(f.widthOrKind, 0, 0xFFFF));
    } else {
        v.ByteB = f.horizontalMove ? 1 : 0;
        v.ByteC = f.verticalMove ? 1 : 0;
        v.ByteD = f.visibility ? 1 : 0;
        v.LongA = std::clamp(f.horizontalRegister, 0, 0xFFFF);
        v.LongB = std::clamp(f.verticalRegister, 0, 0xFFFF);
        v.WordA = std::uint16_t(std::clamp(f.visibilityRegister, 0, 0xFFFF));
        v.WordE = std::uint16_t(std::clamp(f.outline, 0, 0xFFFF));
    }
    // Scales and lines have no registers: no device or link bits, which their records have no
    // room for.
    v.WordD = packWordDevice(std::uint16_t(f.fill ? 1 : 0),
                             shapeHasControls(v.Kind) ? f.address : WordDeviceField{});
}

} // namespace brevix
