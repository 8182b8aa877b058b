#pragma once
// A computer-flown formation being written. Every flight builder of the
// mission (the friendly ace flight, the other friendly flights, the enemy
// flights) goes into the mission whole or not at all: its lines, its log
// line and its element numbers are held apart until its formation is
// closed, so a failure part-way never leaves an unclosed formation behind.

#include <string>
#include <string_view>

namespace qel {

struct MissionBriefState;
struct MissionGeneratorState;
struct SharedState;

// A formation being written, with the element numbers it takes from the
// mission's counters, and its line of the generator log.
class PendingFlight {
public:
    explicit PendingFlight(const MissionGeneratorState& generator);

    int takeUnitId() { return m_nextUnitId++; }
    int formationId() const { return m_nextFormationId; }
    int routeId() const { return m_nextRouteId; }
    // The hidden head of an other friendly squadron's formation, and its
    // `size` AI units (GFlightCraftVariant, GFriendlySquadron, FlightSkillLevel).
    void writeHead(const SharedState& s, std::string_view directive, int payload);
    void writeUnits(const SharedState& s, int size, int payload);
    // The closing lines; the formation and route numbers are then used.
    void close();

    std::string text;
    std::string logLine;  // without the line break in front

    // Appends the flight and its log line to the mission and moves the
    // counters past it.
    void commit(MissionBriefState& brief, MissionGeneratorState& generator) const;

private:
    int m_nextFormationId;
    int m_nextUnitId;
    int m_nextRouteId;
};

} // namespace qel
