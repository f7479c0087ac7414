#pragma once

#include <QByteArray>

namespace brevix {

// The time label under a trend graph by its format code (ByteE): "MM:SS", "HH:MM" or
// "HH:MM:SS" for 0, 1, 2; other codes "MM:SS".
QByteArray trendTimeLabel(int format);

} // namespace brevix
