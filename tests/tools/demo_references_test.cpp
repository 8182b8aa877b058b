// Every reference between the files of the bundled demo campaign, checked for
// every record after the builder's copy and encipherment. A broken one does
// not show where it was written: it stops a campaign refresh, a mission or a
// flight weeks into the war, on the one date that reaches it. So the whole
// data set is walked here, and every broken reference is named.

#include "demo_tree.h"
#include "encipher_step.h"

#include "data/aircraft_files.h"
#include "data/airfields_file.h"
#include "data/counted_list_file.h"
#include "data/record_file_read.h"
#include "data/flight_aircraft.h"
#include "data/key_base.h"
#include "data/mission_type.h"
#include "data/order_of_battle.h"
#include "data/record_file.h"
#include "data/squadron_aircraft.h"
#include "data/squadron_period.h"
#include "platform/text_match.h"
#include "state/vb.h"

#include "demo_install_fixture.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace qel {
namespace {

using Record = std::vector<std::string>;  // field k in element k; element 0 unused
using Day = std::tuple<int, int, int>;    // year, month, day: compares as the readers compare dates

// The sectors the order of battle rates, in which the sector lists find
// squadrons, and the home region of the air defence of Britain.
constexpr std::array<std::string_view, 4> SECTORS{"Flanders", "Marne", "Verdun", "Alsace"};
constexpr std::string_view HOME_REGION = "England";
// Every kind the pickers of the other flights may open in a front sector.
constexpr std::array<std::string_view, 6> TARGET_KINDS{"FrontSectors", "Troops", "ObsBalloons",
                                                       "Railyards",    "Towns",  "Airfields"};
// The kinds a friendly flight over England may open.
constexpr std::array<std::string_view, 2> HOME_TARGET_KINDS{"Towns", "Airfields"};
// Fields every record offers the checks (the aircraft records' are the longest the checks read).
constexpr size_t MIN_FIELDS = AIRCRAFT_LAST_FIELD + 1;
// The squadron lists of every nation: the sector lists read the first two,
// the enlistment all three.
constexpr std::array<std::string_view, 3> LIST_ROLES{"Fighter", "Bomber", "HomeDefence"};

// The unit each demo squadron with aces is, as the aces' machine histories
// name it: an ace listed in a period must fly with the squadron then.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> SQUADRON_UNITS{{
    {"56Sqn", "No. 56 Squadron"},
    {"46Sqn", "No. 46 Squadron"},
    {"60Sqn", "No. 60 Squadron"},
    {"Jasta11", "Jasta 11"},
    {"JastaBoelcke", "Jasta Boelcke"},
    {"SPA3", "Escadrille SPA 3"},
    {"SPA124", "Escadrille Lafayette"},
    {"94Aero", "94th Aero Squadron"},
    {"27Aero", "27th Aero Squadron"},
}};

std::optional<std::string> unitOf(std::string_view squadron) {
    for (const auto& [file, unit] : SQUADRON_UNITS)
        if (file == squadron) return std::string(unit);
    return std::nullopt;
}

bool isSector(std::string_view region) {
    for (std::string_view sector : SECTORS)
        if (region == sector) return true;
    return false;
}

bool equalsNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && findNoCase(a, b) == 0; }

bool isNone(std::string_view kind) { return kind == "None" || kind == "none"; }

// The edges of the period map, in degrees (north and east positive).
constexpr double MAP_NORTH = 55.0, MAP_SOUTH = 41.0, MAP_WEST = -7.0, MAP_EAST = 14.0;

// A position as the data files write it: "N" (a latitude) or "E"/"W" (a
// longitude), degrees, "*", minutes 0 to 59 without a leading zero, "'",
// seconds with up to four decimals. Its value in degrees, or nothing when the
// text is not of that form.
std::optional<double> positionDegrees(const std::string& text, bool latitude) {
    const std::regex form(latitude ? R"(^(N)(\d{1,2})\*([1-5]?\d)'([0-5]?\d(?:[.,]\d{1,4})?)$)"
                                   : R"(^([EW])(\d{1,3})\*([1-5]?\d)'([0-5]?\d(?:[.,]\d{1,4})?)$)");
    std::smatch part;
    if (!std::regex_match(text, part, form)) return std::nullopt;
    std::string seconds = part[4];
    std::replace(seconds.begin(), seconds.end(), ',', '.');
    const double degrees = std::stoi(part[2]) + std::stoi(part[3]) / 60.0 + std::stod(seconds) / 3600.0;
    return part[1] == "W" ? -degrees : degrees;
}

