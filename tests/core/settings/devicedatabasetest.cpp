#include "core/settings/devicedatabase.h"
#include "core/settings/devicehelp.h"
#include "core/settings/settingsrules.h"
#include "tests/support/tempfolder.h"
#include "tests/support/testpaths.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace brevix;

namespace {

QString shippedDatabase()
{
    return brevix::testing::buildDir() + QStringLiteral("/data/KXRes.Dat");
}

class ShippedDatabase : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(database.open().ok()); }
    DeviceDatabase database{shippedDatabase()};
};

TEST_F(ShippedDatabase, OffersAtLeastTwelveFamilies)
{
    const QStringList names = database.LoadDeviceSort();
    ASSERT_GE(names.size(), 12);
    EXPECT_EQ(names[4], QStringLiteral("Modbus RTU Master"));
    for (int i = 0; i < names.size(); ++i) {
        const DeviceList list = database.devicesOf(i);
        EXPECT_FALSE(list.words.empty()) << names[i].toStdString();
        EXPECT_GE(list.bits.size(), 2u) << names[i].toStdString(); // the alarm list needs two
        EXPECT_LE(list.words.size(), 8u);
        EXPECT_LE(list.bits.size(), 8u);
        for (const DeviceEntry &e : list.words)
            EXPECT_GT(e.maxNumber, 0) << names[i].toStdString() << " " << e.name.toStdString();
    }
}

TEST_F(ShippedDatabase, OctalNumberingFollowsXAndYWhereverTheListPutsThem)
{
    const int families = int(database.LoadDeviceSort().size());
    for (int family = 0; family < families; ++family) {
        const bool octalFamily = family == 0 || family == 1 || family == 2 || family == 11;
        const DeviceList list = database.devicesOf(family);
        int octalDevices = 0;
        for (int d = 0; d < int(list.bits.size()); ++d) {
            const DeviceEntry &e = list.bits[size_t(d)];
            const bool octal = isOctalBitDevice(family, list, d);
            EXPECT_EQ(octal, octalFamily && (e.name == "X" || e.name == "Y"))
                << family << " " << e.name.toStdString();
            if (!octal)
                continue;
            ++octalDevices;
            for (QChar c : e.maxText)
                EXPECT_LE(c.digitValue(), 7) << family; // written in octal digits
        }
        EXPECT_EQ(octalDevices, octalFamily ? 2 : 0) << family;
    }
    EXPECT_FALSE(isOctalBitDevice(0, database.devicesOf(0), 99));
}

TEST_F(ShippedDatabase, HexadecimalRelaysReachTheirHighestNumberReadAsHexadecimal)
{
    // Panasonic relay numbers end in a hexadecimal digit: R511F and L127F are the last ones.
    const DeviceList list = database.devicesOf(3);
    const auto highest = [&list](const char *name) {
        for (const DeviceEntry &e : list.bits)
            if (e.name == QLatin1String(name))
                return e;
        return DeviceEntry{};
    };
    for (const auto &[name, text] : {std::pair{"R", "511F"}, std::pair{"L", "127F"},
                                     std::pair{"X", "109F"}, std::pair{"Y", "109F"}}) {
        const DeviceEntry e = highest(name);
        EXPECT_EQ(e.dataBit, -1) << name;
        EXPECT_EQ(e.maxNumber, QString::fromLatin1(text).toInt(nullptr, 16)) << name;
        EXPECT_EQ(deviceRangeText(e), QStringLiteral("0 ~ ") + QString::fromLatin1(text)) << name;
    }
}

TEST_F(ShippedDatabase, SpecialBitAddressingFitsSixteenBits)
{
    // Protocols 4 and 6 address word.bit devices as register * 16 + bit, 7 as byte * 8 + bit.
    struct Rule
    {
        int family;
        int factor;
    };
    for (Rule rule : {Rule{4, 16}, Rule{6, 16}, Rule{7, 8}}) {
        const DeviceList list = database.devicesOf(rule.family);
        for (size_t d = 1; d < list.bits.size(); ++d) {
            const bool special = rule.family != 6 || d == 1 || d == 2;
            if (special) {
                EXPECT_GT(list.bits[d].dataBit, 0) << rule.family << " " << d;
                EXPECT_LE(list.bits[d].maxNumber * rule.factor + rule.factor - 1, 65535)
                    << rule.family;
            }
        }
    }
}

TEST(DeviceDatabaseFile, MissingFileIsAClearFailureAndCreatesNothing)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("none.Dat"));
    DeviceDatabase database(path);
    const Result r = database.open();
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.message().en.contains(QStringLiteral("device database")));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(database.LoadDeviceSort().isEmpty());
}

TEST_F(ShippedDatabase, ProInitializeFillsListsAndStatusTexts)
{
    Project project;
    project.resetToNew();
    project.settings().Height[0] = 0;
    project.settings().LongA[12] = 1; // RS485 mode left from another port
    project.settings().LongA[13] = 5;
    project.settings().LongA[10] = 60000;
    const InitializedSettings s = ProInitialize(project.settings(), database);
    EXPECT_EQ(s.lists.link[0].firstWordName(), QStringLiteral("D"));
    EXPECT_EQ(project.settings().LongA[12], 0);
    EXPECT_EQ(project.settings().LongA[13], 0);
    EXPECT_EQ(project.settings().LongA[10], s.lists.firstWordMax());
    EXPECT_EQ(s.statusModel, QStringLiteral(" Miral(320*240)"));
    EXPECT_TRUE(s.statusLink1.startsWith(QStringLiteral(" Mitsubishi FX1S/FX1N/FX2N ( 57600 ")));
}

} // namespace
