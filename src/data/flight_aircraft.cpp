/*
 * Finds the ceiling, ace limit and three speeds of the aircraft a flight uses, for either side,
 * and leaves them in the shared state. The variant's name is cut down to its model, the aircraft
 * files are searched for that text, and the speeds are adjusted once a record is found. The plain
 * readers leave a failure to the caller, while the performance readers clear the side's missing
 * flag first and put in fallback speeds when it ends up set.
 */
#include "data/flight_aircraft.h"

#include "data/aircraft_files.h"
#include "platform/text_match.h"
#include "platform/runtime_log.h"
#include "state/app_context.h"
#include "state/shared_state.h"

namespace qel {

namespace {

// What differs between the two sides: the message texts and, as a pointer to member, the flag to
// raise. One reader can therefore serve both without branching on the side.
struct FlightSide {
    const char* errorText;
    const char* notFoundLog;
    bool DataState::*missing;
};

constexpr FlightSide ENEMY{"Enemy Aircraft Data File Error EOR Check = ", "Enemy Craft Not Found: ",
                           &DataState::GEnemyCraftMissing};
constexpr FlightSide FRIENDLY{"Friendly Aircraft Data File Error EOR Check = ", "Friendly Craft Data Not Found: ",
                              &DataState::GFriendlyCraftMissing};

void readFlightAircraft(AppContext& ctx, const FlightSide& side, const std::string& nation, const std::string& variant) {
    SharedState& s = ctx.state;
    const std::string sought = flightAircraftSoughtText(variant);
    // Slot 0 is a filler, so that indexes 1 to 3 match the numbers of the speeds.
    std::array<int, 4> adjusted{};

    AircraftSearch search;
    search.nation = nation;
    search.matches = [&](const std::string& line) { return containsNoCase(line, sought); };
    // Writes the record's own speeds to the state and holds the adjusted ones back; they replace
    // the first only after the search reports a find.
    search.take = [&](const std::vector<std::string>& lines) {
        AircraftPerformance performance = parseAircraftPerformance(lines);
        s.GFlightCeiling = metresFromFeet(performance.ceilingFeet);
        s.GAircraftMaxAces = performance.maxAces;
        s.GFlightSpeed1 = performance.speeds[1];
        s.GFlightSpeed2 = performance.speeds[2];
        s.GFlightSpeed3 = performance.speeds[3];
        adjusted = {0, adjustedSpeed(performance.speeds[1], s.GSpeedAdjust1),
                    adjustedSpeed(performance.speeds[2], s.GSpeedAdjust2),
                    adjustedSpeed(performance.speeds[3], s.GSpeedAdjust3)};
    };
    search.baseReport.errorText = side.errorText;
    search.baseReport.soughtName = sought + " ";
    search.baseReport.fatalText.clear();
    search.baseReport.flag = side.missing;
    search.packReport = search.baseReport;

    AircraftSearchResult result = searchAircraftFiles(ctx, search);
    if (result.found) {
        s.GFlightSpeed1 = adjusted[1];
        s.GFlightSpeed2 = adjusted[2];
        s.GFlightSpeed3 = adjusted[3];
        return;
    }
    // Only a search that ended without a failure and without a match is logged and flagged here;
    // for a failure, the report handed to the search already carries its own text and the same
    // flag.
    if (!result.failed) {
        ctx.log.error(side.notFoundLog + sought + " (" + variant + ")");
        s.*side.missing = true;
    }
    // The caller falls back on standard speeds but keeps the flight under
    // GFlightCeiling: another type's ceiling must not limit this flight.
    s.GFlightCeiling = NO_KNOWN_CEILING;
}

bool readFlightPerformance(AppContext& ctx, const FlightSide& side, const std::string& nation,
                           const std::string& variant) {
    SharedState& s = ctx.state;
    // Cleared before the read because the result is judged by this flag alone: one left over from
    // an earlier flight would replace good speeds with the fallback ones.
    s.*side.missing = false;
    readFlightAircraft(ctx, side, nation, variant);
    if (!(s.*side.missing)) return true;
    useFallbackFlightSpeeds(s);
    return false;
}

} // namespace

// The "_SQ" marker is tested first and decides the cut even when "_AC" is present too. "Model_SQ5"
// and "Model_AC2" both give "Model", while "Model_AC2_SQ5" gives "Model_AC2".
std::string flightAircraftSoughtText(std::string_view variant) {
    size_t ace = findNoCase(variant, "_AC");
    size_t squadron = findNoCase(variant, "_SQ");
    if (squadron != std::string_view::npos) return std::string(variant.substr(0, squadron));
    if (ace != std::string_view::npos) return std::string(variant.substr(0, ace));
    // Without a marker the variant is the plain model (the aces' own model of
    // a squadron whose record names none): sought whole, not as an empty text
    // that every model contains.
    return std::string(variant);
}

// Neither clears the missing flag nor sets fallback speeds, so a caller that relies on the flag
// must reset it beforehand.
void ReadEnemyAircraftData(AppContext& ctx, const std::string& variant) {
    readFlightAircraft(ctx, ENEMY, ctx.state.GEnemyCountry, variant);
}

void ReadFriendlyAircraftData(AppContext& ctx, const std::string& variant) {
    readFlightAircraft(ctx, FRIENDLY, ctx.state.GPlayerNation, variant);
}

// Replaces the three speeds only; the ceiling stays as the reader left it.
void useFallbackFlightSpeeds(SharedState& s) {
    s.GFlightSpeed1 = FALLBACK_FLIGHT_SPEEDS[0];
    s.GFlightSpeed2 = FALLBACK_FLIGHT_SPEEDS[1];
    s.GFlightSpeed3 = FALLBACK_FLIGHT_SPEEDS[2];
}

bool readFriendlyFlightPerformance(AppContext& ctx, const std::string& variant) {
    return readFlightPerformance(ctx, FRIENDLY, ctx.state.GPlayerNation, variant);
}

bool readEnemyFlightPerformance(AppContext& ctx, const std::string& variant) {
    return readFlightPerformance(ctx, ENEMY, ctx.state.GEnemyCountry, variant);
}

} // namespace qel
