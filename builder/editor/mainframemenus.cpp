// The main window's menus and tool bars: every command with its caption in both languages,
// its shortcut and an objectName other parts of the editor use to find it.
#include "builder/editor/actionids.h"
#include "builder/editor/commandicons.h"
#include "builder/editor/mainframe.h"
#include "builder/editor/structurep.h"

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

namespace brevix {

namespace {

struct Command
{
    const char *name;
    const char *zh;
    const char *en;
    const char *shortcut;
    const char *hint; // tool-bar hint, empty when the menu caption serves
};

// A menu: its objectName and captions, then its commands ("-" is a separator).
struct MenuEntry
{
    const char *name;
    const char *zh;
    const char *en;
    bool projectOnly; // invisible until a project is loaded
    std::vector<Command> commands;
};

const std::vector<MenuEntry> &menuTable()
{
    static const std::vector<MenuEntry> table = {
        {"FileMenu",
         "文件(&F)",
         "File(&F)",
         false,
         {{ActionId::FileNew, "新建(&N)...", "New(&N)...", "Ctrl+N", "新建"},
          {ActionId::FileOpen, "打开(&O)...", "Open(&O)...", "Ctrl+O", "打开"},
          {ActionId::FileSave, "保存(&S)...", "Save(&S)...", "Ctrl+S", "保存"},
          {ActionId::FileSaveAs, "另存为(&a)...", "Save As(&a)...", "", ""},
          {"-", "", "", "", ""},
          {ActionId::FilePrint, "打印(&P)...", "Print(&P)...", "Ctrl+P", "打印"},
          {ActionId::FilePrinterSetup, "打印机设置(&u)...", "Printer Setup(&u)...", "", ""},
          {ActionId::FileExportPicture, "输出图片(&E)...", "Export Picture(&E)...", "Ctrl+E", ""},
          {"-", "", "", "", ""},
          {ActionId::FileRecent, "最近文件", "Recent file", "", ""},
          {ActionId::FileOpenExample, "开例子库(&I)", "Open Example(&I)", "", ""},
          {"-", "", "", "", ""},
          {ActionId::FileExit, "退出(&X)", "Exit(&X)", "", ""}}},
        {"EditMenu",
         "编辑(&E)",
         "Edit(&E)",
         true,
         {{ActionId::EditCut, "剪切(&T)", "Cut(&T)", "Ctrl+X", "剪切"},
          {ActionId::EditCopy, "复制(&C)", "Copy(&C)", "Ctrl+C", "复制"},
          {ActionId::EditPaste, "粘贴(&P)", "Paste(&P)", "Ctrl+V", "粘贴"},
          {ActionId::EditMultipleCopy, "多重复制(&I)...", "Multiple Copy(&I)...", "", "多重复制"},
          {"-", "", "", "", ""},
          {ActionId::EditUndo, "撤消(&U)", "Undo(&U)", "Ctrl+Z", "撤消"},
          {ActionId::EditRedo, "重复(&R)", "Redo(&R)", "Ctrl+Y", "重复"},
          {"-", "", "", "", ""},
          {ActionId::EditCopyPage, "复制当前画面(&M)", "Copy Current Window(&M)", "Shift+C",
           "复制当前画面"},
          {ActionId::EditPastePage, "粘贴新画面(&A)", "Paste New Window(&A)", "Shift+V",
           "粘贴新画面"},
          {"-", "", "", "", ""},
          {ActionId::EditLock, "锁定(&L)", "Lock(&L)", "Ctrl+Shift+Z", "锁定"},
          {ActionId::EditUnlock, "解锁(&U)", "Unlock(&U)", "Ctrl+Shift+Y", "解锁"}}},
        {"ViewMenu",
         "视图(&V)",
         "View(&V)",
         true,
         {{ActionId::ViewUsagePreview, "预览画面使用数据(&U)", "Preview Window Data Usage(&U)",
           "F2", "预览画面使用数据 F2"},
          {"-", "", "", "", ""},
          {ActionId::ViewStandardBar, "标准工具栏(&T)", "Standard Toolbar(&T)", "", ""},
          {ActionId::ViewDesignBar, "设计部件(&D)", "Design Elements(&D)", "", ""},
          {ActionId::ViewFunctionBar, "编辑工具(&E)", "Edit Tools(&E)", "", ""},
          {ActionId::ViewStatusBar, "状态栏(&S)", "Status Bar(&S)", "", ""},
          {ActionId::ViewElementList, "元件列表(&L)", "Element List(&L)", "", ""},
          {"-", "", "", "", ""},
          {ActionId::ViewZoomIn, "放大(&I)", "Zoom In(&I)", "Ctrl++", ""},
          {ActionId::ViewZoomOut, "缩小(&O)", "Zoom Out(&O)", "Ctrl+-", ""},
          {ActionId::ViewZoom100, "实际大小(&A)", "Actual Size(&A)", "Ctrl+0", ""}}},
        {"ToolsMenu",
         "工具(&T)",
         "Tools(&T)",
         true,
         {{ActionId::ToolsNewPage, "新画面(&N)...", "New Window(&N)...", "", "创建新画面"},
          {ActionId::ToolsPageAttributes, "修改画面属性(&A)...", "Window Attributes(&A)...", "",
           "修改当前画面属性"},
          {ActionId::ToolsDeletePage, "删除画面(&D)...", "Delete Window(&D)...", "",
           "删除当前画面"},
          {"-", "", "", "", ""},
          {ActionId::ToolsRegisterLookup, "寄存器查找(&L)", "Register Lookup(&L)", "F3", ""},
          {ActionId::ToolsStatistics, "元件统计(&W)...", "Element Statistics(&W)...", "F4",
           "元件统计 F4"}}},
        {"DrawMenu",
         "绘图(&D)",
         "Drawing(&D)",
         true,
         {{ActionId::Tool20, "长方形(&R)", "Rectangle(&R)", "", "长方形"},
          {ActionId::Tool26, "椭圆(&E)", "Ellipse(&E)", "", "椭圆"},
          {ActionId::Tool25, "刻度(&G)", "Scale(&G)", "", "刻度"},
          {ActionId::Tool27, "线(&L)", "Line(&L)", "", "线"}}},
        {"ElementMenu",
         "元件(&O)",
         "Elements(&O)",
         true,
         {{ActionId::Tool1, "文本(&T)", "Text(&T)", "", "文本"},
          {ActionId::Tool2, "寄存器(&R)", "Register(&R)", "", "寄存器"},
          {ActionId::Tool3, "指示灯(&L)", "Lamp(&L)", "", "指示灯"},
          {ActionId::Tool34, "位操作开关(&B)", "Bit Switch(&B)", "", "位操作开关"},
          {ActionId::Tool4, "趋势图(&Q)", "Trend Graph(&Q)", "", "趋势图"},
          {ActionId::Tool5, "棒状图(&S)", "Bar Graph(&S)", "", "棒状图"},
          {ActionId::Tool6, "图片(&P)", "Picture(&P)", "", "图片"},
          {ActionId::Tool7, "动态文本(&D)", "Dynamic Text(&D)", "", "动态文本"},
          {ActionId::Tool8, "功能键(&F)", "Function Key(&F)", "", "功能键"},
          {ActionId::Tool9, "ASCII中文(&A)", "ASCII Chinese(&A)", "", "ASCII中文"},
          {ActionId::Tool10, "日期(&D)", "Date(&D)", "", "日期"},
          {ActionId::Tool11, "时间(&T)", "Time(&T)", "", "时间"}}},
        {"ApplicationMenu",
         "应用(&A)",
         "Application(&A)",
         true,
         {{ActionId::AppPortSettings, "下载端口设置(&S)", "Download Port(&S)", "F5",
           "下载端口设置 F5"},
          {ActionId::AppCompileCheck, "编译检查(&K)", "Compile Check(&K)", "Shift+F6",
           "编译检查 Shift+F6"},
          {ActionId::AppDownload, "下载(&U)", "Download(&U)", "F6", "下载 F6"},
          {ActionId::AppWorkingParameters, "设定工作参数(&W)...", "Working Parameters(&W)...", "F7",
           "设置KX系列 F7"},
          {ActionId::AppBatchModify, "批量修改(&P)...", "Batch Modification(&P)...", "F8",
           "批量修改 F8"},
          {ActionId::AppKeyboardLed, "设定下键盘参数(&D)", "Keyboard LED Parameters(&D)", "",
           "设定下键盘参数"},
          {ActionId::AppSaveBackup, "保存和备份(&B)...", "Save and Backup(&B)...", "", ""},
          {ActionId::AppClockMacro, "Clock 宏(&M)", "Clock Macro(&M)", "F11",
           "编写 function1 函数"},
          {ActionId::AppPictureLibrary, "图库(&G)...", "Picture Library(&G)...", "", ""},
          {ActionId::AppAlarms, "报警设置(&A)", "Alarm Setup(&A)", "", "报警设置"},
          {ActionId::AppUpdatePackage, "客户更新包提取(&C)", "Customer Update Package(&C)", "F12",
           ""},
          {ActionId::AppFirmwareUpgrade, "固件升级(&F)", "Firmware Upgrade(&F)", "", ""}}},
        {"DebugMenu",
         "调试(&L)",
         "Debug(&L)",
         true,
         {{ActionId::DebugOffline, "离线模拟(&S)...", "Offline Simulation(&S)...", "F9",
           "离线模拟 F9"},
          {ActionId::DebugOnline, "在线模拟(&O)...", "Online Simulation(&O)...", "F10",
           "在线模拟 F10"}}},
        {"PersonaliseMenu",
         "个性化(&I)",
         "Personalise(&I)",
         true,
         {{ActionId::PersonalShowGrid, "显示格栅(&S)", "Show Grid(&S)", "", "显示格栅"},
          {ActionId::PersonalGridProperties, "格栅属性(&G)", "Grid Properties(&G)", "", ""},
          {ActionId::PersonalSnapToGrid, "对齐格栅(&A)", "Snap to Grid(&A)", "", "对齐格栅"},
          {ActionId::PersonalFontOptimisation, "字体优化(&F)", "Font Optimisation(&F)", "", ""}}},
        {"WindowMenu",
         "窗口(&W)",
         "Window(&W)",
         true,
         {{ActionId::WindowCascade, "层叠(&C)", "Cascade(&C)", "Shift+Return", "层叠"},
          {ActionId::WindowTileHorizontal, "横向平铺(&H)", "Tile Horizontally(&H)", "Ctrl+Return",
           "横向平铺"},
          {ActionId::WindowTileVertical, "纵向平铺(&V)", "Tile Vertically(&V)", "", "纵向平铺"},
          {ActionId::WindowCloseAll, "全部关闭(&L)", "Close All(&L)", "", ""}}},
        {"HelpMenu",
         "帮助(&H)",
         "Help(&H)",
         false,
         {{ActionId::HelpTopics, "帮助主题(&H)", "Help Topics(&H)", "F1", "帮助"},
          {ActionId::HelpAbout, "版本信息 (&A)...", "About (&A)...", "", ""}}},
    };
    return table;
}

// Commands that only tool bars carry.
const std::vector<Command> &toolBarOnlyCommands()
{
    static const std::vector<Command> commands = {
        {ActionId::Align1, "水平左对齐", "Align left", "", ""},
        {ActionId::Align2, "水平居中对齐", "Align centres horizontally", "", ""},
        {ActionId::Align3, "水平右对齐", "Align right", "", ""},
        {ActionId::Align4, "垂直顶对齐", "Align top", "", ""},
        {ActionId::Align5, "垂直居中对齐", "Align centres vertically", "", ""},
        {ActionId::Align6, "垂直底对齐", "Align bottom", "", ""},
        {ActionId::Align7, "使等宽", "Same width", "", ""},
        {ActionId::Align8, "使等高", "Same height", "", ""},
        {ActionId::Align9, "使等宽高", "Same size", "", ""},
        {ActionId::SendToBack, "移至底层", "Move to the bottom", "", ""},
        {ActionId::BitOff, "OFF", "OFF", "", "位元件表示OFF"},
        {ActionId::BitOn, "ON", "ON", "", "位元件表示ON"},
        {ActionId::OpenPaint, "打开画图", "Open Paint", "", ""},
        {ActionId::OpenCalculator, "打开计算器", "Open Calculator", "", ""},
        {ActionId::Style1, "风格一(&1)", "Style 1(&1)", "", ""},
        {ActionId::Style2, "风格二(&2)", "Style 2(&2)", "", ""},
        {ActionId::Style3, "风格三(&3)", "Style 3(&3)", "", ""},
        {ActionId::LanguageChinese, "Chinese", "Chinese", "", ""},
        {ActionId::LanguageEnglish, "English", "English", "", ""},
    };
    return commands;
}

QAction *makeAction(QObject *owner, const Command &c)
{
    auto *action = new QAction(owner);
    action->setObjectName(QString::fromLatin1(c.name));
    action->setProperty("zh", QString::fromUtf8(c.zh));
    action->setProperty("en", QString::fromUtf8(c.en));
    action->setProperty("hint", QString::fromUtf8(c.hint));
    if (c.shortcut[0] != '\0')
        action->setShortcut(QKeySequence(QString::fromLatin1(c.shortcut)));
    return action;
}

} // namespace

QAction *MainFrame::action(const char *id) const
{
    QAction *found = id ? findChild<QAction *>(QLatin1String(id)) : nullptr;
    Q_ASSERT_X(found, "MainFrame::action", id ? id : "(null)");
    return found;
}

void MainFrame::buildMenus()
{
    for (const Command &c : toolBarOnlyCommands())
        makeAction(this, c);
    for (const MenuEntry &entry : menuTable()) {
        QMenu *menu = menuBar()->addMenu(QString());
        menu->setObjectName(QString::fromLatin1(entry.name));
        menu->setProperty("zh", QString::fromUtf8(entry.zh));
        menu->setProperty("en", QString::fromUtf8(entry.en));
        if (entry.projectOnly)
            m_projectMenus << menu;
        for (const Command &c : entry.commands) {
            if (c.name[0] == '-')
                menu->addSeparator();
            else
                menu->addAction(makeAction(this, c));
            if (c.name == std::string(ActionId::FileRecent))
                setUpRecentProjectsMenu(menu->addMenu(QString()));
        }
        if (entry.name == std::string("PersonaliseMenu")) {
            QMenu *style = menu->addMenu(QString());
            style->setObjectName(QStringLiteral("StyleMenu"));
            style->setProperty("zh", QStringLiteral("界面风格"));
            style->setProperty("en", QStringLiteral("Interface Style"));
            auto *styles = new QActionGroup(this);
            for (const char *name : {ActionId::Style1, ActionId::Style2, ActionId::Style3}) {
                QAction *a = action(name);
                a->setCheckable(true);
                styles->addAction(a);
                style->addAction(a);
            }
            action(ActionId::Style1)->setChecked(true);
            QMenu *languages = menu->addMenu(QString());
            languages->setObjectName(QStringLiteral("LanguageMenu"));
            languages->setProperty("zh", QStringLiteral("语言选择(&L)"));
            languages->setProperty("en", QStringLiteral("Language(&L)"));
            auto *group = new QActionGroup(this);
            for (const char *name : {ActionId::LanguageChinese, ActionId::LanguageEnglish}) {
                QAction *a = action(name);
                a->setCheckable(true);
                group->addAction(a);
                languages->addAction(a);
            }
        }
    }
    for (const char *name :
         {ActionId::ViewStandardBar, ActionId::ViewDesignBar, ActionId::ViewFunctionBar,
          ActionId::ViewStatusBar, ActionId::ViewElementList, ActionId::PersonalShowGrid,
          ActionId::PersonalSnapToGrid, ActionId::PersonalFontOptimisation})
        action(name)->setCheckable(true);
    action(ActionId::ViewStatusBar)->setChecked(true);
    for (ElementKind kind : ActionId::kToolKinds)
        action(ActionId::toolFor(kind))->setCheckable(true);
    auto *bits = new QActionGroup(this);
    for (const char *name : {ActionId::BitOff, ActionId::BitOn}) {
        QAction *a = action(name);
        a->setCheckable(true);
        bits->addAction(a);
    }
    action(ActionId::BitOff)->setChecked(true);

    for (QAction *a : findChildren<QAction *>()) {
        const QIcon icon = commandIcon(a->objectName());
        if (!icon.isNull())
            a->setIcon(icon);
    }
    // Standard icons where the desktop has them.
    const QStyle *st = style();
    action(ActionId::FileNew)->setIcon(st->standardIcon(QStyle::SP_FileIcon));
    action(ActionId::FileOpen)->setIcon(st->standardIcon(QStyle::SP_DialogOpenButton));
    action(ActionId::FileSave)->setIcon(st->standardIcon(QStyle::SP_DialogSaveButton));
    action(ActionId::ToolsDeletePage)->setIcon(st->standardIcon(QStyle::SP_TrashIcon));
    action(ActionId::EditUndo)->setIcon(st->standardIcon(QStyle::SP_ArrowBack));
    action(ActionId::EditRedo)->setIcon(st->standardIcon(QStyle::SP_ArrowForward));
    action(ActionId::HelpTopics)->setIcon(st->standardIcon(QStyle::SP_DialogHelpButton));
}

void MainFrame::buildToolBars()
{
    auto bar = [this](const char *name, const char *zh, const char *en,
                      std::initializer_list<const char *> actions) {
        QToolBar *toolBar = addToolBar(QString());
        toolBar->setObjectName(QString::fromLatin1(name));
        toolBar->setProperty("zh", QString::fromUtf8(zh));
        toolBar->setProperty("en", QString::fromUtf8(en));
        toolBar->setIconSize(QSize(20, 20));
        for (const char *a : actions) {
            if (a[0] == '-')
                toolBar->addSeparator();
            else
                toolBar->addAction(action(a));
        }
        m_toolBars << toolBar;
        return toolBar;
    };
    QToolBar *standard = bar("StandardBar", "标准工具栏", "Standard",
                             {ActionId::FileNew,
                              ActionId::FileOpen,
                              ActionId::FilePrint,
                              "-",
                              ActionId::EditCut,
                              ActionId::EditCopy,
                              ActionId::EditPaste,
                              "-",
                              ActionId::ToolsNewPage,
                              ActionId::ToolsPageAttributes,
                              ActionId::EditCopyPage,
                              ActionId::EditPastePage,
                              ActionId::ToolsDeletePage,
                              ActionId::FileSave,
                              ActionId::EditUndo,
                              ActionId::EditRedo,
                              "-",
                              ActionId::ToolsStatistics,
                              ActionId::AppWorkingParameters,
                              ActionId::AppBatchModify,
                              ActionId::AppKeyboardLed,
                              ActionId::AppAlarms,
                              ActionId::AppPortSettings,
                              ActionId::AppCompileCheck,
                              ActionId::AppDownload,
                              "-",
                              ActionId::PersonalShowGrid,
                              ActionId::PersonalSnapToGrid,
                              ActionId::BitOff,
                              ActionId::BitOn,
                              ActionId::ViewUsagePreview,
                              "-",
                              ActionId::WindowCascade,
                              ActionId::WindowTileHorizontal,
                              ActionId::WindowTileVertical,
                              ActionId::OpenPaint,
                              ActionId::HelpTopics,
                              ActionId::AppClockMacro});
    auto *scale = new QComboBox(standard);
    scale->setObjectName(QStringLiteral("PreviewScale"));
    scale->addItems({QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("100%"),
                     QStringLiteral("150%"), QStringLiteral("200%"), QStringLiteral("300%"),
                     QStringLiteral("400%")});
    scale->setCurrentIndex(2);
    scale->setEnabled(false); // used by the usage preview, which is not built yet
    standard->addWidget(scale);
    addToolBarBreak();
    bar("FunctionBar", "功能工具栏", "Functions",
        {ActionId::Align1, ActionId::Align2, ActionId::Align3, ActionId::Align4, ActionId::Align5,
         ActionId::Align6, ActionId::Align7, ActionId::Align8, ActionId::Align9, "-",
         ActionId::EditLock, ActionId::EditUnlock, ActionId::SendToBack,
         ActionId::EditMultipleCopy});
    bar("DesignBar", "补助工具栏", "Design elements",
        {ActionId::Tool1, ActionId::Tool2, ActionId::Tool3, ActionId::Tool34, ActionId::Tool4,
         ActionId::Tool5, ActionId::Tool6, ActionId::Tool7, ActionId::Tool8, ActionId::Tool10,
         ActionId::Tool11, ActionId::Tool9, "-", ActionId::Tool20, ActionId::Tool26,
         ActionId::Tool25, ActionId::Tool27});
    bar("SmallBar", "模拟工具栏", "Simulation",
        {ActionId::DebugOffline, ActionId::DebugOnline, ActionId::OpenCalculator});
}

void MainFrame::retranslate()
{
    const bool zh = m_session.chinese();
    const char *key = zh ? "zh" : "en";
    for (QAction *a : findChildren<QAction *>()) {
        const QVariant caption = a->property(key);
        if (!caption.isValid())
            continue;
        if (a->objectName() == QLatin1String(ActionId::FileRecent) &&
            !a->property("path").toString().isEmpty())
            continue; // the recent item shows its path
        a->setText(caption.toString());
        const QString hint = a->property("hint").toString();
        a->setToolTip(zh && !hint.isEmpty() ? hint : QString(a->text()).remove(QLatin1Char('&')));
        // A command that cannot work here says why.
        const QString unavailable = a->property(zh ? "zhUnavailable" : "enUnavailable").toString();
        if (!unavailable.isEmpty()) {
            a->setToolTip(unavailable);
            a->setStatusTip(unavailable);
        }
    }
    for (QMenu *m : menuBar()->findChildren<QMenu *>()) {
        const QVariant caption = m->property(key);
        if (caption.isValid())
            m->setTitle(caption.toString());
    }
    for (QToolBar *t : m_toolBars)
        t->setWindowTitle(t->property(key).toString());
}

} // namespace brevix
