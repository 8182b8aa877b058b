#pragma once
// The player's own flight, the first flight of every campaign mission: one
// formation with the player's aircraft and his squadron's pilots in rank
// order, its route from take-off to landing, the hidden facility its attack
// aims at, and on an escort mission the partner flight behind it. It starts
// the mission's element numbers, which every later flight continues.

#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct AppContext;
struct MissionBriefState;
struct MissionGeneratorState;

inline constexpr std::string_view PLAYER_FLIGHT_FATAL_MESSAGE = "Fatal error setting up player flight";
inline constexpr std::string_view PLAYER_FLIGHT_FATAL_LOG = "??Fatal error setting up player flight!!!!!";

// The escort partner of the flight: a squadron of the other kind in the same
// region, searched for once the player's formation is closed.
class PlayerFlightPartner {
public:
    enum class Search {
        Found,     // its formation can be appended
        NotFound,  // the player has been told; the flight is built again without escort
        Fatal,     // the player flight's fatal path
    };

    virtual ~PlayerFlightPartner() = default;
    // `failedAttempts` starts at 0 once per build and is kept over the rebuild.
    virtual Search FindPartnerSquadron(int& failedAttempts) = 0;
    // Appends the partner's formation and route; false ends on the fatal path.
    virtual bool AppendPartnerFlight(std::string& flightText) = 0;
    // The partner's lines of the briefing's mission details.
    virtual void AppendPartnerDetails() = 0;
};

// Where the player sits among his flight, by the first rule that applies.
enum class PlayerPlace { Alone, First, InRank, Last };

// One place of the formation: the player's, or an AI pilot's with his name
// entry and his label (" *Flight Lead* " or " *WingN* ").
struct FormationPlace {
    bool player = false;
    int nameEntry = 0;
    std::string label;
    bool operator==(const FormationPlace&) const = default;
};

// The places of the flight in formation order.
std::vector<FormationPlace> playerFormation(std::string_view missionType, std::string_view directive,
                                            int rankLevel, int flightSize, bool playerInRank);

class PlayerFlight {
public:
    // `decimalSeparator`: the user's regional one (userDecimalSeparator()),
    // for the position texts of the circuits.
    PlayerFlight(AppContext& ctx, MissionBriefState& brief, MissionGeneratorState& generator,
                 PlayerFlightPartner& partner, char decimalSeparator);

    // Appends the flight to MissionText once. A failure shows its message,
    // logs it, sets GMissionCreationError and appends nothing.
    void SetupPlayerFlight();

private:
    enum class Pass { Done, Rebuild };
    Pass buildPass(bool firstPass, int& failedAttempts, std::string& flightText);
    void appendUnits(std::string& flightText) const;
    void appendRoute(std::string& flightText);
    void fighterRoute(std::string& flightText);
    void bomberRoute(std::string& flightText);
    void takeOffAndFormUp(std::string& flightText, std::string_view lat, std::string_view lon);
    void formUpTurns(std::string& flightText) const;
    void attackOrLoop(std::string& flightText, std::string_view attackType, bool attackWarpable, int speed);
    void homeCircuit(std::string& flightText);
    void loneWolfCircuit(std::string& flightText);
    void returnHome(std::string& flightText) const;
    void buildPatrolBox(double halfWidth, double halfHeight);
    void fatal();

    AppContext& m_ctx;
    MissionBriefState& m_brief;
    MissionGeneratorState& m_generator;
    PlayerFlightPartner& m_partner;
    char m_separator;
};

} // namespace qel
