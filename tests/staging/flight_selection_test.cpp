/*
 * Checks how the user selections file is prepared for a flight. Set_Seasons copies the master file
 * over the live one in the user folder, then rewrites the entries the flight decides, while
 * chooseMission picks the mission file they point to. Season, scenery and airfield staging is
 * passed in as a callback, which the fixture merely counts. Whole results are compared with golden
 * files; the failure tests check how much of the live copy was touched, what was shown and whether
 * GDataFileError was raised. The last test checks the table of rewriting rules.
 */
#include "staging/flight_selection.h"
#include "staging/flight_selection_table.h"

#include "golden.h"

#include "platform/text_file.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

// Expected for a missing master or live copy, and also when the closing line is not found in its
// exact form.
constexpr const char* NOT_FOUND =
    "UISEL file not found Check for path setup error in Mission Pilot Path - Goto Workshops and Reset CFS3!!";
constexpr const char* EXCEEDS = "Uisel File exceeds expected length...aborting - Goto Workshops and Reset CFS3!!";

// A master copy with every block and every entry the flight sets, some
// indented, an aircraft entry outside the blocks and a tail after the end.
std::vector<std::string> masterLines() {
    // Aircraft and Model recur in several blocks, and AmmoPct and FuelPct in two, so an entry can
    // be told apart only by the block it stands in. Some entries have a blank before the equals
    // sign. The closing tag must stay the last line but one, because the damaged-master test finds
    // it by that position.
    return {
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>",
        "<UserSelections>",
        "  <ScreenResolution type=\"string\" val=\"1024x768x32\"/>",
        "<Pilot type=\"uint\" val=\"1\"/>",
        "  <Aircraft type=\"string\" val=\"outside the blocks\"/>",
        "  <PayloadIdx type=\"uint\" val=\"3\"/>",
        "<AirbaseID type=\"string\" val=\"old\"/>",
        "  <AntiAircraft type=\"uint\" val =\"2\"/>",
        "  <EnemyGroundSkill type=\"uint\" val =\"2\"/>",
        "  <EnemySkill type=\"uint\" val =\"2\"/>",
        "  <MissionType type=\"uint\" val =\"2\"/>",
        "  <Position type=\"uint\" val=\"2\"/>",
        "  <TacticPosition type=\"uint\" val=\"2\"/>",
        "  <TimeOfDay type=\"uint\" val=\"2\"/>",
        "  <Weather type=\"string\" val=\"old\"/>",
        "  <WeatherFile type=\"string\" val=\"old.xml\"/>",
        "  <PlayerAircraft>",
        "    <Aircraft type=\"string\" val=\"old\"/>",
        "    <Model type=\"string\" val=\"old\"/>",
        "    <Wingmen type=\"uint\" val =\"2\"/>",
        "    <AmmoPct type=\"uint\" val=\"50\"/>",
        "    <FuelPct type=\"uint\" val=\"50\"/>",
        "  </PlayerAircraft>",
        "  <EnemyAircraft>",
        "    <Aircraft type=\"string\" val=\"old\"/>",
        "    <Model type=\"string\" val=\"old\"/>",
        "    <Quantity type=\"uint\" val=\"2\"/>",
        "    <Season type=\"uint\" val=\"0\"/>",
        "  </EnemyAircraft>",
        "  <EnemyBomber>",
        "    <Aircraft type=\"string\" val=\"old\"/>",
        "    <Model type=\"string\" val=\"old\"/>",
        "  </EnemyBomber>",
        "  <PlayerBomberEscort>",
        "    <Aircraft type=\"string\" val=\"old\"/>",
        "    <Model type=\"string\" val=\"old\"/>",
        "  </PlayerBomberEscort>",
        "  <Mission>",
        "    <MissionEnemyGroundSkill type=\"uint\" val=\"2\"/>",
        "    <MissionEnemySkill type=\"uint\" val=\"2\"/>",
        "    <MissionFile type=\"string\" val=\"old.xml\"/>",
        "    <MissionName type=\"string\" val=\"old\"/>",
        "    <Aircraft type=\"string\" val=\"old\"/>",
        "    <Model type=\"string\" val=\"old\"/>",
        "    <AmmoPct type=\"uint\" val=\"50\"/>",
        "    <FuelPct type=\"uint\" val=\"50\"/>",
        "  </Mission>",
        "  <MultiPlayer>",
        "    <MPPlayerName type=\"string\" val=\"Pilot\"/>",
        "  </MultiPlayer>",
        "</UserSelections>",
        "<!-- a tail CFS3 never reads -->",
    };
}

