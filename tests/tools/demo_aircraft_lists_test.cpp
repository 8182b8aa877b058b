#include "data/aircraft_lists.h"
#include "data/key_base.h"
#include "demo_tree.h"
#include "encipher_step.h"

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
    std::string error;
    ASSERT_GT(demo::copyTree(QEL_DEMO_SOURCES "/install", dir.path() / "install", error), 0) << error;
    auto keyBase = resolveKeyBase(nullptr);
    ASSERT_TRUE(keyBase.ok());
    ASSERT_GT(demo::encipherListed(QEL_DEMO_SOURCES "/enciphered.txt", dir.path() / "install", *keyBase, error), 0)
        << error;
    t.state.GKeyBase = *keyBase;
    t.state.GCampaignDataDir = (dir.path() / "install").string() + "\\Campaigns\\CampaignData\\";

    struct Nation {
        const char* name;
        size_t baseTypes;
        std::vector<std::string> packTypes;  // in pack order, after the base file's
    };
    const Nation nations[] = {
        {"Britain", 6, {"Sopwith 5F.1 Dolphin", "Sopwith 7F.1 Snipe"}},
        {"Germany", 6, {"Siemens-Schuckert D.IV"}},
        {"France", 4, {}},
        {"USA", 3, {}},
    };
    for (const Nation& nation : nations) {
        SCOPED_TRACE(nation.name);
        CollectingList list;
        fillAircraftList(t.context, AircraftListMember::FillEnemyAircraftList, nation.name, list);
        fillAircraftList(t.context, AircraftListMember::FillEnemyPackAircraftList, nation.name, list);
        ASSERT_EQ(list.items.size(), nation.baseTypes + nation.packTypes.size());
        EXPECT_EQ(list.text, list.items.front());
        EXPECT_EQ(std::vector<std::string>(list.items.begin() + static_cast<long>(nation.baseTypes), list.items.end()),
                  nation.packTypes);
    }
    EXPECT_TRUE(t.ui.calls.empty());
}

} // namespace
} // namespace qel
