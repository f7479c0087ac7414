#pragma once

#include "core/text/message.h"

#include <QSize>
#include <QString>
#include <cstdint>

namespace brevix {

// Element type codes kept in Kind. The codes without a palette tool are kept because stored
// projects and the checks still meet them.
enum class ElementKind : std::uint8_t {
    Empty = 0,
    Text = 1,
    Register = 2,
    Lamp = 3,
    TrendGraph = 4,
    BarGraph = 5,
    Picture = 6,
    DynamicText = 7,
    FunctionKey = 8,
    AsciiChinese = 9,
    Date = 10,
    Time = 11,
    Reserved12 = 12,
    Reserved13 = 13,
    Reserved14 = 14,
    Reserved15 = 15,
    Reserved16 = 16,
    Reserved17 = 17, // checked as a bit element, like the lamp
    Reserved18 = 18,
    Reserved19 = 19,
    Rectangle = 20, // 21..24 are drawing variants of the rectangle family
    Rectangle21 = 21,
    Rectangle22 = 22,
    Rectangle23 = 23,
    Rectangle24 = 24,
    Scale = 25,
    Ellipse = 26,
    Line = 27,
    Reserved28 = 28,
    Reserved29 = 29, // drawn as a trend graph
    Reserved31 = 31, // checked as a word element, like the dynamic text
    Reserved32 = 32,
    Reserved33 = 33,
    BitSwitch = 34,
    Reserved35 = 35,
};

// Where an element keeps its controller address, which decides how the check and the tools read it.
enum class AddressFamily : std::uint8_t {
    None,
    BitByte,  // ByteA: link bit 7, device bits 4..6, bit number bits 0..3; register in WordA
    WordByte, // ByteA: link bit 7, device bits 4..6; register in WordA
    WordD,    // WordD: link bit 11, device bits 8..10; register in WordA
    Shape,    // WordD: link bit 11, device bits 8..10; move and visibility registers when enabled
};

// Which state-text list an element carries.
enum class StateList : std::uint8_t {
    None,
    PoolStates, // value-keyed texts in the page's list pool (slots 135..199)
    TwoTexts,   // an OFF and an ON text in TextA/TextB
};

// Which slots of a page an element may take: the ones with a state-text list start at slot 135.
enum class SlotRange : std::uint8_t {
    AnySlot,           // 0..199
    ListSlots,         // 135..199
    HundredStateSlots, // 135..149, the slots with room for 100 states
};

struct KindInfo
{
    ElementKind kind;
    const char *cliName; // name in listings, reports and the command line ("bit-switch")
    Message typeName;    // the type name of error lists and captions; empty for the unnamed codes
    QSize defaultSize;   // size of a freshly placed element (text uses its own table)
    StateList stateList;
    AddressFamily address;
    bool rectangleFamily;
    SlotRange slotRange;
};

// The facts of a kind code; nullptr for a code that is no element (0 and unknown codes).
const KindInfo *kindInfo(int kind);
// The facts of every known kind in code order.
const KindInfo *kindInfos(int *count);

constexpr int kindCode(ElementKind kind)
{
    return int(kind);
}

constexpr bool isKind(int code, ElementKind kind)
{
    return code == int(kind);
}

constexpr bool isRectangleFamily(int kind)
{
    return kind >= int(ElementKind::Rectangle) && kind <= int(ElementKind::Rectangle24);
}

// The kind's name in listings ("bit-switch"), "kind-N" for a code without one.
QString elementKindName(int kind);
// The kind's type name in both languages; empty for the unnamed codes.
Message elementTypeName(int kind);

// The kind whose command-line name is name, or Empty.
ElementKind kindFromCliName(const QString &name);

} // namespace brevix
