#include "builder/elements/formrows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace brevix {

QLabel *namedLabel(QWidget *owner, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, owner);
    label->setObjectName(name);
    return label;
}

QSpinBox *namedSpin(QWidget *owner, const QString &name, int minimum, int maximum)
{
    auto *spin = new QSpinBox(owner);
    spin->setObjectName(name);
    spin->setRange(minimum, maximum);
    return spin;
}

QComboBox *namedCombo(QWidget *owner, const QString &name, const QStringList &items)
{
    auto *combo = new QComboBox(owner);
    combo->setObjectName(name);
    combo->addItems(items);
    return combo;
}

QCheckBox *namedCheck(QWidget *owner, const QString &name, const QString &text)
{
    auto *check = new QCheckBox(text, owner);
    check->setObjectName(name);
    return check;
}

QPushButton *namedButton(QWidget *owner, const QString &name, const QString &text)
{
    auto *button = new QPushButton(text, owner);
    button->setObjectName(name);
    return button;
}

QPushButton *namedPlainButton(QWidget *owner, const QString &name, const QString &text)
{
    QPushButton *button = namedButton(owner, name, text);
    button->setAutoDefault(false);
    return button;
}

void addLabelledRow(QGridLayout *grid, int row, int column, QLabel *label, QWidget *control)
{
    label->setBuddy(control);
    grid->addWidget(label, row, column);
    grid->addWidget(control, row, column + 1);
}

} // namespace brevix
