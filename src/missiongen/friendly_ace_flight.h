#pragma once
// The squadron's aces on duty fly the player's mission as a hidden flight of
// their own, with two of the squadron's pilots as wingmen: they form up over
// the field, act at the target 50 m above the planned altitude (or circle the
// field on a scramble without target) and come home.

#include <string_view>

namespace qel {

struct AppContext;
struct MissionBriefState;
struct MissionGeneratorState;
class MissionNeighbours;

// At most this many aces fly; the rest stay on the ground all mission.
inline constexpr int MAX_FLYING_ACES = 5;
// Above its ceiling the ace flight, and every flight after it, flies this far below it.
inline constexpr int ACE_CEILING_MARGIN = 227;

class FriendlyAceFlight {
public:
    // `decimalSeparator`: the user's regional one (userDecimalSeparator()),
    // for the position texts of the circuits.
    FriendlyAceFlight(AppContext& ctx, MissionBriefState& brief, MissionGeneratorState& generator,
                      MissionNeighbours& neighbours, char decimalSeparator);

    // Appends the flight whole, or nothing: a position that cannot be read
    // throws for the mission's own error report.
    void SetupFriendlyAceFlight();

private:
    void checkAceCraft();
    void buildPatrolBox(double halfSize);

    AppContext& m_ctx;
    MissionBriefState& m_brief;
    MissionGeneratorState& m_generator;
    MissionNeighbours& m_neighbours;
    char m_separator;
};

} // namespace qel
