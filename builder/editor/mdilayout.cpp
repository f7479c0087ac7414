#include "builder/editor/mdilayout.h"

#include <algorithm>

namespace brevix {

QPoint placeInside(const QRect &frame, QSize area)
{
    const int x = std::max(0, std::min(frame.left(), area.width() - frame.width()));
    const int y = std::max(0, std::min(frame.top(), area.height() - frame.height()));
    return {x, y};
}

QPoint nextWindowPosition(const QRect &previous, QSize size, QSize area, int step)
{
    const QPoint next = previous.isNull() ? QPoint(0, 0) : previous.topLeft() + QPoint(step, step);
    if (next.x() + size.width() > area.width() || next.y() + size.height() > area.height())
        return placeInside(QRect(QPoint(0, 0), size), area);
    return next;
}

QList<QRect> cascadeFrames(const QList<QSize> &sizes, QSize area, int step)
{
    QList<QRect> frames;
    QRect previous;
    for (const QSize &wanted : sizes) {
        const QSize size = wanted.boundedTo(area);
        const QRect frame(nextWindowPosition(previous, size, area, step), size);
        frames << frame;
        previous = frame;
    }
    return frames;
}

QList<QRect> rowFrames(int count, QSize area)
{
    QList<QRect> frames;
    if (count <= 0)
        return frames;
    const int h = std::max(1, area.height() / count);
    for (int i = 0; i < count; ++i) {
        const int top = i * h;
        const int height = i == count - 1 ? std::max(1, area.height() - top) : h;
        frames << QRect(0, top, area.width(), height);
    }
    return frames;
}

} // namespace brevix
