/*
 * Tests how a mission's objective and the targets of the other flights are picked from record
 * files named country, kind and region. State and brief decide the file, scripted random draws
 * decide the record, and the result lands in GTargetName and the brief. Three outcomes must stay
 * apart: a target, an empty file (a no-target flag, no message) and a failure
 * (GMissionCreationError and a message box). Files written earlier in a test stay on disk, so most
 * cases name the target after its file to show which one was read.
 */
#include "data/mission_targets.h"

#include "mission_data_fixture.h"

#include <functional>

namespace qel {
namespace {

// One record as the tests describe it. Giving `last` another value than EOR makes a damaged
// record.
struct Target {
    std::string name;
    std::string id;
    std::string last = "EOR";
};

// A target file; the positions are derived from the name so that a test can
// see which record was taken.
std::string targetFile(const std::vector<Target>& targets) {
    std::vector<std::string> lines;
    for (const Target& target : targets) {
        // Five lines in file order. The coordinates are not readable as numbers, so a pick has to
        // hand them on as plain text.
        std::vector<std::string> record{target.name, target.id, "N50*lat " + target.name, "E2*lon " + target.name,
                                        target.last};
        lines.insert(lines.end(), record.begin(), record.end());
    }
    return test::plainRecordFile(static_cast<int>(targets.size()), 5, lines);
}

class MissionTargets : public test::MissionDataTest {
public:
    // With these values the objective comes from GermanyAirfieldsFlanders.txt: side 1 belongs to
    // the first list, an enemy target takes the first country of the other list, then follow
    // TargetKind and the squadron's region. GHomeFieldKey is the id of the player's own airfield.
    void SetUp() override {
        MissionDataTest::SetUp();
        SharedState& s = t.state;
        s.GAllegianceSide = 1;
        s.GAllegianceList1 = {"Britain", "France", "USA"};
        s.GAllegianceList0 = {"Germany"};
        s.GSquadronRegion = "Flanders";
        s.GFlightRegion = "Flanders";
        s.GHomeFieldKey = "BRU";
        s.GPlayerSide = "Britain";
        s.GEnemyCountry = "Germany";
        brief.MissionRole = "Fighter";
        brief.TargetSide = "Enemy";
        brief.TargetKind = "Airfields";
        brief.AlternativeTargetKind = "Towns";
    }

