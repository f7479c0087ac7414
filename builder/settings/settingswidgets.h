#pragma once

#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QWidget;

namespace brevix {

// Small builders for the settings dialogs' controls: every control gets the object name the
// language files address it by.
QLabel *namedLabel(const QString &text, const QString &name, QWidget *parent);
QComboBox *namedCombo(const QStringList &items, const QString &name, QWidget *parent);
QSpinBox *namedSpin(int min, int max, const QString &name, QWidget *parent);
QCheckBox *namedCheck(const QString &text, const QString &name, QWidget *parent);

// A register field's upper bound with its hint "0 ~ max".
void setRegisterBound(QSpinBox *box, int max);
// The combo's index, or fallback when it shows no valid choice.
int indexOr(const QComboBox *box, int fallback);

} // namespace brevix
