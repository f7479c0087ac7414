// Batch modification: what each ticked attribute writes, and that nothing else changes.
#include "core/tools/batchmodify.h"

#include "core/model/elementkind.h"

#include <functional>
#include <gtest/gtest.h>

using namespace brevix;

namespace {

// Every field of an element, so a test can say "exactly this changed".
bool sameSlot(const SlotValues &a, const SlotValues &b)
{
    return a.Kind == b.Kind && a.TextA.bytes() == b.TextA.bytes() &&
           a.TextB.bytes() == b.TextB.bytes() && a.AuxTextA.bytes() == b.AuxTextA.bytes() &&
           a.AuxTextB.bytes() == b.AuxTextB.bytes() && a.Left == b.Left && a.Top == b.Top &&
           a.MoveLock == b.MoveLock && a.Width == b.Width && a.Height == b.Height &&
           a.BackColor == b.BackColor && a.ForeColor == b.ForeColor && a.WordA == b.WordA &&
           a.ByteA == b.ByteA && a.ByteB == b.ByteB && a.ByteC == b.ByteC && a.ByteD == b.ByteD &&
           a.LongA == b.LongA && a.LongB == b.LongB && a.WordB == b.WordB && a.WordC == b.WordC &&
           a.WordD == b.WordD && a.WordE == b.WordE && a.ByteE == b.ByteE;
}

// An element whose every field holds something distinct; the style and flag words have every
// bit set, so a write that clears neighbouring bits shows.
SlotValues fullSlot(ElementKind kind)
{
    SlotValues v;
    v.Kind = std::uint8_t(kind);
    v.TextA.setBytes("a");
    v.TextB.setBytes("b");
    v.Left = 30;
    v.Top = 40;
    v.Width = 50;
    v.Height = 60;
    v.BackColor = 0x112233;
    v.ForeColor = 0x445566;
    v.WordA = 7;
    v.ByteA = 0x21;
    v.LongA = 9;
    v.LongB = 10;
    v.WordB = 11;
    v.WordC = 0xFFFF;
    v.WordD = 0xFFFF;
    v.WordE = 12;
    v.ByteE = 13;
    return v;
}

class BatchModifyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project.resetToNew();
        for (int page : {2, 3, 5, 9, 10})
            project.createPage(page, QByteArray("P") + QByteArray::number(page));
    }
    void put(int page, int slot, const SlotValues &v)
    {
        Project::writeSlot(project.record(page), slot, v);
    }
    SlotValues at(int page, int slot) const
    {
        return Project::readSlot(project.record(page), slot);
    }

    Project project;
};

TEST_F(BatchModifyTest, EachAttributeWritesOnlyItsField)
{
    using A = BatchAttribute;
    using T = BatchTarget;
    const struct
    {
        T target;
        ElementKind kind;
        A attribute;
        int value;
        std::function<void(SlotValues &)> expect;
    } cases[] = {
        {T::Text, ElementKind::Text, A::Back, 0xABCDEF,
         [](SlotValues &v) { v.BackColor = 0xABCDEF; }},
        {T::Text, ElementKind::Text, A::Front, 0x010203,
         [](SlotValues &v) { v.ForeColor = 0x010203; }},
        {T::Rectangle, ElementKind::Rectangle, A::Back, 0x0000FF,
         [](SlotValues &v) { v.ForeColor = 0x0000FF; }},
        {T::Rectangle, ElementKind::Rectangle, A::Front, 0x00FF00,
         [](SlotValues &v) { v.BackColor = 0x00FF00; }},
        {T::Register, ElementKind::Register, A::Width, 100, [](SlotValues &v) { v.Width = 100; }},
        {T::Rectangle, ElementKind::Rectangle, A::Height, 8, [](SlotValues &v) { v.Height = 8; }},
        {T::Register, ElementKind::Register, A::Border, 1, [](SlotValues &v) { v.WordC = 0x1FFF; }},
        {T::Text, ElementKind::Text, A::Font, 2, [](SlotValues &v) { v.WordC = 0xF2FF; }},
        {T::DynamicText, ElementKind::DynamicText, A::Alignment, 0,
         [](SlotValues &v) { v.WordC = 0xFF0F; }},
        {T::DynamicText, ElementKind::DynamicText, A::Level, 3,
         [](SlotValues &v) { v.WordC = 0xFFF3; }},
        // A text keeps only the flag in WordD; the dynamic text keeps its address beside it.
        {T::Text, ElementKind::Text, A::Transparent, 1, [](SlotValues &v) { v.WordD = 1; }},
        {T::DynamicText, ElementKind::DynamicText, A::Transparent, 0,
         [](SlotValues &v) { v.WordD = 0xFFFE; }},
        {T::Register, ElementKind::Register, A::Password, 0,
         [](SlotValues &v) { v.WordD = 0xFFFD; }},
        // Not offered: a register's WordD bit 0 is its leading-zeros flag; a text has no border.
        {T::Register, ElementKind::Register, A::Transparent, 0, [](SlotValues &) {}},
        {T::Text, ElementKind::Text, A::Border, 0, [](SlotValues &) {}},
    };
    for (const auto &c : cases) {
        SetUp();
        const SlotValues original = fullSlot(c.kind);
        put(3, 17, original);
        BatchChange change;
        change.target = c.target;
        change.set(c.attribute, c.value);
        // An attribute the target does not offer alone is "nothing ticked".
        if (!batchOffers(c.target, c.attribute))
            change.set(A::Width, original.Width);
        change.firstPage = 3;
        change.lastPage = 3;
        const BatchOutcome out = applyBatchChange(project, change);
        EXPECT_EQ(out.elements, 1);
        SlotValues expected = original;
        c.expect(expected);
        EXPECT_TRUE(sameSlot(at(3, 17), expected))
            << int(c.target) << " attribute " << int(c.attribute) << " WordC " << at(3, 17).WordC
            << " WordD " << at(3, 17).WordD;
    }
}

