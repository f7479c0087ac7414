#pragma once

namespace brevix {

class MainFrame;

// F2 usage preview, F3 register lookup, F4 element statistics, F8 batch modification and the
// page editor's multiple copy, with their tool-bar buttons and pop-up menu items.
void wireProjectTools(MainFrame &frame);

// Opens page (if it is not open) and marks slot with red handles, as a lookup result asks.
void showElementOf(MainFrame &frame, int page, int slot);

} // namespace brevix
