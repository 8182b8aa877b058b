/*
 * Checks how ChooseMissionType picks a numbered mission type and loads its record into the state
 * and the briefing. The fixture writes small type files per role and year, and the tests change
 * the state and script the random draws before calling. Draws are taken in order: the type number,
 * then, where they apply, the repeat draw, the escort or patrol draw, the flight altitude and the
 * enemy altitude. One draw more or less therefore shifts the results after it. Outcomes are read
 * from t.state, brief and the boxes recorded in t.ui.
 */
#include "data/mission_type.h"

#include "mission_data_fixture.h"

#include <functional>

namespace qel {
namespace {

// Holds the fields that tests vary; typeFile fills the others with fixed text. The defaults give
// an unmarked, correctly closed patrol type without an alternative target, so a row often needs
// only its number and name.
struct TypeRow {
    int number;
    std::string name;
    std::string action = "\"loiter\"";
    std::string directive = "cap";
    std::string alternative = "None";
    std::string marker = "0";
    std::string last = "EOR";
};

// Goes into the file header as the lines per record, so it must equal the number of strings that
// typeFile puts into one record.
constexpr int TYPE_LINES = 13;

std::string typeFile(const std::vector<TypeRow>& rows) {
    std::vector<std::string> lines;
    for (const TypeRow& row : rows) {
        // The position in this list is the line number within the record. The tenth and eleventh
        // lines hold the words "ten" and "eleven" so that a reader that is off by one line shows
        // up in the briefing fields.
        std::vector<std::string> record{std::to_string(row.number), row.name, row.action, "\"endloop\"",
                                        "Detail of " + row.name, "Enemy", row.directive, "FrontSectors",
                                        row.alternative, "ten", "eleven", row.marker, row.last};
        lines.insert(lines.end(), record.begin(), record.end());
    }
    return test::plainRecordFile(static_cast<int>(rows.size()), TYPE_LINES, lines);
}

// Type 2 is the one with the repeat marker and type 5 the one with an alternative target. Tests
// pick rows by index as well, so the order matters: index 3 is type 4.
const std::vector<TypeRow> FIGHTER_TYPES{
    {1, "Transfer Flight", "\"waypoint\"", "nothing"},
    {2, "Lone Wolf Mission", "\"loiter\"", "cap", "None", "1"},
    {3, "Close Air Support"},
    {4, "Reconnaisance"},
    {5, "Balloon Busting", "\"startloop\"", "cap", "FrontSectors"},
    {6, "Scramble", "\"waypoint\""},
};
// The action is "waypoint" throughout, so these types draw no patrol time. Types 3 and 6 share a
// name but follow different rules, which shows that the rules go by number. Type 5 is a scramble
// here and balloon busting for fighters.
const std::vector<TypeRow> BOMBER_TYPES{
    {1, "Transfer Flight", "\"waypoint\"", "nothing"},
    {2, "Railyard Attack", "\"waypoint\"", "nothing", "None", "1"},
    {3, "Bombing Behind Enemy Front Lines", "\"waypoint\""},
    {4, "Reconnaisance", "\"waypoint\""},
    {5, "Scramble", "\"waypoint\""},
    {6, "Bombing Behind Enemy Front Lines", "\"waypoint\""},
};

// Gives the tests a British fighter squadron of 1917 with readable type files. SetUp is also
// called again inside one test to restore both the files and the state.
class MissionType : public test::MissionDataTest {
public:
    void SetUp() override {
        MissionDataTest::SetUp();
        SharedState& s = t.state;
        s.GPlayerNation = "Britain";
        s.GSquadronRole = "Fighter";
        s.GSquadronRegion = "Flanders";
        s.GYear = 1917;
        // 6 lets a fighter squadron fly type 2, which 5 refuses, so tests that draw T2 get past
        // the role rules unless they lower it.
        s.GGermanAttitude = 6;
        s.GAlliedAttitude = 1;
        s.GPlayerAircraftName = "SE5a";
        s.GFlightAltMin = 2000;
        s.GFlightAltMax = 3000;
        // No file is written for a year outside this range; the missing file case relies on that
        // by setting 1913.
        for (int year : {1914, 1915, 1916, 1917, 1918}) {
            writeData(missionTypeFileName("Fighter", "Britain", year), typeFile(FIGHTER_TYPES));
            writeData(missionTypeFileName("Bomber", "Britain", year), typeFile(BOMBER_TYPES));
        }
        // A fighter squadron in the region "England" reads this file instead of the one for its
        // nation and role.
        writeData("HomeDefenceMissionTypes1917.txt", typeFile(FIGHTER_TYPES));
    }

