#pragma once

namespace brevix {

class MainFrame;

// The Check command, F6, F9, F10 and F12 with the compile check list below the pages.
void wireBuildCommands(MainFrame &frame);
// F5 (the download port) and the firmware upgrade.
void wirePortCommands(MainFrame &frame);
// The start screen when no project was given, and the about box.
void wireStartAndAbout(MainFrame &frame);

} // namespace brevix
