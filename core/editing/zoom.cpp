#include "core/editing/zoom.h"

#include <algorithm>
#include <cmath>

namespace brevix {

int nextZoom(int percent, int direction)
{
    if (direction > 0) {
        for (int step : kZoomSteps)
            if (step > percent)
                return step;
        return kMaxZoom;
    }
    int below = kMinZoom;
    for (int step : kZoomSteps)
        if (step < percent)
            below = step;
    return direction < 0 ? below : boundZoom(percent);
}

int boundZoom(int percent)
{
    return std::clamp(percent, kMinZoom, kMaxZoom);
}

QPoint canvasToEditor(QPointF canvasPos, int percent)
{
    if (percent == 100)
        return canvasPos.toPoint();
    const double scale = percent / 100.0;
    return QPoint(int(std::floor(canvasPos.x() / scale)), int(std::floor(canvasPos.y() / scale)));
}

QSize zoomedSize(QSize size, int percent)
{
    return QSize((size.width() * percent + 99) / 100, (size.height() * percent + 99) / 100);
}

} // namespace brevix
