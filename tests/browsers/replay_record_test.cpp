/*
 * Drives the replay decoder with single text lines and checks what each becomes. Most tests hand a
 * table of cases to runCases, which decodes each line with its context, flattens the resulting
 * events to one text through describe and compares it with the expected text, so a case checks
 * just the fields that describe prints. Positions, error messages and the consistency of the kind
 * tables are not in that text and have tests of their own. The last test leaves decoding aside and
 * reads lines from a temporary record on disk.
 */
#include "browsers/replay_kinds_table.h"
#include "browsers/replay_record.h"

#include "replay_lines.h"
#include "state/vb.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <set>

namespace qel {
namespace {

using test::hitLine;
using test::killNotice;
using test::LAT;
using test::LON;
using test::recordLine;

// The expected texts depend on this number format: whole values carry no decimals ("3280") and
// others keep theirs ("495.28"), so a test can tell a rounded value from an unrounded one.
std::string n(double v) { return vb::Str(v); }

// The switch has no default, so a compiler that checks enum switches can point out a side added
// later. A value outside the enum ends at the "?" below, which matches no expected text.
const char* sideName(HitSide side) {
    switch (side) {
    case HitSide::PlayerHitTarget: return "PlayerHitTarget";
    case HitSide::PlayerIsHit: return "PlayerIsHit";
    case HitSide::AIHitAI: return "AIHitAI";
    case HitSide::None: return "none";
    }
    return "?";
}

// One line of text per event: the kind and the fields the replay uses.
std::string describe(const ReplayEvent& event) {
    // std::visit needs a call operator that accepts every alternative of ReplayEvent, so a new
    // event type without one here stops the build instead of passing untested.
    struct Describe {
        std::string operator()(const IgnoredEvent&) { return "ignored"; }
        std::string operator()(const StartupTextEvent&) { return "startup-text"; }
        std::string operator()(const StartupArmEvent&) { return "arm"; }
        std::string operator()(const WarpEvent& e) { return e.on ? "warp on" : "warp off"; }
        // The enum value is the index into the words, unchecked, so the words must stay in the
        // order of the enumerators and a new ending needs its word here. The "ending " prefix
        // keeps an ending by bailing out apart from BailedOutEvent, which prints plain
        // "bailed-out".
        std::string operator()(const EndingEvent& e) {
            static const char* names[] = {"botched-landing", "crash", "ditched", "bailed-out", "cancelled", "total-damage"};
            return std::string("ending ") + names[static_cast<int>(e.ending)];
        }
        // Shows the id with its prefix already cut, so the expected text also checks the cutting.
        // The sprite words follow the enumerators' order, as the endings do. The notice's position
        // is not printed, hence no case here checks it.
        std::string operator()(const KillNoticeEvent& e) {
            static const char* sprites[] = {"CrashedAircraft", "DestroyedGroundTarget", "DestroyedGroundSmoke"};
            return "kill " + e.id + " '" + e.name + "' " + sprites[static_cast<int>(e.sprite)] +
                   (e.groundUnit ? " ground-unit" : "");
        }
        // The position is left out of the text. PositionsReadSecondsAsDecimalsAndWestAsNegative
        // takes it from the event directly.
        std::string operator()(const StartFixEvent& e) {
            return "fix " + e.playerId + " " + e.craft + " alt " + n(e.altitude) + " speed " + n(e.speed);
        }
        std::string operator()(const TrackStepEvent& e) {
            return "track " + n(e.minutes) + " min alt " + n(e.altitude) + " speed " + n(e.speed) + " guns " +
                   std::to_string(e.gun1Rounds) + "/" + std::to_string(e.gun2Rounds) + " fuel " + std::to_string(e.fuel) +
                   " damage " + std::to_string(e.damage);
        }
        std::string operator()(const AirKillEvent& e) { return "air-kill " + e.name; }
        std::string operator()(const BailedOutEvent&) { return "bailed-out"; }
        std::string operator()(const BombDroppedEvent&) { return "bomb-dropped"; }
        std::string operator()(const BuildingKillEvent& e) { return "building-kill " + e.name; }
        std::string operator()(const CrashLandedEvent&) { return "crash-landed"; }
        std::string operator()(const GroundKillEvent&) { return "ground-kill"; }
        std::string operator()(const ShipKillEvent&) { return "ship-kill"; }
        std::string operator()(const RocketFiredEvent& e) { return "rocket-fired alt " + n(e.altitude); }
        // Ids and names stand in quotes so that an empty one shows as '' and a case can require
        // that a field was left unset. The weapon words are indexed by the enum value and must
        // keep its order.
        std::string operator()(const HitEvent& e) {
            static const char* weapons[] = {"gun", "rocket", "bomb"};
            std::string text = std::string(weapons[static_cast<int>(e.weapon)]) + " " + sideName(e.side) + " '" +
                               e.victimId + "' '" + e.victimName + "' by '" + e.attackerId + "' '" + e.attackerName + "'";
            // A dropped hit ends here, so its altitudes, distances, witness mark and fallback are
            // not compared. Ids and names come before this point and show how far decoding got
            // before the drop.
            if (e.dropped) return text + " dropped";
            text += " alt " + n(e.victimAltitude) + "/" + n(e.attackerAltitude) + " dist " + n(e.victimDistance) +
                    "/" + n(e.attackerDistance);
            if (e.witness) text += " witness";
            // The fallback is optional and is tested before it is dereferenced. When absent it
            // adds nothing, so a case without "fallback" in its expected text also checks that
            // none was made.
            if (e.fallback) text += " fallback " + e.fallback->playerId + " " + e.fallback->craft + " " +
                                    n(e.fallback->altitude) + " " + e.fallback->flownText;
            return text;
        }
        std::string operator()(const MissionEndedEvent& e) { return "ended damage " + std::to_string(e.damage); }
        std::string operator()(const UnrecognisedEvent&) { return "unrecognised"; }
    };
    return std::visit(Describe{}, event);
}

// One line can give several events, joined by " + " in the order decoded; a bomb hit with the word
// "PlayerIsHit" gives two. Every failure becomes the same "error", so tables check that a line
// fails but not why; AnErrorNamesTheField looks at a message.
std::string describe(const Result<std::vector<ReplayEvent>>& decoded) {
    if (!decoded) return "error";
    std::string text;
    for (const ReplayEvent& event : *decoded) text += (text.empty() ? "" : " + ") + describe(event);
    return text;
}

// No start fix is due and the player is already known as 1A2B in an SE5a. Hits decoded with this
// context therefore carry no fallback, and a periodic line is a track step.
const DecodeContext FLYING{false, "1A2B", "SE5a"};
// The first value makes a start fix due: the same periodic line that is a track step under FLYING
// becomes the fix here. The player's id and craft are still empty, since the fix supplies them.
const DecodeContext ARMED{true, "", ""};

struct Case {
    std::string name;
    std::string line;
    DecodeContext context;
    std::string expected;
};

// The trace adds the case name and its raw line to a failure message. EXPECT_EQ lets the loop go
// on, so one run reports all wrong cases of a table.
void runCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + ": " + c.line);
        EXPECT_EQ(describe(decodeReplayLine(c.line, c.context)), c.expected);
    }
}

