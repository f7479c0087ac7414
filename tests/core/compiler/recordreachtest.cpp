#include "core/compiler/recordreach.h"
#include "core/compiler/compilecheck.h"
#include "core/model/elementkind.h"
#include "tests/core/compiler/projectbuilder.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace brevix;
using namespace brevix::testing;

namespace {

// Eight bit and eight word devices on both links, named so a message shows which one it means.
DeviceLists eightDevices()
{
    DeviceLists lists;
    for (int i = 0; i < 8; ++i) {
        lists.link[0].bits.push_back({QStringLiteral("B%1").arg(i), "999", 999, 0});
        lists.link[0].words.push_back({QStringLiteral("W%1").arg(i), "999", 999, 0});
    }
    lists.link[1] = lists.link[0];
    return lists;
}

struct ReachCase
{
    const char *name;
    ElementKind kind;
    int device;
    int link;
    bool password;
    bool fits;
};

std::ostream &operator<<(std::ostream &os, const ReachCase &c)
{
    return os << c.name;
}

SlotValues withAddress(const ReachCase &c)
{
    SlotValues v = element(kindCode(c.kind));
    switch (c.kind) {
    case ElementKind::Register:
        v.ByteA = std::uint8_t(c.device << 4);
        v.WordD = c.password ? 2 : 0;
        break;
    case ElementKind::Lamp:
    case ElementKind::Picture:
    case ElementKind::BitSwitch:
    case ElementKind::TrendGraph:
    case ElementKind::BarGraph:
        v.ByteA = std::uint8_t((c.link << 7) | (c.device << 4));
        v.ByteB = c.password ? 1 : 0;
        break;
    default: // WordD-addressed kinds
        v.WordD = std::uint16_t((c.link << 11) | (c.device << 8));
        break;
    }
    return v;
}

class RecordReachTest : public ::testing::TestWithParam<ReachCase>
{
};

TEST_P(RecordReachTest, DeviceAndLinkFitTheRecordOrAreRefused)
{
    const ReachCase c = GetParam();
    const auto error = recordReachError(withAddress(c), eightDevices());
    EXPECT_EQ(!error.has_value(), c.fits);
    if (error && c.link == 0) {
        // The message names the device as the user picked it, in both languages.
        const QString device =
            QStringLiteral("%1%2")
                .arg(kindInfo(kindCode(c.kind))->address == AddressFamily::BitByte ? "B" : "W")
                .arg(c.device);
        EXPECT_TRUE(error->zh.contains(device)) << error->zh.toStdString();
        EXPECT_TRUE(error->en.contains(device)) << error->en.toStdString();
    }
}

using K = ElementKind;
INSTANTIATE_TEST_SUITE_P(
    Kinds, RecordReachTest,
    ::testing::Values(ReachCase{"lamp_device3", K::Lamp, 3, 1, false, true},
                      ReachCase{"lamp_device4", K::Lamp, 4, 0, false, false},
                      ReachCase{"picture_device4", K::Picture, 4, 0, false, false},
                      ReachCase{"bitswitch_device3_link2", K::BitSwitch, 3, 1, false, true},
                      // The third device bit is the password bit, with or without a password.
                      ReachCase{"bitswitch_device4", K::BitSwitch, 4, 0, false, false},
                      ReachCase{"bitswitch_device7", K::BitSwitch, 7, 1, false, false},
                      ReachCase{"bitswitch_password_device3", K::BitSwitch, 3, 0, true, true},
                      ReachCase{"bitswitch_password_device4", K::BitSwitch, 4, 0, true, false},
                      ReachCase{"register_device1", K::Register, 1, 0, false, true},
                      // The second device bit is the password bit, with or without a password.
                      ReachCase{"register_device2", K::Register, 2, 0, false, false},
                      ReachCase{"register_device3", K::Register, 3, 0, false, false},
                      ReachCase{"register_password_device1", K::Register, 1, 0, true, true},
                      ReachCase{"register_password_device2", K::Register, 2, 0, true, false},
                      ReachCase{"dynamictext_device7_link2", K::DynamicText, 7, 1, false, true},
                      ReachCase{"asciichinese_device7", K::AsciiChinese, 7, 0, false, true},
                      ReachCase{"trend_device0", K::TrendGraph, 0, 0, false, true},
                      ReachCase{"trend_device1", K::TrendGraph, 1, 0, false, false},
                      ReachCase{"bar_link2", K::BarGraph, 0, 1, false, false},
                      ReachCase{"rectangle_device1", K::Rectangle, 1, 0, false, false},
                      ReachCase{"ellipse_link2", K::Ellipse, 0, 1, false, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RecordReachCheckTest, OutOfReachDeviceIsAnErrorNamingPageAndElement)
{
    Project project;
    project.resetToNew();
    SlotValues lamp = element(kindCode(K::Lamp));
    lamp.ByteA = 4 << 4; // the fifth bit device
    place(project, 1, 3, lamp);
    const CheckResult r = StartCheck(project, eightDevices());
    ASSERT_EQ(r.errorCount(), 1);
    EXPECT_EQ(r.rows[0].slot, 3);
    EXPECT_EQ(r.rows[0].pageCaption, QStringLiteral("1:Window1"));
    EXPECT_EQ(r.rows[0].typeName.en, QStringLiteral("Lamp"));
    EXPECT_TRUE(r.rows[0].message.en.contains(QStringLiteral("B4")));
}

TEST(RecordReachCheckTest, DeviceMissingFromTheListIsReportedOnce)
{
    Project project;
    project.resetToNew();
    DeviceLists lists = eightDevices();
    lists.link[0].bits.resize(2);
    SlotValues lamp = element(kindCode(K::Lamp));
    lamp.ByteA = 5 << 4;
    place(project, 1, 0, lamp);
    const CheckResult r = StartCheck(project, lists);
    ASSERT_EQ(r.errorCount(), 1);
    EXPECT_EQ(r.rows[0].message.en, QStringLiteral("Element type setting error!"));
}

} // namespace
