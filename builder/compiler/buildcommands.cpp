#include "builder/compiler/buildcommands.h"

#include "builder/compiler/compilecheckframe.h"
#include "core/compiler/compilecheck.h"
#include "core/compiler/kxbuilder.h"
#include "core/model/project.h"
#include "core/model/projectfile.h"
#include "core/model/workfolder.h"
#include "core/settings/devicedatabase.h"
#include "core/settings/projectsettings.h"
#include "core/settings/settingsrules.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

namespace brevix {

namespace {

void warn(const BuildCommandHooks &h, const Message &message)
{
    QMessageBox::warning(h.window, kBuilderTitle, message.text(h.language));
}

// The companion programs sit beside the editor when installed; in the build tree each has its
// own folder next to the editor's. Otherwise the name is left to the search path.
QString besideEditor(const QString &name)
{
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString &path : {here.filePath(name), here.filePath(QStringLiteral("../") + name +
                                                                   QLatin1Char('/') + name)}) {
        if (QFileInfo::exists(path))
            return QDir::cleanPath(path);
    }
    return name;
}

// Runs the check against the device lists of the project's families and shows its list
// whenever it found something, errors or warnings. Without readable device lists every address
// would be reported as wrong, so the check does not run and the project stays untouched.
bool runCheck(const BuildCommandHooks &h, CheckResult &check)
{
    DeviceDatabase database;
    const Result opened = database.open();
    if (!opened) {
        warn(h, opened.message());
        return false;
    }
    check = StartCheck(*h.project, loadDeviceLists(database, h.project->settings()));
    if (h.checkFrame)
        h.checkFrame->setRows(check.rows);
    // The list is up before any box, so the findings can be read while it is open.
    if (h.setCheckListVisible)
        h.setCheckListVisible(!check.rows.empty());
    if (check.keyCellsLowered > 0)
        warn(h, keyLedCellsMessage());
    return true;
}

bool askSpiQuestion(const BuildCommandHooks &h, const Message &question)
{
    if (h.askSpi)
        return h.askSpi(question);
    QMessageBox box(QMessageBox::Warning, kBuilderTitle, question.text(h.language),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, h.window);
    box.setWindowModality(Qt::ApplicationModal);
    return box.exec() == QMessageBox::Yes;
}

// Builds KX.bin, asking about SPI.bin when the picture library holds pictures for it.
BuildResult buildImages(const BuildCommandHooks &h, const BuildInputs &inputs)
{
    BuildResult built = BuildDownloadImage(*h.project, inputs);
    // The question only makes sense for an image that can be written.
    if (built.ok && !built.spiCandidates.isEmpty() &&
        askSpiQuestion(h, spiQuestionMessage(built.spiCandidates))) {
        BuildOptions options;
        options.spi = true;
        built = BuildDownloadImage(*h.project, inputs, options);
    }
    return built;
}

bool isImageTooLarge(const Message &error)
{
    return error.zh == imageTooLargeMessage().zh;
}

} // namespace

Message checkStatusMessage(int errors, int warnings)
{
    return {QStringLiteral(" 编译检查: %1 个错误, %2 个警告").arg(errors).arg(warnings),
            QStringLiteral(" Compile check: %1 errors, %2 warnings").arg(errors).arg(warnings)};
}

Message buildNotesMessage(const std::vector<Message> &notes)
{
    Message m{QStringLiteral("目标文件已生成, 但缺少以下内容:"),
              QStringLiteral("The target file was built, but it leaves out:")};
    for (const Message &note : notes) {
        m.zh += QStringLiteral("\n- ") + note.zh;
        m.en += QStringLiteral("\n- ") + note.en;
    }
    return m;
}

QString imageTooLargeTitle()
{
    return QStringLiteral("Build");
}

Message missingStartPageMessage(int page)
{
    const QString n = QString::number(page);
    return {QStringLiteral("您设置的初始(主控)画面号: [") + n +
                QStringLiteral("] 不存在！\n请检查或重新设置..."),
            QStringLiteral("Your initial settings ( Master ) screen number: [") + n +
                QStringLiteral("] Does not exist！\nPlease check or to Set up...")};
}

Message saveFirstMessage()
{
    return {QStringLiteral(" 请先保存此新工程 ！"),
            QStringLiteral(" Please save this new project ！")};
}

Message compilerFailedMessage()
{
    return {QStringLiteral("编译程序失败 ！"), QStringLiteral("Compiler failed!")};
}

QString simulatorProgram()
{
    return besideEditor(QStringLiteral("pelvane"));
}

QString updateProgram()
{
    return besideEditor(QStringLiteral("vzupdate"));
}

