// The demo's squadron lists, mission types, targets and front line, read
// through the program's own readers after the demo builder's copy (so as
// Windows-1252 with CRLF).

#include "demo_tree.h"
#include "encipher_step.h"

#include "data/front_lines.h"
#include "data/mission_brief_state.h"
#include "data/mission_targets.h"
#include "data/mission_type.h"
#include "data/sector_squadrons.h"
#include "data/squadron_pickers.h"
#include "platform/text_file.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace qel {
namespace {

// Each test gets its own copy of the demo install, because the framework builds a new fixture for
// every test. A test may therefore change files under dir, or values in the state and the brief,
// without touching the next one.
class MissionDemo : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // copyTree gives the number of files copied, so zero counts as a failure too. A fatal
        // failure in SetUp keeps the test body from running on an incomplete install.
        ASSERT_GT(demo::copyTree(QEL_DEMO_SOURCES "/install", dir.path() / "install", error), 0) << error;
        t.state.GCampaignDataDir = (dir.path() / "install").string() + "\\Campaigns\\CampaignData\\";
        // The airfields files come with the airfield data; a stand-in where they are missing.
        for (std::string country : {"Britain", "Germany"})
            for (std::string sector : SECTORS) {
                const auto file = dir.path() / "install" / "Campaigns" / "CampaignData" /
                                  (country + "Airfields" + sector + ".txt");
                if (!std::filesystem::exists(file))
                    dir.write("install/Campaigns/CampaignData/" + country + "Airfields" + sector + ".txt",
                              "1\r\n5\r\nField\r\nKEY\r\nN50*0'0\r\nE3*0'0\r\nEOR\r\n");
            }
    }

    // Checks both ways a reader reports trouble, the error flag and a call to the user interface,
    // then resets both. Without the reset, one failing combination would make all the later ones
    // in the loops fail as well.
    void expectNoError(const std::string& what) {
        EXPECT_FALSE(t.state.GMissionCreationError) << what;
        EXPECT_TRUE(t.ui.calls.empty()) << what << ": " << (t.ui.calls.empty() ? "" : t.ui.calls[0].text);
        t.ui.calls.clear();
        t.state.GMissionCreationError = false;
    }

    static constexpr std::array<const char*, 4> SECTORS{"Flanders", "Marne", "Verdun", "Alsace"};
    test::TempDir dir;
    test::TestContext t;
    MissionBriefState brief;
};

// Runs 448 combinations: 4 nations, 2 roles, 2 years, 4 sectors and 7 draws.
TEST_F(MissionDemo, EveryMissionTypeOfEveryNationFindsItsTargetInEverySector) {
    SharedState& s = t.state;
    s.GGermanAttitude = s.GAlliedAttitude = 7;
    s.GPayload1 = s.GPayload2 = 1;
    s.GAllegianceList1 = {"Britain", "France", "USA"};
    s.GAllegianceList0 = {"Germany"};
    for (std::string nation : {"Britain", "France", "USA", "Germany"}) {
        s.GPlayerNation = nation;
        // The side is the number of the allegiance list that holds the nation: 0 for Germany, 1
        // for the three in GAllegianceList1.
        s.GAllegianceSide = nation == "Germany" ? 0 : 1;
        for (std::string role : {"Fighter", "Bomber"})
            for (int year : {1917, 1918})
                for (const char* sector : SECTORS)
                    for (float rnd : {0.15f, 0.3f, 0.45f, 0.6f, 0.75f, 0.9f, 0.99f}) {
                        const std::string what = nation + " " + role + " " + std::to_string(year) + " " + sector +
                                                 " " + std::to_string(rnd);
                        s.GSquadronRole = role;
                        s.GSquadronRegion = sector;
                        s.GYear = year;
                        // The first draw is the one swept across the range; the second stays at
                        // 0.5.
                        t.random.script({rnd, 0.5f});
                        // The brief is shared by all combinations, and the branch for the
                        // alternative target below sets this flag. It has to be cleared here, or
                        // the next combination would start with the alternative already chosen.
                        brief.AlternativeTargetChosen = false;
                        ChooseMissionType(t.context, brief);
                        expectNoError(what);
                        ChooseTarget(t.context, brief);
                        expectNoError(what);
                        // A mission type may do without a target, but then it has to say so
                        // through NoTargetMission; an empty name alone is a failure.
                        EXPECT_TRUE(brief.NoTargetMission || !s.GTargetName.empty()) << what;
                        // The same mission type is asked for its target a second time, now with
                        // the alternative chosen. Here a name is required, with no allowance for a
                        // mission without a target.
                        if (brief.AlternativeTargetKind != "None") {
                            brief.AlternativeTargetChosen = true;
                            ChooseTarget(t.context, brief);
                            expectNoError(what + " alternative");
                            EXPECT_FALSE(s.GTargetName.empty()) << what;
                        }
                    }
    }
}

