#include "missiongen/patrol_geometry.h"

#include "data/mission_brief_state.h"
#include "data/mission_type.h"
#include "missiongen/mission_file_lines.h"
#include "missiongen/mission_generator_state.h"
#include "platform/random.h"
#include "state/shared_state.h"

#include <array>
#include <string>

namespace qel {

namespace {

// How far a jitter may move each coordinate, degrees.
constexpr double TARGET_JITTER_REACH = 0.3;
constexpr double HOME_JITTER_REACH = 0.008;

using TextMember = std::string MissionGeneratorState::*;
using M = MissionGeneratorState;

// The texts of each corner set in the order they are written: corner 1
// latitude, corner 1 longitude, corner 2 ..., corner 3 longitude.
constexpr std::array<TextMember, 6> PATROL_TEXTS{&M::Patrol1LatText, &M::Patrol1LonText, &M::Patrol2LatText,
                                                 &M::Patrol2LonText, &M::Patrol3LatText, &M::Patrol3LonText};
constexpr std::array<TextMember, 6> ALT_PATROL_TEXTS{&M::AltPatrol1LatText, &M::AltPatrol1LonText,
                                                     &M::AltPatrol2LatText, &M::AltPatrol2LonText,
                                                     &M::AltPatrol3LatText, &M::AltPatrol3LonText};

} // namespace

PatrolCorner patrolCorner(const MissionGeneratorState& generator, std::size_t turn) {
    const std::size_t corner = turn % 3;
    return {generator.*PATROL_TEXTS[2 * corner], generator.*PATROL_TEXTS[2 * corner + 1]};
}

std::string formUpTurnLines(const MissionGeneratorState& generator, int speed, std::span<const int> altitudes) {
    std::string lines;
    for (std::size_t turn = 0; turn < altitudes.size(); ++turn) {
        const PatrolCorner corner = patrolCorner(generator, turn);
        lines += waypointLine(waypointPoint("turn", speed, true, corner.lat, corner.lon, altitudes[turn]));
    }
    return lines;
}

std::string circuitTurnLines(const MissionGeneratorState& generator, int speed, int altitude) {
    constexpr std::size_t ROUNDS = 3;
    std::string lines;
    for (std::size_t turn = 0; turn < 3 * ROUNDS; ++turn) {
        const PatrolCorner corner = patrolCorner(generator, turn);
        lines += waypointLine(waypointPoint("turn", speed, turn % 3 != 0, corner.lat, corner.lon, altitude));
    }
    return lines;
}

struct PatrolGeometry::Point {
    double lat = 0;  // decimal degrees, north positive
    double lon = 0;  // decimal degrees, east positive
};

// Latitude first, then longitude; nothing is drawn or written before both
// are read, so a centre may even be one of the texts about to be written.
LatLongFault PatrolGeometry::readCentre(std::string_view latCentre, std::string_view lonCentre, Point& centre) {
    const LatLongReading lat = readLatLongText(latCentre);
    if (!lat) return lat.fault();
    const LatLongReading lon = readLatLongText(lonCentre);
    if (!lon) return lon.fault();
    centre = {*lat, *lon};
    return LatLongFault::None;
}

PatrolGeometry::PatrolGeometry(MissionGeneratorState& generator, const MissionBriefState& brief,
                               const SharedState& state, Random& random, char decimalSeparator)
    : m_generator(generator), m_brief(brief), m_state(state), m_random(random), m_separator(decimalSeparator) {}

std::string PatrolGeometry::latText(double degrees) const {
    return writeLatLongText(degrees, LatLongAxis::Latitude, m_separator);
}

std::string PatrolGeometry::lonText(double degrees) const {
    return writeLatLongText(degrees, LatLongAxis::Longitude, m_separator);
}

void PatrolGeometry::writeCorners(CornerSet set, const Point (&corners)[3]) {
    const auto& texts = set == CornerSet::Patrol ? PATROL_TEXTS : ALT_PATROL_TEXTS;
    for (size_t i = 0; i < 3; ++i) {
        m_generator.*texts[2 * i] = latText(corners[i].lat);
        m_generator.*texts[2 * i + 1] = lonText(corners[i].lon);
    }
}

LatLongFault PatrolGeometry::triangle(std::string_view latCentre, std::string_view lonCentre, CornerSet set) {
    Point c;
    if (const LatLongFault fault = readCentre(latCentre, lonCentre, c); fault != LatLongFault::None) return fault;
    const double e = m_generator.PatrolHalfWidth;
    const double d = m_generator.PatrolHalfHeight;
    // e is taken in degrees of longitude as it stands: no correction for
    // the meridians drawing together.
    const Point corners[3] = {{c.lat + d, c.lon - e}, {c.lat + d, c.lon + e}, {c.lat - d, c.lon}};
    writeCorners(set, corners);
    return LatLongFault::None;
}

LatLongFault PatrolGeometry::BuildPatrolBox() {
    if (m_state.GMissionType != LONE_WOLF_MISSION)
        return triangle(m_state.GHomeFieldLat, m_state.GHomeFieldLon, CornerSet::Patrol);
    Point c;
    if (const LatLongFault fault = readCentre(m_state.GHomeFieldLat, m_state.GHomeFieldLon, c);
        fault != LatLongFault::None)
        return fault;
    const double e = m_generator.PatrolHalfWidth;
    const double d = m_generator.PatrolHalfHeight;
    // The draws are offsets in degrees as they come, not scaled by the size.
    const double r1 = m_random.Rnd();
    const double r2 = m_random.Rnd();
    const double r3 = m_random.Rnd();
    const double r4 = m_random.Rnd();
    const Point corners[3] = {{c.lat + d, c.lon - r1}, {c.lat + r2, c.lon + e}, {c.lat - r4, c.lon - r3}};
    writeCorners(CornerSet::Patrol, corners);
    return LatLongFault::None;
}

LatLongFault PatrolGeometry::PatrolTriangleAtTarget() {
    return triangle(m_brief.TargetLatitude, m_brief.TargetLongitude, CornerSet::Patrol);
}

LatLongFault PatrolGeometry::PatrolTriangleAtPoint() {
    return triangle(m_generator.Waypoint1LatText, m_generator.Waypoint1LonText, CornerSet::Patrol);
}

LatLongFault PatrolGeometry::PatrolTriangle(std::string_view latText, std::string_view lonText) {
    return triangle(latText, lonText, CornerSet::Patrol);
}

LatLongFault PatrolGeometry::PatrolTriangleAlt(std::string_view latText, std::string_view lonText) {
    return triangle(latText, lonText, CornerSet::AltPatrol);
}

LatLongFault PatrolGeometry::jitter(std::string_view latCentre, std::string_view lonCentre, double reach) {
    Point c;
    if (const LatLongFault fault = readCentre(latCentre, lonCentre, c); fault != LatLongFault::None) return fault;
    // Each offset is (reach - (-reach)) x r + (-reach), in [-reach, reach):
    // the single-precision draw widened, the rest in double. The first
    // moves the longitude, the second the latitude.
    const double lonOffset = (reach - (-reach)) * static_cast<double>(m_random.Rnd()) + (-reach);
    const double latOffset = (reach - (-reach)) * static_cast<double>(m_random.Rnd()) + (-reach);
    m_generator.JitterLatText = latText(c.lat + latOffset);
    m_generator.JitterLonText = lonText(c.lon + lonOffset);
    return LatLongFault::None;
}

LatLongFault PatrolGeometry::JitterTargetPosition() {
    return jitter(m_brief.TargetLatitude, m_brief.TargetLongitude, TARGET_JITTER_REACH);
}

LatLongFault PatrolGeometry::JitterHomePosition() {
    return jitter(m_state.GHomeFieldLat, m_state.GHomeFieldLon, HOME_JITTER_REACH);
}

} // namespace qel
