/*
 * Runs UpdateSquadMembers on a squad held in the shared state, with scripted random draws, and
 * compares the members, the roster lines and the day's event flags. A test fills the squad with
 * squad() or statuses() and hands run() the draws, while the rank and name files come from
 * install(). The update first settles those who are away, injured or killed, then puts the members
 * in service through the tests for death, leave, missing and injury, and claims follow. It takes
 * the draws in order, so one too many or too few shifts the meaning of those after it.
 */
#include "campaign/squad_update.h"
#include "campaign/squad_update_tables.h"

#include "data/data_fixture.h"

#include "state/shared_state.h"

#include <set>

namespace qel {
namespace {

// Uniform draws that give a wanted value of each kind of die.
float d5(int k) { return k == 6 ? 0.95f : (static_cast<float>(k) - 0.9f) / 5; }   // round(5r + 1)
// At k = 11 the fraction would be 1.01, outside a uniform draw, so 0.99 serves: 10.9 rounds to 11.
// Below that the value lands a tenth above k, as 0.81 gives 9.1 for k = 9, clear of the rounding
// edge.
float d10(int k) { return k == 11 ? 0.99f : (static_cast<float>(k) - 0.9f) / 10; }  // round(10r + 1)
constexpr float PASS = 0.9f;  // floor(20r) + 1 = 19, above any skill but 19 and 20
// A member in service with no kills (skill 5 + 1 in an "Average" squadron)
// draws his skill, then two draws for each of the four status tests: zeros
// pass none of them.
const std::vector<float> QUIET_TESTS(8, 0.0f);

std::vector<float> script(std::initializer_list<std::vector<float>> parts) {
    std::vector<float> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    // Zeros after the script: no event, a d5 or d10 of 1.
    all.insert(all.end(), 400, 0.0f);
    return all;
}

class SquadUpdate : public test::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        install();
    }

    // Separate from SetUp so that a test can repair the files and state it has spoiled between two
    // cases.
    void install() {
        SharedState& s = t.state;
        s.GPlayerNation = "Britain";
        s.GPlayerSquadron = "56Sqn";
        s.GSquadronClass = "Average";
        ranks({"Second Lieutenant", "Lieutenant", "Captain", "Major", "Lieutenant Colonel", "Colonel"});
        // The first line gives the number of names after it; a list that is shorter than this
        // number fails the update.
        writeData("BritainFirstNames.txt", test::crlfLines({"3", "Albert", "Cecil", "Edward"}));
        writeData("BritainLastNames.txt", test::crlfLines({"3", "Ball", "McCudden", "Mannock"}));
    }

    void ranks(const std::vector<std::string>& titles, const std::string& file = "Pilots/BritainRanks.txt") {
        std::vector<std::string> lines{std::to_string(titles.size()), "3"};
        for (const std::string& title : titles) lines.insert(lines.end(), {title, "-", "EOR"});
        writeData(file, test::crlfLines(lines));
    }

    // Members as roster entries "rank;first;last;claims;kills;status".
    void squad(const std::vector<std::string>& entries) {
        SharedState& s = t.state;
        s.GSquadronPilotsNum = static_cast<int>(entries.size());
        // Places past the squad read "N/A". Members count from 1, so place 0 holds none.
        s.GSquadRoster.fill("N/A");
        for (size_t n = 1; n <= entries.size(); ++n) {
            std::vector<std::string> parts;
            std::string rest = entries[n - 1];
            for (size_t at; (at = rest.find(';')) != std::string::npos; rest.erase(0, at + 1))
                parts.push_back(rest.substr(0, at));
            parts.push_back(rest);
            // An entry must have its six fields, since the parts are read by index up to parts[5].
            s.GSquadRanks[n] = parts[0];
            s.GSquadFirstNames[n] = parts[1];
            s.GSquadLastNames[n] = parts[2];
            s.GSquadClaims[n] = parts[3];
            s.GSquadKills[n] = parts[4];
            s.GSquadStatus[n] = parts[5];
            // A line the update fails to rewrite shows up as this text.
            s.GSquadRoster[n] = "(old line)";
        }
    }

    // Every member "In Service" in the given statuses, with no claims or kills.
    void statuses(const std::vector<std::string>& words) {
        std::vector<std::string> entries;
        for (size_t i = 0; i < words.size(); ++i)
            entries.push_back("Lieutenant;Pilot;Number" + std::to_string(i + 1) + ";0;0;" + words[i]);
        squad(entries);
    }

    std::vector<std::string> statusesNow() const {
        std::vector<std::string> out;
        for (int n = 1; n <= t.state.GSquadronPilotsNum; ++n) out.push_back(t.state.GSquadStatus[size_t(n)]);
        return out;
    }

