#pragma once

#include "core/tools/addressusage.h"

#include <functional>

namespace brevix {

class Project;

// Where the project tools get both links' device lists: by default the device database for the
// project's two controller families. Replaceable so tests can supply fixed lists.
using ToolDevicesSource = std::function<LinkDevices(const Project &)>;
void setToolDevicesSource(ToolDevicesSource source);
LinkDevices toolDevicesFor(const Project &project);

} // namespace brevix
