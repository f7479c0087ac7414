#include "core/elements/bitswitchkeys.h"

#include <gtest/gtest.h>

namespace brevix {
namespace {

TEST(BitSwitchKeys, ListByPanelModel)
{
    const QStringList other = bitSwitchKeyList(0, Language::Chinese);
    ASSERT_EQ(other.size(), 23);
    EXPECT_EQ(other.at(5), QStringLiteral("CLR"));
    EXPECT_EQ(other.at(10), QStringLiteral("HOME"));
    EXPECT_EQ(other.at(12), QStringLiteral("0"));
    EXPECT_EQ(other.at(21), QStringLiteral("9"));
    EXPECT_EQ(other.at(kCursorFocusEntry), QStringLiteral("光标焦点"));

    const QStringList model3 = bitSwitchKeyList(3, Language::English);
    ASSERT_EQ(model3.size(), 23);
    EXPECT_EQ(model3.at(5), QStringLiteral("F6"));
    EXPECT_EQ(model3.at(10), QStringLiteral("监视"));
    EXPECT_EQ(model3.at(11), QStringLiteral("诊断"));
    EXPECT_EQ(model3.at(kCursorFocusEntry), QStringLiteral("Cursor"));
}

TEST(BitSwitchKeys, TextsOfAChoice)
{
    EXPECT_EQ(bitSwitchKeyTexts(QStringLiteral("F3"), 2),
              (KeyTexts{QStringLiteral("F3 键"), QStringLiteral("F3 Key")}));
    EXPECT_EQ(bitSwitchKeyTexts(QStringLiteral("9"), 21),
              (KeyTexts{QStringLiteral("9 键"), QStringLiteral("9 Key")}));
    EXPECT_EQ(bitSwitchKeyTexts(QStringLiteral("Cursor"), kCursorFocusEntry),
              (KeyTexts{QStringLiteral("Cursor"), QStringLiteral("Cursor")}));
}

} // namespace
} // namespace brevix
