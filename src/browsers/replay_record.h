#pragma once
// The flight's event record "qelData.dat", as the replay reads it: one event
// a line, fields split at every ";", the kind of a line found by searching
// the whole line for fixed words in a fixed order (replay_kinds_table.cpp).
// The decoder turns one line into typed events with their units converted;
// it never draws, shows or remembers anything. What the replay does with an
// event is replay_narration.h.
//
// Units of the record: lengths in metres, speeds in metres per second, times
// in seconds from the start of the flight. The events carry what the replay
// shows: feet (metres x 3.28, rounded), mph, minutes and map pixels.

#include "data/lat_long_text.h"
#include "platform/result.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qel {

// The record's file name in the simulator's per-user folder (the file system
// there ignores case; the openers test for this one).
inline constexpr const char* REPLAY_RECORD_FILE = "qelData.dat";

// The record read from its first line, as the replay opens it at every start,
// restart and redraw.
class ReplayRecordReader {
public:
    // Reads the whole file; false when it is missing or cannot be read.
    bool open(const std::filesystem::path& file);
    // The next line. Every record ends in "MissionEnded", which ends the
    // replay, so reading past the last line is a decoding error.
    Result<std::string> next();

private:
    std::vector<std::string> m_lines;
    size_t m_next = 0;
};

// A line that cannot be decoded: a field that is missing, a number that is no
// number, a position that cannot be cut. The replay stops on it.
class ReplayDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One line split at every ";"; no quoting, an empty field is an empty text.
// Every access checks the field: a missing field or a bad conversion throws
// ReplayDecodeError naming the field.
class ReplayFields {
public:
    explicit ReplayFields(std::string_view line);

    const std::string& line() const { return m_line; }
    size_t size() const { return m_fields.size(); }

    const std::string& text(size_t k) const;
    // A decimal number ("12.5"; a "," is no separator here).
    double number(size_t k) const;
    // A 16-bit whole number, rounded half to even.
    int whole(size_t k) const;
    // Metres as feet: the number x 3.28, rounded half to even.
    double feet(size_t k) const;
    // The latitude in [lat] and longitude in [lon] as period-map pixels.
    MapPoint position(size_t lat, size_t lon) const;

private:
    std::string m_line;
    std::vector<std::string> m_fields;
};

// Feet in a metre, as every length of the record is shown.
inline constexpr double FEET_PER_METRE_SHOWN = 3.28;
// Miles per hour in a metre per second.
inline constexpr double MPH_PER_METRE_SECOND = 2.23693629;
// A distance of the attacker over this many metres is no usable distance:
// the hit lines that read it are dropped.
inline constexpr double NO_DISTANCE_METRES = 10000;

// The id as the "Periodic" lines write the player's aircraft: when it holds a
// lower-case "x", its first "0x" (either case) is taken out ("0x1A2B" ->
// "1A2B"; "0X1A2B" stays).
std::string withoutHexMark(std::string id);
// The first "0401" taken out (case-sensitive), as hit and kill lines show ids.
std::string without0401(std::string id);

// What the name of an object hit or destroyed says of its class.
enum class NameClass {
    Aircraft,     // no prefix
    Building,     // "BU ": a building or ground target; the prefix is taken out
    GroundUnit,   // "GU " or "FU ": such lines are dropped
};
struct ClassedName {
    NameClass nameClass = NameClass::Aircraft;
    std::string name;  // "BU " taken out
};
// Case-sensitive tests anywhere in the name: "BU " first (its first
// occurrence removed), then "GU " and "FU " on what is left.
ClassedName classifyName(std::string name);

// ---- The typed events -------------------------------------------------------

// A line without effect (ignored kinds, a landing, a dropped kill or
// building name).
struct IgnoredEvent {};
// "MSG_STARTUP_000D": the simulator restarts the mission.
struct StartupTextEvent {};
// "MSG_STARTUP_000B": the next "Periodic" line is the start fix.
struct StartupArmEvent {};
struct WarpEvent {
    bool on = false;
};

// The ending words of "MSG_MISSION_ENDED" ("LANDED" alone is ignored).
enum class FlightEnding { BotchedLanding, Crash, Ditched, BailedOut, CancelledByUser, TotalDamage };
struct EndingEvent {
    FlightEnding ending = FlightEnding::Crash;
};

// The sprite a kill notice leaves on the map.
enum class KillSprite { CrashedAircraft, DestroyedGroundTarget, DestroyedGroundSmoke };
// "MSG_KILLED_0026".
struct KillNoticeEvent {
    std::string id;        // [3], its first "0401" taken out
    std::string name;      // [4], "BU " taken out
    KillSprite sprite = KillSprite::CrashedAircraft;
    bool groundUnit = false;  // a "GU " or "FU " name: a mark, but nothing to say
    MapPoint position;     // [5], [6]
};

