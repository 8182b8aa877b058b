/*
 * Builds the Duty Room's table as five parallel text columns. The kills are first turned into
 * numbers, and those of aces and members are sorted; a walk from the highest value down then
 * writes the rows whose kills match it, fitting the player in at his rank. Shown flags keep a
 * value that occurs twice from printing the same person twice. TableBuilder adds one line to every
 * column per row, which keeps the columns level, and notes the kills texts that are no number.
 */
#include "duty_room_table.h"

#include "data/record_fields.h"
#include "data/squadron_pilots.h"
#include "platform/text_match.h"
#include "state/shared_state.h"

#include <algorithm>
#include <optional>

namespace qel {

namespace {

constexpr std::string_view CRLF = "\r\n";
constexpr std::string_view ACTIVE_MARK = "Active";
constexpr std::string_view NOT_AVAILABLE = "N/A";
constexpr std::string_view WINGMAN_MARK = " -- (WINGMAN)";
constexpr std::string_view BOTTOM_PLAYER_MARK = " -- (PLAYER) ";

// The walk down the sorted kills takes at most this many steps.
constexpr int MAX_WALK_STEPS = 35;
constexpr int MAX_ACE_SLOTS = 10;
constexpr int MAX_MEMBERS = 16;

// The values index NOTE_ROWS, so their order must match the order of its rows.
enum class Note { Rating, PlayerInList, PlayerAtBottom };

// The campaign year decides the threshold: 5 kills make an ace in 1915, while 1916 asks for 15.
// NO_KILL_HISTORY passes both, so an ace without a history is still rated Ace.
bool isAce(int kills, int year) { return year < 1916 ? kills > 4 : kills > 14; }

std::string_view noteText(Note which, int kills, int year) {
    const NoteRow& row = NOTE_ROWS[static_cast<size_t>(which)];
    const NoteTexts& texts = year < 1916 ? row.before1916 : row.from1916;
    return isAce(kills, year) ? texts.ace : texts.airman;
}

std::string_view statusSuffix(std::string_view status) {
    for (const StatusSuffix& s : STATUS_SUFFIXES)
        if (s.status == status) return s.suffix;
    return {};
}

class TableBuilder {
public:
    explicit TableBuilder(DutyRoomTable& table) : m_table(table) {}

    // The views need to last only for the call, as append copies their text; callers pass
    // temporaries.
    void row(std::string_view name, std::string_view kills, std::string_view status, std::string_view note,
             std::string_view claims) {
        DutyRoomColumns& c = m_table.columns;
        for (auto [column, value] : {std::pair{&c.SquadronMembersName, name}, std::pair{&c.Kills, kills},
                                     std::pair{&c.PilotStatus, status}, std::pair{&c.Notes, note},
                                     std::pair{&c.Claims, claims}}) {
            column->append(value);
            column->append(CRLF);
        }
    }

    void endColumns() {
        DutyRoomColumns& c = m_table.columns;
        for (std::string* column : {&c.SquadronMembersName, &c.Kills, &c.PilotStatus, &c.Notes, &c.Claims})
            for (int i = 0; i < 2; ++i) column->append(CRLF);
    }

