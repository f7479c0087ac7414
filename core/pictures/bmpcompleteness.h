#pragma once

#include <QByteArray>

namespace brevix {

// How many bytes of a Windows bitmap's pixel array are missing from data: its header promises
// width x height pixels at the pixel offset, and a file cut short holds fewer. 0 when the array
// is complete or the header is not readable enough to tell (the decoder then judges). Qt's
// reader fills a missing tail silently, so this is what keeps a cut file out of the library.
qint64 bmpPixelBytesMissing(const QByteArray &data);

} // namespace brevix
