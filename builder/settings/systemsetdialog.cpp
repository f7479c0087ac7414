#include "builder/settings/systemsetdialog.h"

#include "builder/elements/colorswatch.h"
#include "builder/settings/settingswidgets.h"
#include "core/text/interfacelanguage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace brevix {

namespace {

QStringList items(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *t : texts)
        list << QString::fromUtf8(t);
    return list;
}

QLineEdit *digitsEdit(int maxDigits, const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxDigits);
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(maxDigits)), edit));
    edit->setMaximumWidth(90);
    return edit;
}

ColorSwatch *swatch(const QString &name, QWidget *parent)
{
    auto *s = new ColorSwatch(name, parent);
    s->setFixedSize(60, 22);
    return s;
}

// Adds "caption control" as one row of a two-column grid.
void row(QGridLayout *grid, QLabel *label, QWidget *control)
{
    const int r = grid->rowCount();
    grid->addWidget(label, r, 0);
    grid->addWidget(control, r, 1);
}

} // namespace

SystemSetDialog::SystemSetDialog(InterfaceLanguage &language, QWidget *parent)
    : QDialog(parent), m_language(language), m_databasePath(DeviceDatabase::defaultPath())
{
    setObjectName(QStringLiteral("SystemSetFor"));
    setWindowTitle(QStringLiteral("设定VZ工作参数"));
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    m_tabs->addTab(buildLinksPage(), QStringLiteral("通讯设置"));
    m_tabs->addTab(buildSystemPage(), QStringLiteral("系统设置"));
    m_tabs->addTab(buildExchangePage(), QStringLiteral("数据交换"));
    m_tabs->addTab(buildCanRecipePage(), QStringLiteral("CAN与配方"));
    m_tabs->addTab(buildDefaultsPage(), QStringLiteral("编辑默认值"));

    m_ok = namedButton(this, QStringLiteral("BitBtnOk"), QStringLiteral("确认(&Y)"));
    m_ok->setDefault(true);
    m_apply = namedButton(this, QStringLiteral("BitBtnApply"), QStringLiteral("应用(&A)"));
    m_cancel = namedButton(this, QStringLiteral("BitBtnCancel"), QStringLiteral("取消(&N)"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_apply);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (store().ok())
            accept();
    });
    connect(m_apply, &QPushButton::clicked, this, [this] { store(); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    for (int link = 0; link < 2; ++link) {
        connect(m_station[link], &QLineEdit::editingFinished, this,
                [this, link] { checkStation(link); });
        connect(m_timeout[link], &QLineEdit::editingFinished, this,
                [this, link] { checkTimeout(link); });
    }
    for (QComboBox *box : {m_port[0], m_rs485Mode, m_canFunction, m_adType, m_daType})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { applyEnablingRules(); });
    for (QCheckBox *box : {m_autoPageSwitch, m_reportPage, m_recipeEnable})
        connect(box, &QCheckBox::toggled, this, [this] { applyEnablingRules(); });
    connect(m_fastWrite, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            m_fastWriteLength->setValue(0);
        applyEnablingRules();
    });
    connect(m_family, &QComboBox::currentIndexChanged, this,
            [this](int family) { showFamilyDevices(family); });
    for (QSpinBox *box : {m_fastReadLength, m_fastWriteLength})
        connect(box, &QSpinBox::valueChanged, this, [this] { refreshBounds(); });
    for (QSpinBox *box : {m_adRegister, m_daRegister})
        connect(box, &QSpinBox::valueChanged, this, [this] { refreshAnalogueHints(); });
    connect(m_fastReadDevice, &QComboBox::currentIndexChanged, this, [this] { refreshCaptions(); });
    connect(&m_language, &InterfaceLanguage::changed, this, [this] {
        refreshCaptions();
        refreshAnalogueHints();
    });
}

SystemSetDialog::~SystemSetDialog() = default;

