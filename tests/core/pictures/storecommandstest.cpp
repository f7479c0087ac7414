// builder-cli's store commands, run in-process against real files.
#include "cli/commands.h"
#include "core/macros/macrofile.h"
#include "core/model/projectfile.h"
#include "tests/core/pictures/bmpbytes.h"
#include "tests/support/tempfolder.h"
#include "tests/support/testpaths.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>

using namespace brevix;

namespace {

// The result of one in-process CLI run: the exit code and the captured standard output and error
// text.
struct CliRun
{
    // Codes seen here are 0 for success, 1 for an import that left rows out, 2 for a refused
    // request and 64 for an unknown subcommand.
    int code;
    QString out;
    QString err;
};

class StoreCommandsTest : public ::testing::Test
{
protected:
    // The environment variables are set before the first run so the CLI picks them up. A fresh
    // project is then made with "new", and a red 3 x 2 bitmap a.bmp is written for the pictures
    // tests.
    void SetUp() override
    {
        qputenv("BREVIX_WORKDIR", dir.file(QStringLiteral("work")).toUtf8());
        qputenv("BREVIX_DATADIR",
                QFile::encodeName(brevix::testing::buildDir() + QStringLiteral("/data")));
        ASSERT_EQ(run({QStringLiteral("new"), dir.file(QStringLiteral("p.KX3"))}).code, 0);
        // "new" on p.KX3 puts the project in a folder named after it, at p/p.KX3, as the next
        // assertion requires.
        project = dir.file(QStringLiteral("p/p.KX3"));
        ASSERT_TRUE(QFile::exists(project));
        QFile f(dir.file(QStringLiteral("a.bmp")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bmptest::solidBmp(3, 2, Qt::red));
    }
    // Captures the CLI's two streams into strings. The flushes matter because QTextStream buffers
    // its writes, and without them the returned strings could be incomplete.
    CliRun run(const QStringList &args)
    {
        QString out, err;
        QTextStream o(&out), e(&err);
        const int code = cli::runBuilderCli(args, o, e);
        o.flush();
        e.flush();
        return {code, out, err};
    }
    // gtest builds a new fixture for each test, so each test works in its own folder and project.
    TempFolder dir;
    QString project;
};

} // namespace

TEST_F(StoreCommandsTest, PicturesAddListExport)
{
    const QString a = dir.file(QStringLiteral("a.bmp"));
    // The first default-numbered picture gets 1, and an --spi picture gets 52.
    EXPECT_EQ(run({"pictures", "add", project, a}).out.trimmed(),
              QStringLiteral("added picture 1"));
    EXPECT_EQ(run({"pictures", "add", project, a, "--spi"}).out.trimmed(),
              QStringLiteral("added picture 52"));
    const CliRun collision = run({"pictures", "add", project, a, "--id", "1"});
    EXPECT_EQ(collision.code, 2);
    EXPECT_TRUE(collision.err.contains(QStringLiteral("Picture number 1 is already in use")));

    // Three pictures are listed: the system picture from "new" and the two added ones, so index 1
    // is picture 1 and index 2 is picture 52.
    const CliRun listed = run({"pictures", "list", project, "--json"});
    ASSERT_EQ(listed.code, 0);
    const QJsonArray pictures =
        QJsonDocument::fromJson(listed.out.toUtf8())[QStringLiteral("pictures")].toArray();
    ASSERT_EQ(pictures.size(), 3);
    EXPECT_EQ(pictures[1].toObject()[QStringLiteral("width")].toInt(), 3);
    // 16 bytes is a 3 x 2 picture record: 4 size bytes plus 6 pixels at 2 bytes each.
    EXPECT_EQ(pictures[1].toObject()[QStringLiteral("panelBytes")].toInt(), 16);
    EXPECT_EQ(pictures[2].toObject()[QStringLiteral("image")].toString(),
              QStringLiteral("SPI.bin"));

    // The export target is given without an extension, and ".bmp" is added to it.
    ASSERT_EQ(run({"pictures", "export", project, "1", dir.file(QStringLiteral("out"))}).code, 0);
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("out.bmp"))));
    // Picture 0 is the system picture, so deleting it is refused with code 2.
    EXPECT_EQ(run({"pictures", "delete", project, "0"}).code, 2);
    EXPECT_EQ(run({"pictures", "delete", project, "52"}).code, 0);
    // An unknown pictures subcommand gives code 64. A project path that does not exist gives 2.
    EXPECT_EQ(run({"pictures", "frobnicate", project}).code, 64);
    EXPECT_EQ(run({"pictures", "list", dir.file(QStringLiteral("absent.KX3"))}).code, 2);
}

