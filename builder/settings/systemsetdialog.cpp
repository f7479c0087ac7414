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

    m_ok = new QPushButton(QStringLiteral("确认(&Y)"), this);
    m_ok->setObjectName(QStringLiteral("BitBtnOk"));
    m_ok->setDefault(true);
    m_apply = new QPushButton(QStringLiteral("应用(&A)"), this);
    m_apply->setObjectName(QStringLiteral("BitBtnApply"));
    m_cancel = new QPushButton(QStringLiteral("取消(&N)"), this);
    m_cancel->setObjectName(QStringLiteral("BitBtnCancel"));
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
        m_family = namedCombo({}, QStringLiteral("ComboBoxSort"), group);
        m_family->setMinimumWidth(240);
        row(grid, namedLabel(QStringLiteral("默认种类:"), QStringLiteral("LabelSort"), group),
            m_family);
    } else {
        m_link2Protocol =
            namedCombo(DeviceLists::L2_Master(), QStringLiteral("ComboBoxL2Master"), group);
        row(grid, namedLabel(QStringLiteral("通讯协议:"), QStringLiteral("LabelL2Master"), group),
            m_link2Protocol);
    }
    m_port[link] = namedCombo(link == 0 ? link1PortNames() : link2PortNames(),
                              QStringLiteral("ComboBoxPort") + n, group);
    row(grid, namedLabel(QStringLiteral("通讯端口:"), QStringLiteral("LabelPort") + n, group),
        m_port[link]);
    m_station[link] = digitsEdit(9, QStringLiteral("EditStation") + n, group);
    row(grid, namedLabel(QStringLiteral("控制器ID:"), QStringLiteral("LabelStation") + n, group),
        m_station[link]);
    m_baud[link] = namedCombo(baudRateNames(), QStringLiteral("ComboBoxBaud") + n, group);
    row(grid, namedLabel(QStringLiteral("通讯速率:"), QStringLiteral("LabelBaud") + n, group),
        m_baud[link]);
    m_parity[link] = namedCombo(parityNames(), QStringLiteral("ComboBoxParity") + n, group);
    row(grid, namedLabel(QStringLiteral("检查位元:"), QStringLiteral("LabelParity") + n, group),
        m_parity[link]);
    m_dataBits[link] = namedCombo(dataBitsNames(), QStringLiteral("ComboBoxDataBits") + n, group);
    row(grid, namedLabel(QStringLiteral("资料位元:"), QStringLiteral("LabelDataBits") + n, group),
        m_dataBits[link]);
    m_stopBits[link] = namedCombo(stopBitsNames(), QStringLiteral("ComboBoxStopBits") + n, group);
    row(grid, namedLabel(QStringLiteral("停止位元:"), QStringLiteral("LabelStopBits") + n, group),
        m_stopBits[link]);
    m_timeout[link] = digitsEdit(9, QStringLiteral("EditTimeout") + n, group);
    auto *timeoutRow = new QHBoxLayout;
    timeoutRow->addWidget(m_timeout[link]);
    timeoutRow->addWidget(new QLabel(QStringLiteral("ms"), group));
    timeoutRow->addStretch();
    const int r = grid->rowCount();
    grid->addWidget(
        namedLabel(QStringLiteral("通讯超时:"), QStringLiteral("LabelTimeout") + n, group), r, 0);
    grid->addLayout(timeoutRow, r, 1);
    if (link == 0) {
        m_rs485Mode = namedCombo(items({"单台", "多台"}), QStringLiteral("ComboBoxIdMode"), group);
        row(grid,
            namedLabel(QStringLiteral("RS485 控制器ID模式:"), QStringLiteral("LabelIdMode"), group),
            m_rs485Mode);
        m_registersPerId =
            namedCombo(registersPerIdNames(), QStringLiteral("ComboBoxIdRegisters"), group);
        row(grid,
            namedLabel(QStringLiteral("每个ID地址寄存器数:"), QStringLiteral("LabelIdRegisters"),
                       group),
            m_registersPerId);
        m_link1FailAlarm =
            namedCheck(QStringLiteral("Link1 通信失败报警"), QStringLiteral("CheckBoxFail"), group);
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
    m_model = namedCombo(panelModelNames(), QStringLiteral("ComboBoxModel"), page);
    top->addWidget(namedLabel(QStringLiteral("人机界面参数:"), QStringLiteral("LabelModel"), page));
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
        namedCombo(items({"语言一", "语言二"}), QStringLiteral("ComboBoxLang"), panel);
    row(grid, namedLabel(QStringLiteral("系统预设启始语言:"), QStringLiteral("LabelLang"), panel),
        m_startLanguage);
    m_initialPage = namedSpin(1, 240, QStringLiteral("SpinEditStart"), panel);
    row(grid, namedLabel(QStringLiteral("初始(主控)画面号:"), QStringLiteral("LabelStart"), panel),
        m_initialPage);
    m_screenSaver = namedSpin(0, 60, QStringLiteral("SpinEditSaver"), panel);
    m_screenSaver->setToolTip(QStringLiteral("0 = 背光常亮"));
    row(grid, namedLabel(QStringLiteral("屏幕保护时间(分): "), QStringLiteral("LabelSaver"), panel),
        m_screenSaver);
    m_password = digitsEdit(6, QStringLiteral("EditPassword"), panel);
    row(grid,
        namedLabel(QStringLiteral("系统预设超级口令:"), QStringLiteral("LabelPassword"), panel),
        m_password);
    m_homeKey = namedCombo(items({"回主页", "自定义"}), QStringLiteral("ComboBoxHome"), panel);
    row(grid, namedLabel(QStringLiteral("HOME键动作选择:"), QStringLiteral("LabelHome"), panel),
        m_homeKey);
    m_focusColor = swatch(QStringLiteral("PanelFocusColor"), panel);
    row(grid,
        namedLabel(QStringLiteral("编辑框获得焦点颜色:"), QStringLiteral("LabelFocusColor"), panel),
        m_focusColor);

    auto *options = new QGroupBox(QStringLiteral("键盘与显示"), page);
    options->setObjectName(QStringLiteral("GroupBoxOptions"));
    auto *optionLayout = new QVBoxLayout(options);
    m_boldFocus =
        namedCheck(QStringLiteral("焦点光标加粗"), QStringLiteral("CheckBoxBold"), options);
    m_extendedLeds =
        namedCheck(QStringLiteral("扩展[LED1~LED16]"), QStringLiteral("CheckBoxLeds"), options);
    m_extendedKeys =
        namedCheck(QStringLiteral("扩展[KEY1~KEY10]"), QStringLiteral("CheckBoxKeys"), options);
    m_noDigitKeys =
        namedCheck(QStringLiteral("裁减[数字键 0~9]"), QStringLiteral("CheckBoxDigits"), options);
    m_clockMacro =
        namedCheck(QStringLiteral("Clock 宏(100ms)"), QStringLiteral("CheckBoxMacro"), options);
    for (QCheckBox *box :
         {m_boldFocus, m_extendedLeds, m_extendedKeys, m_noDigitKeys, m_clockMacro})
        optionLayout->addWidget(box);
    optionLayout->addStretch();

    auto *pages = new QGroupBox(QStringLiteral("画面交换"), page);
    pages->setObjectName(QStringLiteral("GroupBoxPages"));
    auto *pageGrid = new QGridLayout(pages);
    m_autoPageSwitch = namedCheck(QStringLiteral("自动变换显示画面(Teko<-PLC)"),
                                  QStringLiteral("CheckBoxSwitch"), pages);
    m_pageSwitchLabel =
        namedLabel(QStringLiteral("寄存器号 D:"), QStringLiteral("LabelSwitch"), pages);
    m_pageSwitchRegister = namedSpin(0, 0, QStringLiteral("SpinEditSwitch"), pages);
    m_reportPage = namedCheck(QStringLiteral("报告当前画面号  (Teko->PLC)"),
                              QStringLiteral("CheckBoxReport"), pages);
    m_pageReportLabel =
        namedLabel(QStringLiteral("寄存器号 D:"), QStringLiteral("LabelReport"), pages);
    m_pageReportRegister = namedSpin(0, 0, QStringLiteral("SpinEditReport"), pages);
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
    m_fastReadDevice = namedCombo({}, QStringLiteral("ComboBoxFastRead"), read);
    row(readGrid,
        namedLabel(QStringLiteral("元件种类:"), QStringLiteral("LabelFastReadDevice"), read),
        m_fastReadDevice);
    m_fastReadLabel =
        namedLabel(QStringLiteral("快速读取区D:"), QStringLiteral("LabelFastRead"), read);
    m_fastReadStart = namedSpin(0, 0, QStringLiteral("SpinEditFastRead"), read);
    row(readGrid, m_fastReadLabel, m_fastReadStart);
    m_fastReadLength = namedSpin(0, 100, QStringLiteral("SpinEditFastReadLen"), read);
    row(readGrid, namedLabel(QStringLiteral("数据长度:"), QStringLiteral("LabelFastReadLen"), read),
        m_fastReadLength);

    auto *write = new QGroupBox(QStringLiteral("快速写区域"), page);
    write->setObjectName(QStringLiteral("GroupBoxFastWrite"));
    auto *writeGrid = new QGridLayout(write);
    m_fastWrite = namedCheck(QStringLiteral("全局快速写区域  (Teko->PLC)"),
                             QStringLiteral("CheckBoxFastWrite"), write);
    writeGrid->addWidget(m_fastWrite, 0, 0, 1, 2);
    m_fastWriteLabel =
        namedLabel(QStringLiteral("开始地址 D:"), QStringLiteral("LabelFastWrite"), write);
    m_fastWriteStart = namedSpin(0, 0, QStringLiteral("SpinEditFastWrite"), write);
    row(writeGrid, m_fastWriteLabel, m_fastWriteStart);
    m_fastWriteLength = namedSpin(0, 50, QStringLiteral("SpinEditFastWriteLen"), write);
    row(writeGrid,
        namedLabel(QStringLiteral("写长度:"), QStringLiteral("LabelFastWriteLen"), write),
        m_fastWriteLength);

    auto *analogue = new QGroupBox(QStringLiteral("模拟量"), page);
    analogue->setObjectName(QStringLiteral("GroupBoxAnalogue"));
    auto *aGrid = new QGridLayout(analogue);
    m_adCaption = namedLabel(QStringLiteral("AD输入"), QStringLiteral("LabelAd"), analogue);
    m_adType = namedCombo(items({"不用", "20mA/5V", "PT100", "Cu100", "红外控制"}),
                          QStringLiteral("ComboBoxAd"), analogue);
    m_adLabel = namedLabel(QStringLiteral("DM:"), QStringLiteral("LabelAdRegister"), analogue);
    m_adRegister = namedSpin(0, 0, QStringLiteral("SpinEditAd"), analogue);
    m_daCaption = namedLabel(QStringLiteral("DA输出"), QStringLiteral("LabelDa"), analogue);
    m_daType = namedCombo(items({"不用", "4~20mA"}), QStringLiteral("ComboBoxDa"), analogue);
    m_daLabel = namedLabel(QStringLiteral("DM:"), QStringLiteral("LabelDaRegister"), analogue);
    m_daRegister = namedSpin(0, 0, QStringLiteral("SpinEditDa"), analogue);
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
        namedCombo(items({"OFF", "CANown", "CANopen"}), QStringLiteral("ComboBoxCanFunction"), can);
    row(grid, namedLabel(QStringLiteral("功  能:"), QStringLiteral("LabelCanFunction"), can),
        m_canFunction);
    m_canBaud = namedCombo(canBaudNames(), QStringLiteral("ComboBoxCanBaud"), can);
    row(grid, namedLabel(QStringLiteral("波特率:"), QStringLiteral("LabelCanBaud"), can),
        m_canBaud);
    m_canFormat =
        namedCombo(items({"标准帧 2.0A", "扩展帧 2.0B"}), QStringLiteral("ComboBoxCanFormat"), can);
    row(grid, namedLabel(QStringLiteral("格式:"), QStringLiteral("LabelCanFormat"), can),
        m_canFormat);
    m_canType = namedCombo(items({"数据帧", "远程帧"}), QStringLiteral("ComboBoxCanType"), can);
    row(grid, namedLabel(QStringLiteral("类型:"), QStringLiteral("LabelCanType"), can), m_canType);
    m_canNodeId = namedSpin(1, 127, QStringLiteral("SpinEditNodeId"), can);
    row(grid, namedLabel(QStringLiteral("节点 ID:"), QStringLiteral("LabelNodeId"), can),
        m_canNodeId);
    m_canNodeStart =
        namedCombo(items({"NMT Master", "AUTOSTART"}), QStringLiteral("ComboBoxNodeStart"), can);
    row(grid, namedLabel(QStringLiteral("节点启动:"), QStringLiteral("LabelNodeStart"), can),
        m_canNodeStart);
    m_tpdoInhibit = namedSpin(1, 4000, QStringLiteral("SpinEditTpdo"), can);
    row(grid, namedLabel(QStringLiteral("TPDO抑制:         ms"), QStringLiteral("LabelTpdo"), can),
        m_tpdoInhibit);
    const int c = 2;
    auto side = [&](int r, const QString &text, const QString &name, int min, QSpinBox **box) {
        *box = namedSpin(min, 2038, QStringLiteral("SpinEdit") + name, can);
        grid->addWidget(namedLabel(text, QStringLiteral("Label") + name, can), r, c);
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
        namedCheck(QStringLiteral("配方功能使用"), QStringLiteral("CheckBoxRecipe"), recipe);
    rGrid->addWidget(m_recipeEnable, 0, 0, 1, 2);
    m_recipeAddress = namedSpin(0, 9999, QStringLiteral("SpinEditRecipeAddress"), recipe);
    row(rGrid,
        namedLabel(QStringLiteral("读写PLC地址 D:"), QStringLiteral("LabelRecipeAddress"), recipe),
        m_recipeAddress);
    m_recipeLength = namedSpin(10, 1000, QStringLiteral("SpinEditRecipeLength"), recipe);
    row(rGrid, namedLabel(QStringLiteral("配方长度:"), QStringLiteral("LabelRecipeLength"), recipe),
        m_recipeLength);
    m_recipeCount = namedSpin(1, 10, QStringLiteral("SpinEditRecipeCount"), recipe);
    row(rGrid, namedLabel(QStringLiteral("配方总数:"), QStringLiteral("LabelRecipeCount"), recipe),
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
        namedLabel(QStringLiteral("画面默认背景颜色:"), QStringLiteral("LabelPageBack"), group),
        m_pageBackColor);
    m_defaultFont =
        namedCombo(items({"16X16", "24X24", "32X32"}), QStringLiteral("ComboBoxFont"), group);
    row(grid, namedLabel(QStringLiteral("文本默认字体:"), QStringLiteral("LabelFont"), group),
        m_defaultFont);
    m_textBackColor = swatch(QStringLiteral("PanelTextBack"), group);
    row(grid,
        namedLabel(QStringLiteral("文本默认背景颜色:"), QStringLiteral("LabelTextBack"), group),
        m_textBackColor);
    m_textForeColor = swatch(QStringLiteral("PanelTextFore"), group);
    row(grid,
        namedLabel(QStringLiteral("文本默认前景颜色:"), QStringLiteral("LabelTextFore"), group),
        m_textForeColor);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(group);
    layout->addStretch();
    return page;
}

} // namespace brevix
