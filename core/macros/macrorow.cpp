/*
 * Fills a row's comment from text and finds where a macro's rows end.
 */
#include "core/macros/macrorow.h"

#include <algorithm>

namespace brevix {

void MacroRow::setComment(const QString &text)
{
    const QByteArray bytes = toGbk(text);
    Comment.setBytes(bytes.left(gbkCutLength(bytes.constData(), bytes.size(), kMacroCommentMax)));
}

int lastNonEmptyRow(const MacroRows &rows)
{
    // Scans backward from at most 100 rows, so rows beyond the shown ones never count.
    const int shown = std::min<int>(int(rows.size()), kMacroRowsShown);
    for (int i = shown - 1; i >= 0; --i) {
        if (!rows[size_t(i)].isEmpty())
            return i;
    }
    return -1;
}

} // namespace brevix
