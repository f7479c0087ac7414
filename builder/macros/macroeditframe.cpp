#include "builder/macros/macroeditframe.h"

#include "builder/elements/devicesource.h"
#include "builder/elements/formrows.h"
#include "builder/macros/floatingpanel.h"
#include "core/macros/macroencoder.h"
#include "core/macros/macrofile.h"
#include "core/macros/macrostore.h"
#include "core/text/interfacelanguage.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace brevix {

const QString MacroEditFrame::kCaption = QStringLiteral("Clock 宏 (100ms)");

namespace {

QFont rowFont(bool comment)
{
    if (comment)
        return QFont(QStringLiteral("宋体"), 12);
    QFont font(QStringLiteral("Verdana"), 10);
    font.setBold(true);
    return font;
}

} // namespace

MacroEditFrame::MacroEditFrame(InterfaceLanguage &language, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_language(language)
{
    setObjectName(QStringLiteral("MacroEditFrm"));
    setWindowTitle(kCaption);
    resize(780, 620);
    m_rows = macroBuffer({});
    m_history.reset(m_rows);
    buildGrid();
    buildMenu();
    buildInputPanel();
    buildCommandPanel();
    buildOperandPanel();
    buildTextPanel();
    refreshGrid();

    ask = [this](const QString &question) {
        return QMessageBox::question(this, kBuilderTitle, question,
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    chooseFile = [this](bool save) {
        if (save)
            return QFileDialog::getSaveFileName(
                this,
                m_language.text(QStringLiteral("另存宏文件"), QStringLiteral("Save macro file")),
                QString(),
                m_language.text(QStringLiteral("宏文件 (*.Mac);;All Files (*)"),
                                QStringLiteral("Macro files (*.Mac);;All Files (*)")));
        return QFileDialog::getOpenFileName(
            this, m_language.text(QStringLiteral("打开宏文件"), QStringLiteral("Open macro file")),
            QString(),
            m_language.text(
                QStringLiteral("宏文件 (*.Mac);;备份文件 (*.BAK);;All Files (*)"),
                QStringLiteral("Macro files (*.Mac);;Backup files (*.BAK);;All Files (*)")));
    };
    setUpPrinter = [this](QPrinter &printer) {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };
}

void MacroEditFrame::buildGrid()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_grid = new QTableWidget(kMacroRowsShown, 2, this);
    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setColumnWidth(0, 44);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setStyleSheet(QStringLiteral("QTableWidget { selection-color: white; }"));
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    for (int r = 0; r < kMacroRowsShown; ++r) {
        auto *number = new QTableWidgetItem(QStringLiteral(" ") + QString::number(r + 1));
        m_grid->setItem(r, 0, number);
        m_grid->setItem(r, 1, new QTableWidgetItem);
        m_grid->setRowHeight(r, 22);
    }
    layout->addWidget(m_grid);
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row < 0)
            return;
        m_row = row;
        hideEntryPanels();
        if (!m_inputPanel->isVisible())
            m_inputPanel->showAt(
                QPoint(width() - m_inputPanel->sizeHint().width() - 20, height() / 2));
        m_rowLoad->setProperty("row", row);
        m_rowLoad->start();
    });
    // The selected row reaches the panel 50 ms after the selection, unless the panel was loaded
    // or edited in between: an edit begun in that time (or inside a box's event loop) stays.
    m_rowLoad = new QTimer(this);
    m_rowLoad->setObjectName(QStringLiteral("RowLoadTimer"));
    m_rowLoad->setSingleShot(true);
    m_rowLoad->setInterval(50);
    connect(m_rowLoad, &QTimer::timeout, this, [this] {
        if (m_row == m_rowLoad->property("row").toInt())
            loadPanel();
    });
    connect(m_grid, &QTableWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { m_menu->popup(m_grid->viewport()->mapToGlobal(pos)); });
}

