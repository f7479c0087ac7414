#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace brevix {

// Date (kind 10) and time (kind 11) elements: ByteA picks one of three formats whose text is
// also kept in TextA as the sample the editor draws.
constexpr int kDateTimeFormatCount = 3;
// "YYYY-MM-DD", "MM/DD/YYYY", "YYYY/MM/DD" for a date; "HH时MM分", "HH:MM:SS", "HH:MM" for a time.
QStringList dateTimeFormats(int kind);
// The format text of index for kind; the first format for an index outside the list.
QString dateTimeFormatText(int kind, int index);
// A stored format as the dialog selects it: 0..2, anything else the first.
int dateTimeFormatIndex(int stored);

// The border offered for dates and times: 0 "无" or 1 "三维"; any other stored border shows as
// "三维". The dialog offers the fonts "16X16" and "24X24"; a larger stored font is kept.
constexpr int kDateTimeFontCount = 2;
int dateTimeBorderIndex(int storedBorder);
// WordC as the dialog writes it: border × 4096 + font × 256, alignment 0 and level 0.
std::uint16_t dateTimeStyleWord(int border, int font);

} // namespace brevix
