#include "core/editing/snap.h"

#include "core/editing/geometry.h"

#include <algorithm>

namespace brevix {

namespace {

int snapAxis(int pos, int pitch)
{
    if (pitch <= 0)
        return pos;
    const int onPage = pos - kCanvasMargin;
    // Floor division, so that positions left of the page round the same way as those on it.
    const int lower = (onPage >= 0 ? onPage : onPage - pitch + 1) / pitch * pitch;
    const int nearest = onPage - lower >= (pitch + 1) / 2 ? lower + pitch : lower;
    return nearest + kCanvasMargin;
}

// The moved edge lies this far right of / below the handle's top-left.
constexpr int kHandleToEdge = 2;

} // namespace

GridPitch gridPitchFromDialog(int gridX, int gridY)
{
    return {std::max(1, gridY), std::max(1, gridX)};
}

QPoint snapPoint(QPoint pos, GridPitch pitch)
{
    return {snapAxis(pos.x(), pitch.x), snapAxis(pos.y(), pitch.y)};
}

QPoint snapHandle(QPoint handleTopLeft, GridPitch pitch)
{
    const QPoint edge(kHandleToEdge, kHandleToEdge);
    return snapPoint(handleTopLeft + edge, pitch) - edge;
}

} // namespace brevix
