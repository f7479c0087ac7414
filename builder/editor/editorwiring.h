#pragma once

#include <QList>

class QWidget;

namespace brevix {

class ElementDialogs;
class InterfaceLanguage;
class MainFrame;

// Every window the editor creates once and keeps for its run (element dialogs, the colour
// dialog, the start screen, the about box), under owner: the language switch and the language
// file tool reach each of them. A window that exists already is returned, not made again.
QList<QWidget *> createLanguageWindows(QWidget *owner, InterfaceLanguage &language);

// The property dialogs of the element kinds that have one.
void addElementDialogs(ElementDialogs &dialogs, InterfaceLanguage &language);

// Connects the main window to the rest of the editor: dialogs, interface language, build,
// download and firmware commands, device help, start screen and about box. Called once, as the
// last step of building the main window.
void wireMainFrame(MainFrame &frame);

} // namespace brevix
