/*
 * Pins down how FillDutyRoom turns the shared state and the kills of the aces into the five text
 * columns, the header and the list of unreadable kills. A test builds a Squad by chained calls,
 * runs fill() and compares the result with rows that columnsOf lays out in the same line format.
 * Ranking, note texts and the handling of odd kill texts are checked this way, blanks included.
 * SortAscending and the NOTE_ROWS table are also tested directly.
 */
#include "campaign/duty_room_table.h"

#include "data/aces_file.h"

#include "state/shared_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qel {
namespace {

// One row of the table as its five cells.
struct Row {
    // Rows are written as brace lists, so this order counts: all five are strings, and two swapped
    // cells would still compile.
    std::string name, kills, status, note, claims;
};

// A squadron built slot by slot, as the readers leave the shared state.
class Squad {
public:
    // The player is in the table from the start with no kills, so a Squad with nothing added gives
    // one row.
    explicit Squad(int year) {
        s.GYear = year;
        s.GPlayerRank = "2nd Lieutenant";
        s.GPlayerFirstName = "Arthur";
        s.GPlayerLastName = "Rhys-Davids";
        s.GPlayerKillsText = "0";
        s.GPlayerClaimsText = "0";
    }
    // The next ace slot; the count covers the Active ones, as the aces reader leaves it.
    Squad& ace(const std::string& rank, const std::string& first, const std::string& last, const std::string& status,
               int kills) {
        // Slots count from 1; index 0 stays unused.
        const auto slot = ++aceSlots;
        // The count and the last used slot can differ: Active, KIA, Active gives a count of 2 with
        // the last living ace in slot 3. Code that loops up to the count alone would miss him.
        if (status == ACE_ACTIVE_STATUS) ++s.GSquadAceCount;
        s.GSquadAceRanks[slot] = rank;
        s.GSquadAceFirstNames[slot] = first;
        s.GSquadAceLastNames[slot] = last;
        s.GSquadAceStatus[slot] = status;
        // Kills are kept outside the shared state but under the same slot number, so both must be
        // filled together.
        aceKills[slot] = kills;
        return *this;
    }
    Squad& member(const std::string& rank, const std::string& first, const std::string& last,
                  const std::string& claims, const std::string& kills, const std::string& status) {
        // Members are numbered from 1 as well, and here the count in the state is itself the last
        // used slot.
        const auto m = static_cast<size_t>(++s.GSquadronPilotsNum);
        s.GSquadRanks[m] = rank;
        s.GSquadFirstNames[m] = first;
        s.GSquadLastNames[m] = last;
        s.GSquadClaims[m] = claims;
        s.GSquadKills[m] = kills;
        s.GSquadStatus[m] = status;
        return *this;
    }
    Squad& player(const std::string& kills, const std::string& claims = "0") {
        s.GPlayerKillsText = kills;
        s.GPlayerClaimsText = claims;
        return *this;
    }
    DutyRoomTable fill() const { return FillDutyRoom(s, aceKills); }

