#include "builder/tools/batchmodifydialog.h"

#include "builder/elements/colorswatch.h"
#include "core/text/interfacelanguage.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace brevix {

namespace {

using A = BatchAttribute;

constexpr const char *kTargetNames[kBatchTargetCount] = {
    "PageTarget", "TextTarget", "RegisterTarget", "DynamicTextTarget", "RectangleTarget"};

const QString kLime = QStringLiteral("background-color: lime;");

QComboBox *choices(const char *name, std::initializer_list<const char *> items, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    for (const char *item : items)
        box->addItem(QString::fromUtf8(item));
    return box;
}

QSpinBox *spin(const char *name, int low, int high, int value, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(low, high);
    box->setValue(value);
    return box;
}

} // namespace

BatchModifyDialog::BatchModifyDialog(InterfaceLanguage &language, QWidget *parent)
    : QDialog(parent), m_language(language)
{
    setObjectName(QStringLiteral("BatchPerfectFrm"));
    setWindowTitle(QStringLiteral("批量修改"));
    auto *layout = new QVBoxLayout(this);

    auto *targetBox = new QGroupBox(QStringLiteral("修改项目"), this);
    targetBox->setObjectName(QStringLiteral("TargetBox"));
    auto *targetRow = new QHBoxLayout(targetBox);
    auto *group = new QButtonGroup(this);
    for (int t = 0; t < kBatchTargetCount; ++t) {
        auto *button = new QRadioButton(batchTargetCaption(BatchTarget(t)).zh, targetBox);
        button->setObjectName(QString::fromLatin1(kTargetNames[t]));
        group->addButton(button, t);
        targetRow->addWidget(button);
        m_targets[std::size_t(t)] = button;
    }
    layout->addWidget(targetBox);
    connect(group, &QButtonGroup::idClicked, this,
            [this](int id) { selectTarget(BatchTarget(id)); });

    auto *attributes = new QGroupBox(QStringLiteral("修改属性"), this);
    attributes->setObjectName(QStringLiteral("AttributeBox"));
    m_attributePanel = attributes;
    auto *grid = new QGridLayout(attributes);
    attributes->setLayout(grid);
    auto *back = new ColorSwatch(QStringLiteral("BackSwatch"), attributes);
    back->setColorValue(0xFFFFFF);
    auto *front = new ColorSwatch(QStringLiteral("FrontSwatch"), attributes);
    buildAttribute(A::Back, back);
    buildAttribute(A::Front, front);
    buildAttribute(A::Width, spin("WidthBox", 8, 320, 64, attributes));
    buildAttribute(A::Height, spin("HeightBox", 8, 240, 24, attributes));
    buildAttribute(A::Border, choices("BorderBox", {"无", "普通", "三维"}, attributes));
    buildAttribute(A::Font, choices("FontBox", {"16X16", "24X24", "32X32"}, attributes));
    buildAttribute(A::Alignment, choices("AlignBox", {"左边", "中间", "右边"}, attributes));
    buildAttribute(A::Transparent, choices("TransparentBox", {"关", "开"}, attributes));
    buildAttribute(A::Password, choices("PasswordBox", {"关", "开"}, attributes));
    buildAttribute(A::Level, choices("LevelBox", {"普通", "管理", "系统", "中级", "高级", "超级"},
                                     attributes));
    layout->addWidget(attributes);

    auto *range = new QHBoxLayout;
    auto *rangeLabel = new QLabel(QStringLiteral("画面范围:"), this);
    rangeLabel->setObjectName(QStringLiteral("RangeLabel"));
    m_first = spin("FirstPage", 1, kMaxPage, 1, this);
    m_last = spin("LastPage", 1, kMaxPage, 50, this);
    auto *arrow = new QLabel(QStringLiteral("-->"), this);
    arrow->setObjectName(QStringLiteral("RangeArrow"));
    m_current = new QPushButton(QStringLiteral("当前画面"), this);
    m_current->setObjectName(QStringLiteral("CurrentPageButton"));
    range->addWidget(rangeLabel);
    range->addWidget(m_first);
    range->addWidget(arrow);
    range->addWidget(m_last);
    range->addWidget(m_current);
    range->addStretch(1);
    layout->addLayout(range);

    auto *buttons = new QHBoxLayout;
    m_execute = new QPushButton(QStringLiteral("执行"), this);
    m_execute->setObjectName(QStringLiteral("ExecuteButton"));
    m_close = new QPushButton(QStringLiteral("关闭"), this);
    m_close->setObjectName(QStringLiteral("CloseButton"));
    buttons->addStretch(1);
    buttons->addWidget(m_execute);
    buttons->addWidget(m_close);
    layout->addLayout(buttons);

    connect(m_current, &QPushButton::clicked, this, [this] {
        if (m_hooks.currentPage > 0) {
            m_first->setValue(m_hooks.currentPage);
            m_last->setValue(m_hooks.currentPage);
        }
    });
    connect(m_execute, &QPushButton::clicked, this, [this] { execute(); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(&m_language, &InterfaceLanguage::changed, this, [this] { refreshTarget(); });
    selectTarget(BatchTarget::Pages);
}

void BatchModifyDialog::buildAttribute(BatchAttribute a, QWidget *value)
{
    const int i = int(a);
    auto *row = new QWidget(m_attributePanel);
    row->setObjectName(QStringLiteral("Attribute%1").arg(i + 1));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto *use = new QCheckBox(row);
    use->setObjectName(QStringLiteral("Use%1").arg(i + 1));
    auto *caption = new QLabel(batchAttributeCaption(BatchTarget::Text, a).zh, row);
    caption->setObjectName(QStringLiteral("Caption%1").arg(i + 1));
    caption->setMinimumWidth(70);
    value->setParent(row);
    line->addWidget(use);
    line->addWidget(caption);
    line->addWidget(value, 1);
    auto *grid = static_cast<QGridLayout *>(m_attributePanel->layout());
    grid->addWidget(row, i % 5, i / 5);
    m_use[std::size_t(i)] = use;
    m_captions[std::size_t(i)] = caption;
    m_rows[std::size_t(i)] = row;
    m_values[std::size_t(i)] = value;
    // A ticked box turns lime, so the chosen attributes stand out.
    connect(use, &QCheckBox::toggled, use,
            [use](bool on) { use->setStyleSheet(on ? kLime : QString()); });
}

ColorSwatch *BatchModifyDialog::colourSwatch(BatchAttribute a) const
{
    return qobject_cast<ColorSwatch *>(m_values[std::size_t(a)]);
}

QSpinBox *BatchModifyDialog::sizeBox(BatchAttribute a) const
{
    return qobject_cast<QSpinBox *>(m_values[std::size_t(a)]);
}

QComboBox *BatchModifyDialog::choiceBox(BatchAttribute a) const
{
    return qobject_cast<QComboBox *>(m_values[std::size_t(a)]);
}

void BatchModifyDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    selectTarget(BatchTarget::Pages);
}

void BatchModifyDialog::selectTarget(BatchTarget target)
{
    m_target = target;
    for (QCheckBox *use : m_use)
        use->setChecked(false);
    refreshTarget();
}

void BatchModifyDialog::refreshTarget()
{
    for (int t = 0; t < kBatchTargetCount; ++t) {
        QRadioButton *button = m_targets[std::size_t(t)];
        const bool chosen = t == int(m_target);
        button->setChecked(chosen);
        button->setStyleSheet(chosen ? kLime : QString());
    }
    for (int i = 0; i < kBatchAttributeCount; ++i) {
        const A a = A(i);
        m_rows[std::size_t(i)]->setVisible(batchOffers(m_target, a));
        m_captions[std::size_t(i)]->setText(m_language.text(batchAttributeCaption(m_target, a)));
    }
    adjustSize();
}

int BatchModifyDialog::attributeValue(BatchAttribute a) const
{
    if (ColorSwatch *swatch = colourSwatch(a))
        return swatch->colorValue();
    if (QSpinBox *box = sizeBox(a))
        return box->value();
    if (QComboBox *box = choiceBox(a))
        return box->currentIndex();
    return 0;
}

BatchChange BatchModifyDialog::change() const
{
    BatchChange c;
    c.target = m_target;
    c.firstPage = m_first->value();
    c.lastPage = m_last->value();
    for (A a : batchAttributes(m_target)) {
        if (m_use[std::size_t(a)]->isChecked())
            c.set(a, attributeValue(a));
    }
    return c;
}

bool BatchModifyDialog::execute()
{
    const BatchChange c = change();
    const Result check = checkBatchChange(c);
    const QString title =
        m_language.text(QStringLiteral("批量修改"), QStringLiteral("Bulk changes"));
    if (!check.ok()) {
        QMessageBox box(QMessageBox::Warning, title, m_language.text(check.message()),
                        QMessageBox::Ok, this);
        box.exec();
        if (c.lastPage < c.firstPage)
            m_first->setFocus();
        return false;
    }
    QMessageBox ask(QMessageBox::Question, QStringLiteral("Bulk Changes"),
                    m_language.text(batchConfirmation(c)), QMessageBox::Yes | QMessageBox::No,
                    this);
    if (m_language.chinese()) {
        ask.button(QMessageBox::Yes)->setText(QStringLiteral("是(&Y)"));
        ask.button(QMessageBox::No)->setText(QStringLiteral("否(&N)"));
    }
    ask.setDefaultButton(QMessageBox::No);
    if (ask.exec() != QMessageBox::Yes || !m_hooks.project)
        return false;
    if (m_hooks.closeEditors)
        m_hooks.closeEditors();
    applyBatchChange(*m_hooks.project, c);
    if (m_hooks.changed)
        m_hooks.changed();
    accept();
    return true;
}

} // namespace brevix