    // A file of one target named after the file itself.
    void oneTarget(const std::string& stem) { writeData(stem + ".txt", targetFile({{stem, "id"}})); }
    // A sound file with a count of 0, which is a different case from a file that does not exist.
    void noTargets(const std::string& stem) { writeData(stem + ".txt", "0\r\n5\r\n"); }
};

TEST_F(MissionTargets, TheObjectiveIsARandomRecordOfTheEnemyLeadCountrysFile) {
    writeData("GermanyAirfieldsFlanders.txt", targetFile({{"Douai", "DOU"}, {"Roucourt", "ROU"}, {"Marcke", "MAR"}}));
    // With three records a draw of 0.5 lands on the second, and a single pick reseeds the
    // generator once.
    t.random.script({0.5f});
    ChooseTarget(t.context, brief);
    EXPECT_EQ(t.state.GTargetName, "Roucourt");
    EXPECT_EQ(brief.TargetId, "ROU");
    EXPECT_EQ(brief.TargetLatitude, "N50*lat Roucourt");
    EXPECT_EQ(brief.TargetLongitude, "E2*lon Roucourt");
    EXPECT_EQ(brief.EnemyLeadCountry, "Germany");
    EXPECT_EQ(brief.RecordEndLine, "EOR");
    EXPECT_FALSE(brief.NoTargetFound);
    EXPECT_FALSE(brief.NoTargetMission);
    EXPECT_EQ(t.random.reseeds(), 1);
}

TEST_F(MissionTargets, TheFileFollowsSideRoleRegionAndTheAlternativeTarget) {
    struct Case {
        const char* what;
        int side;
        std::string targetSide;
        std::string role;
        std::string region;
        bool alternative;
        std::string file;
    };
    // Side 0 mirrors side 1: its enemy is Britain, the first name in GAllegianceList1, and its own
    // country is Germany. Only the lead country of a list is used, so France and the USA never
    // appear in a file name.
    const std::vector<Case> cases{
        {"Allied pilot, enemy target", 1, "Enemy", "Fighter", "Flanders", false, "GermanyAirfieldsFlanders"},
        {"Allied pilot, friendly target", 1, "Friendly", "Fighter", "Marne", false, "BritainAirfieldsMarne"},
        {"German pilot, enemy target", 0, "Enemy", "Fighter", "Verdun", false, "BritainAirfieldsVerdun"},
        {"German pilot, friendly target", 0, "Friendly", "Bomber", "Alsace", false, "GermanyAirfieldsAlsace"},
        {"North is Flanders", 1, "Enemy", "Fighter", "North", false, "GermanyAirfieldsFlanders"},
        {"the alternative kind", 1, "Enemy", "Fighter", "Flanders", true, "GermanyTownsFlanders"},
        {"home defence reads Britain in England", 0, "Enemy", "HomeDefence", "England", false, "BritainAirfieldsEngland"},
        {"home defence from the North reads Flanders", 0, "Enemy", "HomeDefence", "North", false,
         "BritainAirfieldsFlanders"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With one record in the file the draw cannot matter, and the target's name tells which
        // file was opened.
        oneTarget(c.file);
        t.state.GAllegianceSide = c.side;
        t.state.GSquadronRegion = c.region;
        brief.TargetSide = c.targetSide;
        brief.MissionRole = c.role;
        brief.AlternativeTargetChosen = c.alternative;
        ChooseTarget(t.context, brief);
        EXPECT_EQ(t.state.GTargetName, c.file);
        EXPECT_FALSE(t.state.GMissionCreationError);
    }
}

TEST_F(MissionTargets, NoFileIsReadForATypeWithoutTargetOrOnATransferDay) {
    // No target files exist at all: any read would be an error.
    for (bool alternative : {false, true}) {
        // TargetKind alone decides this: AlternativeTargetKind is still "Towns" in the second
        // round, yet no target is looked for.
        brief.TargetKind = "none";
        brief.AlternativeTargetChosen = alternative;
        // A leftover name must be wiped, or the mission would seem to have a target.
        t.state.GTargetName = "stale";
        ChooseTarget(t.context, brief);
        EXPECT_TRUE(brief.NoTargetMission);
        EXPECT_EQ(t.state.GTargetName, "");
    }
    // TargetKind is still "none" here, but a transfer flight takes precedence: the new field
    // becomes the target and NoTargetMission goes back to false.
    t.state.GTransferFlight = true;
    brief.NewFieldName = "Estree Blanche";
    brief.NewFieldLat = "N50*35'40";
    brief.NewFieldLon = "E2*23'40";
    ChooseTarget(t.context, brief);
    EXPECT_FALSE(brief.NoTargetMission);
    EXPECT_EQ(t.state.GTargetName, "Estree Blanche");
    EXPECT_EQ(brief.TargetLatitude, "N50*35'40");
    EXPECT_EQ(brief.TargetLongitude, "E2*23'40");
    EXPECT_FALSE(t.state.GMissionCreationError);
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(MissionTargets, ThePlayersOwnAirfieldIsPickedAgainAndAFileOfNothingElseGivesNoTarget) {
    brief.TargetSide = "Friendly";
    // Both records share the name and only the first has the id in GHomeFieldKey, so the
    // comparison must be by id. The draws 0.0, 0.0 and 0.5 hit BRU twice and then BRU2, with one
    // reseed for each.
    writeData("BritainAirfieldsFlanders.txt", targetFile({{"Bruay", "BRU"}, {"Bruay", "BRU2"}}));
    t.random.script({0.0f, 0.0f, 0.5f});
    ChooseTarget(t.context, brief);
    EXPECT_EQ(t.state.GTargetName, "Bruay");
    EXPECT_EQ(brief.TargetId, "BRU2");
    EXPECT_EQ(t.random.reseeds(), 3);

    // Picking again can never succeed when the only record is the player's own field, so this has
    // to end as no target instead of looping.
    writeData("BritainAirfieldsFlanders.txt", targetFile({{"Bruay", "BRU"}}));
    ChooseTarget(t.context, brief);
    EXPECT_TRUE(brief.NoTargetFound);
    EXPECT_EQ(t.state.GTargetName, "");
    EXPECT_FALSE(t.state.GMissionCreationError);
}

TEST_F(MissionTargets, AnEmptyFileAsksForAnotherMissionType) {
    noTargets("GermanyAirfieldsFlanders");
    ChooseTarget(t.context, brief);
    EXPECT_TRUE(brief.NoTargetFound);
    EXPECT_EQ(t.state.GTargetName, "");
    // A count of 0 is settled before any draw is made.
    EXPECT_EQ(t.random.reseeds(), 0);
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(MissionTargets, AnUnknownAllegianceStopsTheMission) {
    oneTarget("GermanyAirfieldsFlanders");
    t.state.GAllegianceSide = 2;
    ChooseTarget(t.context, brief);
    ASSERT_EQ(t.ui.calls.size(), 1u);
    EXPECT_EQ(t.ui.calls[0].text, "Fatal Error: Allegiance Unknown");
    EXPECT_EQ(t.ui.calls[0].icon, BoxIcon::Critical);
    EXPECT_TRUE(t.state.GMissionCreationError);
    // NoTargetFound stays false, so a caller can tell this failure from an empty file, which only
    // calls for another mission type.
    EXPECT_FALSE(brief.NoTargetFound);
    EXPECT_EQ(t.state.GTargetName, "");
}

TEST_F(MissionTargets, RecordsUpToThePickMustEndWithEorAndLaterOnesAreNeverRead) {
    // The marker is compared with its case, so "eor" is damage. It sits in the third record,
    // beyond the second one that 0.5 selects, and goes unnoticed.
    writeData("GermanyAirfieldsFlanders.txt", targetFile({{"Douai", "DOU"}, {"Roucourt", "ROU"}, {"Bad", "B", "eor"}}));
    t.random.script({0.5f});
    ChooseTarget(t.context, brief);
    EXPECT_EQ(t.state.GTargetName, "Roucourt");
    EXPECT_FALSE(t.state.GMissionCreationError);

    // Now the damaged record comes first and is read whichever record is drawn. The message quotes
    // the line found in place of EOR.
    writeData("GermanyAirfieldsFlanders.txt", targetFile({{"Bad", "B", "eor"}, {"Roucourt", "ROU"}}));
    ChooseTarget(t.context, brief);
    EXPECT_TRUE(t.state.GMissionCreationError);
    EXPECT_FALSE(brief.NoTargetFound);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Mission Target File Error EOR Check = eor"}));
}

TEST_F(MissionTargets, ARecordWithoutALongitudeFailsInsteadOfBorrowingAnEarlierFilesLine) {
    writeData("GermanyAirfieldsFlanders.txt", targetFile({{"Douai", "DOU"}}));
    ChooseTarget(t.context, brief);
    // Makes sure the first pick really left a longitude behind; otherwise the second could not
    // show that it is not reused.
    ASSERT_EQ(brief.TargetLongitude, "E2*lon Douai");

    // Name, id, latitude and EOR: line 4 of the buffer still holds Douai's longitude.
    writeData("GermanyAirfieldsFlanders.txt", test::plainRecordFile(1, 4, {"Roucourt", "ROU", "N50*lat", "EOR"}));
    ChooseTarget(t.context, brief);
    EXPECT_TRUE(t.state.GMissionCreationError);
    EXPECT_NE(t.state.GTargetName, "Roucourt");
}

TEST_F(MissionTargets, AMissingFileIsAFailureNotAnEmptyFile) {
    struct Case {
        const char* what;
        std::function<void(MissionTargets&)> pick;
        std::string text;
        // The flag this picker raises for an empty file; it must stay false when the file is
        // missing.
        bool MissionBriefState::*noTarget;
    };
    const std::vector<Case> cases{
        {"objective", [](MissionTargets& f) { ChooseTarget(f.t.context, f.brief); },
         "Mission Target File Error EOR Check = earlier", &MissionBriefState::NoTargetFound},
        {"friendly flight", [](MissionTargets& f) { PickFriendlyTarget(f.t.context, f.brief, "Fighter"); },
         "Mission Target File Error EOR Check = earlier", &MissionBriefState::FriendlyNoTarget},
        {"enemy flight", [](MissionTargets& f) { PickEnemyTarget(f.t.context, f.brief, "Bomber"); },
         "Mission Enemy Target File Error EOR Check = earlier", &MissionBriefState::EnemyNoTarget},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.ui.calls.clear();
        t.state.GMissionCreationError = false;
        // No record is read, so the message quotes the line left from before. The known value
        // makes that text predictable.
        brief.RecordEndLine = "earlier";
        c.pick(*this);
        EXPECT_EQ(boxes(), std::vector<std::string>{c.text});
        EXPECT_EQ(t.ui.calls[0].icon, BoxIcon::Critical);
        EXPECT_TRUE(t.state.GMissionCreationError);
        EXPECT_FALSE(brief.*c.noTarget);
    }
}

TEST_F(MissionTargets, OtherFlightsAttackOrDefendByTheDrawAndTakeTheKindOfTheirRole) {
    struct Case {
        const char* what;
        bool friendly;
        std::string role;
        std::vector<float> draws;  // attack or defend, kind, bomber kind
        std::string file;
        bool attacking;
        bool defending;
    };
    // A first draw of 0.1 or 0.5 attacks and 0.9 defends; attackers read the other side's file,
    // defenders their own. The second draw picks the kind, and its meaning depends on side and
    // role: 0.3 is troops for friendly fighters but airfields for enemy ones. Friendly bombers
    // read the German file even at 0.9, and then both flags end up true.
    const std::vector<Case> cases{
        {"friendly fighters attack troops", true, "Fighter", {0.1f, 0.3f}, "GermanyTroopsFlanders", true, false},
        {"friendly fighters defend the front", true, "Fighter", {0.9f, 0.0f}, "BritainFrontSectorsFlanders", false,
         true},
        {"friendly fighters attack balloons", true, "Fighter", {0.5f, 0.5f}, "GermanyObsBalloonsFlanders", true, false},
        {"friendly bombers always attack", true, "Bomber", {0.9f, 0.0f, 0.5f}, "GermanyTroopsFlanders", true, true},
        {"enemy fighters attack airfields", false, "Fighter", {0.1f, 0.3f}, "BritainAirfieldsFlanders", true, false},
        {"enemy fighters defend their balloons", false, "Fighter", {0.9f, 0.5f}, "GermanyObsBalloonsFlanders", false,
         true},
        {"enemy bombers attack railyards", false, "Bomber", {0.1f, 0.9f, 0.0f}, "BritainRailyardsFlanders", true,
         false},
        {"enemy bombers attack towns", false, "Bomber", {0.1f, 0.9f, 0.3f}, "BritainTownsFlanders", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        oneTarget(c.file);
        std::vector<float> script = c.draws;
        // One more draw, for the record within the file.
        script.push_back(0.0f);
        t.random.script(script);
        if (c.friendly) {
            PickFriendlyTarget(t.context, brief, c.role);
            EXPECT_EQ(brief.FriendlyTargetName, c.file);
            EXPECT_EQ(brief.FriendlyTargetLatitude, "N50*lat " + c.file);
            EXPECT_EQ(brief.FriendlyTargetLongitude, "E2*lon " + c.file);
            EXPECT_EQ(brief.FriendlyAttacking, c.attacking);
            EXPECT_EQ(brief.FriendlyDefending, c.defending);
            EXPECT_FALSE(brief.FriendlyNoTarget);
        } else {
            PickEnemyTarget(t.context, brief, c.role);
            EXPECT_EQ(brief.EnemyTargetName, c.file);
            EXPECT_EQ(brief.EnemyAttacking, c.attacking);
            EXPECT_EQ(brief.EnemyDefending, c.defending);
            EXPECT_FALSE(brief.EnemyNoTarget);
        }
        EXPECT_FALSE(t.state.GMissionCreationError);
    }
}

TEST_F(MissionTargets, EmptyFilesHandOnToTheNextKindAtMostThreeTimes) {
    // Every kind exists but is empty for both countries, so a step to any of them counts as no
    // target and not as a missing file.
    for (std::string kind : {"FrontSectors", "Troops", "ObsBalloons", "Railyards", "Towns", "Airfields"}) {
        noTargets("Germany" + kind + "Flanders");
        noTargets("Britain" + kind + "Flanders");
    }
    // A bomber's railyards: then the front, troops and towns.
    t.random.script({0.1f, 0.0f, 0.0f, 0.0f});
    oneTarget("GermanyTownsFlanders");
    PickFriendlyTarget(t.context, brief, "Bomber");
    EXPECT_EQ(brief.FriendlyTargetName, "GermanyTownsFlanders");
    EXPECT_FALSE(brief.FriendlyNoTarget);
    // Towns was the third and last hand-on, so with it empty the flight gets nothing. No draws are
    // scripted because all kinds are now empty and every path ends alike.
    noTargets("GermanyTownsFlanders");
    brief.FriendlyTargetName.clear();
    PickFriendlyTarget(t.context, brief, "Bomber");
    EXPECT_TRUE(brief.FriendlyNoTarget);
    EXPECT_EQ(brief.FriendlyTargetName, "");

    // A fighter's front sectors: then balloons, balloons again, troops.
    t.random.script({0.1f, 0.0f, 0.0f});
    // The repeated balloons use up the second hand-on, which leaves troops as the third and last.
    oneTarget("GermanyTroopsFlanders");
    PickFriendlyTarget(t.context, brief, "Fighter");
    EXPECT_EQ(brief.FriendlyTargetName, "GermanyTroopsFlanders");

    // An enemy flight after airfields gives up at once.
    oneTarget("BritainFrontSectorsFlanders");
    // 0.1 attacks and 0.3 means airfields, which are empty. The front sectors do hold a target, so
    // finding none proves that no other kind was tried.
    t.random.script({0.1f, 0.3f});
    PickEnemyTarget(t.context, brief, "Fighter");
    EXPECT_TRUE(brief.EnemyNoTarget);
    EXPECT_EQ(brief.EnemyTargetName, "");
    EXPECT_FALSE(t.state.GMissionCreationError);
}

TEST_F(MissionTargets, AFriendlyFlightOverEnglandDefendsTownsOrAirfieldsAndStopsWhenBothAreEmpty) {
    // Only the flight's region changes; GSquadronRegion stays Flanders, so the files of other
    // flights follow GFlightRegion.
    t.state.GFlightRegion = "England";
    oneTarget("BritainAirfieldsEngland");
    noTargets("BritainTownsEngland");
    t.random.script({0.5f, 0.0f});  // round(1.0) + 1 = 2: towns first, then the swap
    PickFriendlyTarget(t.context, brief, "Bomber");
    EXPECT_EQ(brief.FriendlyTargetName, "BritainAirfieldsEngland");
    EXPECT_TRUE(brief.FriendlyDefending);
    EXPECT_FALSE(brief.FriendlyAttacking);

    noTargets("BritainAirfieldsEngland");
    // Whichever kind comes first, the swap finds the other one empty too and must end there,
    // without a file error.
    t.random.script({0.1f});
    PickFriendlyTarget(t.context, brief, "Fighter");
    EXPECT_TRUE(brief.FriendlyNoTarget);
    EXPECT_FALSE(t.state.GMissionCreationError);
}

} // namespace
} // namespace qel
