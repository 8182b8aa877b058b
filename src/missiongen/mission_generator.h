#pragma once
// The mission generator's two entry points: SetupFlights chooses today's
// mission (type, duty roster, target, route and the briefing's boxes) and
// CreateMissionFile builds its whole text, flight by flight, naming each step
// on the notice page and letting the window system breathe between steps.
// The text is written to disk by WriteMissionFile (mission_file.h) when the
// player accepts or flies the mission.

#include <string_view>

namespace qel {

struct AppContext;
struct MissionBriefState;
struct MissionGeneratorState;
class MissionSteps;

// At most this many rounds of type, roster and target are tried.
inline constexpr int MAX_TARGET_ROUNDS = 101;

inline constexpr std::string_view NO_TARGET_MESSAGE = "Fatal error cannot find any target";
inline constexpr std::string_view CREATION_FAILED_MESSAGE = "Fatal error creating file - suggest re-installing QEL";

class MissionGenerator {
public:
    // `decimalSeparator`: the user's regional one (userDecimalSeparator()),
    // for the numbers of the route boxes and the generator log.
    MissionGenerator(AppContext& ctx, MissionBriefState& brief, MissionGeneratorState& generator,
                     MissionSteps& steps, char decimalSeparator);

    // False, with the failure shown and GMissionCreationError set, when 101
    // rounds found no target ("Fatal error cannot find any target"), when
    // route planning met a position it cannot read, or when it found only
    // far targets through all its regenerations: the caller stops there.
    // True sets GFlightSetup.
    bool SetupFlights();
    // Builds MissionText and MissionLog afresh. A failing step sets
    // GMissionCreationError and the build goes on; the callers test the flag.
    void CreateMissionFile();

    // The duty roster boxes of the briefing.
    void FillDutyRoster();

    // Rounds of the other friendly (enemy) flight loops: the whole part of
    // W / 2 x (activity x 4), so 2 x W x activity.
    static double flightFactor(int weatherAirFactor, int airActivity);

private:
    // Rounds of type, duty roster and target until a target is found; false
    // (reported) after MAX_TARGET_ROUNDS without one.
    bool chooseMissionWithTarget();
    void buildMission();
    void fillRouteBoxes();
    void prompt(std::string_view text);
    void yield();
    std::string number(double value) const;

    AppContext& m_ctx;
    MissionBriefState& m_brief;
    MissionGeneratorState& m_generator;
    MissionSteps& m_steps;
    char m_separator;
};

} // namespace qel
