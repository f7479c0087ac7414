#pragma once

#include <QPoint>
#include <QPointF>
#include <QSize>

namespace brevix {

// Page editor zoom in percent: the steps of zoom in / zoom out.
constexpr int kZoomSteps[] = {25, 50, 100, 150, 200, 300, 400};
constexpr int kMinZoom = 25;
constexpr int kMaxZoom = 400;

// The next step above (direction > 0) or below (direction < 0) percent; percent itself at the
// end of the range. A percent between steps goes to the neighbouring step.
int nextZoom(int percent, int direction);
// percent bound to 25..400.
int boundZoom(int percent);

// A point on the zoomed canvas in editor coordinates (the page's own pixels, margin included):
// the editor pixel that covers it, so every editing rule works on whole page pixels.
QPoint canvasToEditor(QPointF canvasPos, int percent);
// The canvas size that shows an editor area of size at percent (partly covered pixels count).
QSize zoomedSize(QSize size, int percent);

} // namespace brevix
