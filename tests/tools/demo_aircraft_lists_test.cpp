#include "data/aircraft_lists.h"
#include "data/key_base.h"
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
        fillAircraftList(t.context, AircraftListMember::FillEnemyAircraftList, nation.name, list);
        fillAircraftList(t.context, AircraftListMember::FillEnemyPackAircraftList, nation.name, list);
        ASSERT_EQ(list.items.size(), baseTypes + nation.packTypes.size());
        EXPECT_EQ(list.text, list.items.front());
        EXPECT_EQ(std::vector<std::string>(list.items.begin() + static_cast<long>(baseTypes), list.items.end()),
                  nation.packTypes);
    }
    EXPECT_TRUE(t.ui.calls.empty());
}

} // namespace
} // namespace qel