// Whether lines `latLine` and `latLine` + 1 of `record` hold a position on the period map.
bool isMapPosition(const Record& record, size_t latLine) {
    if (record.size() <= latLine + 1) return false;
    const auto lat = positionDegrees(record[latLine], true);
    const auto lon = positionDegrees(record[latLine + 1], false);
    return lat && lon && *lat >= MAP_SOUTH && *lat <= MAP_NORTH && *lon >= MAP_WEST && *lon <= MAP_EAST;
}

std::optional<Day> dayOf(const Record& record, size_t dayLine, size_t monthLine, size_t yearLine) {
    auto day = vb::CInt(record[dayLine]);
    auto month = vb::CInt(record[monthLine]);
    auto year = vb::CInt(record[yearLine]);
    if (!day || !month || !year) return std::nullopt;
    return Day{*year, *month, *day};
}

std::string text(const Day& day) {
    return std::to_string(std::get<2>(day)) + "/" + std::to_string(std::get<1>(day)) + "/" +
           std::to_string(std::get<0>(day));
}

class DemoReferences : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::installDemo(dir, t));
    }

    void broken(const std::string& what) { m_broken.insert(what); }

    // The records of a campaign data file through the program's own parser;
    // a file that cannot be read whole is itself a broken reference.
    std::optional<std::vector<Record>> records(const std::string& name, const std::string& keySeed = {}) {
        auto cached = m_files.find(name);
        if (cached != m_files.end()) return cached->second;
        RecordFileRequest request;
        request.folder = t.state.GCampaignDataDir;
        request.name = name;
        request.enciphered = !keySeed.empty();
        request.keySeed = keySeed;
        request.eorCheck = EorCheck::EveryRecord;
        std::optional<std::vector<Record>> result;
        const RecordFileScan head = scanRecordFileQuietly(t.context, request, nullptr);
        if (!head.ok()) {
            broken(name + ": cannot be read (" + head.detail + ", record " + std::to_string(head.recordNumber) + ")");
        } else {
            result.emplace();
            const auto length = static_cast<std::ptrdiff_t>(head.linesPerRecord) + 1;
            scanRecordFileQuietly(t.context, request, [&](const std::vector<std::string>& lines, int) {
                result->emplace_back(lines.begin(), lines.begin() + length);
                // A short record reads as empty fields, so that the checks name
                // it instead of reading past its end.
                if (result->back().size() < MIN_FIELDS) result->back().resize(MIN_FIELDS);
                return RecordStep::Next;
            });
        }
        m_files.emplace(name, result);
        return result;
    }

    // A target or airfields file that a picker opens: it must be there and
    // hold records (their positions are checked for every such file apart).
    void expectTargets(const std::string& file, const std::string& reader) {
        if (!m_targetsChecked.count(file)) {
            auto list = records(file);
            m_targetsChecked[file] = !list ? file + ": missing or damaged" : list->empty() ? file + ": holds no target" : "";
        }
        if (!m_targetsChecked[file].empty()) broken(m_targetsChecked[file] + " (needed by " + reader + ")");
    }

    void expectNothingBroken() {
        std::string list;
        for (const std::string& what : m_broken) list += "\n  " + what;
        EXPECT_TRUE(m_broken.empty()) << m_broken.size() << " broken references:" << list;
    }

    // The aircraft records of a nation: its base file, then its packs.
    const std::vector<Record>& aircraft(const std::string& nation) {
        auto known = m_aircraft.find(nation);
        if (known != m_aircraft.end()) return known->second;
        std::vector<Record>& types = m_aircraft[nation];
        for (int pack = 0; pack <= MAX_AIRCRAFT_PACKS; ++pack) {
            const RecordFileRequest request = aircraftFileRequest(t.state.GCampaignDataDir, nation, pack);
            if (pack > 0 && !recordFileExists(request)) continue;
            if (auto file = records(request.name, request.keySeed)) types.insert(types.end(), file->begin(), file->end());
        }
        return types;
    }

    // Whether the ace's machine history names `unit` for a day from `first` to
    // `last`. A machine record holds until the day before its date.
    bool fliesWith(const Record& ace, const std::string& unit, const Day& first, const Day& last) {
        Day from{};
        for (const Record& machine : records("Aces\\" + ace[11]).value_or(std::vector<Record>{})) {
            const Day until = dayOf(machine, 2, 3, 4).value_or(from);
            if (until > first && from <= last && machine[6] == unit) return true;
            from = until;
        }
        return false;
    }

    const Record* aircraftModel(const std::string& nation, const std::string& model) {
        for (const Record& type : aircraft(nation))
            if (equalsNoCase(type[1], model)) return &type;
        return nullptr;
    }

    bool flightAircraftKnown(const std::string& nation, const std::string& variant) {
        const std::string sought = flightAircraftSoughtText(variant);
        for (const Record& type : aircraft(nation))
            if (containsNoCase(type[1], sought)) return true;
        return false;
    }

    test::TempDir dir;
    test::TestContext t;
    std::set<std::string> m_broken;
    std::map<std::string, std::optional<std::vector<Record>>> m_files;
    std::map<std::string, std::vector<Record>> m_aircraft;
    std::map<std::string, std::string> m_targetsChecked;  // file: its fault, empty when sound
};