    void run(std::vector<float> draws) {
        t.random.script(std::move(draws));
        UpdateSquadMembers(t.context);
    }
};

TEST_F(SquadUpdate, APresumedDeadMemberIsKilledAndNoLaterKiaIsReplacedThatDay) {
    // Member 1 stands before the presumed dead man and is replaced; member 3 stands after him and
    // is not.
    statuses({"KIA", "Presumed Dead", "KIA", "In Service"});
    t.state.GWingmanIndex = 2;
    // Member 1 is replaced: d5 of 5, then rank 2 (2.5 rounds to even), the
    // second first name, the third last name and 3 - round(0.5) kills. A
    // draw for member 3 would take the 0.82 and replace him too.
    run(script({{d5(5), 0.5f, 0.5f, 0.99f, 0.25f, d5(5)}}));

    const SharedState& s = t.state;
    EXPECT_EQ(s.GSquadRoster[1], "Lieutenant;Cecil;Mannock;0;3;In Service");
    EXPECT_EQ(s.GSquadRoster[2], "Lieutenant;Pilot;Number2;0;0;KIA");
    EXPECT_EQ(s.GSquadRoster[3], "Lieutenant;Pilot;Number3;0;0;KIA");
    EXPECT_EQ(s.GSquadRoster[4], "Lieutenant;Pilot;Number4;0;0;In Service");
    EXPECT_EQ(s.GSquadRoster[5], "N/A");
    EXPECT_TRUE(s.GSquadTransferInToday);
    EXPECT_EQ(s.GSquadTransferInIndex, 1);
    EXPECT_TRUE(s.GSquadDeathToday);
    EXPECT_EQ(s.GSquadDeadIndex, 2);
    EXPECT_TRUE(s.GWingmanDied);
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(SquadUpdate, TheDayLimitsLeaveMissingAndInjury) {
    // Leave and injury are counted from the start of the day, so a member who comes back still
    // takes up a place, while one who was missing frees it at once. In the second case one man on
    // leave at the start and one sent today make two, and the third goes missing instead.
    struct Case {
        const char* what;
        std::vector<std::string> start;
        std::vector<float> draws;
        std::vector<std::string> end;
    };
    // Five zeros are the skill draw and the two failed tests for death and leave; seven add the
    // one for missing. The PASS after them then meets the next test that is open: with a man still
    // missing, five zeros lead to injury.
    const Case cases[] = {
        // Constant 0.9 passes leave and missing alike, so the first allowed one shows.
        {"two on leave block a third, though one returns",
         {"On leave", "On leave", "In Service"}, script({{d5(6), d5(1)}, std::vector<float>(60, 0.9f)}),
         {"Returning", "On leave", "Missing"}},
        {"leave is open to two",
         {"On leave", "In Service", "In Service"}, script({{d5(6)}, std::vector<float>(60, 0.9f)}),
         {"Returning", "On leave", "Missing"}},
        {"a member still missing blocks a new one",
         {"Missing", "In Service"}, script({{d5(4)}, {0, 0, 0, 0, 0}, {PASS, d10(11)}}),
         {"Missing", "Injured"}},
        {"one who reported back today does not",
         {"Missing", "In Service"}, script({{d5(6)}, {0, 0, 0, 0, 0}, {PASS, d10(9)}}),
         {"Returning", "Missing"}},
        {"one injured at the start blocks injury, though he recovers",
         {"Injured", "In Service"}, script({{d5(6)}, {0, 0, 0, 0, 0, 0, 0}, {PASS, d10(11)}}),
         {"In Service", "In Service"}},
        {"otherwise a member is injured",
         {"In Service", "In Service"}, script({{0, 0, 0, 0, 0, 0, 0}, {PASS, d10(10)}}),
         {"Injured", "In Service"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        statuses(c.start);
        run(c.draws);
        EXPECT_EQ(statusesNow(), c.end);
    }
}

TEST_F(SquadUpdate, OneDeathADayInPassTwoAndTheWingmanIsNamed) {
    statuses({"In Service", "In Service"});
    t.state.GWingmanIndex = 1;
    // Skill 6: round(6r + 1) > 6 needs r of 11/12. Member 2 finds the death
    // test closed, so his 0.92 goes to the leave test.
    run(script({{0, 0.92f, d10(10)}, {0, 0.92f, 0}}));
    // Member 2 passes the first draw of the leave test, but the 0 after it is a d10 of 1, so he
    // stays.
    EXPECT_EQ(statusesNow(), (std::vector<std::string>{"KIA", "In Service"}));
    EXPECT_TRUE(t.state.GSquadDeathToday);
    EXPECT_EQ(t.state.GSquadDeadIndex, 1);
    EXPECT_TRUE(t.state.GWingmanDied);

    statuses({"In Service"});
    run(script({{0, 0.9f, d10(11)}}));  // round(6.4) is not above 6
    EXPECT_EQ(statusesNow(), std::vector<std::string>{"In Service"});
    // Both flags were set by the run above, so the update has to clear them on a day without a
    // death.
    EXPECT_FALSE(t.state.GSquadDeathToday);
    EXPECT_FALSE(t.state.GWingmanDied);
}

TEST_F(SquadUpdate, ClaimsAreLodgedAndFromTheThirdOneResolvedAtEvenOdds) {
    struct Case {
        const char* what;
        std::string entry;
        std::vector<float> draws;  // after the skill draw and the quiet status tests
        std::string line;
        int lodged, confirmed;
    };
    // Half the draws confirm: round(5r + 1) reaches 4 from r = 0.5 on. A claim that is settled
    // leaves the pending ones either way, so 3 becomes 2, and a confirmed one adds a kill. In the
    // fourth case the new claim makes 3 out of 2 before one is confirmed, which brings it back to
    // 2.
    const Case cases[] = {
        {"two pending stay pending", "Lt;A;B;2;0;In Service", {0, 0}, "Lt;A;B;2;0;In Service", 0, 0},
        {"a third is confirmed", "Lt;A;B;3;0;In Service", {0, 0, 0, d5(4)}, "Lt;A;B;2;1;In Service", 0, 1},
        {"or rejected", "Lt;A;B;3;0;In Service", {0, 0, 0, d5(3)}, "Lt;A;B;2;0;In Service", 0, 0},
        {"a new claim makes three", "Lt;A;B;2;0;In Service", {0, d5(6), 0, d5(5)}, "Lt;A;B;2;1;In Service", 1, 1},
        {"too little skill resolves none", "Lt;A;B;3;0;In Service", {0, 0, 0.99f}, "Lt;A;B;3;0;In Service", 0, 0},
        {"on leave a claim is still confirmed", "Lt;A;B;3;0;On leave", {0, d5(6), 0, d5(6)},
         "Lt;A;B;2;1;On leave", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        squad({c.entry});
        run(script({{0}, QUIET_TESTS, c.draws}));
        EXPECT_EQ(t.state.GSquadRoster[1], c.line);
        EXPECT_EQ(t.state.GSquadClaimsLodged, c.lodged > 0);
        EXPECT_EQ(t.state.GSquadKillsConfirmed, c.confirmed > 0);
        // The counts keep their old value on a day without such an event, so they are compared
        // only when one is expected.
        if (c.lodged > 0) EXPECT_EQ(t.state.GSquadClaimsCount, c.lodged);
        if (c.confirmed > 0) EXPECT_EQ(t.state.GSquadKillsCount, c.confirmed);
    }
}

TEST_F(SquadUpdate, AReplacementTakesTheNameOfThe151stClash) {
    // Both last names are taken, one by the leaver and one by member 2, so a search for a free one
    // would have no end without a limit.
    writeData("BritainLastNames.txt", test::crlfLines({"2", "Ball", "Bishop"}));
    squad({"Lt;A;Ball;0;0;KIA", "Lt;B;Bishop;0;0;In Service"});
    // 150 draws of "Ball" clash with the departing member, the 151st clashes with member 2.
    run(script({{d5(5), 0.5f, 0.5f}, std::vector<float>(150, 0.0f), {0.99f, 0.25f}}));
    EXPECT_EQ(t.state.GSquadRoster[1], "Lieutenant;Cecil;Bishop;0;3;In Service");
}

TEST_F(SquadUpdate, TheReplacementsRankAndKillsFollowTheSquadronsClass) {
    struct Case {
        const char* quality;
        std::vector<std::string> ranks;
        std::vector<float> draws;  // rank, first name, last name, kills
        std::string line;
    };
    const std::vector<std::string> six{"2Lt", "Lt", "Capt", "Maj", "LtCol", "Col"};
    // Rank draws of 0.99 and 0 show the ends of the range: an Elite squadron gets the top rank, or
    // the last of a list of two; a Good one starts at the second rank; a Poor one with two ranks
    // stays at the first even with 0.99.
    const Case cases[] = {
        {"Elite", six, {0.99f, 0, 0, 0.5f}, "Col;Albert;Ball;0;6;In Service"},  // 5 + 2 stays below 7
        {"Elite", {"2Lt", "Lt"}, {0.99f, 0, 0, 0}, "Lt;Albert;Ball;0;8;In Service"},
        {"Good", six, {0, 0, 0, 0.99f}, "Lt;Albert;Ball;0;2;In Service"},
        {"Poor", {"2Lt", "Lt"}, {0.99f, 0, 0}, "2Lt;Albert;Ball;0;1;In Service"},  // the draw of 0 clamps to 1
        {"Superb", six, {0, 0, 0}, "2Lt;Albert;Ball;0;1;In Service"},              // an unknown class as "Poor"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        t.state.GSquadronClass = c.quality;
        ranks(c.ranks);
        // The leaver's 4 claims and 9 kills must not pass to his successor.
        squad({"Lt;X;Gone;4;9;KIA"});
        run(script({{d5(6)}, c.draws}));
        EXPECT_EQ(t.state.GSquadRoster[1], c.line);
    }
}

TEST_F(SquadUpdate, NameListsWithoutNamesLeaveTheKilledMemberInPlace) {
    // A count of 0 is a valid list with nobody in it: the replacement is skipped with a note in
    // the log, and the update goes on without a warning box.
    writeData("BritainFirstNames.txt", test::crlfLines({"0"}));
    squad({"Lt;X;Gone;4;9;KIA"});
    run(script({{d5(6)}}));
    EXPECT_EQ(t.state.GSquadRoster[1], "Lt;X;Gone;4;9;KIA");
    EXPECT_FALSE(t.state.GSquadTransferInToday);
    EXPECT_TRUE(t.ui.calls.empty());
    EXPECT_NE(logText().find("??No replacement pilot for position 1: the Britain name lists hold no names"),
              std::string::npos);
}

TEST_F(SquadUpdate, AnEmptySquadOnlyClearsTheEventRecord) {
    squad({});
    SharedState& s = t.state;
    s.GSquadDeathToday = s.GSquadLeaveToday = s.GSquadClaimsLodged = true;
    s.GSquadDeadIndex = s.GSquadRecoveredIndex = 3;
    s.GSquadClaimsCount = 2;
    s.GSquadRoster[1] = "kept";
    run(script({}));
    EXPECT_FALSE(s.GSquadDeathToday || s.GSquadLeaveToday || s.GSquadClaimsLodged);
    EXPECT_EQ(s.GSquadDeadIndex + s.GSquadRecoveredIndex, 0);
    EXPECT_EQ(s.GSquadClaimsCount, 2);  // written only with its flag
    EXPECT_EQ(s.GSquadRoster[1], "kept");
    EXPECT_EQ(t.random.draws(), 0);
}

TEST_F(SquadUpdate, AFailureAnywhereChangesNothing) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::string logged;
    };
    // In the first case the draw of 6 has already replaced member 1 when member 2's kills prove
    // unreadable, so that change must be undone or never have reached the state.
    const Case cases[] = {
        {"kills that are no number, after a replacement",
         [this] { t.state.GSquadKills[2] = "many"; }, "the kills of member 2 is not a number: many"},
        {"no rank file", [this] { std::filesystem::remove_all(dir.path() / "Campaigns/CampaignData/Pilots"); },
         "the file cannot be opened"},
        {"a name list shorter than its count",
         [this] { writeData("BritainLastNames.txt", test::crlfLines({"5", "Ball"})); },
         "the file ends before entry 2"},
        {"a nation that is a path", [this] { t.state.GPlayerNation = "..\\Britain"; },
         "the nation is not a plain name"},
        {"a squad larger than the roster", [this] { t.state.GSquadronPilotsNum = 17; },
         "the squad has 17 members"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        install();
        squad({"Lt;X;Gone;4;9;KIA", "Lt;Y;Here;1;2;In Service"});
        // A run that succeeds clears these two, so finding them unchanged shows that the failed
        // one left the event record alone.
        t.state.GSquadLeaveToday = true;
        t.state.GSquadDeadIndex = 9;
        c.spoil();
        // Taken after spoil(), which changes the state itself in three of the five cases.
        const SharedState before = t.state;
        run(script({{d5(6)}}));
        EXPECT_EQ(t.state.GSquadRoster, before.GSquadRoster);
        EXPECT_EQ(t.state.GSquadLastNames, before.GSquadLastNames);
        EXPECT_EQ(t.state.GSquadStatus, before.GSquadStatus);
        EXPECT_TRUE(t.state.GSquadLeaveToday);
        EXPECT_EQ(t.state.GSquadDeadIndex, 9);
        EXPECT_EQ(boxes(), std::vector<std::string>{"Warning: Problem updating squadron members!"});
        const std::string log = logText();
        EXPECT_NE(log.find("!!Problem updating squadron members, the squad is left as it was: "), std::string::npos);
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        // Without this the next case would find this one's box beside its own.
        t.ui.calls.clear();
        ASSERT_TRUE(t.log.open(dir.path() / "QELLog.txt"));
    }
}

} // namespace
} // namespace qel
