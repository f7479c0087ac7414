#pragma once

#include <QString>

namespace brevix {

// The panel's 22 keys, by key index: what the bit switch's key list, the page's key grid and the
// simulator's face call them.
constexpr int kPanelKeyCount = 22;

// Name of panel key index (0..21) on panel model index (its low 6 bits count); empty outside
// 0..21. Model 3 has its own keys; every other model shares one set.
QString panelKeyName(int modelIndex, int keyIndex);

} // namespace brevix
