#pragma once
// The flight stand-in: what the simulator leaves behind after a flight,
// made without the simulator. It reads the "Patch" section the launch wrote,
// the simulator's user selections and the mission they name, raises the
// pilot's counters in the simulator's pilot file as a flight would, and,
// when the launch asked for outcome files, writes the final position and the
// flight's event record. What happens on the flight comes from the request
// or is drawn from a seed; one seed gives the same files every time.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel::flight {

// Where a flight ends.
enum class EndPlace {
    Home,         // the last waypoint: back on the home field
    NearHome,     // the waypoint before it: short of the field, on the own side
    Patrol,       // the middle waypoint of the route
    BeyondLines,  // beyond the route's point deepest toward the enemy
};

struct OutcomeRow {
    int row;                   // 1..8, for reports
    std::string_view name;     // as given with --outcome
    int weight;                // its share of the outcomes a seed draws (0: only on request)
    int successful;            // numSuccessfulMissionsFlown raised by
    int crashes;               // numCrashes raised by
    int bailOuts;              // numBailOuts raised by
    int deaths;                // numDeaths raised by
    EndPlace place;
    std::string_view endWord;  // the mission-end word of the event record
    int damage;                // the aircraft's damage level at the end, 0..5
    bool fails;                // the simulator could not start: a failure reply and nothing else
};

extern const std::vector<OutcomeRow> OUTCOME_ROWS;
const OutcomeRow* findOutcome(std::string_view name);

struct Request {
    std::filesystem::path settingsFile;  // the settings store with the "Patch" section
    std::filesystem::path userFolder;    // the simulator's per-user folder of the add-on
    std::optional<std::string> outcome;  // an outcome's name; drawn from the seed when absent
    std::optional<int> airKills;         // aircraft shot down; drawn when absent
    std::optional<int> groundKills;      // ground targets (balloons) destroyed; drawn when absent
    std::uint32_t seed = 1;
};

struct Result {
    std::string reply;  // the library's reply: empty when the flight ran
};

Result fly(const Request& request);

// The command line: --settings FILE --user-folder DIR [--reply-file FILE]
// [--outcome NAME] [--air-kills N] [--ground-kills N] [--seed N]. Without
// --outcome and --seed, QELVANE_FLIGHT_OUTCOME and QELVANE_FLIGHT_SEED of the
// environment are taken; without either, the seed comes from the clock.
struct CommandLine {
    Request request;
    std::optional<std::filesystem::path> replyFile;
    std::string error;  // not empty: the arguments could not be read
};
CommandLine readCommandLine(const std::vector<std::string>& args, const char* envOutcome, const char* envSeed,
                            std::uint32_t clockSeed);

} // namespace qel::flight
