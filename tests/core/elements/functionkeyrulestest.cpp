#include "core/elements/functionkeyrules.h"

#include <gtest/gtest.h>

namespace brevix {
namespace {

TEST(FunctionKeyRules, ModeFromWordDWithTheBuiltInFunctionWinning)
{
    const struct
    {
        std::uint16_t wordD;
        FunctionKeyMode mode;
    } cases[] = {
        {0x0000, FunctionKeyMode::None},     {0x0004, FunctionKeyMode::PageJump},
        {0x0008, FunctionKeyMode::BuiltIn},  {0x000C, FunctionKeyMode::BuiltIn},
        {0x0224, FunctionKeyMode::PageJump}, // the placement default
        {0x0003, FunctionKeyMode::None},     {0xFFF3, FunctionKeyMode::None},
    };
    for (const auto &c : cases)
        EXPECT_EQ(functionKeyMode(c.wordD), c.mode) << c.wordD;
}

TEST(FunctionKeyRules, WordDCarriesOnlyTheDialogsFourBits)
{
    const struct
    {
        bool transparent, password;
        FunctionKeyMode mode;
        std::uint16_t wordD;
    } cases[] = {
        {false, false, FunctionKeyMode::None, 0},    {true, false, FunctionKeyMode::PageJump, 5},
        {false, true, FunctionKeyMode::BuiltIn, 10}, {true, true, FunctionKeyMode::BuiltIn, 11},
        {true, true, FunctionKeyMode::None, 3},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(functionKeyWordD(c.transparent, c.password, c.mode), c.wordD);
        EXPECT_EQ(functionKeyMode(c.wordD), c.mode);
    }
}

TEST(FunctionKeyRules, EntriesFifteenAndSixteenFixTheirCaptions)
{
    const struct
    {
        int function;
        bool editable;
        const char16_t *one, *two;
    } cases[] = {
        {0, true, u"", u""},       {7, true, u"", u""}, // "LCD 反色" keeps the texts
        {14, true, u"", u""},      {15, false, u"拼音输入", u"Abc输入"},
        {16, false, u"开", u"ON"}, {17, false, u"", u""},
        {255, false, u"", u""},
    };
    for (const auto &c : cases) {
        const FunctionCaptions captions = functionCaptions(c.function);
        EXPECT_EQ(captions.editable, c.editable) << c.function;
        EXPECT_EQ(captions.languageOne, QString::fromUtf16(c.one)) << c.function;
        EXPECT_EQ(captions.languageTwo, QString::fromUtf16(c.two)) << c.function;
    }
}

} // namespace
} // namespace brevix