TEST(ReplayKindsTable, RowsAreInStepOrderWithWordsAndEveryKindIsReached) {
    // Steps must begin at 2 and rise by one. Because step is then set to the row's own number, a
    // gap is reported once: with 2, 3, 5, 6 just the row of step 5 fails.
    int step = 1;
    std::set<ReplayKind> kinds;
    for (const ReplayKindRow& row : REPLAY_KIND_ROWS) {
        EXPECT_EQ(row.step, step + 1) << "row of step " << row.step;
        step = row.step;
        EXPECT_FALSE(row.words[0].empty()) << "row of step " << row.step;
        kinds.insert(row.kind);
    }
    // The set folds rows that share a kind into one entry. The comparison takes TrackStep to be
    // the last enumerator, counted from 0, so a kind added after it would go unnoticed unless this
    // line names the new last one.
    EXPECT_EQ(kinds.size(), static_cast<size_t>(ReplayKind::TrackStep) + 1);
    // Row numbers count from 1 while the index counts from 0, so the entry at index 0 must be row
    // 1. The side words below follow the same rule.
    for (size_t k = 0; k < ENDING_WORD_ROWS.size(); ++k) EXPECT_EQ(ENDING_WORD_ROWS[k].row, static_cast<int>(k + 1));
    for (size_t k = 0; k < SIDE_WORD_ROWS.size(); ++k) EXPECT_EQ(SIDE_WORD_ROWS[k].row, static_cast<int>(k + 1));
}

