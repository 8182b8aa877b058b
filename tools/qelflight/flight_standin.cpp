/*
 * Turns one flight request into files on disk. readCommandLine builds the Request from arguments,
 * environment and clock. fly settles the outcome and the counts, follows the settings to the user
 * selections and on to the mission, and raises the pilot's counters in memory. It times the route
 * to the chosen end point, writes the pilot file and then, if the settings ask for them, the two
 * outcome files. One random generator runs through the whole of fly and on into flightRecordLines,
 * so the order of draws is part of what a seed means.
 */
#include "flight_standin.h"

#include "flight_record.h"

#include "data/lat_long_text.h"
#include "pilots/unlimited_pilots.h"
#include "platform/ini_settings_store.h"
#include "platform/text_file.h"
#include "platform/win_path.h"
#include "shell/settings_table.h"
#include "state/vb.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <random>

namespace qel::flight {

// clang-format off
const std::vector<OutcomeRow> OUTCOME_ROWS = {
//   row name            weight success crash bail death place                  end word   damage fails
    {1, "success",       35,    1,      0,    0,   0,    EndPlace::Home,        "LANDED",  0,     false},
    {2, "survived",      25,    0,      0,    0,   0,    EndPlace::Home,        "LANDED",  1,     false},
    {3, "killed",         8,    0,      1,    0,   1,    EndPlace::Patrol,      "CRASH",   5,     false},
    // What the simulator records for a fatal crash; the easier outcome
    // options turn it into an injury.
    {4, "injured",        0,    0,      1,    0,   1,    EndPlace::NearHome,    "CRASH",   5,     false},
    {5, "behind-lines",  10,    0,      0,    0,   0,    EndPlace::BeyondLines, "LANDED",  2,     false},
    {6, "crash",         10,    0,      1,    0,   0,    EndPlace::NearHome,    "CRASH",   5,     false},
    {7, "bailout",        7,    0,      1,    1,   0,    EndPlace::NearHome,    "BAILED",  5,     false},
    {8, "failure",        0,    0,      0,    0,   0,    EndPlace::Home,        "",        0,     true},
};
// clang-format on

const OutcomeRow* findOutcome(std::string_view name) {
    // The match is exact, letter case included. The pointer leads into the constant table, so
    // callers may keep it without copying the row.
    for (const auto& row : OUTCOME_ROWS)
        if (row.name == name) return &row;
    return nullptr;
}

namespace {

constexpr double METRES_PER_DEGREE = 111120.0;
constexpr double SLOWEST_LEG = 30.0;             // metres per second, for a take-off leg of speed 0

struct Waypoint {
    std::string lat;  // position texts without "&quot;"
    std::string lon;
    double latDeg = 0;
    double lonDeg = 0;
    double speed = 0;  // metres per second
    int alt = 0;       // metres
};

// A Mission that readMission returns has at least one waypoint and at least one enemy type;
// endIndex and the event record build on that.
struct Mission {
    std::string country;      // the player formation's country
    std::string playerType;   // the player's aircraft
    std::vector<Waypoint> route;
    std::vector<std::string> wingmanTypes;
    std::vector<std::string> enemyTypes;
    Payload payload = Payload::None;
};

// The text of attribute `name` of an element line: `name="..."`.
std::optional<std::string> attribute(std::string_view line, std::string_view name) {
    // The space before the name keeps a search for Type from stopping inside a longer name such as
    // SubType. An attribute that is present but empty gives an empty text, not nullopt, and
    // entities in the value stay undecoded.
    const std::string marker = " " + std::string(name) + "=\"";
    const size_t at = line.find(marker);
    if (at == std::string_view::npos) return std::nullopt;
    const size_t start = at + marker.size();
    const size_t end = line.find('"', start);
    if (end == std::string_view::npos) return std::nullopt;
    return std::string(line.substr(start, end - start));
}

// Cuts at the first entity and drops whatever follows it, so 12.5&quot; becomes 12.5. A text
// without the entity comes back whole.
std::string withoutQuot(std::string text) {
    const size_t at = text.find("&quot;");
    return at == std::string::npos ? text : text.substr(0, at);
}

// Works line by line and takes one element per line, because the first tag that matches decides
// the branch. The tags are searched with their trailing space, so a container such as <Waypoints>
// is not taken for a waypoint. Waypoints count only after the player's unit has been met and
// before its formation closes.
std::optional<Mission> readMission(const std::vector<std::string>& lines) {
    Mission mission;
    std::string formationCountry;
    bool inPlayerFormation = false;
    std::vector<std::string> otherTypes;
    std::vector<std::string> otherCountries;
    for (const std::string& line : lines) {
        if (line.find("<AirFormation ") != std::string::npos) {
            formationCountry = attribute(line, "Country").value_or("");
            inPlayerFormation = false;
        } else if (line.find("</AirFormation>") != std::string::npos) {
            inPlayerFormation = false;
        } else if (line.find("<Unit ") != std::string::npos) {
            if (attribute(line, "IsPlayer").value_or("") == "y") {
                inPlayerFormation = true;
                mission.country = formationCountry;
                mission.playerType = attribute(line, "Type").value_or("");
                // What the payload holds the briefing says; a load it does not name is bombs.
                if (vb::Val(attribute(line, "Payload").value_or("0")) > 0) mission.payload = Payload::Bombs;
            } else if (inPlayerFormation) {
                mission.wingmanTypes.push_back(attribute(line, "Type").value_or(""));
            } else {
                // Kept with its formation's country rather than judged here, since the player's
                // country may not be known until a later formation.
                otherTypes.push_back(attribute(line, "Type").value_or(""));
                otherCountries.push_back(formationCountry);
            }
        } else if (inPlayerFormation && line.find("<Waypoint ") != std::string::npos) {
            Waypoint point;
            point.lat = withoutQuot(attribute(line, "Lat").value_or(""));
            point.lon = withoutQuot(attribute(line, "Lon").value_or(""));
            const LatLongReading lat = readLatLongText(point.lat);
            const LatLongReading lon = readLatLongText(point.lon);
            // One unreadable position rejects the whole mission, because the leg times and the end
            // point are computed from these degrees.
            if (!lat || !lon) return std::nullopt;
            point.latDeg = *lat;
            point.lonDeg = *lon;
            point.speed = vb::Val(attribute(line, "Speed").value_or("0"));
            point.alt = static_cast<int>(vb::Val(attribute(line, "Alt").value_or("0")));
            mission.route.push_back(std::move(point));
        }
    }
    if (mission.route.empty()) return std::nullopt;
    // A second pass, as the loadout text may stand anywhere in the file. It only refines a load
    // already found: a mission where the player carries nothing stays at None even if the text
    // mentions rockets.
    if (mission.payload != Payload::None)
        for (const std::string& line : lines)
            if (line.find("Loadout: Rockets") != std::string::npos) mission.payload = Payload::Rockets;
    // Keeps each type of another country once, in file order. With a British player and others
    // listed as Camel (Britain), Albatros (Germany) and Albatros (Germany), the result is a single
    // Albatros.
    for (size_t k = 0; k < otherTypes.size(); ++k)
        if (otherCountries[k] != mission.country && !otherTypes[k].empty() &&
            std::find(mission.enemyTypes.begin(), mission.enemyTypes.end(), otherTypes[k]) == mission.enemyTypes.end())
            mission.enemyTypes.push_back(otherTypes[k]);
    // FlightStory needs at least one enemy type, so a mission without any gets one from the
    // opposing side.
    if (mission.enemyTypes.empty())
        mission.enemyTypes.push_back(mission.country == "Germany" ? "Sopwith Camel" : "Albatros D.III");
    return mission;
}

// The uisel entry's value: `val="..."` of the first line holding `element`.
std::optional<std::string> uiselValue(const std::vector<std::string>& lines, std::string_view element) {
    // Only the first line with the element is looked at: if it has no complete val attribute the
    // search ends there and later lines are not tried. The 5 is the length of val=" including its
    // quote.
    for (const std::string& line : lines)
        if (line.find(element) != std::string::npos) {
            const size_t at = line.find("val=\"");
            if (at == std::string::npos) return std::nullopt;
            const size_t end = line.find('"', at + 5);
            if (end == std::string::npos) return std::nullopt;
            return line.substr(at + 5, end - at - 5);
        }
    return std::nullopt;
}

// The route must not be empty, or size() - 1 would wrap around. With five waypoints Home gives 4,
// NearHome 3 and Patrol 2; with a single waypoint every place gives 0.
size_t endIndex(const Mission& mission, EndPlace place) {
    const size_t last = mission.route.size() - 1;
    switch (place) {
    case EndPlace::Home: return last;
    case EndPlace::NearHome: return last > 0 ? last - 1 : 0;
    case EndPlace::Patrol: return last / 2;
    case EndPlace::BeyondLines: {
        // The enemy lies east for the Allies, west for the Germans.
        const bool german = mission.country == "Germany";
        size_t best = 0;
        // The comparison is strict, so of several waypoints equally far toward the enemy the
        // earliest is taken.
        for (size_t k = 1; k < mission.route.size(); ++k)
            if (german ? mission.route[k].lonDeg < mission.route[best].lonDeg
                       : mission.route[k].lonDeg > mission.route[best].lonDeg)
                best = k;
        return best;
    }
    }
    return last;
}

// Treats the leg as flat and shrinks the longitude difference by the cosine of the starting
// latitude. From 50 degrees north, 0.1 degree due east is about 7143 m: 143 s at 50 m/s. At speed
// 0 the SLOWEST_LEG floor applies, giving 238 s and avoiding a division by zero.
double legSeconds(const Waypoint& from, const Waypoint& to) {
    const double dLat = (to.latDeg - from.latDeg) * METRES_PER_DEGREE;
    const double dLon = (to.lonDeg - from.lonDeg) * METRES_PER_DEGREE * std::cos(from.latDeg * std::numbers::pi / 180.0);
    return std::sqrt(dLat * dLat + dLon * dLon) / std::max(to.speed, SLOWEST_LEG);
}

// Raises the counters of pilot `id`'s block; false when the block is not there whole.
bool raiseCounters(std::vector<std::string>& lines, int id, const std::vector<std::pair<std::string_view, long>>& raises) {
    // Changes only the lines in memory. A false return can leave some counters already raised, so
    // the caller must discard the lines then and write them only after true.
    auto header = std::find_if(lines.begin(), lines.end(), [id](const std::string& l) { return isPilotHeader(l, id); });
    if (header == lines.end()) return false;
    // The block's end bounds the searches below; without it a counter missing here would be found,
    // and raised, in a later pilot's block.
    auto end = std::find_if(header, lines.end(), [](const std::string& l) { return l.find(PILOT_BLOCK_END) != std::string::npos; });
    if (end == lines.end()) return false;
    for (const auto& [name, by] : raises) {
        // A counter that would not change is not looked up, so its absence does not fail the
        // flight.
        if (by == 0) continue;
        auto line = std::find_if(header, end, [name = name](const std::string& l) { return isValueLine(l, name); });
        if (line == end) return false;
        const std::optional<std::string> value = valueText(*line);
        if (!value) return false;
        const long raised = static_cast<long>(vb::Val(*value)) + by;
        // Skips the 7 characters of value=" and replaces just the old number, which may grow: 98
        // raised by 3 becomes 101 and the rest of the line moves along.
        const size_t at = line->find("value=\"") + 7;
        line->replace(at, value->size(), std::to_string(raised));
    }
    return true;
}

std::string position(double degrees, LatLongAxis axis) { return writeLatLongText(degrees, axis, '.'); }

// Separators go between parts, and an empty part still keeps its place. The first part is
// recognised by its address, not its text, so equal texts cause no confusion.
std::string fields(std::initializer_list<std::string> parts) {
    std::string line;
    for (const std::string& part : parts) {
        if (&part != parts.begin()) line += ';';
        line += part;
    }
    return line;
}

std::string number(double value) { return vb::decimalText(vb::roundTo(value, 2), '.'); }

} // namespace

// Every check on the input comes before the first write, so a request refused for its settings,
// mission or pilot leaves the files as they were. A non-empty reply means failure.
Result fly(const Request& request) {
    const OutcomeRow* outcome = nullptr;
    std::mt19937 random(request.seed);
    if (request.outcome) {
        outcome = findOutcome(*request.outcome);
        if (!outcome) return {"The flight stand-in knows no outcome \"" + *request.outcome + "\""};
    } else {
        int total = 0;
        for (const auto& row : OUTCOME_ROWS) total += row.weight;
        // The weights add up to 95, so pick runs from 0 to 94. A pick of 62 passes success (62 -
        // 35 = 27) and survived (27 - 25 = 2) and lands on killed, as 2 is below 8. Rows of weight
        // 0 can never be drawn. Plain remainders are used because the standard fixes mt19937's
        // numbers but not those of its distributions.
        int pick = static_cast<int>(random() % static_cast<unsigned>(total));
        for (const auto& row : OUTCOME_ROWS) {
            if (pick < row.weight) {
                outcome = &row;
                break;
            }
            pick -= row.weight;
        }
    }
    if (outcome->fails) return {"CFS3 could not be started for this flight (the flight stand-in was asked to fail)"};
    // The argument of value_or is evaluated even when the request gives a count, so the draw is
    // always used up and the later draws stay the same for a seed. The remainders 0 to 6 halve to
    // 0, 0, 1, 1, 2, 2, 3.
    const int airKills = request.airKills.value_or(static_cast<int>(random() % 7) / 2);  // 0..3, mostly few
    int groundKills = request.groundKills.value_or(random() % 4 == 0 ? 1 : 0);
    // Between 150 and 649 rounds plus 120 for each air kill, so two kills give 390 to 889.
    const int roundsFired = 150 + static_cast<int>(random() % 500) + 120 * airKills;
    // Hits are 5 to 20 percent of the rounds fired, rounded down: 500 rounds at 12 percent give
    // 60. They cannot exceed the rounds fired.
    const int roundsHit = roundsFired * (5 + static_cast<int>(random() % 16)) / 100;

    IniSettingsStore settings(request.settingsFile);
    const std::string fileToPatch = settings.get(SETTINGS_APP, PATCH_SECTION, "fileToPatch", "");
    // A missing setting counts as "1"; any other value leaves the outcome files out.
    const bool saveOutcomes = settings.get(SETTINGS_APP, PATCH_SECTION, "saveOutcomesData", "1") == "1";
    if (fileToPatch.empty()) return {"The Patch section names no CFS3.exe to start"};

    const std::optional<std::filesystem::path> uiselPath = WinPath::resolve(request.userFolder, "uisel.xml");
    const std::optional<std::vector<std::string>> uisel = uiselPath ? readTextLines(*uiselPath) : std::nullopt;
    if (!uisel) return {"CFS3's user selections could not be read in " + request.userFolder.string()};
    const std::optional<int> pilot = vb::CInt(uiselValue(*uisel, "<Pilot type").value_or(""));
    std::string missionName = uiselValue(*uisel, "<MissionFile type").value_or("");
    if (!pilot) return {"CFS3's user selections name no pilot"};
    if (missionName.rfind(".\\", 0) == 0) missionName.erase(0, 2);
    const std::filesystem::path installRoot = WinPath::native(fileToPatch).parent_path();
    const std::optional<std::filesystem::path> missionPath = WinPath::resolve(installRoot, missionName);
    const std::optional<std::vector<std::string>> missionLines =
        missionPath ? readTextLines(*missionPath) : std::nullopt;
    const std::optional<Mission> mission = missionLines ? readMission(*missionLines) : std::nullopt;
    if (!mission) return {"The mission to fly could not be read: " + missionName};
    // An attack with rockets or bombs destroys its target unless told otherwise.
    if (!request.groundKills && mission->payload != Payload::None) groundKills = std::max(groundKills, 1);

    const std::optional<std::filesystem::path> pilotsPath = WinPath::resolve(request.userFolder, "UnlimitedPilots.xml");
    std::optional<std::vector<std::string>> pilotLines = pilotsPath ? readTextLines(*pilotsPath) : std::nullopt;
    if (!pilotLines) return {"CFS3's pilot file could not be read"};
    const bool raised = raiseCounters(*pilotLines, *pilot,
                                      {{"numAirKills", airKills},
                                       {"numGroundKills", groundKills},
                                       {"numMissionsFlown", 1},
                                       {"numSuccessfulMissionsFlown", outcome->successful},
                                       {"numCrashes", outcome->crashes},
                                       {"numBailOuts", outcome->bailOuts},
                                       {"numDeaths", outcome->deaths},
                                       {"numRoundsFired", roundsFired},
                                       {"numRoundsHit", roundsHit}});
    if (!raised) return {"Pilot " + std::to_string(*pilot) + " is not in CFS3's pilot file"};

    // The route flown up to where the flight ends, and the end point itself.
    const size_t last = endIndex(*mission, outcome->place);
    // Running times, one for each waypoint from 0 to last: legs of 143 s and 238 s give 0, 143,
    // 381. The route copied into the story below uses the same indexes.
    std::vector<double> times{0};
    for (size_t k = 1; k <= last; ++k) times.push_back(times.back() + legSeconds(mission->route[k - 1], mission->route[k]));
    double endLat = mission->route[last].latDeg;
    double endLon = mission->route[last].lonDeg;
    // Moves the end 0.3 degrees further in the direction endIndex searched, about 21 km at 50
    // degrees north. The waypoint itself stays unchanged in the story's route.
    if (outcome->place == EndPlace::BeyondLines) endLon += mission->country == "Germany" ? -0.3 : 0.3;
    // The extra minute puts the end after the last waypoint, even on a route of one point.
    const double seconds = times.back() + 60;

    // pilotsPath holds a value here, since pilotLines could only be read through it.
    if (!writeTextLines(*pilotsPath, *pilotLines)) return {"CFS3's pilot file could not be written"};
    // Still a flown flight: the counters are raised and the empty reply reports success.
    if (!saveOutcomes) return {};

    const std::string lat = position(endLat, LatLongAxis::Latitude);
    const std::string lon = position(endLon, LatLongAxis::Longitude);
    // Every flight that happened ends on the ground: landed, crashed or come down.
    constexpr int END_ALT = 0;
    // The same position texts and time go into story.end below, which keeps the two outcome files
    // in agreement.
    const std::vector<std::string> finalLine = {
        fields({"QEL", std::to_string(*pilot), number(seconds), std::to_string(END_ALT), "0", lat, lon})};

    FlightStory story;
    story.playerType = mission->playerType;
    story.wingmanTypes = mission->wingmanTypes;
    story.enemyTypes = mission->enemyTypes;
    story.payload = mission->payload;
    for (size_t k = 0; k <= last; ++k) {
        const Waypoint& p = mission->route[k];
        story.route.push_back({p.lat, p.lon, p.latDeg, p.lonDeg, times[k], p.speed, p.alt});
    }
    story.end = {lat, lon, endLat, endLon, seconds, mission->route[last].speed, END_ALT};
    story.atRest = outcome->endWord == "LANDED";
    story.airKills = airKills;
    story.groundKills = groundKills;
    story.roundsFired = roundsFired;
    story.damage = outcome->damage;
    story.crashes = outcome->crashes > 0;
    story.bailsOut = outcome->bailOuts > 0;
    story.dies = outcome->deaths > 0;
    story.endWord = outcome->endWord;
    // Continues the generator after the draws above, so a draw added or removed earlier changes
    // the whole record for a given seed.
    const std::vector<std::string> events = flightRecordLines(story, random);

    if (!writeTextLines(request.userFolder / "QELMissionFinalPosition.dat", finalLine) ||
        !writeTextLines(request.userFolder / "qelData.dat", events))
        return {"The flight's outcome files could not be written"};
    return {};
}

// Command-line options come first, then the environment, then the clock for the seed. The first
// error ends the reading, and a caller must check error before using the request.
CommandLine readCommandLine(const std::vector<std::string>& args, const char* envOutcome, const char* envSeed,
                            std::uint32_t clockSeed) {
    CommandLine line;
    std::optional<std::uint32_t> seed;
    // The whole text has to be digits: an empty text, 12x, -3 or a number too large for long sets
    // line.error, which also stops the option loop.
    auto whole = [&](const std::string& text, std::string_view option) -> std::optional<long> {
        long value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc{} || end != text.data() + text.size() || value < 0) {
            line.error = std::string(option) + " takes a whole number, not \"" + text + "\"";
            return std::nullopt;
        }
        return value;
    };
    for (size_t k = 0; k < args.size() && line.error.empty(); ++k) {
        const std::string& option = args[k];
        if (k + 1 >= args.size()) {
            line.error = option + " needs a value";
            break;
        }
        // Options come in pairs, so this steps over the value as well. When an option is repeated,
        // the last one counts.
        const std::string& value = args[++k];
        if (option == "--settings") line.request.settingsFile = value;
        else if (option == "--user-folder") line.request.userFolder = value;
        else if (option == "--reply-file") line.replyFile = value;
        else if (option == "--outcome") line.request.outcome = value;
        else if (option == "--air-kills") { if (auto n = whole(value, option)) line.request.airKills = static_cast<int>(*n); }
        else if (option == "--ground-kills") { if (auto n = whole(value, option)) line.request.groundKills = static_cast<int>(*n); }
        else if (option == "--seed") { if (auto n = whole(value, option)) seed = static_cast<std::uint32_t>(*n); }
        else line.error = "unknown option " + option;
    }
    if (!line.error.empty()) return line;
    if (line.request.settingsFile.empty() || line.request.userFolder.empty()) {
        line.error = "--settings and --user-folder are needed";
        return line;
    }
    // A variable that is set but empty counts as not set.
    if (!line.request.outcome && envOutcome && *envOutcome) line.request.outcome = envOutcome;
    // With --seed given the variable is not even parsed, so a bad value in it does no harm.
    if (!seed && envSeed && *envSeed) {
        if (auto n = whole(envSeed, "QELVANE_FLIGHT_SEED")) seed = static_cast<std::uint32_t>(*n);
        if (!line.error.empty()) return line;
    }
    // Checked after the environment was taken in, so a name from either source is refused here
    // before any file is touched.
    if (line.request.outcome && !findOutcome(*line.request.outcome)) {
        line.error = "unknown outcome \"" + *line.request.outcome + "\"";
        return line;
    }
    line.request.seed = seed.value_or(clockSeed);
    return line;
}

} // namespace qel::flight
