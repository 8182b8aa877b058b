/*
 * Cuts a record line at its semicolons and turns it into typed replay events, with heights in feet
 * and places in map pixels. The record is loaded whole and handed out line by line, so a reader
 * has to be opened before lines are asked for. Decoding walks the kind table from its first row; a
 * kind may send the same line on to later rows, so one line can give several events. Fields are
 * converted only when the chosen branch reaches them, which makes the order of the reads part of
 * the behaviour. A bad field throws, and decodeReplayLine turns that into an error result.
 */
#include "browsers/replay_record.h"

#include "browsers/replay_kinds_table.h"
#include "platform/text_file.h"
#include "state/vb.h"

#include <cmath>

namespace qel {

namespace {

// Throwing lets a field reader deep inside a branch abandon the whole line, so events already
// collected from that line are lost with it.
[[noreturn]] void fail(const std::string& what) { throw ReplayDecodeError(what); }

// Only the first occurrence goes, wherever it stands: taking "0401" out of "1040123" leaves "123".
// A text without the part comes back unchanged.
std::string eraseFirst(std::string text, std::string_view part) {
    const size_t at = text.find(part);
    if (at != std::string::npos) text.erase(at, part.size());
    return text;
}

double roundedFeet(double metres) { return vb::roundHalfEven(metres * FEET_PER_METRE_SHOWN); }

} // namespace

bool ReplayRecordReader::open(const std::filesystem::path& file) {
    m_next = 0;
    std::optional<std::vector<std::string>> lines = readTextLines(file);
    m_lines = lines ? std::move(*lines) : std::vector<std::string>{};
    return lines.has_value();
}

Result<std::string> ReplayRecordReader::next() {
    if (m_next >= m_lines.size())
        return ReadError{REPLAY_RECORD_FILE, static_cast<int>(m_next + 1),
                         "the record ends after line " + std::to_string(m_lines.size()) + " without \"MissionEnded\""};
    return m_lines[m_next++];
}

// Empty fields are kept so that the later ones hold their index: "a;;b" gives three fields, "a;"
// two, and an empty line one empty field.
ReplayFields::ReplayFields(std::string_view line) : m_line(line) {
    size_t start = 0;
    while (true) {
        const size_t end = line.find(';', start);
        m_fields.emplace_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
}

// Counts from 0. A field past the end throws, while one that is present but empty is returned as
// it is; callers that accept a blank test for it themselves.
const std::string& ReplayFields::text(size_t k) const {
    if (k >= m_fields.size())
        fail("field " + std::to_string(k) + " is missing (the line has " + std::to_string(m_fields.size()) + ")");
    return m_fields[k];
}

double ReplayFields::number(size_t k) const {
    const auto value = vb::CDbl(text(k));
    if (!value) fail("field " + std::to_string(k) + " \"" + text(k) + "\" is not a number");
    return *value;
}

// Stricter than number(): a value such as 40000 is a valid number but does not fit 16 signed bits,
// and ends the decoding of the line.
int ReplayFields::whole(size_t k) const {
    const auto value = vb::CInt(text(k));
    if (!value) fail("field " + std::to_string(k) + " \"" + text(k) + "\" is not a whole number of 16 bits");
    return *value;
}

double ReplayFields::feet(size_t k) const { return roundedFeet(number(k)); }

// The latitude is read first, so when both texts are bad the error names the latitude. Nothing is
// projected until both are good.
MapPoint ReplayFields::position(size_t lat, size_t lon) const {
    const LatLongReading latitude = readLatLongText(text(lat));
    if (!latitude) fail("field " + std::to_string(lat) + " \"" + text(lat) + "\" is no position: " +
                        std::string(latLongFaultText(latitude.fault())));
    const LatLongReading longitude = readLatLongText(text(lon));
    if (!longitude) fail("field " + std::to_string(lon) + " \"" + text(lon) + "\" is no position: " +
                         std::string(latLongFaultText(longitude.fault())));
    return MapProjection{}.project(*latitude, *longitude);
}

// Drops the first "0x" only, so "0x1A2B" becomes "1A2B". The loop stops one short of the end
// because it looks at pairs.
std::string withoutHexMark(std::string id) {
    if (id.find('x') == std::string::npos) return id;
    for (size_t k = 0; k + 1 < id.size(); ++k)
        if (id[k] == '0' && (id[k + 1] == 'x' || id[k + 1] == 'X')) return id.erase(k, 2);
    return id;
}

std::string without0401(std::string id) { return eraseFirst(std::move(id), "0401"); }

// The building mark is cut from the name, but a ground unit's mark stays in it. The marks are
// found anywhere in the name, not just at its start.
ClassedName classifyName(std::string name) {
    ClassedName classed;
    if (name.find("BU ") != std::string::npos) {
        classed.nameClass = NameClass::Building;
        name = eraseFirst(std::move(name), "BU ");
    }
    // Tested second, so a name that carries both marks counts as a ground unit.
    if (name.find("GU ") != std::string::npos || name.find("FU ") != std::string::npos)
        classed.nameClass = NameClass::GroundUnit;
    classed.name = std::move(name);
    return classed;
}

namespace {

// Each reader follows the replay's own order of reading, so a field that a
// line's branch never reaches cannot spoil the line.
class LineDecoder {
public:
    // Keeps references only: the fields and the context must outlive the decoder. The context does
    // not change between the events of one line.
    LineDecoder(const ReplayFields& fields, const DecodeContext& context) : f(fields), m_context(context) {}

    // Gives at least one event. The loop ends only because each step a kind asks for lies later in
    // the table; a step back to the same row would repeat forever. A line that matches no further
    // row ends with an unrecognised event after those already found.
    std::vector<ReplayEvent> decodeFrom(int step) {
        std::vector<ReplayEvent> events;
        while (true) {
            const ReplayKindRow* row = findReplayKind(f.line(), step, m_context.startFixDue);
            if (!row) {
                events.emplace_back(UnrecognisedEvent{f.line()});
                return events;
            }
            std::optional<int> goOnAt;
            // The event is stored before the jump is looked at, since a kind can both give an
            // event and send the line on.
            if (auto event = decodeKind(row->kind, goOnAt)) events.push_back(std::move(*event));
            if (!goOnAt) return events;
            step = *goOnAt;
        }
    }

private:
    // One kind's event; `goOnAt` set when the line goes on to later tests.
    std::optional<ReplayEvent> decodeKind(ReplayKind kind, std::optional<int>& goOnAt) {
        switch (kind) {
        case ReplayKind::Ignored: return IgnoredEvent{};
        case ReplayKind::StartupText: return StartupTextEvent{};
        case ReplayKind::StartupArm: return StartupArmEvent{};
        case ReplayKind::WarpOn: return WarpEvent{true};
        case ReplayKind::WarpOff: return WarpEvent{false};
        case ReplayKind::MissionEndNotice: {
            // Three outcomes: no known word sends the line on to the kill notice, a word without
            // an ending is ignored, and a word with one ends the flight that way.
            const EndingWordRow* word = findEndingWord(f.line());
            if (!word) {
                goOnAt = replayKindStep(ReplayKind::KillNotice);
                return std::nullopt;
            }
            if (!word->ending) return IgnoredEvent{};
            return EndingEvent{*word->ending};
        }
        case ReplayKind::KillNotice: return killNotice();
        case ReplayKind::StartFix: return startFix();
        case ReplayKind::AirKill: return AirKillEvent{f.text(5)};
        case ReplayKind::BailedOut: return BailedOutEvent{};
        case ReplayKind::BombDropped: return BombDroppedEvent{};
        case ReplayKind::BombHit: {
            HitEvent hit;
            if (!bombHit(hit)) return IgnoredEvent{};
            // A bomb hit that fits no side is still reported, and the line then goes on, so it
            // yields a second event. Rocket and gun hits without a side are marked dropped
            // instead.
            if (hit.side == HitSide::None) goOnAt = replayKindStep(ReplayKind::BuildingKill);
            return hit;
        }
        case ReplayKind::BuildingKill: {
            ClassedName name = classifyName(f.text(5));
            // Only ground units are turned away; a name with neither mark still counts as a
            // building kill here.
            if (name.nameClass == NameClass::GroundUnit) return IgnoredEvent{};
            return BuildingKillEvent{std::move(name.name)};
        }
        case ReplayKind::CrashLanded: return CrashLandedEvent{};
        case ReplayKind::GroundKill: return GroundKillEvent{};
        case ReplayKind::RocketFired:
            // Both id and craft must match the player's. Otherwise the line is tried as a rocket
            // hit, and field 7, which holds a position there, is not read as a height.
            if (f.text(3) == m_context.playerId && f.text(4) == m_context.playerCraft)
                return RocketFiredEvent{f.feet(7)};
            goOnAt = replayKindStep(ReplayKind::RocketHit);
            return std::nullopt;
        case ReplayKind::RocketHit: return rocketHit();
        case ReplayKind::GunHit: return gunHit();
        case ReplayKind::ShipKill: return ShipKillEvent{};
        case ReplayKind::MissionEnded: return MissionEndedEvent{f.whole(16)};
        case ReplayKind::TrackStep: return trackStep();
        }
        return IgnoredEvent{};
    }

    ReplayEvent killNotice() {
        // A kill notice has 19 fields at least; a shorter one is damaged
        // whatever its name says.
        f.text(18);
        // An unnamed kill is ignored before its position is read, so a bad position does no harm
        // there.
        if (f.text(4).empty()) return IgnoredEvent{};
        KillNoticeEvent kill;
        kill.position = f.position(5, 6);
        kill.id = without0401(f.text(3));
        ClassedName name = classifyName(f.text(4));
        // A name with neither mark keeps the sprite that KillNoticeEvent starts with.
        if (name.nameClass == NameClass::Building) kill.sprite = KillSprite::DestroyedGroundTarget;
        if (name.nameClass == NameClass::GroundUnit) {
            kill.sprite = KillSprite::DestroyedGroundSmoke;
            kill.groundUnit = true;
        }
        kill.name = std::move(name.name);
        return kill;
    }

    ReplayEvent startFix() {
        StartFixEvent fix;
        fix.speed = vb::roundHalfEven(f.number(12) * MPH_PER_METRE_SECOND);
        fix.altitude = f.feet(7);
        fix.playerId = withoutHexMark(f.text(3));
        fix.craft = f.text(4);
        fix.position = f.position(5, 6);
        return fix;
    }

    ReplayEvent trackStep() {
        TrackStepEvent step;
        // Seconds to minutes with two decimals: 100 becomes 1.67.
        step.minutes = vb::roundTo(f.number(2) / 60, 2);
        step.gun1Rounds = f.whole(13);
        step.gun2Rounds = f.whole(14);
        step.speed = vb::roundHalfEven(f.number(12) * MPH_PER_METRE_SECOND);
        step.altitude = f.feet(7);
        step.position = f.position(5, 6);
        step.damage = f.whole(16);
        step.fuel = f.whole(15);
        return step;
    }

    // The name of the one hit, with its class; false for a dropped class.
    bool victimName(HitEvent& hit) {
        // An empty name passes; the branches that need one test for it later.
        ClassedName name = classifyName(f.text(5));
        if (name.nameClass == NameClass::GroundUnit) return false;
        hit.victimName = std::move(name.name);
        return true;
    }

    // False when the line is dropped on its name before anything else.
    bool bombHit(HitEvent& hit) {
        hit.weapon = HitWeapon::Bomb;
        if (!victimName(hit)) return false;
        // Read before the side is known, so a bad position fails every bomb line that gets this
        // far. The ids are read only between two others.
        hit.position = f.position(6, 7);
        hit.side = findHitSide(f.line(), HitWeapon::Bomb);
        if (hit.side == HitSide::AIHitAI) {
            hit.attackerRawId = f.text(10);
            hit.victimRawId = f.text(4);
            hit.attackerId = without0401(hit.attackerRawId);
            hit.victimId = without0401(hit.victimRawId);
        }
        return true;
    }

    // The distance of the attacker, when usable; the gun and rocket hits
    // that read it drop their line without one.
    bool attackerInRange() { return f.number(15) <= NO_DISTANCE_METRES; }

    // Between two others the line speaks only when both are named.
    bool bothNamed(HitEvent& hit) {
        hit.attackerName = f.text(11);
        return !hit.victimName.empty() && !hit.attackerName.empty();
    }

    // Gun and rocket hits between two others: where both were seen.
    void witness(HitEvent& hit) {
        // One blank text leaves the witness unset without an error; a text that is filled but
        // unreadable still throws.
        if (f.text(6).empty() || f.text(7).empty() || f.text(12).empty() || f.text(13).empty()) return;
        hit.witness = HitWitness{f.position(6, 7), f.position(12, 13)};
    }

    ReplayEvent rocketHit() {
        HitEvent hit;
        hit.weapon = HitWeapon::Rocket;
        // The ids come before the name test, so a rocket line too short for field 10 fails even
        // when its victim is a ground unit.
        hit.victimRawId = f.text(4);
        hit.attackerRawId = f.text(10);
        hit.victimId = without0401(hit.victimRawId);
        hit.attackerId = without0401(hit.attackerRawId);
        if (!victimName(hit)) return IgnoredEvent{};
        hit.position = f.position(6, 7);
        hit.side = findHitSide(f.line(), HitWeapon::Rocket);
        switch (hit.side) {
        case HitSide::PlayerHitTarget: break;
        case HitSide::PlayerIsHit:
            // Without a victim name the hit is kept, not dropped, but has no heights, distance or
            // attacker name.
            if (hit.victimName.empty()) break;
            if (!attackerInRange()) {
                // A dropped hit is still returned, with whatever was read up to this point.
                hit.dropped = true;
                break;
            }
            hit.victimAltitude = f.feet(8);
            hit.attackerAltitude = f.feet(14);
            hit.attackerDistance = f.whole(15) * FEET_PER_METRE_SHOWN;
            hit.attackerName = f.text(11);
            break;
        case HitSide::AIHitAI:
            if (!bothNamed(hit)) {
                hit.dropped = true;
                break;
            }
            witness(hit);
            // The sign is removed because the range test only sets an upper limit: -300 metres
            // passes it and becomes about 984 feet.
            hit.victimDistance = std::fabs(roundedFeet(f.number(9)));
            if (!attackerInRange()) {
                hit.dropped = true;
                break;
            }
            hit.attackerDistance = std::fabs(roundedFeet(f.whole(15)));
            hit.victimAltitude = f.feet(8);
            hit.attackerAltitude = f.feet(14);
            break;
        case HitSide::None: hit.dropped = true; break;
        }
        return hit;
    }

    // A gun hit names the player when no start fix did.
    bool playerUnknown() const { return m_context.playerId.empty() || m_context.playerCraft.empty(); }

    ReplayEvent gunHit() {
        HitEvent hit;
        hit.weapon = HitWeapon::Gun;
        // Unlike the bomb and rocket readers, this one never fills the hit's own position; places
        // come only from the witness.
        if (!victimName(hit)) return IgnoredEvent{};
        hit.side = findHitSide(f.line(), HitWeapon::Gun);
        switch (hit.side) {
        case HitSide::PlayerHitTarget:
            // Here [7] and [11] to [13] are the player's, whatever they mean elsewhere.
            if (playerUnknown()) hit.fallback = PlayerFallback{f.text(11), f.text(12), f.feet(13), f.text(7)};
            // Set before the name test, so a hit on an unnamed target still carries its id.
            hit.victimRawId = f.text(4);
            hit.victimId = without0401(hit.victimRawId);
            if (hit.victimName.empty()) break;
            hit.victimAltitude = f.feet(8);
            hit.victimDistance = f.whole(9) * FEET_PER_METRE_SHOWN;
            break;
        case HitSide::PlayerIsHit:
            // Here the player is the victim, so the fallback takes id and craft from the victim's
            // fields, not from 11 and 12.
            if (playerUnknown()) hit.fallback = PlayerFallback{f.text(4), hit.victimName, f.feet(13), f.text(7)};
            hit.victimRawId = f.text(4);
            hit.victimAltitude = f.feet(8);
            hit.attackerName = f.text(11);
            // An unnamed attacker skips the height and the range test, so it cannot drop the line;
            // its id is still read below.
            if (!hit.attackerName.empty()) {
                hit.attackerAltitude = f.feet(14);
                if (!attackerInRange()) {
                    hit.dropped = true;
                    break;
                }
                hit.attackerDistance = f.whole(15) * FEET_PER_METRE_SHOWN;
            }
            hit.attackerRawId = f.text(10);
            hit.attackerId = without0401(hit.attackerRawId);
            break;
        case HitSide::AIHitAI:
            if (!bothNamed(hit)) {
                hit.dropped = true;
                break;
            }
            hit.victimDistance = std::fabs(roundedFeet(f.number(9)));
            hit.victimAltitude = f.feet(8);
            if (!attackerInRange()) {
                hit.dropped = true;
                break;
            }
            hit.attackerDistance = std::fabs(roundedFeet(f.whole(15)));
            hit.attackerAltitude = f.feet(14);
            // Comes after the range test, as do the ids, so a gun hit dropped for distance carries
            // neither. The rocket reader fills both before that test.
            witness(hit);
            hit.victimRawId = f.text(4);
            hit.attackerRawId = f.text(10);
            hit.victimId = without0401(hit.victimRawId);
            hit.attackerId = without0401(hit.attackerRawId);
            break;
        case HitSide::None: hit.dropped = true; break;
        }
        return hit;
    }

    const ReplayFields& f;
    const DecodeContext& m_context;
};

} // namespace

std::vector<ReplayEvent> decodeReplayFields(const ReplayFields& fields, const DecodeContext& context) {
    // Decode errors pass through here as exceptions; a caller that wants a result uses
    // decodeReplayLine.
    return LineDecoder(fields, context).decodeFrom(REPLAY_KIND_ROWS.front().step);
}

Result<std::vector<ReplayEvent>> decodeReplayLine(std::string_view line, const DecodeContext& context) {
    try {
        return decodeReplayFields(ReplayFields(line), context);
    } catch (const ReplayDecodeError& error) {
        // The line number is 0 because only the text of the line is known here, not its place in
        // the record.
        return ReadError{REPLAY_RECORD_FILE, 0, error.what()};
    }
}

} // namespace qel
