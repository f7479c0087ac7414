#pragma once

#include "core/model/project.h"

#include <cstdint>
#include <span>

namespace brevix {

// The element records of the download image, described once: which slot field lies in which
// bits of which record word. The builder writes records from these descriptions and the
// simulator's reader takes them apart with the same ones, so the two ends cannot disagree.

// What a record field carries: a slot field, or one of the values the record adds.
enum class RecordField : std::uint8_t {
    WordA,
    WordB,
    WordC,
    WordD,
    WordE,
    ByteA,
    ByteB,
    ByteC,
    ByteD,
    ByteE,
    LongA,
    LongB,
    BackColor,
    ForeColor,
    TextA,
    TextB,
    AuxTextA,
    ElementNumber, // slot + 1; the reader knows the slot from the record order
    RectangleMark, // 1 in a rectangle's word, 0 in an ellipse's
    BitAddress,    // register and bit number compiled for the link 1 protocol; read back as WordA
};

enum class PackRule : std::uint8_t {
    Masked,    // the field's bits from..from+width-1, so a value too wide never spills over
    NonZero,   // 1 when the field is not 0
    WriteOnly, // written like Masked; the reader leaves these bits to the field that shares them
};

struct PackedField
{
    RecordField field;
    std::uint8_t from;  // first bit taken from the field
    std::uint8_t width; // bits in the record
    std::uint8_t shift; // first bit in the record
    PackRule rule = PackRule::Masked;
};

// Values a record needs beyond the slot's own fields.
struct RecordContext
{
    int elementNumber = 0;
    int kind = 0;
    int protocol = 0; // link 1 protocol, for bit addresses
};

// Lamp texts that the panel shows when the element has none.
inline constexpr const char *kLampDefaultOff = "0";
inline constexpr const char *kLampDefaultOn = "1";

// Packed words. Their fields are added modulo 2^32: only the bit switch's device and password
// share a bit, as the panel defines it.
inline constexpr PackedField kRegisterAttribute[] = {
    {RecordField::ByteA, 0, 1, 0},   // data type (1 = 32 bits)
    {RecordField::ByteB, 0, 1, 1},   // input allowed
    {RecordField::ByteD, 0, 1, 2},   // indirect upper limit
    {RecordField::ByteC, 0, 1, 3},   // signed
    {RecordField::WordB, 8, 4, 4},   // digits
    {RecordField::WordB, 0, 4, 8},   // decimals
    {RecordField::ByteE, 4, 2, 12},  // condition
    {RecordField::ByteE, 0, 1, 14},  // action
    {RecordField::WordD, 0, 1, 15},  // leading zeros
    {RecordField::WordE, 0, 13, 16}, // key register
    {RecordField::ByteA, 7, 1, 29},  // float
    {RecordField::ByteA, 4, 1, 30},  // device index (one bit: bit 31 is the password)
    {RecordField::WordD, 1, 1, 31},  // password
};

inline constexpr PackedField kLampAttribute[] = {
    {RecordField::BitAddress, 0, 16, 0}, {RecordField::ByteA, 0, 4, 16}, // bit number
    {RecordField::ByteA, 7, 1, 20},                                      // link
    {RecordField::ByteA, 4, 2, 21},                                      // device index
    {RecordField::ByteC, 0, 1, 23},                                      // negative logic
    {RecordField::ByteE, 0, 8, 24},                                      // lamp kind
};

inline constexpr PackedField kTrendAttribute[] = {
    {RecordField::ByteA, 0, 1, 0},  // data type
    {RecordField::WordB, 8, 5, 1},  // horizontal grid lines
    {RecordField::WordB, 0, 5, 6},  // vertical grid lines
    {RecordField::WordC, 0, 6, 11}, // acquisition count / display dots
    {RecordField::ByteD, 0, 1, 17}, // grid
    {RecordField::ByteB, 0, 1, 18}, // time labels
    {RecordField::WordE, 0, 2, 19}, // label font
    {RecordField::ByteE, 0, 3, 21}, // label format
    {RecordField::ElementNumber, 0, 8, 24},
};

inline constexpr PackedField kBarAttribute[] = {
    {RecordField::WordA, 0, 16, 0}, // register
    {RecordField::ByteA, 0, 1, 16}, // data type
    {RecordField::ByteB, 0, 1, 17}, // indirect full scale
    {RecordField::ByteD, 0, 1, 18}, // indirect zero scale
    {RecordField::WordC, 8, 5, 19}, // direction
    {RecordField::ElementNumber, 0, 8, 24},
};

inline constexpr PackedField kPictureAttribute[] = {
    {RecordField::BitAddress, 0, 16, 0},    {RecordField::ByteA, 0, 4, 16}, // bit number
    {RecordField::ByteA, 7, 1, 20},                                         // link
    {RecordField::ByteA, 4, 2, 21},                                         // device index
    {RecordField::ByteC, 0, 1, 23},                                         // visibility control
    {RecordField::ElementNumber, 0, 8, 24},
};

inline constexpr PackedField kDynamicTextFlags[] = {
    {RecordField::ByteB, 0, 1, 0, PackRule::NonZero}, // input allowed
    {RecordField::ByteC, 0, 1, 1, PackRule::NonZero}, // zero on focus leave
    {RecordField::WordD, 0, 1, 2},                    // transparent
    {RecordField::WordD, 1, 1, 3},                    // password
    {RecordField::WordD, 8, 4, 4},                    // device index bits 4..6, link bit 7
};

// The device and link bits of WordD have no room in this word.
inline constexpr PackedField kShapeAttribute[] = {
    {RecordField::ByteB, 0, 1, 0},  // horizontal move
    {RecordField::ByteC, 0, 1, 1},  // vertical move
    {RecordField::ByteD, 0, 1, 2},  // visibility
    {RecordField::WordD, 0, 1, 3},  // fill
    {RecordField::LongA, 0, 16, 4}, // horizontal move register
    {RecordField::ElementNumber, 0, 8, 20}, {RecordField::RectangleMark, 0, 1, 28},
    {RecordField::WordE, 0, 3, 29}, // shape
};

inline constexpr PackedField kScaleAttribute[] = {
    {RecordField::WordB, 0, 4, 0},  // direction
    {RecordField::WordA, 0, 8, 4},  // major divisions
    {RecordField::ByteA, 0, 8, 12}, // minor divisions
    {RecordField::WordD, 0, 1, 20}, // axis shown
    {RecordField::ElementNumber, 0, 8, 21},
};

// The device index takes bits 29..31; its third bit lands on the password bit, which the panel
// reads as the password (the compile check warns about such a switch).
inline constexpr PackedField kBitSwitchAttribute[] = {
    {RecordField::BitAddress, 0, 16, 0},
    {RecordField::ByteA, 0, 4, 16}, // bit number
    {RecordField::WordE, 0, 2, 20}, // function
    {RecordField::ByteC, 0, 1, 22}, // invisible
    {RecordField::WordB, 0, 5, 23}, // panel key
    {RecordField::ByteA, 7, 1, 28}, // link
    {RecordField::ByteA, 4, 2, 29}, // device index
    {RecordField::ByteA, 6, 1, 31, PackRule::WriteOnly},
    {RecordField::ByteB, 0, 1, 31}, // password
};

// One item of a record body after the common head (type, x - 5, y - 5, width, height).
enum class ItemType : std::uint8_t {
    Word,   // 1, 2 or 4 bytes packed from fields
    Colour, // a Windows colour as RGB565
    Text,   // length byte and bytes; fallback when the field is empty
};

struct RecordItem
{
    ItemType type = ItemType::Word;
    std::uint8_t bytes = 0;
    std::span<const PackedField> fields{};           // a word of several fields
    PackedField single{RecordField::WordA, 0, 0, 0}; // a word of one field (fields empty)
    RecordField readAs = RecordField::WordA;         // where the reader puts a text
    const char *fallback = nullptr;                  // UTF-8 text written for an empty field

