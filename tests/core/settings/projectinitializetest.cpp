#include "core/settings/projectinitialize.h"
#include "core/settings/projectsettings.h"
#include "tests/support/devicefixture.h"
#include "tests/support/tempfolder.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>

using namespace brevix;

namespace {

class InitializeProject : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(writeDeviceFixture(database));
        project.resetToNew();
    }
    ProjectSettings settings() { return ProjectSettings(project.settings()); }
    TempFolder folder;
    QString database = folder.file(QStringLiteral("KXRes.Dat"));
    Project project;
};

struct PortCase
{
    int port, mode, perId;
    int wantMode, wantPerId;
};

class PortRuleTable : public InitializeProject, public ::testing::WithParamInterface<PortCase>
{
};

TEST_P(PortRuleTable, Rs232LinkHasOneControllerAfterInitialising)
{
    const PortCase c = GetParam();
    ProjectSettings s = settings();
    s.setLink1Port(c.port);
    s.setRs485IdMode(c.mode);
    s.setRegistersPerId(c.perId);
    const InitializeOutcome outcome = initializeProject(project.settings(), database);
    ASSERT_TRUE(outcome.result.ok());
    EXPECT_EQ(s.Rs485IdMode(), c.wantMode);
    EXPECT_EQ(s.RegistersPerId(), c.wantPerId);
    EXPECT_EQ(outcome.changed, c.mode != c.wantMode || c.perId != c.wantPerId);
}

INSTANTIATE_TEST_SUITE_P(Ports, PortRuleTable,
                         ::testing::Values(PortCase{0, 1, 9, 0, 0}, PortCase{0, 0, 0, 0, 0},
                                           PortCase{1, 1, 9, 1, 9}, PortCase{2, 1, 4, 1, 4}));

TEST_F(InitializeProject, BoundsFollowTheFamilysFirstWordDevice)
{
    ProjectSettings s = settings();
    s.setLinkDeviceSort(0, 0); // D..5000
    s.setFastReadLength(100);
    s.setFastReadStart(4950);
    s.setPageSwitchRegister(4000);
    const InitializeOutcome alpha = initializeProject(project.settings(), database);
    ASSERT_TRUE(alpha.result.ok());
    EXPECT_EQ(s.FastReadStart(), 4900);
    EXPECT_EQ(s.PageSwitchRegister(), 4000);
    EXPECT_EQ(alpha.initialized.lists.link[0].firstWordName(), QStringLiteral("D"));

    s.setLinkDeviceSort(0, 1); // DM..2000
    const InitializeOutcome beta = initializeProject(project.settings(), database);
    ASSERT_TRUE(beta.result.ok());
    EXPECT_TRUE(beta.changed);
    EXPECT_EQ(s.PageSwitchRegister(), 2000);
    EXPECT_EQ(s.FastReadStart(), 1900);
    EXPECT_EQ(beta.initialized.lists.link[0].firstWordName(), QStringLiteral("DM"));
}

// A database that cannot be read must not clamp every register bound to 0.
TEST_F(InitializeProject, UnreadableDatabaseChangesNothingAndNamesTheFile)
{
    ProjectSettings s = settings();
    s.setLink1Port(0);
    s.setRs485IdMode(1);
    s.setPageSwitchRegister(4000);
    const auto before = std::make_unique<ProjectRecord>(project.settings());
    const QString missing = folder.file(QStringLiteral("nothing here.Dat"));
    const InitializeOutcome gone = initializeProject(project.settings(), missing);
    EXPECT_FALSE(gone.result.ok());
    EXPECT_TRUE(gone.result.message().zh.contains(missing));
    EXPECT_TRUE(gone.result.message().en.contains(missing));
    EXPECT_EQ(std::memcmp(before.get(), &project.settings(), sizeof(ProjectRecord)), 0);

    s.setLinkDeviceSort(0, 2); // a family without devices
    const auto before2 = std::make_unique<ProjectRecord>(project.settings());
    const InitializeOutcome empty = initializeProject(project.settings(), database);
    EXPECT_FALSE(empty.result.ok());
    EXPECT_TRUE(empty.result.message().en.contains(database));
    EXPECT_EQ(std::memcmp(before2.get(), &project.settings(), sizeof(ProjectRecord)), 0);
}

TEST_F(InitializeProject, StatusTextsInBothLanguages)
{
    ProjectSettings s = settings();
    project.settings().WordA[0] = 0x47; // model 7 with a stored upper bit
    s.setLinkDeviceSort(0, 1);
    s.setLink1Baud(4);
    s.setLinkParity(0, 2);
    s.setLinkDataBits(0, 1);
    s.setLinkStopBits(0, 1);
    const QStringList families{QStringLiteral("Alpha"), QStringLiteral("Beta")};
    const SettingsStatusTexts zh =
        settingsStatusTexts(project.settings(), families, Language::Chinese);
    EXPECT_EQ(zh.model, QStringLiteral(" Halvo(480*272)"));
    EXPECT_EQ(zh.link1, QStringLiteral(" Beta ( 115200 偶数 7 b 2 b )"));
    const SettingsStatusTexts en =
        settingsStatusTexts(project.settings(), families, Language::English);
    EXPECT_EQ(en.link1, QStringLiteral(" Beta ( 115200 Even 7 b 2 b )"));
}

} // namespace
