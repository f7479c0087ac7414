// Help, version and the interface language: every command explains itself in both languages,
// and --lang is taken wherever it stands.
#include "cli/commands.h"
#include "tests/cli/clifixture.h"

#include <QProcess>

using namespace brevix;
using namespace brevix::testing;

namespace {

QString optionSpelling(const QString &name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

} // namespace

TEST(CliHelp, EveryCommandListsItsOptionsInBothLanguages)
{
    for (const auto &command : cli::allCommands()) {
        const QString name = command->name();
        for (const QStringList &arguments :
             {QStringList{name, QStringLiteral("--help")}, QStringList{name, QStringLiteral("-h")},
              QStringList{QStringLiteral("help"), name}}) {
            const CliRun run = runCli(arguments);
            EXPECT_EQ(run.code, 0) << arguments.join(' ').toStdString();
            EXPECT_TRUE(run.out.startsWith(QStringLiteral("usage: builder-cli ") + name))
                << run.out.toStdString();
        }
        const CliRun en = runCli({name, QStringLiteral("--help")});
        const CliRun zh = runCli(
            {name, QStringLiteral("--help"), QStringLiteral("--lang"), QStringLiteral("zh")});
        EXPECT_TRUE(zh.out.startsWith(QStringLiteral("用法: builder-cli ") + name));
        for (const cli::CliOption &option : command->options()) {
            for (const QString &spelling : option.names) {
                EXPECT_TRUE(en.out.contains(optionSpelling(spelling))) << name.toStdString();
                EXPECT_TRUE(zh.out.contains(optionSpelling(spelling))) << name.toStdString();
            }
            EXPECT_TRUE(en.out.contains(option.help.en)) << name.toStdString();
            EXPECT_TRUE(zh.out.contains(option.help.zh)) << name.toStdString();
            EXPECT_FALSE(option.help.zh.isEmpty() || option.help.en.isEmpty());
        }
        EXPECT_TRUE(zh.out.contains(command->summary().zh)) << name.toStdString();
    }
}

TEST(CliHelp, ModelAndAreaNumbersAreExplained)
{
    const CliRun model = runCli({QStringLiteral("new"), QStringLiteral("--help")});
    for (const char *row : {"0  240 x 320", "5  256 x 64", "8  800 x 480"})
        EXPECT_TRUE(model.out.contains(QLatin1String(row))) << row;
    const CliRun area = runCli({QStringLiteral("simulate"), QStringLiteral("--help")});
    EXPECT_TRUE(area.out.contains(QStringLiteral("AREA of --set = link x 8 + word device index")));
}

TEST(CliHelp, VersionAndLanguageArguments)
{
    for (const char *flag : {"--version", "-V"}) {
        const CliRun run = runCli({QLatin1String(flag)});
        EXPECT_EQ(run.code, 0);
        EXPECT_TRUE(run.out.startsWith(QStringLiteral("builder-cli 5."))) << run.out.toStdString();
    }
    // A language the programs do not have is refused wherever it stands, and with no value.
    const QList<QStringList> wrong{
        {QStringLiteral("--lang"), QStringLiteral("fr"), QStringLiteral("info"),
         QStringLiteral("x")},
        {QStringLiteral("info"), QStringLiteral("x"), QStringLiteral("--lang=de")},
        {QStringLiteral("check"), QStringLiteral("x"), QStringLiteral("--lang")},
    };
    for (const QStringList &arguments : wrong) {
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.code, 64) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("--lang"))) << run.err.toStdString();
    }
    const CliRun top = runCli({QStringLiteral("--lang=zh"), QStringLiteral("--help")});
    EXPECT_TRUE(top.out.contains(QStringLiteral("命令:")));
}

TEST_F(CliFixture, LanguageBeforeOrAfterTheCommand)
{
    const QString path = folder.file(QStringLiteral("Press/Press.KX3"));
    ASSERT_EQ(runCli({QStringLiteral("new"), folder.file(QStringLiteral("Press"))}).code, 0);
    const CliRun english = runCli({QStringLiteral("info"), path});
    EXPECT_TRUE(english.out.contains(QStringLiteral("pages: 1"))) << english.out.toStdString();
    EXPECT_TRUE(english.out.contains(QStringLiteral("0 elements")));
    for (const QStringList &arguments :
         {QStringList{QStringLiteral("--lang"), QStringLiteral("zh"), QStringLiteral("info"), path},
          QStringList{QStringLiteral("info"), path, QStringLiteral("--lang"), QStringLiteral("zh")},
          QStringList{QStringLiteral("info"), QStringLiteral("--lang=zh"), path}}) {
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(QStringLiteral("画面: 1"))) << run.out.toStdString();
    }
    // The last --lang counts; a failure speaks the chosen language.
    const CliRun missing = runCli({QStringLiteral("--lang"), QStringLiteral("en"),
                                   QStringLiteral("render"), folder.file(QStringLiteral("no.KX3")),
                                   QStringLiteral("-o"), folder.file(QStringLiteral("p.png")),
                                   QStringLiteral("--lang"), QStringLiteral("zh")});
    EXPECT_EQ(missing.code, 2);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("no.KX3")));
    EXPECT_FALSE(missing.err.contains(QStringLiteral("does not exist")))
        << missing.err.toStdString();
}

TEST_F(CliFixture, CheckCountsWordsForATerminal)
{
    const QString path = folder.file(QStringLiteral("Press/Press.KX3"));
    ASSERT_EQ(runCli({QStringLiteral("new"), folder.file(QStringLiteral("Press"))}).code, 0);
    const CliRun run = runCli({QStringLiteral("check"), path});
    EXPECT_EQ(run.code, 0);
    EXPECT_TRUE(run.out.contains(QStringLiteral("Check passed: no errors, 0 warnings")))
        << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("(0 warnings)")));
    EXPECT_FALSE(run.out.contains(QStringLiteral("column")));
    EXPECT_EQ(cli::countText(1, QStringLiteral("条警告"), QStringLiteral("warning"),
                             QStringLiteral("warnings"), Language::English),
              QStringLiteral("1 warning"));
}

// builder-cli as its own process, with a desktop platform named that cannot open: it still
// draws, on the offscreen platform.
TEST_F(CliFixture, NoDisplayNeededEvenWithXcbNamed)
{
    const QString project = folder.file(QStringLiteral("Press/Press.KX3"));
    ASSERT_EQ(runCli({QStringLiteral("new"), folder.file(QStringLiteral("Press"))}).code, 0);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":97"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(environment);
    const QString png = folder.file(QStringLiteral("page.png"));
    process.start(builderCliProgram(),
                  {QStringLiteral("render"), project, QStringLiteral("-o"), png});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_TRUE(QFileInfo(png).size() > 0);
}
