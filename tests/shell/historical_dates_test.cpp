/*
 * Checks the end-of-war test made on the campaign date, and the default aircraft picked for quick
 * combat. The date tests write day, month and year into the shared state, run CheckHistoricalDates
 * on a context whose user interface records its calls, then read back the flag, the date and the
 * page. Pages and state last for a whole test, so a test that runs the check repeatedly has to
 * clear the pages itself. The aircraft test needs no context, only a fresh SharedState for each
 * nation.
 */
#include "shell/historical_dates.h"

#include "support/test_context.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qel {
namespace {

class HistoricalDates : public ::testing::Test {
protected:
    void SetUp() override {
        s.GPlayerRank = "Lieutenant";
        s.GPlayerFirstName = "Arthur";
        s.GPlayerLastName = "Wendover";
        s.GPlayerNation = "Britain";
    }
    void setDate(int day, int month, int year) {
        s.GDay = day;
        s.GMonth = month;
        s.GYear = year;
    }
    test::TestContext t;
    // Bound to a member of t, so it must stay declared after t: members are initialised in
    // declaration order.
    SharedState& s = t.state;
};

TEST_F(HistoricalDates, DayBeforeArmisticeChangesNothing) {
    // Starts as true so that the false below proves the check writes the flag on early dates too.
    s.GWarOver = true;
    setDate(10, 11, 1918);
    CheckHistoricalDates(t.context);
    EXPECT_FALSE(s.GWarOver);
    EXPECT_TRUE(t.ui.calls.empty());
    EXPECT_EQ(s.GDay, 10);
}

TEST_F(HistoricalDates, OnOrAfterArmisticeShowsThePageAndResetsTheDate) {
    struct Date {
        int day, month, year;
    };
    // 5/12/1918 has a smaller day than the 11th and 2/3/1919 a smaller day and month, so comparing
    // the fields one by one would miss them. The repeated last date shows that the page comes up
    // again even when the war is already over.
    for (Date d : {Date{11, 11, 1918}, Date{5, 12, 1918}, Date{2, 3, 1919}, Date{11, 11, 1918}}) {
        SCOPED_TRACE(std::to_string(d.day) + "/" + std::to_string(d.month) + "/" + std::to_string(d.year));
        t.ui.pages.clear();
        setDate(d.day, d.month, d.year);
        CheckHistoricalDates(t.context);
        EXPECT_TRUE(s.GWarOver);
        EXPECT_EQ(s.GDay, 11);
        EXPECT_EQ(s.GMonth, 11);
        EXPECT_EQ(s.GYear, 1918);
        ASSERT_EQ(t.ui.pages.size(), 1u);
        const InformationPage& page = t.ui.pages[0];
        EXPECT_EQ(page.mode, PageMode::Picture);
        EXPECT_EQ(page.picture, "Armistice");
        EXPECT_EQ(page.heading, "SQUADRON DEBRIEF");
        EXPECT_EQ(page.text1, "Lieutenant Arthur Wendover the War has Ended 11th November 1918 - Armistice has been "
                              "signed!\r\nEnlist or Select another Pilot!");
        EXPECT_EQ(page.text2, "");
    }
}

TEST_F(HistoricalDates, GermanPilotGetsTheGermanHeadingAndTheSamePicture) {
    s.GPlayerNation = "Germany";
    setDate(12, 11, 1918);
    CheckHistoricalDates(t.context);
    ASSERT_EQ(t.ui.pages.size(), 1u);
    EXPECT_EQ(t.ui.pages[0].heading, "JAGDSTAFFEL DEBRIEF");
    EXPECT_EQ(s.GPageTitle, "JAGDSTAFFEL DEBRIEF");
    EXPECT_EQ(t.ui.pages[0].picture, "Armistice");
}

// Only the page call throws; other calls are still recorded, which lets the test see the error box
// that follows.
class FailingPageUi : public test::RecordingUi {
public:
    PageAnswer informationPage(const InformationPage&) override { throw std::runtime_error("no page"); }
};

TEST_F(HistoricalDates, PageFailureReportsAndKeepsTheDate) {
    FailingPageUi ui;
    AppContext context = t.context;
    // Positional initialisation: the same parts in the order AppContext declares them, with only
    // the user interface exchanged.
    AppContext failing{context.state, context.settings, context.registry, context.clock, context.random, ui,
                       context.keys,  context.process,  context.sound,    context.log};
    setDate(1, 1, 1919);
    CheckHistoricalDates(failing);
    EXPECT_TRUE(s.GWarOver);
    // The flag is set before the page is shown and the date is reset after it, so a page that
    // throws leaves 1919 in place.
    EXPECT_EQ(s.GYear, 1919);
    ASSERT_EQ(ui.calls.size(), 1u);
    EXPECT_EQ(ui.calls[0].kind, "messageBox");
    EXPECT_EQ(ui.calls[0].text, "HistoricalDatesError!");
    EXPECT_EQ(ui.calls[0].icon, BoxIcon::Critical);
}

TEST(QuickCombatCraft, DefaultsFollowThePilotsSide) {
    struct Case {
        const char* nation;
        const char* enemy;
        const char* bomber;
        const char* escort;
    };
    const Case cases[] = {
        {"Germany", "SE5a Hispano-Suiza", "RE_QC1", "Alb_DIII_early_QC1"},
        {"Britain", "Albatros DIII", "hannover_QC1", "Se5a_QC1"},
        {"France", "Albatros DIII", "hannover_QC1", "Se5a_QC1"},
        {"germany", "Albatros DIII", "hannover_QC1", "Se5a_QC1"},  // compared exactly
        {"", "Albatros DIII", "hannover_QC1", "Se5a_QC1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nation);
        // A new state for each nation, so a value left by the case before cannot pass for a
        // result.
        SharedState s;
        s.GPlayerNation = c.nation;
        QCCraftSetup(s);
        EXPECT_EQ(s.GEnemyCraft, c.enemy);
        EXPECT_EQ(s.GQCEnemyBomberModel, c.bomber);
        EXPECT_EQ(s.GQCBomberEscortModel, c.escort);
    }
}

} // namespace
} // namespace qel
