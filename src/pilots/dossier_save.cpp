#include "pilots/dossier_save.h"

#include "pilots/pilot_dossier.h"
#include "pilots/pilot_file_set.h"
#include "pilots/pilot_log.h"
#include "pilots/pilot_neighbours.h"
#include "pilots/pilot_paths.h"

#include "platform/text_file.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "platform/runtime_log.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace qel {

namespace {

constexpr int MAX_CLAIM_LINES = MAX_FILED_CLAIM_ROWS;
constexpr size_t MAX_COUNT = 32767;   // the count line is a 16-bit number

// Where the save stood when it failed, for the runtime log. Steps: 0 the
// active dossier checked, 1 reading the log, 3 reading the claims, 9 before
// the time advance, 10 after it, 11 filling the dossier lines, 12 the roster,
// 13 the dossier file found, 14 writing the set.
struct SaveProgress {
    size_t entry = 0;     // the log entry or claim line being handled
    int step = 0;
    size_t claims = 0;    // lines of the claims file
    size_t logs = 0;      // entries of the flight log
};

bool fail(AppContext& ctx, const SaveProgress& p) {
    ctx.ui.messageBox("Error Saving Pilot Dossier or Log File! Pilot " + std::to_string(ctx.state.GCampaignPilotID) +
                          "'s dossier, log and claims were left as they were; the runtime log holds the details.",
                      BoxButtons::Ok, BoxIcon::Critical);
    ctx.log.error("Error Saving Pilot Dossier or Log File!! Data follows on next line!");
    ctx.log.write("X = " + std::to_string(p.entry) + "\r\nC = " + std::to_string(p.step) + "\r\nNumClaims = " +
                  std::to_string(p.claims) + "\r\nNumLogs = " + std::to_string(p.logs) +
                  "\r\nGSquadronPilotsNum: " + std::to_string(ctx.state.GSquadronPilotsNum));
    return false;
}

// The entries of a log or claims file; a file not made yet has none.
std::optional<std::vector<std::string>> readEntries(const std::filesystem::path& file) {
    if (!WinPath::isFile(file)) return std::vector<std::string>{};
    auto lines = readTextLines(file);
    if (!lines) return std::nullopt;
    auto entries = parseCountedLines(*lines, file.string());
    if (!entries) return std::nullopt;
    return std::move(*entries);
}

bool isLogged(const SharedState& s) {
    return s.GFlightEvaluated && !s.GPilotNeverDies && (s.GLogAll || (!s.GCFS3QCMode && !s.GSingleMissionMode));
}

// The flight's entry and the confirmations, for the log.
std::vector<std::string> flightLogEntries(const SharedState& s) {
    const DossierRecord& r = s.dossierRecord;
    const LogEntryKind kind = s.GCFS3QCMode || (s.GSingleMissionMode && s.GLogAll) ? LogEntryKind::QuickFlight
                                                                                   : LogEntryKind::Campaign;
    std::vector<std::string> entries{flightLogEntry(s, kind)};
    const int confirmations = std::clamp(r.ConfirmCount, 0, static_cast<int>(r.ConfirmedClaimLines.size()) - 1);
    for (int j = 1; j <= confirmations; ++j)
        entries.push_back(confirmationLogEntry(s, r.ConfirmedClaimLines[static_cast<size_t>(j)]));
    return entries;
}

// One claim line per row of the claim form, at most 30.
std::vector<std::string> claimLines(SharedState& s) {
    s.GClaimRows = std::min(s.GClaimRows, MAX_CLAIM_LINES);
    std::vector<std::string> lines;
    for (int row = 1; row <= s.GClaimRows; ++row) lines.push_back(claimLine(s, row));
    return lines;
}

std::string countedFile(std::vector<std::string> entries, const std::vector<std::string>& added) {
    entries.insert(entries.end(), added.begin(), added.end());
    return joinCrlf(countedFileLines(entries));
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

    // Everything is read before anything is spent or written: a file that
    // cannot be read stops the save with the flight still to log.
    const bool logged = isLogged(s);
    const bool claiming = logged && s.GClaimsThisFlight > 0 && s.GClaimRows > 0;
    const auto logFile = pilotLogPath(s, pilot);
    const auto claimsFile = pilotClaimsPath(s, pilot);
    const bool writeLog = logged || !s.PendingLogEntries.empty();
    const bool writeClaims = claiming || !s.PendingClaimLines.empty() || !s.DecidedClaimsLines.empty();
    std::optional<std::vector<std::string>> logEntries, claimEntries;
    if (writeLog) {
        p.step = 1;
        logEntries = readEntries(logFile);
        if (!logEntries) return fail(ctx, p);
        p.logs = logEntries->size();
    }
    if (writeClaims) {
        p.step = 3;
        if (s.DecidedClaimsLines.empty()) {
            claimEntries = readEntries(claimsFile);
        } else if (auto decided = parseCountedLines(s.DecidedClaimsLines, claimsFile.string())) {
            claimEntries = std::move(*decided);
        }
        if (!claimEntries) return fail(ctx, p);
        p.claims = claimEntries->size();
    }

    if (logged) {
        // The flight's lines are built: its confirmations and claims are
        // spent, and the time advance it earns is owed.
        for (auto& entry : flightLogEntries(s)) s.PendingLogEntries.push_back(std::move(entry));
        r.ConfirmCount = 0;
        if (claiming) {
            for (auto& line : claimLines(s)) s.PendingClaimLines.push_back(std::move(line));
            s.GClaimsThisFlight = 0;
        }
        s.GTimeAdvancePending = true;
    }
    s.GFlightEvaluated = false;
    p.step = 9;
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
    if (!WinPath::isFile(file)) return fail(ctx, p);
    p.step = 14;

    // The log, the claims and the dossier are written as one set.
    std::vector<SetFile> set;
    if (writeLog) {
        p.entry = p.logs + s.PendingLogEntries.size();
        if (p.entry > MAX_COUNT) return fail(ctx, p);
        set.push_back({logFile, countedFile(std::move(*logEntries), s.PendingLogEntries)});
    }
    if (writeClaims) {
        if (p.claims + s.PendingClaimLines.size() > MAX_COUNT) return fail(ctx, p);
        set.push_back({claimsFile, countedFile(std::move(*claimEntries), s.PendingClaimLines)});
    } else if (logged && !WinPath::isFile(claimsFile)) {
        set.push_back({claimsFile, joinCrlf(newCountedFile(CLAIMS_HEADER))});
    }
    set.push_back({file, joinCrlf(dossierFileLines(lines))});
    if (WriteResult saved = savePilotFileSet(pilot, set); !saved) {
        ctx.log.error("Pilot " + std::to_string(pilot) + "'s files were left as they were: " + saved.reason());
        return fail(ctx, p);
    }
    s.PendingLogEntries.clear();
    s.PendingClaimLines.clear();
    s.DecidedClaimsLines.clear();
    s.ActiveDossierLines = lines;
    return true;
}

} // namespace qel
