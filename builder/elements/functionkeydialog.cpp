#include "builder/elements/functionkeydialog.h"

#include "builder/elements/gbklimit.h"
#include "builder/elements/stylecombos.h"
#include "core/editing/newpage.h"
#include "core/model/project.h"
#include "core/text/interfacelanguage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace brevix {

FunctionKeyDialog::FunctionKeyDialog(InterfaceLanguage &language, QWidget *parent)
    : ElementDialog(language, QStringLiteral("GroupBoxFunKey"), QStringLiteral("功能键属性 "),
                    parent)
{
    auto *row = new QHBoxLayout;
    row->addWidget(buildTextBox(), 1);
    row->addWidget(buildActionBox(), 1);
    body()->addLayout(row);
}

QWidget *FunctionKeyDialog::buildTextBox()
{
    auto *box = new QGroupBox(QStringLiteral("显示"), this);
    box->setObjectName(QStringLiteral("GroupBox2"));
    auto *grid = new QGridLayout(box);
    const auto addEdit = [&](int row, const QString &name, const QString &labelName,
                             const QString &label) {
        auto *text = new QLabel(label, box);
        text->setObjectName(labelName);
        auto *edit = new QLineEdit(box);
        edit->setObjectName(name);
        limitToGbkBytes(edit, ShortString<50>::capacity);
        edit->setMinimumWidth(330);
        text->setBuddy(edit);
        grid->addWidget(text, row, 0);
        grid->addWidget(edit, row, 1);
        return edit;
    };
    m_one =
        addEdit(0, QStringLiteral("Edit1"), QStringLiteral("Label7"), QStringLiteral("语言一:"));
    m_two =
        addEdit(1, QStringLiteral("Edit2"), QStringLiteral("Label8"), QStringLiteral("语言二:"));
    m_style = new StyleCombos(StyleCombos::All, box);
    grid->addWidget(m_style, 2, 0, 1, 2);
    m_transparent = new QCheckBox(QStringLiteral("背景透明"), box);
    m_transparent->setObjectName(QStringLiteral("CheckBox1"));
    // Stored and compiled; unlike the other dialogs' password boxes it leaves the level locked.
    m_password = new QCheckBox(QStringLiteral("口令保护"), box);
    m_password->setObjectName(QStringLiteral("CheckBox2"));
    grid->addWidget(m_transparent, 3, 0, 1, 2);
    grid->addWidget(m_password, 4, 0, 1, 2);
    grid->setRowStretch(5, 1);
    return box;
}

QWidget *FunctionKeyDialog::buildActionBox()
{
    auto *box = new QGroupBox(QStringLiteral("功能"), this);
    box->setObjectName(QStringLiteral("GroupBox3"));
    auto *grid = new QGridLayout(box);
    m_pageJump = new QRadioButton(QStringLiteral("画面跳转"), box);
    m_pageJump->setObjectName(QStringLiteral("RadioButton1"));
    m_builtIn = new QRadioButton(QStringLiteral("高级功能"), box);
    m_builtIn->setObjectName(QStringLiteral("RadioButton2"));
    auto *modes = new QButtonGroup(box);
    modes->addButton(m_pageJump);
    modes->addButton(m_builtIn);

    m_targetLabel = new QLabel(QStringLiteral("跳转至:"), box);
    m_targetLabel->setObjectName(QStringLiteral("Label9"));
    m_targets = new QComboBox(box);
    m_targets->setObjectName(QStringLiteral("FunJumpingPage"));
    m_targets->setMaxVisibleItems(20);
    m_targets->setMinimumWidth(180);
    m_targetLabel->setBuddy(m_targets);

    m_functionLabel = new QLabel(QStringLiteral("功能:"), box);
    m_functionLabel->setObjectName(QStringLiteral("Label10"));
    m_functions = new QComboBox(box);
    m_functions->setObjectName(QStringLiteral("ComboBox1"));
    m_functions->addItems({QStringLiteral("配方保存"), QStringLiteral("配方调用"),
                           QStringLiteral("配方初始化"), QStringLiteral("语言转换"),
                           QStringLiteral("屏幕亮度+"), QStringLiteral("屏幕亮度-"),
                           QStringLiteral("密码登录"), QStringLiteral("LCD 反色")});
    m_functionLabel->setBuddy(m_functions);

    grid->addWidget(m_pageJump, 0, 0, 1, 2);
    grid->addWidget(m_targetLabel, 1, 0);
    grid->addWidget(m_targets, 1, 1);
    grid->addWidget(m_builtIn, 2, 0, 1, 2);
    grid->addWidget(m_functionLabel, 3, 0);
    grid->addWidget(m_functions, 3, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);

    connect(m_pageJump, &QRadioButton::clicked, this, &FunctionKeyDialog::modeChanged);
    connect(m_builtIn, &QRadioButton::clicked, this, &FunctionKeyDialog::modeChanged);
    connect(m_functions, &QComboBox::activated, this, &FunctionKeyDialog::functionChanged);
    return box;
}

