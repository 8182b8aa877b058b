#include "pilots/pilot_file_set.h"

#include "pilots/pilot_paths.h"
#include "pilots/unlimited_pilots.h"

#include "platform/runtime_log.h"
#include "platform/text_match.h"
#include "platform/win_path.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <system_error>

namespace qel {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view NEW_MARK = ".qelnew";
constexpr std::string_view SET_NOTE = ".qelset";
constexpr std::string_view ENLIST_NOTE = ".qelenlist";

fs::path newFileOf(const fs::path& file) { return file.string() + std::string(NEW_MARK); }

fs::path setNotePath(const fs::path& folder, int pilotId) {
    return folder / ("Pilot" + std::to_string(pilotId) + std::string(SET_NOTE));
}

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && equalsNoCase(text.substr(text.size() - end.size()), end);
}

void removeQuietly(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
}

// Renames the new files a note names over their targets; a name already
// renamed has no new file left and is passed over.
bool finishSet(const fs::path& folder, const fs::path& note) {
    auto names = readTextLines(note);
    if (!names) return false;
    bool ok = true;
    for (const std::string& name : *names) {
        // The note is ours, but a name that could leave the folder is never followed.
        if (!WinPath::isBareName(name)) continue;
        const fs::path target = folder / name;
        std::error_code ec;
        if (!fs::exists(newFileOf(target), ec)) continue;
        if (!renameOver(newFileOf(target), target)) ok = false;
    }
    if (ok) removeQuietly(note);
    return ok;
}

} // namespace

fs::path enlistmentNotePath(const fs::path& pilotsFolder, int pilotId) {
    return pilotsFolder / ("Pilot" + std::to_string(pilotId) + std::string(ENLIST_NOTE));
}

void clearEnlistmentNote(const fs::path& pilotsFolder, int pilotId) {
    removeQuietly(enlistmentNotePath(pilotsFolder, pilotId));
}

WriteResult savePilotFileSet(int pilotId, const std::vector<SetFile>& files) {
    if (files.empty()) return WriteResult::done();
    const fs::path folder = files.front().file.parent_path();
    const fs::path note = setNotePath(folder, pilotId);
    // An earlier set of this pilot that a crash left committed is finished
    // first, so that this one starts from files that agree.
    std::error_code ec;
    if (fs::exists(note, ec) && !finishSet(folder, note))
        return WriteResult::failed("an earlier save of pilot " + std::to_string(pilotId) + " cannot be finished");

    auto discard = [&] {
        for (const SetFile& f : files) removeQuietly(newFileOf(f.file));
    };
    std::vector<std::string> names;
    for (const SetFile& f : files) {
        if (WriteResult written = writeFileAtomic(newFileOf(f.file), f.bytes); !written) {
            discard();
            return WriteResult::failed(f.file.string() + ": " + written.reason());
        }
        names.push_back(f.file.filename().string());
    }
    if (WriteResult committed = writeTextLines(note, names); !committed) {
        discard();
        return WriteResult::failed(note.string() + ": " + committed.reason());
    }
    for (const SetFile& f : files) {
        // A rename that fails here is finished by the next settling: the set is already final.
        if (WriteResult renamed = renameOver(newFileOf(f.file), f.file); !renamed)
            return WriteResult::failed(f.file.string() + ": " + renamed.reason());
    }
    removeQuietly(note);
    return WriteResult::done();
}

SettledSets settlePilotFileSets(const fs::path& pilotsFolder) {
    SettledSets settled;
    for (const std::string& name : WinPath::listFiles(pilotsFolder)) {
        if (!endsWith(name, SET_NOTE)) continue;
        if (finishSet(pilotsFolder, pilotsFolder / name)) settled.finished.push_back(name);
    }
    // What is left was never committed: the old files stand, and these go.
    for (const std::string& name : WinPath::listFiles(pilotsFolder)) {
        if (!endsWith(name, NEW_MARK)) continue;
        removeQuietly(pilotsFolder / name);
        settled.discarded.push_back(name);
    }
    return settled;
}

void SettlePilotFiles(AppContext& ctx) {
    SharedState& s = ctx.state;
    const fs::path folder = dossierPath(s, 1).parent_path();
    const SettledSets settled = settlePilotFileSets(folder);
    for (const auto& name : settled.finished) ctx.log.warning("Pilot files: an interrupted save was finished (" + name + ")");
    for (const auto& name : settled.discarded) ctx.log.warning("Pilot files: an unfinished save was discarded (" + name + ")");

    for (int id = 1; id <= MAX_PILOT_ID; ++id) {
        const fs::path note = enlistmentNotePath(folder, id);
        std::error_code ec;
        if (!fs::exists(note, ec)) continue;
        if (!fs::exists(dossierPath(s, id), ec)) {
            // The enlistment stopped between the CFS3 block and the dossier.
            if (RemoveUnlimitedPilot(ctx, id) == RemoveOutcome::Failed) continue;
            ctx.log.warning("Pilot " + std::to_string(id) + ": an enlistment without a dossier was undone");
        }
        removeQuietly(note);
    }
}

} // namespace qel
