#include "core/elements/bitswitchkeys.h"

#include "core/model/panelkeys.h"

namespace brevix {

Message cursorFocusText()
{
    return {QStringLiteral("光标焦点"), QStringLiteral("Cursor")};
}

QStringList bitSwitchKeyList(int modelIndex, Language language)
{
    QStringList keys;
    for (int i = 0; i < kPanelKeyCount; ++i)
        keys << panelKeyName(modelIndex, i);
    keys << cursorFocusText().text(language);
    return keys;
}

KeyTexts bitSwitchKeyTexts(const QString &entry, int index)
{
    if (index >= 0 && index < kPanelKeyCount)
        return {entry + QStringLiteral(" 键"), entry + QStringLiteral(" Key")};
    return {entry, entry};
}

} // namespace brevix
