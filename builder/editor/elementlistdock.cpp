#include "builder/editor/elementlistdock.h"

#include "builder/editor/editorsession.h"
#include "builder/tools/tooldevices.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>

namespace brevix {

namespace {
enum Column { SlotColumn, KindColumn, PositionColumn, SizeColumn, AddressColumn, TextColumn };
constexpr int kColumnCount = 6;
} // namespace

ElementListDock::ElementListDock(EditorSession &session, QWidget *parent)
    : QDockWidget(parent), m_session(session)
{
    setObjectName(QStringLiteral("ElementListDock"));
    m_table = new QTableWidget(0, kColumnCount, this);
    m_table->setObjectName(QStringLiteral("ElementList"));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setWordWrap(false);
    setWidget(m_table);
    connect(m_table, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (const int slot = slotOfRow(row); slot >= 0)
            emit slotClicked(slot);
    });
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (const int slot = slotOfRow(row); slot >= 0)
            emit slotDoubleClicked(slot);
    });
    connect(&m_session.interfaceLanguage, &InterfaceLanguage::changed, this, [this] {
        retranslate();
        fillTable();
    });
    // A hidden list reads nothing; it catches up when it is shown.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            scheduleRefresh();
    });
    retranslate();
}

void ElementListDock::retranslate()
{
    setWindowTitle(m_session.text(QStringLiteral("元件列表"), QStringLiteral("Element List")));
    m_table->setHorizontalHeaderLabels(
        {m_session.text(QStringLiteral("序号"), QStringLiteral("Slot")),
         m_session.text(QStringLiteral("类型"), QStringLiteral("Kind")),
         m_session.text(QStringLiteral("位置"), QStringLiteral("Position")),
         m_session.text(QStringLiteral("尺寸"), QStringLiteral("Size")),
         m_session.text(QStringLiteral("地址"), QStringLiteral("Address")),
         m_session.text(QStringLiteral("文本"), QStringLiteral("Text"))});
}

void ElementListDock::scheduleRefresh()
{
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        m_refreshPending = false;
        emit refreshWanted();
    });
}

void ElementListDock::showPage(int page, int currentSlot)
{
    std::vector<ElementListRow> rows;
    if (page > 0 && page <= kMaxPage)
        rows = elementListRows(m_session.project.record(page), devices());
    else
        page = 0;
    const bool changed = page != m_page || rows != m_rows;
    m_page = page;
    m_rows = std::move(rows);
    m_currentSlot = currentSlot;
    // Rebuilt only when something changed, so the list keeps its scroll position.
    if (changed)
        fillTable();
    markCurrentSlot();
}

void ElementListDock::fillTable()
{
    const QSignalBlocker block(m_table);
    const Language language = m_session.language();
    m_table->setRowCount(int(m_rows.size()));
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const ElementListRow &r = m_rows[size_t(i)];
        const QString cells[kColumnCount] = {
            QString::number(r.slot),
            elementListKindName(r.kind, language),
            QStringLiteral("%1, %2").arg(r.rect.left()).arg(r.rect.top()),
            QStringLiteral("%1 x %2").arg(r.rect.width()).arg(r.rect.height()),
            r.address,
            r.firstText};
        for (int c = 0; c < kColumnCount; ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            if (c == SlotColumn || c == PositionColumn || c == SizeColumn)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(i, c, item);
        }
    }
    m_table->resizeColumnsToContents();
}

void ElementListDock::markCurrentSlot()
{
    const QSignalBlocker block(m_table);
    for (int i = 0; i < int(m_rows.size()); ++i) {
        if (m_rows[size_t(i)].slot == m_currentSlot) {
            m_table->selectRow(i);
            return;
        }
    }
    m_table->clearSelection();
}

const LinkDevices &ElementListDock::devices()
{
    const ProjectRecord &settings = m_session.project.settings();
    const std::pair<int, int> families(settings.Height[0], settings.Height[1]);
    if (m_devicesFamilies != families) {
        m_devices = toolDevicesFor(m_session.project);
        m_devicesFamilies = families;
    }
    return m_devices;
}

int ElementListDock::slotOfRow(int row) const
{
    return row >= 0 && row < int(m_rows.size()) ? m_rows[size_t(row)].slot : -1;
}

} // namespace brevix
