// The bundled demo data read through the airfield, ace and order-of-battle
// readers, for a British, a German, a French and an American pilot.

#include "demo_tree.h"
#include "encipher_step.h"

#include "data/aces_file.h"
#include "data/airfields_file.h"
#include "data/key_base.h"
#include "data/order_of_battle.h"
#include "data/squadron_panel_view.h"

#include "platform/text_file.h"
#include "demo_install_fixture.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qel {
namespace {

// Keeps the two texts the tests look at. They stay until the next call replaces them, so a value
// from an earlier reader call can still be seen later.
class Panel : public SquadronPanelView {
public:
    void setAcesText(std::string_view text) override { aces = text; }
    void setSquadAceCraft(std::string_view text) override { craft = text; }
    void setSquadPilotList(std::string_view) override {}
    void setActiveAirmen(std::string_view) override {}
    std::string aces, craft;
};

// One pilot's situation as fly loads it into the shared state, with the results the readers should
// give for it. Tests that check something else leave the expected fields empty.
struct Pilot {
    const char* nation;
    const char* region;
    const char* homeField;
    const char* homeLat;
    int day, month, year;
    std::vector<std::string> aceKeys;
    const char* expectedAces;   // the "Aces in Squadron: " list
    const char* expectedBattle;
};

class DemoWarData : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::installDemo(dir, t));
        t.state.GFlightDensity = 5;
    }

    // Loads the pilot into the shared state the readers work from. It must run before them, and it
    // reads nothing from disk itself.
    void fly(const Pilot& p) {
        SharedState& s = t.state;
        s.GPlayerNation = p.nation;
        // There are only two sides: France and the USA fly on the side named "Britain".
        s.GPlayerSide = std::string(p.nation) == "Germany" ? "Germany" : "Britain";
        s.GSquadronRegion = p.region;
        s.GHomeFieldKey = p.homeField;
        s.GDay = p.day;
        s.GMonth = p.month;
        s.GYear = p.year;
        // Clears all slots first because the state is reused between pilots. Without it the French
        // pilot, with two keys, would inherit the German pilot's third ace.
        s.GSquadAceKeys.fill("NULL");
        // Slots count from 1 and slot 0 stays "NULL": Ball, Meintjes and Crowe go to 1, 2 and 3,
        // and a full batch of ten ends at slot 10.
        for (size_t i = 0; i < p.aceKeys.size(); ++i) s.GSquadAceKeys[i + 1] = p.aceKeys[i];
    }

    test::TempDir dir;
    test::TestContext t;
    Panel panel;
};

TEST_F(DemoWarData, EachNationsPilotFindsHisFieldAcesMachinesAndBattle) {
    // Names are Windows-1252 bytes. The literal is split after \xF6 because a hex escape takes in
    // every hex digit that follows, and would swallow the "de" of "der".
    const Pilot pilots[] = {
        {"Britain", "North", "VertGalant", "N50*9'0.00", 20, 4, 1917, {"Ball", "Meintjes", "Crowe"},
         "Aces in Squadron: \r\nCaptain Albert Ball \"Active\"\r\nCaptain Henry Meintjes \"Active\"\r\nCaptain Cyril Crowe "
         "\"Active\"\r\n",
         "Arras"},
        {"Germany", "North", "Roucourt", "N50*19'1.20", 20, 4, 1917, {"MvRichthofen", "Wolff", "Allmenr\xF6" "der"},
         "Aces in Squadron: \r\nRittmeister Manfred von Richthofen \"Active\"\r\nOberleutnant Kurt Wolff \"Active\"\r\n"
         "Leutnant Karl Allmenr\xF6" "der \"Active\"\r\n",
         "Arras"},
        {"France", "Verdun", "Vadelaincourt", "N49*4'1.20", 1, 9, 1917, {"Guynemer", "Dorme"},
         "Aces in Squadron: \r\nCapitaine Georges Guynemer \"Active\"\r\nLieutenant Ren\xE9 Dorme \"KIA\"\r\n",
         "Third Ypres"},
        {"USA", "Marne", "Touquin", "N48*43'58.80", 20, 7, 1918, {"Rickenbacker", "Lufbery", "Campbell"},
         "Aces in Squadron: \r\nCaptain Eddie Rickenbacker \"Active\"\r\nMajor Raoul Lufbery \"KIA\"\r\n"
         "Lieutenant Douglas Campbell \"Active\"\r\n",
         "the Marne"},
    };
    for (const Pilot& p : pilots) {
        SCOPED_TRACE(p.nation);
        fly(p);
        ReadHomeFieldData(t.context);
        Aces(t.context, panel);
        ReadAceMachines(t.context, panel);
        GetOOB(t.context);
        EXPECT_FALSE(t.state.GDataFileError);
        // Calls pile up over the whole loop, so a message raised for one pilot also fails the
        // pilots after him; the first text is printed to show the cause.
        EXPECT_TRUE(t.ui.calls.empty()) << (t.ui.calls.empty() ? "" : t.ui.calls[0].text);
        EXPECT_EQ(t.state.GHomeFieldLat, p.homeLat);
        EXPECT_EQ(panel.aces, p.expectedAces);
        EXPECT_NE(panel.craft.find("Allocated Machine:\r\n"), std::string::npos);
        EXPECT_EQ(t.state.GBattleName, p.expectedBattle);
        EXPECT_TRUE(t.state.GBattleOn);
        EXPECT_GE(t.state.GFriendlyAirActivity, 1);
    }
}