// The master copy in the install and a live copy in CFS3's per-user folder,
// spelled in another case.
struct UiselInstall {
    // Sets up a campaign flight for a British pilot, which tests then change field by field. The
    // live copy starts with a text no master contains, so a test can see at once whether it was
    // overwritten.
    UiselInstall() {
        SharedState& s = t.state;
        s.GInstallDir = (dir.path() / "install").string() + "\\";
        s.GUserDataDir = (dir.path() / "user").string();
        s.GPlayerNation = "Britain";
        s.GHomeFieldKey = "Bertangles";
        s.GPlayerPayload = 0;
        s.GAmmoPercentage = 100;
        s.GFuelPercentage = 100;
        s.GWeatherName = "QELDynamicWeather";
        s.GWeatherText = "QELDynamicMissionWeather.xml";
        s.GSquadronCraftVariant = "Se5a_Sqd";
        s.GEnemyCraftVariant = "Alb_DIII_SQ1";
        s.GQCEnemyBomberModel = "hannover_QC1";
        s.GQCBomberEscortModel = "Se5a_QC1";
        master(masterLines());
        dir.write("user/UISEL.xml", "live before the flight\r\n");
    }

    // Writes over the master made by the constructor, so a test can put in a damaged one before
    // run().
    void master(const std::vector<std::string>& lines) {
        dir.write("install/Campaigns/CampaignData/Default/uisel.xml", joinCrlf(lines));
    }
    std::string live() const { return dir.read("user/UISEL.xml"); }
    // The callback only counts its runs, so none of the files that the real staging needs have to
    // exist here.
    void run() {
        Set_Seasons(t.context, [this] { ++staged; });
    }
    std::vector<std::string> boxes() const { return t.ui.texts("messageBox"); }

    test::TempDir dir;
    test::TestContext t;
    int staged = 0;  // runs of the season, scenery and airfield staging
};

// The fixture is a base class, so the TEST_F bodies use its members directly. The plain TESTs
// create a UiselInstall for each case instead, because every case needs fresh files and state.
class FlightSelection : public ::testing::Test, protected UiselInstall {};

TEST_F(FlightSelection, TheCampaignFlight) {
    run();
    EXPECT_EQ(live(), test::golden("uisel_campaign.xml", live()));
    EXPECT_EQ(staged, 1);
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(t.state.GDataFileError);
    EXPECT_EQ(t.state.GMissionName, "QEL_Camp_Mission");
    // Exactly two calls: the notice is put up, then closed. The count is asserted first because
    // both entries are indexed below.
    ASSERT_EQ(t.ui.calls.size(), 2u);
    EXPECT_EQ(t.ui.calls[0].text, "Setting Uisel....");
    EXPECT_EQ(t.ui.calls[1].kind, "closeNotice");
}

TEST_F(FlightSelection, TheMainMenusQuickCombat) {
    SharedState& s = t.state;
    s.GSingleMissionMode = true;
    // Together with single mission mode, this exact name selects the quick combat mission instead
    // of a scenario.
    s.GScenarioFile = "QEL_QC_Mission.xml";
    s.GPlayerAircraft = "Camel_QC1";
    s.GEnemyCraftVariant = "Alb_DIII_QC1";
    s.GPlayerPayload = 2;
    s.GAmmoPercentage = 55;
    s.GFuelPercentage = 75;
    // The three skill types hold 2, 3 and 4, and the two wingmen counts below 3 and 6, so a value
    // taken from the wrong field differs from the right one.
    s.GFlakSkillType = 2;
    s.GEnemyGroundSkillType = 3;
    s.GEnemyPilotSkillType = 4;
    s.GQCType = 1;
    s.GQCLocationType = 5;
    s.GColdSeason = 1;
    s.GQCSituationType = 2;
    s.GQCTODType = 4;
    s.GQCNumWingmen = 3;
    s.GQCEnemyNumWingmen = 6;
    run();
    EXPECT_EQ(live(), test::golden("uisel_quick_combat.xml", live()));
}

