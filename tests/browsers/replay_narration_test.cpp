/*
 * Feeds event-record lines to the replay's narration step and compares the calls it makes, written
 * down as strings, with the expected ones. A ReplayRun joins the step to a recorder, a screen
 * state and a clock that shows how long the replay would have waited. Most tests begin with
 * flightStart, which arms the replay and names the player, because later sentences use that id,
 * craft and speed. The step holds two sets of values: state() is reset by a restart, kept()
 * outlives it. Expected texts turn metres into feet by 3.28 and metres per second into mph.
 */
#include "browsers/replay_narration.h"

#include "replay_lines.h"
#include "replay_recorder.h"
#include "state/shared_state.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

using test::Fix;
using test::hitLine;
using test::killNotice;
using test::missionEnded;
using test::periodic;
using test::recordLine;
using test::ReplayRun;
using Lines = std::vector<std::string>;
using Calls = std::vector<std::string>;

// The first three are event kinds for field [1]; ARM and RADIO are whole lines. Strings at this
// level are built in order of definition, so ROUND must stay above the hit lines made from it
// below.
const std::string ROUND = "CMissionEventRoundHit";
const std::string ROCKET = "CMissionEventRocketHit";
const std::string BOMB = "CMissionEventBombHit";
const std::string ARM = "0;MSG_STARTUP_000B";
const std::string RADIO = "0;MSG_RADIO_XMIT";

// The start of a flight: armed, then the start fix of 1A2B in an SE5a at 1000 m
// and 50 m/s (3280 ft, 112 mph).
Lines flightStart() { return {ARM, periodic({.seconds = 0})}; }

