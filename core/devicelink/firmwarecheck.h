#pragma once

#include "core/devicelink/firmwareimages.h"
#include "core/text/message.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace brevix {

// What an image must be to be written through the boot loader: the core's 16 exception vectors
// at least, and no more than the 127 pages the upgrade erases hold with the smallest page size
// (1 KB), so nothing is ever written over flash that was not erased.
inline constexpr qint64 kSmallestFirmwareImage = 16 * 4;
inline constexpr qint64 kLargestFirmwareImage = 127 * 1024;

// Why bytes cannot be a firmware image for the variant: a size outside the limits above, an
// initial stack pointer outside RAM, or an exception vector (reset included) that does not point
// at Thumb code inside the image itself. Nothing when they can be. `name` names the file in the
// message.
std::optional<Message> firmwareImageProblem(const QByteArray &bytes, FirmwareVariant variant,
                                            const QString &name);

// Whether the image is the stand-in the build makes when no real firmware was supplied: its reset
// handler is a branch to itself, so the panel would do nothing after the upgrade.
bool isPlaceholderFirmware(const QByteArray &bytes);

} // namespace brevix
