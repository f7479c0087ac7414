#include "builder/elements/gbklimit.h"

#include "core/text/gbk.h"

#include <QLineEdit>
#include <algorithm>

namespace brevix {

void limitToGbkBytes(QLineEdit *edit, int maxBytes)
{
    // No field can hold more characters than bytes.
    edit->setMaxLength(maxBytes);
    // Whatever was just typed or pasted ends at the cursor: the text after it was there before
    // and is kept whole, and only the new part is cut to what still fits.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, maxBytes](const QString &text) {
        if (toGbk(text).size() <= maxBytes)
            return;
        const int cursor = edit->cursorPosition();
        const QString after = text.mid(cursor);
        const qsizetype room = std::max<qsizetype>(0, maxBytes - toGbk(after).size());
        const QString before = cutToGbkBytes(text.left(cursor), room);
        edit->setText(before + after);
        edit->setCursorPosition(int(before.size()));
    });
}

} // namespace brevix
