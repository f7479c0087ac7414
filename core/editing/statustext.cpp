#include "core/editing/statustext.h"

#include "core/compiler/compilecheck.h"
#include "core/editing/geometry.h"
#include "core/model/elementkind.h"
#include "core/model/pagerecord.h"

namespace brevix {

Message elementKindTitle(int kind)
{
    // One table of kind names serves the status bar and the compile check's list.
    return elementTypeName(kind);
}

QString selectionStatusText(const PageRecord &r, int slot, Language language)
{
    return QLatin1Char(' ') + elementKindTitle(r.Kind[slot]).text(language) +
           QStringLiteral(" at[%1,%2]")
               .arg(r.Left[slot] - kCanvasMargin)
               .arg(r.Top[slot] - kCanvasMargin) +
           QStringLiteral(" W:%1  H:%2").arg(r.Width[slot]).arg(r.Height[slot]);
}

QString pointerStatusText(int x, int y)
{
    return QStringLiteral(" X: %1  Y: %2").arg(x).arg(y);
}

Message keptOnPageMessage()
{
    return {QStringLiteral(" 元件超出画面，已移回画面内"),
            QStringLiteral(" The element would leave the window and was kept inside it")};
}

Message noPropertyWindowMessage(int kind)
{
    const Message name = elementKindTitle(kind);
    return {QStringLiteral(" 此版本还没有%1的属性窗口")
                .arg(name.zh.isEmpty() ? QStringLiteral("此类元件") : name.zh),
            QStringLiteral(" This version has no property window for the %1 yet")
                .arg(name.en.isEmpty() ? QStringLiteral("element") : name.en)};
}

} // namespace brevix