QGroupBox *SystemSetDialog::buildLinkGroup(int link, QWidget *parent)
{
    const QString n = QString::number(link + 1);
    auto *group =
        new QGroupBox(link == 0 ? QStringLiteral("Link 1") : QStringLiteral("Link 2"), parent);
    group->setObjectName(QStringLiteral("GroupBoxLink") + n);
    auto *grid = new QGridLayout(group);
    if (link == 0) {
        m_family = namedCombo(group, QStringLiteral("ComboBoxSort"), {});
        m_family->setMinimumWidth(240);
        row(grid, namedLabel(group, QStringLiteral("LabelSort"), QStringLiteral("默认种类:")),
            m_family);
    } else {
        m_link2Protocol =
            namedCombo(group, QStringLiteral("ComboBoxL2Master"), DeviceLists::L2_Master());
        row(grid, namedLabel(group, QStringLiteral("LabelL2Master"), QStringLiteral("通讯协议:")),
            m_link2Protocol);
    }
    m_port[link] = namedCombo(group, QStringLiteral("ComboBoxPort") + n,
                              link == 0 ? link1PortNames() : link2PortNames());
    row(grid, namedLabel(group, QStringLiteral("LabelPort") + n, QStringLiteral("通讯端口:")),
        m_port[link]);
    m_station[link] = digitsEdit(9, QStringLiteral("EditStation") + n, group);
    row(grid, namedLabel(group, QStringLiteral("LabelStation") + n, QStringLiteral("控制器ID:")),
        m_station[link]);
    m_baud[link] = namedCombo(group, QStringLiteral("ComboBoxBaud") + n, baudRateNames());
    row(grid, namedLabel(group, QStringLiteral("LabelBaud") + n, QStringLiteral("通讯速率:")),
        m_baud[link]);
    m_parity[link] = namedCombo(group, QStringLiteral("ComboBoxParity") + n, parityNames());
    row(grid, namedLabel(group, QStringLiteral("LabelParity") + n, QStringLiteral("检查位元:")),
        m_parity[link]);
    m_dataBits[link] = namedCombo(group, QStringLiteral("ComboBoxDataBits") + n, dataBitsNames());
    row(grid, namedLabel(group, QStringLiteral("LabelDataBits") + n, QStringLiteral("资料位元:")),
        m_dataBits[link]);
    m_stopBits[link] = namedCombo(group, QStringLiteral("ComboBoxStopBits") + n, stopBitsNames());
    row(grid, namedLabel(group, QStringLiteral("LabelStopBits") + n, QStringLiteral("停止位元:")),
        m_stopBits[link]);
    m_timeout[link] = digitsEdit(9, QStringLiteral("EditTimeout") + n, group);
    auto *timeoutRow = new QHBoxLayout;
    timeoutRow->addWidget(m_timeout[link]);
    timeoutRow->addWidget(new QLabel(QStringLiteral("ms"), group));
    timeoutRow->addStretch();
    const int r = grid->rowCount();
    grid->addWidget(
        namedLabel(group, QStringLiteral("LabelTimeout") + n, QStringLiteral("通讯超时:")), r, 0);
    grid->addLayout(timeoutRow, r, 1);
    if (link == 0) {
        m_rs485Mode = namedCombo(group, QStringLiteral("ComboBoxIdMode"), items({"单台", "多台"}));
        row(grid,
            namedLabel(group, QStringLiteral("LabelIdMode"), QStringLiteral("RS485 控制器ID模式:")),
            m_rs485Mode);
        m_registersPerId =
            namedCombo(group, QStringLiteral("ComboBoxIdRegisters"), registersPerIdNames());
        row(grid,
            namedLabel(group, QStringLiteral("LabelIdRegisters"),
                       QStringLiteral("每个ID地址寄存器数:")),
            m_registersPerId);
        m_link1FailAlarm =
            namedCheck(group, QStringLiteral("CheckBoxFail"), QStringLiteral("Link1 通信失败报警"));
        grid->addWidget(m_link1FailAlarm, grid->rowCount(), 0, 1, 2);
    }
    grid->setRowStretch(grid->rowCount(), 1);
    return group;
}

