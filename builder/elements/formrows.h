#pragma once

#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;

namespace brevix {

// Named controls of the element dialogs: the language files find every text by the control's
// object name, so each one gets the name it has in the forms.
QLabel *namedLabel(QWidget *owner, const QString &name, const QString &text);
QSpinBox *namedSpin(QWidget *owner, const QString &name, int minimum, int maximum);
QComboBox *namedCombo(QWidget *owner, const QString &name, const QStringList &items);
QCheckBox *namedCheck(QWidget *owner, const QString &name, const QString &text);
QPushButton *namedButton(QWidget *owner, const QString &name, const QString &text);
// A button that Enter never presses, for windows where Enter belongs to a field or a row.
QPushButton *namedPlainButton(QWidget *owner, const QString &name, const QString &text);

// A label and its control side by side in row of grid, from column on.
void addLabelledRow(QGridLayout *grid, int row, int column, QLabel *label, QWidget *control);

} // namespace brevix