PrologueOutcome runBuildPrologue(const BuildCommandHooks &h, QString *sizeText)
{
    Project &project = *h.project;
    CheckResult check;
    if (!runCheck(h, check))
        return PrologueOutcome::CheckFailed;
    // Warnings stay in the list but do not stop the build.
    if (check.hasErrors()) {
        warn(h, errorSummaryMessage(check.errorCount()));
        return PrologueOutcome::CheckFailed;
    }
    const int start = ProjectSettings(project.settings()).InitialPage();
    if (!project.PageExists(start)) {
        warn(h, missingStartPageMessage(start));
        if (h.showWorkingParameters)
            h.showWorkingParameters();
        return PrologueOutcome::NoStartPage;
    }
    const QString path = h.projectPath ? h.projectPath() : QString();
    // A project that has never been given a file name has no folder for its pictures and macro
    // store, so it is saved before anything is built from it.
    if (path.isEmpty() || path == kUnsavedProjectPath) {
        warn(h, saveFirstMessage());
        if (h.save)
            h.save();
        return PrologueOutcome::Unsaved;
    }
    // The project keeps the texts a lamp shows when none were given, so the editor draws what
    // the panel shows.
    if (applyLampTextDefaults(project) > 0 && h.projectChanged)
        h.projectChanged();
    BuildInputs inputs;
    BuildResult built;
    const Result loaded = loadBuildInputs(path, inputs);
    if (loaded)
        built = buildImages(h, inputs);
    else
        built.error = loaded.message();
    if (!built.ok && isImageTooLarge(built.error)) {
        QMessageBox::warning(h.window, imageTooLargeTitle(), built.error.text(h.language));
        warn(h, compilerFailedMessage());
        return PrologueOutcome::BuildFailed;
    }
    const WorkFolder work;
    // A failed write names the file and its cause (a full disk, no permission, ...).
    Result written = Result::failure(built.error.isEmpty() ? compilerFailedMessage() : built.error);
    if (built.ok && work.ensureExists())
        written = writeBuildOutput(built, work.path());
    if (!written) {
        warn(h, written.message());
        return PrologueOutcome::BuildFailed;
    }
    // What the image leaves out is told, not dropped: the user may not want to send it.
    if (!built.notes.empty())
        warn(h, buildNotesMessage(built.notes));
    if (sizeText)
        *sizeText = built.sizeText;
    return PrologueOutcome::Built;
}

CheckResult runCheckCommand(const BuildCommandHooks &h)
{
    CheckResult check;
    if (!runCheck(h, check))
        return check;
    if (h.setStatusText)
        h.setStatusText(
            checkStatusMessage(check.errorCount(), check.warningCount()).text(h.language));
    return check;
}

PrologueOutcome runBuildCommand(BuildCommand command, const BuildCommandHooks &h)
{
    const bool simulation =
        command == BuildCommand::OfflineSimulation || command == BuildCommand::OnlineSimulation;
    if (simulation)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    QString sizeText;
    const PrologueOutcome outcome = runBuildPrologue(h, &sizeText);
    if (simulation)
        QApplication::restoreOverrideCursor();
    if (outcome != PrologueOutcome::Built)
        return outcome;

    const auto status = [&h](const QString &text) {
        if (h.setStatusText)
            h.setStatusText(text);
    };
    const QString current = h.statusText ? h.statusText() : QString();
    const WorkFolder work;
    switch (command) {
    case BuildCommand::Download:
        status(Message{QStringLiteral("编译成功: "), QStringLiteral("Compiler Succeed: ")}.text(
                   h.language) +
               sizeText);
        if (h.showDownloadDialog)
            h.showDownloadDialog();
        break;
    case BuildCommand::OfflineSimulation:
    case BuildCommand::OnlineSimulation: {
        status(current + QStringLiteral("　√"));
        // Online, the simulator polls the controller on link 1 through the port kept for
        // downloads; it tells itself when the project's family cannot be polled.
        const QStringList arguments = command == BuildCommand::OnlineSimulation
                                          ? QStringList{QStringLiteral("--online")}
                                          : QStringList{};
        if (h.startDetached)
            h.startDetached(simulatorProgram(), arguments, QCoreApplication::applicationDirPath());
        break;
    }
    case BuildCommand::UpdatePackage: {
        status(current + QStringLiteral("　√"));
        const QString project = h.projectPath ? h.projectPath() : QString();
        const QString proposed = project.size() > 4 ? project.left(project.size() - 4) : project;
        const QString folder = h.askPackagePath ? h.askPackagePath(proposed) : QString();
        if (folder.isEmpty())
            break;
        QDir().mkpath(folder);
        const QString source =
            h.updateProgramPath.isEmpty() ? updateProgram() : h.updateProgramPath;
        const QString program = QDir(folder).filePath(QFileInfo(source).fileName());
        const QString data = QDir(folder).filePath(QStringLiteral("Dat.bin"));
        QFile::remove(program);
        QFile::remove(data);
        const bool copied = QFile::copy(source, program);
        if (!QFile::copy(work.file(QStringLiteral("KX.bin")), data) || !copied)
            warn(h, {QStringLiteral("无法写入更新包: ") + folder,
                     QStringLiteral("Cannot write the update package: ") + folder});
        if (h.openFolder)
            h.openFolder(folder);
        break;
    }
    }
    return outcome;
}

} // namespace brevix
