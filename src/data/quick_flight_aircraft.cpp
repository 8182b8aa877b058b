#include "data/quick_flight_aircraft.h"

#include "data/aircraft_files.h"
#include "data/quick_flight_lookup_table.h"
#include "data/record_fields.h"
#include "data/squadron_period.h"
#include "platform/text_match.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <functional>

namespace qel {

namespace {

// The quick flights have always turned the ceiling into metres with 3.208
// feet to the metre (not 3.2808), so they show a slightly higher ceiling than
// the campaign does; the payload and briefing texts were set against it.
constexpr double QUICK_FLIGHT_FEET_PER_METRE = 3.208;

const std::string& line(const std::vector<std::string>& lines, int k) { return lines[static_cast<size_t>(k)]; }

// What one side's look-up gives the shared search.
struct SideLookup {
    AircraftSide side = AircraftSide::Player;
    std::string nation;
    int matchLine = DISPLAY_NAME_LINE;
    std::function<bool(const std::string& line)> matches;
    std::function<void(int pack)> beforeEachFile;
    std::function<void()> eachRecord;
    // Copies the matched record's fields in the record's order, so that a
    // field that fails leaves the ones before it set.
    std::function<void(const std::vector<std::string>& lines, bool readsSpeeds)> take;
    std::function<void(const QuickFlightLookupRule& rule)> succeed;
    bool QuickFlightReaders::*packFound = nullptr;
};

// One look-up's report: the screen's check line, the file's counts as that
// look-up read them, GReadLine as the last reader left it.
void report(AppContext& ctx, const QuickFlightReaders& screen, const QuickFlightLookupRule& rule,
            RecordFileRequest file, RecordFileScan scan) {
    file.report.errorText = std::string(rule.errorText);
    file.report.fatalText = std::string(rule.fatalText);
    file.report.logged = false;
    file.report.flag = rule.setsErrorFlag ? &DataState::GDataFileError : nullptr;
    scan.lastEorLine = screen.EorCheckLine;
    reportRecordFileError(ctx, file, scan);
}

void lookUp(AppContext& ctx, QuickFlightReaders& screen, const SideLookup& side) {
    const QuickFlightLookupRule& baseRule = quickFlightLookupRule(screen.screen, side.side, false);
    const QuickFlightLookupRule& packRule = quickFlightLookupRule(screen.screen, side.side, true);

    int pack = 0;
    bool tookWhole = false;
    AircraftSearch search;
    search.nation = side.nation;
    search.matchLine = side.matchLine;
    search.matches = side.matches;
    search.beforeEachFile = [&](int n) {
        pack = n;
        if (side.beforeEachFile) side.beforeEachFile(n);
    };
    search.eachRecord = side.eachRecord;
    search.take = [&](const std::vector<std::string>& lines) {
        side.take(lines, (pack > 0 ? packRule : baseRule).readsSpeeds);
        tookWhole = true;
    };
    // Every field up to the last payload line, then "EOR".
    search.minLinesPerRecord = AIRCRAFT_LAST_FIELD + 1;
    search.quiet = true;
    search.keepsReadLine = true;
    AircraftSearchResult result = searchAircraftFiles(ctx, search);

    // The matched record's closing line, whether or not it passed.
    if (tookWhole) screen.EorCheckLine = (pack > 0 ? result.lastPackScan : result.baseScan).lastEorLine;

    const bool inBase = result.pack == 0 && (result.found || result.failed);
    if (!inBase) screen.*side.packFound = false;
    if (result.found) {
        if (!inBase) screen.*side.packFound = true;
        side.succeed(inBase ? baseRule : packRule);
        return;
    }
    if (!inBase) {
        // The pack search failed or found nothing: its report names the last
        // pack it opened (no path and no counts when there is none), then the
        // base look-up reports its own file as searched to its end.
        report(ctx, screen, packRule, result.lastPackRequest.value_or(RecordFileRequest{}), result.lastPackScan);
    }
    report(ctx, screen, baseRule, result.baseRequest, result.baseScan);
}

void setPayload(SharedState& s, size_t p, const Payload& payload) {
    if (p == 1) s.GPayload1 = payload.number;
    else if (p == 2) s.GPayload2 = payload.number;
    else s.GPayloadNumbers[p] = payload.number;
    s.GPayloadNames[p] = payload.name;
}

void takePlayerRecord(SharedState& s, const std::vector<std::string>& lines, bool readsSpeeds) {
    s.GQCPlayerAircraft = line(lines, 1);
    s.GAircraftCruiseSpeed = line(lines, 2);
    s.GAircraftRange = line(lines, 3);
    s.GAircraftCeilingFeet = line(lines, 4);
    s.GAircraftCeiling = metresFromFeet(fieldInt(lines, 4), QUICK_FLIGHT_FEET_PER_METRE);
    for (size_t p = 1; p <= 2; ++p) setPayload(s, p, parsePayloadLine(line(lines, PAYLOAD_LINES[p])));
    if (readsSpeeds) {
        s.GPlayerSpeed1 = fieldInt(lines, 22);
        s.GPlayerSpeed2 = fieldInt(lines, 23);
        s.GPlayerSpeed3 = fieldInt(lines, 24);
    }
    for (size_t p = 3; p <= 7; ++p) setPayload(s, p, parsePayloadLine(line(lines, PAYLOAD_LINES[p])));
}

} // namespace

void ReadPlayerAircraftRecord(AppContext& ctx, QuickFlightReaders& screen) {
    SharedState& s = ctx.state;
    const std::string sought = s.GPlayerAircraftName;

    SideLookup side;
    side.side = AircraftSide::Player;
    side.nation = s.GPlayerNation;
    side.matchLine = DISPLAY_NAME_LINE;
    // Exactly: letter case, blanks and punctuation count.
    side.matches = [&](const std::string& name) { return name == sought; };
    side.beforeEachFile = [&](int) {
        s.GPayloadNumbers.fill(0);
        for (std::string& name : s.GPayloadNames) name.clear();
    };
    side.eachRecord = [&] {
        s.GPayload1 = 0;
        s.GPayload2 = 0;
        s.GPayloadChoice = 0;
    };
    side.take = [&](const std::vector<std::string>& lines, bool readsSpeeds) { takePlayerRecord(s, lines, readsSpeeds); };
    side.succeed = [&](const QuickFlightLookupRule& rule) {
        s.GQCPlayerModel = CraftVariantName(s.GQCPlayerAircraft, PLAYER_VARIANT);
        s.GPlayerAircraft = s.GQCPlayerModel;
        if (rule.setsNameBox && screen.AircraftName) screen.AircraftName->setText(s.GPlayerAircraftName);
    };
    side.packFound = &QuickFlightReaders::PlayerPackFound;
    lookUp(ctx, screen, side);
}

void ReadEnemyAircraftRecord(AppContext& ctx, QuickFlightReaders& screen, const std::string& opposingNation) {
    SharedState& s = ctx.state;
    // Without a chosen name the enemy is found by the model it flies now.
    const bool byName = !s.GEnemyCraft.empty();
    const std::string soughtName = s.GEnemyCraft;
    const std::string soughtModel = s.GEnemyCraftVariant;

    SideLookup side;
    side.side = AircraftSide::Enemy;
    side.nation = opposingNation;
    side.matchLine = byName ? DISPLAY_NAME_LINE : 1;
    side.matches = [&](const std::string& text) { return byName ? text == soughtName : equalsNoCase(text, soughtModel); };
    side.take = [&](const std::vector<std::string>& lines, bool readsSpeeds) {
        if (byName) {
            s.GQCEnemyAircraft = line(lines, 1);
        } else {
            s.GQCEnemyAircraft = soughtModel;  // as it was spelled, not as the file spells it
            s.GEnemyCraft = line(lines, DISPLAY_NAME_LINE);
        }
        if (readsSpeeds) {
            s.GFlightSpeed1 = fieldInt(lines, 22);
            s.GFlightSpeed2 = fieldInt(lines, 23);
            s.GFlightSpeed3 = fieldInt(lines, 24);
        }
    };
    side.succeed = [&](const QuickFlightLookupRule& rule) {
        s.GQCEnemyModel = CraftVariantName(s.GQCEnemyAircraft, PLAYER_VARIANT);
        s.GEnemyCraftVariant = s.GQCEnemyModel;
        if (rule.setsNameBox && screen.EnemyAircraftName) screen.EnemyAircraftName->setText(s.GEnemyCraft);
        if (rule.setsEnemyList && screen.EnemyAircraftList) screen.EnemyAircraftList->setText(s.GEnemyCraft);
    };
    side.packFound = &QuickFlightReaders::EnemyPackFound;
    lookUp(ctx, screen, side);
}

} // namespace qel