TEST_F(DemoWarData, EveryAceHasAReadableMachineHistory) {
    for (const char* nation : {"Britain", "Germany", "France", "USA"}) {
        SCOPED_TRACE(nation);
        auto lines = readTextLines(dir.path() / "install/Campaigns/CampaignData" / (std::string(nation) + "Aces.txt"));
        ASSERT_TRUE(lines.has_value());
        const int count = std::stoi((*lines)[0]);
        const int perRecord = std::stoi((*lines)[1]);
        // A squadron names at most ten aces: the nation's aces go through in tens.
        for (int from = 0; from < count; from += 10) {
            Pilot p{nation, "Flanders", "-", "", 1, 1, 1915, {}, "", ""};
            // The upper bound is cut to count for a short last batch: 23 aces would go through as
            // 0 to 9, 10 to 19 and 20 to 22.
            for (int r = from; r < std::min(count, from + 10); ++r)
                p.aceKeys.push_back((*lines)[static_cast<size_t>(2 + r * perRecord)]);
            fly(p);
            Aces(t.context, panel);
            // A marker in place of the previous batch's text, so that the check below proves the
            // panel was written to again for this batch.
            panel.craft = "(untouched)";
            ReadAceMachines(t.context, panel);
            EXPECT_FALSE(t.state.GDataFileError);
            EXPECT_NE(panel.craft, "(untouched)");
        }
    }
}

TEST_F(DemoWarData, EnemyAcesOfEveryAlliedNationAreNamed) {
    SharedState& s = t.state;
    fly({"Germany", "North", "Roucourt", "", 1, 6, 1918, {}, "", ""});
    s.GEnemyCountry = "Britain";
    // Slot 0 is unused here too, so the count of 4 covers slots 1 to 4.
    s.GEnemyFlightAceKeys = {"", "Rickenbacker", "Fonck", "Bishop", "Guynemer"};
    s.GEnemyFlightAceCount = 4;
    ReadEnemyAces(t.context);
    // The outer parentheses are needed: the preprocessor does not treat braces as grouping, and
    // the commas inside would split the macro's arguments. Guynemer comes out as plain "Airman" on
    // this date, the other three under their keys.
    EXPECT_EQ((std::vector<std::string>{s.GEnemyAceSkills[1], s.GEnemyAceSkills[2], s.GEnemyAceSkills[3],
                                        s.GEnemyAceSkills[4]}),
              (std::vector<std::string>{"Rickenbacker", "Fonck", "Bishop", "Airman"}));
    EXPECT_FALSE(s.GDataFileError);

    // The player set by fly stays as he was; only the enemy's country, region and field key change
    // for this lookup.
    s.GEnemyCountry = "Germany";
    s.GEnemySquadronRegion = "Marne";
    s.GEnemyFieldKey = "Beugneux";
    ReadEnemyField(t.context);
    EXPECT_FALSE(s.EnemyFieldMissing);
    EXPECT_EQ(s.EnemyFieldLat, "N49*15'0.00");
}

} // namespace
} // namespace qel
