#include "tests/support/testpaths.h"

namespace brevix::testing {

QString testDataDir()
{
    return QStringLiteral(BREVIX_TEST_DATA_DIR);
}

QString buildDir()
{
    return QStringLiteral(BREVIX_TEST_BINARY_DIR);
}

} // namespace brevix::testing
