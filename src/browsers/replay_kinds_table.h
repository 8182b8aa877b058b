#pragma once
// The tests that recognise the kind of an event-record line, in the order
// they run, and the words inside a line that choose among its variants.

#include "browsers/replay_record.h"

#include <array>
#include <optional>
#include <string_view>

namespace qel {

enum class ReplayKind {
    Ignored,
    StartupText,       // "MSG_STARTUP_000D"
    StartupArm,        // "MSG_STARTUP_000B"
    WarpOn,
    WarpOff,
    MissionEndNotice,  // "MSG_MISSION_ENDED": by its ending word
    KillNotice,        // "MSG_KILLED_0026"
    StartFix,          // "Periodic" while a start fix is due
    AirKill,
    BailedOut,
    BombDropped,
    BombHit,
    BuildingKill,
    CrashLanded,
    GroundKill,
    RocketFired,
    RocketHit,
    GunHit,
    ShipKill,
    MissionEnded,      // "MissionEnded": the summary, the end of the replay
    TrackStep,         // "Periodic" otherwise
};

struct ReplayKindRow {
    int step;                                // 2..25: the order of the tests (1 is the repeat filter)
    std::array<std::string_view, 4> words;   // any of them, anywhere in the line, case-blind; empty = unused
    ReplayKind kind;
};

extern const std::array<ReplayKindRow, 24> REPLAY_KIND_ROWS;

// The first row at `fromStep` or later whose words the line holds; a start
// fix row counts only while `startFixDue`. Nothing: an unrecognised line.
const ReplayKindRow* findReplayKind(std::string_view line, int fromStep, bool startFixDue);

// The step of the first row of `kind`; where a line is sent on to "the
// tests from that kind on".
int replayKindStep(ReplayKind kind);

// The ending words of "MSG_MISSION_ENDED", tested in this order; a word
// without an ending is a landing, which is ignored.
struct EndingWordRow {
    int row;
    std::string_view word;
    std::optional<FlightEnding> ending;
};
extern const std::array<EndingWordRow, 7> ENDING_WORD_ROWS;
// The first row whose word the line holds (case-blind); nothing when none.
const EndingWordRow* findEndingWord(std::string_view line);

// The side words of hit lines in the order they are tested; a bomb hit knows
// only the first and the third.
struct SideWordRow {
    int row;
    std::string_view word;
    HitSide side;
    bool bombs;  // also tested on bomb hits
};
extern const std::array<SideWordRow, 3> SIDE_WORD_ROWS;
// The side of a hit line of `weapon`; None when it holds no word that weapon knows.
HitSide findHitSide(std::string_view line, HitWeapon weapon);

} // namespace qel
