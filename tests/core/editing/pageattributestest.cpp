#include "core/editing/pageattributes.h"
#include "core/model/project.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace brevix {
namespace {

// Pages 5 and 7 in use, page 5 with elements, key targets and its own attributes.
std::unique_ptr<Project> fivePages()
{
    auto project = std::make_unique<Project>();
    project->resetToNew();
    project->createPage(5, "Pump");
    project->createPage(7, "Valve");
    PageRecord &r = project->record(5);
    r.Kind[3] = 8;
    r.TextA[3].setText(QStringLiteral("功能键"));
    r.PageStrings[KeyJumpTextFirst + 2].setBytes("251");
    r.PageStrings[BackColorText].setBytes("255");
    r.PageStrings[RegisterOffsetText].setBytes("100");
    project->currentPage = 5;
    return project;
}

bool sameRecord(const PageRecord &a, const PageRecord &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(PageAttributes, UnparsableTextsFallBackAndValuesStayInTheirRanges)
{
    Project project;
    project.resetToNew();
    PageRecord &r = project.record(1);
    const struct
    {
        const char *number, *colour, *offset;
        int password;
        PageAttributes expected;
    } cases[] = {
        {"1", "255", "100", 3, {QStringLiteral("Window1"), 1, 255, 100, 3}},
        {"x", "blue", "", 0, {QStringLiteral("Window1"), 1, 0xFFFFFF, 0, 1}},
        {"999", "-1", "70000", 300, {QStringLiteral("Window1"), 240, -1, 60000, 255}},
        {"0", "16777215", "-5", -2, {QStringLiteral("Window1"), 1, 0xFFFFFF, 0, 1}},
    };
    for (const auto &c : cases) {
        r.PageStrings[PageNumberText].setBytes(c.number);
        r.PageStrings[BackColorText].setBytes(c.colour);
        r.PageStrings[RegisterOffsetText].setBytes(c.offset);
        project.settings().LongA[7] = c.password;
        EXPECT_EQ(readPageAttributes(project, 1), c.expected) << c.number << " " << c.colour;
    }
}

TEST(PageAttributes, UnchangedValuesKeepTheStoredTexts)
{
    // Texts that only mean the shown value ("", "x", " 7") are not rewritten by an OK that
    // changes nothing, and neither is the password page outside its range.
    auto project = fivePages();
    PageRecord &r = project->record(5);
    r.PageStrings[BackColorText].setBytes("");
    r.PageStrings[RegisterOffsetText].setBytes("x");
    project->settings().LongA[7] = 0;
    const PageRecord before = r;
    const int password = project->settings().LongA[7];
    ASSERT_TRUE(applyPageAttributes(*project, 5, readPageAttributes(*project, 5)).ok());
    EXPECT_TRUE(sameRecord(project->record(5), before));
    EXPECT_EQ(project->settings().LongA[7], password);
}

TEST(PageAttributes, ChangedValuesAreWrittenAsDecimalText)
{
    auto project = fivePages();
    PageAttributes a = readPageAttributes(*project, 5);
    a.name = QStringLiteral("主画面主画面主画面主画面主画面"); // 30 bytes, cut to 20
    a.backColor = 0x00FF00;
    a.registerOffset = 60000;
    a.passwordPage = 12;
    ASSERT_TRUE(applyPageAttributes(*project, 5, a).ok());
    const PageRecord &r = project->record(5);
    EXPECT_EQ(r.PageStrings[PageName].text(), QStringLiteral("主画面主画面主画面主"));
    EXPECT_EQ(r.PageStrings[BackColorText].bytes(), QByteArray("65280"));
    EXPECT_EQ(r.PageStrings[RegisterOffsetText].bytes(), QByteArray("60000"));
    EXPECT_EQ(project->settings().LongA[7], 12);
    EXPECT_EQ(project->currentPage, 5);
}

TEST(PageAttributes, RenumberingOntoAPageInUseIsRefusedAndWritesNothing)
{
    const struct
    {
        const char *what;
        int number;
        const char *otherText; // PageNumberText of page 7
    } cases[] = {
        {"onto page 7", 7, "7"},
        {"onto the number page 7 carries", 9, "9"},
        {"onto record 7 whatever its text says", 7, "8"},
    };
    for (const auto &c : cases) {
        auto project = fivePages();
        project->record(7).PageStrings[PageNumberText].setBytes(c.otherText);
        const PageRecord five = project->record(5);
        const PageRecord seven = project->record(7);
        PageAttributes a = readPageAttributes(*project, 5);
        a.number = c.number;
        a.name = QStringLiteral("Renamed");
        const Result r = applyPageAttributes(*project, 5, a);
        ASSERT_FALSE(r.ok()) << c.what;
        EXPECT_EQ(r.message().zh, QString::number(c.number) + QStringLiteral(" 号画面已存在 ！"));
        EXPECT_EQ(r.message().en, QStringLiteral("Window%1 already exists ！").arg(c.number));
        EXPECT_TRUE(sameRecord(project->record(5), five)) << c.what;
        EXPECT_TRUE(sameRecord(project->record(7), seven)) << c.what;
        EXPECT_EQ(project->currentPage, 5);
    }
}

TEST(PageAttributes, RenumberingToAFreeNumberMovesTheWholePage)
{
    auto project = fivePages();
    // A deleted page's record is free: its old contents give way.
    project->createPage(9, "Old");
    project->record(9).Kind[0] = 1;
    project->deletePage(9);
    PageAttributes a = readPageAttributes(*project, 5);
    a.number = 9;
    ASSERT_TRUE(applyPageAttributes(*project, 5, a).ok());
    EXPECT_FALSE(project->PageExists(5));
    ASSERT_TRUE(project->PageExists(9));
    EXPECT_EQ(project->currentPage, 9);
    const PageRecord &r = project->record(9);
    EXPECT_EQ(r.PageStrings[PageNumberText].bytes(), QByteArray("9"));
    EXPECT_EQ(r.PageStrings[PageName].bytes(), QByteArray("Pump"));
    EXPECT_EQ(r.Kind[3], 8);
    EXPECT_EQ(r.Kind[0], 0);
    EXPECT_EQ(r.TextA[3].text(), QStringLiteral("功能键"));
    EXPECT_EQ(project->keyJumpTarget(9, 2), 251);
    EXPECT_EQ(project->pageRegisterOffset(9), 100);
}

TEST(PageAttributes, NumbersOutsideThePagesAreRefused)
{
    auto project = fivePages();
    for (int number : {0, 241, -3}) {
        const auto refusal = renumberRefusal(*project, 5, number);
        ASSERT_TRUE(refusal.has_value()) << number;
        EXPECT_FALSE(refusal->en.isEmpty());
    }
    EXPECT_FALSE(renumberRefusal(*project, 5, 240).has_value());
    EXPECT_FALSE(renumberRefusal(*project, 5, 5).has_value()); // its own number
}

TEST(PageAttributes, RegisterOffsetOnlyWithTheProtocolsThatCarryIt)
{
    Project project;
    project.resetToNew();
    for (int protocol = 0; protocol <= 12; ++protocol) {
        project.settings().Height[0] = std::uint16_t(protocol);
        const bool offered = protocol == 1 || protocol == 2 || protocol == 4;
        EXPECT_EQ(registerOffsetOffered(project), offered) << protocol;
        EXPECT_EQ(keyGridRowCount(project), offered ? 20 : 22) << protocol;
    }
}

TEST(PageAttributes, KeyRowsAndTheirCaptionByModelAndLanguage)
{
    Project project;
    project.resetToNew();
    const struct
    {
        int model, key;
        Language language;
        const char16_t *row, *caption;
    } cases[] = {
        {0, 0, Language::Chinese, u"[F1]键", u"按 [F1]键 跳转至:"},
        {0, 5, Language::English, u"[CLR]Key", u"Click[CLR]Key JumpTo:"},
        {3, 5, Language::Chinese, u"[F6]键", u"按 [F6]键 跳转至:"},
        {3, 10, Language::English, u"[监视]Key", u"Click[监视]Key JumpTo:"},
        {1, 21, Language::Chinese, u"[9]键", u"按 [9]键 跳转至:"},
        {64 + 3, 11, Language::Chinese, u"[诊断]键", u"按 [诊断]键 跳转至:"},
    };
    for (const auto &c : cases) {
        project.settings().WordA[0] = std::uint16_t(c.model);
        const QString row = keyRowText(project, c.key, c.language);
        EXPECT_EQ(row, QString::fromUtf16(c.row));
        EXPECT_EQ(keyJumpCaption(row, c.language), QString::fromUtf16(c.caption));
    }
}

TEST(PageAttributes, KeyTargetsReadAsListIndexAndWriteOnlyChanges)
{
    auto project = fivePages();
    PageRecord &r = project->record(5);
    const struct
    {
        const char *stored;
        int index;
    } reads[] = {{"251", 251}, {"", 0}, {"abc", 0}, {"256", 0}, {"-1", 0}, {"0", 0}, {"12", 12}};
    for (const auto &c : reads) {
        r.PageStrings[KeyJumpTextFirst + 4].setBytes(c.stored);
        EXPECT_EQ(keyJumpIndex(*project, 5, 4), c.index) << c.stored;
    }
    r.PageStrings[KeyJumpTextFirst + 4].setBytes("");
    EXPECT_TRUE(setKeyJumpTarget(*project, 5, 4, 0)); // "" becomes "0"
    EXPECT_FALSE(setKeyJumpTarget(*project, 5, 4, 0));
    EXPECT_TRUE(setKeyJumpTarget(*project, 5, 4, 250));
    EXPECT_EQ(r.PageStrings[KeyJumpTextFirst + 4].bytes(), QByteArray("250"));
    EXPECT_FALSE(setKeyJumpTarget(*project, 5, 22, 3)); // no such key
    EXPECT_TRUE(r.PageStrings[KeyJumpTextFirst + 22].isEmpty());
}

} // namespace
} // namespace brevix
