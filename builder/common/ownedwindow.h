#pragma once

#include <QString>
#include <QWidget>
#include <utility>

namespace brevix {

// The top-level owner of widget: the main window for everything inside the editor.
inline QWidget *topOwner(QWidget *widget)
{
    while (widget && widget->parentWidget())
        widget = widget->parentWidget();
    return widget;
}

// The one window of class Window kept under the top-level owner of widget, created on first use
// with args: the editor keeps one of each dialog for its run, and the language files find them
// all there.
template <class Window, typename... Args> Window *ownedWindow(QWidget *widget, Args &&...args)
{
    QWidget *owner = topOwner(widget);
    if (owner) {
        if (auto *found = owner->findChild<Window *>(QString(), Qt::FindDirectChildrenOnly))
            return found;
    }
    return new Window(std::forward<Args>(args)..., owner);
}

} // namespace brevix
