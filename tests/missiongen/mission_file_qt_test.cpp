/*
 * Builds whole missions with a real MissionGenerator and a few scripted steps, writes them to a
 * temporary folder and checks what is found there. CreateMissionFile must run first, as it leaves
 * the text in brief and the numbering in gen; WriteMissionFile then puts QEL_Camp_Mission.xml in
 * the mission folder. Some tests compare the file with golden texts or read it back through an XML
 * reader, and the last three look at repeated, failing and interrupted writes.
 */
#include "missiongen/mission_file.h"

#include "missiongen/mission_generator.h"
#include "platform/win1252.h"
#include "recording_steps.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace qel {
namespace {

namespace fs = std::filesystem;
using test::RecordingSteps;
using test::TempDir;

// What an XML reader makes of a mission file's bytes, read as Windows-1252:
// the texts of the elements asked for, or the reader's error.
struct XmlReading {
    // Empty when the whole text was well formed. What was read before an error stays in the two
    // maps.
    std::string error;
    std::map<std::string, std::vector<std::string>> attributes;  // "Element.Attribute" -> values in order
    std::map<std::string, std::string> texts;                     // element -> its text (last one)
};

// The bytes become Unicode for Qt and each value is turned back into Windows-1252, with its
// escapes undone, so results compare directly with the strings a test has set.
XmlReading readXml(std::string_view bytes) {
    XmlReading out;
    QXmlStreamReader xml(fromWin1252(bytes));
    while (!xml.atEnd()) {
        // An error also arrives here as a token that is no start element; atEnd() is true after it
        // and ends the loop.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const std::string name = xml.name().toString().toStdString();
        // Attributes are taken before the text, because readElementText moves the reader on to the
        // end tag. It also raises an error on a child element, so a stray tag inside a title or
        // overview is noticed.
        for (const auto& a : xml.attributes())
            out.attributes[name + "." + a.name().toString().toStdString()].push_back(toWin1252(a.value().toString()));
        if (name == "Title" || name == "SubTitle" || name == "Overview")
            out.texts[name] = toWin1252(xml.readElementText());
    }
    if (xml.hasError()) out.error = xml.errorString().toStdString();
    return out;
}

class MissionFileTest : public ::testing::Test {
protected:
    // A complete British mission, so that each test changes only what it is about. With weather
    // and activity at 1 the loops for other flights run two rounds each, but no action is set for
    // their steps here.
    MissionFileTest() {
        SharedState& s = t.state;
        s.GDateText = "9 April 1917";
        s.GHour = 7;
        s.GMinute = 5;
        s.GMissionDateText = "4/9/1917";
        s.GPlayerNation = "Britain";
        s.GPlayerSquadron = "No. 56 Squadron RFC";
        s.GMissionType = "Offensive Patrol";
        s.GSquadronCraftVariant = "SE5a_Sqd";
        s.GHomeFieldKey = "VERTGALAND";
        s.GWeatherText = "QELDynamicMissionWeather.xml";
        s.GFormationSpacing = 4;
        s.GSquadronRole = "Fighter";
        s.GWeatherAirFactor = 1;
        s.GFriendlyAirActivity = 1;
        s.GEnemyAirActivity = 1;
        brief.MissionDirective = "sweep";
        brief.MissionDetail = "Patrol the lines east of Arras.\r\n We must patrol the area for at least 18 minutes."
                              "\r\nGood Luck!";
        brief.TargetLatitude = "N50*22'12";
        brief.TargetLongitude = "E3*4'48.5";
        // The folder ends in backslash form although the test needs a POSIX system for fork.
        // WriteMissionFile has to bring that to the real directory made on the next line.
        gen.MissionFolder = (dir.path() / "Missions").string() + "\\Historical\\";
        fs::create_directories(dir.path() / "Missions" / "Historical");

        // Stand-ins for the flights: a player flight of two and an ace flight
        // of one, in the line forms; a front line; one spawn facility.
        steps.on("BuildPlayerFlight", [this] {
            std::string& m = brief.MissionText;
            m += airFormationLine({gen.NextAirFormationID, brief.MissionDirective, t.state.GPlayerNation, false, 2,
                                   0, t.state.GFormationSpacing});
            m += playerUnitLine(gen.NextUnitID++, t.state.GSquadronCraftVariant, 0);
            m += unitLine(gen.NextUnitID++, "se5a-viper_SQ1", "56 Sqn", "Airman", 2, 0);
            m += routeLine(gen.NextRouteID);
            m += waypointLine({"takeoff", 0, false, {}, false, "N50*29'43.2", "E2*36'0", 0});
            m += waypointLine({"\"startloop\"", 38, true, {}, false, brief.TargetLatitude, brief.TargetLongitude, 800});
            // The attack point names the target facility before its line exists. The counter is
            // raised only when that line is built below; raised earlier, the waypoint would say
            // 4000 and the facility 4001.
            m += waypointLine({"allweapons", 38, false, gen.NextTargetFacilityID, false, brief.TargetLatitude,
                               brief.TargetLongitude, 800});
            m += closingLine("Route") + closingLine("AirFormation");
            // Raised once the flight is closed: this flight has formation 6000 and route 5000, the
            // ace flight 6001 and 5001. Unit numbers rise with each unit instead, 9570 and 9571
            // here and 9572 for the ace.
            ++gen.NextAirFormationID;
            ++gen.NextRouteID;
            // Cleared because gen lives on between builds, and an old target would otherwise
            // return. The line waits here and not in MissionText, since the Facilities element is
            // opened only later, by the spawn step.
            gen.TargetFacilityText.clear();
            if (withTarget)
                gen.TargetFacilityText = targetFacilityLine(gen.NextTargetFacilityID++, t.state.GPlayerNation,
                                                            brief.TargetLatitude, brief.TargetLongitude);
        });
        steps.on("BuildFriendlyAceFlight", [this] {
            std::string& m = brief.MissionText;
            m += airFormationLine({gen.NextAirFormationID, "sweep", "Britain", true, 3, 0, t.state.GFormationSpacing});
            m += unitLine(gen.NextUnitID++, "SE5a_Ace1", acePilot, "McCudden", 3, 0);
            m += routeLine(gen.NextRouteID) + closingLine("Route") + closingLine("AirFormation");
            ++gen.NextAirFormationID;
            ++gen.NextRouteID;
        });
        steps.on("AppendFrontLines", [this] {
            brief.MissionText += "<FrontLine>\r\n<Point Lat=\"N51*08'00&quot;\" Lon=\"E2*45'00&quot;\"/>\r\n"
                                 "<Point Lat=\"N50*56'00&quot;\" Lon=\"E2*54'00&quot;\"/>\r\n</FrontLine>\r\n";
        });
        // Opens Facilities and leaves it open. The generator adds the target facility after the
        // spawn ones and closes the element.
        steps.on("BuildSpawnFacilities", [this] {
            gen.NextSpawnFacilityID = FIRST_SPAWN_FACILITY_ID;
            brief.MissionText += "<Facilities>\r\n";
            brief.MissionText += spawnFacilityLine(
                {gen.NextSpawnFacilityID++, 1, "N50*20'0", "E2*50'0", 0, "Britain", "FriendlyGround.spawns"});
        });
    }

