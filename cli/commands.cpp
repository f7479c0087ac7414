#include "cli/commands.h"

#include "cli/compile/checkcommand.h"
#include "cli/compile/compilecommand.h"
#include "cli/devicelink/downloadcommand.h"
#include "cli/infocommand.h"
#include "cli/newcommand.h"
#include "cli/render/rendercommand.h"
#include "cli/simulate/simulatecommand.h"
#include "cli/stores/macrocommand.h"
#include "cli/stores/picturescommand.h"
#include "cli/textform/dumpcommand.h"
#include "cli/tools/lookupcommand.h"
#include "cli/tools/statscommand.h"

namespace brevix::cli {

std::vector<std::unique_ptr<CliCommand>> allCommands()
{
    std::vector<std::unique_ptr<CliCommand>> commands;
    commands.push_back(std::make_unique<NewCommand>());
    commands.push_back(std::make_unique<InfoCommand>());
    commands.push_back(std::make_unique<CheckCommand>());
    commands.push_back(std::make_unique<CompileCommand>());
    commands.push_back(std::make_unique<RenderCommand>());
    commands.push_back(std::make_unique<LookupCommand>());
    commands.push_back(std::make_unique<StatsCommand>());
    commands.push_back(std::make_unique<PicturesCommand>());
    commands.push_back(std::make_unique<MacroCommand>());
    commands.push_back(std::make_unique<DownloadCommand>());
    commands.push_back(std::make_unique<UpgradeCommand>());
    commands.push_back(std::make_unique<SimulateCommand>());
    commands.push_back(std::make_unique<DumpCommand>());
    commands.push_back(std::make_unique<LoadCommand>());
    commands.push_back(std::make_unique<DiffCommand>());
    return commands;
}

namespace {

QString programVersion()
{
    return QStringLiteral(BREVIX_VERSION);
}

void printHelp(QTextStream &out, const std::vector<std::unique_ptr<CliCommand>> &commands,
               Language language)
{
    const bool zh = language == Language::Chinese;
    out << (zh ? "builder-cli: 无需屏幕的 Brevix 工具链\n\n"
                 "用法: builder-cli [--lang zh|en] COMMAND [ARGUMENTS]\n"
                 "      builder-cli COMMAND --help     该命令的全部选项\n"
                 "      builder-cli --version\n\n命令:\n"
               : "builder-cli: the Brevix tool chain without a screen\n\n"
                 "usage: builder-cli [--lang zh|en] COMMAND [ARGUMENTS]\n"
                 "       builder-cli COMMAND --help     every option of the command\n"
                 "       builder-cli --version\n\ncommands:\n");
    for (const auto &command : commands)
        out << "  " << command->name().leftJustified(10) << " " << command->summary().text(language)
            << "\n";
    out << (zh ? "\n--lang 可写在命令之前或之后。\n"
                 "退出码: 0 完成, 1 发现问题, 2 任务失败, 64 用法错误\n"
               : "\n--lang may stand before or after the command.\n"
                 "exit codes: 0 done, 1 the job found problems, 2 the job failed, 64 wrong "
                 "usage\n");
    out.flush();
}

// Takes every "--lang X" / "--lang=X" out of the arguments (options end at "--"). False when a
// value is missing or is neither zh nor en.
bool takeLanguage(QStringList &args, Language &language, QString &problem)
{
    for (int i = 0; i < args.size();) {
        const QString arg = args[i];
        if (arg == QLatin1String("--"))
            break;
        if (arg != QLatin1String("--lang") && !arg.startsWith(QLatin1String("--lang="))) {
            ++i;
            continue;
        }
        QString value;
        if (arg.contains(QLatin1Char('='))) {
            value = arg.section(QLatin1Char('='), 1);
            args.removeAt(i);
        } else {
            args.removeAt(i);
            if (i < args.size())
                value = args.takeAt(i);
        }
        if (value == QLatin1String("zh")) {
            language = Language::Chinese;
        } else if (value == QLatin1String("en")) {
            language = Language::English;
        } else {
            problem = value.isEmpty()
                          ? QStringLiteral("--lang needs a value: zh or en")
                          : QStringLiteral("--lang takes zh or en, not \"%1\"").arg(value);
            return false;
        }
    }
    return true;
}

bool asksForHelp(const QStringList &args)
{
    for (const QString &arg : args) {
        if (arg == QLatin1String("--"))
            return false;
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            return true;
    }
    return false;
}

const CliCommand *findCommand(const std::vector<std::unique_ptr<CliCommand>> &commands,
                              const QString &name)
{
    for (const auto &command : commands) {
        if (command->name() == name)
            return command.get();
    }
    return nullptr;
}

} // namespace

int runBuilderCli(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    CliContext context{out, err};
    QStringList args = arguments;
    QString problem;
    if (!takeLanguage(args, context.language, problem)) {
        err << "builder-cli: " << problem << Qt::endl;
        return ExitUsage;
    }
    const auto commands = allCommands();
    if (args.isEmpty() || args.first() == QLatin1String("--help") ||
        args.first() == QLatin1String("-h")) {
        printHelp(out, commands, context.language);
        return args.isEmpty() ? ExitUsage : ExitOk;
    }
    if (args.first() == QLatin1String("--version") || args.first() == QLatin1String("-V")) {
        out << "builder-cli " << programVersion() << Qt::endl;
        return ExitOk;
    }
    if (args.first() == QLatin1String("help")) {
        if (args.size() == 1) {
            printHelp(out, commands, context.language);
            return ExitOk;
        }
        args = {args[1], QStringLiteral("--help")};
    }
    const QString name = args.takeFirst();
    CliCommand *command = const_cast<CliCommand *>(findCommand(commands, name));
    if (!command) {
        err << "builder-cli: unknown command \"" << name << "\" (see builder-cli --help)"
            << Qt::endl;
        return ExitUsage;
    }
    if (asksForHelp(args)) {
        out << commandHelp(*command, context.language);
        out.flush();
        return ExitOk;
    }
    return command->run(args, context);
}

} // namespace brevix::cli