// England is not among SECTORS, so the sweep above does not reach it. Both the squadron's region
// and the flight's region are set to it here.
TEST_F(MissionDemo, AHomeDefenceSquadronFindsItsMissionsAndTargetsInEngland) {
    SharedState& s = t.state;
    s.GPlayerNation = "Britain";
    s.GPlayerSide = "Britain";
    s.GAllegianceSide = 1;
    s.GAllegianceList1 = {"Britain"};
    s.GSquadronRegion = "England";
    s.GFlightRegion = "England";
    for (int year : {1917, 1918})
        for (float rnd : {0.3f, 0.6f, 0.9f}) {
            const std::string what = std::to_string(year) + " " + std::to_string(rnd);
            s.GYear = year;
            t.random.script({rnd, 0.5f});
            brief.AlternativeTargetChosen = false;
            ChooseMissionType(t.context, brief);
            expectNoError(what);
            EXPECT_EQ(brief.MissionRole, "HomeDefence");
            ChooseTarget(t.context, brief);
            expectNoError(what);
            EXPECT_TRUE(brief.NoTargetMission || !s.GTargetName.empty()) << what;
            // The other friendly flight is picked from the same brief once the player's target is
            // chosen. In England it has to be marked as defending and still be given a target
            // name.
            PickFriendlyTarget(t.context, brief, "Fighter");
            expectNoError(what);
            EXPECT_TRUE(brief.FriendlyDefending);
            EXPECT_FALSE(brief.FriendlyTargetName.empty()) << what;
        }
}

// Covers the flights other than the player's: 2 sides, 4 sectors, 2 roles and 6 draws make 96
// combinations, each picking a friendly and an enemy target.
TEST_F(MissionDemo, OtherFlightsFindTargetsOnBothSidesOfEverySector) {
    SharedState& s = t.state;
    for (std::string side : {"Britain", "Germany"}) {
        s.GPlayerSide = side;
        s.GEnemyCountry = side == "Germany" ? "Britain" : "Germany";
        for (const char* sector : SECTORS)
            for (std::string role : {"Fighter", "Bomber"})
                for (float rnd : {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 0.99f}) {
                    const std::string what = side + " " + sector + " " + role + " " + std::to_string(rnd);
                    s.GFlightRegion = sector;
                    // One script serves both picks. The second draw runs against the first and the
                    // third is half of it, so 0.2 gives 0.2, 0.79 and 0.1; all three stay from 0
                    // up to 0.99.
                    t.random.script({rnd, 0.99f - rnd, rnd / 2});
                    PickFriendlyTarget(t.context, brief, role);
                    expectNoError(what);
                    // Unlike the player's own mission, these flights may not go without a target,
                    // on either side.
                    EXPECT_FALSE(brief.FriendlyNoTarget) << what;
                    EXPECT_FALSE(brief.FriendlyTargetName.empty()) << what;
                    PickEnemyTarget(t.context, brief, role);
                    expectNoError(what);
                    EXPECT_FALSE(brief.EnemyNoTarget) << what;
                    EXPECT_FALSE(brief.EnemyTargetName.empty()) << what;
                }
    }
}

