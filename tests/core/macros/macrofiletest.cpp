/*
 * Tests the macro file, which is made of 66-byte records. exportMacroFile writes a header record
 * and then the rows, importMacroFile and parseMacroFile read them back, and checkMacroFile vets
 * operand types before anything is taken. Export first runs the same label checks as the store,
 * and it gives the target a .Mac extension through macroExportPath. Parsing refuses a changed
 * header and then empties the caller's rows, drops a trailing partial record and clamps comment
 * lengths. Import refuses a file that is not made of whole records and keeps at most 100 rows.
 */
#include "core/macros/macrofile.h"
#include "core/macros/macrofilecheck.h"
#include "tests/core/macros/macrorows.h"
#include "tests/support/tempfolder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace brevix;
using namespace macrotest;

namespace {

// Returns an empty array when the file cannot be opened, so a missing export fails the size check
// instead of comparing stale data.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds the expected 66-byte header record: zeros except for two fixed bytes at offsets 4 and 5,
// a length byte of 10 at offset 14 and ten signature characters at offsets 15 to 24, which are the
// same offsets the bad-header cases alter.
QByteArray header()
{
    QByteArray h(66, '\0');
    h[4] = char(0x89);
    h[5] = char(0x21);
    h[14] = 10;
    h.replace(15, 10, "Kestrowind");
    return h;
}

} // namespace

TEST(MacroFile, ExportWritesHeaderAndRowsUpToTheLastOne)
{
    TempFolder dir;
    MacroRows rows = {label(1), row(MacAdd, D, 10, D, 10, K, 1), MacroRow{},
                      comment(QStringLiteral("注释")), gotoLabel(1)};
    // Pads the macro to 100 rows; the file must still end at the GOTO, the last non-empty row,
    // giving a header plus five records.
    rows.resize(100);
    QString written;
    ASSERT_TRUE(exportMacroFile(dir.file(QStringLiteral("clock.txt")), rows, &written).ok());
    // The .txt extension the user chose is replaced, and the path actually written is reported
    // back through the out parameter.
    EXPECT_EQ(written, dir.file(QStringLiteral("clock.Mac")));
    const QByteArray bytes = readFile(written);
    ASSERT_EQ(bytes.size(), 66 * 6);
    EXPECT_EQ(bytes.left(66).toHex(), header().toHex());
    // Row 1 as it lies in the file: code, bits, A1t, fill, A1v, A2..., A3..., comment.
    EXPECT_EQ(bytes.mid(2 * 66, 14).toHex(' '),
              QByteArray("01 00 01 00 0a 00 01 00 0a 00 00 00 01 00"));
    // Offset 14 of a record is the comment's length byte, here 4, followed by the encoded comment;
    // file record 4 is rows[3] because record 0 is the header.
    EXPECT_EQ(bytes.mid(4 * 66 + 14, 5).toHex(' '), QByteArray("04 d7 a2 ca cd")); // GBK 注释
    // The empty row in the middle is written as a full record of zeros rather than skipped.
    EXPECT_EQ(bytes.mid(3 * 66, 66), QByteArray(66, '\0'));

    MacroRows back;
    ASSERT_TRUE(importMacroFile(written, back).ok());
    // Import also stops at the last non-empty row, so the padded macro comes back as five rows.
    ASSERT_EQ(back.size(), 5u);
    EXPECT_EQ(back[1].A3v, 1);
    EXPECT_EQ(back[3].Comment.text(), QStringLiteral("注释"));
    EXPECT_EQ(back[4].Code, MacGoto);
}

struct PathCase
{
    // The name the user picked, and the path export must turn it into.
    const char *chosen;
    const char *path;
};

class MacroExportPath : public ::testing::TestWithParam<PathCase>
{
};

TEST_P(MacroExportPath, ForcesTheMacExtension)
{
    EXPECT_EQ(macroExportPath(QString::fromUtf8(GetParam().chosen)),
              QString::fromUtf8(GetParam().path));
}

// Only the last extension is replaced, and a missing one is appended; the dot in a folder name
// such as "some dir.d" does not count as an extension.
INSTANTIATE_TEST_SUITE_P(Names, MacroExportPath,
                         ::testing::Values(PathCase{"a", "a.Mac"}, PathCase{"a.mac", "a.Mac"},
                                           PathCase{"dir/b.txt", "dir/b.Mac"},
                                           PathCase{"x.y.BAK", "x.y.Mac"},
                                           PathCase{"some dir.d/c", "some dir.d/c.Mac"}));

TEST(MacroFile, ExportRunsTheLabelChecks)
{
    TempFolder dir;
    // The label check refuses the macro before any writing, so no .Mac file appears; the row
    // number in the message is 1-based.
    const Result r = exportMacroFile(dir.file(QStringLiteral("m")), {gotoLabel(5)});
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.message().en, QStringLiteral("L# 1, LABEL 5 undefined!"));
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("m.Mac"))));
}

struct BadHeaderCase
{
    // The file offset to overwrite and the byte to put there.
    int offset;
    char value;
};

class MacroFileHeader : public ::testing::TestWithParam<BadHeaderCase>
{
};