TEST_F(FlightSelection, ABritishScenarioInTheSimulatorsQuickCombatMode) {
    SharedState& s = t.state;
    s.GSingleMissionMode = true;
    // Single mission mode is on as well; this flag is what sets the simulator's own quick combat
    // apart from the main menu's.
    s.GCFS3QCMode = true;
    s.GScenarioFile = "Cambrai Dawn.xml";
    s.GPlayerAircraft = "Camel_QC1";
    s.GHomeFieldKey = "Izel & Marieux";  // escaped, so the entry stays one attribute
    run();
    EXPECT_EQ(live(), test::golden("uisel_british_scenario.xml", live()));
}

TEST(FlightSelectionMission, TheMissionChosen) {
    struct Case {
        bool singleMission;
        const char* scenario;
        const char* path;
        const char* name;
    };
    // The campaign mission is used unless single mission mode is on and a scenario is named;
    // either one alone is not enough. The quick combat name is compared exactly: in small letters
    // it counts as an ordinary scenario and is looked for in the folder of the player's nation.
    const std::vector<Case> cases{
        {true, "", "\\Missions\\Historical\\QEL_Camp_Mission.xml", "QEL_Camp_Mission"},
        {false, "QEL_QC_Mission.xml", "\\Missions\\Historical\\QEL_Camp_Mission.xml", "QEL_Camp_Mission"},
        {false, "Cambrai.xml", "\\Missions\\Historical\\QEL_Camp_Mission.xml", "QEL_Camp_Mission"},
        {true, "QEL_QC_Mission.xml", "\\Missions\\Historical\\QEL_QC_Mission.xml", "QEL QC Mission...."},
        {true, "qel_qc_mission.xml", "\\Missions\\Scenarios\\Britain\\qel_qc_mission.xml", "QEL Selected Mission...."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scenario) + (c.singleMission ? " in single mode" : " in the campaign"));
        SharedState s;
        s.GPlayerNation = "Britain";
        s.GSingleMissionMode = c.singleMission;
        s.GScenarioFile = c.scenario;
        const auto mission = chooseMission(s);
        // The result may be empty, so it is asserted before it is dereferenced.
        ASSERT_TRUE(mission);
        EXPECT_EQ(mission->path, c.path);
        EXPECT_EQ(mission->name, c.name);
    }
}

TEST(FlightSelectionMission, AScenarioNameThatLeavesItsFolderIsRefused) {
    // A scenario must be a bare file name. Steps upward, subfolders with either slash and a drive
    // prefix are all refused, even where the path would lead to a real mission.
    for (const char* name : {"..\\..\\Historical\\QEL_Camp_Mission.xml", "..", "Germany\\Bloody April.xml",
                             "Germany/Bloody April.xml", "C:Cambrai.xml"}) {
        SCOPED_TRACE(name);
        UiselInstall f;
        f.t.state.GSingleMissionMode = true;
        f.t.state.GScenarioFile = name;
        f.run();
        EXPECT_TRUE(f.t.state.GDataFileError);
        // The refusal comes before any work: the staging has not run and the live copy still holds
        // its first text.
        EXPECT_EQ(f.staged, 0);
        EXPECT_EQ(f.live(), "live before the flight\r\n");
        ASSERT_EQ(f.boxes().size(), 1u);
        // The message names the refused scenario, so the player can tell which one is meant.
        EXPECT_NE(f.boxes()[0].find(name), std::string::npos);
    }
}

