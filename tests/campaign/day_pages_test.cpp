/*
 * Checks the texts of the pages shown between missions and what showing them does to shared state.
 * Events are flags in the state, with a roster place or a count beside them; the text functions
 * turn them into lines, and the page functions wrap the lines with a heading and picture chosen by
 * nation. Some flags are cleared once told, so several tests call a function twice to see that the
 * news is not repeated. The choice of a new wingman is driven by scripted random values.
 */
#include "campaign/day_pages.h"

#include "data/mission_brief_state.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qel {
namespace {

// Names the member in roster place 1, so tests that expect this line set GSquadMissingIndex to 1.
const std::string MISSING_LINE = "\r\nWe regret to announce that Lt John Smith did not return from his last flight, "
                                 "we all hope to hear word of his whereabouts soon. ";
// Intel text always starts with this head in these tests; the quiet ground and air sentences that
// follow it are interchangeable with battle and air war reports.
const std::string INTEL_HEAD = "\r\n\r\nCURRENT STATUS FROM INTEL:\r\n\r\n";
const std::string QUIET_GROUND =
    " Currently the ground war on the front is quiet apart from minor barrages and exchange of small arms fire.";
const std::string QUIET_AIR =
    " Be on constant alert at all times, the enemy have been reportedly quite active in the air over our sector.";

class DayPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SharedState& s = t.state;
        s.GPlayerNation = "Britain";
        s.GPlayerFirstName = "Arthur";
        s.GPlayerLastName = "Rhys Davids";
        s.GPlayerRank = "Lieutenant";
        s.GDateText = "16 May 1917";
        s.GClockText = "7h05";
        s.GSquadronRegion = "Flanders";
        // The squad counts 12 members although 16 places are filled below. Places 13 to 16 have
        // names but lie beyond the squad, which the wingman tests depend on.
        s.GSquadronPilotsNum = 12;
        s.GWingmanIndex = 3;
        // Roster places count from 1, so the empty first entry only pads the array and last[i]
        // belongs to place i.
        const char* last[] = {"", "Smith", "Jones", "Brown", "Ball", "Bowman", "Maybery", "Hoidge", "Crowe",
                              "Barlow", "Lewis", "Muspratt", "Melville", "Knaggs", "Leach", "Meintjes", "Coote"};
        for (size_t i = 1; i <= 16; ++i) {
            s.GSquadRanks[i] = "Lt";
            s.GSquadFirstNames[i] = "John";
            s.GSquadLastNames[i] = last[i];
            // Nobody is fit by default. A test names the fit members with inService, so the
            // candidates for wingman are exactly those it lists.
            s.GSquadStatus[i] = "KIA";
        }
    }
    // Adds to the fit members without resetting the others, so a second call in one test extends
    // the first.
    void inService(std::initializer_list<int> places) {
        for (int p : places) t.state.GSquadStatus[static_cast<size_t>(p)] = "In Service";
    }

    test::TestContext t;
};

TEST_F(DayPagesTest, SameDayTellsTheSquadNewsOrNothing) {
    SharedState& s = t.state;
    // With no event to tell there is no page at all, and nullopt lets the caller distinguish that
    // from a page that was closed.
    EXPECT_EQ(showSquadronInformationPage(t.context), std::nullopt);
    EXPECT_TRUE(t.ui.pages.empty());

    s.GSquadMissingToday = true;
    s.GSquadMissingIndex = 1;
    s.GSquadClaimsLodged = true;
    s.GSquadClaimsCount = 2;
    s.GSquadDeathToday = true;  // not told on this page
    s.GSquadDeadIndex = 5;
    EXPECT_EQ(showSquadronInformationPage(t.context), PageWait::Closed);
    ASSERT_EQ(t.ui.pages.size(), 1u);
    EXPECT_EQ(t.ui.pages[0].heading, "SQUADRON INFORMATION");
    EXPECT_EQ(t.ui.pages[0].picture, "Transfer");
    // The missing member comes before the claims, and the death set above leaves no trace in this
    // text; it is told by the morning text instead.
    EXPECT_EQ(t.ui.pages[0].text1,
              MISSING_LINE +
                  "\r\n2 claims have been lodged by your squadmates - see the duty board for more details! ");
}

