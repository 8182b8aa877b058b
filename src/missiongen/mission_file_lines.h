#pragma once
// The line forms of the campaign mission text, one element a line, as CFS3
// reads them. Every writer of the mission (the generator's flights, the enemy
// flights, the facilities) builds its lines here, so each form exists once.
//
// The shape: "<", the name, then for each attribute one blank, the name, "="
// and the value in double quotes, then ">" (stays open) or "/>", then CR LF.
// Values are escaped where they enter the text ("&", "<", ">" and the double
// quote), so a squadron called "A & B" still gives a well-formed file; the
// fixed forms stand as they are: "&quot;" after a position (the seconds sign)
// and a waypoint type given with its own quotes.

#include <optional>
#include <string>
#include <string_view>

namespace qel {

inline constexpr std::string_view CRLF = "\r\n";

// One element line, built attribute by attribute in the order given.
class ElementLine {
public:
    explicit ElementLine(std::string_view name);

    ElementLine& attribute(std::string_view name, std::string_view value);
    ElementLine& attribute(std::string_view name, const char* value) { return attribute(name, std::string_view(value)); }
    ElementLine& attribute(std::string_view name, long value);
    ElementLine& attribute(std::string_view name, int value) { return attribute(name, static_cast<long>(value)); }
    // A position text followed by "&quot;".
    ElementLine& position(std::string_view name, std::string_view latLongText);
    // A value that brings its own double quotes ("\"startloop\"") stands
    // without quotes of ours; any other is quoted as usual.
    ElementLine& quotedOrPlain(std::string_view name, std::string_view value);
    // The blanks before the next attribute: one, or two where a form asks it.
    ElementLine& extraBlank();

    std::string open() const;   // "...>" CR LF
    std::string close() const;  // ".../>" CR LF

private:
    std::string m_text;
    bool m_extraBlank = false;
    void startAttribute(std::string_view name);
};

// "</name>" CR LF.
std::string closingLine(std::string_view name);

// "0." and the formation spacing (3, 4, 6 or 8) as a number: "0.3" .. "0.8".
std::string offsetScaleFactor(double formationSpacing);

struct AirFormationLine {
    int id = 0;                 // NextAirFormationID
    std::string directive;
    std::string country;
    bool hidden = true;         // the player flight builder's formations carry no IsHidden
    int skill = 0;
    int payload = 0;
    double formationSpacing = 3;
};
std::string airFormationLine(const AirFormationLine& f);

// The player's own aircraft.
std::string playerUnitLine(int id, std::string_view type, int payload);
// Every other aircraft; `type` already carries GAISuffix where it should.
std::string unitLine(int id, std::string_view type, std::string_view pilotFirstName,
                     std::string_view pilotLastName, int skill, int payload);

std::string routeLine(int id);

struct WaypointLine {
    std::string type;                // "turn", or a type with its own quotes ("\"startloop\"")
    int speed = 0;
    bool warpable = false;
    std::optional<int> targetId;     // attack and escort points only
    bool twoBlanksBeforeTargetId = false;  // the one escort point of the player's partner that has them
    std::string latText;             // position texts
    std::string lonText;
    int altitude = 0;                // metres
};
std::string waypointLine(const WaypointLine& w);
// A waypoint as the flight builders write most of them (no two blanks).
WaypointLine waypointPoint(std::string_view type, int speed, bool warpable, std::string_view lat,
                           std::string_view lon, int alt, std::optional<int> targetId = std::nullopt);

// The hidden target facility of the player flight's objective.
std::string targetFacilityLine(int id, std::string_view playerNation, std::string_view latText,
                               std::string_view lonText);

struct SpawnFacilityLine {
    int id = 0;                   // NextSpawnFacilityID
    int number = 1;               // 1..17, after "mission_spawn_facility_6k"
    std::string latText;
    std::string lonText;
    int heading = 0;
    std::string country;
    std::string spawns;           // "FriendlyGround.spawns", "EnemyGround2.spawns", ...
};
std::string spawnFacilityLine(const SpawnFacilityLine& f);

} // namespace qel