// Cases with two known words fix the order of the tests: the formation line also holds the
// start-up word that would arm, yet it is ignored. Words match in any case. A building kill loses
// its "BU " prefix, while one on a "GU " name is ignored as a whole.
TEST(ReplayRecord, EachKindIsRecognisedInTheOrderOfItsTests) {
    runCases({
        {"radio", "0;MSG_RADIO_XMIT;x", FLYING, "ignored"},
        {"titles, any case", "0;Titles", FLYING, "ignored"},
        {"formation before a start-up word", "0;MSG_NEW_FORMATION;MSG_STARTUP_000B", FLYING, "ignored"},
        {"restart", "0;MSG_STARTUP_000D", FLYING, "startup-text"},
        {"arm", "0;msg_startup_000b", FLYING, "arm"},
        {"message 0", "0;MSG_0012", FLYING, "ignored"},
        {"killed 0018", "0;MSG_KILLED_0018", FLYING, "ignored"},
        {"warp on", "0;MSG_WARP_ON", FLYING, "warp on"},
        {"warp off", "0;MSG_WARP_OFF", FLYING, "warp off"},
        {"goal", "0;CMissionEventGoalResolved", FLYING, "ignored"},
        {"unknown weapon", "0;CMissionEventUnknownWeaponHit", FLYING, "ignored"},
        {"air kill", recordLine("CMissionEventAirKill", 6, {{5, "Albatros D.V"}}), FLYING, "air-kill Albatros D.V"},
        {"bailed out", "0;CMissionEventBailedOut", FLYING, "bailed-out"},
        {"bomb dropped", "0;CMissionEventBombDropped", FLYING, "bomb-dropped"},
        {"building kill", recordLine("CMissionEventBuildingKill", 6, {{5, "BU Hangar"}}), FLYING, "building-kill Hangar"},
        {"building kill of a ground unit", recordLine("CMissionEventBuildingKill", 6, {{5, "GU Lorry"}}), FLYING, "ignored"},
        {"crash landed", "0;CMissionEventCrashLanded", FLYING, "crash-landed"},
        {"ground kill", "0;CMissionEventGroundKill", FLYING, "ground-kill"},
        {"killed", "0;CMissionEventKilled", FLYING, "ignored"},
        {"ship kill", "0;CMissionEventShipKill", FLYING, "ship-kill"},
        {"mission ended", test::missionEnded(3), FLYING, "ended damage 3"},
        {"empty line", "", FLYING, "unrecognised"},
        {"no known word", "0;Something;else", FLYING, "unrecognised"},
        // A line is what its first test says, whatever else it holds.
        {"air kill before mission ended", recordLine("CMissionEventAirKill", 17, {{5, "Pfalz"}, {6, "MissionEnded"}}),
         FLYING, "air-kill Pfalz"},
    });
}

