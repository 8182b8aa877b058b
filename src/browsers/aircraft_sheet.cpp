/*
 * Builds an AircraftSheet in stages: ShowAircraftSheet searches the nation's files, copies the
 * leading lines of the matching record, checks them, composes the text, then chooses and loads a
 * picture. Each stage needs the one before it, and a stage that stops the work returns the sheet
 * with whatever was already set. Failures found after the search are reported against the file
 * read last or the file that held the type, while a failure of the search itself has been shown by
 * the reader.
 */
#include "browsers/aircraft_sheet.h"

#include "browsers/aircraft_sheet_text.h"
#include "data/aircraft_files.h"
#include "data/record_file_read.h"
#include "platform/text_match.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <array>
#include <system_error>

namespace qel {

namespace {

struct BackgroundRow {
    std::string_view nation;
    SheetBackground background;
};
constexpr std::array<BackgroundRow, 4> BACKGROUNDS{{
    {"Britain", SheetBackground::Britain},
    {"Germany", SheetBackground::Germany},
    {"France",  SheetBackground::France},
    {"USA",     SheetBackground::France},
}};

std::optional<std::filesystem::path> existingPicture(const std::string& campaignDataDir, const std::string& name) {
    auto file = WinPath::resolve(WinPath::native(campaignDataDir), "Aircraft\\" + name);
    // The error code overload does not throw: a path that cannot be examined reads as no regular
    // file, and so as no picture.
    std::error_code ec;
    if (file && std::filesystem::is_regular_file(*file, ec)) return file;
    return std::nullopt;
}

// The file the search read last: the last pack it opened, else the base file.
struct LastFile {
    RecordFileRequest request;
    RecordFileScan scan;
};
LastFile lastFileRead(const AircraftSearchResult& result) {
    if (result.lastPackRequest) return {*result.lastPackRequest, result.lastPackScan};
    return {result.baseRequest, result.baseScan};
}

// The file where the type was found, with its record's counts.
LastFile foundIn(const AircraftSearchResult& result) {
    // A pack number above 0 must come with lastPackRequest set, because it is dereferenced here
    // without a test.
    if (result.pack > 0) return {*result.lastPackRequest, result.lastPackScan};
    return {result.baseRequest, result.baseScan};
}

// The file is taken by value, so the fault and detail go onto a copy and the search result keeps
// its own scan.
void reportFailure(AppContext& ctx, LastFile file, RecordFault fault, std::string detail) {
    file.scan.fault = fault;
    file.scan.detail = std::move(detail);
    reportRecordFileError(ctx, file.request, file.scan);
}

} // namespace

SheetBackground sheetBackground(std::string_view nation) {
    for (const BackgroundRow& row : BACKGROUNDS)
        if (row.nation == nation) return row.background;
    return SheetBackground::None;
}

std::optional<std::filesystem::path> chooseAircraftSnapshot(const std::string& campaignDataDir,
                                                            const std::string& nation,
                                                            const std::string& aircraftName) {
    // A name that is not bare skips only its own picture; the nation's blank is still tried. For
    // "France" that is "Aircraft\Franceblank.bmp".
    if (WinPath::isBareName(aircraftName))
        if (auto own = existingPicture(campaignDataDir, aircraftName + "_Sqd.bmp")) return own;
    if (WinPath::isBareName(nation)) return existingPicture(campaignDataDir, nation + "blank.bmp");
    return std::nullopt;
}

AircraftSheet ShowAircraftSheet(AppContext& ctx, const std::string& nation, const std::string& aircraftName,
                                const SnapshotLoader& loadSnapshot) {
    AircraftSheet sheet;
    std::vector<std::string> taken;

    AircraftSearch search;
    search.nation = nation;
    search.matches = [&](const std::string& line) { return equalsNoCase(line, aircraftName); };
    search.take = [&](const std::vector<std::string>& lines) {
        // Copies elements 0 to 21, 22 in all, so the record must hold at least that many lines;
        // minLinesPerRecord below asks the search for the same number.
        taken.assign(lines.begin(), lines.begin() + AIRCRAFT_SHEET_LAST_LINE + 1);
        // The caption shows the name before the record's "EOR" is checked.
        sheet.displayName = lines[10];
    };
    // A file of shorter records would lend the sheet lines of another record.
    search.minLinesPerRecord = AIRCRAFT_SHEET_LAST_LINE + 1;
    search.baseReport.errorText = AIRCRAFT_SHEET_ERROR;
    // Copied after errorText is set, so that both reports carry the sheet's text.
    search.packReport = search.baseReport;

    AircraftSearchResult result = searchAircraftFiles(ctx, search);
    if (result.failed) {
        sheet.failed = true;  // the reader has shown its report
        return sheet;
    }
    // No file was at fault here, so the report names the last one the search read.
    if (!result.found) {
        reportFailure(ctx, lastFileRead(result), RecordFault::BadField,
                      "the aircraft \"" + aircraftName + "\" is in no aircraft file");
        sheet.failed = true;
        return sheet;
    }
    sheet.pack = result.pack;

    Result<AircraftSheetFields> fields = readAircraftSheetFields(taken);
    if (!fields) {
        reportFailure(ctx, foundIn(result), RecordFault::BadField, fields.error().message);
        sheet.failed = true;
        return sheet;
    }
    sheet.text = aircraftSheetText(*fields);

    sheet.snapshot = chooseAircraftSnapshot(ctx.state.GCampaignDataDir, nation, aircraftName);
    // A missing picture is only a warning: `failed` stays false and the text composed above still
    // shows.
    if (!sheet.snapshot) {
        ctx.ui.messageBox(SNAPSHOT_MISSING_WARNING);
        return sheet;
    }
    // A picture that exists but cannot be loaded does count as a failure; the name and text
    // already set stay in the sheet.
    if (!loadSnapshot(*sheet.snapshot)) {
        reportFailure(ctx, foundIn(result), RecordFault::BadField,
                      "the snapshot of \"" + aircraftName + "\" cannot be loaded");
        sheet.failed = true;
    }
    return sheet;
}

} // namespace qel
