#include "core/render/framedtext.h"

#include "core/render/elementpainters.h"
#include "core/render/panelcolors.h"
#include "core/render/panelfont.h"

#include <QPainter>

namespace brevix {

void paintFramedText(QImage &image, const FramedText &t)
{
    const int w = image.width(), h = image.height();
    const QRgb back = panelRgb(t.backColour);
    const QRgb outline = t.blackOutline ? kBlack : back;
    {
        PixelCanvas canvas(image);
        canvas.rectangle(0, 0, w, h, outline, back);
    }
    {
        QPainter painter(&image);
        // Large sizes are drawn smoothed and then thinned: their unsmoothed outlines are ragged.
        drawPanelText(painter, t.x, t.y, t.text, t.size, panelColor(t.foreColour),
                      t.smooth || t.size > 1);
    }
    if (!t.smooth)
        thinToTwoColours(image, t.foreColour, t.backColour);
    PixelCanvas canvas(image);
    canvas.outline(0, 0, w, h, outline);
    if (t.rim)
        drawBevel(canvas, w, h, *t.rim);
}

int alignedTextLeft(int alignment, int width, int textWidth, int defaultX)
{
    switch (alignment) {
    case 1:
        return (width - textWidth) / 2;
    case 2:
        return textWidth > width ? 3 : width - textWidth - 3;
    default:
        return defaultX;
    }
}

} // namespace brevix