// "LANDED_FAILURE" contains "LANDED", so the botched landing has to be tested first or it would be
// ignored like a normal landing. An ending line with an unknown word is not finished: it goes on
// to the later tests, where MSG_KILLED_0026 in [2] still makes it a kill notice.
TEST(ReplayRecord, EndingWordsChooseTheEndingOrSendTheLineOn) {
    runCases({
        {"botched landing, not a landing", "0;MSG_MISSION_ENDED;LANDED_FAILURE", FLYING, "ending botched-landing"},
        {"landing", "0;MSG_MISSION_ENDED;LANDED", FLYING, "ignored"},
        {"crash", "0;MSG_MISSION_ENDED;CRASH", FLYING, "ending crash"},
        {"ditched", "0;MSG_MISSION_ENDED;ditched", FLYING, "ending ditched"},
        {"bailed", "0;MSG_MISSION_ENDED;BAILED", FLYING, "ending bailed-out"},
        {"cancelled", "0;MSG_MISSION_ENDED;CANCELLED_BY_USER", FLYING, "ending cancelled"},
        {"total damage", "0;MSG_MISSION_ENDED;TOTAL_DAMAGE", FLYING, "ending total-damage"},
        {"unknown word", "0;MSG_MISSION_ENDED;SPLASHED", FLYING, "unrecognised"},
        {"unknown word, then a kill notice",
         recordLine("MSG_MISSION_ENDED", 19, {{2, "MSG_KILLED_0026"}, {3, "0401B7"}, {4, "Pfalz"}, {5, LAT}, {6, LON}}),
         FLYING, "kill B7 'Pfalz' CrashedAircraft"},
    });
}

TEST(ReplayRecord, PeriodicLinesAreTheStartFixWhileOneIsDueElseTrackSteps) {
    using test::Fix;
    using test::periodic;
    // Minutes are seconds / 60 to two decimals: 1000 s gives 16.67. One "0x" is cut from the id,
    // in lower case only, so "0x0x1A" leaves "0x1A". Thirteen fields, [0] to [12], are enough for
    // a start fix, but a track step reads [16] and fails with sixteen. The bad-rounds case
    // searches one copy of the line and replaces in another, which works because periodic gives
    // the same text both times.
    runCases({
        // 1000 m is 3280 ft; 50 m/s is 111.85 mph, 112 rounded.
        {"start fix", periodic({}), ARMED, "fix 1A2B SE5a alt 3280 speed 112"},
        {"track step", periodic({}), FLYING, "track 10 min alt 3280 speed 112 guns 500/500 fuel 80 damage 0"},
        {"minutes to two decimals", periodic({.seconds = 1000}), FLYING,
         "track 16.67 min alt 3280 speed 112 guns 500/500 fuel 80 damage 0"},
        {"id 0X stays", periodic({.id = "0X1A2B"}), ARMED, "fix 0X1A2B SE5a alt 3280 speed 112"},
        {"id without mark", periodic({.id = "1A2B"}), ARMED, "fix 1A2B SE5a alt 3280 speed 112"},
        {"only the first 0x", periodic({.id = "0x0x1A"}), ARMED, "fix 0x1A SE5a alt 3280 speed 112"},
        {"start fix reads no further than [12]", recordLine("Periodic", 13, {{3, "0x9"}, {4, "Camel"}, {5, LAT}, {6, LON}}),
         ARMED, "fix 9 Camel alt 0 speed 0"},
        {"track step needs [16]", recordLine("Periodic", 16, {{5, LAT}, {6, LON}}), FLYING, "error"},
        {"rounds not a number", periodic({}).replace(periodic({}).find(";500;"), 5, ";many;"), FLYING, "error"},
        {"altitude empty", periodic({.altMetres = ""}), FLYING, "error"},
        {"a position that cannot be cut", periodic({.lat = "N50-18"}), ARMED, "error"},
    });
}