TEST_F(DemoReferences, EveryReferenceBetweenTheCampaignFilesResolves) {
    // The nations, and the file prefix of each one's side ("Britain" stands for the Allies).
    std::vector<std::string> nations;
    for (const Record& nation : records("Nations.txt").value_or(std::vector<Record>{})) nations.push_back(nation[1]);
    std::map<std::string, std::string> sideOf;
    for (const Record& country : records("Allegience.txt").value_or(std::vector<Record>{}))
        sideOf[country[1]] = vb::CInt(country[2]) == 1 ? "Britain" : "Germany";
    ASSERT_FALSE(nations.empty());
    auto enemyOf = [](const std::string& side) { return std::string(side == "Germany" ? "Britain" : "Germany"); };

    // Aces by nation; every ace with a date of death needs a machine history
    // that the office can read for any date.
    std::map<std::string, std::map<std::string, Record>> aceRecords;  // nation: key: record
    for (const std::string& nation : nations) {
        auto aces = records(nation + "Aces.txt");
        if (!aces) continue;
        for (const Record& ace : *aces) {
            aceRecords[nation].emplace(ace[1], ace);
            if (ace[7] == "xx" || ace[7] == "XX") continue;
            const std::string who = nation + " ace " + ace[1] + ": ";
            if (!dayOf(ace, 7, 8, 9)) broken(who + "date of death is not a date");
            auto machines = records("Aces\\" + ace[11]);
            if (!machines) continue;
            if (machines->empty()) broken(who + "machine history " + ace[11] + " is empty");
            Day previous{};
            for (const Record& machine : *machines) {
                auto until = dayOf(machine, 2, 3, 4);
                if (!until || *until < previous || machine[5].empty())
                    broken(who + "machine history " + ace[11] + " is out of date order or incomplete");
                previous = until.value_or(previous);
            }
        }
    }

    // Rockets go in payload 2, the one balloon busting loads.
    for (const std::string& nation : nations)
        for (const Record& type : aircraft(nation))
            for (size_t line : {5, 25, 26, 27, 28, 29})
                if (containsNoCase(type[line], "rocket") && !containsNoCase(type[6], "rocket"))
                    broken(nation + " aircraft " + type[1] + ": rockets in line " + std::to_string(line) +
                           ", but not in payload 2 (line 6), which balloon busting loads");

    // Squadron lists against the history files, both ways.
    std::map<std::string, std::pair<std::string, std::string>> listed;  // squadron: nation, role
    for (const std::string& nation : nations)
        for (std::string_view role : LIST_ROLES) {
            const std::string file = squadronListFileName(nation, role);
            CountedList list = readCountedListFile(t.state.GCampaignDataDir, file);
            if (!list.ok()) broken(file + ": missing or damaged");
            for (const std::string& squadron : list.items) {
                if (squadron.empty()) continue;
                auto [entry, added] = listed.emplace(squadron, std::make_pair(nation, std::string(role)));
                if (!added) broken(squadron + ": listed by both " + entry->second.first + entry->second.second +
                                   " and " + nation + std::string(role));
            }
        }
    for (const auto& file : std::filesystem::directory_iterator(dir.path() / "install/Campaigns/CampaignData/ScratchPad"))
        if (file.path().extension() == ".txt" && !listed.count(file.path().stem().string()))
            broken("ScratchPad\\" + file.path().filename().string() + ": in no squadron list");

    // Every period of every squadron.
    Day lastPeriodDay{};
    std::set<std::pair<std::string, std::string>> regionsFlown;  // side, region
    for (const auto& [squadron, listing] : listed) {
        const auto& [nation, listRole] = listing;
        auto periods = records("ScratchPad\\" + squadron + ".txt", squadron);
        if (!periods) continue;
        if (periods->empty()) broken(squadron + ": history without a period");
        if (!sideOf.count(nation)) broken(nation + ": not in Allegience.txt");
        const std::string side = sideOf.count(nation) ? sideOf[nation] : "Britain";
        Day previousLastDay{};
        for (size_t r = 0; r < periods->size(); ++r) {
            const std::string where = squadron + " period " + std::to_string(r + 1) + ": ";
            SquadronPeriodRecord period;
            try {
                period = parseSquadronPeriodRecord((*periods)[r]);
            } catch (const RecordFieldError& e) {
                broken(where + e.what());
                continue;
            }
            const Day first{period.firstDay.year, period.firstDay.month, period.firstDay.day};
            const Day last{period.lastDay.year, period.lastDay.month, period.lastDay.day};
            if (last < first || first <= previousLastDay)
                broken(where + text(first) + " to " + text(last) + " is out of order");
            previousLastDay = last;
            lastPeriodDay = std::max(lastPeriodDay, last);

            if (period.role != listRole && period.role != "HomeDefence")
                broken(where + "role " + period.role + ", but listed as " + listRole);
            if (isSector(period.region) || period.region == HOME_REGION)
                regionsFlown.emplace(side, period.region);
            else
                broken(where + "region \"" + period.region + "\" is no sector the squadron lists can match");

            // The home field, where the campaign refresh and the flights look it up.
            const std::string fields = airfieldsFileName(side, period.region);
            bool fieldFound = false;
            for (const Record& field : records(fields).value_or(std::vector<Record>{}))
                fieldFound = fieldFound || field[2] == period.homeFieldKey;
            if (!fieldFound) broken(where + "home field " + period.homeFieldKey + " is not in " + fields);

            for (const std::string& key : period.aceKeys) {
                if (key.empty() || key == "NULL" || key == "Null") continue;
                auto ace = aceRecords[nation].find(key);
                if (ace == aceRecords[nation].end()) {
                    broken(where + "ace " + key + " is not in " + nation + "Aces.txt");
                    continue;
                }
                const auto unit = unitOf(squadron);
                if (!unit)
                    broken(squadron + ": no unit name to find its aces' machine histories by");
                else if (!fliesWith(ace->second, *unit, first, last))
                    broken(where + "ace " + key + " flies with " + *unit + " on no day from " + text(first) + " to " +
                           text(last) + ", by his machine history");
            }

            // The squadron's aircraft: the player's own look-up and its service
            // dates, the aces' look-up, and the flight look-ups of every pilot
            // who may meet the squadron as a friend or an enemy.
            const std::string model = period.aircraftModel;
            if (const Record* type = aircraftModel(nation, model)) {
                auto entry = vb::CInt((*type)[13]), entryMonth = vb::CInt((*type)[12]);
                auto end = vb::CInt((*type)[16]), endMonth = vb::CInt((*type)[15]);
                if (!entry || !entryMonth || !end || !endMonth ||
                    std::make_pair(std::get<0>(first), std::get<1>(first)) < std::make_pair(*entry, *entryMonth) ||
                    std::make_pair(std::get<0>(last), std::get<1>(last)) > std::make_pair(*end, *endMonth))
                    broken(where + model + " is not in service from " + text(first) + " to " + text(last));
            } else {
                broken(where + "aircraft " + model + " is not in the " + nation + " aircraft files");
            }
            const std::string aceCraft = period.aceAircraft == "NULL" ? model : period.aceAircraft;
            if (!aircraftModel(nation, aceAircraftSoughtModel(aceCraft)))
                broken(where + "aces' aircraft " + aceCraft + " is not in the " + nation + " aircraft files");
            std::set<std::string> lookers{side};  // the enemy's look-up reads the side's lead files
            for (const auto& [other, otherSide] : sideOf)
                if (otherSide == side && std::find(nations.begin(), nations.end(), other) != nations.end())
                    lookers.insert(other);
            for (const std::string& looker : lookers) {
                const std::string variant = CraftVariantName(model, "_SQ1");
                if (!flightAircraftKnown(looker, variant))
                    broken(squadron + ": flights of " + variant + " are not in the " + looker + " aircraft files");
                if (period.aceAircraft != "NULL" && !flightAircraftKnown(looker, aceCraft))
                    broken(squadron + ": ace flights of " + aceCraft + " are not in the " + looker + " aircraft files");
            }

            // Mission types of every year of the period, and the targets they name.
            const std::string missionRole = period.region == HOME_REGION ? "HomeDefence" : period.role;
            for (int year = std::get<0>(first); year <= std::get<0>(last); ++year) {
                const std::string file = missionTypeFileName(missionRole, nation, year);
                auto types = records(file);
                if (!types) {
                    broken(where + "needs " + file);
                    continue;
                }
                if (types->size() < 2) broken(file + ": no mission type but the transfer flight");
                for (const Record& type : *types)
                    for (const std::string& kind : {type[8], type[9]}) {
                        if (isNone(kind)) continue;
                        const bool home = missionRole == "HomeDefence";
                        const std::string country = home ? "Britain" : type[6] == "Friendly" ? side : enemyOf(side);
                        // The target readers, unlike the sector lists, take "North" for Flanders.
                        const std::string region = home                      ? std::string(HOME_REGION)
                                                   : period.region == "North" ? std::string("Flanders")
                                                                              : period.region;
                        expectTargets(country + kind + region + ".txt", file + " type " + type[1]);
                    }
            }
        }
    }

    // The targets of the other flights, on both sides of every sector flown.
    for (const auto& [side, region] : regionsFlown) {
        if (region == HOME_REGION) {
            for (std::string_view kind : HOME_TARGET_KINDS)
                expectTargets(side + std::string(kind) + region + ".txt", "the flights over " + region);
            continue;
        }
        for (const std::string& country : {side, enemyOf(side)})
            for (std::string_view kind : TARGET_KINDS)
                expectTargets(country + std::string(kind) + region + ".txt", "the flights of " + region);
    }

    // The order of battle: in date order, readable in every field the
    // campaign takes, and running past the last day of every period.
    if (auto oob = records(ORDER_OF_BATTLE_FILE, ORDER_OF_BATTLE_SEED)) {
        Day previous{};
        for (size_t r = 0; r < oob->size(); ++r) {
            const Record& record = (*oob)[r];
            const std::string where = std::string(ORDER_OF_BATTLE_FILE) + " record " + std::to_string(r + 1) + ": ";
            auto until = dayOf(record, 4, 5, 6);
            if (!until || *until <= previous) broken(where + "date missing or out of order");
            previous = until.value_or(previous);
            for (size_t line : {1, 2, 3, 8, 9, 10, 11, 12, 13, 14, 15, 28, 29})
                if (!vb::CInt(record[line])) broken(where + "line " + std::to_string(line) + " is not a number");
            if (!containsNoCase(record[18], "none") && !isSector(record[19]))
                broken(where + "battle region \"" + record[19] + "\" is no sector");
        }
        if (previous <= lastPeriodDay)
            broken(std::string(ORDER_OF_BATTLE_FILE) + ": ends before " + text(lastPeriodDay) +
                   ", the last day a squadron's history reaches");
    }

    expectNothingBroken();
}