TEST_F(BatchModifyTest, OnlyTheRangeAndTheKindChange)
{
    const SlotValues text = fullSlot(ElementKind::Text);
    const SlotValues dynamicText = fullSlot(ElementKind::DynamicText);
    for (int page : {2, 3, 5, 9, 10}) {
        put(page, 0, text);
        put(page, 1, dynamicText);
    }
    BatchChange change;
    change.target = BatchTarget::Text;
    change.set(BatchAttribute::Font, 1);
    change.firstPage = 3;
    change.lastPage = 9;
    const BatchOutcome out = applyBatchChange(project, change);
    EXPECT_EQ(out.pages, 3); // 3, 5 and 9 are in use
    EXPECT_EQ(out.elements, 3);
    SlotValues changed = text;
    changed.WordC = 0xF1FF;
    for (int page : {3, 5, 9})
        EXPECT_TRUE(sameSlot(at(page, 0), changed)) << page;
    for (int page : {2, 10})
        EXPECT_TRUE(sameSlot(at(page, 0), text)) << page;
    for (int page : {2, 3, 5, 9, 10})
        EXPECT_TRUE(sameSlot(at(page, 1), dynamicText)) << page;
}

TEST_F(BatchModifyTest, PageBackgroundOnlyOnPagesInUse)
{
    project.record(4).PageStrings[BackColorText].setBytes("123"); // page 4 is not in use
    BatchChange change;
    change.target = BatchTarget::Pages;
    change.set(BatchAttribute::Back, 0x00FF00);
    change.firstPage = 1;
    change.lastPage = 50;
    EXPECT_EQ(applyBatchChange(project, change).pages, 6);
    for (int page : {1, 2, 3, 5, 9, 10})
        EXPECT_EQ(project.record(page).PageStrings[BackColorText].bytes(), QByteArray("65280"));
    EXPECT_EQ(project.record(4).PageStrings[BackColorText].bytes(), QByteArray("123"));
}

TEST_F(BatchModifyTest, RefusedChangesWriteNothing)
{
    put(3, 0, fullSlot(ElementKind::Text));
    const struct
    {
        BatchChange change;
        Message expected;
    } cases[] = {
        {[] {
             BatchChange c;
             c.target = BatchTarget::Text;
             c.firstPage = 1;
             c.lastPage = 9;
             return c;
         }(),
         noAttributeWarning()},
        {[] {
             BatchChange c;
             c.target = BatchTarget::Text;
             c.set(BatchAttribute::Font, 1);
             c.firstPage = 9;
             c.lastPage = 3;
             return c;
         }(),
         endBeforeStartWarning()},
    };
    for (const auto &c : cases) {
        const Result check = checkBatchChange(c.change);
        EXPECT_FALSE(check.ok());
        EXPECT_EQ(check.message().zh, c.expected.zh);
        EXPECT_EQ(applyBatchChange(project, c.change).pages, 0);
        EXPECT_TRUE(sameSlot(at(3, 0), fullSlot(ElementKind::Text)));
    }
    // Values and pages outside their ranges.
    BatchChange wide;
    wide.target = BatchTarget::Text;
    wide.set(BatchAttribute::Width, 321);
    EXPECT_FALSE(checkBatchChange(wide).ok());
    BatchChange far;
    far.target = BatchTarget::Pages;
    far.set(BatchAttribute::Back, 0);
    far.lastPage = 241;
    EXPECT_FALSE(checkBatchChange(far).ok());
}

TEST_F(BatchModifyTest, ConfirmationListsTargetAndTickedAttributes)
{
    BatchChange change;
    change.target = BatchTarget::Rectangle;
    change.set(BatchAttribute::Back, 0);
    change.set(BatchAttribute::Height, 20);
    const Message text = batchConfirmation(change);
    EXPECT_EQ(text.zh, QStringLiteral(
                           "您选择结果为:\n\n修改项目 = 【长方形元素】\n\n修改属性 = 【边线:】\n\n"
                           "           【高度:】\n\n批量修改后不能被恢复，是否修改 ？"));
    EXPECT_TRUE(text.en.startsWith(QStringLiteral("You choose the results:")));
    EXPECT_TRUE(text.en.contains(QStringLiteral("【Edge:】")));
}

} // namespace