    SharedState s;
    AceKills aceKills{};
    size_t aceSlots = 0;
};

// The five columns a list of rows gives: a line a row, two empty lines after.
DutyRoomColumns columnsOf(const std::vector<Row>& rows) {
    DutyRoomColumns c;
    for (const Row& r : rows) {
        c.SquadronMembersName += r.name + "\r\n";
        c.Kills += r.kills + "\r\n";
        c.PilotStatus += r.status + "\r\n";
        c.Notes += r.note + "\r\n";
        c.Claims += r.claims + "\r\n";
    }
    // Each row already ends its line, so one row "3" becomes "3", a line end and two empty lines.
    // The columns stay level only because all five get the same number of lines.
    for (std::string* column : {&c.SquadronMembersName, &c.Kills, &c.PilotStatus, &c.Notes, &c.Claims})
        *column += "\r\n\r\n";
    return c;
}

// Comparing column by column makes a failure name the column that is wrong.
void expectColumns(const DutyRoomTable& table, const std::vector<Row>& rows) {
    const DutyRoomColumns expected = columnsOf(rows);
    EXPECT_EQ(table.columns.SquadronMembersName, expected.SquadronMembersName);
    EXPECT_EQ(table.columns.Kills, expected.Kills);
    EXPECT_EQ(table.columns.PilotStatus, expected.PilotStatus);
    EXPECT_EQ(table.columns.Notes, expected.Notes);
    EXPECT_EQ(table.columns.Claims, expected.Claims);
}

// The aces listed are the living ones the roster flies, wherever their slots
// are: a dead ace in slot 2 does not hide the living one in slot 3.
TEST(DutyRoomTable, RanksByKillsWithThePlayerThenTheAcesThenTheMembersOnEqualKills) {
    // Ball, Lewis and the player share 3 kills and so show the tie order: player, ace, member.
    // Meintjes also has 3, so he would turn up among them if dead aces were listed. McCudden has
    // no kill history, which ranks him above Muspratt's 7 and shows "N/A" with an ace's note.
    Squad squad(1917);
    // The leading blank and the quotation marks belong to the status text. It must equal
    // ACE_ACTIVE_STATUS exactly, or ace() does not count the slot.
    squad.ace("Captain", "Albert", "Ball", " \"Active\"", 3)
        .ace("Captain", "Henry", "Meintjes", " \"KIA\"", 3)
        .ace("Major", "James", "McCudden", " \"Active\"", NO_KILL_HISTORY)
        .member("Lieutenant", "Cecil", "Lewis", "1", "3", "In Service")
        .member("Lieutenant", "Keith", "Muspratt", "0", "7", "Injured")
        .player("3", "2");
    // The index counts members from 1, so 2 is Muspratt. His note shows the order of the
    // additions: the wingman mark first, then the ending for his status.
    squad.s.GWingmanIndex = 2;
    squad.s.GSquadronUnitName = "No. 56 Squadron RFC";
    squad.s.GDateText = "12 May 1917";
    squad.s.GClockText = "6h05";
    squad.s.GSquadronClass = "Elite";

    const DutyRoomTable table = squad.fill();
    EXPECT_EQ(table.SquadronHeader, "No. 56 Squadron RFC status as of   12 May 1917 6h05.   Rating:  Elite");
    expectColumns(table, {
        {"Major James McCudden", "N/A", "In Service", "Ace   ", "N/A"},
        {"Lieutenant Keith Muspratt", "7", "Injured", "Airman -- (WINGMAN) - Recovering", "0"},
        {"2nd Lieutenant  Arthur  Rhys-Davids", "3", "In Service", "Airman -- (PLAYER)", "2"},
        {"Captain Albert Ball", "3", "In Service", "Airman", "N/A"},
        {"Lieutenant Cecil Lewis", "3", "In Service", "Airman", "1"},
    });
    EXPECT_TRUE(table.unreadableKills.empty());
}

TEST(DutyRoomTable, APlayerBelowEverybodyComesLastInTheBottomForm) {
    // With 0 kills against 2 and 1 the player is strictly last. The bottom form then marks him in
    // the name column too, with a trailing blank, and its note has two blanks after the dashes.
    Squad squad(1915);
    squad.ace("Capitaine", "Jean", "Navarre", " \"Active\"", 2)
        .member("Sergent", "Paul", "Tarascon", "0", "1", "On leave")
        .player("0", "1");
    expectColumns(squad.fill(), {
        {"Capitaine Jean Navarre", "2", "In Service", "Airman", "N/A"},
        {"Sergent Paul Tarascon", "1", "On leave", "Airman - No stand in", "0"},
        {"2nd Lieutenant  Arthur  Rhys-Davids -- (PLAYER) ", "0", "In Service", "Airman --  (PLAYER)", "1"},
    });

    // Alone in the table he is listed, not put at the bottom.
    expectColumns(Squad(1917).player("0").fill(),
                  {{"2nd Lieutenant  Arthur  Rhys-Davids", "0", "In Service", "Airman -- (PLAYER)", "0"}});
}

TEST(DutyRoomTable, TheNotesFollowTheYearsAceThreshold) {
    struct Case {
        int year;
        const char* playerKills;
        const char* memberKills;
        const char* playerNote;  // the player's row comes first unless the member has more kills
        const char* memberNote;
    };
    // Five kills make an ace in 1915 and fifteen from 1916 on, so the cases stand on both sides of
    // each limit: 4 and 5, 14 and 15. The blanks around the dashes vary with the year and the row,
    // as in "Airman --(PLAYER)" for 4 kills in 1915. They are part of the expected text and must
    // not be evened out.
    const Case cases[] = {
        {1915, "5", "0", "Ace    -- (PLAYER)", "Airman"},
        {1916, "5", "0", "Airman -- (PLAYER)", "Airman"},
        {1915, "4", "0", "Airman --(PLAYER)", "Airman"},
        {1916, "15", "0", "Ace    -- (PLAYER)", "Airman"},
        {1916, "14", "0", "Airman -- (PLAYER)", "Airman"},
        // Below the member: the bottom form, with its own blanks.
        {1915, "5", "9", "Ace    -- (PLAYER)", "Ace   "},
        {1915, "0", "5", "Airman --  (PLAYER)", "Ace   "},
        {1916, "15", "20", "Ace    --  (PLAYER)", "Ace   "},
        {1916, "14", "15", "Airman -- (PLAYER)", "Ace   "},
        {1918, "3", "14", "Airman -- (PLAYER)", "Airman"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + ", player " + c.playerKills + ", member " + c.memberKills);
        Squad squad(c.year);
        // "Returning" adds no ending, so the member's note shows nothing but the ace threshold.
        squad.member("Lieutenant", "Cecil", "Lewis", "0", c.memberKills, "Returning").player(c.playerKills);
        const std::string notes = squad.fill().columns.Notes;
        // Equal kills put the player first, hence >= and not >.
        const bool playerFirst = std::stoi(c.playerKills) >= std::stoi(c.memberKills);
        const std::string player = std::string(c.playerNote) + "\r\n";
        const std::string member = std::string(c.memberNote) + "\r\n";
        EXPECT_EQ(notes, (playerFirst ? player + member : member + player) + "\r\n\r\n");
    }
}

TEST(DutyRoomTable, AMembersNoteEndsByHisExactStatus) {
    struct Case {
        const char* status;
        const char* note;
    };
    // A status without an ending of its own falls back to the plain note: "On leave" gives " - No
    // stand in", while "On Leave" gives nothing more than "Airman".
    const Case cases[] = {
        {"In Service", "Airman"},
        {"Injured", "Airman - Recovering"},
        {"Missing", "Airman - Awaiting News - did not return from last sortie"},
        {"On leave", "Airman - No stand in"},
        {"Presumed Dead", "Airman - Reports of Demise - craft crashsite spotted"},
        {"Returning", "Airman"},
        {"KIA", "Airman"},
        {"injured", "Airman"},  // compared with its letter case
        {"On Leave", "Airman"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        Squad squad(1917);
        // One kill against the player's none puts the member in the first row, so the column
        // begins with his note.
        squad.member("Lieutenant", "Cecil", "Lewis", "0", "1", c.status);
        EXPECT_EQ(squad.fill().columns.Notes, std::string(c.note) + "\r\nAirman -- (PLAYER)\r\n\r\n\r\n");
    }
}

TEST(DutyRoomTable, KillsThatAreNoWholeNumberCountAsNoneAndAreReported) {
    // Blanks around a number are accepted: " 1 " counts as 1, puts Muspratt first and is not
    // reported. The other three tie at 0, so the player comes before the members and, being level
    // with them, does not get the bottom form.
    Squad squad(1917);
    squad.member("Lieutenant", "Cecil", "Lewis", "0", "two", "In Service")
        .member("Lieutenant", "Keith", "Muspratt", "0", " 1 ", "In Service")
        .member("Lieutenant", "Robert", "Jardine", "0", "2.5", "In Service")
        .player("");
    const DutyRoomTable table = squad.fill();
    // Lewis, Jardine and the player count 0; the texts are shown as they are.
    EXPECT_EQ(table.columns.SquadronMembersName,
              "Lieutenant Keith Muspratt\r\n2nd Lieutenant  Arthur  Rhys-Davids\r\nLieutenant Cecil Lewis\r\n"
              "Lieutenant Robert Jardine\r\n\r\n\r\n");
    // The empty line after " 1 " is the player's empty text, which still takes up his row.
    EXPECT_EQ(table.columns.Kills, " 1 \r\n\r\ntwo\r\n2.5\r\n\r\n\r\n");
    // Each entry joins the name as shown in the table with the raw text in quotes, so an empty
    // text stays visible.
    EXPECT_EQ(table.unreadableKills,
              (std::vector<std::string>{"2nd Lieutenant  Arthur  Rhys-Davids (\"\")", "Lieutenant Cecil Lewis (\"two\")",
                                        "Lieutenant Robert Jardine (\"2.5\")"}));
}

TEST(DutyRoomTable, SortAscendingSortsOnlyItsRange) {
    struct Case {
        std::vector<int> in;
        int first, last;
        std::vector<int> out;
    };
    // Both bounds are indexes and both are included: sorting 2 to 4 of 9, 4, 3, 2, 1 gives 9, 4,
    // 1, 2, 3. Equal values, a range of one element and negative numbers are covered too.
    const Case cases[] = {
        {{0, 5, 999, 3, 3, 0, 7}, 1, 6, {0, 0, 3, 3, 5, 7, 999}},
        {{9, 4, 3, 2, 1}, 2, 4, {9, 4, 1, 2, 3}},
        {{0, 1}, 1, 1, {0, 1}},
        {{0, -2, -5}, 1, 2, {0, -5, -2}},
    };
    for (const Case& c : cases) {
        std::vector<int> a = c.in;
        SortAscending(a, c.first, c.last);
        EXPECT_EQ(a, c.out);
    }
}

// An entry's row number must be its index plus 1, so an entry inserted out of order or left
// unnumbered fails here. The text checks catch an ace and an airman wording that were swapped.
TEST(DutyRoomTable, TheNoteRowsAreNumberedInOrder) {
    for (size_t i = 0; i < NOTE_ROWS.size(); ++i) {
        EXPECT_EQ(NOTE_ROWS[i].row, static_cast<int>(i) + 1);
        for (const NoteTexts& t : {NOTE_ROWS[i].before1916, NOTE_ROWS[i].from1916}) {
            EXPECT_TRUE(t.ace.starts_with("Ace "));
            EXPECT_TRUE(t.airman.starts_with("Airman"));
        }
    }
}

} // namespace
} // namespace qel
