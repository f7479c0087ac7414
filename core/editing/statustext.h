#pragma once

#include "core/text/message.h"

#include <QString>

namespace brevix {

struct PageRecord;

// Name of an element kind in the status bar ("文本" / "Text"); empty for codes without one.
Message elementKindTitle(int kind);
// " 文本 at[x,y] W:w  H:h" for slot: the position without the canvas margin.
QString selectionStatusText(const PageRecord &record, int slot, Language language);
// " X: x  Y: y".
QString pointerStatusText(int x, int y);
// Said when a placement, paste, alignment or resize would have put elements off the page and
// they were moved or sized to stay on it.
Message keptOnPageMessage();
// Said instead of opening a property window that this build does not have for kind.
Message noPropertyWindowMessage(int kind);

} // namespace brevix