TEST_F(DayPagesTest, EveryEventHasItsLineForEitherDay) {
    SharedState& s = t.state;
    s.GSquadMissingToday = s.GSquadInjuryToday = s.GSquadTransferInToday = s.GSquadReturnedToday = true;
    s.GSquadClaimsLodged = s.GSquadKillsConfirmed = true;
    // Place 16 is beyond the squad of 12, yet its member is named: event lines look the place up
    // in the roster and are not bound by the squad's size.
    s.GSquadMissingIndex = 1, s.GSquadInjuredIndex = 2, s.GSquadTransferInIndex = 16, s.GSquadReturnedIndex = 4;
    s.GSquadClaimsCount = 3, s.GSquadKillsCount = 1;
    // These two lines are the same for either kind of day. The count is inserted as it is, so a
    // count of 1 still reads "1 kills".
    const std::string tail =
        "\r\n3 claims have been lodged by your squadmates - see the duty board for more details! "
        "\r\n1 kills by your squadmates have been confirmed by the home office - see the duty board for more details! ";
    EXPECT_EQ(squadEventLines(s, DayKind::SameDay),
              MISSING_LINE +
                  "\r\nLt John Jones sustained light injuries in the last sortie, and he will be out of action for a while. "
                  "\r\nLt John Coote has transferred in. "
                  "\r\nLt John Ball has reported back after being missing for some time." + tail);
    // Built from the same state as the text before, and the transfer is still listed.
    // squadEventLines therefore leaves the flags alone; clearing them is left to the functions
    // that show or compose a page.
    EXPECT_EQ(squadEventLines(s, DayKind::NewDay),
              MISSING_LINE +
                  "\r\nLt John Jones sustained light injuries today, and he will be out of action for a while. "
                  "\r\nLt John Coote transferred in today. "
                  "\r\nLt John Ball reported back after being missing for some time." + tail);
}

TEST_F(DayPagesTest, AMemberWhoTransferredInIsAnnouncedOnce) {
    SharedState& s = t.state;
    s.GSquadTransferInToday = true;
    s.GSquadTransferInIndex = 6;
    ASSERT_EQ(showSquadronInformationPage(t.context), PageWait::Closed);
    EXPECT_EQ(t.ui.pages.back().text1, "\r\nLt John Maybery has transferred in. ");
    // Telling the transfer uses it up. It was the only event, so the next call finds nothing and
    // shows no page.
    EXPECT_FALSE(s.GSquadTransferInToday);
    EXPECT_EQ(showSquadronInformationPage(t.context), std::nullopt);

    // Raised again because the page above cleared it; the morning text must clear it in the same
    // way.
    s.GSquadTransferInToday = true;
    // The empty callback is enough here, as no wingman died and so none has to be redrawn.
    EXPECT_NE(composeMorningText(t.context, {}).find("Maybery transferred in today"), std::string::npos);
    EXPECT_FALSE(s.GSquadTransferInToday);
}

TEST_F(DayPagesTest, AKilledWingmanIsReplacedByAFitMemberOfTheSquad) {
    SharedState& s = t.state;
    // Both flags are needed for a replacement: the death supplies the line, and GWingmanDied turns
    // it into the wingman's. The place 3 matches GWingmanIndex from the fixture.
    s.GSquadDeathToday = s.GWingmanDied = true;
    s.GSquadDeadIndex = 3;
    inService({3, 9, 14});  // 3 is the old wingman; 14 lies beyond the squad of 12
    // Draws: 16 (beyond), 3 (the old one), 14 (beyond the squad), 2 (killed), then 9.
    t.random.script({1.0f - 1e-6f, 2.0f / 15, 13.0f / 15, 1.0f / 15, 8.0f / 15});
    int redraws = 0;
    const std::string text = composeMorningText(t.context, [&] { ++redraws; });
    EXPECT_EQ(text, "A new day has dawned.... it is now 16 May 1917 at 7h05. The War continues unabated. "
                    "\r\nYour Wingman Lt John Brown died in combat today. "
                    "\r\nYour replacement Wingman is Lt John Barlow. ");
    EXPECT_EQ(s.GWingmanIndex, 9);
    // The callback runs once for the change of wingman, not once for each of the five draws.
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(t.random.draws(), 5);
}

