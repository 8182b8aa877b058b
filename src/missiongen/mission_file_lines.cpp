/*
 * Builds each line of the mission text through ElementLine, which gathers the name and attributes
 * in m_text until open() or close() returns the finished line. The line functions below fix the
 * order of attributes for each kind of element, and chained calls write them in that order.
 * Escaping happens as a value enters the text, so callers pass raw values; escaping them
 * beforehand would do it twice.
 */
#include "missiongen/mission_file_lines.h"

#include "platform/xml_text.h"
#include "state/vb.h"

namespace qel {

ElementLine::ElementLine(std::string_view name) : m_text("<") { m_text += name; }

// Writes the blanks, the name and the equals sign, and leaves the quotes and value to the caller.
// The extra blank is used up here, so it holds for one attribute only.
void ElementLine::startAttribute(std::string_view name) {
    m_text += m_extraBlank ? "  " : " ";
    m_extraBlank = false;
    m_text += name;
    m_text += '=';
}

ElementLine& ElementLine::attribute(std::string_view name, std::string_view value) {
    startAttribute(name);
    m_text += '"';
    m_text += xmlEscape(value);
    m_text += '"';
    return *this;
}

ElementLine& ElementLine::attribute(std::string_view name, long value) {
    return attribute(name, std::to_string(value));
}

ElementLine& ElementLine::position(std::string_view name, std::string_view latLongText) {
    startAttribute(name);
    m_text += '"';
    m_text += xmlEscape(latLongText);
    // Added after the escaping, since passing it through xmlEscape would turn its own ampersand
    // into an entity.
    m_text += "&quot;\"";
    return *this;
}

ElementLine& ElementLine::quotedOrPlain(std::string_view name, std::string_view value) {
    // The length test keeps a lone quote, which is both first and last character, from being taken
    // for a quoted value; size() - 2 would then wrap around.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return attribute(name, value);
    startAttribute(name);
    m_text += '"';
    // The outer quotes are cut off and put back unescaped: "turn" with its quotes is six
    // characters, the middle four are kept, and the result is Type="turn", the same as for a plain
    // turn.
    m_text += xmlEscape(value.substr(1, value.size() - 2));
    m_text += '"';
    return *this;
}

ElementLine& ElementLine::extraBlank() {
    m_extraBlank = true;
    return *this;
}

// Neither ending changes m_text, so the builder itself stays without an end.
std::string ElementLine::open() const { return m_text + ">" + std::string(CRLF); }
std::string ElementLine::close() const { return m_text + "/>" + std::string(CRLF); }

std::string closingLine(std::string_view name) { return "</" + std::string(name) + ">" + std::string(CRLF); }

// The spacing is set behind the point as text, not divided by ten, so only single digits give the
// expected fraction: 6 becomes 0.6.
std::string offsetScaleFactor(double formationSpacing) { return "0." + vb::Str(formationSpacing); }

std::string airFormationLine(const AirFormationLine& f) {
    ElementLine line("AirFormation");
    line.attribute("ID", f.id).attribute("Directive", f.directive).attribute("Country", f.country);
    // A formation that is not hidden leaves the attribute out altogether rather than carrying an
    // "n".
    if (f.hidden) line.attribute("IsHidden", "y");
    return line.attribute("Skill", f.skill)
        .attribute("Payload", f.payload)
        .attribute("FormType", "fingertip")
        .attribute("OffsetScaleFactor", offsetScaleFactor(f.formationSpacing))
        .open();
}

std::string playerUnitLine(int id, std::string_view type, int payload) {
    return ElementLine("Unit").attribute("ID", id).attribute("Type", type).attribute("IsPlayer", "y")
        .attribute("Payload", payload).close();
}

std::string unitLine(int id, std::string_view type, std::string_view pilotFirstName,
                     std::string_view pilotLastName, int skill, int payload) {
    return ElementLine("Unit").attribute("ID", id).attribute("Type", type)
        .attribute("PilotFirstName", pilotFirstName).attribute("PilotLastName", pilotLastName)
        .attribute("Skill", skill).attribute("Payload", payload).close();
}

std::string routeLine(int id) { return ElementLine("Route").attribute("ID", id).open(); }

std::string waypointLine(const WaypointLine& w) {
    ElementLine line("Waypoint");
    line.quotedOrPlain("Type", w.type).attribute("Speed", w.speed).attribute("IsWarpable", w.warpable ? "y" : "n");
    // Tests whether an id was given, not its value, so an id of 0 would still be written.
    if (w.targetId) {
        if (w.twoBlanksBeforeTargetId) line.extraBlank();
        line.attribute("TargetID", *w.targetId);
    }
    return line.position("Lat", w.latText).position("Lon", w.lonText).attribute("Alt", w.altitude).close();
}

std::string targetFacilityLine(int id, std::string_view playerNation, std::string_view latText,
                               std::string_view lonText) {
    // The facility belongs to the side opposing the player: a German player gets Target_Base_1
    // held by Britain, and every other nation gets Target_Base_2 held by Germany.
    const bool german = playerNation == "Germany";
    return ElementLine("Facility")
        .attribute("ID", id)
        .attribute("Type", german ? "Target_Base_1" : "Target_Base_2")
        .position("Lat", latText)
        .position("Lon", lonText)
        .attribute("Heading", 0)
        .attribute("Country", german ? "Britain" : "Germany")
        .attribute("IsHidden", "y")
        .close();
}

std::string spawnFacilityLine(const SpawnFacilityLine& f) {
    return ElementLine("Facility")
        .attribute("ID", f.id)
        .attribute("Type", "mission_spawn_facility_6k" + std::to_string(f.number))
        .position("Lat", f.latText)
        .position("Lon", f.lonText)
        .attribute("Heading", f.heading)
        .attribute("Country", f.country)
        .attribute("IsHidden", "n")
        .attribute("Spawns", f.spawns)
        .attribute("IsOneShot", "n")
        .close();
}

// The texts are copied into the strings of the result, so the views need to last only for the
// call.
WaypointLine waypointPoint(std::string_view type, int speed, bool warpable, std::string_view lat,
                           std::string_view lon, int alt, std::optional<int> targetId) {
    WaypointLine w;
    w.type = type;
    w.speed = speed;
    w.warpable = warpable;
    w.targetId = targetId;
    w.latText = lat;
    w.lonText = lon;
    w.altitude = alt;
    return w;
}

} // namespace qel
