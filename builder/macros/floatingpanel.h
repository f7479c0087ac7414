#pragma once

#include <QFrame>

class QLabel;
class QVBoxLayout;

namespace brevix {

// A small panel floating over its window, dragged by its title strip and kept inside the window
// (9 pixels from the right edge, 35 from the bottom).
class FloatingPanel : public QFrame
{
    Q_OBJECT
public:
    FloatingPanel(const QString &objectName, const QString &title, QWidget *parent);

    void setTitle(const QString &title);
    QString title() const;
    QVBoxLayout *body() const { return m_body; }
    // Shows the panel at pos (kept inside the window) and raises it.
    void showAt(const QPoint &pos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPoint kept(const QPoint &pos) const;

    QLabel *m_title = nullptr;
    QVBoxLayout *m_body = nullptr;
    QPoint m_grab;
};

} // namespace brevix
