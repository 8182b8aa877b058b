/*
 * Rebuilds one text file per nation with the aircraft variants in service at the campaign date.
 * Each nation gets a fresh NationList, which is filled from the nation's own file and then from
 * its packs before it is written out. GSpawnableCraft mirrors the list being built, with the count
 * in slot 0 and the names from slot 1, so after a full run it holds the last nation's list. The
 * first failure ends the run, and nations later in SPAWN_NATIONS are not touched.
 */
#include "staging/spawnable_craft.h"

#include "data/aircraft_files.h"
#include "data/record_fields.h"
#include "data/record_file_read.h"
#include "data/squadron_period.h"
#include "platform/text_file.h"
#include "platform/text_match.h"
#include "platform/win_path.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <vector>

namespace qel {

namespace {

// The highest record line used below, 16, so minLinesPerRecord becomes 17; that covers lines[1] as
// well.
constexpr int LAST_FIELD = WITHDRAWAL_YEAR_LINE;

RecordFileReport spawnListReport() {
    RecordFileReport report;
    report.errorText = "SpawnAircraftData File Error EOR Check = ";
    report.onHeaderFailure = HeaderFailure::IllegalFile;
    return report;
}

struct NationList {
    std::vector<std::string> names;
    RecordFileRequest lastRequest;  // the file read last, which a failure names
    RecordFileScan lastScan;
};

// Appends to `list` instead of replacing it, so a nation's own file and its packs add up and share
// one limit of MAX_SPAWNABLE_CRAFT.
bool readAircraftFile(AppContext& context, RecordFileRequest& request, NationList& list) {
    SharedState& s = context.state;
    request.eorCheck = EorCheck::EveryRecord;
    request.minLinesPerRecord = LAST_FIELD + 1;
    request.report = spawnListReport();
    auto visit = [&](const std::vector<std::string>& lines, int) {
        // ServiceDates takes the year before the month, while the record holds the month line
        // first (12, then 13).
        const ServiceDates dates{fieldInt(lines, ENTRY_YEAR_LINE), fieldInt(lines, ENTRY_MONTH_LINE),
                                 fieldInt(lines, WITHDRAWAL_YEAR_LINE), fieldInt(lines, WITHDRAWAL_MONTH_LINE)};
        const std::string variant = CraftVariantName(lines[1], SQUADRON_VARIANT);
        if (!inServiceAt(dates, s.GYear, s.GMonth) || spawnExcluded(variant)) return RecordStep::Next;
        // Tested before adding: the 100th name still goes to slot 100, and the 101st throws before
        // it could be written past the 101 slots set up by SetAircraftSpawnLists.
        if (static_cast<int>(list.names.size()) == MAX_SPAWNABLE_CRAFT)
            throw RecordFieldError("more than " + std::to_string(MAX_SPAWNABLE_CRAFT) + " spawnable aircraft");
        list.names.push_back(variant);
        // The size after push_back is the slot, so the first name lands in slot 1. Slots above the
        // count are not cleared and may hold names of an earlier nation.
        s.GSpawnableCraft[list.names.size()] = variant;
        return RecordStep::Next;
    };
    // Scan and request are kept after a success too, because writeList needs them to report a
    // failed write.
    list.lastScan = readRecordFile(context, request, visit);
    list.lastRequest = request;
    if (list.lastScan.ok()) return true;
    // An illegal file is reported as such alone; it stops the set-up all the
    // same, so that no step goes on with lists that were not rebuilt.
    if (list.lastScan.fault == RecordFault::BadHeader) s.GDataFileError = true;
    return false;
}

// Writes the count, then one name per line: two aircraft make three lines, and a nation without
// any still gets a file holding "0".
bool writeList(AppContext& context, std::string_view nation, NationList& list) {
    SharedState& s = context.state;
    std::vector<std::string> lines{std::to_string(list.names.size())};
    lines.insert(lines.end(), list.names.begin(), list.names.end());
    s.GSpawnableCraft[0] = lines[0];
    const auto file = WinPath::resolve(WinPath::native(s.GCampaignDataDir), spawnableCraftFileName(nation));
    if (file && writeTextLines(*file, lines)) return true;
    // A failed write goes through the record file report: the last scan is copied, and its fault
    // and detail are replaced to describe the list.
    RecordFileScan failed = list.lastScan;
    failed.fault = RecordFault::Missing;
    failed.detail = "the spawnable aircraft list " + spawnableCraftFileName(nation) + " could not be written";
    reportRecordFileError(context, list.lastRequest, failed);
    return false;
}

} // namespace

// Dates become month counts: entry 4/1916 is 22996 and withdrawal 2/1917 is 23006, so 1/1917
// (23005) is in service and 2/1917 is not. A withdrawal date of zeros therefore means not in
// service at any campaign date.
bool inServiceAt(const ServiceDates& dates, int year, int month) {
    const auto at = [](int y, int m) { return y * 12 + m; };
    return at(dates.entryYear, dates.entryMonth) <= at(year, month) &&
           at(dates.withdrawalYear, dates.withdrawalMonth) > at(year, month);
}

bool spawnExcluded(std::string_view variant) {
    for (std::string_view word : SPAWN_EXCLUSIONS)
        if (containsNoCase(variant, word)) return true;
    return false;
}

std::string spawnableCraftFileName(std::string_view nation) { return std::string(nation) + "spawnablecraft.txt"; }

bool SetAircraftSpawnLists(AppContext& context) {
    SharedState& s = context.state;
    if (s.GSpawnableCraft.size() < MAX_SPAWNABLE_CRAFT + 1) s.GSpawnableCraft.resize(MAX_SPAWNABLE_CRAFT + 1);
    for (std::string_view nation : SPAWN_NATIONS) {
        NationList list;
        RecordFileRequest base = aircraftFileRequest(s.GCampaignDataDir, std::string(nation), 0);
        if (!readAircraftFile(context, base, list)) return false;
        const bool packsRead = forEachAircraftPack(s.GCampaignDataDir, std::string(nation),
                                                   [&](RecordFileRequest& pack, int) {
                                                       return readAircraftFile(context, pack, list);
                                                   });
        // The list is written only after all reading succeeded, so a bad pack leaves the nation's
        // previous file as it was.
        if (!packsRead || !writeList(context, nation, list)) return false;
    }
    return true;
}

} // namespace qel
