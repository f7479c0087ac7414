#pragma once

#include "core/render/pixelcanvas.h"

#include <QByteArray>
#include <QImage>
#include <optional>

namespace brevix {

// The look every text-like element shares on the panel, in the editor and in the simulator:
// filled background with its outline, the text, the outline again where the text ran over it,
// and an optional 3-D rim.
struct FramedText
{
    QByteArray text;           // GBK bytes, drawn cell by cell
    int size = 0;              // text size index
    int x = 1;                 // left of the first character cell
    int y = 0;                 // top of the character cells
    int backColour = 0xFFFFFF; // stored colours (0x00BBGGRR)
    int foreColour = 0;
    bool blackOutline = false; // border style 1; otherwise the outline takes the background
    std::optional<Bevel> rim;
    // Keeps the text as drawn (smoothed); otherwise it is reduced to its two colours, as the
    // panel shows it.
    bool smooth = false;
};

// Draws t over the whole picture (its size is the element's).
void paintFramedText(QImage &image, const FramedText &t);

// Left of a text of textWidth pixels in a box of width by the alignment code of the style word
// (0 left: defaultX, 1 centred, 2 right with 3 pixels to spare, or 3 when it does not fit).
int alignedTextLeft(int alignment, int width, int textWidth, int defaultX);

} // namespace brevix
