/*
 * Checks the roster text that DutyRoster builds from a small squadron, and the shared state it
 * leaves behind. The fixture fills that state, scripts the random draws and records the texts sent
 * to the roster box, so a test can ask for an exact result. The draws are taken in a fixed order:
 * the chance of an ace flight, then, if aces fly, their number and a pick for each, and last the
 * size of the player's flight. A script in any other order feeds its numbers to the wrong
 * decisions.
 */
#include "campaign/duty_roster.h"

#include "data/aces_file.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace qel {
namespace {

using test::TestContext;

// Keeps its own string of each text, because a string_view need not outlive the call. The length
// of the list tells how often the box was drawn, so an empty list shows that a failed roster left
// it alone.
class RecordingRosterBox : public DutyRosterView {
public:
    void setDutyRosterText(std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

// Draws in the order the roster takes them.
constexpr float ACE_FLIGHT = 0.5f;     // floor(51) > 20: the aces fly
constexpr float NO_ACE_FLIGHT = 0.1f;  // floor(11): they do not

// Must spell the names the fixture puts in GPlayerFirstName and GPlayerLastName, since expected
// rosters are built from it.
const std::string PLAYER = "Arthur Rhys-Davids";

struct Member {
    std::string name;  // "First Last"
    std::string status = "In Service";
};

// Starts from five pilots in service, a rank 2 fighter player and flights allowed. Tests change
// single fields before drawing, so a new default here can alter the expected text of tests that
// rely on the old one.
class DutyRosterTest : public ::testing::Test {
protected:
    DutyRosterTest() {
        SharedState& s = t.state;
        s.GPlayerFirstName = "Arthur";
        s.GPlayerLastName = "Rhys-Davids";
        s.GSquadronRole = "Fighter";
        s.GAircraftFormationFlag = 1;
        s.GAircraftMaxAces = 3;
        s.GRankLevel = 2;
        // Positions count from 1, so 3 makes Keith Muspratt the wingman. PlayerFlight sets
        // GSquadStatus[3] to reach the same man.
        squad({{"Cyril Crowe"}, {"Leonard Barlow"}, {"Keith Muspratt"}, {"Gerald Maxwell"}, {"Cecil Lewis"}}, 3);
    }

    // Writes slots 1 to members.size() and leaves higher slots as they were; GSquadronPilotsNum
    // marks the end of the valid ones. The wingman argument is a position in the same 1-based
    // numbering.
    void squad(const std::vector<Member>& members, int wingman) {
        SharedState& s = t.state;
        s.GSquadronPilotsNum = int(members.size());
        s.GWingmanIndex = wingman;
        for (size_t i = 0; i < members.size(); ++i) {
            const std::string& name = members[i].name;
            // The name needs a space. Without one, find gives npos, space + 1 wraps to 0 and the
            // whole name lands in both fields.
            const size_t space = name.find(' ');
            s.GSquadFirstNames[i + 1] = name.substr(0, space);
            s.GSquadLastNames[i + 1] = name.substr(space + 1);
            s.GSquadStatus[i + 1] = members[i].status;
        }
    }

    // Slots 1.. of the squadron's aces: name and whether he is alive today.
    void aces(const std::vector<std::pair<std::string, bool>>& slots) {
        SharedState& s = t.state;
        // Counts the living only, while a dead ace keeps his slot. Three slots with one man killed
        // give a count of 2, so the count is not the last slot in use.
        s.GSquadAceCount = 0;
        for (size_t i = 0; i < slots.size(); ++i) {
            const std::string& name = slots[i].first;
            const size_t space = name.find(' ');
            s.GSquadAceFirstNames[i + 1] = name.substr(0, space);
            s.GSquadAceLastNames[i + 1] = name.substr(space + 1);
            s.GSquadAceStatus[i + 1] = std::string(slots[i].second ? ACE_ACTIVE_STATUS : ACE_KIA_STATUS);
            if (slots[i].second) ++s.GSquadAceCount;
        }
    }

    // Draws with `draws` and returns the box's text.
    std::string draw(std::vector<float> draws) {
        // The script must be in place before the call, as DutyRoster takes its numbers while it
        // runs.
        t.random.script(std::move(draws));
        EXPECT_TRUE(DutyRoster(t.context, headings, box));
        // The box gathers texts over several draws of one test, so the last is the one just made.
        return box.shown.empty() ? std::string() : box.shown.back();
    }

    TestContext t;
    DutyRosterHeadings headings;
    RecordingRosterBox box;
};

// Flight 1 counts two aces and two wingmen, Flight 2 the three planned pilots and the player, so
// both say 4. Crowe is an ace and a squadron member, and flying with the aces does not take him
// out of the player's flight.
TEST_F(DutyRosterTest, TwoAcesAndTheRankTwoPlayerBetweenHisFlightsPilots) {
    aces({{"Albert Ball", true}, {"Henry Meintjes", true}, {"Cyril Crowe", true}});
    t.state.GFriendlyAirActivity = 2;
    // Aces: the chance, 0.5 x 3 = 1.5 rounds to 2, the first of three, the
    // second of the two left; then floor(2 x 0.5 + 2) = 3 planned.
    const std::string text = draw({ACE_FLIGHT, 0.5f, 0.0f, 0.9f, 0.5f});
    EXPECT_EQ(text,
              "Flight 1  (4 Pilots)\r\n\r\n"
              "Albert Ball\r\nCyril Crowe\r\nand two accompanying wingmen\r\n"
              "\r\n"
              "Flight 2  (4 Pilots)\r\n\r\n"
              "Cyril Crowe\r\n" + PLAYER + " (Player)\r\nKeith Muspratt -- (Wingman)\r\nLeonard Barlow\r\n");
    EXPECT_EQ(t.random.reseeds(), 1);
    const SharedState& s = t.state;
    EXPECT_EQ(s.GNumAcesOnDuty, 2);
    EXPECT_EQ(s.GDutyAceLastNames[1], "Ball");
    EXPECT_EQ(s.GDutyAceLastNames[2], "Crowe");
    EXPECT_EQ(s.GDutyAceLastName, "Crowe");
    // Slot order is not flying order: the wingman takes slot 1 although Crowe flies ahead of the
    // player. The player has no slot, so a flight of 4 has size 3.
    EXPECT_EQ(s.GFlightSize, 3);
    EXPECT_EQ(s.GFlightLastNames[1], "Muspratt");
    EXPECT_EQ(s.GFlightLastNames[2], "Crowe");
    EXPECT_EQ(s.GFlightLastNames[3], "Barlow");

    // Redraws from the state alone, without a context to draw numbers from, so the text must equal
    // the one just made.
    DisplayDutyRoster(t.state, headings, box);
    ASSERT_EQ(box.shown.size(), 2u);
    EXPECT_EQ(box.shown[1], text);
}

// The player's flight without an ace flight: the chance missed, then the
// planned size from floor(activity x r + 2).
struct FlightCase {
    const char* what;
    // Decides the player's place: rank 1 leads, rank 3 has two pilots ahead of him, and a rank
    // beyond the flight's size still leaves him ahead of his wingman.
    int rankLevel;
    int activity;
    float sizeDraw;
    // Goes into GAircraftFormationFlag. With 0 the drawn size has no effect: activity 5 and draw
    // 0.9 would plan floor(6.5) = 6, yet the roster lists two others at most.
    int flightsAllowed;
    std::string wingmanStatus;  // of the wingman at position 3
    std::string role;
    std::string roster;         // what follows the headings
    // Differs from flightSize + 1 when too few are in service: at activity 10 and draw 0.9 the
    // heading says 8, but five members can join, so flightSize is 5.
    int heading;                // pilots the heading counts
    int flightSize;             // GFlightSize afterwards
};

class PlayerFlight : public DutyRosterTest, public ::testing::WithParamInterface<FlightCase> {};

// Overrides the fixture's defaults, then lets the ace chance miss so that the size is the next
// draw. Activity 5 with 0.5 plans floor(4.5) = 4, and the heading adds the player to make 5.
TEST_P(PlayerFlight, ListsThePlayersFlightInFlyingOrder) {
    const FlightCase& c = GetParam();
    SharedState& s = t.state;
    s.GRankLevel = c.rankLevel;
    s.GFriendlyAirActivity = c.activity;
    s.GAircraftFormationFlag = c.flightsAllowed;
    s.GSquadronRole = c.role;
    s.GSquadStatus[3] = c.wingmanStatus;
    const std::string text = draw({NO_ACE_FLIGHT, c.sizeDraw});
    // No aces: the heading's own blank line, then the one between the flights.
    EXPECT_EQ(text, "Flight 1  (" + std::to_string(c.heading) + " Pilots)\r\n\r\n\r\n" + c.roster);
    EXPECT_EQ(s.GFlightSize, c.flightSize);
    EXPECT_EQ(s.GNumAcesOnDuty, 0);
    EXPECT_EQ(s.GAceFlightText, "");
}

// Strings at namespace scope are initialised from top to bottom, so PLAYER has to stay above the
// ones built from it.
const std::string W = "Keith Muspratt -- (Wingman)\r\n";
const std::string ME = PLAYER + " (Player)\r\n";
const std::string LEADER = PLAYER + " (Player - Flight Leader)\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerFlight,
    ::testing::Values(
        FlightCase{"no flights, wingman out", 2, 5, 0.9f, 0, "Injured", "Fighter",
                   ME + "** Wingman Injured **\r\n", 1, 0},
        FlightCase{"no flights, wingman in", 2, 5, 0.9f, 0, "In Service", "Fighter",
                   "Cyril Crowe\r\n" + ME + W, 3, 2},
        FlightCase{"rank 1 leads", 1, 2, 0.5f, 1, "In Service", "Fighter",
                   LEADER + W + "Cyril Crowe\r\nLeonard Barlow\r\n", 4, 3},
        FlightCase{"rank above the flight", 5, 2, 0.5f, 1, "In Service", "Fighter",
                   "Cyril Crowe\r\nLeonard Barlow\r\n" + ME + W, 4, 3},
        FlightCase{"rank between", 3, 5, 0.5f, 1, "In Service", "Fighter",
                   "Cyril Crowe\r\nLeonard Barlow\r\n" + ME + W + "Gerald Maxwell\r\n", 5, 4},
        FlightCase{"wingman injured, slot 1 takes the first placed", 3, 2, 0.5f, 1, "Injured", "Fighter",
                   "Cyril Crowe\r\nLeonard Barlow\r\n" + ME + "** Wingman Injured **\r\nGerald Maxwell\r\n", 4, 3},
        FlightCase{"fewer in service than planned", 1, 10, 0.9f, 1, "In Service", "Fighter",
                   LEADER + W + "Cyril Crowe\r\nLeonard Barlow\r\nGerald Maxwell\r\nCecil Lewis\r\n", 8, 5},
        FlightCase{"a bomber flight is at most 4", 1, 10, 0.9f, 1, "In Service", "Bomber",
                   LEADER + W + "Cyril Crowe\r\nLeonard Barlow\r\nGerald Maxwell\r\n", 5, 4},
        FlightCase{"activity 0 plans 2", 1, 0, 0.9f, 1, "Injured", "Fighter",
                   LEADER + "** Wingman Injured **\r\nCyril Crowe\r\nLeonard Barlow\r\n", 3, 2}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores here, and the names must be unique.
        // "rank 1 leads" becomes "rank_1_leads".
        std::string name = info.param.what;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// Three are planned and the wingman is passed over, so Crowe, Barlow and Maxwell fill slots 1, 2
// and 3.
TEST_F(DutyRosterTest, WingmanOutOfServiceLeavesTheFirstPlacedInSlotOne) {
    t.state.GSquadStatus[3] = "Injured";
    t.state.GRankLevel = 1;
    t.state.GFriendlyAirActivity = 2;
    draw({NO_ACE_FLIGHT, 0.5f});
    EXPECT_EQ(t.state.GFlightLastNames[1], "Crowe");
    EXPECT_EQ(t.state.GFlightLastNames[3], "Maxwell") << "the wingman at position 3 is never placed";
}

// With one man the wingman and one on leave, exactly the three needed remain. Cecil Lewis at
// position 5 must be found, so a search that ended one position early would fail here.
TEST_F(DutyRosterTest, PassesTakeEveryMemberInRosterOrderAndTheSecondGoesOnWhereTheFirstStopped) {
    // The wingman first and in service: position 2 is still the first placed,
    // the last position is reachable, and the out-of-service and the wingman are skipped.
    squad({{"Keith Muspratt"}, {"Cyril Crowe"}, {"Leonard Barlow", "On leave"}, {"Gerald Maxwell"}, {"Cecil Lewis"}},
          1);
    t.state.GRankLevel = 2;
    t.state.GFriendlyAirActivity = 5;
    // floor(5 x 0.5 + 2) = 4, 3 besides the wingman.
    const std::string text = draw({NO_ACE_FLIGHT, 0.5f});
    EXPECT_EQ(text, "Flight 1  (5 Pilots)\r\n\r\n\r\nCyril Crowe\r\n" + ME +
                        "Keith Muspratt -- (Wingman)\r\nGerald Maxwell\r\nCecil Lewis\r\n");
    EXPECT_EQ(t.state.GFlightSize, 4);
}

// GAircraftMaxAces 3, three aces alive: r x 3 rounded, halves to even.
TEST_F(DutyRosterTest, AcesOnDutyRoundTheDrawHalfToEven) {
    aces({{"Albert Ball", true}, {"Henry Meintjes", true}, {"Cyril Crowe", true}});
    // The products are 0.3, 1.5, 2.4 and 2.7.
    const std::pair<float, int> cases[] = {{0.1f, 0}, {0.5f, 2}, {0.8f, 2}, {0.9f, 3}};
    for (const auto& [r, expected] : cases) {
        SCOPED_TRACE(r);
        // Six values cover the largest case: the chance, the number, three picks and the flight
        // size.
        const std::string text = draw({ACE_FLIGHT, r, 0.0f, 0.0f, 0.0f, 0.0f});
        EXPECT_EQ(t.state.GNumAcesOnDuty, expected);
        // Without aces Flight 1 is the player's own. A size draw of 0.0 plans floor(activity x 0 +
        // 2) = 2 whatever the activity, which makes 3 with him.
        const std::string first = expected ? "Flight 1  (" + std::to_string(expected + 2) + " Pilots)" : "Flight 1  (3";
        EXPECT_EQ(text.rfind(first, 0), 0u) << text;
        EXPECT_EQ(text.find("Flight 2") != std::string::npos, expected > 0);
        EXPECT_EQ(text.find("accompanying") != std::string::npos, expected > 0);
    }
}

TEST_F(DutyRosterTest, OnlyDistinctLivingAcesFlyAndTheirNumberIsCappedAtThoseAlive) {
    // Slot 1 killed; GSquadAceCount claims three, but two are alive.
    aces({{"Albert Ball", false}, {"Leonard Barlow", true}, {"Cecil Lewis", true}});
    // Set by hand, because aces() has just counted 2.
    t.state.GSquadAceCount = 3;
    // 0.9 x 3 rounds to 3; every pick draws the first ace left.
    const std::string text = draw({ACE_FLIGHT, 0.9f, 0.0f, 0.0f, 0.0f, 0.5f});
    EXPECT_EQ(t.state.GNumAcesOnDuty, 2);
    // Compares only the text ahead of Flight 2, so the player's flight does not matter here.
    EXPECT_EQ(text.substr(0, text.find("\r\n\r\nFlight 2")),
              "Flight 1  (4 Pilots)\r\n\r\nLeonard Barlow\r\nCecil Lewis\r\nand two accompanying wingmen");
}

TEST_F(DutyRosterTest, NoAceFlightWithoutLivingAcesOrWithoutFlights) {
    aces({{"Albert Ball", false}});
    draw({ACE_FLIGHT, 0.9f, 0.5f});
    EXPECT_EQ(t.state.GNumAcesOnDuty, 0);

    aces({{"Henry Meintjes", true}});
    // The ace is alive now and the chance is met again, so the missing flights alone keep him on
    // the ground.
    t.state.GAircraftFormationFlag = 0;
    draw({ACE_FLIGHT, 0.9f, 0.5f});
    EXPECT_EQ(t.state.GNumAcesOnDuty, 0);
    EXPECT_EQ(t.state.GAceFlightText, "");
}

TEST_F(DutyRosterTest, ADamagedWingmanPositionStopsTheDrawAndKeepsTheBox) {
    t.state.GWingmanIndex = 0;
    // Scripts directly, since draw() expects DutyRoster to succeed.
    t.random.script({NO_ACE_FLIGHT, 0.5f});
    EXPECT_FALSE(DutyRoster(t.context, headings, box));
    EXPECT_TRUE(box.shown.empty());
    ASSERT_EQ(t.ui.texts("messageBox").size(), 1u);
    EXPECT_EQ(t.ui.texts("messageBox")[0], "DutyRoster Errors: GNumAcesOnDuty 0 OnDutyCheck:0 C=4");
}

} // namespace
} // namespace qel