// Builds a macro file from the header that macroFileBytes gives for no rows, then adds two raw
// rows: LABEL 1 and a GOTO to it. The file must import, list in text form and export back byte for
// byte.
TEST_F(StoreCommandsTest, MacroImportListExport)
{
    QByteArray file = macroFileBytes({});
    MacroRow label;
    label.Code = MacLabel;
    label.A1v = 1;
    MacroRow jump;
    jump.Code = MacGoto;
    jump.A1v = 1;
    // 66 is the size of one row as stored in the file. The first 66 bytes of each row struct are
    // appended as they are.
    file.append(reinterpret_cast<const char *>(&label), 66)
        .append(reinterpret_cast<const char *>(&jump), 66);
    QFile f(dir.file(QStringLiteral("in.Mac")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(file);
    f.close();
    ASSERT_EQ(run({"macro", "import", project, f.fileName()}).code, 0);
    const CliRun listed = run({"macro", "list", project});
    EXPECT_TRUE(listed.out.startsWith(QStringLiteral("   1  LABEL  1\n   2  GOTO  LABEL  1\n")));
    ASSERT_EQ(run({"macro", "export", project, dir.file(QStringLiteral("out"))}).code, 0);
    QFile back(dir.file(QStringLiteral("out.Mac")));
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    // The round trip must reproduce the imported file exactly.
    EXPECT_EQ(back.readAll(), file);

    // An import that fails its label check leaves the stored macro alone.
    file.chop(66 * 2);
    // Only a GOTO to label 9 is put back, so no label exists for it and the label check must fail.
    jump.A1v = 9;
    file.append(reinterpret_cast<const char *>(&jump), 66);
    QFile bad(dir.file(QStringLiteral("bad.Mac")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(file);
    bad.close();
    const CliRun refused = run({"--lang", "zh", "macro", "import", project, bad.fileName()});
    EXPECT_EQ(refused.code, 2);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("L# 1, LABEL 9 未定义！")));
    // An unchanged listing shows the refused import did not replace the stored macro.
    EXPECT_EQ(run({"macro", "list", project}).out, listed.out);
}

namespace {

// Builds a row whose first operand is a register, except for LABEL and GOTO, whose label operand
// gets type 0. A3t is left as the row default.
MacroRow macroRow(std::uint8_t code, std::uint16_t a1 = 0, std::uint16_t a3 = 0)
{
    MacroRow row;
    row.Code = code;
    row.A1t = 1; // a register, where the code takes one
    row.A1v = a1;
    row.A3v = a3;
    if (code == MacLabel || code == MacGoto)
        row.A1t = 0;
    return row;
}

// Eight rows: a loop with its label, a compare that jumps to it, a comment and the end.
QByteArray exampleMacroFile()
{
    // The header from macroFileBytes is one 66-byte record, as the error texts below show, so this
    // file is 66 + 8 * 66 = 594 bytes, and 1-based row n starts at byte 66 * n. Row 7 is the GOTO.
    MacroRows rows = {macroRow(MacLabel, 1), macroRow(MacAdd, 10), macroRow(MacIfLt, 10, 1),
                      macroRow(MacSub, 11),  macroRow(MacMov, 12), macroRow(MacComment),
                      macroRow(MacGoto, 1),  macroRow(MacEnd)};
    rows[5].setComment(QStringLiteral("注释"));
    // The compare's third operand, label 1, gets type 0, like the label operands of LABEL and
    // GOTO.
    rows[2].A3t = 0;
    return macroFileBytes(rows);
}

// Takes the bytes by value, so each damage case changes its own copy and the good file stays as it
// is.
QByteArray withByte(QByteArray bytes, qsizetype at, char value)
{
    bytes[at] = value;
    return bytes;
}

// One way of damaging the example file, with a message part the refusal must contain. The name is
// used as the gtest case name by the lambda given to INSTANTIATE_TEST_SUITE_P.
struct TornMacroCase
{
    const char *name;
    std::function<QByteArray(const QByteArray &)> damage;
    const char *reason;
};

// Uses the store fixture, so each damaged file is tried against a fresh project.
class MacroImportRefuses : public StoreCommandsTest,
                           public ::testing::WithParamInterface<TornMacroCase>
{
};

} // namespace

// Imports a good file first, then notes both the JSON listing and the raw bytes of the project's
// ".M" store file. Both must be unchanged after the damaged import is refused in either language.
TEST_P(MacroImportRefuses, AndKeepsTheStoredMacro)
{
    const QString good = dir.file(QStringLiteral("good.Mac"));
    QFile g(good);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(exampleMacroFile());
    g.close();
    ASSERT_EQ(run({"macro", "import", project, good}).code, 0);
    const CliRun before = run({"macro", "list", project, "--json"});
    QFile store(companionPath(project, QStringLiteral(".M")));
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    const QByteArray storeBefore = store.readAll();
    store.close();

    // The refusal must name the full path of this file, so the error text is checked for it below.
    const QString torn = dir.file(QStringLiteral("torn file.Mac"));
    QFile t(torn);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write(GetParam().damage(exampleMacroFile()));
    t.close();
    const CliRun refused = run({"macro", "import", project, torn});
    EXPECT_EQ(refused.code, 2);
    // A refused import writes nothing to standard output.
    EXPECT_TRUE(refused.out.isEmpty()) << refused.out.toStdString();
    EXPECT_TRUE(refused.err.contains(torn)) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains(QString::fromUtf8(GetParam().reason)))
        << refused.err.toStdString();
    const CliRun refusedZh = run({"--lang", "zh", "macro", "import", project, torn});
    // The Chinese message comes in two forms: one with the macro-file prefix before the path, and
    // the version error after the path, as for HeaderCut.
    EXPECT_TRUE(refusedZh.err.contains(QStringLiteral("宏文件 ") + torn) ||
                refusedZh.err.contains(torn + QStringLiteral("：文件版本错误")))
        << refusedZh.err.toStdString();
    EXPECT_EQ(run({"macro", "list", project, "--json"}).out, before.out);
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    EXPECT_EQ(store.readAll(), storeBefore) << "the store file was not touched";
}

INSTANTIATE_TEST_SUITE_P(
    Files, MacroImportRefuses,
    ::testing::Values(
        TornMacroCase{"CutMidRow", [](const QByteArray &b) { return b.left(66 * 5 + 30); },
                      "its 360 bytes are not whole 66-byte records"},
        TornMacroCase{"LastRowCutOff", [](const QByteArray &b) { return b.left(b.size() - 1); },
                      "its 593 bytes are not whole 66-byte records"},
        TornMacroCase{"HeaderCut", [](const QByteArray &b) { return b.left(20); },
                      "Wrong file version!"},
        TornMacroCase{"UnknownCode", [](const QByteArray &b) { return withByte(b, 4 * 66, 38); },
                      "row 4 has the unknown instruction code 38"},
        TornMacroCase{"UnknownOperandType",
                      [](const QByteArray &b) { return withByte(b, 2 * 66 + 6, 0x05); },
                      "row 2 operand A2 has the unknown type 5"},
        TornMacroCase{"JumpToAMissingLabel",
                      [](const QByteArray &b) { return withByte(b, 7 * 66 + 4, 2); },
                      "L# 7, LABEL 2 undefined!"},
        TornMacroCase{"TrailingPartialRecord",
                      [](const QByteArray &b) { return b + QByteArray(65, '\0'); },
                      "not whole 66-byte records"}),
    [](const ::testing::TestParamInfo<TornMacroCase> &info) { return info.param.name; });

// A file of 120 rows imports only its first 100. The run exits with 1 and names the 120 - 100 = 20
// rows left out, and the stored macro then lists exactly 100 rows.
TEST_F(StoreCommandsTest, MacroImportNamesRowsLeftOutPastTheHundredth)
{
    MacroRows rows(120);
    for (MacroRow &row : rows)
        row = macroRow(MacMov, 5);
    const QString path = dir.file(QStringLiteral("long.Mac"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray bytes = macroFileBytes({});
    for (const MacroRow &row : rows)
        bytes.append(reinterpret_cast<const char *>(&row), 66);
    f.write(bytes);
    f.close();
    const CliRun imported = run({"macro", "import", project, path});
    EXPECT_EQ(imported.code, 1) << "an import that left rows out is not complete";
    EXPECT_TRUE(imported.out.contains(QStringLiteral("imported 100 rows from ") + path));
    EXPECT_TRUE(imported.out.contains(QStringLiteral("20 rows of %1 past row 100").arg(path)));
    const QJsonArray listed =
        QJsonDocument::fromJson(run({"macro", "list", project, "--json"}).out.toUtf8())
            .object()[QStringLiteral("rows")]
            .toArray();
    EXPECT_EQ(listed.size(), 100);
}

// A 20 x 20 bitmap cut to 500 bytes is refused with code 2, and the listing keeps only the picture
// that "new" made.
TEST_F(StoreCommandsTest, PicturesAddRefusesACutBitmap)
{
    const QString cut = dir.file(QStringLiteral("cut.bmp"));
    QFile f(cut);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bmptest::solidBmp(20, 20, Qt::green).left(500));
    f.close();
    const CliRun added = run({"pictures", "add", project, cut});
    EXPECT_EQ(added.code, 2);
    EXPECT_TRUE(added.err.contains(cut + QStringLiteral(" is cut short")))
        << added.err.toStdString();
    const CliRun listed = run({"pictures", "list", project, "--json"});
    EXPECT_EQ(
        QJsonDocument::fromJson(listed.out.toUtf8())[QStringLiteral("pictures")].toArray().size(),
        1)
        << "only the system picture";
}

TEST_F(StoreCommandsTest, PicturesAddRefusesNumbersOutsideTheLibrary)
{
    const QString a = dir.file(QStringLiteral("a.bmp"));
    // Above 100, the unused 50, the system picture 0 and negative numbers are refused. Each
    // refusal quotes the number as typed.
    for (const char *id : {"200", "101", "50", "0", "-1"}) {
        const CliRun added = run({"pictures", "add", project, a, "--id", id});
        EXPECT_EQ(added.code, 2) << id;
        EXPECT_TRUE(added.err.contains(
            QStringLiteral("Picture number %1 is outside the library's range").arg(id)))
            << added.err.toStdString();
    }
    EXPECT_TRUE(run({"--lang", "zh", "pictures", "add", project, a, "--id", "200"})
                    .err.contains(QStringLiteral("图片编号 200 超出图库范围")));
    // All four land in the same project, so each number is also still free when it is added.
    for (const char *id : {"1", "49", "51", "100"})
        EXPECT_EQ(run({"pictures", "add", project, a, "--id", id}).code, 0) << id;
}

// With 1 and 49 taken, a default add is given 0, the system picture, and moves on to the first
// free number, 2. An --spi add is given 50, which is in no image, and moves on to 51.
TEST_F(StoreCommandsTest, PicturesAddTakesTheNextFreeNumberOfTheSameImage)
{
    const QString a = dir.file(QStringLiteral("a.bmp"));
    ASSERT_EQ(run({"pictures", "add", project, a, "--id", "1"}).code, 0);
    ASSERT_EQ(run({"pictures", "add", project, a, "--id", "49"}).code, 0);
    // After 49 the rule proposes 0, the system picture; 1 is taken as well.
    const CliRun kx = run({"pictures", "add", project, a});
    EXPECT_EQ(kx.code, 0) << kx.err.toStdString();
    EXPECT_EQ(kx.out,
              QStringLiteral("number 0 from the numbering rule is the system picture; taking the "
                             "next free number 2\nadded picture 2\n"));
    // The SPI rule after 49 lands on 50, which neither image takes.
    const CliRun spi = run({"--lang", "zh", "pictures", "add", project, a, "--spi"});
    EXPECT_EQ(spi.code, 0) << spi.err.toStdString();
    EXPECT_EQ(spi.out, QStringLiteral("编号规则给出的 50 不编入任何映像，改用下一个空闲编号 51\n"
                                      "已添加图片 51\n"));
    // A free proposal is taken as it is, without a note.
    EXPECT_EQ(run({"pictures", "add", project, a, "--spi"}).out,
              QStringLiteral("added picture 52\n"));
}
