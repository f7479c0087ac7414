// Results for scripts: every JSON output carries its format version, check rows say where the
// element is, warnings can fail a CI run, render draws every page in one call.
#include "core/model/projectfile.h"
#include "tests/cli/clifixture.h"
#include "tests/core/compiler/projectbuilder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace brevix;
using namespace brevix::testing;

namespace {

QJsonObject jsonOf(const CliRun &run)
{
    return QJsonDocument::fromJson(run.out.toUtf8()).object();
}

} // namespace

class MachineReadable : public CliFixture
{
protected:
    QString projectWith(std::initializer_list<std::pair<int, SlotValues>> elements,
                        std::initializer_list<int> pages = {1})
    {
        Project project;
        project.resetToNew();
        keepOnlyPages(project, pages);
        for (const auto &[slot, v] : elements)
            place(project, *pages.begin(), slot, v);
        return saveAs(project, QStringLiteral("P"));
    }
};

TEST_F(MachineReadable, CheckRowsSayWhichElementAndWhere)
{
    SlotValues lamp = element(3, 25, 35);
    lamp.ByteA = 0x80 | 0x05; // link 2 in a project without one, bit 5
    lamp.WordA = 17;
    const QString path = projectWith({{5, lamp}});
    const CliRun json = runCli({QStringLiteral("check"), path, QStringLiteral("--json")});
    EXPECT_EQ(json.code, 1);
    const QJsonObject result = jsonOf(json);
    EXPECT_EQ(result[QStringLiteral("format")].toInt(), 1);
    const QJsonObject row = result[QStringLiteral("rows")][0].toObject();
    EXPECT_EQ(row[QStringLiteral("kindName")].toString(), QStringLiteral("lamp"));
    EXPECT_EQ(row[QStringLiteral("x")].toInt(), 20);
    EXPECT_EQ(row[QStringLiteral("y")].toInt(), 30);
    EXPECT_TRUE(row[QStringLiteral("address")].isString()) << row[QStringLiteral("address")].type();
    const CliRun text = runCli({QStringLiteral("check"), path});
    EXPECT_TRUE(text.out.contains(QStringLiteral("slot 5\tlamp\t(20,30)\t")))
        << text.out.toStdString();
    EXPECT_TRUE(text.out.contains(QStringLiteral("Check failed: 1 error, 0 warnings")))
        << text.out.toStdString();
}

TEST_F(MachineReadable, WarningsFailTheCheckOnlyWhenAsked)
{
    SlotValues text = element(1, 15, 25, 8, 20);
    text.TextA.setText(QStringLiteral("a text far wider than its element"));
    const QString path = projectWith({{0, text}});
    const CliRun plain = runCli({QStringLiteral("check"), path, QStringLiteral("--json")});
    ASSERT_GT(jsonOf(plain)[QStringLiteral("warnings")].toInt(), 0) << plain.out.toStdString();
    EXPECT_EQ(jsonOf(plain)[QStringLiteral("errors")].toInt(), 0);
    EXPECT_EQ(plain.code, 0);
    EXPECT_EQ(runCli({QStringLiteral("check"), path, QStringLiteral("--warnings-as-errors")}).code,
              1);
    const QString clean = projectWith({{0, element(1)}});
    EXPECT_EQ(runCli({QStringLiteral("check"), clean, QStringLiteral("--warnings-as-errors")}).code,
              0);
}

TEST_F(MachineReadable, CompileJsonNamesFilesAndBudget)
{
    const QString path = projectWith({{0, element(1)}, {1, element(2)}});
    const QString out = folder.file(QStringLiteral("out"));
    const CliRun run = runCli(
        {QStringLiteral("compile"), path, QStringLiteral("-o"), out, QStringLiteral("--json")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QJsonObject result = jsonOf(run);
    EXPECT_EQ(result[QStringLiteral("format")].toInt(), 1);
    const QJsonArray files = result[QStringLiteral("files")].toArray();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(QFileInfo(files[0].toString()).size(), result[QStringLiteral("kxBytes")].toInteger());
    const QJsonObject budget = result[QStringLiteral("budget")].toObject();
    EXPECT_EQ(budget[QStringLiteral("limit")].toInteger(), 153600);
    EXPECT_EQ(budget[QStringLiteral("total")].toInteger(),
              result[QStringLiteral("kxBytes")].toInteger());
    EXPECT_EQ(budget[QStringLiteral("pages")][0][QStringLiteral("records")].toInt(), 2);
    EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(out))) << run.err.toStdString();
}