void MacroEditFrame::buildMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PopupMenu1"));
    auto add = [this](const char *name, const QString &text, const QString &keys,
                      void (MacroEditFrame::*slot)()) {
        auto *action = m_menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        if (!keys.isEmpty()) {
            action->setShortcut(QKeySequence(keys));
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(action);
        }
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    m_undo =
        add("Undo1", QStringLiteral("撤消(&U)"), QStringLiteral("Ctrl+Z"), &MacroEditFrame::undo);
    m_redo =
        add("Redo1", QStringLiteral("恢复(&E)"), QStringLiteral("Ctrl+Y"), &MacroEditFrame::redo);
    m_menu->addSeparator();
    add("Cut1", QStringLiteral("剪切(&T)"), QStringLiteral("Ctrl+X"), &MacroEditFrame::cutRow);
    add("Copy1", QStringLiteral("复制(&C)"), QStringLiteral("Ctrl+C"), &MacroEditFrame::copyRow);
    m_paste = add("Paste1", QStringLiteral("粘贴(&P)"), QStringLiteral("Ctrl+V"),
                  &MacroEditFrame::pasteRow);
    add("Delete1", QStringLiteral("删除(&D)"), QString(), &MacroEditFrame::deleteRow);
    add("DeleteAll1", QStringLiteral("删除全部(&A)"), QString(), &MacroEditFrame::deleteAll);
    m_menu->addSeparator();
    m_save = m_menu->addAction(QStringLiteral("保存(&S)"));
    m_save->setObjectName(QStringLiteral("Save1"));
    connect(m_save, &QAction::triggered, this, [this] { ADOSaveFile(); });
    add("OpenMac1", QStringLiteral("打开宏文件..."), QStringLiteral("Ctrl+O"),
        &MacroEditFrame::openMacroFile);
    add("SaveMac1", QStringLiteral("另存宏文件..."), QStringLiteral("Ctrl+S"),
        &MacroEditFrame::saveMacroFileAs);
    add("Print1", QStringLiteral("打印(&M)"), QStringLiteral("Ctrl+P"), &MacroEditFrame::print);
    m_menu->addSeparator();
    auto *quit = m_menu->addAction(QStringLiteral("退出(&E)"));
    quit->setObjectName(QStringLiteral("Exit1"));
    connect(quit, &QAction::triggered, this, &QWidget::close);
    connect(m_menu, &QMenu::aboutToShow, this, &MacroEditFrame::updateMenu);
    updateMenu();
}