    // The text comes from the disk and not from brief, so the write is tested too. The checks are
    // EXPECT because ASSERT cannot be used in a function that returns a value.
    std::string build() {
        generator.CreateMissionFile();
        EXPECT_FALSE(t.state.GMissionCreationError);
        EXPECT_TRUE(WriteMissionFile(t.context, brief, gen));
        return dir.read("Missions/Historical/QEL_Camp_Mission.xml");
    }

    // A golden file that is not there gives an empty string, so the comparison fails.
    static std::string golden(const std::string& name) {
        std::ifstream in(std::string(QEL_MISSIONGEN_GOLDEN) + "/" + name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // QEL_UPDATE_GOLDEN=1 rewrites the golden files from what the code makes now.
    static void expectGolden(const std::string& name, const std::string& text) {
        // The variable only has to be set; even 0 rewrites the file. The stream is a temporary and
        // closes with the statement, so the comparison below reads the new text and agrees with
        // it.
        if (std::getenv("QEL_UPDATE_GOLDEN")) {
            std::ofstream(std::string(QEL_MISSIONGEN_GOLDEN) + "/" + name, std::ios::binary) << text;
        }
        EXPECT_EQ(text, golden(name));
    }

    TempDir dir;
    test::TestContext t;
    MissionBriefState brief;
    MissionGeneratorState gen;
    // The steps and the generator are made from t, brief and gen and must stay below them, as
    // members are built in the order they are declared.
    RecordingSteps steps{brief, gen};
    MissionGenerator generator{t.context, brief, gen, steps, '.'};
    bool withTarget = true;
    std::string acePilot = "Capt. James";
};

TEST_F(MissionFileTest, AMissionWithATargetFacilityIsTheGoldenText) {
    const std::string text = build();
    expectGolden("mission_with_target.xml", text);
    // Checked beside the golden text, because a golden file rewritten from a malformed build would
    // still match that build.
    EXPECT_EQ(readXml(text).error, "");
}

TEST_F(MissionFileTest, WithoutATargetTheFacilitiesCloseAfterTheSpawnFacilities) {
    withTarget = false;
    const std::string text = build();
    expectGolden("mission_without_target.xml", text);
    EXPECT_EQ(readXml(text).error, "");
}

TEST_F(MissionFileTest, NamesWithAmpersandsAndAnglesAreReadBackAsTheyWere) {
    t.state.GPlayerSquadron = "Escadrille <N.3> & \"Cigognes\"";
    t.state.GMissionType = "Balloon Busting & more";
    // The escape ends at the t, which is no hex digit; a letter from a to f there would be taken
    // into the number.
    brief.MissionDetail = "Attack the <Drachen> at Douai & \xE9tain.";  // Windows-1252 "é"
    acePilot = "Georges \"Vieux\" <Guynemer> & Co";
    const XmlReading xml = readXml(build());
    ASSERT_EQ(xml.error, "");
    // Hour and minute carry no leading zeros, so 7 and 5 read 7:5.
    EXPECT_EQ(xml.texts.at("Title"), "Campaign Date: 9 April 1917 7:5 Flying for Britain in " + t.state.GPlayerSquadron);
    EXPECT_EQ(xml.texts.at("SubTitle"), t.state.GMissionType);
    EXPECT_EQ(xml.texts.at("Overview"), brief.MissionDetail);
    // The player's own unit has no PilotFirstName, so the list is the wingman's and then the
    // ace's, and the ace is last.
    EXPECT_EQ(xml.attributes.at("Unit.PilotFirstName").back(), acePilot);
    // The seconds sign after each position is part of the value.
    EXPECT_EQ(xml.attributes.at("Facility.Lat").back(), "N50*22'12\"");
}

// Both builds share gen, so equal numbers show that CreateMissionFile sets the counters back.
// Otherwise the second build's formations would begin at 6002.
TEST_F(MissionFileTest, EveryBuildNumbersItsElementsFromTheStart) {
    const XmlReading first = readXml(build());
    const XmlReading second = readXml(build());
    for (const XmlReading* xml : {&first, &second}) {
        EXPECT_EQ(xml->attributes.at("AirFormation.ID"), (std::vector<std::string>{"6000", "6001"}));
        EXPECT_EQ(xml->attributes.at("Route.ID"), (std::vector<std::string>{"5000", "5001"}));
        EXPECT_EQ(xml->attributes.at("Unit.ID"), (std::vector<std::string>{"9570", "9571", "9572"}));
        EXPECT_EQ(xml->attributes.at("Facility.ID"), (std::vector<std::string>{"9550", "4000"}));
    }
}

TEST_F(MissionFileTest, TwoWritesLeaveOneMissionWithTheSecondTextAndTheQuickCombatMissionGoes) {
    dir.write("Missions/Historical/qel_qc_mission.xml", "<Mission>quick</Mission>");
    dir.write("Missions/Historical/other.xml", "kept");
    build();
    EXPECT_FALSE(fs::exists(dir.path() / "Missions" / "Historical" / "qel_qc_mission.xml"));
    t.state.GPlayerSquadron = "No. 60 Squadron RFC";
    const std::string second = build();
    EXPECT_NE(second.find("in No. 60 Squadron RFC</Title>"), std::string::npos);
    // Twelve characters: ten for the closing tag and two for the line break that the write adds.
    EXPECT_EQ(second.substr(second.size() - 12), "</Mission>\r\n");
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path() / "Missions" / "Historical"))
        names.push_back(e.path().filename().string());
    // A directory is listed in no fixed order. Sorted by bytes, capitals come before small
    // letters. The full list also shows that no working file stays behind.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"QEL_Camp_Mission.xml", "other.xml"}));
    EXPECT_TRUE(t.ui.texts("messageBox").empty());
}

TEST_F(MissionFileTest, AWriteThatFailsKeepsTheOldMissionAndSaysSo) {
    const std::string first = build();
    // The folder given way to a file of its name: nothing can be written there.
    fs::rename(dir.path() / "Missions" / "Historical", dir.path() / "Missions" / "Kept");
    // A file in the folder's place stops the write even for root, whom permission bits would not
    // hold back.
    dir.write("Missions/Historical", "not a folder");
    // The build clears the error flag, so the flag checked below was raised by the write.
    generator.CreateMissionFile();
    EXPECT_FALSE(WriteMissionFile(t.context, brief, gen));
    EXPECT_TRUE(t.state.GMissionCreationError);
    ASSERT_FALSE(t.ui.calls.empty());
    EXPECT_EQ(t.ui.calls.back().text, "Campaign or Frontend Mission File was not created properly");
    EXPECT_EQ(t.ui.calls.back().icon, BoxIcon::Critical);
    // The old mission moved with its folder and must still hold the first text.
    EXPECT_EQ(dir.read("Missions/Kept/QEL_Camp_Mission.xml"), first);

    // A folder that was never set names no place at all.
    gen.MissionFolder.clear();
    t.state.GMissionCreationError = false;
    EXPECT_FALSE(WriteMissionFile(t.context, brief, gen));
    EXPECT_TRUE(t.state.GMissionCreationError);
}

TEST_F(MissionFileTest, AWriteKilledHalfwayLeavesTheOldMissionWhole) {
    const std::string old = build();
    // A mission large enough that the write is still going when it is killed.
    brief.MissionText = std::string(64 * 1024 * 1024, 'x');
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        WriteMissionFile(t.context, brief, gen);
        // Ends the child at once, so it does not go on into the remaining tests or flush output
        // copied from the parent.
        _exit(0);
    }
    // The pause only aims the kill into the write; a child that is slower or already done must
    // pass the same checks. Until waitpid collects it, its process number cannot go to another
    // process.
    usleep(20 * 1000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Whether the kill came before or after the rename, the mission is one
    // whole text: the old one or the new one, never a part.
    const std::string now = dir.read("Missions/Historical/QEL_Camp_Mission.xml");
    // EXPECT_EQ would print texts of 64 MB on a failure; the size is enough to tell a part from a
    // whole.
    EXPECT_TRUE(now == old || now == brief.MissionText + "\r\n") << now.size();
    if (WIFSIGNALED(status)) {
        // Nothing half-written is left beside it under the mission's name.
        for (const auto& e : fs::directory_iterator(dir.path() / "Missions" / "Historical"))
            EXPECT_NE(e.path().extension(), ".txt") << e.path();
    }
}

} // namespace
} // namespace qel
