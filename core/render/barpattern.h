#pragma once

#include <Qt>

namespace brevix {

// The brush of a bar graph's bar by its pattern code (low byte of WordC): 0 solid, 1 clear,
// 2 horizontal, 3 vertical, 4 forward diagonal, 5 backward diagonal, 6 cross, 7 diagonal cross;
// other codes solid.
Qt::BrushStyle barFillPattern(int pattern);

} // namespace brevix
