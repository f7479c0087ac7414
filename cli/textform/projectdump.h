#pragma once

#include "cli/clicommand.h"

#include <QJsonObject>

namespace brevix::cli {

// The text form of the project at path with its macro store and picture library (a missing
// store reads as empty, so a lone copy of a project file, as a version-control diff hands over,
// dumps too). Addresses are written when the device database can be read.
// withStores false leaves the stores out (an empty macro and picture list), for a comparison of
// copies that do not carry their stores.
Result dumpProjectFile(const QString &path, QJsonObject &text, bool withStores = true);

// The text form as lines "place = value", one value a line, sorted as the form is: made for
// reading and for line diffs.
QString projectTextLines(const QJsonObject &text);

} // namespace brevix::cli