void MacroEditFrame::buildInputPanel()
{
    m_inputPanel = new FloatingPanel(QStringLiteral("InputPanel"), kCaption, this);
    auto *grid = new QGridLayout;
    m_rowText = new QLineEdit(m_inputPanel);
    m_rowText->setObjectName(QStringLiteral("RowText"));
    m_rowText->setReadOnly(true);
    m_rowText->setMinimumWidth(300);
    grid->addWidget(m_rowText, 0, 0, 1, 3);
    auto *command =
        namedPlainButton(m_inputPanel, QStringLiteral("CmdButton"), QStringLiteral("命令"));
    m_commandText = new QLineEdit(m_inputPanel);
    m_commandText->setObjectName(QStringLiteral("CmdText"));
    m_commandText->setReadOnly(true);
    grid->addWidget(command, 1, 0);
    grid->addWidget(m_commandText, 1, 1, 1, 2);
    connect(command, &QPushButton::clicked, this, &MacroEditFrame::openCommandPanel);
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("A") + QString::number(i + 1);
        m_operandButtons[i] = namedPlainButton(m_inputPanel, name + QStringLiteral("Button"), name);
        m_operandTexts[i] = new QLineEdit(m_inputPanel);
        m_operandTexts[i]->setObjectName(name + QStringLiteral("Text"));
        m_operandTexts[i]->setReadOnly(true);
        grid->addWidget(m_operandButtons[i], 2 + i, 0);
        grid->addWidget(m_operandTexts[i], 2 + i, 1, 1, 2);
        connect(m_operandButtons[i], &QPushButton::clicked, this,
                [this, i] { openOperandPanel(i); });
    }
    m_doubleWord = new QCheckBox(QStringLiteral("双字"), m_inputPanel);
    m_doubleWord->setObjectName(QStringLiteral("DWCheck"));
    m_signed = new QCheckBox(QStringLiteral("有符号数"), m_inputPanel);
    m_signed->setObjectName(QStringLiteral("SignedCheck"));
    grid->addWidget(m_doubleWord, 5, 1);
    grid->addWidget(m_signed, 5, 2);
    connect(m_doubleWord, &QCheckBox::toggled, this, [this](bool on) {
        m_rowLoad->stop();
        m_panel.doubleWord = on;
    });
    connect(m_signed, &QCheckBox::toggled, this, [this](bool on) {
        m_rowLoad->stop();
        m_panel.isSigned = on;
    });
    m_inputPanel->body()->addLayout(grid);

    auto *buttons = new QHBoxLayout;
    m_insert =
        namedPlainButton(m_inputPanel, QStringLiteral("InsertButton"), QStringLiteral("插入"));
    m_update =
        namedPlainButton(m_inputPanel, QStringLiteral("UpdateButton"), QStringLiteral("更新"));
    m_delete =
        namedPlainButton(m_inputPanel, QStringLiteral("DeleteButton"), QStringLiteral("删除"));
    auto *previous =
        namedPlainButton(m_inputPanel, QStringLiteral("PriorButton"), QStringLiteral("往前"));
    auto *next =
        namedPlainButton(m_inputPanel, QStringLiteral("NextButton"), QStringLiteral("往后"));
    auto *close =
        namedPlainButton(m_inputPanel, QStringLiteral("CloseButton"), QStringLiteral("关闭"));
    for (QPushButton *b : {m_insert, m_update, m_delete, previous, next, close})
        buttons->addWidget(b);
    m_inputPanel->body()->addLayout(buttons);
    connect(m_insert, &QPushButton::clicked, this, [this] { insertRow(); });
    connect(m_update, &QPushButton::clicked, this, [this] { updateRow(); });
    connect(m_delete, &QPushButton::clicked, this, [this] {
        if (ask(m_language.text(macroDeleteQuestion())))
            deleteRow();
    });
    connect(previous, &QPushButton::clicked, this, &MacroEditFrame::previousRow);
    connect(next, &QPushButton::clicked, this, &MacroEditFrame::nextRow);
    connect(close, &QPushButton::clicked, m_inputPanel, &QWidget::hide);
}

