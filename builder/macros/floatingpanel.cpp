#include "builder/macros/floatingpanel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace brevix {

FloatingPanel::FloatingPanel(const QString &objectName, const QString &title, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(objectName);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 6);
    m_title = new QLabel(title, this);
    m_title->setObjectName(objectName + QStringLiteral("Title"));
    m_title->setStyleSheet(QStringLiteral("background: #0a246a; color: white; padding: 2px;"));
    m_title->setCursor(Qt::SizeAllCursor);
    m_title->installEventFilter(this);
    layout->addWidget(m_title);
    m_body = new QVBoxLayout;
    m_body->setContentsMargins(6, 2, 6, 0);
    layout->addLayout(m_body);
    hide();
}

void FloatingPanel::setTitle(const QString &title)
{
    m_title->setText(title);
}

QString FloatingPanel::title() const
{
    return m_title->text();
}

void FloatingPanel::showAt(const QPoint &pos)
{
    adjustSize();
    move(kept(pos));
    show();
    raise();
}

QPoint FloatingPanel::kept(const QPoint &pos) const
{
    const QWidget *window = parentWidget();
    if (!window)
        return pos;
    const int right = window->width() - 9 - width();
    const int bottom = window->height() - 35 - height();
    return {std::clamp(pos.x(), 0, std::max(0, right)),
            std::clamp(pos.y(), 0, std::max(0, bottom))};
}

bool FloatingPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_title) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_grab = static_cast<QMouseEvent *>(event)->globalPosition().toPoint() - pos();
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            move(kept(static_cast<QMouseEvent *>(event)->globalPosition().toPoint() - m_grab));
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace brevix
