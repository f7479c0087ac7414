#include "builder/editor/pageattributesdialog.h"

#include "builder/elements/colorswatch.h"
#include "builder/elements/gbklimit.h"
#include "core/editing/newpage.h"
#include "core/model/project.h"
#include "core/text/interfacelanguage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <utility>

namespace brevix {

namespace {
constexpr int kKeyColumn = 0;
constexpr int kTargetColumn = 1;
} // namespace

PageAttributesDialog::PageAttributesDialog(InterfaceLanguage &language, QWidget *parent)
    : QDialog(parent), m_language(language)
{
    setObjectName(QStringLiteral("GroupBoxMenu"));
    setWindowTitle(QStringLiteral("画面属性"));
    setModal(true);

    auto *top = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    row->addWidget(buildPageBox());
    row->addWidget(buildKeyBox(), 1);
    top->addLayout(row);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_ok = new QPushButton(QStringLiteral("确定(&Y)"), this);
    m_ok->setObjectName(QStringLiteral("Button1"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("取消(&N)"), this);
    m_cancel->setObjectName(QStringLiteral("Button2"));
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_ok, &QPushButton::clicked, this, &PageAttributesDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &PageAttributesDialog::reject);
}

QWidget *PageAttributesDialog::buildPageBox()
{
    auto *box = new QGroupBox(QStringLiteral("画面"), this);
    box->setObjectName(QStringLiteral("GroupBox1"));
    auto *grid = new QGridLayout(box);
    const auto label = [box](const QString &name, const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, box);
        l->setObjectName(name);
        l->setBuddy(buddy);
        return l;
    };
    m_number = new QSpinBox(box);
    m_number->setObjectName(QStringLiteral("SpinEdit9"));
    m_number->setRange(1, kMaxPage);
    m_name = new QLineEdit(box);
    m_name->setObjectName(QStringLiteral("PageNameEdit"));
    limitToGbkBytes(m_name, ShortString<20>::capacity);
    m_name->setMinimumWidth(200);
    m_color = new ColorSwatch(QStringLiteral("BackgroundColor"), box);
    grid->addWidget(label(QStringLiteral("Label1"), QStringLiteral("画面编号:"), m_number), 0, 0);
    grid->addWidget(m_number, 0, 1);
    grid->addWidget(label(QStringLiteral("Label2"), QStringLiteral("画面描述:"), m_name), 1, 0);
    grid->addWidget(m_name, 1, 1);
    grid->addWidget(label(QStringLiteral("Label3"), QStringLiteral("背景颜色:"), m_color), 2, 0);
    grid->addWidget(m_color, 2, 1);

    m_offsetPanel = new QWidget(box);
    m_offsetPanel->setObjectName(QStringLiteral("Panel1"));
    auto *offsetLayout = new QVBoxLayout(m_offsetPanel);
    offsetLayout->setContentsMargins(0, 6, 0, 0);
    m_offset = new QSpinBox(m_offsetPanel);
    m_offset->setObjectName(QStringLiteral("SpinEdit1"));
    m_offset->setRange(0, kMaxRegisterOffset);
    auto *offsetLabel = new QLabel(QStringLiteral("当前画面寄存器地址偏移"), m_offsetPanel);
    offsetLabel->setObjectName(QStringLiteral("Label4"));
    offsetLabel->setWordWrap(true);
    offsetLabel->setBuddy(m_offset);
    offsetLayout->addWidget(offsetLabel);
    offsetLayout->addWidget(m_offset);
    grid->addWidget(m_offsetPanel, 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(1, 1);
    return box;
}

QWidget *PageAttributesDialog::buildKeyBox()
{
    auto *box = new QGroupBox(QStringLiteral("按键跳转"), this);
    box->setObjectName(QStringLiteral("GroupBox2"));
    auto *layout = new QVBoxLayout(box);
    m_keys = new QTableWidget(0, 2, box);
    m_keys->setObjectName(QStringLiteral("StringGrid2"));
    m_keys->setHorizontalHeaderLabels({QStringLiteral("按键"), QStringLiteral("跳转至")});
    m_keys->verticalHeader()->hide();
    m_keys->verticalHeader()->setDefaultSectionSize(m_keys->fontMetrics().height() + 6);
    m_keys->horizontalHeader()->setStretchLastSection(true);
    m_keys->setSelectionMode(QAbstractItemView::SingleSelection);
    m_keys->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_keys->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_keys->setColumnWidth(kKeyColumn, 110);
    m_keys->setMinimumSize(330, 260);
    layout->addWidget(m_keys, 1);

    m_jumpLabel = new QLabel(box);
    m_jumpLabel->setObjectName(QStringLiteral("Label5"));
    layout->addWidget(m_jumpLabel);
    auto *targetRow = new QHBoxLayout;
    m_pages = new QComboBox(box);
    m_pages->setObjectName(QStringLiteral("JumpingPage"));
    m_pages->setMaxVisibleItems(20);
    m_jumpLabel->setBuddy(m_pages);
    m_target = new QSpinBox(box);
    m_target->setObjectName(QStringLiteral("SpinEdit10"));
    m_target->setRange(0, kMaxJumpTarget);
    targetRow->addWidget(m_pages, 1);
    targetRow->addWidget(m_target);
    layout->addLayout(targetRow);

    m_passwordPanel = new QWidget(box);
    m_passwordPanel->setObjectName(QStringLiteral("Panel2"));
    auto *passwordRow = new QHBoxLayout(m_passwordPanel);
    passwordRow->setContentsMargins(0, 0, 0, 0);
    auto *before = new QLabel(QStringLiteral("密码输入正确,登录到"), m_passwordPanel);
    before->setObjectName(QStringLiteral("Label6"));
    m_passwordPage = new QSpinBox(m_passwordPanel);
    m_passwordPage->setObjectName(QStringLiteral("SpinEdit11"));
    m_passwordPage->setRange(1, kMaxJumpTarget);
    before->setBuddy(m_passwordPage);
    auto *after = new QLabel(QStringLiteral("号画面"), m_passwordPanel);
    after->setObjectName(QStringLiteral("Label7"));
    passwordRow->addWidget(before);
    passwordRow->addWidget(m_passwordPage);
    passwordRow->addWidget(after);
    passwordRow->addStretch(1);
    layout->addWidget(m_passwordPanel);

    connect(m_keys, &QTableWidget::currentCellChanged, this, [this](int row) { selectKey(row); });
    connect(m_pages, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_loading && index >= 0)
            targetChosen(index);
    });
    connect(m_target, &QSpinBox::valueChanged, this, [this](int value) {
        if (!m_loading)
            targetChosen(value);
    });
    return box;
}

