// Over every controller family of the shipped device database: every device an element dialog
// offers for a kind is either carried by that kind's compiled record (the panel reads back the
// device, link and password the editor stored) or refused by the compile check. A device the
// record cannot hold must never reach the panel as a different device.
#include "core/compiler/compilecheck.h"
#include "core/compiler/recordfields.h"
#include "core/compiler/recordreach.h"
#include "core/model/elementkind.h"
#include "core/settings/devicedatabase.h"
#include "core/settings/projectsettings.h"
#include "core/settings/settingsrules.h"
#include "tests/core/compiler/projectbuilder.h"
#include "tests/support/testpaths.h"

#include <gtest/gtest.h>

using namespace brevix;
using namespace brevix::testing;

namespace {

using K = ElementKind;

// Where a kind keeps its device address in the slot.
enum class AddressField { ByteA, WordD };

struct KindCase
{
    const char *name;
    K kind;
    bool bitDevices;    // offered the bit-device list, else the word-device list
    AddressField field; // ByteA: link bit 7, device bits 4..6; WordD: link bit 11, device 8..10
    bool hasLink;       // the register's ByteA bit 7 is its float format, not a link
    bool password;
};

const KindCase kKinds[] = {
    {"register", K::Register, false, AddressField::ByteA, false, false},
    {"register with password", K::Register, false, AddressField::ByteA, false, true},
    {"lamp", K::Lamp, true, AddressField::ByteA, true, false},
    {"picture", K::Picture, true, AddressField::ByteA, true, false},
    {"bit switch", K::BitSwitch, true, AddressField::ByteA, true, false},
    {"bit switch with password", K::BitSwitch, true, AddressField::ByteA, true, true},
    {"dynamic text", K::DynamicText, false, AddressField::WordD, true, false},
    {"dynamic text with password", K::DynamicText, false, AddressField::WordD, true, true},
    {"text by value", K::AsciiChinese, false, AddressField::WordD, true, false},
    {"trend graph", K::TrendGraph, false, AddressField::ByteA, true, false},
    {"bar graph", K::BarGraph, false, AddressField::ByteA, true, false},
    {"rectangle", K::Rectangle, false, AddressField::WordD, true, false},
    {"ellipse", K::Ellipse, false, AddressField::WordD, true, false},
};

struct Address
{
    int device = 0;
    int link = 0;
    bool password = false;
    bool operator==(const Address &) const = default;
};

Address addressOf(const KindCase &c, const SlotValues &v)
{
    Address a;
    if (c.field == AddressField::ByteA) {
        a.device = (v.ByteA >> 4) & 7;
        a.link = c.hasLink ? (v.ByteA >> 7) & 1 : 0;
    } else {
        a.device = (v.WordD >> 8) & 7;
        a.link = (v.WordD >> 11) & 1;
    }
    if (c.kind == K::BitSwitch)
        a.password = v.ByteB != 0;
    else if (c.kind == K::Register || c.kind == K::DynamicText)
        a.password = (v.WordD & 2) != 0;
    return a;
}

SlotValues elementAt(const KindCase &c, int device, int link)
{
    SlotValues v = element(int(c.kind));
    if (c.field == AddressField::ByteA)
        v.ByteA = std::uint8_t((link << 7) | (device << 4));
    else
        v.WordD = std::uint16_t((link << 11) | (device << 8));
    if (c.password) {
        if (c.kind == K::BitSwitch)
            v.ByteB = 1;
        else
            v.WordD |= 2;
    }
    if (c.kind == K::AsciiChinese)
        v.ByteA = 4; // string length
    return v;
}

// What the panel reads back from the record the builder writes: every packed word of the
// kind's record, encoded and taken apart with the same descriptions the simulator reads by.
Address compiledAddress(const KindCase &c, const SlotValues &v, int protocol)
{
    const RecordLayout *layout = recordLayout(v.Kind);
    SlotValues back;
    back.Kind = v.Kind;
    if (layout) {
        const RecordContext context{1, v.Kind, protocol};
        for (const RecordItem &item : layout->items) {
            if (item.type != ItemType::Word)
                continue;
            const std::uint32_t mask =
                item.bytes >= 4 ? 0xFFFFFFFFu : (1u << (8 * item.bytes)) - 1u;
            unpackWord(item.wordFields(), packWord(item.wordFields(), v, context) & mask, back);
        }
    }
    return addressOf(c, back);
}

bool checkRefuses(Project &project, const DeviceLists &lists)
{
    for (const CheckRow &row : StartCheck(project, lists).rows)
        if (row.severity == CheckSeverity::Error && row.page == 1 && row.slot == 0)
            return true;
    return false;
}

TEST(RecordReachTable, EveryOfferedDeviceIsCarriedByItsRecordOrRefusedByTheCheck)
{
    DeviceDatabase database(brevix::testing::buildDir() + QStringLiteral("/data/KXRes.Dat"));
    ASSERT_TRUE(database.open().ok());
    const int families = int(database.LoadDeviceSort().size());
    ASSERT_GE(families, 12);
    int carried = 0, refused = 0;
    for (int family = 0; family < families; ++family) {
        Project project;
        keepOnlyPages(project, {1});
        ProjectSettings settings(project.settings());
        settings.setLinkDeviceSort(0, family);
        settings.setLinkDeviceSort(1, family);
        settings.setSecondLinkUsed(true);
        const DeviceLists lists = loadDeviceLists(database, project.settings());
        const DeviceList &offered = lists.link[0];
        for (const KindCase &c : kKinds) {
            const int count = int(c.bitDevices ? offered.bits.size() : offered.words.size());
            // A register has no link to choose: its ByteA bit 7 is the float format.
            for (int link = 0; link < (c.hasLink ? 2 : 1); ++link) {
                for (int device = 0; device < count; ++device) {
                    const SlotValues v = elementAt(c, device, link);
                    place(project, 1, 0, v);
                    const bool fits = compiledAddress(c, v, family) == addressOf(c, v);
                    const bool refusedByCheck = checkRefuses(project, lists);
                    const RecordReach reach = recordReach(v);
                    const bool inReach = device < reach.devices && link < reach.links;
                    const std::string where =
                        "family " + std::to_string(family) + ", " + c.name + ", link " +
                        std::to_string(link + 1) + ", device " + std::to_string(device) + " (" +
                        (c.bitDevices ? offered.bits : offered.words)[size_t(device)]
                            .name.toStdString() +
                        ")";
                    // Not carried: the check must stop the build. Carried: nothing to refuse.
                    EXPECT_EQ(refusedByCheck, !fits) << where;
                    // The reach the dialogs and the check go by is the record's own.
                    EXPECT_EQ(inReach, fits) << where;
                    EXPECT_EQ(recordReachError(v, lists).has_value(), !fits) << where;
                    ++(fits ? carried : refused);
                }
            }
        }
    }
    // Both outcomes occur, so neither half of the table is vacuous.
    EXPECT_GT(carried, 0);
    EXPECT_GT(refused, 0);
}

TEST(RecordReachTable, TheDevicesPanelsAddressMostAreWithinTheNarrowestReach)
{
    // Lamps, pictures and bit switches reach bit devices 0..3, registers word devices 0..1.
    DeviceDatabase database(brevix::testing::buildDir() + QStringLiteral("/data/KXRes.Dat"));
    ASSERT_TRUE(database.open().ok());
    const struct
    {
        int family;
        QStringList words; // within a register's reach (the first two)
        QStringList bits;  // within a lamp's reach (the first four)
    } cases[] = {
        {0, {"D", "T"}, {"M", "S", "Y", "X"}},     {1, {"D", "R"}, {"M", "S", "Y", "X"}},
        {2, {"D", "R"}, {"M", "L", "Y", "X"}},     {3, {"DT", "SV"}, {"R", "X", "Y", "T"}},
        {4, {"4x", "3x"}, {"0x", "4x", "3x"}},     {5, {"R", "D"}, {"M", "S", "X", "Y"}},
        {6, {"D", "H"}, {"T", "CIO", "W", "C"}},   {7, {"VW", "T"}, {"T", "I", "Q", "M"}},
        {8, {"DM", "EM"}, {"R", "MR", "LR", "T"}}, {9, {"4x"}, {"0x", "4x"}},
        {10, {"4x", "3x"}, {"0x", "1x", "4x"}},    {11, {"D", "T"}, {"M", "S", "Y", "X"}},
    };
    for (const auto &c : cases) {
        const DeviceList list = database.devicesOf(c.family);
        QStringList words, bits;
        for (size_t d = 0; d < list.words.size() && d < 2; ++d)
            words << list.words[d].name;
        for (size_t d = 0; d < list.bits.size() && d < 4; ++d)
            bits << list.bits[d].name;
        EXPECT_EQ(words, c.words) << c.family;
        EXPECT_EQ(bits, c.bits) << c.family;
    }
}

} // namespace