    // Expects exactly one box since the calls were last cleared. The ASSERT guards the indexing
    // below it, but it leaves only this helper, not the calling test.
    void expectFailureBox(const std::string& endLine) {
        EXPECT_TRUE(t.state.GMissionCreationError);
        ASSERT_EQ(t.ui.calls.size(), 1u);
        EXPECT_EQ(t.ui.calls[0].text, "Mission Type File Error EOR Check = " + endLine);
        EXPECT_EQ(t.ui.calls[0].icon, BoxIcon::Critical);
    }
};

// With six types, floor(1 + 6 rnd) gives these numbers.
constexpr float T1 = 0.0f, T2 = 0.17f, T3 = 0.34f, T4 = 0.5f, T6 = 0.9f;

TEST_F(MissionType, TheFileIsNamedByNationRoleAndYearOrByHomeDefence) {
    EXPECT_EQ(missionTypeFileName("Fighter", "Britain", 1917), "BritainFighterMissionTypes1917.txt");
    EXPECT_EQ(missionTypeFileName("Bomber", "Germany", 1916), "GermanyBomberMissionTypes1916.txt");
    EXPECT_EQ(missionTypeFileName("HomeDefence", "Britain", 1917), "HomeDefenceMissionTypes1917.txt");
}

TEST_F(MissionType, TheRoleRulesDrawAgainUntilAnAcceptableType) {
    struct Case {
        const char* what;
        std::string role;
        std::string region;
        int year;
        int germanAttitude;
        int payload1;
        std::vector<float> draws;
        int expected;
    };
    const std::vector<Case> cases{
        {"fighters never transfer, nor fly type 2 under attitude 5", "Fighter", "Flanders", 1917, 5, 0, {T1, T2, T3}, 3},
        {"attitude 6 allows type 2", "Fighter", "Flanders", 1917, 6, 0, {T2}, 2},
        {"a 1916 bomber without a payload: no 3, no 6", "Bomber", "Flanders", 1916, 6, 0, {T3, T6, T4}, 4},
        {"a 1915 bomber without a payload: 3 but no 6", "Bomber", "Flanders", 1915, 6, 0, {T6, T3}, 3},
        {"a bomber with a payload flies 6", "Bomber", "Flanders", 1917, 6, 2, {T6}, 6},
        {"home defence: only 1 is refused", "Fighter", "England", 1917, 5, 0, {T1, T2}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.state.GSquadronRole = c.role;
        t.state.GSquadronRegion = c.region;
        t.state.GYear = c.year;
        t.state.GGermanAttitude = c.germanAttitude;
        t.state.GPayload1 = c.payload1;
        std::vector<float> script = c.draws;
        // Where the accepted type is the marked type 2, this value can also serve as its repeat
        // draw, and it is high enough to keep the type.
        script.push_back(0.5f);  // patrol, escort and altitudes
        t.random.script(script);
        ChooseMissionType(t.context, brief);
        EXPECT_EQ(t.state.GMissionTypeNum, c.expected);
        EXPECT_FALSE(t.state.GMissionCreationError);
    }
    // Still holds the role from the last case, where the squadron is a fighter one based in
    // England.
    EXPECT_EQ(brief.MissionRole, "HomeDefence");
}

TEST_F(MissionType, TheEnemyAttitudeIsTheAlliedOneForAGermanPilot) {
    t.state.GPlayerNation = "Germany";
    writeData("GermanyFighterMissionTypes1917.txt", typeFile(FIGHTER_TYPES));
    // The two attitudes would give different results: 9 would let the drawn type 2 stand, while 5
    // refuses it and moves on to 0.5, which gives type 4.
    t.state.GGermanAttitude = 9;
    t.state.GAlliedAttitude = 5;
    t.random.script({T2, T4, 0.5f});
    ChooseMissionType(t.context, brief);
    EXPECT_EQ(t.state.GMissionTypeNum, 4);
}

// With GFlightSetup set, the number is taken from the state and only the record is read again. The
// reseed count tells the two paths apart, as reseeding belongs to the drawing path.
TEST_F(MissionType, APendingMissionKeepsItsTypeUntilItsTargetFileProvedEmpty) {
    t.state.GFlightSetup = true;
    t.state.GMissionTypeNum = 2;
    t.state.GGermanAttitude = 5;  // would refuse type 2 in a draw
    ChooseMissionType(t.context, brief);
    EXPECT_EQ(t.state.GMissionTypeNum, 2);
    EXPECT_EQ(t.state.GMissionType, "Lone Wolf Mission");
    EXPECT_EQ(t.random.reseeds(), 0);

    // This flag overrides the pending setup: type 2 is given up, the generator is reseeded once
    // and 0.34 draws type 3.
    brief.NoTargetFound = true;
    t.random.script({T3, 0.5f});
    ChooseMissionType(t.context, brief);
    EXPECT_EQ(t.state.GMissionTypeNum, 3);
    EXPECT_EQ(t.random.reseeds(), 1);
}

TEST_F(MissionType, ATransferFlightIsTypeOneWithoutEscortOrLoadoutRules) {
    // The transfer must win both over a fresh draw and over the pending type 4 set below.
    for (bool pending : {false, true}) {
        SCOPED_TRACE(pending);
        t.state.GFlightSetup = pending;
        t.state.GMissionTypeNum = 4;
        t.state.GTransferFlight = true;
        t.state.GSquadronRole = "Bomber";
        t.random.script({0.99f});  // an escort draw would give the escort
        ChooseMissionType(t.context, brief);
        EXPECT_EQ(t.state.GMissionTypeNum, 1);
        EXPECT_EQ(t.state.GMissionType, "Transfer Flight");
        // The record says "nothing", which the briefing turns into "cap".
        EXPECT_EQ(brief.MissionDirective, "cap");
        EXPECT_FALSE(brief.FighterEscorted);
        EXPECT_FALSE(brief.PartnerFlight);
        EXPECT_EQ(brief.MissionPayload, 0);
    }
}

// Finding no record with the wanted number is not a failure: the number stays 9 while the name and
// detail remain those of the mission loaded before. The first call is there to put known values in
// place.
TEST_F(MissionType, AReusedNumberThatNoRecordCarriesLeavesThePreviousMission) {
    t.random.script({T3, 0.5f});
    ChooseMissionType(t.context, brief);
    ASSERT_EQ(t.state.GMissionType, "Close Air Support");
    t.state.GFlightSetup = true;
    t.state.GMissionTypeNum = 9;
    ChooseMissionType(t.context, brief);
    EXPECT_EQ(t.state.GMissionTypeNum, 9);
    EXPECT_EQ(t.state.GMissionType, "Close Air Support");
    EXPECT_EQ(brief.MissionDetail, "Detail of Close Air Support");
    EXPECT_FALSE(t.state.GMissionCreationError);
    EXPECT_TRUE(t.ui.calls.empty());
}

// The squadron's role and offensive flag decide whether the repeat draw counts. In the two cases
// that skip it the second value is 0.0, which would send type 2 back; the 0.5 after it would then
// draw type 4 and fail the check.
TEST_F(MissionType, AMarkedTypeIsSometimesRedrawnForANonOffensiveFighterSquadron) {
    struct Case {
        const char* what;
        std::string role;
        bool offensive;
        std::vector<float> draws;
        int expected;
    };
    const std::vector<Case> cases{
        {"a repeat draw below 30 sends it back", "Fighter", false, {T2, 0.2f, T3}, 3},
        {"a repeat draw of 30 keeps it", "Fighter", false, {T2, 0.3f}, 2},
        {"an offensive squadron keeps it", "Fighter", true, {T2, 0.0f}, 2},
        {"a bomber squadron keeps it", "Bomber", false, {T2, 0.0f}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.state.GSquadronRole = c.role;
        t.state.GSquadronOffensive = c.offensive;
        std::vector<float> script = c.draws;
        script.push_back(0.5f);
        t.random.script(script);
        ChooseMissionType(t.context, brief);
        EXPECT_EQ(t.state.GMissionTypeNum, c.expected);
    }
}

// The redrawing has to be bounded, since this script never offers a repeat draw that passes.
// Running out of tries here is not an error: the last type stands.
TEST_F(MissionType, ARepeatDrawThatKeepsFailingEndsWithTheTypeDrawnLast) {
    t.random.script({T2, 0.0f});  // type 2, then a repeat draw of 1, for ever
    ChooseMissionType(t.context, brief);
    EXPECT_EQ(t.state.GMissionTypeNum, 2);
    EXPECT_FALSE(t.state.GMissionCreationError);
}

TEST_F(MissionType, TheRecordFillsTheBriefingAndTheDrawsFillPatrolAndAltitudes) {
    // In order: type 3, patrol time, flight altitude, enemy altitude. Halfway between 2000 and
    // 3000 gives 2500, and the lowest enemy draw lies 1000 below that, at 1500. No draw is spent
    // on an escort, because the fighters are the escort.
    t.random.script({T3, 0.99f, 0.5f, 0.0f});
    ChooseMissionType(t.context, brief);
    EXPECT_EQ(t.state.GMissionType, "Close Air Support");
    EXPECT_EQ(t.state.GActionWaypointType, "\"loiter\"");
    EXPECT_EQ(t.state.GEndWaypointType, "\"endloop\"");
    EXPECT_EQ(brief.MissionDetail, "Detail of Close Air Support");
    EXPECT_EQ(brief.MissionDesc, "Close Air Support");
    EXPECT_EQ(brief.TargetSide, "Enemy");
    EXPECT_EQ(brief.TargetKind, "FrontSectors");
    EXPECT_EQ(brief.MissionTypeLine10, "ten");
    EXPECT_EQ(brief.MissionTypeLine11, "eleven");
    EXPECT_EQ(brief.RecordEndLine, "EOR");
    EXPECT_EQ(t.state.GPatrolMinutes, 20);
    EXPECT_EQ(brief.FlightAltitude, 2500);
    EXPECT_EQ(brief.EnemyFlightAltitude, 1500);
    EXPECT_EQ(brief.LoadoutText, "SE5a  Rec. Loadout: None");
    // Fighters escort the two-seaters on close air support.
    EXPECT_TRUE(brief.PartnerFlight);
    EXPECT_TRUE(brief.EscortReconFlight);
    EXPECT_FALSE(brief.EscortBomberFlight);
    // The record itself says "cap"; flying as escort replaces it.
    EXPECT_EQ(brief.MissionDirective, "escort");
    // No alternative target for this type.
    EXPECT_FALSE(brief.SecondaryTargetOptionVisible);

    // With equal limits the altitude must be 4000 whatever is drawn. The last value is the largest
    // float below 1 and gives the top of the enemy range, 2500 above the flight. Type 4 must also
    // clear the escort flag that type 3 set, as the same briefing is used again.
    t.state.GFlightAltMin = t.state.GFlightAltMax = 4000;
    t.random.script({T4, 0.99f, 0.99f, 0.99999994f});
    ChooseMissionType(t.context, brief);
    EXPECT_TRUE(brief.EscortBomberFlight);
    EXPECT_FALSE(brief.EscortReconFlight);
    EXPECT_EQ(brief.FlightAltitude, 4000);
    EXPECT_EQ(brief.EnemyFlightAltitude, 6500);
}

TEST_F(MissionType, BalloonBustingCarriesRocketsOnlyWhenTheAircraftHasASecondPayload) {
    for (int payload2 : {0, 3}) {
        SCOPED_TRACE(payload2);
        t.state.GPayload2 = payload2;
        // Starts each round with an empty list, so the text found afterwards comes from this call
        // alone.
        brief.PayloadListText.clear();
        brief.AlternativeTargetChosen = true;
        // floor(1 + 6 * 0.67) = floor(5.02) = 5.
        t.random.script({0.67f, 0.5f});  // type 5
        ChooseMissionType(t.context, brief);
        ASSERT_EQ(t.state.GMissionType, "Balloon Busting");
        EXPECT_EQ(brief.MissionPayload, payload2);
        EXPECT_EQ(brief.LoadoutText, payload2 ? "SE5a  Loadout: Rockets" : "SE5a  Rec. Loadout: None");
        EXPECT_EQ(brief.PayloadListText, payload2 ? "Rockets" : "");
        EXPECT_TRUE(brief.AlternativeTargetChosen);  // the type has an alternative target
        EXPECT_EQ(t.state.GPatrolMinutes, 18);       // "startloop" patrols too
    }
}

TEST_F(MissionType, BomberFlightsCarryBombsAndGetAnEscortMoreOftenAsTheWarGoesOn) {
    t.state.GSquadronRole = "Bomber";
    t.state.GPayload1 = 4;
    t.state.GPlayerAircraftName = "DH4";
    struct Case {
        int year;
        float escortDraw;  // v = floor(10 rnd + 1)
        bool escorted;
    };
    const std::vector<Case> cases{{1914, 0.99f, false}, {1915, 0.85f, true}, {1915, 0.75f, false},
                                  {1916, 0.65f, true},  {1917, 0.45f, true}, {1917, 0.35f, false},
                                  {1918, 0.25f, true},  {1918, 0.15f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + " " + std::to_string(c.escortDraw));
        t.state.GYear = c.year;
        // Type 2 is marked, but a bomber squadron takes no repeat draw, so the second value goes
        // straight to the escort.
        t.random.script({T2, c.escortDraw, 0.5f, 0.5f});  // "Railyard Attack": no patrol
        ChooseMissionType(t.context, brief);
        ASSERT_EQ(t.state.GMissionType, "Railyard Attack");
        EXPECT_EQ(brief.FighterEscorted, c.escorted);
        EXPECT_EQ(brief.FighterEscortedMap, c.escorted);
        EXPECT_EQ(brief.PartnerFlight, c.escorted);
        EXPECT_EQ(brief.MissionPayload, 4);
        EXPECT_EQ(brief.LoadoutText, "DH4  Loadout: Bombs");
        EXPECT_EQ(brief.PayloadListText, "Bombs");
        EXPECT_EQ(brief.MissionDirective, "cap");  // "nothing" becomes "cap"
    }
    // A scramble draws no escort: the next draw goes to the altitude.
    t.random.script({0.67f, 0.0f, 0.99f});
    ChooseMissionType(t.context, brief);
    ASSERT_EQ(t.state.GMissionType, "Scramble");
    EXPECT_FALSE(brief.FighterEscorted);
    // The draw of 0.0 gives the lower limit. Had an escort draw used it up, the altitude would
    // have come from 0.99 and been close to 3000.
    EXPECT_EQ(brief.FlightAltitude, 2000);
}

TEST_F(MissionType, OnlyTheChosenRecordMustEndWithEor) {
    std::vector<TypeRow> rows = FIGHTER_TYPES;
    // Index 3 is type 4. The closing line is compared with regard to case, so "eor" does not
    // count.
    rows[3].last = "eor";
    writeData("BritainFighterMissionTypes1917.txt", typeFile(rows));
    t.random.script({T3, 0.5f});
    ChooseMissionType(t.context, brief);
    // Type 3 loads normally although the record after it in the file closes wrongly.
    EXPECT_EQ(t.state.GMissionType, "Close Air Support");
    EXPECT_FALSE(t.state.GMissionCreationError);

    t.random.script({T4, 0.5f});
    ChooseMissionType(t.context, brief);
    expectFailureBox("eor");
}

TEST_F(MissionType, FailuresReportWithTheLastRecordLineAndSetTheFlag) {
    struct Case {
        const char* what;
        std::function<void(MissionType&)> arrange;
    };
    const std::vector<Case> cases{
        {"a missing file", [](MissionType& f) { f.t.state.GYear = 1913; }},
        {"a count that is not a number",
         [](MissionType& f) { f.writeData("BritainFighterMissionTypes1917.txt", "six\r\n13\r\n"); }},
        {"a role without rules", [](MissionType& f) {
             // The file for this role exists and is well formed, so the failure comes from the
             // role having no rules and not from the reading.
             f.t.state.GSquadronRole = "Recon";
             f.writeData("BritainReconMissionTypes1917.txt", typeFile(FIGHTER_TYPES));
         }},
        {"no acceptable type: only 1 and 2 under attitude 5", [](MissionType& f) {
             // The file holds only types 1 and 2, and a fighter squadron at this attitude may fly
             // neither, so drawing again can never succeed and has to end in the error.
             f.t.state.GGermanAttitude = 5;
             f.writeData("BritainFighterMissionTypes1917.txt", typeFile({FIGHTER_TYPES[0], FIGHTER_TYPES[1]}));
         }},
        {"an empty file", [](MissionType& f) { f.writeData("BritainFighterMissionTypes1917.txt", "0\r\n13\r\n"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the previous case, which may have overwritten the British fighter file or changed
        // the year, role or attitude.
        SetUp();
        t.ui.calls.clear();
        t.state.GMissionCreationError = false;
        // None of these failures gets as far as reading a closing line, so the box shows whatever
        // this field held before the call.
        brief.RecordEndLine = "left by an earlier read";
        c.arrange(*this);
        ChooseMissionType(t.context, brief);
        expectFailureBox("left by an earlier read");
    }
}

} // namespace
} // namespace qel