    std::span<const PackedField> wordFields() const
    {
        return fields.empty() ? std::span<const PackedField>(&single, 1) : fields;
    }
};

// The fixed part of a record body. The line's head holds its end points instead, and the
// dynamic text's state lists follow its fixed part; their encoder and reader add those.
struct RecordLayout
{
    int type = 0;
    std::span<const RecordItem> items;
};

// The layout of record type, nullptr for a type without a record body (dates and times become
// other records; 21..24 and the reserved codes have none).
const RecordLayout *recordLayout(int type);

// The value a field gives to a record, before packing.
std::uint32_t recordFieldValue(const SlotValues &v, RecordField field, const RecordContext &c);
// Adds bits (already in the field's place) to a numeric field of v.
void addToField(SlotValues &v, RecordField field, std::uint32_t bits);

std::uint32_t packWord(std::span<const PackedField> fields, const SlotValues &v,
                       const RecordContext &c);
// The fields of word ORed into v (which starts from zero for a fresh record).
void unpackWord(std::span<const PackedField> fields, std::uint32_t word, SlotValues &v);

// Bit address of a lamp, picture or bit switch as the panel addresses it for link 1 protocol p.
std::uint32_t compiledBitAddress(int protocol, std::uint8_t byteA, std::uint16_t wordA);

} // namespace brevix
