#include "builder/editor/pagecanvas.h"

#include "builder/editor/structurep.h"
#include "core/editing/zoom.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace brevix {

PageCanvas::PageCanvas(StructureP &editor) : QWidget(&editor), m_editor(editor)
{
    setObjectName(QStringLiteral("Image1"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageCanvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const int zoom = m_editor.zoom();
    if (zoom == 100) {
        m_editor.paintPage(painter, event->rect());
        return;
    }
    // Whole page pixels scaled without smoothing, so the page stays as sharp as on the panel.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.scale(zoom / 100.0, zoom / 100.0);
    const QRect exposed =
        painter.transform().inverted().mapRect(QRectF(event->rect())).toAlignedRect();
    m_editor.paintPage(painter, exposed.adjusted(-1, -1, 1, 1));
}

QPoint PageCanvas::toEditor(QPointF pos) const
{
    return canvasToEditor(pos, m_editor.zoom());
}

template <typename Handler> void PageCanvas::forward(QMouseEvent *event, Handler handler)
{
    if (m_editor.zoom() == 100) {
        (m_editor.*handler)(event);
        return;
    }
    // The editor sees the pointer in its own coordinates, whatever the zoom.
    QMouseEvent scaled(event->type(), QPointF(toEditor(event->position())), event->globalPosition(),
                       event->button(), event->buttons(), event->modifiers(),
                       event->pointingDevice());
    (m_editor.*handler)(&scaled);
    event->setAccepted(scaled.isAccepted());
}

void PageCanvas::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    forward(event, &StructureP::canvasPress);
}

void PageCanvas::mouseMoveEvent(QMouseEvent *event)
{
    forward(event, &StructureP::canvasMove);
}

void PageCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    forward(event, &StructureP::canvasRelease);
}

void PageCanvas::mouseDoubleClickEvent(QMouseEvent *event)
{
    forward(event, &StructureP::canvasDoubleClick);
}

void PageCanvas::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QWidget::wheelEvent(event); // the scroll area scrolls
        return;
    }
    const int steps = event->angleDelta().y();
    if (steps != 0)
        m_editor.setZoom(nextZoom(m_editor.zoom(), steps > 0 ? 1 : -1));
    event->accept();
}

void PageCanvas::keyPressEvent(QKeyEvent *event)
{
    if (!m_editor.PcKeyDown(event->key(), event->modifiers()))
        QWidget::keyPressEvent(event);
}

void PageCanvas::contextMenuEvent(QContextMenuEvent *event)
{
    m_editor.canvasContextMenu(toEditor(event->pos()), event->globalPos());
}

void PageCanvas::leaveEvent(QEvent *event)
{
    if (m_editor.m_preview) {
        m_editor.m_preview.reset();
        update();
    }
    QWidget::leaveEvent(event);
}

bool PageCanvas::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int slot = m_editor.slotAt(toEditor(help->pos()));
        if (m_editor.m_hintVisible && slot >= 0)
            QToolTip::showText(help->globalPos(),
                               QStringLiteral("%1 %2").arg(slot).arg(m_editor.page()), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

} // namespace brevix