QWidget *SystemSetDialog::buildLinksPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetLinks"));
    auto *top = new QHBoxLayout;
    m_model = namedCombo(page, QStringLiteral("ComboBoxModel"), panelModelNames());
    top->addWidget(namedLabel(page, QStringLiteral("LabelModel"), QStringLiteral("人机界面参数:")));
    top->addWidget(m_model);
    top->addStretch();
    auto *links = new QHBoxLayout;
    links->addWidget(buildLinkGroup(0, page));
    links->addWidget(buildLinkGroup(1, page));
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addLayout(links);
    return page;
}

QWidget *SystemSetDialog::buildSystemPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetSystem"));
    auto *panel = new QGroupBox(QStringLiteral("面板"), page);
    panel->setObjectName(QStringLiteral("GroupBoxPanel"));
    auto *grid = new QGridLayout(panel);
    m_startLanguage =
        namedCombo(panel, QStringLiteral("ComboBoxLang"), items({"语言一", "语言二"}));
    row(grid, namedLabel(panel, QStringLiteral("LabelLang"), QStringLiteral("系统预设启始语言:")),
        m_startLanguage);
    m_initialPage = wideSpin(panel, QStringLiteral("SpinEditStart"), 1, 240);
    row(grid, namedLabel(panel, QStringLiteral("LabelStart"), QStringLiteral("初始(主控)画面号:")),
        m_initialPage);
    m_screenSaver = wideSpin(panel, QStringLiteral("SpinEditSaver"), 0, 60);
    m_screenSaver->setToolTip(QStringLiteral("0 = 背光常亮"));
    row(grid, namedLabel(panel, QStringLiteral("LabelSaver"), QStringLiteral("屏幕保护时间(分): ")),
        m_screenSaver);
    m_password = digitsEdit(6, QStringLiteral("EditPassword"), panel);
    row(grid,
        namedLabel(panel, QStringLiteral("LabelPassword"), QStringLiteral("系统预设超级口令:")),
        m_password);
    m_homeKey = namedCombo(panel, QStringLiteral("ComboBoxHome"), items({"回主页", "自定义"}));
    row(grid, namedLabel(panel, QStringLiteral("LabelHome"), QStringLiteral("HOME键动作选择:")),
        m_homeKey);
    m_focusColor = swatch(QStringLiteral("PanelFocusColor"), panel);
    row(grid,
        namedLabel(panel, QStringLiteral("LabelFocusColor"), QStringLiteral("编辑框获得焦点颜色:")),
        m_focusColor);

    auto *options = new QGroupBox(QStringLiteral("键盘与显示"), page);
    options->setObjectName(QStringLiteral("GroupBoxOptions"));
    auto *optionLayout = new QVBoxLayout(options);
    m_boldFocus =
        namedCheck(options, QStringLiteral("CheckBoxBold"), QStringLiteral("焦点光标加粗"));
    m_extendedLeds =
        namedCheck(options, QStringLiteral("CheckBoxLeds"), QStringLiteral("扩展[LED1~LED16]"));
    m_extendedKeys =
        namedCheck(options, QStringLiteral("CheckBoxKeys"), QStringLiteral("扩展[KEY1~KEY10]"));
    m_noDigitKeys =
        namedCheck(options, QStringLiteral("CheckBoxDigits"), QStringLiteral("裁减[数字键 0~9]"));
    m_clockMacro =
        namedCheck(options, QStringLiteral("CheckBoxMacro"), QStringLiteral("Clock 宏(100ms)"));
    for (QCheckBox *box :
         {m_boldFocus, m_extendedLeds, m_extendedKeys, m_noDigitKeys, m_clockMacro})
        optionLayout->addWidget(box);
    optionLayout->addStretch();

    auto *pages = new QGroupBox(QStringLiteral("画面交换"), page);
    pages->setObjectName(QStringLiteral("GroupBoxPages"));
    auto *pageGrid = new QGridLayout(pages);
    m_autoPageSwitch = namedCheck(pages, QStringLiteral("CheckBoxSwitch"),
                                  QStringLiteral("自动变换显示画面(Teko<-PLC)"));
    m_pageSwitchLabel =
        namedLabel(pages, QStringLiteral("LabelSwitch"), QStringLiteral("寄存器号 D:"));
    m_pageSwitchRegister = wideSpin(pages, QStringLiteral("SpinEditSwitch"), 0, 0);
    m_reportPage = namedCheck(pages, QStringLiteral("CheckBoxReport"),
                              QStringLiteral("报告当前画面号  (Teko->PLC)"));
    m_pageReportLabel =
        namedLabel(pages, QStringLiteral("LabelReport"), QStringLiteral("寄存器号 D:"));
    m_pageReportRegister = wideSpin(pages, QStringLiteral("SpinEditReport"), 0, 0);
    pageGrid->addWidget(m_autoPageSwitch, 0, 0, 1, 2);
    pageGrid->addWidget(m_pageSwitchLabel, 1, 0);
    pageGrid->addWidget(m_pageSwitchRegister, 1, 1);
    pageGrid->addWidget(m_reportPage, 2, 0, 1, 2);
    pageGrid->addWidget(m_pageReportLabel, 3, 0);
    pageGrid->addWidget(m_pageReportRegister, 3, 1);

    auto *grid2 = new QGridLayout(page);
    grid2->addWidget(panel, 0, 0, 2, 1);
    grid2->addWidget(options, 0, 1);
    grid2->addWidget(pages, 1, 1);
    return page;
}

