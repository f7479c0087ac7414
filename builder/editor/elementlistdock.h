#pragma once

#include "core/editing/elementlist.h"

#include <QDockWidget>
#include <optional>
#include <utility>
#include <vector>

class QTableWidget;

namespace brevix {

class EditorSession;

// An overview of the current page's elements: slot, kind, position, size, address and first
// text. A click selects the element on its page, a double-click opens its dialog.
class ElementListDock : public QDockWidget
{
    Q_OBJECT
public:
    explicit ElementListDock(EditorSession &session, QWidget *parent = nullptr);

    // The page shown (0 = none) and the slot to mark as the current one (-1 = none).
    void showPage(int page, int currentSlot);
    // Reads the page again on the next turn of the event loop (many changes come in bursts).
    void scheduleRefresh();
    int page() const { return m_page; }
    const std::vector<ElementListRow> &rows() const { return m_rows; }
    QTableWidget *table() const { return m_table; }

signals:
    void slotClicked(int slot);
    void slotDoubleClicked(int slot);
    // Asks the main window for the page and slot to show (answered with showPage).
    void refreshWanted();

private:
    void retranslate();
    void fillTable();
    void markCurrentSlot();
    int slotOfRow(int row) const;

    const LinkDevices &devices();

    EditorSession &m_session;
    QTableWidget *m_table = nullptr;
    // Device lists of the links' controller families, read again when a family changes.
    LinkDevices m_devices;
    std::optional<std::pair<int, int>> m_devicesFamilies;
    int m_page = 0;
    int m_currentSlot = -1;
    bool m_refreshPending = false;
    std::vector<ElementListRow> m_rows;
};

} // namespace brevix
