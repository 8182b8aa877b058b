#include "missiongen/route_plan.h"

#include "data/lat_long_text.h"
#include "data/mission_brief_state.h"
#include "data/mission_type.h"
#include "missiongen/briefing_words.h"
#include "missiongen/mission_file_lines.h"
#include "missiongen/mission_generator_state.h"
#include "platform/random.h"
#include "platform/runtime_log.h"
#include "platform/ui.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <cmath>
#include <string>

namespace qel {

namespace {

// Degrees of arc to statute miles: minutes of arc (the degrees divided by
// this, not multiplied by 60) times a mile factor for each direction.
constexpr double DEGREES_PER_ARC_MINUTE = 0.01666667;
constexpr double MILES_PER_ARC_MINUTE_EAST = 1.1528;
constexpr double MILES_PER_ARC_MINUTE_NORTH = 1.13;

// The ace flight takes off a sixth of the way from the third point towards
// the take-off point, nudged north-east so that it never sits on either.
constexpr double ACE_TAKEOFF_NUDGE = 0.0001;
// Offsets of the route points from the straight line home-target, degrees
// north (latitude) and east (longitude).
constexpr double WAYPOINT1_NORTH = 0.105, WAYPOINT1_EAST = -0.07;
constexpr double RENDEZVOUS_NORTH = 0.005, RENDEZVOUS_EAST = 0;
constexpr double DETACH_NORTH = -0.0575, DETACH_EAST = 0.05;
// The loop point lies this far beyond the target, towards the player's own
// side: south-east of it for a German, south-west for the Allies.
constexpr double LOOP_OFFSET = 0.05;

} // namespace

struct RoutePlanner::Point {
    double lat = 0;  // decimal degrees, north positive
    double lon = 0;  // decimal degrees, east positive
};

RoutePlanner::RoutePlanner(AppContext& ctx, MissionBriefState& brief, MissionGeneratorState& generator,
                           char decimalSeparator)
    : m_ctx(ctx), m_brief(brief), m_generator(generator), m_separator(decimalSeparator) {}

bool RoutePlanner::read(std::string_view latText, std::string_view lonText, Point& point) {
    const LatLongReading lat = readLatLongText(latText);
    const LatLongReading lon = readLatLongText(lonText);
    if (!lat || !lon) return false;
    point = {*lat, *lon};
    return true;
}

void RoutePlanner::write(const Point& point, std::string& latText, std::string& lonText, double& mapX,
                         double& mapY) const {
    latText = writeLatLongText(point.lat, LatLongAxis::Latitude, m_separator);
    lonText = writeLatLongText(point.lon, LatLongAxis::Longitude, m_separator);
    const MapPoint pixel = MapProjection{}.project(point.lat, point.lon);
    mapX = pixel.x;
    mapY = pixel.y;
}

RouteResult RoutePlanner::coordError() {
    SharedState& s = m_ctx.state;
    const std::string br(CRLF);
    m_ctx.ui.messageBox(std::string(COORD_ERROR_MESSAGE) + s.GTargetName + br + m_brief.TargetLatitude + br +
                            m_brief.TargetLongitude,
                        BoxButtons::Ok);
    s.GMissionCreationError = true;
    return RouteResult::CoordError;
}

RouteResult RoutePlanner::giveUp() {
    m_generator.TooFarCount = 0;
    m_ctx.log.error(TOO_FAR_LOG_LINE);
    m_ctx.ui.messageBox(TOO_FAR_MESSAGE, BoxButtons::Ok);
    m_ctx.state.GMissionCreationError = true;
    return RouteResult::GaveUp;
}

RouteResult RoutePlanner::PlanRoute() {
    SharedState& s = m_ctx.state;
    MissionGeneratorState& g = m_generator;
    s.GTargetDistance = 0;
    s.GMinutesToTarget = 0;

    Point third, home;
    if (!read(s.GHomeFieldLat3, s.GHomeFieldLon3, third) || !read(s.GHomeFieldLat, s.GHomeFieldLon, home))
        return coordError();
    const Point ace{third.lat + (home.lat - third.lat) / 6 + ACE_TAKEOFF_NUDGE,
                    third.lon + (home.lon - third.lon) / 6 + ACE_TAKEOFF_NUDGE};
    s.GAceTakeoffLatText = writeLatLongText(ace.lat, LatLongAxis::Latitude, m_separator);
    s.GAceTakeoffLonText = writeLatLongText(ace.lon, LatLongAxis::Longitude, m_separator);
    const MapPoint homePixel = MapProjection{}.project(home.lat, home.lon);
    g.HomeFieldMapX = homePixel.x;
    g.HomeFieldMapY = homePixel.y;
    if (m_brief.NoTargetMission) return RouteResult::Planned;

    Point target;
    if (!read(m_brief.TargetLatitude, m_brief.TargetLongitude, target)) return coordError();
    const MapPoint targetPixel = MapProjection{}.project(target.lat, target.lon);
    g.TargetMapX = targetPixel.x;
    g.TargetMapY = targetPixel.y;

    Random& random = m_ctx.random;
    // The loop legs after any other action fly to this mission's point too,
    // never to one an earlier mission left behind.
    if (fliesLoopLegs(s.GActionWaypointType, s.GEndWaypointType)) {
        // The draws and their quotients stay single precision, as the
        // generator's arithmetic forms them: a in [-0.025, -0.02375), b in
        // [0.025, 0.02625).
        const float a = (random.Rnd() - 20.0f) / 800.0f;
        const float b = (random.Rnd() + 20.0f) / 800.0f;
        const Point loop = s.GPlayerNation == "Germany"
                               ? Point{target.lat + a - LOOP_OFFSET, target.lon + b + LOOP_OFFSET}
                               : Point{target.lat - a - LOOP_OFFSET, target.lon - b - LOOP_OFFSET};
        write(loop, g.Waypoint2LatText, g.Waypoint2LonText, g.Waypoint2MapX, g.Waypoint2MapY);
    }
    // A point a fraction f of the way from home to the target, then moved.
    const auto along = [&](float f, double north, double east) {
        return Point{home.lat + f * (target.lat - home.lat) + north, home.lon + f * (target.lon - home.lon) + east};
    };
    const float toWaypoint1 = (4.0f * random.Rnd() + 5.0f) / 10.0f;  // [0.5, 0.9)
    write(along(toWaypoint1, WAYPOINT1_NORTH, WAYPOINT1_EAST), g.Waypoint1LatText, g.Waypoint1LonText,
          g.Waypoint1MapX, g.Waypoint1MapY);
    const float toRendezvous = (2.0f * random.Rnd() + 2.0f) / 10.0f;  // [0.2, 0.4)
    write(along(toRendezvous, RENDEZVOUS_NORTH, RENDEZVOUS_EAST), g.RendezvousLatText, g.RendezvousLonText,
          g.RendezvousMapX, g.RendezvousMapY);
    const float toDetach = (2.0f * random.Rnd() + 2.0f) / 10.0f;  // [0.2, 0.4)
    write(along(toDetach, DETACH_NORTH, DETACH_EAST), g.DetachLatText, g.DetachLonText, g.DetachMapX,
          g.DetachMapY);

    const double dx = std::abs(home.lon - target.lon) / DEGREES_PER_ARC_MINUTE * MILES_PER_ARC_MINUTE_EAST;
    const double dy = std::abs(home.lat - target.lat) / DEGREES_PER_ARC_MINUTE * MILES_PER_ARC_MINUTE_NORTH;
    s.GTargetDistance = vb::roundTo(std::sqrt(dx * dx + dy * dy), 1);

    // The round trip is what the briefing shows beside the limit.
    if (2 * s.GTargetDistance > MAX_ROUND_TRIP_MILES && !s.GTransferFlight) {
        if (++g.TooFarCount > MAX_TOO_FAR_REGENERATIONS) return giveUp();
        return RouteResult::TooFar;
    }
    g.TooFarCount = 0;

    const std::optional<double> cruise = vb::CDbl(s.GAircraftCruiseSpeed);
    if (!cruise) return coordError();
    const double milesPerMinute = vb::roundHalfEven(*cruise / 60);
    if (milesPerMinute == 0) return coordError();
    s.GMinutesToTarget = s.GTargetDistance / milesPerMinute;

    m_brief.MissionDetail += briefingWords(s, m_brief, m_separator);
    return RouteResult::Planned;
}

} // namespace qel