QWidget *SystemSetDialog::buildExchangePage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetExchange"));
    auto *read = new QGroupBox(QStringLiteral("快速读取区域  (PLC->Teko)"), page);
    read->setObjectName(QStringLiteral("GroupBoxFastRead"));
    auto *readGrid = new QGridLayout(read);
    m_fastReadDevice = namedCombo(read, QStringLiteral("ComboBoxFastRead"), {});
    row(readGrid,
        namedLabel(read, QStringLiteral("LabelFastReadDevice"), QStringLiteral("元件种类:")),
        m_fastReadDevice);
    m_fastReadLabel =
        namedLabel(read, QStringLiteral("LabelFastRead"), QStringLiteral("快速读取区D:"));
    m_fastReadStart = wideSpin(read, QStringLiteral("SpinEditFastRead"), 0, 0);
    row(readGrid, m_fastReadLabel, m_fastReadStart);
    m_fastReadLength = wideSpin(read, QStringLiteral("SpinEditFastReadLen"), 0, 100);
    row(readGrid, namedLabel(read, QStringLiteral("LabelFastReadLen"), QStringLiteral("数据长度:")),
        m_fastReadLength);

    auto *write = new QGroupBox(QStringLiteral("快速写区域"), page);
    write->setObjectName(QStringLiteral("GroupBoxFastWrite"));
    auto *writeGrid = new QGridLayout(write);
    m_fastWrite = namedCheck(write, QStringLiteral("CheckBoxFastWrite"),
                             QStringLiteral("全局快速写区域  (Teko->PLC)"));
    writeGrid->addWidget(m_fastWrite, 0, 0, 1, 2);
    m_fastWriteLabel =
        namedLabel(write, QStringLiteral("LabelFastWrite"), QStringLiteral("开始地址 D:"));
    m_fastWriteStart = wideSpin(write, QStringLiteral("SpinEditFastWrite"), 0, 0);
    row(writeGrid, m_fastWriteLabel, m_fastWriteStart);
    m_fastWriteLength = wideSpin(write, QStringLiteral("SpinEditFastWriteLen"), 0, 50);
    row(writeGrid,
        namedLabel(write, QStringLiteral("LabelFastWriteLen"), QStringLiteral("写长度:")),
        m_fastWriteLength);

    auto *analogue = new QGroupBox(QStringLiteral("模拟量"), page);
    analogue->setObjectName(QStringLiteral("GroupBoxAnalogue"));
    auto *aGrid = new QGridLayout(analogue);
    m_adCaption = namedLabel(analogue, QStringLiteral("LabelAd"), QStringLiteral("AD输入"));
    m_adType = namedCombo(analogue, QStringLiteral("ComboBoxAd"),
                          items({"不用", "20mA/5V", "PT100", "Cu100", "红外控制"}));
    m_adLabel = namedLabel(analogue, QStringLiteral("LabelAdRegister"), QStringLiteral("DM:"));
    m_adRegister = wideSpin(analogue, QStringLiteral("SpinEditAd"), 0, 0);
    m_daCaption = namedLabel(analogue, QStringLiteral("LabelDa"), QStringLiteral("DA输出"));
    m_daType = namedCombo(analogue, QStringLiteral("ComboBoxDa"), items({"不用", "4~20mA"}));
    m_daLabel = namedLabel(analogue, QStringLiteral("LabelDaRegister"), QStringLiteral("DM:"));
    m_daRegister = wideSpin(analogue, QStringLiteral("SpinEditDa"), 0, 0);
    aGrid->addWidget(m_adCaption, 0, 0);
    aGrid->addWidget(m_adType, 0, 1);
    aGrid->addWidget(m_adLabel, 0, 2);
    aGrid->addWidget(m_adRegister, 0, 3);
    aGrid->addWidget(m_daCaption, 1, 0);
    aGrid->addWidget(m_daType, 1, 1);
    aGrid->addWidget(m_daLabel, 1, 2);
    aGrid->addWidget(m_daRegister, 1, 3);

    auto *layout = new QGridLayout(page);
    layout->addWidget(read, 0, 0);
    layout->addWidget(write, 0, 1);
    layout->addWidget(analogue, 1, 0, 1, 2);
    layout->setRowStretch(2, 1);
    return page;
}

