// Zoom of the page windows: the View menu's commands and the standard bar's scale box, which
// the usage preview reads as well.
#include "builder/editor/actionids.h"
#include "builder/editor/mainframe.h"
#include "builder/editor/structurep.h"
#include "core/editing/zoom.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace brevix {

namespace {

int percentOf(const QString &text)
{
    return QString(text).remove(QLatin1Char('%')).toInt();
}

} // namespace

void MainFrame::setUpZoom()
{
    // Ctrl+= is the same key as Ctrl++ on most keyboards without Shift.
    QAction *in = action(ActionId::ViewZoomIn);
    in->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))});
    connect(in, &QAction::triggered, this, [this] {
        if (StructureP *e = activeEditor())
            e->setZoom(nextZoom(e->zoom(), 1));
    });
    connect(action(ActionId::ViewZoomOut), &QAction::triggered, this, [this] {
        if (StructureP *e = activeEditor())
            e->setZoom(nextZoom(e->zoom(), -1));
    });
    connect(action(ActionId::ViewZoom100), &QAction::triggered, this, [this] {
        if (StructureP *e = activeEditor())
            e->setZoom(100);
    });
    if (auto *box = findChild<QComboBox *>(QStringLiteral("PreviewScale"))) {
        connect(box, &QComboBox::currentTextChanged, this, [this](const QString &text) {
            if (StructureP *e = activeEditor())
                e->setZoom(percentOf(text));
        });
    }
}

void MainFrame::showZoomOf(StructureP *editor)
{
    auto *box = findChild<QComboBox *>(QStringLiteral("PreviewScale"));
    if (!box || !editor)
        return;
    const int index = box->findText(QStringLiteral("%1%").arg(editor->zoom()));
    if (index < 0)
        return;
    const QSignalBlocker block(box);
    box->setCurrentIndex(index);
}

} // namespace brevix