// The first "Periodic" line after "MSG_STARTUP_000B".
struct StartFixEvent {
    std::string playerId;   // [3] without its "0x"
    std::string craft;      // [4]
    MapPoint position;      // [5], [6]
    double altitude = 0;    // [7], feet
    double speed = 0;       // [12], mph, rounded
};

// Every other "Periodic" line: the player's track.
struct TrackStepEvent {
    double minutes = 0;     // [2] / 60, to 2 decimals
    MapPoint position;      // [5], [6]
    double altitude = 0;    // [7], feet
    double speed = 0;       // [12], mph, rounded
    int gun1Rounds = 0;     // [13], rounds left
    int gun2Rounds = 0;     // [14]
    int fuel = 0;           // [15], per cent left
    int damage = 0;         // [16], 0 (none) to 5
};

struct AirKillEvent {
    std::string name;  // [5]: the aircraft shot down
};
struct BailedOutEvent {};
struct BombDroppedEvent {};
struct BuildingKillEvent {
    std::string name;  // [5], "BU " taken out
};
struct CrashLandedEvent {};
struct GroundKillEvent {};
struct ShipKillEvent {};

// The player's own "CMissionEventRocketFired" (another aircraft's is not an event).
struct RocketFiredEvent {
    double altitude = 0;  // [7], feet
};

enum class HitWeapon { Gun, Rocket, Bomb };
// Who hit whom, by the side word of the line.
enum class HitSide {
    PlayerHitTarget,  // the player hits something
    PlayerIsHit,      // the player is hit
    AIHitAI,          // two other aircraft ("AIhitAI" alike)
    None,             // no side word this weapon knows
};

// What a gun hit tells when the player's id and aircraft are not known yet
// (a record without a start fix).
struct PlayerFallback {
    std::string playerId;
    std::string craft;
    double altitude = 0;   // feet
    std::string flownText; // [7], shown as the aircraft flown
};

// Where a hit between two others was seen; only when the line has both positions.
struct HitWitness {
    MapPoint victim;    // [6], [7]
    MapPoint attacker;  // [12], [13]
};

// "CMissionEventRoundHit", "CMissionEventRocketHit", "CMissionEventBombHit".
// Only the fields the weapon and side read are filled.
struct HitEvent {
    HitWeapon weapon = HitWeapon::Gun;
    HitSide side = HitSide::None;
    std::string victimRawId;    // [4] as written: the repeat filter compares it
    std::string victimId;       // [4] as shown: first "0401" taken out
    std::string victimName;     // [5], "BU " taken out
    std::string attackerRawId;  // [10] as written
    std::string attackerId;     // [10] as shown
    std::string attackerName;   // [11]
    std::optional<MapPoint> position;  // [6], [7]: rockets and bombs, drawn before the side
    std::optional<PlayerFallback> fallback;
    std::optional<HitWitness> witness;
    double victimAltitude = 0;    // [8], feet
    double attackerAltitude = 0;  // [14], feet
    double victimDistance = 0;    // [9], feet (see the narration for its form)
    double attackerDistance = 0;  // [15], feet
    // The line ends without a page once what comes before the drop is done:
    // an attacker over 10000 m away, an unnamed party between others, a gun
    // or rocket hit without a side word.
    bool dropped = false;
};

// "MissionEnded": the last line of a flight.
struct MissionEndedEvent {
    int damage = 0;  // [16], 0 to 5
};

// A line no test recognises (an empty line too).
struct UnrecognisedEvent {
    std::string line;
};

using ReplayEvent = std::variant<IgnoredEvent, StartupTextEvent, StartupArmEvent, WarpEvent, EndingEvent,
                                 KillNoticeEvent, StartFixEvent, TrackStepEvent, AirKillEvent, BailedOutEvent,
                                 BombDroppedEvent, BuildingKillEvent, CrashLandedEvent, GroundKillEvent,
                                 ShipKillEvent, RocketFiredEvent, HitEvent, MissionEndedEvent, UnrecognisedEvent>;

// What of the replay's state decides how a line is read.
struct DecodeContext {
    bool startFixDue = false;  // armed by "MSG_STARTUP_000B", no start fix since
    std::string playerId;      // empty until known
    std::string playerCraft;
};

// The events of one line in the order they act: one, or two when a line is
// sent on to later tests after it has drawn (a bomb hit without a side word).
// Throws ReplayDecodeError.
std::vector<ReplayEvent> decodeReplayFields(const ReplayFields& fields, const DecodeContext& context);
// The same as a value: the events, or the error naming the field.
Result<std::vector<ReplayEvent>> decodeReplayLine(std::string_view line, const DecodeContext& context);

} // namespace qel
