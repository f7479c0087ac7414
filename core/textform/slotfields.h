#pragma once

#include "core/model/project.h"

#include <QString>
#include <span>

namespace brevix::textform {

// The number fields of a slot, by the names the project file gives them.
enum class RawField : std::uint8_t {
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
};
inline constexpr int kRawFieldCount = 12;

const char *rawFieldName(RawField field);
// The field's value: words and bytes unsigned, longs signed.
qint64 rawValue(const SlotValues &slot, RawField field);
void setRawValue(SlotValues &slot, RawField field, qint64 value);
int rawFieldBits(RawField field);

// One named meaning of a kind: bits [shift, shift + bits) of a field (bits 0: the whole field).
// The names follow the element views (core/model/slotviews.h).
struct NamedField
{
    const char *name;
    RawField field;
    int shift = 0;
    int bits = 0;
};

// The named fields of a kind; empty for kinds whose fields have no names.
std::span<const NamedField> namedFields(int kind);

// The value of a named field and its write-back.
qint64 namedValue(const SlotValues &slot, const NamedField &named);
void setNamedValue(SlotValues &slot, const NamedField &named, qint64 value);
// What is left of a field once the kind's named fields are taken out of it.
qint64 leftoverValue(const SlotValues &slot, int kind, RawField field);

} // namespace brevix::textform