TEST(ReplayRecord, PositionsReadSecondsAsDecimalsAndWestAsNegative) {
    // ARMED is required, since std::get throws if the first event is not a StartFixEvent. The
    // check inside is an EXPECT because ASSERT macros return without a value and cannot stand in a
    // function that returns one.
    auto fixAt = [](const std::string& lat, const std::string& lon) {
        const auto decoded = decodeReplayLine(test::periodic({.lat = lat, .lon = lon}), ARMED);
        EXPECT_TRUE(decoded.ok());
        return std::get<StartFixEvent>(decoded->front()).position;
    };
    const MapProjection map;
    // Hides the outer Case inside this test; these rows hold a longitude and its degrees and do
    // not go through runCases.
    struct Case {
        const char* lon;
        double degrees;
    };
    // Text is degrees*minutes'seconds after the hemisphere letter: W1*30'0 is -(1 + 30/60) = -1.5.
    // A comma serves as the decimal mark as well as a point, and trailing zeros change nothing.
    const Case cases[] = {
        {"E2*0'12.5", 2 + 12.5 / 3600}, {"E2*0'12,5", 2 + 12.5 / 3600}, {"E2*0'12.500", 2 + 12.5 / 3600},
        {"E2*0'12", 2 + 12.0 / 3600},   {"W1*30'0", -1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lon);
        // Just x is compared, so each case tests the longitude. The map averages about 89 units a
        // degree (1876 over 21), so losing the half second of 12.5 would move x by roughly 0.012,
        // far more than the tolerance allows.
        EXPECT_NEAR(fixAt(LAT, c.lon).x, map.project(50.3, c.degrees).x, 1e-9);
    }
    // 55 N 7 W is the map's top-left corner, 41 N 14 E its bottom-right.
    EXPECT_NEAR(fixAt("N55*0'0", "W7*0'0").x, 0, 1e-9);
    EXPECT_NEAR(fixAt("N55*0'0", "W7*0'0").y, 0, 1e-9);
    // x grows eastward and y southward from the top-left corner: 21 degrees of longitude span 1876
    // and 14 degrees of latitude span 1844. Swapped axes or a wrong sign for west would fail here.
    EXPECT_NEAR(fixAt("N41*0'0", "E14*0'0").x, 1876, 1e-9);
    EXPECT_NEAR(fixAt("N41*0'0", "E14*0'0").y, 1844, 1e-9);
}

// The first "0401" is removed wherever it stands, so "B0401" leaves "B". The name's prefix then
// chooses the sprite: "BU " is cut off and gives the target sprite, "GU " and "FU " stay in the
// name and mark a ground unit, and anything else, even "bu ", is an aircraft. An empty name makes
// the line ignored, not an error. Eighteen fields are too few, while the nineteen-field notice
// among the ending cases decodes.
TEST(ReplayRecord, KillNoticesTakeTheirIdNameAndSpriteFromTheirPrefix) {
    runCases({
        {"aircraft", killNotice("0401B001", "Albatros D.III"), FLYING, "kill B001 'Albatros D.III' CrashedAircraft"},
        {"only the first 0401", killNotice("04010401", "Pfalz"), FLYING, "kill 0401 'Pfalz' CrashedAircraft"},
        {"0401 anywhere in the id", killNotice("B0401", "Pfalz"), FLYING, "kill B 'Pfalz' CrashedAircraft"},
        {"building", killNotice("0401C001", "BU Observation Balloon"), FLYING,
         "kill C001 'Observation Balloon' DestroyedGroundTarget"},
        {"ground unit", killNotice("0401C002", "GU Lorry"), FLYING, "kill C002 'GU Lorry' DestroyedGroundSmoke ground-unit"},
        {"third class", killNotice("0401C003", "FU Gun"), FLYING, "kill C003 'FU Gun' DestroyedGroundSmoke ground-unit"},
        {"prefix is case-sensitive", killNotice("0401C004", "bu Depot"), FLYING, "kill C004 'bu Depot' CrashedAircraft"},
        {"no name", killNotice("0401C005", ""), FLYING, "ignored"},
        {"18 fields", recordLine("MSG_KILLED_0026", 18, {{3, "1"}, {4, "Pfalz"}, {5, LAT}, {6, LON}}), FLYING, "error"},
    });
}

