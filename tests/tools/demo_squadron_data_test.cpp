/*
 * Reads squadrons, aircraft and nations from an enciphered demo install through the program's own
 * readers and checks that the data fit together. Each test gets a fresh install from the fixture,
 * sets the player's nation or squadron in the shared state and calls the readers, which leave
 * their results and error flags there. The order matters: the period reader supplies the aircraft
 * model that the aircraft readers then look up. The long test walks month by month through twelve
 * squadrons; the short one checks who fights whom.
 */
#include "data/aircraft_files.h"
#include "data/flight_aircraft.h"
#include "data/key_base.h"
#include "data/nations.h"
#include "data/squadron_aircraft.h"
#include "data/squadron_office_view.h"
#include "data/squadron_period.h"
#include "demo_tree.h"
#include "encipher_step.h"

#include "demo_install_fixture.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace qel {
namespace {

// The readers need a view to write to, but these tests judge only the shared state, so the texts
// are dropped.
class NullOfficeView : public SquadronOfficeView {
public:
    void setPlayerID(std::string_view) override {}
    void setCurrentNationHeading(std::string_view) override {}
    void setSquadAceCraft(std::string_view) override {}
    void setSquadronStatus(std::string_view) override {}
    void setAirfieldName(std::string_view) override {}
    void setAircraftName(std::string_view) override {}
    void setRegionOfOps(std::string_view) override {}
};

// The demo install as the builder makes it, read through the program's readers.
class DemoSquadronData : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running on a half-built install.
    void SetUp() override {
        ASSERT_TRUE(test::installDemo(dir, t));
        ASSERT_TRUE(t.log.open(dir.path() / "QELLog.txt"));
    }
    // Declared before the context and so destroyed after it: the folder outlives the context that
    // has its log open there.
    test::TempDir dir;
    test::TestContext t;
    NullOfficeView office;
};

// The models of a nation's base aircraft file, without its packs.
std::set<std::string> baseFileModels(test::TestContext& t, const std::string& nation) {
    std::set<std::string> models;
    // The 0 asks for the base file alone. Each record's model is its second line, and returning
    // Next carries the scan on to the last record.
    const RecordFileScan scan = scanRecordFileQuietly(t.context, aircraftFileRequest(t.state.GCampaignDataDir, nation, 0),
                                                      [&](const std::vector<std::string>& lines, int) {
                                                          models.insert(lines[1]);
                                                          return RecordStep::Next;
                                                      });
    EXPECT_TRUE(scan.ok()) << nation << ": " << scan.detail;
    return models;
}

TEST_F(DemoSquadronData, EverySquadronFliesAKnownAircraftThroughItsWholeHistory) {
    struct Squadron {
        const char* file;
        const char* nation;
    };
    const Squadron squadrons[] = {
        {"56Sqn", "Britain"},   {"46Sqn", "Britain"},        {"55Sqn", "Britain"},   {"Jasta11", "Germany"},
        {"JastaBoelcke", "Germany"}, {"Bogohl3", "Germany"}, {"Bogohl4", "Germany"}, {"SPA3", "France"},
        {"SPA124", "France"},
        {"94Aero", "USA"},      {"27Aero", "USA"},           {"11Aero", "USA"},
    };
    // The add-on packs are searched only for a type the base file lacks; some
    // period of the walk must need one, or the campaign never reads a pack.
    std::set<std::string> flownFromPacks;
    // A fatal check inside this loop ends the whole test, not just the squadron at hand; the trace
    // names the squadron in the report.
    for (const Squadron& squadron : squadrons) {
        const std::set<std::string> baseModels = baseFileModels(t, squadron.nation);
        SCOPED_TRACE(squadron.file);
        std::string enemyLead;
        t.state.GPlayerSquadron = squadron.file;
        t.state.GPlayerNation = squadron.nation;
        // Cleared so that the model of the squadron before cannot pass for this one's.
        t.state.GSquadronAircraftModel.clear();
        // Needs the nation set above, and comes before the walk because the sides do not change
        // with the month.
        Allegience(t.context, enemyLead);
        ASSERT_FALSE(t.state.GMissionCreationError);
        int periods = 0;
        // The first of every month of the demo's war, until the history runs out.
        for (int month = 0; month < 24; ++month) {
            t.state.GDay = 1;
            // Month 0 is January 1917; month 13 gives 13 % 12 + 1 = 2 and 1917 + 1, so February
            // 1918; month 23, the last, is December 1918.
            t.state.GMonth = month % 12 + 1;
            t.state.GYear = 1917 + month / 12;
            ReadSquadronPeriodData(t.context, office);
            // Checked before the aircraft readers run, since past the end of the history there is
            // no period for them to work on.
            if (t.state.GSquadronDataEnded) break;
            ++periods;
            ReadUserAircraftData(t.context);
            ReadAceAircraftData(t.context);
            ASSERT_FALSE(t.state.GDataFileError) << t.state.GSquadronAircraftModel << " " << t.state.GMonth;
            EXPECT_GT(t.state.GPlayerSpeed2, 0);
            // A model the base file lacks can only have been read from a pack, as the check above
            // has just shown that it was found.
            if (!baseModels.count(t.state.GSquadronAircraftModel)) flownFromPacks.insert(t.state.GSquadronAircraftModel);
            // The squadron's type is known to the enemy's mission generator as well.
            ReadFriendlyAircraftData(t.context, CraftVariantName(t.state.GSquadronAircraftModel, "_SQ1"));
            EXPECT_FALSE(t.state.GFriendlyCraftMissing) << t.state.GSquadronAircraftModel;
        }
        // A history that ended at once would otherwise pass without a single check.
        EXPECT_GT(periods, 0);
        EXPECT_TRUE(t.ui.texts("messageBox").empty());
    }
    EXPECT_FALSE(flownFromPacks.empty());
    t.log.close();
    EXPECT_EQ(dir.read("QELLog.txt").find("Not Found"), std::string::npos);  // the aces' aircraft too
}

TEST_F(DemoSquadronData, NationsAndSides) {
    const std::pair<const char*, const char*> enemies[] = {
        {"Britain", "Germany"}, {"France", "Germany"}, {"USA", "Germany"}, {"Germany", "Britain"}};
    for (auto [nation, enemy] : enemies) {
        SCOPED_TRACE(nation);
        OfficeNations nations;
        std::string enemyLead;
        t.state.GPlayerNation = nation;
        // Emptied on each pass, so a name found afterwards was read for this nation and is not
        // left from the last one.
        t.state.GNewspaperName.clear();
        ReadNationsData(t.context, office, nations);
        EXPECT_EQ(nations.NationCount, 4);
        EXPECT_FALSE(t.state.GNewspaperName.empty());
        Allegience(t.context, enemyLead);
        // The enemy is given twice, in the shared state and through the argument, and the two must
        // agree.
        EXPECT_EQ(t.state.GEnemyCountry, enemy);
        EXPECT_EQ(enemyLead, enemy);
    }
    EXPECT_TRUE(t.ui.texts("messageBox").empty());
}

} // namespace
} // namespace qel
