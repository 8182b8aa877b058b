#include "data/aircraft_lists.h"
#include "data/key_base.h"
#include "data/quick_flight_aircraft.h"
#include "shell/historical_dates.h"
#include "demo_tree.h"
#include "encipher_step.h"

#include "platform/text_file.h"
#include "state/vb.h"
#include "demo_install_fixture.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qel {
namespace {

class CollectingList : public ListSink {
public:
    void clear() override { items.clear(), text.clear(); }
    void addItem(std::string_view item) override { items.emplace_back(item); }
    void setText(std::string_view t) override { text = t; }
    std::vector<std::string> items;
    std::string text;
};

// The demo install's aircraft files and packs, enciphered by the builder,
// listed as the quick-combat screens list them.
TEST(DemoAircraftLists, EveryNationListsItsBaseFileThenItsPacks) {
    test::TempDir dir;
    test::TestContext t;
    ASSERT_TRUE(test::installDemo(dir, t));

    struct Nation {
        const char* name;
        std::vector<std::string> packTypes;  // in pack order, after the base file's
    };
    const Nation nations[] = {
        {"Britain", {"Sopwith 5F.1 Dolphin", "Sopwith 7F.1 Snipe"}},
        {"Germany", {"Fokker D.VII", "Siemens-Schuckert D.IV"}},
        {"France", {}},
        {"USA", {}},
    };
    for (const Nation& nation : nations) {
        SCOPED_TRACE(nation.name);
        // The base file's record count, from its plain source: the demo grows.
        auto source = readTextLines(std::string(QEL_DEMO_SOURCES "/install/Campaigns/CampaignData/") + nation.name +
                                    "Aircraft.txt");
        ASSERT_TRUE(source && !source->empty());
        const auto baseTypes = static_cast<size_t>(vb::CInt(source->front()).value_or(0));
        CollectingList list;
        fillAircraftList(t.context, QuickFlightScreen::QuickCombat, AircraftListMember::FillEnemyAircraftList, nation.name, list);
        fillAircraftList(t.context, QuickFlightScreen::QuickCombat, AircraftListMember::FillEnemyPackAircraftList, nation.name, list);
        ASSERT_EQ(list.items.size(), baseTypes + nation.packTypes.size());
        EXPECT_EQ(list.text, list.items.front());
        EXPECT_EQ(std::vector<std::string>(list.items.begin() + static_cast<long>(baseTypes), list.items.end()),
                  nation.packTypes);
    }
    EXPECT_TRUE(t.ui.calls.empty());
}

// Every type the quick-flight lists offer is found by the look-ups with all
// its fields readable, and the default enemy of each side is in the data.
TEST(DemoAircraftLists, EveryListedTypeAndEachSidesDefaultEnemyIsFound) {
    test::TempDir dir;
    test::TestContext t;
    ASSERT_TRUE(test::installDemo(dir, t));

    QuickFlightReaders screen;
    screen.screen = QuickFlightScreen::Missions;
    for (const char* nation : {"Britain", "Germany", "France", "USA"}) {
        SCOPED_TRACE(nation);
        t.state.GPlayerNation = nation;
        CollectingList list;
        fillAircraftList(t.context, QuickFlightScreen::Missions, AircraftListMember::FillAircraftList, nation, list);
        fillAircraftList(t.context, QuickFlightScreen::Missions, AircraftListMember::FillPackAircraftList, nation, list);
        for (const std::string& name : list.items) {
            SCOPED_TRACE(name);
            t.state.GPlayerAircraftName = name;
            t.state.GQCPlayerModel.clear();
            ReadPlayerAircraftRecord(t.context, screen);
            EXPECT_FALSE(t.state.GQCPlayerModel.empty());
            EXPECT_GT(t.state.GPlayerSpeed2, 0);
        }

        // The pilot's default enemy, in the nation the other side leads with.
        QCCraftSetup(t.state);
        const std::string enemyNation = std::string(nation) == "Germany" ? "Britain" : "Germany";
        t.state.GQCEnemyModel.clear();
        ReadEnemyAircraftRecord(t.context, screen, enemyNation);
        EXPECT_FALSE(t.state.GQCEnemyModel.empty()) << t.state.GEnemyCraft;
    }
    EXPECT_FALSE(t.state.GDataFileError);
    EXPECT_TRUE(t.ui.calls.empty());
}

} // namespace
} // namespace qel
