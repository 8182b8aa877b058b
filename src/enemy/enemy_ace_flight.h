#pragma once
// The enemy ace flight: the aces of the squadron that flies enemy sweep
// flight #1, each under his own name, made up to six aircraft by wingmen of
// the squadron, patrolling the mission's target (or the player's home field
// when it has none) 20 m above the sweep, with no landing. It draws no
// squadron of its own: it flies with what the sweep left.

#include <string>
#include <string_view>

namespace qel {

struct AppContext;
struct MissionBriefState;
struct MissionGeneratorState;
class EnemySkinCalls;

// At most this many aces fly; the flight is six aircraft with its wingmen.
inline constexpr int MAX_ENEMY_FLYING_ACES = 5;
inline constexpr int ENEMY_ACE_FLIGHT_SIZE = 6;
// Above its ceiling the ace flight flies this far below it.
inline constexpr int ACE_FLIGHT_CEILING_MARGIN = 276;
// The aces fly this far above the sweep.
inline constexpr int ACE_FLIGHT_RISE = 20;
// Ace variants that every ace flies as they are, unnumbered.
inline constexpr std::string_view UNNUMBERED_ACE_CRAFT =
    "Model_T_Ford , bicycle ,  Re , hannover , Sopwith_Strutter , Sopwith_Strutter_B1 ";

// The type ace `ace` (1..5) flies for the aces' variant: the variant with its
// first "_AC1" made "_AC" and the number appended, or the variant itself when
// it is one of the unnumbered ones.
std::string enemyAceType(std::string_view aceCraft, int ace);

class EnemyAceFlight {
public:
    // `decimalSeparator`: the user's regional one (userDecimalSeparator()).
    EnemyAceFlight(AppContext& ctx, MissionBriefState& brief, MissionGeneratorState& generator, EnemySkinCalls& skins,
                   char decimalSeparator);

    // Appends the flight whole, or nothing; sets no flag.
    void BuildEnemyAceFlight();

private:
    AppContext& m_ctx;
    MissionBriefState& m_brief;
    MissionGeneratorState& m_generator;
    EnemySkinCalls& m_skins;
    char m_separator;
};

} // namespace qel