TEST_F(MissionDemo, TheSquadronListsAndTheFrontLineRead) {
    for (std::string nation : {"Britain", "France", "USA", "Germany"})
        for (std::string role : {"Fighter", "Bomber"}) {
            t.state.GPlayerNation = nation;
            PickFriendlySquadronFromFile(t.context, role);
            expectNoError(nation + role);
        }
    // The loop leaves the nation at Germany, so it is set back before the British fighter list is
    // asked for a squadron by name.
    t.state.GPlayerNation = "Britain";
    PickFriendlySquadronFromFile(t.context, "Fighter");
    EXPECT_FALSE(t.state.GFriendlySquadron.empty());

    t.state.GYear = 1917;
    AppendFrontLines(t.context, brief);
    expectNoError("front line");
    // A search with rfind from position 0 can match only at the very start, so the front line
    // block has to be the first thing in the text.
    EXPECT_EQ(brief.MissionText.rfind("<FrontLine>\r\n", 0), 0u);
    EXPECT_NE(brief.MissionText.find("</FrontLine>\r\n"), std::string::npos);
    EXPECT_EQ(brief.MissionText, brief.MissionTextCopy);
}

} // namespace
} // namespace qel

namespace qel {
namespace {

// The squadrons the lists name, through their enciphered period files.
TEST_F(MissionDemo, TheSectorListsOfABritishPilotInTheMarneInJune1918) {
    const auto data = dir.path() / "install" / "Campaigns" / "CampaignData";
    for (std::string nation : {"Britain", "France", "USA", "Germany"})
        for (std::string role : {"Fighter", "Bomber"}) {
            // The first line of a list is passed over; each later one is a squadron's name and,
            // with .txt added, the name of its period file in ScratchPad. A single missing file
            // skips the whole test.
            auto lines = readTextLines(data / (nation + role + "Squadrons.txt"));
            ASSERT_TRUE(lines && !lines->empty());
            for (size_t i = 1; i < lines->size(); ++i)
                if (!std::filesystem::exists(data / "ScratchPad" / ((*lines)[i] + ".txt")))
                    GTEST_SKIP() << "the demo has no period file for " << (*lines)[i];
        }
    constexpr std::string_view KEY_BASE = "Abc123Def456Ghi789Jkl";
    std::string error;
    // The files are enciphered inside the temporary copy, so the demo sources stay plain. A
    // negative result means failure.
    ASSERT_GE(demo::encipherListed(QEL_DEMO_SOURCES "/enciphered.txt", dir.path() / "install", KEY_BASE, error), 0)
        << error;

    SharedState& s = t.state;
    // The readers have to use the same base the files were just enciphered with, or they could not
    // decipher them.
    s.GKeyBase = KEY_BASE;
    s.GDay = 1;
    s.GMonth = 6;
    s.GYear = 1918;
    s.GPlayerNation = "Britain";
    s.GPlayerSquadron = "56Sqn";
    s.GEnemyCountry = "Germany";
    s.GSquadronRegion = "Marne";
    ResolveFriendlyFighters(t.context);
    ResolveFriendlyBombers(t.context);
    ResolveEnemyFighters(t.context);
    ResolveEnemyBombers(t.context);
    // Checked once, after all four calls. For the two bomber lists this and the next line are the
    // only checks.
    EXPECT_FALSE(s.GSquadResolveError);
    EXPECT_TRUE(t.ui.calls.empty());
    // Too few in the Marne: the lists take the Flanders squadrons after them.
    EXPECT_EQ(s.GFriendlyFighterSquadCount, 3);
    // The entries are numbered from 1, so a count of 3 means indexes 1 to 3. The order is checked
    // as well as the names.
    EXPECT_EQ(s.GFriendlyFighterSquads[1], "27Aero");
    EXPECT_EQ(s.GFriendlyFighterSquads[2], "46Sqn");
    EXPECT_EQ(s.GFriendlyFighterSquads[3], "60Sqn");
    EXPECT_EQ(s.GEnemyFighterSquadCount, 2);
    EXPECT_EQ(s.GEnemyFighterSquads[1], "Jasta11");
    EXPECT_EQ(s.GEnemyFighterSquads[2], "JastaBoelcke");
}

} // namespace
} // namespace qel
