#pragma once

#include <QString>

namespace brevix::testing {

// tests/data in the source tree.
QString testDataDir();
// The build tree: the programs, and the data folder the build assembles ("/data").
QString buildDir();

} // namespace brevix::testing