// Fields are read only when the side needs them, which the "x" values prove: an empty victim name
// skips [8], an empty attacker name skips [14] and [15]. An attacker 10000 m away still counts and
// 10001 m drops the hit before the attacker's id is set. Between others, distances lose their sign
// and are rounded (-20 m is 65.6 ft, shown as 66), whereas hits on or by the player keep decimals.
// An empty [12] takes the witness mark away.
TEST(ReplayRecord, GunHitsReadTheFieldsOfTheirSide) {
    const std::string R = "CMissionEventRoundHit";
    runCases({
        // [9] 150 m is 492 ft, as a whole number x 3.28 and not rounded after: 151 m is 495.28 ft.
        {"player hits", hitLine(R, "PlayerHitTarget"), FLYING,
         "gun PlayerHitTarget 'B001' 'Albatros D.III' by '' '' alt 3280/0 dist 492/0"},
        {"player hits, 151 m", hitLine(R, "PlayerHitTarget", {{9, "151"}}), FLYING,
         "gun PlayerHitTarget 'B001' 'Albatros D.III' by '' '' alt 3280/0 dist 495.28/0"},
        {"player hits an unnamed target", hitLine(R, "PlayerHitTarget", {{5, ""}, {8, "x"}}), FLYING,
         "gun PlayerHitTarget 'B001' '' by '' '' alt 0/0 dist 0/0"},
        {"player hits a building", hitLine(R, "PlayerHitTarget", {{5, "BU Hangar"}}), FLYING,
         "gun PlayerHitTarget 'B001' 'Hangar' by '' '' alt 3280/0 dist 492/0"},
        {"a ground unit is dropped before its side", hitLine(R, "nothing", {{5, "GU Lorry"}}), FLYING, "ignored"},
        {"player is hit", hitLine(R, "PlayerIsHit", {{4, "1A2B"}, {5, "SE5a"}, {10, "0401B001"}, {11, "Albatros"}}),
         FLYING, "gun PlayerIsHit '' 'SE5a' by 'B001' 'Albatros' alt 3280/3608 dist 0/393.6"},
        {"at 10000 m", hitLine(R, "PlayerIsHit", {{10, "0401B001"}, {11, "Albatros"}, {15, "10000"}}), FLYING,
         "gun PlayerIsHit '' 'Albatros D.III' by 'B001' 'Albatros' alt 3280/3608 dist 0/32800"},
        {"at 10001 m", hitLine(R, "PlayerIsHit", {{10, "0401B001"}, {11, "Albatros"}, {15, "10001"}}), FLYING,
         "gun PlayerIsHit '' 'Albatros D.III' by '' 'Albatros' dropped"},
        {"unknown attacker reads no distance", hitLine(R, "PlayerIsHit", {{11, ""}, {14, "x"}, {15, "x"}}), FLYING,
         "gun PlayerIsHit '' 'Albatros D.III' by '1A2B' '' alt 3280/0 dist 0/0"},
        {"between others", hitLine(R, "AIhitAI", {{10, "0401B002"}, {11, "Camel"}, {9, "-20"}}), FLYING,
         "gun AIHitAI 'B001' 'Albatros D.III' by 'B002' 'Camel' alt 3280/3608 dist 66/394 witness"},
        {"between others, AIHitAI alike", hitLine(R, "AIHitAI", {{11, "Camel"}}), FLYING,
         "gun AIHitAI 'B001' 'Albatros D.III' by '1A2B' 'Camel' alt 3280/3608 dist 492/394 witness"},
        {"between others, no witness", hitLine(R, "AIhitAI", {{12, ""}}), FLYING,
         "gun AIHitAI 'B001' 'Albatros D.III' by '1A2B' 'SE5a' alt 3280/3608 dist 492/394"},
        {"between others, unnamed", hitLine(R, "AIhitAI", {{11, ""}, {9, "x"}}), FLYING,
         "gun AIHitAI '' 'Albatros D.III' by '' '' dropped"},
        {"no side word", hitLine(R, "Somebody"), FLYING, "gun none '' 'Albatros D.III' by '' '' dropped"},
        {"short", hitLine(R, "PlayerIsHit").substr(0, hitLine(R, "PlayerIsHit").rfind(';')), FLYING, "error"},
        {"distance not a number", hitLine(R, "PlayerHitTarget", {{9, "near"}}), FLYING, "error"},
    });
}