// Every JSON output of every command starts from the same footing: an object with "format".
TEST_F(MachineReadable, EveryJsonOutputCarriesItsFormat)
{
    const QString path = projectWith({{0, element(1)}, {1, element(2)}});
    const QString out = folder.file(QStringLiteral("out"));
    ASSERT_EQ(runCli({QStringLiteral("compile"), path, QStringLiteral("-o"), out}).code, 0);
    const QString kx = out + QStringLiteral("/KX.bin");
    const QList<QStringList> commands{
        {QStringLiteral("info"), path, QStringLiteral("--json")},
        {QStringLiteral("check"), path, QStringLiteral("--json")},
        {QStringLiteral("compile"), path, QStringLiteral("-o"), out, QStringLiteral("--json")},
        {QStringLiteral("stats"), path, QStringLiteral("--json")},
        {QStringLiteral("lookup"), path, QStringLiteral("--all"), QStringLiteral("--json")},
        {QStringLiteral("simulate"), kx, QStringLiteral("--dump")},
        {QStringLiteral("dump"), path, QStringLiteral("--json")},
        {QStringLiteral("diff"), path, path, QStringLiteral("--json")},
    };
    for (const QStringList &command : commands) {
        const CliRun run = runCli(command);
        EXPECT_EQ(run.code, 0) << command.join(' ').toStdString() << run.err.toStdString();
        const QJsonObject result = jsonOf(run);
        EXPECT_TRUE(result[QStringLiteral("format")].isDouble()) << command.join(' ').toStdString();
    }
}

TEST_F(MachineReadable, SimulateDumpNamesKindAndPosition)
{
    const QString path = projectWith({{0, element(1)}, {1, element(2, 45, 65)}});
    const QString out = folder.file(QStringLiteral("out"));
    ASSERT_EQ(runCli({QStringLiteral("compile"), path, QStringLiteral("-o"), out}).code, 0);
    const CliRun run = runCli(
        {QStringLiteral("simulate"), out + QStringLiteral("/KX.bin"), QStringLiteral("--dump")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    bool sawRegister = false;
    for (const QJsonValue &e : jsonOf(run)[QStringLiteral("elements")].toArray()) {
        if (e[QStringLiteral("kindName")] == QStringLiteral("register")) {
            sawRegister = true;
            EXPECT_EQ(e[QStringLiteral("x")].toInt(), 40);
            EXPECT_EQ(e[QStringLiteral("y")].toInt(), 60);
        }
    }
    EXPECT_TRUE(sawRegister) << run.out.toStdString();

    // With the project, each row names the element as the editor knows it.
    const CliRun named = runCli({QStringLiteral("simulate"), out + QStringLiteral("/KX.bin"),
                                 QStringLiteral("--dump"), QStringLiteral("--project"), path});
    ASSERT_EQ(named.code, 0) << named.err.toStdString();
    QMap<QString, int> editorSlots;
    for (const QJsonValue &e : jsonOf(named)[QStringLiteral("elements")].toArray()) {
        editorSlots[e[QStringLiteral("kindName")].toString()] =
            e[QStringLiteral("editorSlot")].toInt(-1);
        if (e[QStringLiteral("kindName")] == QStringLiteral("register")) {
            EXPECT_TRUE(e[QStringLiteral("address")].isString()) << named.out.toStdString();
        }
        if (e[QStringLiteral("kindName")] == QStringLiteral("text")) {
            EXPECT_TRUE(e[QStringLiteral("address")].isNull());
        }
    }
    EXPECT_EQ(editorSlots.value(QStringLiteral("text"), -1), 0);
    EXPECT_EQ(editorSlots.value(QStringLiteral("register"), -1), 1);
}

TEST_F(MachineReadable, RenderAllDrawsEveryPage)
{
    const QString path = projectWith({{0, element(1)}}, {1, 3});
    const QString dir = folder.file(QStringLiteral("pages"));
    const CliRun run = runCli(
        {QStringLiteral("render"), path, QStringLiteral("--all"), QStringLiteral("-o"), dir});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_GT(QFileInfo(dir + QStringLiteral("/page001.png")).size(), 0);
    EXPECT_GT(QFileInfo(dir + QStringLiteral("/page003.png")).size(), 0);
    EXPECT_FALSE(QFileInfo::exists(dir + QStringLiteral("/page002.png")));
    EXPECT_EQ(run.out.count(QLatin1Char('\n')), 2);
    EXPECT_EQ(runCli({QStringLiteral("render"), path, QStringLiteral("--all"),
                      QStringLiteral("--page"), QStringLiteral("1"), QStringLiteral("-o"), dir})
                  .code,
              64);
}
