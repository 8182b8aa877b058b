/*
 * Collects one formation's lines and numbers apart from the mission and hands them over in one
 * step. The constructor copies the mission's counters, the write methods and close work on those
 * copies, and commit writes the text, log line and counters back.
 */
#include "missiongen/pending_flight.h"

#include "data/mission_brief_state.h"
#include "missiongen/mission_file_lines.h"
#include "missiongen/mission_generator_state.h"
#include "state/shared_state.h"

namespace qel {

PendingFlight::PendingFlight(const MissionGeneratorState& generator)
    : m_nextFormationId(generator.NextAirFormationID), m_nextUnitId(generator.NextUnitID),
      m_nextRouteId(generator.NextRouteID) {}

void PendingFlight::writeHead(const SharedState& s, std::string_view directive, int payload) {
    AirFormationLine head;
    head.id = formationId();
    head.directive = directive;
    head.country = s.GPlayerNation;
    head.hidden = true;
    head.skill = s.FlightSkillLevel;
    head.payload = payload;
    head.formationSpacing = s.GFormationSpacing;
    text += airFormationLine(head);
}

void PendingFlight::writeUnits(const SharedState& s, int size, int payload) {
    for (int i = 0; i < size; ++i)
        text += unitLine(takeUnitId(), s.GFlightCraftVariant + s.GAISuffix, s.GFriendlySquadron, "Airman",
                         s.FlightSkillLevel, payload);
}

// From here on formationId() and routeId() name the next formation, so text that refers to this
// one must be written first.
void PendingFlight::close() {
    text += closingLine("Route");
    text += closingLine("AirFormation");
    ++m_nextRouteId;
    ++m_nextFormationId;
}

// A flight dropped without this call leaves no gap in the mission's numbering.
void PendingFlight::commit(MissionBriefState& brief, MissionGeneratorState& generator) const {
    brief.MissionText += text;
    generator.MissionLog += std::string(CRLF) + logLine;
    generator.NextAirFormationID = m_nextFormationId;
    generator.NextUnitID = m_nextUnitId;
    generator.NextRouteID = m_nextRouteId;
}

} // namespace qel
