#pragma once
// The dossier file, line by line: what the load takes from each line, what a
// new dossier holds there and where the save takes the line from. One row per
// line, 0 to 90; the load, the new dossier and the save all read this table.

#include "state/shared_state.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace qel {

enum class DossierType {
    Text,         // as it stands
    Integer,      // 16-bit decimal, a fraction rounded half to even
    Number,       // a double, written in its shortest form
    WholeNumber,  // a double held and written rounded to whole (half to even)
    Nation,       // text; "Germany" also makes the side German, anything else Allied
    MedalCount,   // Integer; "Null" reads as "0" and the line becomes "0"
    Status,       // "In Service", "Deceased" or "Captured"; the latter two end the career
    RankLevel,    // Integer; "Spare" (dossiers before rank levels) reads as 5
    Roster,       // a squadron mate "rank;first;last;claims;kills;status" or "N/A": slot = line - 62
};

// Where a value lives in the program state: one of the member pointers is set,
// or none (nothing).
struct DossierSlot {
    std::string SharedState::*text = nullptr;
    int SharedState::*integer = nullptr;
    double SharedState::*number = nullptr;
    std::string DossierRecord::*recordText = nullptr;
    int DossierRecord::*recordInteger = nullptr;
    double DossierRecord::*recordNumber = nullptr;

    constexpr bool isSet() const {
        return text || integer || number || recordText || recordInteger || recordNumber;
    }
};

// What a new dossier writes on a line.
enum class NewRule {
    Constant,      // the text given
    State,         // the value in the slot given
    Biography,     // the enlistment's biography text
    WingmanDraw,   // the nearest whole number to 8 r + 1, r in [0, 1)
    SecondDraw,    // drawn the same way until it differs from the wingman line
    Roster,        // GSquadRoster(slot)
};

struct DossierNew {
    NewRule rule = NewRule::Constant;
    std::string_view constant;
    DossierSlot slot;
};

struct DossierField {
    int line;            // 0..90
    DossierType type;
    DossierSlot load;    // where the load puts the value; none: the load leaves the line alone
    DossierSlot loadAlso;  // a second destination (an integer is stored there as text where that is a text)
    DossierNew fresh;    // the line of a new dossier
    DossierSlot save;    // where the save takes the line from; none: the line is written back as it stands
};

// The rows for lines 0..90, in order. Status and Roster lines are saved by
// their own rules (the flight's outcome; the squadron's size).
extern const std::array<DossierField, DOSSIER_LINE_COUNT> DOSSIER_FIELDS;

// First line of the squadron roster; slot k (1..16) is on line 62 + k.
inline constexpr int ROSTER_FIRST_LINE = 63;
inline constexpr int ROSTER_SLOTS = 16;
inline constexpr int STATUS_LINE = 34;
inline constexpr int WINGMAN_LINE = 79;

} // namespace qel
