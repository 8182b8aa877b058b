#pragma once
// The Duty Room's table: the squadron's aces, its other airmen and the player
// ranked by confirmed kills, each row with name, kills, status, a note and
// claims, under a heading that names the unit, the date and its rating.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct SharedState;

// The kills of an ace without a usable kill history. It ranks him above
// everybody and above both ace thresholds; the table shows "N/A".
inline constexpr int NO_KILL_HISTORY = 999;

// The kills of the aces on the roster (activeAceSlots) by slot, 1..10 (element 0 unused).
using AceKills = std::array<int, 11>;

// The five columns, one CRLF-ended line a row, two empty lines at the end.
struct DutyRoomColumns {
    std::string SquadronMembersName;
    std::string Kills;
    std::string PilotStatus;
    std::string Notes;
    std::string Claims;
};

struct DutyRoomTable {
    std::string SquadronHeader;
    DutyRoomColumns columns;
    // Whose kills text was no whole number and counted as 0, for the log.
    std::vector<std::string> unreadableKills;
};

// The table of the squadron as the shared state has it; `aceKills` from
// CountAceKills. The aces listed are those the roster flies, the slots
// marked Active. Rows run by kills, most first; on equal kills the player
// comes first, then the aces in slot order, then the members in roster
// order. A player with fewer kills than everybody comes last, marked.
DutyRoomTable FillDutyRoom(const SharedState& s, const AceKills& aceKills);

// Sorts a[first..last] ascending in place, by selection: each place takes
// the first smallest value after it that is strictly below its own.
void SortAscending(std::vector<int>& a, int first, int last);

// The note texts, by the campaign year's ace threshold (more than 4 kills
// before 1916, more than 14 from 1916 on). The blanks are the table's own.
struct NoteTexts {
    std::string_view ace;
    std::string_view airman;
};
struct NoteRow {
    int row;
    std::string_view what;
    NoteTexts before1916;
    NoteTexts from1916;
};
inline constexpr std::array<NoteRow, 3> NOTE_ROWS{{
    // row what                     before 1916: ace       airman                    from 1916: ace         airman
    {1, "ace or member rating",    {"Ace   ",              "Airman"},               {"Ace   ",              "Airman"}},
    {2, "player, in the list",     {"Ace    -- (PLAYER)",  "Airman --(PLAYER)"},    {"Ace    -- (PLAYER)",  "Airman -- (PLAYER)"}},
    {3, "player, at the bottom",   {"Ace    -- (PLAYER)",  "Airman --  (PLAYER)"},  {"Ace    --  (PLAYER)", "Airman -- (PLAYER)"}},
}};

// What a member's note ends with, by his status (compared exactly); any
// other status adds nothing.
struct StatusSuffix {
    std::string_view status;
    std::string_view suffix;
};
inline constexpr std::array<StatusSuffix, 4> STATUS_SUFFIXES{{
    {"Injured", " - Recovering"},
    {"Missing", " - Awaiting News - did not return from last sortie"},
    {"On leave", " - No stand in"},
    {"Presumed Dead", " - Reports of Demise - craft crashsite spotted"},
}};

} // namespace qel
