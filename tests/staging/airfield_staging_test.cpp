/*
 * Runs the staging of airfields from a template folder into CFS3's facilities folder and checks
 * the choices made on the way. Year, terrain detail and night flags pick the template set, the
 * wind decides which runways are turned round, and the pilot's nation with the scripted random
 * numbers decides which aircraft names go in. Successful runs are compared with golden files that
 * hold both destinations, and failing runs are recognised by the message box, the log and
 * GDataFileError. The tests at the end call the single rules directly, which helps to place the
 * cause when a golden comparison fails.
 */
#include "staging/airfield_staging.h"

#include "golden.h"

#include "platform/text_file.h"
#include "support/same_path.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

// The box shows this one text for every failure, so the tests look for the actual cause in the
// log.
constexpr const char* FAILURE = "Populate Airfield Facility: Aircraft Set Up error";

// Every template set of the add-on, so a wrong choice of folder shows in the output.
const std::vector<std::string> SETS{"1914+",    "1914+Med",    "1914+Low",    "1917+",    "1917+Med",    "1917+Low"};

// The set name goes into the Facility line, so the output shows which template folder was read.
// Among the runway headings, 179 and 180 sit on either side of the wrap at 360 once turned, and
// the blanks around 290 must not stop it from being read as a number. The #fighters# entries come
// singly, as two in one line, and in upper case.
std::vector<std::string> alliedField(const std::string& set) {
    return {
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>",
        "<Facility Name=\"Bertangles\" Set=\"" + set + "\">",
        "  <Unit Type=\"Windsock\" Lat=\"N49*58'\" Angle=\"0\"/>",
        "  <Unit Type=\"airbase1600_grass\" Angle=\"340\"/>",
        "  <Unit Type=\"Airbase1600_Grass\" Angle=\" 290 \"/>",
        "  <Unit Type=\"airbase1600_grass\" Angle=\"110\"/>",
        "  <Unit Type=\"airbase1600_grass\" Angle=\"179\"/>",
        "  <Unit Type=\"airbase1600_grass\" Angle=\"180\"/>",
        "  <Unit Type=\"airbase1600_grass\" Angle=\"350\"/>",
        "  <Unit Type=\"#fighters#1\" Angle=\"45\"/>",
        "  <Unit Type=\"#fighters#2\" Angle=\"45\"/>",
        "  <Unit Type=\"#fighters#1\" Spare=\"#fighters#2\" Angle=\"45\"/>",
        "  <Unit Type=\"#FIGHTERS#1\" Angle=\"45\"/>",
        "  <Unit Type=\"Hangar\" Angle=\"0\"/>",
        "</Facility>",
        "<!-- nothing after the facility is copied -->",
    };
}

std::vector<std::string> axisField(const std::string& set) {
    return {
        "<Facility Name=\"Roucourt\" Set=\"" + set + "\">",
        "  <Unit Type=\"windsock\" Angle=\"270\"/>",
        "  <Unit Type=\"airbase1600_grass\" Angle=\"90\"/>",
        "  <Unit Type=\"#fighters#1\" Angle=\"0\"/>",
        "  <Unit Type=\"#fighters#2\" Angle=\"0\"/>",
        "</Facility>",
    };
}

// A source folder with both fields in every template set, CFS3's facilities
// folder with both destinations, and the three aircraft lists.
struct AirfieldInstall {
    // Both fields are put into all twelve folders, six sets by day and by night, so a wrong choice
    // still finds a file and is given away by the set name in it. The destinations begin with the
    // single line "old", which lets a test see whether a field was written at all.
    AirfieldInstall() {
        SharedState& s = t.state;
        s.GInstallDir = (dir.path() / "install").string() + "\\";
        s.GScenerySourceDir = (dir.path() / "ZU1Rezirav").string();
        for (const std::string& set : SETS) {
            for (const char* time : {"Day", "Night"}) {
                const std::string folder = "ZU1Rezirav/Facilities/" + set + "/" + time + "/";
                write(folder + "Bertangles.xml", alliedField(set + "\\" + time));
                write(folder + "Roucourt_ggeneric.xml", axisField(set + "\\" + time));
            }
        }
        write("install/Facilities/Bertangles.xml", {"old"});
        write("install/Facilities/Roucourt_ggeneric.xml", {"old"});
        spawnList("BritainSpawnableCraft.txt", {"Camel_SQ1", "Se5a_SQ1"});
        spawnList("FranceSpawnableCraft.txt", {"Spad13_SQ1"});
        spawnList("GermanySpawnableCraft.txt", {"Alb_DIII_SQ1", "Fokker_DR1_SQ1", "Pfalz_D3_SQ1"});
    }