QString PageAttributesDialog::targetText(int target) const
{
    return target >= 0 && target < m_pages->count() ? m_pages->itemText(target) : QString();
}

void PageAttributesDialog::load(Project &project, int page)
{
    m_loading = true;
    m_project = &project;
    m_page = page;
    const Language language = m_language.current();
    m_loaded = readPageAttributes(project, page);
    m_name->setText(m_loaded.name);
    m_number->setValue(m_loaded.number);
    m_color->setColorValue(m_loaded.backColor);
    m_offsetPanel->setVisible(registerOffsetOffered(project));
    m_offset->setValue(m_loaded.registerOffset);
    m_passwordPage->setValue(m_loaded.passwordPage);

    m_pages->clear();
    m_pages->addItems(pageJumpList(project, language));
    m_keys->setHorizontalHeaderLabels(
        {m_language.text(QStringLiteral("按键"), QStringLiteral("Key")),
         m_language.text(QStringLiteral("跳转至"), QStringLiteral("Jump to"))});
    const int rows = keyGridRowCount(project);
    m_keys->setRowCount(rows);
    for (int key = 0; key < rows; ++key) {
        m_keys->setItem(key, kKeyColumn, new QTableWidgetItem(keyRowText(project, key, language)));
        m_keys->setItem(key, kTargetColumn,
                        new QTableWidgetItem(targetText(keyJumpIndex(project, page, key))));
    }
    m_row = -1;
    m_keys->setCurrentCell(0, kKeyColumn);
    selectKey(0);
    m_loading = false;
    m_name->setFocus();
    m_name->selectAll();
}

void PageAttributesDialog::selectKey(int row)
{
    if (!m_project || row < 0 || row >= m_keys->rowCount())
        return;
    m_row = row;
    m_jumpLabel->setText(
        keyJumpCaption(m_keys->item(row, kKeyColumn)->text(), m_language.current()));
    // Showing a key's target writes nothing: only a choice of the user does.
    const bool loading = std::exchange(m_loading, true);
    showTarget(keyJumpIndex(*m_project, m_page, row));
    m_loading = loading;
}

void PageAttributesDialog::showTarget(int target)
{
    m_pages->setCurrentIndex(target);
    m_target->setValue(target);
    m_passwordPanel->setVisible(target == kPasswordPageTarget);
    if (QTableWidgetItem *item = m_keys->item(m_row, kTargetColumn))
        item->setText(targetText(target));
}

void PageAttributesDialog::targetChosen(int target)
{
    if (!m_project || m_row < 0)
        return;
    m_loading = true;
    showTarget(target);
    m_loading = false;
    if (setKeyJumpTarget(*m_project, m_page, m_row, target))
        emit keyTargetWritten();
}

bool PageAttributesDialog::store()
{
    if (!m_project)
        return false;
    PageAttributes a;
    a.name = m_name->text();
    a.number = m_number->value();
    a.backColor = m_color->colorValue();
    a.registerOffset = m_offset->value();
    a.passwordPage = m_passwordPage->value();
    const Result written = applyPageAttributes(*m_project, m_page, a);
    if (written.ok())
        return true;
    QMessageBox box(QMessageBox::Warning, kBuilderTitle, m_language.text(written.message()),
                    QMessageBox::Ok, this);
    box.exec();
    m_number->setValue(m_loaded.number);
    m_number->setFocus();
    m_number->selectAll();
    return false;
}

void PageAttributesDialog::accept()
{
    if (store())
        QDialog::accept();
}

bool PageAttributesDialog::edit(Project &project, int page)
{
    load(project, page);
    const bool confirmed = exec() == QDialog::Accepted;
    m_project = nullptr;
    return confirmed;
}

void PageAttributesDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (const QScreen *s = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
}

} // namespace brevix
