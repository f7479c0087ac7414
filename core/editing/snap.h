#pragma once

#include <QPoint>
#include <QRect>

namespace brevix {

// The distance between grid dots on the page, as the editor draws them: the grid dialog's
// "X:" value sets the vertical pitch and its "Y:" value the horizontal one.
struct GridPitch
{
    int x = 16;
    int y = 32;
};
GridPitch gridPitchFromDialog(int gridX, int gridY);

// The grid point nearest to pos (editor coordinates; the grid starts at the page's top-left
// corner, kCanvasMargin inside the canvas). Halfway rounds up.
QPoint snapPoint(QPoint pos, GridPitch pitch);

// Where a dragged handle stands when the edge it moves lies on the grid: every resize rule
// puts the moved edge at the handle's left/top + 2.
QPoint snapHandle(QPoint handleTopLeft, GridPitch pitch);

} // namespace brevix
