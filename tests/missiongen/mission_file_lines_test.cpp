/*
 * Pins the exact text that the mission line builders return, by comparing each result with a
 * literal. The first test runs a table of line forms with plain values; the second takes values
 * that have to be escaped or scaled. No state is shared: a builder gets its arguments, and the
 * string it returns is all that is checked.
 */
#include "missiongen/mission_file_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace qel {
namespace {

// The strings are compared whole, so attribute order, spacing and the closing line break all
// count. The partner's escort point differs from the attack point in its fifth value, true, and
// expects two spaces before TargetID instead of one.
TEST(MissionFileLines, EveryFormComesOutInItsAttributeOrder) {
    struct Case {
        const char* name;
        // Holds its own text, so a row outlives the expression that built it. The expected side
        // can be a view, because it points at literals, which last for the whole run.
        std::string line;
        std::string_view expected;
    };
    // The last number of a formation is its spacing in tenths: 4 gives 0.4 and 8 gives 0.8. An
    // empty target leaves TargetID out. A target facility belongs to the other side: France gives
    // Germany with Target_Base_2, Germany gives Britain with Target_Base_1.
    const Case cases[] = {
        {"player formation", airFormationLine({6000, "sweep", "Britain", false, 2, 1, 4}),
         "<AirFormation ID=\"6000\" Directive=\"sweep\" Country=\"Britain\" Skill=\"2\" Payload=\"1\" "
         "FormType=\"fingertip\" OffsetScaleFactor=\"0.4\">\r\n"},
        {"other formation", airFormationLine({6001, "sweep", "Britain", true, 2, 0, 8}),
         "<AirFormation ID=\"6001\" Directive=\"sweep\" Country=\"Britain\" IsHidden=\"y\" Skill=\"2\" Payload=\"0\" "
         "FormType=\"fingertip\" OffsetScaleFactor=\"0.8\">\r\n"},
        {"player unit", playerUnitLine(9570, "SE5a_Sqd", 0),
         "<Unit ID=\"9570\" Type=\"SE5a_Sqd\" IsPlayer=\"y\" Payload=\"0\"/>\r\n"},
        {"other unit", unitLine(9574, "se5a-viper_SQ1", "56 Sqn", "Airman", 2, 0),
         "<Unit ID=\"9574\" Type=\"se5a-viper_SQ1\" PilotFirstName=\"56 Sqn\" PilotLastName=\"Airman\" Skill=\"2\" "
         "Payload=\"0\"/>\r\n"},
        {"route", routeLine(5001), "<Route ID=\"5001\">\r\n"},
        {"take-off", waypointLine({"takeoff", 0, false, {}, false, "N50*29'43.2", "E2*36'0", 0}),
         "<Waypoint Type=\"takeoff\" Speed=\"0\" IsWarpable=\"n\" Lat=\"N50*29'43.2&quot;\" Lon=\"E2*36'0&quot;\" "
         "Alt=\"0\"/>\r\n"},
        // A mission type's own action type brings its quotes; none are added.
        {"loop", waypointLine({"\"startloop\"", 38, true, {}, false, "N50*30'0", "W0*1'0", 800}),
         "<Waypoint Type=\"startloop\" Speed=\"38\" IsWarpable=\"y\" Lat=\"N50*30'0&quot;\" Lon=\"W0*1'0&quot;\" "
         "Alt=\"800\"/>\r\n"},
        {"attack", waypointLine({"allweapons", 40, false, 4000, false, "N50*1'0", "E3*1'0", 500}),
         "<Waypoint Type=\"allweapons\" Speed=\"40\" IsWarpable=\"n\" TargetID=\"4000\" Lat=\"N50*1'0&quot;\" "
         "Lon=\"E3*1'0&quot;\" Alt=\"500\"/>\r\n"},
        {"partner's escort point", waypointLine({"escortpoint", 40, false, 6000, true, "N50*1'0", "E3*1'0", 900}),
         "<Waypoint Type=\"escortpoint\" Speed=\"40\" IsWarpable=\"n\"  TargetID=\"6000\" Lat=\"N50*1'0&quot;\" "
         "Lon=\"E3*1'0&quot;\" Alt=\"900\"/>\r\n"},
        {"target facility, Allied", targetFacilityLine(4000, "France", "N50*1'0", "E3*1'0"),
         "<Facility ID=\"4000\" Type=\"Target_Base_2\" Lat=\"N50*1'0&quot;\" Lon=\"E3*1'0&quot;\" Heading=\"0\" "
         "Country=\"Germany\" IsHidden=\"y\"/>\r\n"},
        {"target facility, German", targetFacilityLine(4000, "Germany", "N50*1'0", "W0*1'0"),
         "<Facility ID=\"4000\" Type=\"Target_Base_1\" Lat=\"N50*1'0&quot;\" Lon=\"W0*1'0&quot;\" Heading=\"0\" "
         "Country=\"Britain\" IsHidden=\"y\"/>\r\n"},
        {"spawn facility", spawnFacilityLine({9550, 17, "N50*1'0", "E3*1'0", 0, "Germany", "EnemyGround2.spawns"}),
         "<Facility ID=\"9550\" Type=\"mission_spawn_facility_6k17\" Lat=\"N50*1'0&quot;\" Lon=\"E3*1'0&quot;\" "
         "Heading=\"0\" Country=\"Germany\" IsHidden=\"n\" Spawns=\"EnemyGround2.spawns\" IsOneShot=\"n\"/>\r\n"},
        {"closing", closingLine("AirFormation"), "</AirFormation>\r\n"},
        {"negative", ElementLine("X").attribute("Speed", -12).close(), "<X Speed=\"-12\"/>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.line, c.expected);
    }
}

// A raw quote would end the attribute early, and a raw ampersand or opening angle bracket would
// make the file malformed XML.
TEST(MissionFileLines, ValuesAreEscapedWhereTheyEnterTheText) {
    EXPECT_EQ(unitLine(9571, "Spad13_SQ1", "Escadrille \"Cigognes\" & <N.3>", "Guynemer", 3, 0),
              "<Unit ID=\"9571\" Type=\"Spad13_SQ1\" PilotFirstName=\"Escadrille &quot;Cigognes&quot; &amp; "
              "&lt;N.3&gt;\" PilotLastName=\"Guynemer\" Skill=\"3\" Payload=\"0\"/>\r\n");
    // A type with a quote inside it is no fixed form: escaped and quoted.
    EXPECT_EQ(ElementLine("W").quotedOrPlain("Type", "tu\"rn").close(), "<W Type=\"tu&quot;rn\"/>\r\n");
    // Binary fractions cannot hold 0.3 or 0.6 exactly; the text must still be the short form with
    // its leading zero.
    EXPECT_EQ(offsetScaleFactor(3), "0.3");
    EXPECT_EQ(offsetScaleFactor(6), "0.6");
}

} // namespace
} // namespace qel
