#pragma once

#include "core/elements/addressbits.h"
#include "core/model/project.h"
#include "core/text/message.h"

namespace brevix {

// Drawing shapes: the rectangle family and the ellipse move and hide under register control;
// the scale and the line carry divisions, direction and a width instead.
bool shapeHasControls(int kind); // rectangle family and ellipse
bool isScaleOrLine(int kind);

// The dialog's caption: the type name + "元素属性" / " Element Attribute".
Message shapeCaption(int kind);
// The first check box: "显示坐标轴" for the scale, "填充" for the others.
Message shapeFillCaption(int kind);
// The position labels: "X1:", "Y1:", "X2:", "Y2:" for a line, else "左边:", "顶部:", "宽度:",
// "高度:"; and the width/kind label ("线宽:" for a line, "种类:" otherwise).
struct ShapeLabels
{
    Message left, top, width, height, widthOrKind;
};
ShapeLabels shapeLabels(int kind);

constexpr int kScaleDirectionCount = 4; // "向上", "向下", "向左", "向右"
constexpr int kShapeOutlineCount = 3;   // "平长方形", "凹长方形", "凸长方形"

struct ShapeFields
{
    bool fill = false;
    WordDeviceField address;
    bool horizontalMove = false;
    bool verticalMove = false;
    bool visibility = false;
    int horizontalRegister = 0;
    int verticalRegister = 0;
    int visibilityRegister = 0;
    int outline = 0;
    // Scale: major and minor divisions, direction and "种类:"; line: its width.
    int major = 0;
    int minor = 0;
    int direction = 0;
    int widthOrKind = 0;
};

ShapeFields shapeFieldsOf(const SlotValues &v);
// Writes what the shape's kind keeps; WordD := fill flag + device and link (rectangle family
// and ellipse), the fill flag alone for the scale and the line.
void writeShapeFields(SlotValues &v, const ShapeFields &f);

} // namespace brevix