TEST_F(DayPagesTest, WithNoMemberLeftInServiceTheOldWingmanIndexStays) {
    SharedState& s = t.state;
    s.GSquadDeathToday = s.GWingmanDied = true;
    s.GSquadDeadIndex = 3;
    inService({3, 13});  // only the old wingman and a place beyond the squad
    int redraws = 0;
    EXPECT_EQ(composeMorningText(t.context, [&] { ++redraws; }),
              "A new day has dawned.... it is now 16 May 1917 at 7h05. The War continues unabated. "
              "\r\nYour Wingman Lt John Brown died in combat today. ");
    EXPECT_EQ(s.GWingmanIndex, 3);
    EXPECT_EQ(redraws, 0);
    // No value was drawn, so the lack of a candidate is found before drawing starts. A loop that
    // only drew until it met someone fit would never end here.
    EXPECT_EQ(t.random.draws(), 0);

    // A draw that never meets the one fit member still ends, with him.
    inService({11});
    // This value does not pick place 11. The function has to stop drawing by itself and then
    // return the remaining candidate.
    t.random.script({0.5f});
    EXPECT_EQ(drawNewWingman(s, t.random), 11);
}

TEST_F(DayPagesTest, AnotherMembersDeathIsToldWithoutAReplacement) {
    SharedState& s = t.state;
    s.GSquadDeathToday = true;
    s.GSquadDeadIndex = 10;
    // A fit member is available, so the missing replacement line comes from GWingmanDied being
    // false and not from a lack of candidates.
    inService({5});
    EXPECT_EQ(composeMorningText(t.context, {}),
              "A new day has dawned.... it is now 16 May 1917 at 7h05. The War continues unabated. "
              "\r\nSadly Lt John Lewis died in combat. ");
    // The wingman at place 3 keeps his post, since the dead member was at place 10.
    EXPECT_EQ(s.GWingmanIndex, 3);
}

TEST_F(DayPagesTest, APromotionComesAfterTheSquadLinesAndBeforeTheIntel) {
    SharedState& s = t.state;
    s.GSquadKillsConfirmed = true;
    s.GSquadKillsCount = 1;
    // The promotion text prints the rank found in the state, so the new rank has to be set before
    // the lines are built.
    s.GPlayerRank = "Captain";
    // The parts are joined by hand to pin down how their line breaks meet. The nullopt goes with a
    // text that has no replacement line.
    const std::string page = morningText(s, std::nullopt) + promotionLines(s) + intelSection(s);
    EXPECT_EQ(page,
              "A new day has dawned.... it is now 16 May 1917 at 7h05. The War continues unabated. "
              "\r\n1 kills by your squadmates have been confirmed by the home office - see the duty board for more details! "
              "\r\n\r\n\r\nCongratulations Arthur Rhys Davids you have been promoted to Captain" +
                  INTEL_HEAD + QUIET_GROUND + QUIET_AIR + "\r\nGood Luck and Godspeed.");
}

