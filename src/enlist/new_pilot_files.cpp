/*
 * Creates a new pilot's dossier, flight log and claims. CreateDossierFiles has the squadron roster
 * generated first, builds all three contents in memory, writes them as one set and then clears the
 * enlistment note. On a failure it returns false, and createPilot then tries to take the pilot's
 * CFS3 block out again.
 */
#include "enlist/new_pilot_files.h"

#include "enlist/squadron_roster.h"
#include "pilots/pilot_dossier.h"
#include "pilots/pilot_file_set.h"
#include "pilots/pilot_log.h"
#include "pilots/pilot_paths.h"
#include "platform/runtime_log.h"
#include "platform/text_file.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace qel {

namespace {

std::string oneLine(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Skips the CR of a CRLF pair so that the pair leaves one blank, not two: "a\r\nb" becomes
        // "a b". A lone CR or LF also becomes a blank.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    return out;
}

} // namespace

bool CreateDossierFiles(AppContext& ctx, int pilotId, std::string_view biography) {
    SharedState& s = ctx.state;
    const std::filesystem::path dossier = dossierPath(s, pilotId);
    auto fail = [&](const std::string& why) {
        ctx.log.error("Pilot " + std::to_string(pilotId) + "'s files: " + why);
        ctx.ui.messageBox("Error Creating Pilot Dossier File! " + why, BoxButtons::Ok, BoxIcon::Critical);
        return false;
    };
    // The roster's own messages have been shown; a dossier without a roster
    // would fly with another squadron's mates.
    if (!GenerateSquadronRoster(ctx)) return fail("the squadron roster could not be generated");

    const DossierLineBuffer lines = newDossierLines(s, oneLine(biography), ctx.random);
    // One set: a crash leaves either all three files or none of them.
    const std::vector<SetFile> set{{dossier, joinCrlf(dossierFileLines(lines))},
                                   {pilotLogPath(s, pilotId), joinCrlf(newCountedFile(LOG_HEADER))},
                                   {pilotClaimsPath(s, pilotId), joinCrlf(newCountedFile(CLAIMS_HEADER))}};
    if (WriteResult written = savePilotFileSet(pilotId, set); !written)
        return fail(written.reason() + "; no file of the pilot was written");
    // Cleared only after the files are written: until then the note lets the next start remove the
    // block of a pilot without a dossier.
    clearEnlistmentNote(dossier.parent_path(), pilotId);
    ctx.log.success("Pilot " + std::to_string(pilotId) + "'s dossier, flight log and claims created");
    return true;
}

} // namespace qel
