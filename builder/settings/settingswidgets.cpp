#include "builder/settings/settingswidgets.h"

#include <QComboBox>
#include <QSpinBox>
#include <algorithm>

namespace brevix {

QSpinBox *wideSpin(QWidget *owner, const QString &name, int minimum, int maximum)
{
    QSpinBox *box = namedSpin(owner, name, minimum, maximum);
    box->setMinimumWidth(80);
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
