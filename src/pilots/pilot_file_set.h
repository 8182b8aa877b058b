#pragma once
// Files that must agree are saved as a set: a pilot's dossier, flight log and
// claims after a flight or at his enlistment. Each file of the set is first
// written whole beside its target ("<file>.qelnew"); a commit note
// ("Pilot<N>.qelset", the names of the set) then makes the set final, and
// the new files are renamed over the old ones in the set's order. A crash
// before the note leaves the old set; after it, the settling at the next
// start or scan finishes the renames. Either way the three files agree.

#include "platform/text_file.h"

#include <filesystem>
#include <string>
#include <vector>

namespace qel {

struct AppContext;

struct SetFile {
    std::filesystem::path file;  // the target, in the pilots folder
    std::string bytes;           // its whole new contents
};

// Saves `files` (all in one folder) as pilot `pilotId`'s set.
[[nodiscard]] WriteResult savePilotFileSet(int pilotId, const std::vector<SetFile>& files);

// What the settling of a pilots folder did, for the runtime log.
struct SettledSets {
    std::vector<std::string> finished;   // commit notes whose sets were completed
    std::vector<std::string> discarded;  // new files no note made final
};
// Finishes every committed set a crash left half renamed in `pilotsFolder`
// and removes the new files of sets that were never committed.
SettledSets settlePilotFileSets(const std::filesystem::path& pilotsFolder);

// The note an enlistment leaves while pilot `pilotId` has a CFS3 block but
// not yet his files: "Pilot<N>.qelenlist" in the pilots folder.
std::filesystem::path enlistmentNotePath(const std::filesystem::path& pilotsFolder, int pilotId);
// The enlistment of pilot `pilotId` is whole (his files are saved): its note goes.
void clearEnlistmentNote(const std::filesystem::path& pilotsFolder, int pilotId);

// The start-up check of the pilot records: settles the file sets, then
// removes the CFS3 block of every enlistment that never got its dossier, so
// that no block holds a pilot number for ever. Logs what it did.
void SettlePilotFiles(AppContext& ctx);

} // namespace qel
