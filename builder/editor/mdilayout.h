#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace brevix {

// How far each page window stands below and right of the one before.
constexpr int kCascadeStep = 24;

// Where page windows stand in the work area. Every result keeps a window's frame, and with it
// the caption and its buttons, inside an area of the given size as far as the window fits.

// Moves frame up and left just enough to end inside area (never above or left of 0,0).
QPoint placeInside(const QRect &frame, QSize area);

// The next window's top-left: one cascade step below and right of the previous window, back to
// the top-left corner when a window of size would not fit there.
QPoint nextWindowPosition(const QRect &previous, QSize size, QSize area, int step);

// Cascade: window i one step further down and right; a window that would leave the area starts
// a new pile at the top. Sizes larger than the area are bound to it.
QList<QRect> cascadeFrames(const QList<QSize> &sizes, QSize area, int step);

// Tiled in rows: count windows one above the other, each the full width and an equal share of
// the height (the last takes what the division leaves).
QList<QRect> rowFrames(int count, QSize area);

} // namespace brevix
