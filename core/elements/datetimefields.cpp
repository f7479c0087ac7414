#include "core/elements/datetimefields.h"

#include "core/model/elementkind.h"

#include <algorithm>

namespace brevix {

QStringList dateTimeFormats(int kind)
{
    if (isKind(kind, ElementKind::Time))
        return {QStringLiteral("HH时MM分"), QStringLiteral("HH:MM:SS"), QStringLiteral("HH:MM")};
    return {QStringLiteral("YYYY-MM-DD"), QStringLiteral("MM/DD/YYYY"),
            QStringLiteral("YYYY/MM/DD")};
}

int dateTimeFormatIndex(int stored)
{
    return stored >= 0 && stored < kDateTimeFormatCount ? stored : 0;
}

QString dateTimeFormatText(int kind, int index)
{
    return dateTimeFormats(kind).at(dateTimeFormatIndex(index));
}

int dateTimeBorderIndex(int storedBorder)
{
    return storedBorder == 0 ? 0 : 1;
}

std::uint16_t dateTimeStyleWord(int border, int font)
{
    return std::uint16_t(std::clamp(border, 0, 1) * 4096 + (font & 0xF) * 256);
}

} // namespace brevix