    void write(const std::string& relative, const std::vector<std::string>& lines) {
        dir.write(relative, joinCrlf(lines));
    }
    void spawnList(const std::string& name, const std::vector<std::string>& names) {
        std::vector<std::string> lines{std::to_string(names.size())};
        lines.insert(lines.end(), names.begin(), names.end());
        write("install/Campaigns/CampaignData/" + name, lines);
    }
    // Both destinations, one after the other, as a golden file holds them.
    std::string staged() const {
        return "== Bertangles.xml\r\n" + dir.read("install/Facilities/Bertangles.xml") +
               "== Roucourt_ggeneric.xml\r\n" + dir.read("install/Facilities/Roucourt_ggeneric.xml");
    }
    std::vector<std::string> boxes() const { return t.ui.texts("messageBox"); }

    test::TempDir dir;
    test::TestContext t;
};

// Inheriting the install lets the test bodies use dir, t and the helpers directly, since TEST_F
// derives each test from this class.
class AirfieldStaging : public ::testing::Test, protected AirfieldInstall {};

// 1916, no terrain detail and both night flags together lead to 1914+Low and Night, the folder
// that the log line must name.
TEST_F(AirfieldStaging, BritishPilotIn1916AtNightOnLowDetail) {
    SharedState& s = t.state;
    s.GYear = 1916;
    s.GTerrainDetailNone = true;
    s.GCampaignNightFlight = s.GQCNight = true;
    s.GPlayerNation = "Britain";
    s.GSquadronCraftVariant = "Se5a_Sqd";
    s.GWindDirection = 200;  // runways at 290 and 110 lie exactly 90 degrees off and stay
    // The enemy's parked aircraft: 0.75 x 2 = 1.5 rounds to the even 2, the third name.
    t.random.script({0.0f, 0.75f});

    Stage_Airfields(t.context);

    EXPECT_EQ(staged(), test::golden("airfields_british_1916_low_night.txt", staged()));
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(s.GDataFileError);
    EXPECT_EQ(t.ui.texts("notice"), std::vector<std::string>{"Setting Up Airfields...."});
    const std::string sep = test::separatorOf(s.GScenerySourceDir);
    const std::string expectedLog = "**Facilities Edited and Copied!! From: " + s.GScenerySourceDir + sep +
                                    "Facilities" + sep + "1914+Low" + sep + "Night";
    EXPECT_EQ(t.log.held(), std::vector<std::string>{expectedLog});
}

// Night needs the campaign flag as well, so the quick combat flag alone still gives Day.
// GTerrainDetailNone has to be cleared because it takes precedence over GTerrainDetailNormal.
TEST_F(AirfieldStaging, FrenchPilotWithTheQuickCombatNightAloneFliesByDay) {
    SharedState& s = t.state;
    s.GYear = 1918;
    s.GTerrainDetailNone = false;
    s.GTerrainDetailNormal = true;
    s.GQCNight = true;
    s.GPlayerNation = "France";
    s.GSquadronCraftVariant = "Spad13_Sqd";
    s.GWindDirection = 10;  // the runway at 350 is 20 degrees off and stays
    t.random.script({0.5f, 0.99f});

    Stage_Airfields(t.context);

    EXPECT_EQ(staged(), test::golden("airfields_french_1918_medium_day.txt", staged()));
    EXPECT_FALSE(s.GDataFileError);
}