TEST_P(MacroFileHeader, WrongVersionOrSignatureIsRefused)
{
    // Starts from a valid one-row file, so the single altered byte is the only thing wrong with
    // it.
    QByteArray bytes = macroFileBytes({row(MacEnd)});
    bytes[GetParam().offset] = GetParam().value;
    // Starts non-empty to show that a refused parse clears the vector instead of leaving old rows
    // in it.
    MacroRows rows{row(MacEnd)};
    const Result r = parseMacroFile(bytes, rows);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.message().zh, QStringLiteral("文件版本错误 ！"));
    EXPECT_TRUE(rows.empty());
}

// Offsets 4 and 5 are the fixed bytes, 14 is the signature length, and 15 and 24 are the first and
// last signature characters from header(); at 15 the new value differs from the expected letter
// only in case.
INSTANTIATE_TEST_SUITE_P(Bytes, MacroFileHeader,
                         ::testing::Values(BadHeaderCase{4, 0x00}, BadHeaderCase{5, 0x00},
                                           BadHeaderCase{14, 9}, BadHeaderCase{15, 'k'},
                                           BadHeaderCase{24, 'D'}));

TEST(MacroFile, ShortFilesAndPartialRecords)
{
    MacroRows rows;
    // A file shorter than the header is an error, while a header with no records is a valid empty
    // macro.
    EXPECT_FALSE(parseMacroFile(header().left(30), rows).ok());
    ASSERT_TRUE(parseMacroFile(header(), rows).ok());
    EXPECT_TRUE(rows.empty());
    QByteArray bytes = macroFileBytes({label(3), row(MacEnd)});
    // Forty stray bytes after two records do not make a whole 66-byte record; parseMacroFile drops
    // them and keeps both rows, unlike importMacroFile in the torn-file test.
    ASSERT_TRUE(parseMacroFile(bytes + QByteArray(40, '\x1D'), rows).ok());
    EXPECT_EQ(rows.size(), 2u);
}

TEST(MacroFile, OversizedTextLengthIsClamped)
{
    QByteArray bytes = macroFileBytes({comment(QStringLiteral("ab"))});
    // Overwrites the first record's length byte (record start 66 plus offset 14) with 200, more
    // than the comment field holds.
    bytes[66 + 14] = char(200);
    MacroRows rows;
    ASSERT_TRUE(parseMacroFile(bytes, rows).ok());
    ASSERT_EQ(rows.size(), 1u);
    // The length is cut to 50 bytes, the same maximum setComment keeps.
    EXPECT_EQ(rows[0].Comment.length, 50);
}

TEST(MacroFile, ImportTakesAtMostTheHundredShownRows)
{
    TempFolder dir;
    QByteArray bytes = header();
    MacroRow end = row(MacEnd);
    for (int i = 0; i < 150; ++i)
        bytes.append(reinterpret_cast<const char *>(&end), 66);
    QFile f(dir.file(QStringLiteral("big.Mac")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    MacroRows rows;
    ASSERT_TRUE(importMacroFile(dir.file(QStringLiteral("big.Mac")), rows).ok());
    // 150 records on disk give 100 rows; the rest are dropped without an error.
    EXPECT_EQ(rows.size(), 100u);
    // A missing file is reported as an error, not read as an empty macro.
    EXPECT_FALSE(importMacroFile(dir.file(QStringLiteral("absent.Mac")), rows).ok());
}

TEST(MacroFileCheck, OnlyTheOperandsACodeUsesAreChecked)
{
    // An END row carries no operands, so whatever its operand bytes hold is no damage; an ADD
    // uses all three.
    MacroRow end = row(MacEnd);
    // Operand type bytes that an END row never reads.
    end.A1t = 0x07;
    end.A3t = 0xFF;
    EXPECT_TRUE(checkMacroFile(macroFileBytes({end}), QStringLiteral("a.Mac")).ok());
    MacroRow add = row(MacAdd, D, 1, D, 2, K, 3);
    add.A3t = 0x06;
    // Type 6 is unknown and ADD uses A3, so the whole file is refused.
    const Result refused = checkMacroFile(macroFileBytes({add}), QStringLiteral("a.Mac"));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.message().en, QStringLiteral("The macro file a.Mac: row 1 operand A3 has the "
                                                   "unknown type 6 (nothing was imported)"));
    EXPECT_EQ(refused.message().zh,
              QStringLiteral("宏文件 a.Mac：第 1 行操作数 A3 的类型 6 无效（未导入任何内容）"));
    // Kinds 2..4 come from other writers and are shown, so they pass.
    add.A3t = 0x04;
    EXPECT_TRUE(checkMacroFile(macroFileBytes({add}), QStringLiteral("a.Mac")).ok());
}

TEST(MacroFileCheck, ImportOfATornFileTakesNoRow)
{
    TempFolder dir;
    const QString path = dir.file(QStringLiteral("torn.Mac"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Four records of 66 bytes make 264 bytes; cutting off 20 leaves the 244 that the message
    // reports.
    f.write(macroFileBytes({label(1), gotoLabel(1), row(MacEnd)}).chopped(20));
    f.close();
    // Starts non-empty so the test shows that a refused import leaves no rows at all.
    MacroRows rows{row(MacEnd)};
    const Result r = importMacroFile(path, rows);
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(r.message().en, QStringLiteral("The macro file %1: its 244 bytes are not whole "
                                             "66-byte records, the last one is cut off (nothing "
                                             "was imported)")
                                  .arg(path));
}
