#pragma once

#include <QImage>
#include <QString>

// Pictures of the example project, drawn pixel by pixel so they need no fonts or screen:
// "leaf" (a tea leaf), "pan" (the shaping pan), "machine" (the machine outline).
QImage drawExamplePicture(const QString &name, int width, int height);

// The picture a file of the example's library holds, by its file name: "teaLeaf.bmp" and
// "leafSmall.bmp" a leaf, "pan.bmp" the pan, "machine.bmp" the machine; any other name a blank.
QImage drawExamplePictureFile(const QString &fileName, int width, int height);
