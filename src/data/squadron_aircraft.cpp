/*
 * Finds the aircraft records behind the player's machine and the aces' machine in the nation's
 * aircraft files and copies what the campaign needs into the shared state. Both readers work
 * alike: they fill an AircraftSearch with callbacks that match a type name and take the matching
 * record, hand it to searchAircraftFiles, then act on the result. They differ when a type is found
 * nowhere: the player's reader shows message boxes and reports, while the aces' reader only writes
 * to the log.
 */
#include "data/squadron_aircraft.h"

#include "data/aircraft_files.h"
#include "data/record_fields.h"
#include "platform/text_match.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "platform/runtime_log.h"
#include "state/app_context.h"
#include "state/shared_state.h"

namespace qel {

namespace {

// Empties all the load fields, so that a load from one aircraft file cannot linger once the search
// goes on to the next.
void clearPayloads(SharedState& s) {
    s.GPayload1 = 0;
    s.GPayload2 = 0;
    s.GPayloadNumbers.fill(0);
    for (std::string& name : s.GPayloadNames) name.clear();
}

// Spreads one record over the shared state. The numbers of loads 1 and 2 have fields of their own,
// so the number array is filled from 3 to 7 only, while the name array takes 1 to 7. The speeds
// stored here are the record's raw ones; ReadUserAircraftData replaces them after a successful
// search.
void applyPlayerAircraft(SharedState& s, const PlayerAircraftRecord& r) {
    s.GAircraftCruiseSpeed = r.cruiseSpeed;
    s.GAircraftRange = r.range;
    s.GAircraftCeilingFeet = r.ceilingFeetText;
    s.GAircraftCeiling = metresFromFeet(r.ceilingFeet);
    s.GPayload1 = r.payloads[1].number;
    s.GPayload2 = r.payloads[2].number;
    for (size_t p = 3; p <= 7; ++p) s.GPayloadNumbers[p] = r.payloads[p].number;
    for (size_t p = 1; p <= 7; ++p) s.GPayloadNames[p] = r.payloads[p].name;
    s.GAircraftFormationFlag = r.formationFlag;
    s.GPlayerAircraftName = r.displayName;
    s.GPlayerSpeed1 = r.speeds[1];
    s.GPlayerSpeed2 = r.speeds[2];
    s.GPlayerSpeed3 = r.speeds[3];
}

// The report of a search that ended without the type, for the log and the boxes.
RecordFileScan notFound(RecordFileScan scan, const std::string& model) {
    scan.detail = "the aircraft \"" + model + "\" is in no aircraft file";
    return scan;
}

} // namespace

// Matches the whole line against the model, so "Spad" does not find "Spad13". On success the state
// ends up with the adjusted speeds; otherwise the base file's report closes the look-up, unless
// that file's own failure ended the search.
void ReadUserAircraftData(AppContext& ctx) {
    SharedState& s = ctx.state;
    const std::string model = s.GSquadronAircraftModel;
    // Element 0 is unused, so that indexes 1 to 3 agree with those of the record's speeds.
    std::array<int, 4> adjusted{};

    AircraftSearch search;
    search.nation = s.GPlayerNation;
    search.matches = [&](const std::string& line) { return equalsNoCase(line, model); };
    search.take = [&](const std::vector<std::string>& lines) {
        PlayerAircraftRecord record = parsePlayerAircraftRecord(lines);
        applyPlayerAircraft(s, record);
        // Worked out while the record is at hand but held back until the search reports the type
        // as found; short of that, the state keeps the raw speeds.
        adjusted = {0, adjustedSpeed(record.speeds[1], s.GSpeedAdjust1), adjustedSpeed(record.speeds[2], s.GSpeedAdjust2),
                    adjustedSpeed(record.speeds[3], s.GSpeedAdjust3)};
    };
    search.beforeEachFile = [&](int) { clearPayloads(s); };
    search.baseReport.errorText = "Campaign UserAircraftData File Error EOR Check = ";
    search.packReport.errorText = "UserAircraftData Pack File Error EOR Check = ";

    AircraftSearchResult result = searchAircraftFiles(ctx, search);
    if (result.found) {
        s.GPlayerSpeed1 = adjusted[1];
        s.GPlayerSpeed2 = adjusted[2];
        s.GPlayerSpeed3 = adjusted[3];
        return;
    }
    // A failure inside a pack does not stop here: it skips the "not found" block and goes on to
    // the base file's report.
    if (result.failed && result.pack == 0) return;  // the base file's report has been shown

    if (!result.failed) {
        // Found nowhere: the packs' report, naming the last pack opened (none: no path).
        ctx.ui.messageBox("User Craft Not Found!");
        RecordFileRequest packRequest = result.lastPackRequest.value_or(RecordFileRequest{});
        packRequest.report = search.packReport;
        reportRecordFileError(ctx, packRequest, notFound(result.lastPackScan, model));
    }
    // Then the base file's own report, with its counts.
    RecordFileRequest baseRequest = result.baseRequest;
    baseRequest.report = search.baseReport;
    s.GReadLine = result.baseScan.linesPerRecordText;
    reportRecordFileError(ctx, baseRequest, notFound(result.baseScan, model));
}

// Turns the ace craft text into the type name to look up. Every text containing "camel" becomes
// plain "camel", whatever surrounds it. Otherwise the text is cut at "_AC1", or at "-AC1" when the
// first is absent: "Fokker_D7_AC1" gives "Fokker_D7".
std::string aceAircraftSoughtModel(std::string_view aceCraft) {
    if (containsNoCase(aceCraft, "camel")) return "camel";
    size_t marker = findNoCase(aceCraft, "_AC1");
    if (marker == std::string_view::npos) marker = findNoCase(aceCraft, "-AC1");
    // Without a marker the text is the squadron's own model, sought whole.
    return std::string(aceCraft.substr(0, marker));
}

// Takes a single value from the record. The match uses the shortened name, while the reports name
// the full ace craft text as it stands in the state.
void ReadAceAircraftData(AppContext& ctx) {
    SharedState& s = ctx.state;
    const std::string aceCraft = s.GSquadAceCraft[1];
    const std::string model = aceAircraftSoughtModel(aceCraft);

    AircraftSearch search;
    search.nation = s.GPlayerNation;
    search.matches = [&](const std::string& line) { return equalsNoCase(line, model); };
    search.take = [&](const std::vector<std::string>& lines) {
        // Checks for the complete record although only field 18 is read, so a record that breaks
        // off early is refused before GAircraftMaxAces changes.
        requireFields(lines, AIRCRAFT_LAST_FIELD);
        s.GAircraftMaxAces = fieldInt(lines, 18);
    };
    search.baseReport.errorText = "AceAircraftData File Error EOR Check = ";
    search.baseReport.soughtName = aceCraft;
    search.packReport.errorText = "AceAircraftPackData File Error EOR Check = ";
    search.packReport.soughtName = aceCraft;

    AircraftSearchResult result = searchAircraftFiles(ctx, search);
    // A failure in the base file ends the look-up here; a failure in a pack falls through and is
    // logged like a type that was not found.
    if (result.found || (result.failed && result.pack == 0)) return;
    // GAircraftMaxAces keeps its value: the aces simply do not fly today.
    ctx.log.error("Ace Craft for this Squadron Not Found! - Ace cannot fly : " + model);
}

} // namespace qel
