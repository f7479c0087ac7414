#pragma once

#include "builder/elements/formrows.h"

#include <QString>

class QComboBox;
class QSpinBox;
class QWidget;

namespace brevix {

// A named spin box (see formrows.h) wide enough for the settings dialogs' five-digit values.
QSpinBox *wideSpin(QWidget *owner, const QString &name, int minimum, int maximum);

// A register field's upper bound with its hint "0 ~ max".
void setRegisterBound(QSpinBox *box, int max);
// The combo's index, or fallback when it shows no valid choice.
int indexOr(const QComboBox *box, int fallback);

} // namespace brevix
