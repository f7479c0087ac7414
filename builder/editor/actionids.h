#pragma once

#include "core/model/elementkind.h"

// The objectNames of the main window's commands, named once. Menus, tool bars, the wiring and
// the tests refer to a command only through these names, so a mistyped one does not compile;
// MainFrame::action() fails loudly in debug builds for a name no command carries.
#define BREVIX_ACTION_IDS(X)                                                                       \
    X(FileNew)                                                                                     \
    X(FileOpen)                                                                                    \
    X(FileSave)                                                                                    \
    X(FileSaveAs)                                                                                  \
    X(FilePrint)                                                                                   \
    X(FilePrinterSetup)                                                                            \
    X(FileExportPicture)                                                                           \
    X(FileRecent)                                                                                  \
    X(FileOpenExample)                                                                             \
    X(FileExit)                                                                                    \
    X(EditCut)                                                                                     \
    X(EditCopy)                                                                                    \
    X(EditPaste)                                                                                   \
    X(EditMultipleCopy)                                                                            \
    X(EditUndo)                                                                                    \
    X(EditRedo)                                                                                    \
    X(EditCopyPage)                                                                                \
    X(EditPastePage)                                                                               \
    X(EditLock)                                                                                    \
    X(EditUnlock)                                                                                  \
    X(ViewUsagePreview)                                                                            \
    X(ViewStandardBar)                                                                             \
    X(ViewDesignBar)                                                                               \
    X(ViewFunctionBar)                                                                             \
    X(ViewStatusBar)                                                                               \
    X(ViewElementList)                                                                             \
    X(ViewZoomIn)                                                                                  \
    X(ViewZoomOut)                                                                                 \
    X(ViewZoom100)                                                                                 \
    X(ToolsNewPage)                                                                                \
    X(ToolsPageAttributes)                                                                         \
    X(ToolsDeletePage)                                                                             \
    X(ToolsRegisterLookup)                                                                         \
    X(ToolsStatistics)                                                                             \
    X(Tool20)                                                                                      \
    X(Tool26)                                                                                      \
    X(Tool25)                                                                                      \
    X(Tool27)                                                                                      \
    X(Tool1)                                                                                       \
    X(Tool2)                                                                                       \
    X(Tool3)                                                                                       \
    X(Tool34)                                                                                      \
    X(Tool4)                                                                                       \
    X(Tool5)                                                                                       \
    X(Tool6)                                                                                       \
    X(Tool7)                                                                                       \
    X(Tool8)                                                                                       \
    X(Tool9)                                                                                       \
    X(Tool10)                                                                                      \
    X(Tool11)                                                                                      \
    X(AppPortSettings)                                                                             \
    X(AppCompileCheck)                                                                             \
    X(AppDownload)                                                                                 \
    X(AppWorkingParameters)                                                                        \
    X(AppBatchModify)                                                                              \
    X(AppKeyboardLed)                                                                              \
    X(AppSaveBackup)                                                                               \
    X(AppClockMacro)                                                                               \
    X(AppPictureLibrary)                                                                           \
    X(AppAlarms)                                                                                   \
    X(AppUpdatePackage)                                                                            \
    X(AppFirmwareUpgrade)                                                                          \
    X(DebugOffline)                                                                                \
    X(DebugOnline)                                                                                 \
    X(PersonalShowGrid)                                                                            \
    X(PersonalGridProperties)                                                                      \
    X(PersonalSnapToGrid)                                                                          \
    X(PersonalFontOptimisation)                                                                    \
    X(WindowCascade)                                                                               \
    X(WindowTileHorizontal)                                                                        \
    X(WindowTileVertical)                                                                          \
    X(WindowCloseAll)                                                                              \
    X(HelpTopics)                                                                                  \
    X(HelpAbout)                                                                                   \
    X(Align1)                                                                                      \
    X(Align2)                                                                                      \
    X(Align3)                                                                                      \
    X(Align4)                                                                                      \
    X(Align5)                                                                                      \
    X(Align6)                                                                                      \
    X(Align7)                                                                                      \
    X(Align8)                                                                                      \
    X(Align9)                                                                                      \
    X(SendToBack)                                                                                  \
    X(BitOff)                                                                                      \
    X(BitOn)                                                                                       \
    X(OpenPaint)                                                                                   \
    X(OpenCalculator)                                                                              \
    X(Style1)                                                                                      \
    X(Style2)                                                                                      \
    X(Style3)                                                                                      \
    X(LanguageChinese)                                                                             \
    X(LanguageEnglish)

namespace brevix::ActionId {

#define BREVIX_DECLARE_ACTION_ID(name) inline constexpr char name[] = #name;
BREVIX_ACTION_IDS(BREVIX_DECLARE_ACTION_ID)
#undef BREVIX_DECLARE_ACTION_ID

// Every command name, in menu-table order.
inline constexpr const char *kAll[] = {
#define BREVIX_LIST_ACTION_ID(name) #name,
    BREVIX_ACTION_IDS(BREVIX_LIST_ACTION_ID)
#undef BREVIX_LIST_ACTION_ID
};

// The kinds the palette places, in code order.
inline constexpr ElementKind kToolKinds[] = {
    ElementKind::Text,        ElementKind::Register,    ElementKind::Lamp,
    ElementKind::TrendGraph,  ElementKind::BarGraph,    ElementKind::Picture,
    ElementKind::DynamicText, ElementKind::FunctionKey, ElementKind::AsciiChinese,
    ElementKind::Date,        ElementKind::Time,        ElementKind::Rectangle,
    ElementKind::Scale,       ElementKind::Ellipse,     ElementKind::Line,
    ElementKind::BitSwitch};

// The palette command that selects the placement tool of an element kind; nullptr for a kind
// without a tool.
const char *toolFor(ElementKind kind);
// The tool-bar command of align operation n (1..9); nullptr outside.
const char *alignment(int n);

} // namespace brevix::ActionId