FunctionKeyMode FunctionKeyDialog::mode() const
{
    if (m_builtIn->isChecked())
        return FunctionKeyMode::BuiltIn;
    return m_pageJump->isChecked() ? FunctionKeyMode::PageJump : FunctionKeyMode::None;
}

void FunctionKeyDialog::setMode(FunctionKeyMode mode)
{
    // A key stored without a mode shows neither button until the user picks one.
    QButtonGroup *group = m_pageJump->group();
    group->setExclusive(false);
    m_pageJump->setChecked(mode == FunctionKeyMode::PageJump);
    m_builtIn->setChecked(mode == FunctionKeyMode::BuiltIn);
    group->setExclusive(true);
}

void FunctionKeyDialog::modeChanged()
{
    const FunctionKeyMode m = mode();
    m_targetLabel->setEnabled(m == FunctionKeyMode::PageJump);
    m_targets->setEnabled(m == FunctionKeyMode::PageJump);
    m_functionLabel->setEnabled(m == FunctionKeyMode::BuiltIn);
    m_functions->setEnabled(m == FunctionKeyMode::BuiltIn);
}

void FunctionKeyDialog::functionChanged(int function)
{
    const FunctionCaptions captions = functionCaptions(function);
    if (!captions.languageOne.isEmpty()) {
        m_one->setText(captions.languageOne);
        m_two->setText(captions.languageTwo);
    }
    m_one->setEnabled(captions.editable);
    m_two->setEnabled(captions.editable);
}

void FunctionKeyDialog::loadFields(const Project &project, int page, int slot)
{
    const PageRecord &r = project.record(page);
    m_one->setText(r.TextA[slot].text());
    m_two->setText(r.TextB[slot].text());
    m_style->setStyle(unpackStyleWord(r.WordC[slot]));
    m_transparent->setChecked(r.WordD[slot] & 1);
    m_password->setChecked(r.WordD[slot] & 2);
    setMode(functionKeyMode(r.WordD[slot]));

    m_targets->clear();
    m_targets->addItems(pageJumpList(project, language().current()));
    m_loadedTarget = r.LongB[slot];
    m_targets->setCurrentIndex(
        m_loadedTarget >= 0 && m_loadedTarget < m_targets->count() ? m_loadedTarget : -1);
    m_loadedFunction = r.WordE[slot];
    m_functions->setCurrentIndex(m_loadedFunction < m_functions->count() ? m_loadedFunction : -1);
    modeChanged();
    functionChanged(m_loadedFunction);
}

void FunctionKeyDialog::storeFields(Project &project, int page, int slot)
{
    PageRecord &r = project.record(page);
    r.TextA[slot].setText(m_one->text());
    r.TextB[slot].setText(m_two->text());
    r.WordC[slot] = packStyleWord(m_style->style());
    r.WordD[slot] = functionKeyWordD(m_transparent->isChecked(), m_password->isChecked(), mode());
    const int target = m_targets->currentIndex();
    r.LongB[slot] = target < 0 ? m_loadedTarget : target;
    const int function = m_functions->currentIndex();
    r.WordE[slot] = std::uint16_t(function < 0 ? m_loadedFunction : function);
}

} // namespace brevix