QWidget *SystemSetDialog::buildCanRecipePage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetCan"));
    auto *can = new QGroupBox(QStringLiteral("CAN 总线"), page);
    can->setObjectName(QStringLiteral("GroupBoxCan"));
    auto *grid = new QGridLayout(can);
    m_canFunction =
        namedCombo(can, QStringLiteral("ComboBoxCanFunction"), items({"OFF", "CANown", "CANopen"}));
    row(grid, namedLabel(can, QStringLiteral("LabelCanFunction"), QStringLiteral("功  能:")),
        m_canFunction);
    m_canBaud = namedCombo(can, QStringLiteral("ComboBoxCanBaud"), canBaudNames());
    row(grid, namedLabel(can, QStringLiteral("LabelCanBaud"), QStringLiteral("波特率:")),
        m_canBaud);
    m_canFormat =
        namedCombo(can, QStringLiteral("ComboBoxCanFormat"), items({"标准帧 2.0A", "扩展帧 2.0B"}));
    row(grid, namedLabel(can, QStringLiteral("LabelCanFormat"), QStringLiteral("格式:")),
        m_canFormat);
    m_canType = namedCombo(can, QStringLiteral("ComboBoxCanType"), items({"数据帧", "远程帧"}));
    row(grid, namedLabel(can, QStringLiteral("LabelCanType"), QStringLiteral("类型:")), m_canType);
    m_canNodeId = wideSpin(can, QStringLiteral("SpinEditNodeId"), 1, 127);
    row(grid, namedLabel(can, QStringLiteral("LabelNodeId"), QStringLiteral("节点 ID:")),
        m_canNodeId);
    m_canNodeStart =
        namedCombo(can, QStringLiteral("ComboBoxNodeStart"), items({"NMT Master", "AUTOSTART"}));
    row(grid, namedLabel(can, QStringLiteral("LabelNodeStart"), QStringLiteral("节点启动:")),
        m_canNodeStart);
    m_tpdoInhibit = wideSpin(can, QStringLiteral("SpinEditTpdo"), 1, 4000);
    row(grid, namedLabel(can, QStringLiteral("LabelTpdo"), QStringLiteral("TPDO抑制:         ms")),
        m_tpdoInhibit);
    const int c = 2;
    auto side = [&](int r, const QString &text, const QString &name, int min, QSpinBox **box) {
        *box = wideSpin(can, QStringLiteral("SpinEdit") + name, min, 2038);
        grid->addWidget(namedLabel(can, QStringLiteral("Label") + name, text), r, c);
        grid->addWidget(*box, r, c + 1);
    };
    side(0, QStringLiteral("自身ID2:"), QStringLiteral("ShareId"), 100, &m_canShareId);
    side(1, QStringLiteral("验收码3:"), QStringLiteral("Accept3"), 0, &m_canAccept3);
    m_canAccept3->setToolTip(QStringLiteral("0 = N 台面板组成扩展网络"));
    side(2, QStringLiteral("验收码4:"), QStringLiteral("Accept4"), 100, &m_canAccept4);
    side(3, QStringLiteral("验收码5:"), QStringLiteral("Accept5"), 100, &m_canAccept5);
    side(4, QStringLiteral("自身ID3:"), QStringLiteral("RtuId"), 100, &m_canRtuId);
    side(5, QStringLiteral("验收码6:"), QStringLiteral("RtuAccept"), 100, &m_canRtuAccept);

    auto *recipe = new QGroupBox(QStringLiteral("配方"), page);
    recipe->setObjectName(QStringLiteral("GroupBoxRecipe"));
    auto *rGrid = new QGridLayout(recipe);
    m_recipeEnable =
        namedCheck(recipe, QStringLiteral("CheckBoxRecipe"), QStringLiteral("配方功能使用"));
    rGrid->addWidget(m_recipeEnable, 0, 0, 1, 2);
    m_recipeAddress = wideSpin(recipe, QStringLiteral("SpinEditRecipeAddress"), 0, 9999);
    row(rGrid,
        namedLabel(recipe, QStringLiteral("LabelRecipeAddress"), QStringLiteral("读写PLC地址 D:")),
        m_recipeAddress);
    m_recipeLength = wideSpin(recipe, QStringLiteral("SpinEditRecipeLength"), 10, 1000);
    row(rGrid, namedLabel(recipe, QStringLiteral("LabelRecipeLength"), QStringLiteral("配方长度:")),
        m_recipeLength);
    m_recipeCount = wideSpin(recipe, QStringLiteral("SpinEditRecipeCount"), 1, 10);
    row(rGrid, namedLabel(recipe, QStringLiteral("LabelRecipeCount"), QStringLiteral("配方总数:")),
        m_recipeCount);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(can);
    layout->addWidget(recipe);
    layout->addStretch();
    return page;
}

