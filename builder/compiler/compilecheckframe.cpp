#include "builder/compiler/compilecheckframe.h"

#include "core/text/interfacelanguage.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace brevix {

CompileCheckFrame::CompileCheckFrame(const InterfaceLanguage &language, QWidget *parent)
    : QWidget(parent), m_language(language)
{
    setObjectName(QStringLiteral("CompileCheckFrm"));
    setWindowTitle(QStringLiteral("编译失败"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("Panel1"));
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(6, 2, 2, 2);
    m_label = new QLabel(QStringLiteral("编译错误信息:"), strip);
    m_label->setObjectName(QStringLiteral("Label3"));
    m_close = new QToolButton(strip);
    m_close->setObjectName(QStringLiteral("SpeedButton1"));
    m_close->setText(QStringLiteral("×"));
    m_close->setAutoRaise(true);
    row->addWidget(m_label, 1);
    row->addWidget(m_close);
    layout->addWidget(strip);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("ListView1"));
    m_list->setColumnCount(4);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAlternatingRowColors(true);
    setHeaders();
    // The slot column only carries the slot for the double click.
    m_list->setColumnHidden(SlotColumn, true);
    m_list->setColumnWidth(PageColumn, 180);
    m_list->setColumnWidth(TypeColumn, 120);
    m_list->header()->setStretchLastSection(true);
    layout->addWidget(m_list, 1);
    setMinimumHeight(120);

    connect(m_close, &QToolButton::clicked, this, [this] {
        hide();
        emit closed();
    });
    connect(m_list, &QTreeWidget::itemClicked, this, &CompileCheckFrame::rowClicked);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &CompileCheckFrame::rowDoubleClicked);
    connect(&m_language, &InterfaceLanguage::changed, this, &CompileCheckFrame::retranslate);
}

// Headers and hints follow the interface language of the moment the list is filled.
void CompileCheckFrame::setHeaders()
{
    m_list->setHeaderLabels(
        {m_language.text(QStringLiteral("错误画面/模块"), QStringLiteral("Window/Module")),
         m_language.text(QStringLiteral("错误元件"), QStringLiteral("Element")),
         QStringLiteral("slot"),
         m_language.text(QStringLiteral("错 误 提 示"), QStringLiteral("Error message"))});
    m_close->setToolTip(m_language.text(QStringLiteral("关闭"), QStringLiteral("Close")));
}

int CompileCheckFrame::setRows(const std::vector<CheckRow> &rows)
{
    clear();
    m_rows = rows;
    int errors = 0;
    int warnings = 0;
    for (const CheckRow &row : rows) {
        auto *item = new QTreeWidgetItem(m_list);
        item->setText(PageColumn, row.pageCaption);
        item->setText(TypeColumn, m_language.text(row.typeName));
        item->setText(SlotColumn, QString::number(row.slot));
        item->setText(MessageColumn, m_language.text(row.message));
        if (row.severity == CheckSeverity::Warning) {
            item->setForeground(MessageColumn, QColor(150, 100, 0));
            ++warnings;
        } else {
            ++errors;
        }
    }
    QString label = m_language.text(errorListLabel(errors));
    // Warnings do not stop a build; the count tells them apart from the errors that do.
    if (warnings > 0)
        label += m_language.text(QStringLiteral(", 警告 %1 条").arg(warnings),
                                 QStringLiteral(", %1 Warning(s)").arg(warnings));
    m_label->setText(label);
    return errors;
}

void CompileCheckFrame::retranslate()
{
    if (m_rows.empty()) {
        clear();
        return;
    }
    const std::vector<CheckRow> rows = m_rows;
    setRows(rows);
}

void CompileCheckFrame::clear()
{
    m_list->clear();
    m_rows.clear();
    setHeaders();
    m_label->setText(m_language.text(QStringLiteral("编译错误信息:"),
                                     QStringLiteral("The compiler error messages:")));
}

int CompileCheckFrame::rowCount() const
{
    return m_list->topLevelItemCount();
}

QString CompileCheckFrame::rowHint(const QString &message)
{
    return QStringLiteral("Hint: ") + message + QStringLiteral(" Please re-set...");
}

void CompileCheckFrame::rowClicked(QTreeWidgetItem *item)
{
    const QString hint = rowHint(item->text(MessageColumn));
    m_list->setToolTip(hint);
    emit hintChanged(QStringLiteral(" ") + hint);
}

void CompileCheckFrame::rowDoubleClicked(QTreeWidgetItem *item)
{
    bool ok = false;
    const int slot = item->text(SlotColumn).toInt(&ok);
    // A row that names no element (a project-wide finding) leads nowhere.
    if (!ok || slot < 0)
        return;
    emit showElement(item->text(PageColumn), slot);
}

} // namespace brevix
