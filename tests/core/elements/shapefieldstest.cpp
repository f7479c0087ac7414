#include "core/elements/shapefields.h"
#include "core/elements/datetimefields.h"

#include <gtest/gtest.h>

namespace brevix {
namespace {

TEST(ShapeFields, CaptionsAndLabelsPerKind)
{
    struct Case
    {
        int kind;
        const char *caption, *captionEn, *fill, *left, *widthOrKind;
    };
    const Case cases[] = {
        {20, "长方形元素属性", "Rectangle Element Attribute", "填充", "左边:", "种类:"},
        {22, "长方形元素属性", "Rectangle Element Attribute", "填充", "左边:", "种类:"},
        {25, "刻度元素属性", "Scale Element Attribute", "显示坐标轴", "左边:", "种类:"},
        {26, "椭圆形元素属性", "Ellipse Element Attribute", "填充", "左边:", "种类:"},
        {27, "线元素属性", "Line Element Attribute", "填充", "X1:", "线宽:"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(shapeCaption(c.kind).zh, QString::fromUtf8(c.caption));
        EXPECT_EQ(shapeCaption(c.kind).en, QString::fromUtf8(c.captionEn));
        EXPECT_EQ(shapeFillCaption(c.kind).zh, QString::fromUtf8(c.fill));
        EXPECT_EQ(shapeLabels(c.kind).left.zh, QString::fromUtf8(c.left));
        EXPECT_EQ(shapeLabels(c.kind).widthOrKind.zh, QString::fromUtf8(c.widthOrKind));
    }
    EXPECT_EQ(shapeLabels(20).height.en, QStringLiteral("High:"));
}

TEST(ShapeFields, RectangleWritesControlsAndKeepsScaleCells)
{
    SlotValues v;
    v.Kind = 20;
    v.ByteA = 9; // not a rectangle cell: left alone
    ShapeFields f;
    f.fill = true;
    f.horizontalMove = true;
    f.visibility = true;
    f.horizontalRegister = 70000; // a move register is a 16-bit number
    f.verticalRegister = 12;
    f.visibilityRegister = 13;
    f.outline = 2;
    f.address = {0, 0};
    writeShapeFields(v, f);
    EXPECT_EQ(v.WordD, 1);
    EXPECT_EQ(v.ByteB, 1);
    EXPECT_EQ(v.ByteC, 0);
    EXPECT_EQ(v.ByteD, 1);
    EXPECT_EQ(v.LongA, 65535);
    EXPECT_EQ(v.LongB, 12);
    EXPECT_EQ(v.WordA, 13);
    EXPECT_EQ(v.WordE, 2);
    EXPECT_EQ(v.ByteA, 9);
}

TEST(ShapeFields, ScaleWritesDivisionsAndKeepsMoveCells)
{
    SlotValues v;
    v.Kind = 25;
    v.LongA = 44;
    ShapeFields f;
    f.fill = true;
    f.major = 5;
    f.minor = 2;
    f.direction = 3;
    f.widthOrKind = 1;
    writeShapeFields(v, f);
    EXPECT_EQ(v.WordA, 5);
    EXPECT_EQ(v.ByteA, 2);
    EXPECT_EQ(v.WordB, 3);
    EXPECT_EQ(v.WordC, 1);
    EXPECT_EQ(v.WordD, 1);
    EXPECT_EQ(v.LongA, 44);
}

TEST(DateTimeFields, FormatTextsPerKindAndIndex)
{
    struct Case
    {
        int kind, index;
        const char *text;
    };
    const Case cases[] = {{10, 0, "YYYY-MM-DD"}, {10, 1, "MM/DD/YYYY"}, {10, 2, "YYYY/MM/DD"},
                          {10, 7, "YYYY-MM-DD"}, {11, 0, "HH时MM分"},   {11, 1, "HH:MM:SS"},
                          {11, 2, "HH:MM"},      {11, 3, "HH时MM分"}};
    for (const Case &c : cases)
        EXPECT_EQ(dateTimeFormatText(c.kind, c.index), QString::fromUtf8(c.text))
            << c.kind << " " << c.index;
}

TEST(DateTimeFields, BorderAndStyleWord)
{
    EXPECT_EQ(dateTimeBorderIndex(0), 0);
    EXPECT_EQ(dateTimeBorderIndex(1), 1);
    EXPECT_EQ(dateTimeBorderIndex(2), 1);
    EXPECT_EQ(dateTimeStyleWord(1, 1), 0x1100);
    EXPECT_EQ(dateTimeStyleWord(0, 0), 0x0000);
    EXPECT_EQ(dateTimeStyleWord(3, 5), 0x1500);
}

} // namespace
} // namespace brevix

namespace brevix {
namespace {

TEST(ShapeFields, LineWritesItsWidthOnly)
{
    SlotValues v;
    v.Kind = 27;
    v.WordA = 7;
    v.ByteA = 3;
    v.WordB = 2;
    v.ByteC = 1; // rising: set when drawn
    ShapeFields f;
    f.widthOrKind = 3;
    f.address = {2, 1};
    writeShapeFields(v, f);
    EXPECT_EQ(v.WordC, 3);
    EXPECT_EQ(v.WordA, 7);
    EXPECT_EQ(v.ByteA, 3);
    EXPECT_EQ(v.WordB, 2);
    EXPECT_EQ(v.ByteC, 1);
    EXPECT_EQ(v.WordD, 0); // no device bits on a shape without registers
}

} // namespace
} // namespace brevix