QWidget *SystemSetDialog::buildDefaultsPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetDefaults"));
    auto *group = new QGroupBox(QStringLiteral("新画面与文本"), page);
    group->setObjectName(QStringLiteral("GroupBoxDefaults"));
    auto *grid = new QGridLayout(group);
    m_pageBackColor = swatch(QStringLiteral("PanelPageBack"), group);
    row(grid,
        namedLabel(group, QStringLiteral("LabelPageBack"), QStringLiteral("画面默认背景颜色:")),
        m_pageBackColor);
    m_defaultFont =
        namedCombo(group, QStringLiteral("ComboBoxFont"), items({"16X16", "24X24", "32X32"}));
    row(grid, namedLabel(group, QStringLiteral("LabelFont"), QStringLiteral("文本默认字体:")),
        m_defaultFont);
    m_textBackColor = swatch(QStringLiteral("PanelTextBack"), group);
    row(grid,
        namedLabel(group, QStringLiteral("LabelTextBack"), QStringLiteral("文本默认背景颜色:")),
        m_textBackColor);
    m_textForeColor = swatch(QStringLiteral("PanelTextFore"), group);
    row(grid,
        namedLabel(group, QStringLiteral("LabelTextFore"), QStringLiteral("文本默认前景颜色:")),
        m_textForeColor);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(group);
    layout->addStretch();
    return page;
}

} // namespace brevix
