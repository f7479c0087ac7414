#pragma once

#include "core/settings/devicedatabase.h"
#include "core/text/message.h"

#include <QString>

namespace brevix {

// The help page of one controller family: every word and bit device with the range an address
// may take, so the engineer sees at a glance what the address checks will accept.
QString deviceHelpPage(int familyIndex, const QString &familyName, const DeviceList &devices,
                       Language language);

// "Device" + family index + ".htm": one page per family, as the device help is named.
QString deviceHelpFileName(int familyIndex);

// The range text of one device: "0 ~ 8255", "0.0 ~ 255.15" or "0 ~ 3FF" (hexadecimal numbering).
QString deviceRangeText(const DeviceEntry &device);

} // namespace brevix
