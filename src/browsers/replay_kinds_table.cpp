/*
 * Classifies event-record lines by looking for known words in ordered tables, where the first
 * matching row wins. findReplayKind gives the kind of a line and can begin at a later step, which
 * replayKindStep supplies for a given kind. findEndingWord and findHitSide then choose among the
 * variants of mission-end and hit lines. Nothing here keeps state between calls, so whether a
 * start fix is due has to be passed in.
 */
#include "browsers/replay_kinds_table.h"

#include "platform/text_match.h"

namespace qel {

namespace {
using K = ReplayKind;

// Unused places in a row's word array are empty views and are skipped, so a row with one word is
// decided by that word alone.
bool holdsAny(std::string_view line, const std::array<std::string_view, 4>& words) {
    for (std::string_view word : words)
        if (!word.empty() && containsNoCase(line, word)) return true;
    return false;
}
} // namespace

// A line is what its first matching row says, so the order is part of the
// record's meaning: the start fix before the track step, every message and
// "CMissionEvent" kind before the plain "MissionEnded" and "Periodic".
// clang-format off
const std::array<ReplayKindRow, 24> REPLAY_KIND_ROWS = {{
//   step words                                                                             kind
    { 2, {"MSG_NEW_FORMATION", "MSG_RADIO_XMIT", "MSG_GOAL_RESOLVED", "TITLES"},           K::Ignored},
    { 3, {"MSG_STARTUP_000D"},                                                              K::StartupText},
    { 4, {"MSG_STARTUP_000B"},                                                              K::StartupArm},
    { 5, {"MSG_0", "MSG_KILLED_0018", "MSG_KILLED_0024"},                                   K::Ignored},
    { 6, {"MSG_WARP_ON"},                                                                   K::WarpOn},
    { 7, {"MSG_WARP_OFF"},                                                                  K::WarpOff},
    { 8, {"MSG_MISSION_ENDED"},                                                             K::MissionEndNotice},
    { 9, {"MSG_KILLED_0026"},                                                               K::KillNotice},
    {10, {"Periodic"},                                                                      K::StartFix},
    {11, {"CMissionEventGoalResolved", "CMissionEventUnknownWeaponHit"},                    K::Ignored},
    {12, {"CMissionEventAirKill"},                                                          K::AirKill},
    {13, {"CMissionEventBailedOut"},                                                        K::BailedOut},
    {14, {"CMissionEventBombDropped"},                                                      K::BombDropped},
    {15, {"CMissionEventBombHit"},                                                          K::BombHit},
    {16, {"CMissionEventBuildingKill"},                                                     K::BuildingKill},
    {17, {"CMissionEventCrashLanded"},                                                      K::CrashLanded},
    {18, {"CMissionEventGroundKill"},                                                       K::GroundKill},
    {19, {"CMissionEventKilled"},                                                           K::Ignored},
    {20, {"CMissionEventRocketFired"},                                                      K::RocketFired},
    {21, {"CMissionEventRocketHit"},                                                        K::RocketHit},
    {22, {"CMissionEventRoundHit"},                                                         K::GunHit},
    {23, {"CMissionEventShipKill"},                                                         K::ShipKill},
    {24, {"MissionEnded"},                                                                  K::MissionEnded},
    {25, {"Periodic"},                                                                      K::TrackStep},
}};

// "LANDED_FAILURE" before "LANDED", which it holds.
const std::array<EndingWordRow, 7> ENDING_WORD_ROWS = {{
//   row word                 ending
    {1, "LANDED_FAILURE",    FlightEnding::BotchedLanding},
    {2, "LANDED",            std::nullopt},
    {3, "CRASH",             FlightEnding::Crash},
    {4, "DITCHED",           FlightEnding::Ditched},
    {5, "BAILED",            FlightEnding::BailedOut},
    {6, "CANCELLED_BY_USER", FlightEnding::CancelledByUser},
    {7, "TOTAL_DAMAGE",      FlightEnding::TotalDamage},
}};

// The record writes the third word both "AIHitAI" and "AIhitAI"; the tests are case-blind.
const std::array<SideWordRow, 3> SIDE_WORD_ROWS = {{
//   row word               side                      bombs
    {1, "PlayerHitTarget", HitSide::PlayerHitTarget, true},
    {2, "PlayerIsHit",     HitSide::PlayerIsHit,     false},
    {3, "AIHitAI",         HitSide::AIHitAI,         true},
}};
// clang-format on

const ReplayKindRow* findReplayKind(std::string_view line, int fromStep, bool startFixDue) {
    for (const ReplayKindRow& row : REPLAY_KIND_ROWS) {
        // Passes over the tests before `fromStep`, so a line already tried as one kind can go on
        // to the rest. From step 11, for example, the "Periodic" row of step 10 is out of reach
        // and the one of step 25 can match.
        if (row.step < fromStep) continue;
        // Two rows hold "Periodic", and this test chooses between them. A line with only that
        // word, searched from step 2, gives step 10 while a start fix is due and step 25
        // otherwise.
        if (row.kind == K::StartFix && !startFixDue) continue;
        if (holdsAny(line, row.words)) return &row;
    }
    return nullptr;
}

int replayKindStep(ReplayKind kind) {
    // A kind with several rows gives its lowest step: Ignored stands at 2, 5, 11 and 19, and 2 is
    // returned.
    for (const ReplayKindRow& row : REPLAY_KIND_ROWS)
        if (row.kind == kind) return row.step;
    // A kind without a row gets the step after the last, 25 + 1 = 26, and findReplayKind finds
    // nothing from there.
    return REPLAY_KIND_ROWS.back().step + 1;
}

const EndingWordRow* findEndingWord(std::string_view line) {
    // Callers must tell two results apart: a null pointer means no known word, while a row with an
    // empty ending means the line was recognised as a landing.
    for (const EndingWordRow& row : ENDING_WORD_ROWS)
        if (containsNoCase(line, row.word)) return &row;
    return nullptr;
}

HitSide findHitSide(std::string_view line, HitWeapon weapon) {
    for (const SideWordRow& row : SIDE_WORD_ROWS) {
        // A bomb line whose only side word is "PlayerIsHit" therefore ends as None, whereas the
        // same word on a gun or rocket line gives PlayerIsHit.
        if (weapon == HitWeapon::Bomb && !row.bombs) continue;
        if (containsNoCase(line, row.word)) return row.side;
    }
    return HitSide::None;
}

} // namespace qel