// For a German pilot the Allied field takes its names from the British list, which is written here
// with a count of 0. With the wind at 0, a turned runway gains 180 degrees and wraps at 360, so
// 180 becomes 0 and not 360.
TEST_F(AirfieldStaging, GermanPilotsEnemyFieldsTakeCratesFromAnEmptyList) {
    SharedState& s = t.state;
    s.GYear = 1917;
    s.GTerrainDetailNone = false;
    s.GPlayerNation = "Germany";
    s.GSquadronCraftVariant = "Alb_DIII_Sqd";
    s.GWindDirection = 0;  // 180 turns to 0, 179 to 359
    spawnList("BritainSpawnableCraft.txt", {});

    Stage_Airfields(t.context);

    EXPECT_EQ(staged(), test::golden("airfields_german_1917_high_day.txt", staged()));
    // The draws are made for the empty list too.
    EXPECT_EQ(t.random.draws(), 3);
}

// Izel is handled between Bertangles and Roucourt, so the three destinations show the run before,
// at and after the failure. Bertangles is already replaced, Izel keeps its old text because its
// end is missed before anything is written, and Roucourt is not reached.
TEST_F(AirfieldStaging, AFileWithoutItsEndStopsTheRunBeforeItIsWritten) {
    SharedState& s = t.state;
    s.GYear = 1917;
    s.GPlayerNation = "Britain";
    s.GWindDirection = 0;
    std::vector<std::string> cut = alliedField("cut");
    // Removes the trailing comment and the </Facility> line before it, which leaves 14 of the 16
    // lines.
    cut.resize(cut.size() - 2);
    write("ZU1Rezirav/Facilities/1917+Low/Day/Izel.xml", cut);
    write("install/Facilities/Izel.xml", {"old"});

    Stage_Airfields(t.context);

    EXPECT_NE(dir.read("install/Facilities/Bertangles.xml"), "old\r\n");
    EXPECT_EQ(dir.read("install/Facilities/Izel.xml"), "old\r\n");
    EXPECT_EQ(dir.read("install/Facilities/Roucourt_ggeneric.xml"), "old\r\n");
    EXPECT_TRUE(s.GDataFileError);
    EXPECT_EQ(boxes(), std::vector<std::string>{FAILURE});
    ASSERT_EQ(t.log.held().size(), 2u);
    EXPECT_EQ(t.log.held()[1].rfind("!!" + std::string(FAILURE), 0), 0u);
    EXPECT_NE(t.log.held()[1].find("Izel.xml"), std::string::npos);
}

