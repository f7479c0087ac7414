// The element list dock of the main window: which page it shows and what its clicks do.
#include "builder/editor/actionids.h"
#include "builder/editor/elementlistdock.h"
#include "builder/editor/mainframe.h"
#include "builder/editor/structurep.h"

namespace brevix {

void MainFrame::setUpElementList()
{
    m_elementList = new ElementListDock(m_session, this);
    addDockWidget(Qt::RightDockWidgetArea, m_elementList);
    // Hidden until asked for, so the page windows keep the room they have always had.
    m_elementList->hide();
    QAction *toggle = action(ActionId::ViewElementList);
    connect(toggle, &QAction::toggled, m_elementList, &QDockWidget::setVisible);
    connect(toggle, &QAction::toggled, this,
            [this](bool shown) { m_session.settings.showElementList = shown; });
    // The dock, not the main window, is asked: the signal also comes while the main window is
    // being destroyed (its widgets are hidden then), when only its QWidget part is left.
    QWidget *dock = m_elementList;
    connect(m_elementList, &QDockWidget::visibilityChanged, toggle, [dock, toggle] {
        // visibilityChanged also reports a dock covered by a tab; the check follows the request.
        toggle->setChecked(!dock->isHidden());
    });
    connect(m_elementList, &ElementListDock::refreshWanted, this, &MainFrame::refreshElementList);
    connect(&m_session, &EditorSession::edited, m_elementList, &ElementListDock::scheduleRefresh);
    connect(m_elementList, &ElementListDock::slotClicked, this, [this](int slot) {
        StructureP *editor = activeEditor();
        if (!editor || editor->page() != m_elementList->page())
            return;
        editor->clearSelection();
        editor->selectSlot(slot);
        editor->markSlot(slot);
        editor->scrollToSlot(slot);
    });
    connect(m_elementList, &ElementListDock::slotDoubleClicked, this, [this](int slot) {
        StructureP *editor = activeEditor();
        if (editor && editor->page() == m_elementList->page())
            editor->openProperties(slot);
    });
}

void MainFrame::refreshElementList()
{
    if (m_elementList->isHidden())
        return;
    StructureP *editor = activeEditor();
    if (!editor) {
        m_elementList->showPage(0, -1);
        return;
    }
    m_elementList->showPage(editor->page(),
                            editor->hasSingleSelection() ? project().currentSlot : -1);
}

} // namespace brevix
