#pragma once

#include "core/compiler/compilecheck.h"
#include "core/text/message.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

namespace brevix {

class CompileCheckFrame;
class Project;

// Download (F6), offline and online simulation (F9, F10) and the customer update package (F12)
// share one prologue: check, start page, saved project, KX.bin in the working folder.
enum class BuildCommand { Download, OfflineSimulation, OnlineSimulation, UpdatePackage };

// What the commands need from the main window.
struct BuildCommandHooks
{
    QWidget *window = nullptr;
    Language language = Language::Chinese; // of the messages, as chosen when the command runs
    Project *project = nullptr;
    CompileCheckFrame *checkFrame = nullptr;
    // Shows or hides the window around the check list.
    std::function<void(bool)> setCheckListVisible;
    std::function<QString()> projectPath;
    std::function<void()> save;
    std::function<void()> showWorkingParameters; // may be empty while it does not exist
    std::function<QString()> statusText;
    std::function<void(const QString &)> setStatusText;
    std::function<void()> showDownloadDialog; // may be empty
    // Starts a program detached with its arguments; replaced by tests.
    std::function<bool(const QString &program, const QStringList &arguments, const QString &folder)>
        startDetached;
    std::function<void(const QString &folder)> openFolder;
    // The save dialog of the update package; empty result = cancelled.
    std::function<QString(const QString &proposed)> askPackagePath;
    // Told when the build wrote defaults into the project (it then has unsaved changes and its
    // pages need drawing again); may be empty.
    std::function<void()> projectChanged;
    // The update program the package carries; empty = the one beside the editor.
    QString updateProgramPath;
    // The SPI question (Yes/No/Cancel); returns true when SPI.bin is to be built. Empty = a
    // system-modal box.
    std::function<bool(const Message &question)> askSpi;
};

// Where the prologue stopped, for callers and tests.
enum class PrologueOutcome { Built, CheckFailed, NoStartPage, Unsaved, BuildFailed };

// The prologue alone: runs the check (its list is shown when it found errors), the start page
// and saved tests, and builds KX.bin into the working folder. Messages go to the user.
PrologueOutcome runBuildPrologue(const BuildCommandHooks &hooks, QString *sizeText);

// The whole command.
PrologueOutcome runBuildCommand(BuildCommand command, const BuildCommandHooks &hooks);

// The Check command: runs the compile check and shows its list (errors and warnings) without
// building; the status bar tells the counts.
CheckResult runCheckCommand(const BuildCommandHooks &hooks);

// The texts of the prologue.
Message missingStartPageMessage(int page);
Message saveFirstMessage();
Message compilerFailedMessage();
Message checkStatusMessage(int errors, int warnings);
// The box listing what a build that went on leaves out of the image.
Message buildNotesMessage(const std::vector<Message> &notes);
// Title of the box that refuses an image above 150 KB.
QString imageTooLargeTitle();

// The simulator program beside the editor (falls back to the name on the search path).
QString simulatorProgram();
QString updateProgram();

} // namespace brevix
