#pragma once

#include <QByteArray>
#include <QImage>

namespace brevix {

// What a lamp shows at one moment; the editor (by its ON/OFF preview) and the simulator (by
// the bit) decide whether it is lit.
struct LampLook
{
    int shape = 0; // ByteE: 0 ellipse, 1 rectangle, 2 rectangle with the text; others nothing
    bool on = false;
    int foreColour = 0; // stored colours (0x00BBGGRR)
    int backColour = 0xFFFFFF;
    QByteArray text; // the text of the state shown (GBK), for shape 2
};

// Draws the lamp over the whole picture, transparent around its shape.
void paintLampLook(QImage &image, const LampLook &lamp);

} // namespace brevix
