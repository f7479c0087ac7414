#pragma once

#include "core/model/project.h"
#include "core/text/message.h"

#include <QSize>
#include <optional>

namespace brevix {

// The panel draws an element at (Left - 5, Top - 5); a record stores these as unsigned bytes, so
// a position left of or above the page, or beyond its far edge, lands somewhere else entirely.
// Returns the error for slot's stored position on a page of pageSize, or nothing when it is on
// the page.
std::optional<Message> positionError(const PageRecord &record, int slot, QSize pageSize);

} // namespace brevix