TEST(ReplayRecord, GunHitsNameThePlayerWhenNoStartFixDid) {
    const std::string R = "CMissionEventRoundHit";
    // Same as FLYING except that the player's id and craft are empty, which is what makes a gun
    // hit carry a fallback.
    const DecodeContext unknown{false, "", ""};
    // The player's own data sits on different sides of the line: as attacker the id and craft come
    // from [11] and [12], as victim from [4] and [5], where a "BU " prefix is cut. The altitude is
    // [13] in both, 500 m x 3.28 = 1640 ft. Gun hits do not read [7] as a position, so "SE5a" can
    // stand there.
    runCases({
        {"player hits", hitLine(R, "PlayerHitTarget", {{7, "SE5a"}, {11, "9F"}, {12, "SE5a_Sqd"}, {13, "500"}}), unknown,
         "gun PlayerHitTarget 'B001' 'Albatros D.III' by '' '' alt 3280/0 dist 492/0 fallback 9F SE5a_Sqd 1640 SE5a"},
        {"player is hit", hitLine(R, "PlayerIsHit", {{4, "9F"}, {5, "BU SE5a_Sqd"}, {7, "SE5a"}, {13, "500"}}), unknown,
         "gun PlayerIsHit '' 'SE5a_Sqd' by '1A2B' 'SE5a' alt 3280/3608 dist 0/393.6 fallback 9F SE5a_Sqd 1640 SE5a"},
    });
}

// A rocket launch counts when [3] is the known player id; another's goes on to the later tests
// without its altitude being read. Rocket hits set both ids before looking at the side, so even a
// dropped one shows them, unlike gun hits. The 10000 m limit applies to rockets too, also between
// others. Bomb hits carry no altitudes or distances, and name both parties only between others. An
// empty [7] fails a bomb hit, but a ground unit is ignored before its bad [6] is read.
TEST(ReplayRecord, RocketAndBombHitsReadTheFieldsOfTheirSide) {
    const std::string K = "CMissionEventRocketHit";
    const std::string B = "CMissionEventBombHit";
    runCases({
        {"rocket fired by the player", recordLine("CMissionEventRocketFired", 8, {{3, "1A2B"}, {4, "SE5a"}, {7, "500"}}),
         FLYING, "rocket-fired alt 1640"},
        {"rocket fired by another", recordLine("CMissionEventRocketFired", 8, {{3, "0401B1"}, {4, "SE5a"}, {7, "x"}}),
         FLYING, "unrecognised"},
        {"rocket hits for the player", hitLine(K, "PlayerHitTarget", {{5, "BU Observation Balloon"}}), FLYING,
         "rocket PlayerHitTarget 'B001' 'Observation Balloon' by '1A2B' '' alt 0/0 dist 0/0"},
        {"rocket hits the player", hitLine(K, "PlayerIsHit", {{4, "04011A2B"}, {10, "0401B9"}, {11, "Pfalz"}}), FLYING,
         "rocket PlayerIsHit '1A2B' 'Albatros D.III' by 'B9' 'Pfalz' alt 3280/3608 dist 0/393.6"},
        {"rocket at 10001 m", hitLine(K, "PlayerIsHit", {{15, "10001"}}), FLYING,
         "rocket PlayerIsHit 'B001' 'Albatros D.III' by '1A2B' '' dropped"},
        {"rocket between others", hitLine(K, "AIhitAI", {{10, "0401B9"}, {11, "Pfalz"}, {15, "10"}}), FLYING,
         "rocket AIHitAI 'B001' 'Albatros D.III' by 'B9' 'Pfalz' alt 3280/3608 dist 492/33 witness"},
        {"rocket between others at 10001 m", hitLine(K, "AIhitAI", {{15, "10001"}}), FLYING,
         "rocket AIHitAI 'B001' 'Albatros D.III' by '1A2B' 'SE5a' dropped"},
        {"rocket without a side", hitLine(K, "x"), FLYING, "rocket none 'B001' 'Albatros D.III' by '1A2B' '' dropped"},
        {"rocket at a ground unit", hitLine(K, "PlayerHitTarget", {{5, "FU Gun"}, {6, "x"}}), FLYING, "ignored"},
        {"bomb hits for the player", hitLine(B, "PlayerHitTarget", {{5, "BU Railway Station"}}), FLYING,
         "bomb PlayerHitTarget '' 'Railway Station' by '' '' alt 0/0 dist 0/0"},
        {"bomb between others", hitLine(B, "AIhitAI", {{10, "0401B9"}}), FLYING,
         "bomb AIHitAI 'B001' 'Albatros D.III' by 'B9' '' alt 0/0 dist 0/0"},
        // A bomb hit knows no "PlayerIsHit": it draws and goes on to the later tests.
        {"bomb hits the player", hitLine(B, "PlayerIsHit"), FLYING,
         "bomb none '' 'Albatros D.III' by '' '' alt 0/0 dist 0/0 + unrecognised"},
        {"bomb with a bad position", hitLine(B, "PlayerHitTarget", {{7, ""}}), FLYING, "error"},
    });
}

