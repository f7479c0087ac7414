#pragma once

namespace brevix {

class MainFrame;

// Writes the device help page of link's controller family (0 or 1) into the working folder and
// opens it with the desktop's browser, or says where it is.
void showDeviceHelpOf(MainFrame &frame, int link);

} // namespace brevix
