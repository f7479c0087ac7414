#pragma once

#include "core/text/message.h"

#include <QString>
#include <QStringList>

namespace brevix {

// The key list of the bit switch: the panel model's 22 keys, then the cursor-focus entry.
constexpr int kCursorFocusEntry = 22;

Message cursorFocusText();
QStringList bitSwitchKeyList(int modelIndex, Language language);

// The two texts a key choice puts into the switch's text edits: "<key> 键" and "<key> Key" for
// a panel key, the entry's own text in both for the cursor-focus entry.
struct KeyTexts
{
    QString one;
    QString two;
    bool operator==(const KeyTexts &) const = default;
};
KeyTexts bitSwitchKeyTexts(const QString &entry, int index);

} // namespace brevix
