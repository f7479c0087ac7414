#pragma once

#include <QList>

class QWidget;

namespace brevix {

class ElementDialogs;
class InterfaceLanguage;
class MainFrame;

// The panel settings windows (working parameters, keyboard LEDs, alarm list) under owner.
QList<QWidget *> settingsWindows(QWidget *owner, InterfaceLanguage &language);

// New runs the working-parameter dialog through dialogs.
void addWorkingParameters(ElementDialogs &dialogs, InterfaceLanguage &language);

// F7, "设定下键盘参数(&D)", "报警设置(&A)" and the tree's nodes open the settings windows; the
// working-parameter rules run after Open and after the dialog's OK, and the status bar shows the
// panel model and link 1.
void wireSettingsCommands(MainFrame &frame);

} // namespace brevix
