#pragma once
// The quick-combat option set as data: the entries of every option list with
// the value its global takes, and the eleven keys of each screen that persist
// from one run to the next, in the order they are read and written. Both
// screens share one table; a row says which screens it serves, and where the
// screens differ (the flight type, the first start location, the skill of
// the player's own flight) each has a row of its own.

#include "data/quick_flight_screen.h"
#include "quickcombat/quick_combat_view.h"
#include "shell/settings_table.h"
#include "state/shared_state.h"

#include <span>
#include <string_view>
#include <vector>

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

enum class QCScreens {
    Both,
    Missions,     // the main menu's quick combat only
    QuickCombat,  // CFS3's own quick combat only
};

struct QCOptionList {
    int row;
    QCScreens screens;
    QCControl control;
    int SharedState::*global;  // nullptr: the screen member PlayerFlightSkill
    std::span<const QCEntry> entries;
};

// The option lists of `screen`, each with its entries in list order.
std::vector<QCOptionList> quickCombatLists(QuickFlightScreen screen);
// The row of `control`; nullptr when the screen has no such list.
const QCOptionList* quickCombatList(QuickFlightScreen screen, QCControl control);
// The entry of `list` showing `text`, else the one of `value`; nullptr when none.
const QCEntry* entryOfText(const QCOptionList& list, std::string_view text);
const QCEntry* entryOfValue(const QCOptionList& list, int value);

struct QCSettingRow {
    int row;
    QCScreens screens;
    const IntSetting* integer;            // an integer option, stored as decimal text ...
    int SharedState::*integerGlobal;
    const TextSetting* text;              // ... or a text option, stored as it stands
    std::string SharedState::*textGlobal;
};

// The eleven persisted options of `screen` in reading and writing order.
std::vector<QCSettingRow> quickCombatSettings(QuickFlightScreen screen);

// Every row, both screens', for the tests that walk the tables.
std::span<const QCOptionList> allQuickCombatLists();
std::span<const QCSettingRow> allQuickCombatSettings();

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