TEST(ReplayRecord, AnErrorNamesTheField) {
    // Fields count from 0, so a line of sixteen holds [0] to [15] and the missing field 16 is the
    // seventeenth.
    const auto decoded = decodeReplayLine(recordLine("MissionEnded", 16), FLYING);
    // ASSERT ends the test here if decoding succeeded, because the error read below exists only on
    // failure.
    ASSERT_FALSE(decoded.ok());
    EXPECT_EQ(decoded.error().message, "field 16 is missing (the line has 16)");
    EXPECT_EQ(decoded.error().file, REPLAY_RECORD_FILE);
}

TEST(ReplayRecordReader, ReadsTheRecordFromItsFirstLineAndFailsPastItsLast) {
    test::TempDir dir;
    // Lines end in CR LF, and neither character may reach the caller. The byte \xe9 is not valid
    // UTF-8 by itself and must come back unchanged, so the reader may not convert the text.
    const auto file = dir.write("user/qelData.dat", "0;MSG_STARTUP_000B\r\n0;Periodic;Fokker Dr.I \xe9\r\n");
    ReplayRecordReader reader;
    ASSERT_TRUE(reader.open(file));
    EXPECT_EQ(*reader.next(), "0;MSG_STARTUP_000B");
    EXPECT_EQ(*reader.next(), "0;Periodic;Fokker Dr.I \xe9");
    const Result<std::string> past = reader.next();
    ASSERT_FALSE(past.ok());
    // The line break after the second line does not start a third, empty one: the count stays at 2
    // and the next read is already past the end.
    EXPECT_EQ(past.error().message, "the record ends after line 2 without \"MissionEnded\"");
    // Opened again, it starts over.
    ASSERT_TRUE(reader.open(file));
    EXPECT_EQ(*reader.next(), "0;MSG_STARTUP_000B");

    // The second line of the earlier record is still unread here. That next() fails afterwards
    // shows that a failed open also gives up the record opened before, instead of going on with
    // it.
    EXPECT_FALSE(reader.open(dir.path() / "user" / "missing.dat"));
    EXPECT_FALSE(reader.next().ok());
}

} // namespace
} // namespace qel
