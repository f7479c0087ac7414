#include "core/compiler/positioncheck.h"

#include "core/editing/geometry.h"

namespace brevix {

std::optional<Message> positionError(const PageRecord &record, int slot, QSize pageSize)
{
    const int x = int(record.Left[slot]) - kCanvasMargin;
    const int y = int(record.Top[slot]) - kCanvasMargin;
    if (x >= 0 && y >= 0 && x < pageSize.width() && y < pageSize.height())
        return std::nullopt;
    const QString at = QStringLiteral("[%1,%2]").arg(x).arg(y);
    const QString page = QStringLiteral("%1 x %2").arg(pageSize.width()).arg(pageSize.height());
    return Message{
        QStringLiteral("元件位置 %1 超出画面范围 (%2) ！").arg(at, page),
        QStringLiteral("Element position %1 lies outside the window (%2)!").arg(at, page)};
}

} // namespace brevix
