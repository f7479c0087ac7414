#pragma once

#include "core/text/message.h"

#include <QString>

namespace brevix::sim {

// What the link was doing when the line failed.
enum class LinkStep { Open, Read, Write, Answer };

// A failure of the Modbus link on port, from errno as libmodbus left it: the port's name, the
// cause and the step, in both languages.
Message modbusLinkError(const QString &port, LinkStep step);

} // namespace brevix::sim