// Each install would otherwise succeed with 1917+Low by day, which is why the broken templates are
// written into that folder. The German list is needed even for a British pilot, because the Axis
// field draws on it. The windsock case spells its attribute angle, which does not count as Angle,
// and its message numbers lines from 1.
TEST(AirfieldStagingFailure, StopsWithTheMessageTheLogLineAndTheFlag) {
    struct Case {
        const char* what;
        std::function<void(AirfieldInstall&)> spoil;
        const char* logged;  // part of the "!!" line
    };
    const std::vector<Case> cases{
        {"no template folder", [](AirfieldInstall& f) { f.t.state.GYear = 1913; f.t.state.GScenerySourceDir += "x"; },
         "does not exist"},
        {"no aircraft list", [](AirfieldInstall& f) { std::filesystem::remove(f.dir.path() / "install/Campaigns/CampaignData/GermanySpawnableCraft.txt"); },
         "cannot be read"},
        {"a list of 101 names", [](AirfieldInstall& f) { f.spawnList("BritainSpawnableCraft.txt", std::vector<std::string>(101, "Camel_SQ1")); },
         "more than 100"},
        {"a list shorter than its count", [](AirfieldInstall& f) { f.write("install/Campaigns/CampaignData/BritainSpawnableCraft.txt", {"3", "Camel_SQ1"}); },
         "fewer names"},
        {"a windsock without its angle", [](AirfieldInstall& f) { f.write("ZU1Rezirav/Facilities/1917+Low/Day/Bertangles.xml", {"<Unit Type=\"Windsock\" angle=\"0\"/>", "</Facility>"}); },
         "windsock has no angle on line 1"},
        {"a heading that is no number", [](AirfieldInstall& f) { f.write("ZU1Rezirav/Facilities/1917+Low/Day/Bertangles.xml", {"<Unit Type=\"airbase1600_grass\" Angle=\"north\"/>", "</Facility>"}); },
         "not a number"},
        {"a heading without its close", [](AirfieldInstall& f) { f.write("ZU1Rezirav/Facilities/1917+Low/Day/Bertangles.xml", {"<Unit Type=\"airbase1600_grass\" Angle=\"90\">", "</Facility>"}); },
         "not closed"},
        {"an airfield CFS3 does not have", [](AirfieldInstall& f) { std::filesystem::remove(f.dir.path() / "install/Facilities/Bertangles.xml"); },
         "CFS3 has no facility"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AirfieldInstall f;
        f.t.state.GYear = 1917;
        f.t.state.GPlayerNation = "Britain";
        // Has to come after the year and nation are set, since the first case replaces the year.
        c.spoil(f);
        Stage_Airfields(f.t.context);
        EXPECT_TRUE(f.t.state.GDataFileError);
        EXPECT_EQ(f.boxes(), std::vector<std::string>{FAILURE});
        ASSERT_FALSE(f.t.log.held().empty());
        const std::string& last = f.t.log.held().back();
        EXPECT_EQ(last.rfind("!!", 0), 0u) << last;
        EXPECT_NE(last.find(c.logged), std::string::npos) << last;
    }
}

// The last row sets both detail flags, and the one for no detail wins. Rows three and four each
// set a single night flag, and both give Day.
TEST(AirfieldRules, TheSourceFolderFollowsYearDetailAndNight) {
    struct Case {
        int year;
        bool normal, none, campaignNight, qcNight;
        const char* folder;
    };
    const std::vector<Case> cases{
        {1916, false, true, true, true, "\\Facilities\\1914+Low\\Night"},
        {1917, false, false, false, false, "\\Facilities\\1917+\\Day"},
        {1918, true, false, true, false, "\\Facilities\\1917+Med\\Day"},
        {1915, true, true, false, true, "\\Facilities\\1914+Low\\Day"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        SharedState s;
        s.GYear = c.year;
        s.GTerrainDetailNormal = c.normal;
        s.GTerrainDetailNone = c.none;
        s.GCampaignNightFlight = c.campaignNight;
        s.GQCNight = c.qcNight;
        EXPECT_EQ(airfieldSourceFolder(s), c.folder);
    }
}

// The side comes from the file name, with the case of ggeneric ignored. An Allied field uses the
// French list for the USA and the British one even for a German pilot. The list names come back in
// lower case while the install writes them in mixed case, so opening them must not depend on case.
TEST(AirfieldRules, SidesAndTheirAircraftLists) {
    EXPECT_EQ(facilitySide("Roucourt_GGeneric.xml"), FacilitySide::Axis);
    EXPECT_EQ(facilitySide("Bertangles.xml"), FacilitySide::Allied);
    EXPECT_EQ(spawnableListFor(FacilitySide::Axis, "Britain"), "germanyspawnablecraft.txt");
    EXPECT_EQ(spawnableListFor(FacilitySide::Allied, "France"), "francespawnablecraft.txt");
    EXPECT_EQ(spawnableListFor(FacilitySide::Allied, "USA"), "francespawnablecraft.txt");
    EXPECT_EQ(spawnableListFor(FacilitySide::Allied, "Germany"), "britainspawnablecraft.txt");
}

// The result is heading minus wind, brought into the range above -180 up to and including 180. 350
// - 10 = 340 becomes -20, 10 - 350 = -340 becomes 20, and 0 - 180 = -180 becomes 180, so exactly
// opposite directions have a single value.
TEST(AirfieldRules, TheWindAngleIsTakenOnTheCircle) {
    struct Case {
        int heading, wind, angle;
    };
    for (const Case& c : std::vector<Case>{{340, 200, 140}, {350, 10, -20}, {10, 350, 20}, {290, 200, 90},
                                           {110, 200, -90}, {180, 0, 180}, {0, 180, 180}, {45, 45, 0}}) {
        SCOPED_TRACE(std::to_string(c.heading) + " against " + std::to_string(c.wind));
        EXPECT_EQ(windAngle(c.heading, c.wind), c.angle);
    }
}

} // namespace
} // namespace qel