TEST_F(DayPagesTest, IntelTellsTheGroundAndAirWar) {
    struct Case {
        const char* name;
        std::string nation, squadronRegion;
        bool battle;
        std::string battleRegion;
        bool airWar;
        std::string expected;
    };
    // Shared by both battle cases. What follows it depends on whether the battle's region is the
    // squadron's own.
    const std::string arras = " The battle of Arras is still raging on in the ";
    // The first case sets battle and air war in England and still gets the rest text, so being a
    // British squadron there outranks both. The French squadron in England gets the ordinary front
    // report: region alone is not enough. The last case shows that a German pilot changes only the
    // closing line.
    const std::vector<Case> cases = {
        {"British squadron in England", "Britain", "England", true, "England", true,
         " We are currently enjoying a well deserved break back in ol' blighty. We now have a chance to freshen up our "
         "tactics, fly routine patrols and repair our battered craft.\r\nGood Luck and Godspeed."},
        {"French squadron in England", "France", "England", false, "", false,
         QUIET_GROUND + QUIET_AIR + "\r\nGood Luck and Godspeed."},
        {"battle in the squadron's region", "Britain", "Flanders", true, "Flanders", true,
         arras + "Flanders region, and we are bearing the brunt of it in our sector! Be extremely careful out there, "
                 "be on the alert for machine gunners and ground units: never fly low for too long over a raging "
                 "battle. Things remain busy in our air sector and the airwar has been dubbed Bloody April."
                 "\r\nGood Luck and Godspeed."},
        {"battle elsewhere", "USA", "Verdun", true, "Flanders", false,
         arras + "Flanders region. Our sector fortunately remains relatively quiet on the ground, apart from the "
                 "minor skirmishes and occasional barrages, but be careful out there!" + QUIET_AIR +
             "\r\nGood Luck and Godspeed."},
        {"German pilot", "Germany", "Flanders", false, "", true,
         QUIET_GROUND + " Things remain busy in our air sector and the airwar has been dubbed Bloody April."
                        "\r\nViel Gleuck!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SharedState& s = t.state;
        s.GPlayerNation = c.nation;
        s.GSquadronRegion = c.squadronRegion;
        s.GBattleOn = c.battle;
        // The names stay filled even when the flags are false, so a quiet report shows that the
        // flags decide and not whether a name is present.
        s.GBattleName = "Arras";
        s.GBattleRegion = c.battleRegion;
        s.GAirWarOn = c.airWar;
        s.GAirWarName = "Bloody April";
        EXPECT_EQ(intelSection(s), INTEL_HEAD + c.expected);
    }
}

TEST_F(DayPagesTest, WelcomeTextsAndWhatTheyClear) {
    SharedState& s = t.state;
    MissionBriefState brief;
    brief.NewFieldName = "Bekesbourne";
    // Two reasons for a special text hold at once. The move to England wins the first time; once
    // showing the page has cleared it, the same state yields the bad weather text.
    s.GMovedToEngland = true;
    s.GFlightsPossible = false;
    EXPECT_EQ(showWelcomePage(t.context, brief), PageWait::Closed);
    EXPECT_EQ(t.ui.pages.back().heading, "WELCOME!");
    EXPECT_EQ(t.ui.pages.back().text1, "Welcome to Bekesbourne! You are now based in England!");
    EXPECT_FALSE(s.GMovedToEngland);
    EXPECT_EQ(welcomeText(s, brief),
              "Welcome to Bekesbourne! Because of the bad weather we had to travel by road - our aircraft will be "
              "delivered by truck tomorrow!");
    s.GFlightsPossible = true;
    // With neither reason left, the greeting stands alone.
    EXPECT_EQ(welcomeText(s, brief), "Welcome to Bekesbourne!");

    // Both absences are added up: 14 days in hospital and 2 in captivity give the 16 days that
    // both welcome pages report.
    s.GHospitalDays = 14;
    s.GCaptivityDays = 2;
    s.GDay = 3, s.GMonth = 6, s.GYear = 1917;
    // The literal is split because a hex escape takes in every hex digit that follows; unsplit,
    // the next "e" would become part of the escape.
    s.GHomeField = "Estr\xe9" "e-Blanche";
    s.GOutcomeInjured = s.GOutcomeEscaped = s.GReturnFromAbsence = true;
    EXPECT_EQ(showHospitalWelcomeBackPage(t.context), PageWait::Closed);
    EXPECT_EQ(t.ui.pages.back().heading, "CURRENT STATUS");
    EXPECT_EQ(t.ui.pages.back().text1, "Welcome back : Time has advanced by 16 days!\r\n Current date is 3/6/1917"
                                       "\r\n Your Squad is based at: Estr\xe9" "e-Blanche");
    EXPECT_FALSE(s.GOutcomeInjured);
    EXPECT_FALSE(s.GReturnFromAbsence);
    // Each page clears its own reason. The hospital page ends the injury and the absence but
    // leaves the escape for its own page below.
    EXPECT_TRUE(s.GOutcomeEscaped);

    // Raised again because the hospital page cleared it, so the escape page can be seen to clear
    // it too.
    s.GReturnFromAbsence = true;
    EXPECT_EQ(showEscapeWelcomeBackPage(t.context), PageWait::Closed);
    EXPECT_EQ(t.ui.pages.back().heading, "INFORMATION");
    // The same days and home field as on the hospital page, but without the current date.
    EXPECT_EQ(t.ui.pages.back().text1,
              "Welcome back : Time has advanced by 16 days!\r\n Your Squad is based at: Estr\xe9" "e-Blanche");
    EXPECT_FALSE(s.GOutcomeEscaped);
    EXPECT_FALSE(s.GReturnFromAbsence);
}

TEST_F(DayPagesTest, AGermanPilotGetsGermanHeadingsAndPicture) {
    t.state.GPlayerNation = "Germany";
    const std::pair<DayPage, const char*> expected[] = {
        {DayPage::Welcome, "WILKOMMEN!"},
        {DayPage::SquadronInformation, "JAGDSTAFFEL INFOMATIONEN"},
        {DayPage::Morning, "NEUER TAG"},
        {DayPage::HospitalWelcomeBack, "GEGENWAERTIGE STATUS"},
        {DayPage::EscapeWelcomeBack, "INFORMATIONEN"},
    };
    for (const auto& [page, heading] : expected) {
        SCOPED_TRACE(heading);
        // Left over as if an earlier page had been closed. The check at the end shows that the
        // flag is lowered again, so it cannot be mistaken for the answer to this page.
        t.state.GPageClosed = true;
        showDayPage(t.context, page, "body");
        EXPECT_EQ(t.ui.pages.back().heading, heading);
        EXPECT_EQ(t.state.GPageTitle, heading);
        EXPECT_EQ(t.ui.pages.back().picture, "TransferG");
        EXPECT_EQ(t.ui.pages.back().mode, PageMode::Picture);
        EXPECT_EQ(t.ui.pages.back().text1, "body");
        EXPECT_FALSE(t.state.GPageClosed);
    }
}

TEST_F(DayPagesTest, APageWaitEndsClosedOrGone) {
    // The two answers differ in the third value only, and that alone turns the result from Closed
    // to Gone.
    t.ui.pageAnswers = {PageAnswer{true, false, false}, PageAnswer{true, false, true}};
    EXPECT_EQ(showDayPage(t.context, DayPage::Morning, "a"), PageWait::Closed);
    EXPECT_EQ(showDayPage(t.context, DayPage::Morning, "b"), PageWait::Gone);
}

TEST_F(DayPagesTest, AnEventNamingNoRosterPlaceIsCaughtBeforeAnyText) {
    SharedState& s = t.state;
    // The indices are untouched here. Without an event flag they are not looked at, so their
    // values do not matter.
    EXPECT_TRUE(squadEventIndicesValid(s));
    s.GSquadClaimsLodged = true;  // a count, not a place
    s.GSquadClaimsCount = 0;
    EXPECT_TRUE(squadEventIndicesValid(s));
    // The values on either side of the valid range: places run from 1 to 50, so 0 and 51 both name
    // nobody.
    for (int bad : {0, 51}) {
        s.GSquadInjuryToday = true;
        s.GSquadInjuredIndex = bad;
        EXPECT_FALSE(squadEventIndicesValid(s));
        // Calling the text function anyway throws, so a caller is expected to ask
        // squadEventIndicesValid first.
        EXPECT_THROW(squadEventLines(s, DayKind::SameDay), std::out_of_range);
        // Lowered before the death is tried, so each kind of event is judged by itself and one bad
        // index cannot hide behind the other.
        s.GSquadInjuryToday = false;
        s.GSquadDeathToday = true;
        s.GSquadDeadIndex = bad;
        EXPECT_FALSE(squadEventIndicesValid(s));
        s.GSquadDeathToday = false;
    }
    s.GSquadInjuryToday = true;
    // The last valid place, which together with 51 above fixes the upper limit exactly.
    s.GSquadInjuredIndex = 50;
    EXPECT_TRUE(squadEventIndicesValid(s));
}

} // namespace
} // namespace qel
