#include "elements/colorswatch.h"

#include "elements/colorvalue.h"
#include "elements/dialoginstance.h"
#include "pictures/colordialog.h"

#include <QMouseEvent>
#include <QPainter>

namespace brevix {

namespace {

// One colour dialog for the whole editor, created on first use; the language files reach it too.
const bool registered = [] {
    registerLanguageWindow(
        [](QWidget *owner) -> QWidget * { return dialogInstance<MyColorDialog>(owner); });
    return true;
}();

} // namespace

ColorSwatch::ColorSwatch(const QString &name, QWidget *parent) : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setMinimumSize(48, 22);
    setCursor(Qt::PointingHandCursor);
}

void ColorSwatch::setColorValue(std::int32_t value)
{
    m_value = value;
    update();
}

QPoint ColorSwatch::pickerPosition() const
{
    return mapToGlobal(QPoint(2, height()));
}

void ColorSwatch::pickColor()
{
    MyColorDialog *dialog = dialogInstance<MyColorDialog>(this);
    dialog->setColorValue(m_value);
    if (!dialog->pick(pickerPosition()))
        return;
    setColorValue(dialog->colorValue());
    emit colorChanged(m_value);
}

void ColorSwatch::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pickColor();
}

void ColorSwatch::paintEvent(QPaintEvent *event)
{
    {
        QPainter p(this);
        p.fillRect(contentsRect(), colorFromValue(m_value));
    }
    QFrame::paintEvent(event);
}

} // namespace brevix
