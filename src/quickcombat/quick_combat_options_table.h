#pragma once
// The quick-combat option set as data: for each screen, the entries of every
// option list with the value its global takes, and the eleven keys that
// persist from one run to the next, in the order they are read and written.

#include "data/quick_flight_screen.h"
#include "quickcombat/quick_combat_view.h"
#include "shell/settings_table.h"
#include "state/shared_state.h"

#include <span>
#include <string_view>

namespace qel {

struct QCEntry {
    std::string_view text;  // as the list shows it; matched exactly, with case
    int value;              // what the option's global takes for it, 16-bit
    // TODList: the flight's hour on the main menu's screen; SeasonsList: the
    // flight date's month. -1 elsewhere.
    int flightClock = -1;
    // TODList: the career hours, SeasonsList: the career months, that give
    // this entry at an opening (inclusive); -1 for none.
    int careerFrom = -1;
    int careerTo = -1;
};

struct QCOptionList {
    int row;
    QCControl control;
    int SharedState::*global;  // nullptr: the screen member PlayerFlightSkill
    std::span<const QCEntry> entries;
};

// The option lists of `screen`, each with its entries in list order.
std::span<const QCOptionList> quickCombatLists(QuickFlightScreen screen);
// The row of `control`; nullptr when the screen has no such list.
const QCOptionList* quickCombatList(QuickFlightScreen screen, QCControl control);
// The entry of `list` showing `text`, else the one of `value`; nullptr when none.
const QCEntry* entryOfText(const QCOptionList& list, std::string_view text);
const QCEntry* entryOfValue(const QCOptionList& list, int value);

struct QCSettingRow {
    int row;
    const IntSetting* integer;            // an integer option, stored as decimal text ...
    int SharedState::*integerGlobal;
    const TextSetting* text;              // ... or a text option, stored as it stands
    std::string SharedState::*textGlobal;
};

// The eleven persisted options of `screen` in reading and writing order.
std::span<const QCSettingRow> quickCombatSettings(QuickFlightScreen screen);

// The snow covers a season offers after "None".
struct SnowCoverRow {
    int row;
    std::string_view text;
    bool inAutumn;
    bool inWinter;
};
inline constexpr std::string_view SNOW_NONE = "None";
std::span<const SnowCoverRow> snowCovers();

} // namespace qel
