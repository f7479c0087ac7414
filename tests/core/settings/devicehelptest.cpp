#include "core/settings/devicehelp.h"

#include <gtest/gtest.h>

using namespace brevix;

TEST(DeviceHelp, RangeTextFollowsTheNumbering)
{
    struct Case
    {
        DeviceEntry device;
        const char *expected;
    };
    const Case cases[] = {
        {{QStringLiteral("D"), QStringLiteral("8255"), 8255, 0}, "0 ~ 8255"},
        {{QStringLiteral("X"), QStringLiteral("377"), 377, 0}, "0 ~ 377"}, // octal as written
        {{QStringLiteral("R"), QStringLiteral("255"), 255, 15}, "0.0 ~ 255.15"},
        {{QStringLiteral("WR"), QStringLiteral("1023"), 1023, -1}, "0 ~ 3FF"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(deviceRangeText(c.device).toStdString(), c.expected) << c.expected;
}

TEST(DeviceHelp, PageListsEveryDeviceInTheChosenLanguageAndEscapesNames)
{
    DeviceList list;
    list.words.push_back({QStringLiteral("D"), QStringLiteral("8255"), 8255, 0});
    list.bits.push_back({QStringLiteral("M<x>"), QStringLiteral("7679"), 7679, 0});
    const QString zh = deviceHelpPage(4, QStringLiteral("FX & co"), list, Language::Chinese);
    EXPECT_TRUE(zh.contains(QStringLiteral("<h1>FX &amp; co</h1>")));
    EXPECT_TRUE(zh.contains(QStringLiteral("<td>D</td><td>0 ~ 8255</td>")));
    EXPECT_TRUE(zh.contains(QStringLiteral("<td>M&lt;x&gt;</td><td>0 ~ 7679</td>")));
    EXPECT_TRUE(zh.contains(QStringLiteral("位设备")));

    list.bits.clear();
    const QString en = deviceHelpPage(4, QStringLiteral("FX"), list, Language::English);
    EXPECT_TRUE(en.contains(QStringLiteral("Word devices (registers)")));
    EXPECT_TRUE(en.contains(QStringLiteral("<h2>Bit devices</h2>\n<p>None</p>")));
    EXPECT_EQ(deviceHelpFileName(4), QStringLiteral("Device4.htm"));
}

TEST(DeviceHelp, XAndYOfTheOctalFamiliesAreMarkedOctal)
{
    DeviceList list;
    for (const char *name : {"M", "S", "T", "X", "Y", "C"})
        list.bits.push_back({QString::fromLatin1(name), QStringLiteral("267"), 267, 0});
    list.words.push_back({QStringLiteral("D"), QStringLiteral("8255"), 8255, 0});
    const QString fx = deviceHelpPage(0, QStringLiteral("FX"), list, Language::English);
    EXPECT_TRUE(fx.contains(QStringLiteral("<td>X</td><td>0 ~ 267</td><td>octal numbers</td>")));
    EXPECT_TRUE(fx.contains(QStringLiteral("<td>Y</td><td>0 ~ 267</td><td>octal numbers</td>")));
    EXPECT_TRUE(fx.contains(QStringLiteral("<td>C</td><td>0 ~ 267</td><td>decimal numbers</td>")));
    EXPECT_TRUE(fx.contains(QStringLiteral("<td>D</td><td>0 ~ 8255</td><td>decimal numbers</td>")));
    // The same positions of a family without octal devices stay decimal.
    const QString modbus = deviceHelpPage(4, QStringLiteral("Modbus"), list, Language::English);
    EXPECT_FALSE(modbus.contains(QStringLiteral("octal")));
}