TEST_F(FlightSelection, TheOfficesTestRunStagesNothingButTheUserSelections) {
    // In a check run the callback is skipped, but the selections are still written, and they equal
    // those of the ordinary campaign flight.
    t.state.GCheckRunActive = true;
    run();
    EXPECT_EQ(staged, 0);
    EXPECT_EQ(live(), test::golden("uisel_campaign.xml", live()));
}

TEST(FlightSelectionFailure, ADamagedMasterLeavesItsUneditedCopyAndStopsTheFlight) {
    struct Case {
        const char* what;
        std::vector<std::string> master;
        const char* message;
    };
    std::vector<std::string> blank = masterLines();
    // The closing tag is the last line but one, before the tail comment. One blank in front of it
    // is enough for it not to be recognised.
    blank[blank.size() - 2] = " </UserSelections>";
    std::vector<std::string> endless(5000, "  <Filler/>");
    endless.push_back("</UserSelections>");
    for (const Case& c : std::vector<Case>{{"a closing line with a blank", blank, NOT_FOUND},
                                           {"a closing line beyond 5000 lines", endless, EXCEEDS}}) {
        SCOPED_TRACE(c.what);
        UiselInstall f;
        f.master(c.master);
        f.run();
        // The live copy equals the whole damaged master, which shows that the copy is made before
        // the lines are checked and that no entry was rewritten.
        EXPECT_EQ(f.live(), joinCrlf(c.master));
        EXPECT_EQ(f.boxes(), std::vector<std::string>{c.message});
        EXPECT_TRUE(f.t.state.GDataFileError);
        // The box is the last call and the notice was closed once, so the notice is gone before
        // the message appears.
        EXPECT_EQ(f.t.ui.calls.back().kind, "messageBox");
        EXPECT_EQ(f.t.ui.texts("closeNotice").size(), 1u);
    }
}

TEST_F(FlightSelection, AMissingCopyStopsTheFlightAndLeavesTheLiveCopyAlone) {
    std::filesystem::remove(dir.path() / "install/Campaigns/CampaignData/Default/uisel.xml");
    run();
    EXPECT_EQ(live(), "live before the flight\r\n");
    EXPECT_EQ(boxes(), std::vector<std::string>{NOT_FOUND});
    EXPECT_TRUE(t.state.GDataFileError);

    // The opposite case, in an install of its own: the master is there and the live copy is
    // missing. It must be reported and not created.
    UiselInstall noLive;
    std::filesystem::remove(noLive.dir.path() / "user/UISEL.xml");
    noLive.run();
    EXPECT_FALSE(std::filesystem::exists(noLive.dir.path() / "user/UISEL.xml"));
    EXPECT_EQ(noLive.boxes(), std::vector<std::string>{NOT_FOUND});
    EXPECT_TRUE(noLive.t.state.GDataFileError);
}

TEST(FlightSelectionRules, EveryRowIsNumberedAndWritesTheEntryItFinds) {
    int blanks = 0;
    for (size_t i = 0; i < FLIGHT_SELECTION_RULES.size(); ++i) {
        const FlightSelectionRule& rule = FLIGHT_SELECTION_RULES[i];
        SCOPED_TRACE(rule.number);
        EXPECT_EQ(rule.number, static_cast<int>(i) + 1);
        // The text a rule writes has to begin with the text it searches for, so that the rewritten
        // line still matches the same rule.
        EXPECT_EQ(rule.opening.rfind(rule.search, 0), 0u) << "the new line would not be found again";
        // The opening runs up to the quote that starts the value, or one dot further, so that the
        // value can follow directly.
        const bool endsValue = rule.opening.back() == '"' || rule.opening.ends_with("\".");
        EXPECT_TRUE(endsValue);
        EXPECT_NE(rule.value, nullptr);
        // Counts the openings with a blank before the equals sign; masterLines spells five entries
        // that way too.
        if (rule.opening.find("val =\"") != std::string_view::npos) ++blanks;
    }
    EXPECT_EQ(blanks, 5);  // CFS3's own spelling of five entries, kept
}

} // namespace
} // namespace qel