// The first list is taken by value, so the caller's copy stays as it was and calls can be nested
// to join three lists.
Lines with(Lines lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// A gun hit on the player by an Albatros 120 m away at 1100 m.
const std::string PLAYER_IS_HIT = hitLine(ROUND, "PlayerIsHit", {{4, "1A2B"}, {5, "SE5a"}, {10, "0401B001"}, {11, "Albatros D.III"}});
// 120 m in field [15] gives 120 * 3.28 = 393.6 feet, and 1100 m in [14] gives 3608. The attacker's
// id "0401B001" is said without its first four characters. The speed is not in the hit line: it
// comes from the last fix, 50 m/s or 112 mph.
const std::string PLAYER_IS_HIT_SAID =
    "Lt. Albert Ball's SE5a (Speed: 112 mph, altitude: 3280 feet.) takes hits from Albatros D.III (ID no.: B001) at a "
    "distance of 393.6 feet. Attacker altitude is approx. 3608 feet.";
// Only the attacker is replaced. The victim stays hitLine's own Albatros, B001, so neither side is
// the player.
const std::string AI_HIT = hitLine(ROUND, "AIhitAI", {{10, "0401B002"}, {11, "Sopwith Camel"}});

TEST(ReplayNarration, PlayerNameTextJoinsRankAndNames) {
    SharedState s;
    s.GPlayerRank = "Lt.";
    s.GPlayerFirstName = "Albert";
    s.GPlayerLastName = "Ball";
    EXPECT_EQ(playerNameText(s), "Lt. Albert Ball");
    // Time, sentence and prompt stand on three lines parted by CRLF. The prompt keeps its blanks
    // at both ends and has no line break after it.
    EXPECT_EQ(narrationPageText(12.5, "Said."), "MissionTime: T + 12.5 mins.\r\nSaid.\r\n Press Continue ");
}

TEST(ReplayNarration, TheStartFixShowsItsNoticeCentresAndMarksTheStart) {
    ReplayRun run;
    run.feed(with({"0;MSG_STARTUP_000D", ARM, "0;MSG_STARTUP_000D"}, flightStart()));
    // N50*18'0 is 50 + 18/60 = 50.3 degrees and E2*46'0 is 2 + 46/60. The expected point goes
    // through MapProjection too, so the test depends on no pixel values.
    const std::string start = test::pointText(MapProjection{}.project(50.3, 2 + 46.0 / 60));
    // The first restart word came before any arming and did nothing; the second one names the restart.
    EXPECT_EQ(run.recorder.calls, (Calls{"notice: Lt. Albert Ball starts the mission :  T + 0 mins....Lt. Albert Ball is "
                                         "assigned the SE5a.",
                                         "notice closed", "CentreOnEvent " + start + " zoom 80", "StartMark " + start}));
    // The start notice stays up for 3000 ms on the test clock. The fix gives the id as "0x1A2B";
    // it is kept without the "0x", the form in which hit lines carry it.
    EXPECT_EQ(run.clock.elapsedMs(), 3000);
    EXPECT_EQ(run.step.kept().PlayerId, "1A2B");
    EXPECT_EQ(run.step.kept().PlayerCraft, "SE5a");

    // A second "Periodic" is a track step from the start, paced by 200 ms.
    run.recorder.calls.clear();
    run.feed({periodic({.seconds = 60, .lat = test::LAT2})});
    // N50*19'30 is 50 + 19.5/60 = 50.325 degrees; the longitude has not changed.
    const std::string next = test::pointText(MapProjection{}.project(50.325, 2 + 46.0 / 60));
    EXPECT_EQ(run.recorder.calls, (Calls{"TrackSegment " + start + " " + next, "refresh", "pause point"}));
    EXPECT_EQ(run.clock.elapsedMs(), 3200);
    EXPECT_EQ(test::pointText(run.screen.LastFix), next);
}

TEST(ReplayNarration, WithoutAStartFixTheFirstGunHitNamesThePlayer) {
    ReplayRun run;
    // The notice takes its craft from field [7] and its altitude from [13], 500 m or 1640 feet,
    // while the page names the craft from [5]. With no fix read the speed is 0 mph, and 3280 feet
    // matches the 1000 m in [8]. This notice waits 3500 ms, against 3000 for a start fix.
    run.feed({hitLine(ROUND, "PlayerIsHit", {{4, "9F"}, {5, "SE5a_Sqd"}, {7, "S.E.5a"}, {10, "0401B1"}, {11, "Pfalz"}, {13, "500"}})});
    ASSERT_GE(run.recorder.calls.size(), 2u);
    EXPECT_EQ(run.recorder.calls[0], "notice:  Mission Starts at T + 0 mins....Lt. Albert Ball is flying S.E.5a aircraft at "
                                     "an altitude of 1640 feet.");
    EXPECT_EQ(run.clock.elapsedMs(), 3500);
    EXPECT_EQ(run.step.kept().PlayerId, "9F");
    EXPECT_EQ(run.pages(), (Calls{"page: Lt. Albert Ball's SE5a_Sqd (Speed: 0 mph, altitude: 3280 feet.) takes hits from "
                                  "Pfalz (ID no.: B1) at a distance of 393.6 feet. Attacker altitude is approx. 3608 feet."}));
}

TEST(ReplayNarration, RepeatedHitsSpeakOnceUntilAnotherLineComesBetween) {
    struct Case {
        const char* name;
        Lines lines;
        size_t pages;
    };
    // A repeat is silenced only while nothing else comes between. The radio line has no page of
    // its own, yet it lets the next hit speak, and the hit after that is silent again, which makes
    // 2. A Periodic line does the same between two AI hits. A hit by another attacker speaks at
    // once, so the event kind alone does not make a repeat.
    const Case cases[] = {
        {"three hits on the player", {PLAYER_IS_HIT, PLAYER_IS_HIT, PLAYER_IS_HIT}, 1},
        {"a radio line between", {PLAYER_IS_HIT, RADIO, PLAYER_IS_HIT, PLAYER_IS_HIT}, 2},
        {"another attacker", {PLAYER_IS_HIT, hitLine(ROUND, "PlayerIsHit", {{4, "1A2B"}, {10, "0401B009"}, {11, "Pfalz"}})}, 2},
        {"two AI hits", {AI_HIT, AI_HIT}, 1},
        {"two AI hits around a Periodic", {AI_HIT, periodic({.seconds = 60}), AI_HIT}, 2},
        {"player hits twice", {hitLine(ROUND, "PlayerHitTarget"), hitLine(ROUND, "PlayerHitTarget")}, 1},
        {"bombs twice", {hitLine(BOMB, "PlayerHitTarget"), hitLine(BOMB, "PlayerHitTarget")}, 1},
        {"AI bombs twice", {hitLine(BOMB, "AIhitAI"), hitLine(BOMB, "AIhitAI")}, 1},
        // Rockets have no repeat filter.
        {"rockets twice", {hitLine(ROCKET, "PlayerHitTarget"), hitLine(ROCKET, "PlayerHitTarget")}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplayRun run;
        run.feed(with(flightStart(), c.lines));
        EXPECT_EQ(run.pages().size(), c.pages);
    }
}

TEST(ReplayNarration, HitsOnThePlayerAreSaidWithTheirDistanceAndDrawTheRedX) {
    struct Case {
        const char* name;
        std::string line;
        std::string said;
        bool drawsX;
    };
    // Fields that hold no number count as 0, so "x" gives very close range and an attacker
    // altitude of 0 feet. 10000 m is still said, as 32800 feet; one metre more is too far, as the
    // next test shows for a rocket. An empty name in [11] becomes "an unknown source". A rocket
    // line with an empty [5] gets a short sentence and no X.
    const Case cases[] = {
        {"gun", PLAYER_IS_HIT, PLAYER_IS_HIT_SAID, true},
        {"gun from an unknown source",
         hitLine(ROUND, "PlayerIsHit", {{4, "1A2B"}, {10, "0401FFFF"}, {11, ""}, {14, "x"}, {15, "x"}}),
         "Lt. Albert Ball's SE5a (Speed: 112 mph, altitude: 3280 feet.) takes hits from an unknown source (ID no.: FFFF) "
         "at very close range. Attacker altitude is approx. 0 feet.",
         true},
        {"gun at 10000 m", hitLine(ROUND, "PlayerIsHit", {{4, "1A2B"}, {10, "0401B001"}, {11, "Pfalz"}, {15, "10000"}}),
         "Lt. Albert Ball's SE5a (Speed: 112 mph, altitude: 3280 feet.) takes hits from Pfalz (ID no.: B001) at a "
         "distance of 32800 feet. Attacker altitude is approx. 3608 feet.",
         true},
        {"rocket", hitLine(ROCKET, "PlayerIsHit", {{4, "1A2B"}, {10, "0401B001"}, {11, "Pfalz"}, {15, "0"}}),
         "Lt. Albert Ball's SE5a (Speed: 112 mph, altitude: 3280 feet.) takes a rocket hit from Pfalz (ID no.: B001) at "
         "very close range. Attacker is at an altitude of 3608 feet.",
         true},
        {"rocket without a name", hitLine(ROCKET, "PlayerIsHit", {{5, ""}}), "Lt. Albert Ballis hit by a rocket.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplayRun run;
        run.feed(with(flightStart(), {periodic({.seconds = 60}), c.line}));
        // Refreshes are left out so that the last two calls are the ones that matter: the page,
        // and directly before it the X if there is one.
        const Calls calls = run.recorder.without("refresh");
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls.back(), "page: " + c.said);
        // Only the start of the call is compared, because the coordinates follow the name. Where
        // no X is expected, some other call stands in this place.
        EXPECT_EQ(calls[calls.size() - 2].rfind("DamageX", 0) == 0, c.drawsX) << calls[calls.size() - 2];
    }
}

TEST(ReplayNarration, ARocketHitOnThePlayerFromBeyond10000MetresIsDroppedButItsXComesWithTheNextPage) {
    ReplayRun run;
    // 10001 m is just past the limit, so the hit gets no page. It still leaves an X waiting to be
    // drawn.
    run.feed(with(flightStart(), {periodic({.seconds = 60}), hitLine(ROCKET, "PlayerIsHit", {{15, "10001"}})}));
    EXPECT_TRUE(run.pages().empty());
    const std::string lastFix = test::pointText(run.screen.LastFix);
    run.recorder.calls.clear();
    // Any event with a page would do here; this one has nothing to do with the hit. The waiting X
    // is drawn first, at the last fix, and then the page is shown.
    run.feed({recordLine("CMissionEventAirKill", 6, {{5, "Pfalz D.III"}})});
    EXPECT_EQ(run.recorder.calls,
              (Calls{"DamageX " + lastFix, "refresh", "page: Lt. Albert Ball has just shot down Pfalz D.III."}));
}

TEST(ReplayNarration, HitsByThePlayerAndBetweenOthersAreSaidAndMarked) {
    // These are hitLine's two default positions: LAT and LON for the victim, LAT2 and LON2 for the
    // attacker, where E2*48'0 is 2.8 degrees.
    const std::string victim = test::pointText(MapProjection{}.project(50.3, 2 + 46.0 / 60));
    const std::string attacker = test::pointText(MapProjection{}.project(50.325, 2.8));
    struct Case {
        const char* name;
        std::string line;
        Calls drawn;  // besides refreshes
        std::string said;  // empty: no page
    };
    // The player's gun hits keep their decimals (151 m gives 495.28 feet), while hits between
    // others are rounded (120 m gives 393.6, said as 394). 15, 10 and even -15 m are said as very
    // close range. Beyond 10000 m a gun hit between others draws and says nothing, but a rocket
    // hit loses only its page and keeps its marks. Without the attacker's position the pair of
    // marks for both craft is left out; a rocket's own mark and ring on the victim remain.
    const Case cases[] = {
        {"gun", hitLine(ROUND, "PlayerHitTarget", {{9, "151"}}), {},
         "Lt. Albert Ball's rounds hit Albatros D.III (ID no.: B001) at a distance of 495.28 feet. (Speed: 112 mph, "
         "altitude: 3280 feet.)"},
        {"gun at an unnamed target", hitLine(ROUND, "PlayerHitTarget", {{5, ""}}), {},
         "Lt. Albert Ball's rounds hit an unknown target (ID no.: 0401B001)."},
        {"gun between others", AI_HIT, {"TargetMark " + victim, "TargetMark " + attacker},
         " A Albatros D.III (ID no.: B001 at an altitude of 3280 ft ; at a distance of 492 feet from player.) takes hits "
         "from Sopwith Camel (ID no.: B002 at an altitude of 3608 ft ; at a distance of 394 feet from player.)( By "
         "witness)."},
        {"gun between others, close and unseen", hitLine(ROUND, "AIhitAI", {{9, "15"}, {11, "Camel"}, {13, ""}, {15, "-15"}}), {},
         " A Albatros D.III (ID no.: B001 at an altitude of 3280 ft ; at very close range from player.) takes hits from "
         "Camel (ID no.: 1A2B at an altitude of 3608 ft ; at very close range  from player.)( No reported position)."},
        {"gun between others beyond 10000 m", hitLine(ROUND, "AIhitAI", {{15, "10001"}}), {}, ""},
        {"rocket", hitLine(ROCKET, "PlayerHitTarget", {{5, "BU Observation Balloon"}}),
         {"TargetMark " + victim, "HitRing " + victim}, "Lt. Albert Ball's rocket hits a Observation Balloon"},
        {"rocket at an unnamed target", hitLine(ROCKET, "PlayerHitTarget", {{5, ""}}),
         {"TargetMark " + victim, "HitRing " + victim}, "Lt. Albert Ball's rocket hits an unknown target."},
        {"rocket between others", hitLine(ROCKET, "AIhitAI", {{10, "0401B9"}, {11, "Pfalz"}, {15, "10"}}),
         {"TargetMark " + victim, "HitRing " + victim, "TargetMark " + victim, "TargetMark " + attacker},
         " A Albatros D.III (ID no.: B001 at an altitude of 3280 ft ; at a distance of 492 feet from player.) takes a "
         "rocket hit from Pfalz (ID no.: B9 at an altitude of 3608 ft ; at very close range.)( By witness)."},
        {"rocket between others, the attacker unseen", hitLine(ROCKET, "AIhitAI", {{10, "B9"}, {11, "Pfalz"}, {12, ""}, {15, "100"}}),
         {"TargetMark " + victim, "HitRing " + victim},
         " A Albatros D.III (ID no.: B001 at an altitude of 3280 ft ; at a distance of 492 feet from player.) takes a "
         "rocket hit from Pfalz (ID no.: B9 at an altitude of 3608 ft ; at a distance of 328 feet.)( No reported "
         "position)."},
        {"rocket between others beyond 10000 m", hitLine(ROCKET, "AIhitAI", {{15, "10001"}}),
         {"TargetMark " + victim, "HitRing " + victim, "TargetMark " + victim, "TargetMark " + attacker}, ""},
        {"bomb", hitLine(BOMB, "PlayerHitTarget", {{5, "BU Railway Station"}}), {"TargetMark " + victim, "HitRing " + victim},
         "Lt. Albert Ball's bomb(s) hit Railway Station."},
        {"bomb between others", hitLine(BOMB, "AIhitAI"), {"TargetMark " + victim, "HitRing " + victim},
         "bomb(s) hit Albatros D.III."},
        {"bomb between others, unnamed", hitLine(BOMB, "AIhitAI", {{5, ""}}), {"TargetMark " + victim, "HitRing " + victim},
         "Bomb(s) hit an unknown target."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplayRun run;
        run.feed(flightStart());
        // Drops the start notice and start mark, so that the comparison sees only what the one
        // line under test caused.
        run.recorder.calls.clear();
        run.feed({c.line});
        Calls expected = c.drawn;
        if (!c.said.empty()) expected.push_back("page: " + c.said);
        EXPECT_EQ(run.recorder.without("refresh"), expected);
    }
}

TEST(ReplayNarration, ARocketBetweenOthersWithoutPositionsFailsOnItsHitPoint) {
    ReplayRun run;
    // Field [6] is the victim's latitude, which the rocket's mark needs, so an empty one is an
    // error. An empty attacker position in [12] or [13] is accepted and said as not reported.
    run.feed(with(flightStart(), {hitLine(ROCKET, "AIhitAI", {{6, ""}})}));
    EXPECT_EQ(run.recorder.calls.back(), "error: field 6 \"\" is no position: no \"*\"");
}

TEST(ReplayNarration, TrackStepsSayRoundsDamageAndFuelOnce) {
    struct Case {
        const char* name;
        // Designated initialisers must follow the order of the members in Fix, so .fuel has to
        // come before .damage.
        std::vector<Fix> fixes;
        Calls pages;
    };
    const std::string flying = " Craft is flying at a speed of 112 mph, and at an altitude of 3280 feet.";
    const std::string state = " (Speed: 112 mph, altitude: 3280 feet.)";
    const std::string low = "Lt. Albert Ball's SE5a is low on fuel - less than 10% remains." + state;
    const std::string cut = "Lt. Albert Ball's SE5a engine cuts out due to lack of fuel." + state;
    // Rounds are counted from the first track step with ammunition: 500 and 400 set the base in
    // silence, then 450 and 380 give 50 and 20 in one page. Damage speaks when it rises, so 3
    // after 5 is silent, and level 5 without a crash draws the X with an empty page. Fuel moves
    // one stage at a time: from 12 straight to 0 only "low" is said, and "cuts out" needs a step
    // such as 5 in between. Damage comes before fuel when both share a page.
    const Case cases[] = {
        {"rounds from the first count, both guns",
         {{.gun1 = 0, .gun2 = 0}, {.gun1 = 500, .gun2 = 400}, {.gun1 = 450, .gun2 = 380}, {.gun1 = 450, .gun2 = 380}},
         {"page: Lt. Albert Ball fires 50 rounds." + flying + "Lt. Albert Ball fires 20 rounds." + flying}},
        {"damage 2, then 5", {{.damage = 2}, {.damage = 5}, {.damage = 3}},
         {"DamageX", "page:  Lt. Albert Ball's SE5a sustains damage - there is now moderate damage. Pilot is just able to "
                     "keep control.",
          "DamageX", "page: "}},
        {"fuel 12 to 0", {{.fuel = 12}, {.fuel = 0}}, {"page: " + low}},
        {"fuel 12 to 5 to 0", {{.fuel = 12}, {.fuel = 5}, {.fuel = 0}}, {"page: " + low, "page: " + cut}},
        {"fuel 5 and damage 1 together", {{.fuel = 5, .damage = 1}},
         {"DamageX", "page:  Lt. Albert Ball's SE5a sustains damage - there is a slight effect on the controllability." + low}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplayRun run;
        run.feed(flightStart());
        run.recorder.calls.clear();
        for (const Fix& fix : c.fixes) run.feed({periodic(fix)});
        // Keeps pages and X marks in their order and cuts the coordinates off the marks, since
        // this test is about what is said and when.
        Calls said;
        for (const std::string& call : run.recorder.calls)
            if (call.rfind("page: ", 0) == 0) said.push_back(call);
            else if (call.rfind("DamageX", 0) == 0) said.push_back("DamageX");
        EXPECT_EQ(said, c.pages);
    }
}

TEST(ReplayNarration, KillNoticesMarkTheKillAndNameTheDestroyed) {
    const std::string at = test::pointText(MapProjection{}.project(50.3, 2 + 46.0 / 60));
    struct Case {
        const char* name;
        std::string line;
        Calls calls;  // besides refreshes
    };
    // "04011A2B" without its first four characters is the player's id, so that notice tells of the
    // player and not of an SE5a. The two letters before the name choose the mark: "BU" gives the
    // ground target mark and a page, "GU" and "FU" give smoke and no page. Without a name nothing
    // is drawn or said, although the line has a position.
    const Case cases[] = {
        {"aircraft", killNotice("0401B001", "Albatros D.III"),
         {"KillMark CrashedAircraft " + at, "page: Albatros D.III (ID no.: B001) is destroyed."}},
        {"the player", killNotice("04011A2B", "SE5a"),
         {"KillMark CrashedAircraft " + at, "page: Lt. Albert Ball is killed or seriously wounded."}},
        {"a building", killNotice("0401C001", "BU Observation Balloon"),
         {"KillMark DestroyedGroundTarget " + at, "page: Observation Balloon (ID no.: C001) is destroyed."}},
        {"a ground unit", killNotice("0401C002", "GU Lorry"), {"KillMark DestroyedGroundSmoke " + at}},
        {"the third class", killNotice("0401C003", "FU Field Gun"), {"KillMark DestroyedGroundSmoke " + at}},
        {"no name", killNotice("0401C004", ""), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplayRun run;
        run.feed(flightStart());
        run.recorder.calls.clear();
        run.feed({c.line});
        EXPECT_EQ(run.recorder.without("refresh"), c.calls);
    }
}

TEST(ReplayNarration, NarratedKindsSayTheirSentence) {
    struct Case {
        std::string line;
        std::string said;
    };
    // Where a speed is said it is the 112 mph of the start fix, as these lines carry none. The
    // fired rocket brings its own altitude in field [7]: 500 m is 1640 feet. For MSG_MISSION_ENDED
    // the third field picks the sentence, and these lines do not end the replay by themselves; the
    // "MissionEnded" kind does that.
    const Case cases[] = {
        {"0;MSG_WARP_ON", "Lt. Albert Ball enters warp mode."},
        {"0;MSG_WARP_OFF", "Lt. Albert Ball exits warp mode."},
        {"0;CMissionEventBailedOut", " Player Jumps out of craft."},
        {"0;CMissionEventBombDropped", "Lt. Albert Ball drops bomb(s) at speed of 112 mph."},
        {recordLine("CMissionEventBuildingKill", 6, {{5, "BU Hangar"}}), "Lt. Albert Ball destroys Hangar."},
        {"0;CMissionEventCrashLanded", "Lt. Albert Ball crash lands."},
        {"0;CMissionEventGroundKill", " Player destroys Ground Unit(s)."},
        {"0;CMissionEventShipKill", "Lt. Albert Ball sinks a ship."},
        {recordLine("CMissionEventRocketFired", 8, {{3, "1A2B"}, {4, "SE5a"}, {7, "500"}}),
         "Lt. Albert Ball fires a rocket at speed of 112 mph, and at an altitude of 1640 feet."},
        {"0;MSG_MISSION_ENDED;LANDED_FAILURE", "Lt. Albert Ball botches his landing :SE5a."},
        {"0;MSG_MISSION_ENDED;DITCHED", "Lt. Albert Ball ditches his SE5a."},
        {"0;MSG_MISSION_ENDED;BAILED", "Lt. Albert Ball bails out of his SE5a."},
        {"0;MSG_MISSION_ENDED;CANCELLED_BY_USER", " Mission was ended by user."},
        {"0;MSG_MISSION_ENDED;TOTAL_DAMAGE", "Lt. Albert Ball's SE5a is totally damaged beyond repair."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ReplayRun run;
        run.feed(with(flightStart(), {c.line}));
        EXPECT_EQ(run.pages(), Calls{"page: " + c.said});
    }
}

TEST(ReplayNarration, ACrashMarksTheLastFixAndDestroysTheAircraft) {
    ReplayRun run;
    // The kill notice lies at LAT2, away from the last fix, so a crash mark drawn at the place of
    // the kill would show up as a wrong point.
    run.feed(with(flightStart(), {periodic({.seconds = 60}), killNotice("04011A2B", "SE5a", test::LAT2)}));
    const std::string lastFix = test::pointText(run.screen.LastFix);
    run.recorder.calls.clear();
    // The fix after the crash has not moved, hence a track segment from a point to itself. Damage
    // 5 now says "is destroyed", where the same level without a crash gives an empty page.
    run.feed({"0;MSG_MISSION_ENDED;CRASH", periodic({.seconds = 120, .damage = 5})});
    EXPECT_EQ(run.recorder.without("refresh"),
              (Calls{"CrashMark " + lastFix, "page: Lt. Albert Ball's aircraft crashes.", "TrackSegment " + lastFix + " " + lastFix,
                     "DamageX " + lastFix, "page:  Lt. Albert Ball's SE5a is destroyed."}));
    EXPECT_EQ(test::pointText(run.screen.EventCentre), lastFix);
}

TEST(ReplayNarration, MissionEndedShowsTheSummaryOfTheDamageAndEnds) {
    struct Case {
        const char* name;
        Lines before;
        int damage;
        std::string said;
    };
    // The damage level picks the sentence unless the craft was already lost: a crash or a bail-out
    // gives "destroyed" even at level 0. Level 5 without either has no sentence, and the summary
    // runs straight on to the final speed.
    const Case cases[] = {
        {"no damage", {}, 0, " Lt. Albert Ball's SE5a took no damage during the entire mission."},
        {"level 1", {}, 1, " Lt. Albert Ball's SE5a had sustained damage - controllability was slightly affected."},
        {"level 2", {}, 2, " Lt. Albert Ball's SE5a had sustained moderate damage. Pilot was just able to keep control."},
        {"level 3", {}, 3,
         " Lt. Albert Ball's SE5a had sustained bad damage to many critical components. Aircraft was limping along."},
        {"level 4", {}, 4, " Lt. Albert Ball's SE5a had sustained serious damage the craft was basically unflyable."},
        {"level 5", {}, 5, ""},
        {"crashed", {"0;MSG_MISSION_ENDED;CRASH"}, 5, " Lt. Albert Ball's SE5a has been destroyed."},
        {"bailed out, no damage", {"0;MSG_MISSION_ENDED;BAILED"}, 0, " Lt. Albert Ball's SE5a has been destroyed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplayRun run;
        // 1530 seconds are 25.5 minutes. This fix also supplies the final speed and altitude, so
        // it has to come before the closing line, which brings only the damage.
        run.feed(with(with(flightStart(), {periodic({.seconds = 1530, .altMetres = "0", .speed = "0"})}), c.before));
        // The extra line would raise a box for an unknown event if it were read. With "end" as the
        // last call, reading has stopped before it.
        run.feed({missionEnded(c.damage), "0;Never read"});
        const Calls calls = run.recorder.calls;
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[calls.size() - 2],
                  "summary: Mission Ended at T + 25.5 mins. " + c.said + " (Final Speed: 0 mph, final altitude: 0 feet.)");
        EXPECT_EQ(calls.back(), "end");
    }
}

TEST(ReplayNarration, AnUnknownLineBeepsShowsItAndTheReplayGoesOn) {
    ReplayRun run;
    // Four of these are unknown for different reasons: an ending with no sentence, an empty line,
    // a rocket fired by B1 and not by the player, and a bomb hit on the player. The known line at
    // the end shows that the replay went on.
    run.feed(with(flightStart(), {"0;MSG_MISSION_ENDED;SPLASHED", "", recordLine("CMissionEventRocketFired", 8, {{3, "B1"}}),
                                  hitLine(BOMB, "PlayerIsHit"), "0;MSG_WARP_ON"}));
    // The box repeats the whole line as read, so for an empty line nothing follows the colon.
    EXPECT_EQ(run.recorder.startingWith("box: "),
              (Calls{"box: Unknown Mission Data Event type :0;MSG_MISSION_ENDED;SPLASHED",
                     "box: Unknown Mission Data Event type :", "box: Unknown Mission Data Event type :0;"
                     "CMissionEventRocketFired;0;B1;0;0;0;0",
                     "box: Unknown Mission Data Event type :" + hitLine(BOMB, "PlayerIsHit")}));
    EXPECT_EQ(run.recorder.startingWith("beep").size(), 4u);
    EXPECT_EQ(run.recorder.startingWith("beep").front(), "beep 200 Hz 200 ms");
    EXPECT_EQ(run.recorder.startingWith("page closed").size(), 4u);
    EXPECT_EQ(run.pages(), Calls{"page: Lt. Albert Ball enters warp mode."});
}

TEST(ReplayNarration, ASilentRedrawDrawsWithoutNoticesOrWaitsButStillSumsUp) {
    ReplayRun run;
    // Has to be set before the first line is fed, because the start fix would otherwise show its
    // notice and wait.
    run.screen.SilentRedraw = true;
    run.feed(with(flightStart(), {periodic({.seconds = 60}), PLAYER_IS_HIT, missionEnded(0)}));
    EXPECT_TRUE(run.recorder.startingWith("notice").empty());
    EXPECT_TRUE(run.recorder.startingWith("CentreOnEvent").empty());
    EXPECT_EQ(run.recorder.startingWith("StartMark").size(), 1u);
    EXPECT_EQ(run.recorder.startingWith("TrackSegment").size(), 1u);
    EXPECT_EQ(run.recorder.startingWith("summary").size(), 1u);
    EXPECT_TRUE(run.pages().empty());
    // Neither the start notice's 3000 ms nor a track step's 200 ms may be spent while redrawing.
    EXPECT_EQ(run.clock.elapsedMs(), 0);
}

TEST(ReplayNarration, ARestartResetsTheRunButKeepsThePlayer) {
    ReplayRun run;
    // Moves every value checked below away from its starting value: damage to 2, fuel to 5, time
    // to 90 seconds, and the repeat filter to on. Without this the reset would prove nothing.
    run.feed(with(flightStart(), {periodic({.seconds = 90, .fuel = 5, .damage = 2}), PLAYER_IS_HIT}));
    // Starts over at a given point without a new start fix. Damage, fuel, the repeat filter and
    // the track point go back; the player's id and the mission time, 90 / 60 = 1.5 minutes, stay.
    run.step.start(test::HOME);
    EXPECT_EQ(run.step.state().DamageLevel, 0);
    EXPECT_EQ(run.step.state().FuelMemory, 100);
    EXPECT_FALSE(run.step.state().SkipPlayerIsHit);
    EXPECT_EQ(test::pointText(run.step.state().TrackPoint), test::pointText(test::HOME));
    EXPECT_EQ(run.step.kept().PlayerId, "1A2B");
    EXPECT_EQ(run.step.kept().MissionMinutes, 1.5);
    // The same hit speaks again after the restart.
    run.recorder.calls.clear();
    // The sentence is the same as on a first run, craft and 112 mph included, so these too have
    // outlived the restart.
    run.feed({PLAYER_IS_HIT});
    EXPECT_EQ(run.pages(), Calls{"page: " + PLAYER_IS_HIT_SAID});
}

TEST(ReplayNarration, ADecodingErrorEndsTheStepWithTheField) {
    ReplayRun run;
    // Twelve fields end at index [11], while a full Periodic line has 17. The error stops the step
    // there: the warp line after it, which would give a page, is not reached.
    run.feed(with(flightStart(), {recordLine("Periodic", 12), "0;MSG_WARP_ON"}));
    EXPECT_EQ(run.recorder.calls.back(), "error: field 13 is missing (the line has 12)");
    EXPECT_TRUE(run.pages().empty());
}

} // namespace
} // namespace qel