TEST_F(DemoReferences, EveryAirfieldAndTargetPositionIsOnTheMapInThePositionFormat) {
    // Every file of the six kinds, whether or not a reference reaches it today.
    const std::regex targetFile(R"(^(Britain|Germany)(FrontSectors|Airfields|ObsBalloons|Troops|Towns|Railyards)[A-Za-z]+\.txt$)");
    int files = 0;
    int positions = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path() / "install/Campaigns/CampaignData")) {
        const std::string file = entry.path().filename().string();
        std::smatch name;
        if (!std::regex_match(file, name, targetFile)) continue;
        ++files;
        // An airfield has its own position and two points beside it; a target one.
        const size_t points = name[2] == "Airfields" ? 3 : 1;
        const std::vector<Record> targets = records(file).value_or(std::vector<Record>{});
        for (size_t r = 0; r < targets.size(); ++r)
            for (size_t lat = 3; lat < 3 + 2 * points; lat += 2, ++positions)
                if (!isMapPosition(targets[r], lat))
                    broken(file + " record " + std::to_string(r + 1) + ": \"" + targets[r][lat] + "\", \"" +
                           targets[r][lat + 1] + "\" is no latitude and longitude on the map");
    }
    EXPECT_GE(files, 40);
    EXPECT_GE(positions, 300);
    expectNothingBroken();
}

} // namespace
} // namespace qel
