#include "builder/settings/settingswidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <algorithm>

namespace brevix {

QLabel *namedLabel(const QString &text, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QComboBox *namedCombo(const QStringList &items, const QString &name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    return box;
}

QSpinBox *namedSpin(int min, int max, const QString &name, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(min, max);
    box->setMinimumWidth(80);
    return box;
}

QCheckBox *namedCheck(const QString &text, const QString &name, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

void setRegisterBound(QSpinBox *box, int max)
{
    max = std::max(0, max);
    box->setRange(0, max);
    box->setToolTip(QStringLiteral("0 ~ %1").arg(max));
}

int indexOr(const QComboBox *box, int fallback)
{
    return box->currentIndex() >= 0 ? box->currentIndex() : fallback;
}

} // namespace brevix
