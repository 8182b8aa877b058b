#include "pilots/dossier_save.h"

#include "pilots/pilot_dossier.h"
#include "pilots/pilot_log.h"
#include "pilots/pilot_neighbours.h"
#include "pilots/pilot_paths.h"

#include "platform/text_file.h"
#include "platform/ui.h"
#include "platform/runtime_log.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace qel {

namespace {

constexpr int MAX_CLAIM_LINES = 30;   // claim-form rows written per flight
constexpr size_t MAX_COUNT = 32767;   // the count line is a 16-bit number

// Where the save stood when it failed, for the runtime log. Steps: 0 the
// active dossier checked, 1 log file ready, 2 before the claims, 3 to 8 the
// claims file, 9 before the time advance, 10 after it, 11 filling the dossier
// lines, 12 the roster, 13 the dossier file found, 14 writing it.
struct SaveProgress {
    size_t entry = 0;     // the log entry or claim line being handled
    int step = 0;
    size_t claims = 0;    // lines of the claims file
    size_t logs = 0;      // entries of the flight log
};

bool fail(AppContext& ctx, const SaveProgress& p) {
    ctx.ui.messageBox("Error Saving Pilot Dossier or Log File! ", BoxButtons::Ok, BoxIcon::Critical);
    ctx.log.error("Error Saving Pilot Dossier or Log File!! Data follows on next line!");
    ctx.log.write("X = " + std::to_string(p.entry) + "\r\nC = " + std::to_string(p.step) + "\r\nNumClaims = " +
                  std::to_string(p.claims) + "\r\nNumLogs = " + std::to_string(p.logs) +
                  "\r\nGSquadronPilotsNum: " + std::to_string(ctx.state.GSquadronPilotsNum));
    return false;
}

bool fileExists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::exists(file, ec);
}

// A log or claims file that does not exist yet is created empty.
bool ensureCountedFile(const std::filesystem::path& file, std::string_view header) {
    return fileExists(file) || writeTextLines(file, newCountedFile(header));
}

std::optional<std::vector<std::string>> readEntries(const std::filesystem::path& file) {
    auto lines = readTextLines(file);
    if (!lines) return std::nullopt;
    auto entries = parseCountedLines(*lines, file.string());
    if (!entries) return std::nullopt;
    return std::move(*entries);
}

bool isLogged(const SharedState& s) {
    return s.GFlightEvaluated && !s.GPilotNeverDies && (s.GLogAll || (!s.GCFS3QCMode && !s.GSingleMissionMode));
}

// Appends the flight's entry and the confirmations to the log.
bool writeFlightLog(AppContext& ctx, SaveProgress& p) {
    SharedState& s = ctx.state;
    DossierRecord& r = s.dossierRecord;
    const auto file = pilotLogPath(s, s.GCampaignPilotID);
    auto entries = readEntries(file);
    if (!entries) return false;
    p.logs = entries->size();

    const LogEntryKind kind = s.GCFS3QCMode || (s.GSingleMissionMode && s.GLogAll) ? LogEntryKind::QuickFlight
                                                                                   : LogEntryKind::Campaign;
    p.entry = entries->size() + 1;
    entries->push_back(flightLogEntry(s, kind));
    const int confirmations = std::clamp(r.ConfirmCount, 0, static_cast<int>(r.ConfirmedClaimLines.size()) - 1);
    for (int j = 1; j <= confirmations; ++j) {
        p.entry = entries->size() + 1;
        entries->push_back(confirmationLogEntry(s, r.ConfirmedClaimLines[static_cast<size_t>(j)]));
    }
    if (entries->size() > MAX_COUNT) return false;
    if (!writeTextLines(file, countedFileLines(*entries))) return false;
    p.logs = entries->size();
    return true;
}

// Appends one claim line per row of the claim form, at most 30.
bool writeClaims(AppContext& ctx, SaveProgress& p) {
    SharedState& s = ctx.state;
    const auto file = pilotClaimsPath(s, s.GCampaignPilotID);
    p.step = 3;
    auto entries = readEntries(file);
    if (!entries) return false;
    p.claims = entries->size();
    p.step = 4;
    s.GClaimRows = std::min(s.GClaimRows, MAX_CLAIM_LINES);
    p.step = 5;
    for (int row = 1; row <= s.GClaimRows; ++row) {
        p.entry = entries->size() + 1;
        entries->push_back(claimLine(s, row));
    }
    p.step = 6;
    if (entries->size() > MAX_COUNT) return false;
    p.step = 7;
    if (!writeTextLines(file, countedFileLines(*entries))) return false;
    p.step = 8;
    p.claims = entries->size();
    return true;
}

} // namespace

bool SavePilotDossier(AppContext& ctx, PilotNeighbours& neighbours) {
    SharedState& s = ctx.state;
    DossierRecord& r = s.dossierRecord;
    const int pilot = s.GCampaignPilotID;
    if (pilot == 0) return true;

    SaveProgress p;
    // The lines the save writes back unchanged must be this pilot's own; a
    // pilot made active without a load has none to write.
    if (s.ActiveDossierPilot != pilot) return fail(ctx, p);

    if (isLogged(s)) {
        if (!ensureCountedFile(pilotClaimsPath(s, pilot), CLAIMS_HEADER)) return fail(ctx, p);
        if (!ensureCountedFile(pilotLogPath(s, pilot), LOG_HEADER)) return fail(ctx, p);
        p.step = 1;
        if (!writeFlightLog(ctx, p)) return fail(ctx, p);
        // The flight is in the log: its confirmations are spent, and the
        // time advance it earns is owed even if the claims then fail.
        r.ConfirmCount = 0;
        s.GFlightEvaluated = false;
        s.GTimeAdvancePending = true;
        p.step = 2;
        if (s.GClaimsThisFlight > 0 && s.GClaimRows > 0) {
            if (!writeClaims(ctx, p)) return fail(ctx, p);
            s.GClaimsThisFlight = 0;
        }
        p.step = 9;
    }
    s.GFlightEvaluated = false;
    if (s.GTimeAdvancePending) neighbours.TimeAdvance();
    s.GTimeAdvancePending = false;
    p.step = 10;

    DossierLineBuffer lines = s.ActiveDossierLines;
    p.step = 11;
    fillDossierLines(s, lines);
    p.step = 12;
    if (!fillRosterLines(s, lines)) return fail(ctx, p);
    p.step = 13;
    const auto file = dossierPath(s, pilot);
    // A dossier is only ever created by the enlistment.
    if (!fileExists(file)) return fail(ctx, p);
    p.step = 14;
    if (!writeTextLines(file, dossierFileLines(lines))) return fail(ctx, p);
    s.ActiveDossierLines = lines;
    return true;
}

} // namespace qel