void MacroEditFrame::buildCommandPanel()
{
    m_commandPanel =
        new FloatingPanel(QStringLiteral("CommandPanel"), QStringLiteral("宏运算表"), this);
    auto *row = new QHBoxLayout;
    const struct
    {
        const char *name;
        const char *title;
        std::vector<int> codes;
    } groups[] = {
        {"GroupArith", "算数运算", {MacAdd, MacSub, MacMul, MacDiv, MacMod, MacMov}},
        {"GroupLogic", "逻辑运算", {MacOr, MacAnd, MacXor, MacShl, MacShr}},
        {"GroupCompare", "比较", {MacIfEq, MacIfNe, MacIfGt, MacIfGe, MacIfLt, MacIfLe}},
        {"GroupOther", "其它", {MacGoto, MacLabel, MacEnd, MacComment}},
    };
    for (const auto &g : groups) {
        auto *box = new QGroupBox(QString::fromUtf8(g.title), m_commandPanel);
        box->setObjectName(QString::fromLatin1(g.name));
        auto *column = new QVBoxLayout(box);
        for (int code : g.codes) {
            auto *choice = new QRadioButton(macroCommandCaption(code), box);
            choice->setObjectName(QStringLiteral("Cmd%1").arg(code));
            choice->setProperty("code", code);
            column->addWidget(choice);
            m_commandChoices << choice;
        }
        column->addStretch();
        row->addWidget(box);
    }
    m_commandPanel->body()->addLayout(row);
    auto *buttons = new QHBoxLayout;
    auto *ok =
        namedPlainButton(m_commandPanel, QStringLiteral("CmdOk"), QStringLiteral("确定(&Y)"));
    auto *cancel =
        namedPlainButton(m_commandPanel, QStringLiteral("CmdCancel"), QStringLiteral("取消(&N)"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    m_commandPanel->body()->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &MacroEditFrame::confirmCommandPanel);
    connect(cancel, &QPushButton::clicked, m_commandPanel, &QWidget::hide);
}

void MacroEditFrame::buildOperandPanel()
{
    m_operandPanel =
        new FloatingPanel(QStringLiteral("OperandPanel"), QStringLiteral("请输入"), this);
    auto *kinds = new QGroupBox(QStringLiteral("参数种类"), m_operandPanel);
    kinds->setObjectName(QStringLiteral("KindGroup"));
    auto *kindLayout = new QVBoxLayout(kinds);
    m_constantChoice = new QRadioButton(QStringLiteral("K  (常数)"), kinds);
    m_constantChoice->setObjectName(QStringLiteral("KChoice"));
    m_registerChoice = new QRadioButton(kinds);
    m_registerChoice->setObjectName(QStringLiteral("DChoice"));
    kindLayout->addWidget(m_constantChoice);
    kindLayout->addWidget(m_registerChoice);
    m_operandPanel->body()->addWidget(kinds);
    auto *valueLabel = new QLabel(QStringLiteral("地址/数值"), m_operandPanel);
    valueLabel->setObjectName(QStringLiteral("ValueLabel"));
    m_operandValue = new QLineEdit(m_operandPanel);
    m_operandValue->setObjectName(QStringLiteral("ValueEdit"));
    m_operandValue->setMaxLength(7);
    m_operandValue->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[-0-9]*")), m_operandValue));
    m_operandHint = new QLabel(m_operandPanel);
    m_operandHint->setObjectName(QStringLiteral("HintLabel"));
    m_operandPanel->body()->addWidget(valueLabel);
    m_operandPanel->body()->addWidget(m_operandValue);
    m_operandPanel->body()->addWidget(m_operandHint);
    auto *buttons = new QHBoxLayout;
    auto *ok =
        namedPlainButton(m_operandPanel, QStringLiteral("OperandOk"), QStringLiteral("确定(&Y)"));
    auto *cancel = namedPlainButton(m_operandPanel, QStringLiteral("OperandCancel"),
                                    QStringLiteral("取消(&N)"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    m_operandPanel->body()->addLayout(buttons);
    auto hint = [this] {
        if (m_registerChoice->isChecked()) {
            m_operandHint->setText(QStringLiteral("( ") + m_registerName + QStringLiteral(": 0~") +
                                   QString::number(m_registerMax) + QStringLiteral(" )"));
            return;
        }
        const MacroConstantRange range = macroConstantRange(m_panel.code);
        m_operandHint->setText(QStringLiteral("( K: ") + QString::number(range.low) +
                               QStringLiteral("~") + QString::number(range.high) +
                               QStringLiteral(" )"));
    };
    connect(m_constantChoice, &QRadioButton::toggled, this, hint);
    connect(m_registerChoice, &QRadioButton::toggled, this, hint);
    connect(ok, &QPushButton::clicked, this, &MacroEditFrame::confirmOperandPanel);
    connect(m_operandValue, &QLineEdit::returnPressed, this, &MacroEditFrame::confirmOperandPanel);
    connect(cancel, &QPushButton::clicked, m_operandPanel, &QWidget::hide);
    auto *escape = new QAction(m_operandPanel);
    escape->setShortcut(Qt::Key_Escape);
    escape->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_operandPanel->addAction(escape);
    connect(escape, &QAction::triggered, m_operandPanel, &QWidget::hide);
}

void MacroEditFrame::buildTextPanel()
{
    m_textPanel = new FloatingPanel(QStringLiteral("TextPanel"), QStringLiteral("文字输入"), this);
    m_textValue = new QLineEdit(m_textPanel);
    m_textValue->setObjectName(QStringLiteral("TextEdit"));
    m_textValue->setMaxLength(kMacroCommentMax);
    m_textValue->setMinimumWidth(320);
    m_textPanel->body()->addWidget(m_textValue);
    auto *buttons = new QHBoxLayout;
    auto *ok = namedPlainButton(m_textPanel, QStringLiteral("TextOk"), QStringLiteral("确定(&Y)"));
    auto *cancel =
        namedPlainButton(m_textPanel, QStringLiteral("TextCancel"), QStringLiteral("取消(&N)"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    m_textPanel->body()->addLayout(buttons);
    auto confirm = [this] {
        enterText(m_textValue->text());
        m_textPanel->hide();
    };
    connect(ok, &QPushButton::clicked, this, confirm);
    connect(m_textValue, &QLineEdit::returnPressed, this, confirm);
    connect(cancel, &QPushButton::clicked, m_textPanel, &QWidget::hide);
}

QString MacroEditFrame::registerCaption() const
{
    return m_registerName.left(2).leftJustified(2, QLatin1Char(' ')) +
           m_language.text(QStringLiteral(" (寄存器)"), QStringLiteral(" (Register)"));
}

void MacroEditFrame::showFor(const Project &project, const QString &projectPath)
{
    const AddressDevices devices = addressDevicesFor(project);
    const DeviceTable &words = devices.words(0);
    if (words.count() > 0) {
        m_registerName = words.names.front();
        m_registerMax = words.maximum(0);
    }
    m_registerChoice->setText(registerCaption());
    m_projectPath = projectPath;
    if (Result loaded = ADOLoadFile(); !loaded)
        QMessageBox::critical(this, kBuilderTitle, m_language.text(loaded.message()));
    for (FloatingPanel *panel : {m_inputPanel, m_commandPanel, m_operandPanel, m_textPanel})
        panel->hide();
    setModified(false);
    show();
    raise();
    activateWindow();
}

Result MacroEditFrame::ADOLoadFile()
{
    MacroRows stored;
    const Result loaded = MacroStore(m_projectPath).ADOLoadFile(stored);
    m_rows = macroBuffer(loaded ? stored : MacroRows{});
    m_history.reset(m_rows);
    refreshGrid();
    setModified(false);
    return loaded;
}

bool MacroEditFrame::ADOSaveFile()
{
    const Result saved = MacroStore(m_projectPath).ADOSaveFile(rowsToKeep(m_rows));
    if (!saved) {
        warn(saved.message());
        return false;
    }
    setModified(false);
    return true;
}

void MacroEditFrame::refreshRow(int row)
{
    if (row < 0 || row >= kMacroRowsShown)
        return;
    const MacroRowText text = MacCodeToStr(m_rows[row]);
    QTableWidgetItem *item = m_grid->item(row, 1);
    item->setText(text.text);
    item->setFont(rowFont(text.commentStyle));
    item->setForeground(text.commentStyle ? QColor(0, 100, 0) : QColor(Qt::black));
}

void MacroEditFrame::refreshGrid()
{
    for (int r = 0; r < kMacroRowsShown; ++r)
        refreshRow(r);
}

void MacroEditFrame::setModified(bool modified)
{
    m_modified = modified;
    updateMenu();
    emit modifiedChanged(modified);
}

void MacroEditFrame::changed()
{
    refreshGrid();
    m_history.snapshot(m_rows);
    setModified(true);
    loadPanel();
}

void MacroEditFrame::updateMenu()
{
    m_undo->setEnabled(m_history.canUndo());
    m_redo->setEnabled(m_history.canRedo());
    m_save->setEnabled(m_modified);
    m_paste->setEnabled(m_clipboard.has_value());
}

void MacroEditFrame::selectRow(int row)
{
    if (row < 0 || row >= kMacroRowsShown)
        return;
    m_grid->setCurrentCell(row, 1);
    m_row = row;
    hideEntryPanels();
    loadPanel();
}

// An entry panel belongs to the row it was opened for; another row closes it unconfirmed.
void MacroEditFrame::hideEntryPanels()
{
    for (FloatingPanel *panel : {m_commandPanel, m_operandPanel, m_textPanel})
        panel->hide();
}

void MacroEditFrame::loadPanel()
{
    m_rowLoad->stop();
    m_panel = macroPanelFromRow(m_rows[m_row]);
    showPanelState();
}

void MacroEditFrame::showPanelState()
{
    m_inputPanel->setTitle(windowTitle() + QStringLiteral(" - L#") + QString::number(m_row + 1));
    const MacroRow &row = m_rows[m_row];
    m_rowText->setText(MacCodeToStr(row).text);
    m_commandText->setText(macroCommandOffered(m_panel.code) ? macroCommandCaption(m_panel.code)
                                                             : QString());
    for (int i = 0; i < 3; ++i)
        m_operandTexts[i]->setText(m_panel.operands[i].text);
    if (m_panel.code == MacChr)
        m_operandTexts[1]->setText(m_panel.text);
    if (m_panel.code == MacComment)
        m_operandTexts[0]->setText(m_panel.text);
    enableByCode();
}

void MacroEditFrame::enableByCode()
{
    const int code = m_panel.code;
    for (int i = 0; i < 3; ++i) {
        const bool on = macroOperandEnabled(code, i);
        m_operandButtons[i]->setEnabled(on);
        if (!on)
            m_operandTexts[i]->clear();
    }
    const bool dw = macroOffersDoubleWord(code);
    const bool sign = macroOffersSigned(code);
    m_doubleWord->setEnabled(dw);
    m_signed->setEnabled(sign);
    m_doubleWord->setChecked((dw && m_panel.doubleWord) || code == MacTimeTick);
    m_signed->setChecked(sign && m_panel.isSigned);
    const bool hasCommand = code != 0;
    m_insert->setEnabled(hasCommand);
    m_update->setEnabled(hasCommand);
    m_delete->setEnabled(hasCommand && !m_rows[m_row].isEmpty());
}

void MacroEditFrame::openCommandPanel()
{
    const int checked = m_panel.code == 0 ? int(MacComment) : m_panel.code;
    for (QRadioButton *choice : m_commandChoices)
        choice->setChecked(choice->property("code").toInt() == checked);
    m_commandPanel->showAt(m_inputPanel->pos() + QPoint(30, 30));
}

void MacroEditFrame::confirmCommandPanel()
{
    for (QRadioButton *choice : m_commandChoices) {
        if (choice->isChecked()) {
            chooseCommand(choice->property("code").toInt());
            break;
        }
    }
    m_commandPanel->hide();
}

void MacroEditFrame::chooseCommand(int code)
{
    m_rowLoad->stop();
    if (code != m_panel.code) {
        m_panel.code = code;
        for (MacroOperand &operand : m_panel.operands)
            operand = MacroOperand{};
        m_panel.text.clear();
        showPanelState();
        m_rowText->setText(macroCommandTemplate(code));
        return;
    }
    enableByCode();
}

void MacroEditFrame::openOperandPanel(int operand)
{
    m_operandIndex = operand;
    if (m_panel.code == MacComment || (m_panel.code == MacChr && operand == 1)) {
        m_textValue->setText(m_panel.text);
        m_textPanel->showAt(m_inputPanel->pos() + QPoint(30, 60));
        m_textValue->setFocus();
        return;
    }
    const int code = m_panel.code;
    const MacroOperand &current = m_panel.operands[operand];
    m_constantChoice->setEnabled(macroOperandAcceptsConstant(code, operand));
    m_registerChoice->setEnabled(macroOperandAcceptsRegister(code, operand));
    const bool wantRegister =
        current.defined() ? operandIsRegister(current.type) : !m_constantChoice->isEnabled();
    m_registerChoice->setChecked(wantRegister && m_registerChoice->isEnabled());
    m_constantChoice->setChecked(!m_registerChoice->isChecked());
    m_operandPanel->setTitle(
        m_language.text(QStringLiteral("请输入"), QStringLiteral("Please enter")) +
        QStringLiteral(" A") + QString::number(operand + 1));
    QString value;
    if (current.defined()) {
        const bool signedShown = m_signed->isChecked() && !operandIsRegister(current.type);
        value = signedShown ? QString::number(std::int16_t(current.value))
                            : QString::number(current.value);
    }
    m_operandValue->setText(value);
    emit m_constantChoice->toggled(m_constantChoice->isChecked());
    m_operandPanel->showAt(m_inputPanel->pos() + QPoint(30, 60));
    m_operandValue->setFocus();
    m_operandValue->selectAll();
}

void MacroEditFrame::confirmOperandPanel()
{
    if (enterOperand(m_operandIndex, m_registerChoice->isChecked(), m_operandValue->text()))
        m_operandPanel->hide();
}

bool MacroEditFrame::enterOperand(int operand, bool isRegister, const QString &text)
{
    m_rowLoad->stop();
    if (operand < 0 || operand > 2 || !macroOperandEnabled(m_panel.code, operand))
        return false;
    // A choice the operand does not accept moves to the other kind.
    if (isRegister && !macroOperandAcceptsRegister(m_panel.code, operand))
        isRegister = false;
    if (!isRegister && !macroOperandAcceptsConstant(m_panel.code, operand))
        isRegister = true;
    MacroOperand out;
    bool registerNotNumber = false;
    const Result checked =
        checkMacroOperand(m_panel.code, isRegister, text, m_registerName, m_registerMax,
                          m_panel.operands[operand].type, out, &registerNotNumber);
    if (!checked) {
        if (registerNotNumber)
            m_operandValue->selectAll();
        else
            inform(checked.message());
        return false;
    }
    m_panel.operands[operand] = out;
    m_operandTexts[operand]->setText(out.text);
    return true;
}

void MacroEditFrame::enterText(const QString &text)
{
    m_rowLoad->stop();
    m_panel.text = text.left(kMacroCommentMax);
    m_operandTexts[m_panel.code == MacChr ? 1 : 0]->setText(m_panel.text);
}

void MacroEditFrame::setDoubleWord(bool on)
{
    m_doubleWord->setChecked(on && m_doubleWord->isEnabled());
}

void MacroEditFrame::setSigned(bool on)
{
    m_signed->setChecked(on && m_signed->isEnabled());
}

bool MacroEditFrame::updateRow()
{
    if (m_panel.code == 0)
        return false;
    MacroRow row;
    const Result written = macroRowFromPanel(m_panel, row);
    m_rows[m_row] = row;
    if (!written) {
        refreshRow(m_row);
        inform(written.message());
        return false;
    }
    changed();
    return true;
}

bool MacroEditFrame::insertRow()
{
    if (m_panel.code == 0)
        return false;
    MacroRow row;
    const Result written = macroRowFromPanel(m_panel, row);
    insertMacroRow(m_rows, m_row, row);
    if (!written) {
        refreshGrid();
        inform(written.message());
        return false;
    }
    changed();
    return true;
}

void MacroEditFrame::previousRow()
{
    if (m_row > 0)
        selectRow(m_row - 1);
}

void MacroEditFrame::nextRow()
{
    if (m_row + 1 < kMacroRowsShown)
        selectRow(m_row + 1);
}

void MacroEditFrame::undo()
{
    if (!m_history.canUndo())
        return;
    m_rows = m_history.undo();
    refreshGrid();
    setModified(true);
    loadPanel();
}

void MacroEditFrame::redo()
{
    if (!m_history.canRedo())
        return;
    m_rows = m_history.redo();
    refreshGrid();
    setModified(true);
    loadPanel();
}

void MacroEditFrame::copyRow()
{
    m_clipboard = m_rows[m_row];
    updateMenu();
}

void MacroEditFrame::cutRow()
{
    copyRow();
    m_rows[m_row] = MacroRow{};
    changed();
}

void MacroEditFrame::pasteRow()
{
    if (!m_clipboard)
        return;
    m_rows[m_row] = *m_clipboard;
    changed();
}

void MacroEditFrame::deleteRow()
{
    deleteMacroRow(m_rows, m_row);
    changed();
}

void MacroEditFrame::deleteAll()
{
    clearMacroRows(m_rows);
    changed();
}

bool MacroEditFrame::importFrom(const QString &path)
{
    MacroRows read;
    int leftOut = 0;
    const Result imported = importMacroFile(path, read, &leftOut);
    if (!imported) {
        warn(imported.message());
        return false;
    }
    m_rows = macroBuffer(read);
    changed();
    if (leftOut > 0)
        inform({QStringLiteral("%1 的第 100 行以后还有 %2 行，未读入 ！").arg(path).arg(leftOut),
                QStringLiteral("%1 holds %2 more rows after row 100; they were not read!")
                    .arg(path)
                    .arg(leftOut)});
    return true;
}

bool MacroEditFrame::exportTo(const QString &chosen)
{
    QString written;
    const Result exported = exportMacroFile(chosen, rowsToKeep(m_rows), &written);
    if (!exported) {
        warn(exported.message());
        return false;
    }
    return true;
}

QStringList MacroEditFrame::printLines() const
{
    const QDateTime now = QDateTime::currentDateTime();
    QStringList lines;
    lines << QStringLiteral("【 ") + windowTitle() + QStringLiteral(" 】   ") +
                 m_language.text(QStringLiteral("打印时间："), QStringLiteral("Printed: ")) +
                 now.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("  ") +
                 now.toString(QStringLiteral("HH:mm:ss"));
    lines << QString(87, QLatin1Char('_')) << QString();
    const int last = lastNonEmptyRow(m_rows);
    for (int r = 0; r <= last; ++r)
        lines << MacCodeToStr(m_rows[r]).text;
    return lines;
}

void MacroEditFrame::printTo(QPrinter &printer)
{
    printer.setPageOrientation(QPageLayout::Portrait);
    QPainter painter(&printer);
    if (!painter.isActive()) {
        warn({QStringLiteral("无法打印 ！"), QStringLiteral("Cannot print!")});
        return;
    }
    painter.setFont(QFont(QStringLiteral("宋体"), 12));
    const int lineHeight = painter.fontMetrics().lineSpacing();
    const QRect page = painter.viewport();
    int y = lineHeight;
    for (const QString &line : printLines()) {
        if (y > page.height() - lineHeight) {
            printer.newPage();
            y = lineHeight;
        }
        painter.drawText(0, y, line);
        y += lineHeight;
    }
}

void MacroEditFrame::openMacroFile()
{
    const QString path = chooseFile(false);
    if (!path.isEmpty())
        importFrom(path);
}

void MacroEditFrame::saveMacroFileAs()
{
    const QString path = chooseFile(true);
    if (!path.isEmpty())
        exportTo(path);
}

void MacroEditFrame::print()
{
    QPrinter printer;
    printer.setPageOrientation(QPageLayout::Portrait);
    if (setUpPrinter(printer))
        printTo(printer);
}

void MacroEditFrame::inform(const Message &message)
{
    QMessageBox::information(this, kBuilderTitle, m_language.text(message));
}

void MacroEditFrame::warn(const Message &message)
{
    QMessageBox::warning(this, kBuilderTitle, m_language.text(message));
}

void MacroEditFrame::closeEvent(QCloseEvent *event)
{
    if (m_commandPanel->isVisible() || m_operandPanel->isVisible()) {
        event->ignore();
        return;
    }
    if (m_modified) {
        if (!ask(m_language.text(macroCloseQuestion(windowTitle())))) {
            // The edits are dropped; the next show reloads the store.
            setModified(false);
            event->accept();
            return;
        }
        if (!ADOSaveFile()) {
            event->ignore();
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const Result compacted = MacroStore(m_projectPath).CompressRepairMDat();
        QApplication::restoreOverrideCursor();
        if (!compacted)
            QMessageBox::critical(this, kBuilderTitle,
                                  m_language.text(QStringLiteral("数据压缩修复失败 ！"),
                                                  QStringLiteral("Data compression failure!")) +
                                      QStringLiteral("\n\n") +
                                      m_language.text(compacted.message()));
    }
    event->accept();
}

} // namespace brevix