    // The kills of a text as a number; a text that is none counts as 0 and is noted.
    int kills(std::string_view text, const std::string& whose) {
        // Only the ranking and rating use the 0: a member whose kills text is "x" is placed among
        // those with none, yet his Kills column still shows x.
        if (auto n = wholeNumber(text)) return *n;
        m_table.unreadableKills.push_back(whose + " (\"" + std::string(text) + "\")");
        return 0;
    }

private:
    DutyRoomTable& m_table;
};

} // namespace

// Both bounds are inclusive, and a last below first, as with an empty squadron, leaves the vector
// alone.
void SortAscending(std::vector<int>& a, int first, int last) {
    for (int i = first; i < last; ++i) {
        int smallest = i;
        for (int j = i + 1; j <= last; ++j)
            if (a[static_cast<size_t>(j)] < a[static_cast<size_t>(smallest)]) smallest = j;
        if (smallest != i) std::swap(a[static_cast<size_t>(i)], a[static_cast<size_t>(smallest)]);
    }
}

DutyRoomTable FillDutyRoom(const SharedState& s, const AceKills& aceKills) {
    DutyRoomTable table;
    table.SquadronHeader = s.GSquadronUnitName + " status as of   " + s.GDateText + " " + s.GClockText +
                           ".   Rating:  " + s.GSquadronClass;
    TableBuilder out(table);

    // The clamps keep the loops below inside the slot arrays: aceKills, for one, has no element
    // past 10.
    const int aces = std::clamp(s.GSquadAceCount, 0, MAX_ACE_SLOTS);
    const int members = std::clamp(s.GSquadronPilotsNum, 0, MAX_MEMBERS);
    const int year = s.GYear;
    auto at = [](auto& slots, int i) -> decltype(auto) { return slots[static_cast<size_t>(i)]; };

    const std::string playerName = s.GPlayerRank + "  " + s.GPlayerFirstName + "  " + s.GPlayerLastName;
    const int playerKills = out.kills(s.GPlayerKillsText, playerName);
    std::vector<int> memberKills(static_cast<size_t>(members) + 1, 0);
    for (int m = 1; m <= members; ++m)
        at(memberKills, m) =
            out.kills(at(s.GSquadKills, m), at(s.GSquadRanks, m) + " " + at(s.GSquadFirstNames, m) + " " +
                                                at(s.GSquadLastNames, m));

    // Element 0 stays 0: a squadron without aces or members still has one
    // step, in which the player takes his place in the list.
    std::vector<int> sorted(static_cast<size_t>(aces + members) + 1, 0);
    for (int a = 1; a <= aces; ++a) at(sorted, a) = at(aceKills, a);
    for (int m = 1; m <= members; ++m) at(sorted, aces + m) = at(memberKills, m);
    SortAscending(sorted, 1, aces + members);

    bool playerShown = false;
    std::array<bool, MAX_ACE_SLOTS + 1> aceShown{};
    std::vector<bool> memberShown(static_cast<size_t>(members) + 1, false);
    int acesShown = 0;
    int membersShown = 0;

    auto showAce = [&](int a) {
        const int n = at(aceKills, a);
        const std::string& status = at(s.GSquadAceStatus, a);
        out.row(at(s.GSquadAceRanks, a) + " " + at(s.GSquadAceFirstNames, a) + " " + at(s.GSquadAceLastNames, a),
                n == NO_KILL_HISTORY ? std::string(NOT_AVAILABLE) : std::to_string(n),
                status.find(ACTIVE_MARK) != std::string::npos ? IN_SERVICE : std::string_view(status),
                noteText(Note::Rating, n, year), NOT_AVAILABLE);
    };
    auto showMember = [&](int m) {
        std::string note(noteText(Note::Rating, at(memberKills, m), year));
        if (m == s.GWingmanIndex) note += WINGMAN_MARK;
        // The suffix goes on last, so an injured wingman reads "Airman -- (WINGMAN) - Recovering".
        note += statusSuffix(at(s.GSquadStatus, m));
        out.row(at(s.GSquadRanks, m) + " " + at(s.GSquadFirstNames, m) + " " + at(s.GSquadLastNames, m),
                at(s.GSquadKills, m), at(s.GSquadStatus, m), note, at(s.GSquadClaims, m));
    };

    // With one ace on 20, members on 5, 3 and 5 and a player on 5, sorted holds 3, 5, 5, 20 from
    // element 1. The walk shows the ace at 20; at the first 5 the player and both members; at the
    // second 5 nobody, since they are flagged by then; and at 3 the last member, which ends it.
    int p = aces + members;
    for (int step = 0; step < MAX_WALK_STEPS; ++step) {
        const int kills = at(sorted, p);
        if (!playerShown && playerKills >= kills) {
            out.row(playerName, s.GPlayerKillsText, IN_SERVICE, noteText(Note::PlayerInList, playerKills, year),
                    s.GPlayerClaimsText);
            playerShown = true;
        }
        for (int a = 1; a <= aces && acesShown < aces; ++a) {
            if (at(aceShown, a) || at(aceKills, a) != kills) continue;
            showAce(a);
            at(aceShown, a) = true;
            ++acesShown;
        }
        for (int m = 1; m <= members && membersShown < members; ++m) {
            if (memberShown[static_cast<size_t>(m)] || at(memberKills, m) != kills) continue;
            showMember(m);
            memberShown[static_cast<size_t>(m)] = true;
            ++membersShown;
        }
        --p;
        // Stops once all aces and members are shown, even if the player is not: his kills are then
        // below the lowest value, and the row after the loop takes him.
        if (p <= 0 || (acesShown == aces && membersShown == members)) break;
    }
    if (!playerShown)
        out.row(playerName + std::string(BOTTOM_PLAYER_MARK), s.GPlayerKillsText, IN_SERVICE,
                noteText(Note::PlayerAtBottom, playerKills, year), s.GPlayerClaimsText);
    out.endColumns();
    return table;
}

} // namespace qel
