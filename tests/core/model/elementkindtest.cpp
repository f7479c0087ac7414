/*
 * Checks the kind table and the slot views against fixed expectations. kindInfos returns the whole
 * table; the codes must be unique and ascending, and kindInfo must answer only the stored codes. A
 * table of palette kinds then pins each kind's command-line name, English type name, default size
 * and address family. SlotViews tests write raw slot bytes, or write them through a view, and read
 * them back field by field.
 */
#include "core/model/elementkind.h"
#include "core/model/slotviews.h"

#include <gtest/gtest.h>

#include <set>

using namespace brevix;

TEST(KindInfo, EveryStoredCodeIsKnownOnceAndInOrder)
{
    int count = 0;
    const KindInfo *infos = kindInfos(&count);
    std::set<int> codes;
    for (int i = 0; i < count; ++i) {
        // insert reports false for a code already seen, so a duplicate fails here and prints the
        // code.
        EXPECT_TRUE(codes.insert(kindCode(infos[i].kind)).second) << kindCode(infos[i].kind);
        if (i > 0) {
            EXPECT_LT(kindCode(infos[i - 1].kind), kindCode(infos[i].kind));
        }
    }
    // The codes stored projects and the checks meet: 1..29, 31..35; 0 and 30 are no element.
    for (int code = 1; code <= 35; ++code)
        EXPECT_EQ(kindInfo(code) != nullptr, code != 30) << code;
    // Codes below and far above the stored range must return no entry, not a neighbouring one.
    EXPECT_EQ(kindInfo(0), nullptr);
    EXPECT_EQ(kindInfo(255), nullptr);
}

TEST(KindInfo, PaletteKindsCarryTheirNamesSizesAndFamilies)
{
    struct Row
    {
        ElementKind kind;
        const char *cli;
        const char *en;
        QSize size;
        AddressFamily address;
    };
    const Row rows[] = {
        {ElementKind::Register, "register", "Register", {60, 26}, AddressFamily::WordByte},
        {ElementKind::Lamp, "lamp", "Lamp", {20, 20}, AddressFamily::BitByte},
        {ElementKind::TrendGraph,
         "trend-graph",
         "Tendency chart",
         {200, 100},
         AddressFamily::WordByte},
        {ElementKind::Picture, "picture", "BMP", {16, 16}, AddressFamily::BitByte},
        {ElementKind::DynamicText, "dynamic-text", "Dynamic text", {132, 32}, AddressFamily::WordD},
        {ElementKind::Time, "time", "Time", {158, 28}, AddressFamily::None},
        {ElementKind::Ellipse, "ellipse", "Ellipse", {50, 50}, AddressFamily::Shape},
        {ElementKind::BitSwitch, "bit-switch", "Bit Ope.Switch", {80, 32}, AddressFamily::BitByte},
    };
    for (const Row &row : rows) {
        const KindInfo *info = kindInfo(kindCode(row.kind));
        ASSERT_NE(info, nullptr);
        EXPECT_STREQ(info->cliName, row.cli);
        EXPECT_EQ(info->typeName.en, QString::fromUtf8(row.en));
        EXPECT_EQ(info->defaultSize, row.size) << row.cli;
        EXPECT_EQ(info->address, row.address) << row.cli;
        // The command-line name must map back to the same kind, so the name lookup is the inverse
        // of the table.
        EXPECT_EQ(kindFromCliName(QString::fromLatin1(row.cli)), row.kind);
    }
    EXPECT_EQ(elementKindName(21), QStringLiteral("rectangle"));
    // Unknown codes still get a printable name, built from the code itself.
    EXPECT_EQ(elementKindName(99), QStringLiteral("kind-99"));
    // Code 22 is in the rectangle family, as the loop below shows, yet it has no type name of its
    // own.
    EXPECT_TRUE(elementTypeName(22).isEmpty()); // only the palette's rectangle has a type name
    for (int code = 20; code <= 24; ++code)
        EXPECT_TRUE(kindInfo(code)->rectangleFamily && isRectangleFamily(code));
    EXPECT_FALSE(isRectangleFamily(25));
    EXPECT_EQ(kindInfo(7)->stateList, StateList::PoolStates);
    EXPECT_EQ(kindInfo(34)->stateList, StateList::TwoTexts);
}

TEST(SlotViews, NameTheFieldsOfTheirKind)
{
    SlotValues v;
    LampView(v).setAddress(1, 3, 9, 1234);
    LampView(v).setNegativeLogic(true);
    const SlotValues &read = v;
    // Traced from the call above: link 1 sets 0x80, device 3 lands in the high nibble as 0x30, and
    // bit 9 fills the low nibble.
    EXPECT_EQ(v.ByteA, 0x80 | 0x30 | 9);
    EXPECT_EQ(v.WordA, 1234);
    EXPECT_EQ(v.ByteC, 1);
    EXPECT_EQ(LampView(read).link(), 1);
    EXPECT_EQ(LampView(read).deviceIndex(), 3);
    EXPECT_EQ(LampView(read).bitNumber(), 9);
    EXPECT_TRUE(LampView(read).negativeLogic());

    SlotValues r;
    // Read the other way: 0x80 gives isFloat, device 1 sits in the high nibble as 0x10, and the
    // low bit gives is32Bit.
    r.ByteA = 0x80 | 0x10 | 1; // Float, device 1, 32 bits
    // The high byte gives digits 5 and the low byte gives decimals 2.
    r.WordB = 0x0502;
    r.WordD = 0x0006; // password and indirect lower limit
    // The high nibble gives condition 2 and the low nibble gives action 1.
    r.ByteE = 0x21;
    EXPECT_TRUE(RegisterView(r).isFloat());
    EXPECT_TRUE(RegisterView(r).is32Bit());
    EXPECT_EQ(RegisterView(r).deviceIndex(), 1);
    EXPECT_EQ(RegisterView(r).digits(), 5);
    EXPECT_EQ(RegisterView(r).decimals(), 2);
    EXPECT_TRUE(RegisterView(r).password());
    EXPECT_TRUE(RegisterView(r).indirectLowerLimit());
    EXPECT_FALSE(RegisterView(r).leadingZeros());
    EXPECT_EQ(RegisterView(r).condition(), 2);
    EXPECT_EQ(RegisterView(r).action(), 1);

    SlotValues d;
    // One word carries link, device and two flags. The expectations below are what the view must
    // return.
    d.WordD = 0x0B03; // link 2, device 3, transparent, password
    EXPECT_EQ(DynamicTextView(d).link(), 1);
    EXPECT_EQ(DynamicTextView(d).deviceIndex(), 3);
    EXPECT_TRUE(DynamicTextView(d).transparent());
    EXPECT_TRUE(DynamicTextView(d).password());
}
