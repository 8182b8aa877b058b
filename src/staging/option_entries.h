#pragma once
// The player's Workshops choices that CFS3 reads from its user selections:
// the realism options, the sound levels, force feedback and the quick-combat
// respawn. They are written into the master copy, which every flight's live
// copy is made from, and the live copy is replaced at once.

#include "pilots/line_edit.h"

#include <array>
#include <string>
#include <string_view>

namespace qel {

struct AppContext;
struct SharedState;

// Where an option entry is looked for.
enum class OptionEntryWhere { Anywhere, Realism };

struct OptionEntryRule {
    int number;               // 1..13, in the order the entries are written
    std::string_view search;  // found anywhere in the line, exact case
    OptionEntryWhere where;
    // The new line from the options now; null for an entry that must be
    // present but is never changed.
    std::string (*line)(const SharedState&);
};

extern const std::array<OptionEntryRule, 13> OPTION_ENTRY_RULES;

// The edit of the master copy: the realism block (which does not open inside
// the multiplayer block), each entry's last line, all entries or none.
LineEditSpec optionEntriesEdit(const SharedState& s);

// Writes the entries into the master copy and copies it over the live copy.
// Every failure is told and sets GCFS3FileError; a master that lacks an entry
// is left unchanged and the live copy is not replaced.
void WriteUiselToCurrentSettings(AppContext& ctx);

} // namespace qel
