#pragma once

#include "core/model/project.h"

#include <type_traits>

namespace brevix {

// Named views over one slot's fields, one per element kind. The slot fields are the file
// format; a view only says what each field means for its kind, so code reads
// LampView(v).negativeLogic() instead of v.ByteC. Views over a const slot read; views over a
// mutable slot also write.

template <typename Slot> class SlotView
{
public:
    explicit SlotView(Slot &slot) : v(slot) {}

protected:
    static constexpr bool kWritable = !std::is_const_v<Slot>;
    static bool bitOf(unsigned value, int bit) { return (value >> bit) & 1u; }
    template <typename T> static T withBit(T value, int bit, bool on)
    {
        return T(on ? (value | (1u << bit)) : (value & ~(1u << bit)));
    }
    Slot &v;
};

// Link bit 7, device bits 4..6 and bit number 0..3 of ByteA, register in WordA: the address of
// lamps, pictures and bit switches.
template <typename Slot> class BitAddressedView : public SlotView<Slot>
{
    using B = SlotView<Slot>;

public:
    using B::B;
    int link() const { return this->v.ByteA >> 7; }
    int deviceIndex() const { return (this->v.ByteA >> 4) & 7; }
    int bitNumber() const { return this->v.ByteA & 0x0F; }
    int registerNumber() const { return this->v.WordA; }
    void setAddress(int link, int device, int bit, int registerNumber) requires B::kWritable
    {
        this->v.ByteA = std::uint8_t(((link & 1) << 7) | ((device & 7) << 4) | (bit & 0x0F));
        this->v.WordA = std::uint16_t(registerNumber);
    }
};
template <typename Slot> BitAddressedView(Slot &) -> BitAddressedView<Slot>;

template <typename Slot> class LampView : public BitAddressedView<Slot>
{
    using B = BitAddressedView<Slot>;

public:
    using B::B;
    bool negativeLogic() const { return this->v.ByteC != 0; }
    void setNegativeLogic(bool on) requires SlotView<Slot>::kWritable
    {
        this->v.ByteC = on ? 1 : 0;
    }
    int lampKind() const { return this->v.ByteE; }
    void setLampKind(int kind) requires SlotView<Slot>::kWritable
    {
        this->v.ByteE = std::uint8_t(kind);
    }
};
template <typename Slot> LampView(Slot &) -> LampView<Slot>;

template <typename Slot> class PictureView : public BitAddressedView<Slot>
{
    using B = BitAddressedView<Slot>;

public:
    using B::B;
    bool visibilityControl() const { return this->v.ByteC != 0; }
};
template <typename Slot> PictureView(Slot &) -> PictureView<Slot>;

// Bit switch functions in WordE: set ON, set OFF, momentary, alternate.
template <typename Slot> class BitSwitchView : public BitAddressedView<Slot>
{
    using B = BitAddressedView<Slot>;

public:
    using B::B;
    int function() const { return this->v.WordE; }
    bool password() const { return this->v.ByteB != 0; }
    bool invisible() const { return this->v.ByteC != 0; }
    int panelKey() const { return this->v.WordB; }
};
template <typename Slot> BitSwitchView(Slot &) -> BitSwitchView<Slot>;

// Register (numeric display and entry). ByteA: bit 7 Float number format, device bits 4..6,
// data type bits 0..3 (1 = 32 bits).
template <typename Slot> class RegisterView : public SlotView<Slot>
{
    using B = SlotView<Slot>;

public:
    using B::B;
    bool isFloat() const { return this->v.ByteA >> 7; }
    int deviceIndex() const { return (this->v.ByteA >> 4) & 7; }
    int registerNumber() const { return this->v.WordA; }
    bool is32Bit() const { return (this->v.ByteA & 0x0F) != 0; }
    bool inputAllowed() const { return this->v.ByteB != 0; }
    bool isSigned() const { return this->v.ByteC != 0; }
    bool indirectUpperLimit() const { return this->v.ByteD != 0; }
    bool indirectLowerLimit() const { return B::bitOf(this->v.WordD, 2); }
    bool leadingZeros() const { return B::bitOf(this->v.WordD, 0); }
    bool password() const { return B::bitOf(this->v.WordD, 1); }
    int digits() const { return this->v.WordB >> 8; }
    int decimals() const { return this->v.WordB & 0xFF; }
    int condition() const { return this->v.ByteE >> 4; }
    int action() const { return this->v.ByteE & 0x0F; }
    int keyRegister() const { return this->v.WordE; }
    int upperLimit() const { return this->v.LongA; }
    int lowerLimit() const { return this->v.LongB; }
};
template <typename Slot> RegisterView(Slot &) -> RegisterView<Slot>;

// Elements addressed through WordD (dynamic text, ASCII-Chinese text): flags in bits 0..7,
// device bits 8..10, link bit 11; register in WordA.
template <typename Slot> class WordDAddressedView : public SlotView<Slot>
{
    using B = SlotView<Slot>;

public:
    using B::B;
    int link() const { return B::bitOf(this->v.WordD, 11); }
    int deviceIndex() const { return (this->v.WordD >> 8) & 7; }
    int registerNumber() const { return this->v.WordA; }
    int keyRegister() const { return this->v.WordE; }
};
template <typename Slot> WordDAddressedView(Slot &) -> WordDAddressedView<Slot>;

template <typename Slot> class DynamicTextView : public WordDAddressedView<Slot>
{
    using B = WordDAddressedView<Slot>;

public:
    using B::B;
    bool inputAllowed() const { return this->v.ByteB != 0; }
    bool zeroOnFocusLeave() const { return this->v.ByteC != 0; }
    bool transparent() const { return SlotView<Slot>::bitOf(this->v.WordD, 0); }
    bool password() const { return SlotView<Slot>::bitOf(this->v.WordD, 1); }
    int stateCount() const { return this->v.ByteA; }
};
template <typename Slot> DynamicTextView(Slot &) -> DynamicTextView<Slot>;

template <typename Slot> class TrendGraphView : public SlotView<Slot>
{
    using B = SlotView<Slot>;

public:
    using B::B;
    bool is32Bit() const { return this->v.ByteA != 0; }
    int horizontalGridLines() const { return this->v.WordB >> 8; }
    int verticalGridLines() const { return this->v.WordB & 0x1F; }
    int acquisitionCount() const { return this->v.WordC; }
    bool grid() const { return this->v.ByteD != 0; }
    bool timeLabels() const { return this->v.ByteB != 0; }
    int labelFont() const { return this->v.WordE; }
    int labelFormat() const { return this->v.ByteE; }
    int fullScale() const { return this->v.LongA; }
    int zeroScale() const { return this->v.LongB; }
};
template <typename Slot> TrendGraphView(Slot &) -> TrendGraphView<Slot>;

// Word elements whose ByteA holds the link (bit 7) and device (bits 4..6), register in WordA:
// trend and bar graph and the unnamed word codes 16, 18 and 29. The low bits are their own.
template <typename Slot> class ByteAWordAddressView : public SlotView<Slot>
{
    using B = SlotView<Slot>;

public:
    using B::B;
    int link() const { return this->v.ByteA >> 7; }
    int deviceIndex() const { return (this->v.ByteA >> 4) & 7; }
    int registerNumber() const { return this->v.WordA; }
};
template <typename Slot> ByteAWordAddressView(Slot &) -> ByteAWordAddressView<Slot>;

template <typename Slot> class BarGraphView : public ByteAWordAddressView<Slot>
{
    using B = ByteAWordAddressView<Slot>;

public:
    using B::B;
    bool is32Bit() const { return this->v.ByteA & 1; }
    bool indirectFullScale() const { return this->v.ByteB != 0; }
    int fullScaleRegister() const { return this->v.WordB; }
    bool indirectZeroScale() const { return this->v.ByteD != 0; }
    int zeroScaleRegister() const { return this->v.WordD; }
    int direction() const { return this->v.WordC >> 8; }
};
template <typename Slot> BarGraphView(Slot &) -> BarGraphView<Slot>;

// Rectangle family and ellipse: move and visibility registers, each with its switch.
template <typename Slot> class ShapeView : public SlotView<Slot>
{
    using B = SlotView<Slot>;

public:
    using B::B;
    int link() const { return B::bitOf(this->v.WordD, 11); }
    int deviceIndex() const { return (this->v.WordD >> 8) & 7; }
    bool fill() const { return B::bitOf(this->v.WordD, 0); }
    bool horizontalMove() const { return this->v.ByteB != 0; }
    int horizontalMoveRegister() const { return this->v.LongA; }
    bool verticalMove() const { return this->v.ByteC != 0; }
    int verticalMoveRegister() const { return this->v.LongB; }
    bool visibilityControl() const { return this->v.ByteD != 0; }
    int visibilityRegister() const { return this->v.WordA; }
};
template <typename Slot> ShapeView(Slot &) -> ShapeView<Slot>;

// Function key: with WordD bit 3 set and no other function in WordE it writes an ID number
// (LongA) instead of switching pages.
template <typename Slot> class FunctionKeyView : public SlotView<Slot>
{
    using B = SlotView<Slot>;

public:
    using B::B;
    bool writesIdNumber() const { return B::bitOf(this->v.WordD, 3) && this->v.WordE == 0; }
    int idNumber() const { return this->v.LongA; }
};
template <typename Slot> FunctionKeyView(Slot &) -> FunctionKeyView<Slot>;

// Code 19: a WordD-addressed register plus an ID number in WordB.
template <typename Slot> class Reserved19View : public WordDAddressedView<Slot>
{
    using B = WordDAddressedView<Slot>;

public:
    using B::B;
    int idNumber() const { return this->v.WordB; }
};
template <typename Slot> Reserved19View(Slot &) -> Reserved19View<Slot>;

// Code 32: register in WordA, link (bit 3) and device (bits 0..2) in LongB; a LongB outside
// 0..15 names no device.
template <typename Slot> class Reserved32View : public SlotView<Slot>
{
    using B = SlotView<Slot>;

public:
    using B::B;
    bool hasDevice() const { return this->v.LongB >= 0 && this->v.LongB <= 15; }
    int link() const { return (this->v.LongB >> 3) & 1; }
    int deviceIndex() const { return this->v.LongB & 7; }
    int registerNumber() const { return this->v.WordA; }
};
template <typename Slot> Reserved32View(Slot &) -> Reserved32View<Slot>;

template <typename Slot> class ScaleView : public SlotView<Slot>
{
    using B = SlotView<Slot>;

public:
    using B::B;
    int direction() const { return this->v.WordB; }
    int majorDivisions() const { return this->v.WordA; }
    int minorDivisions() const { return this->v.ByteA; }
    bool axisShown() const { return this->v.WordD != 0; }
};
template <typename Slot> ScaleView(Slot &) -> ScaleView<Slot>;

} // namespace brevix
