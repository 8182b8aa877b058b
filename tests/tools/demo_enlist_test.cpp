#include "demo_install_fixture.h"

#include "../enlist/enlist_fixture.h"
#include "data/counted_list_file.h"
#include "data/record_file_read.h"
#include "enlist/add_pilot_form.h"
#include "enlist/rank_file.h"
#include "pilots/pilot_dossier.h"

namespace qel {
namespace {

using C = AddPilotControl;

class DemoEnlist : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(test::installDemo(dir, t)); }
    test::TempDir dir;
    test::TestContext t;
    test::RecordingAddPilotView view;
    test::FakeEnlistNeighbours neighbours{t.state};
    AddPilotForm form{t.context, view, neighbours};
};

// Every nation lists its roles, every squadron of them reads its first
// period with the enlistment's reader and fills its rank list, and every
// period's pilots file is a sound record file.
TEST_F(DemoEnlist, EverySquadronOfEveryNationCanBeChosen) {
    for (const char* nation : {"Britain", "Germany", "France", "USA"}) {
        SCOPED_TRACE(nation);
        view.setText(C::NationsList, nation);
        form.NationsList_Click();
        const std::vector<std::string> roles = view.items(C::ServiceList);
        ASSERT_FALSE(roles.empty());
        for (const std::string& role : roles) {
            CountedList squadrons = readCountedListFile(t.state.GCampaignDataDir,
                                                        squadronListFileName(nation, role));
            ASSERT_TRUE(squadrons.ok());
            for (const std::string& squadron : squadrons.items) {
                SCOPED_TRACE(squadron);
                t.state.GPlayerSquadron = squadron;
                t.state.GSquadHistoryRecord = 1;
                t.state.GDataFileError = false;
                form.SquadronData();
                EXPECT_FALSE(t.state.GDataFileError);
                EXPECT_EQ(t.state.GSquadHistoryRecord, 1);
                view.enabled.erase(C::RankList);
                form.Rank();
                EXPECT_TRUE(view.enabled[C::RankList]);
                RecordFileRequest pilots;
                pilots.folder = t.state.GCampaignDataDir;
                pilots.name = t.state.QELAddPilotMembers.SquadronPilotsFile + ".txt";
                EXPECT_TRUE(readRecordFile(t.context, pilots, [](const auto&, int) { return RecordStep::Next; }).ok());
            }
        }
        for (const char* list : {"FirstNames.txt", "LastNames.txt"}) {
            CountedList names = readCountedListFile(t.state.GCampaignDataDir, std::string(nation) + list);
            EXPECT_TRUE(names.ok() && names.count > 0) << list;
        }
    }
    EXPECT_TRUE(t.ui.texts("messageBox").empty());
}

// The ranks of the enlisted demo pilots stand in their squadron's rank file.
TEST_F(DemoEnlist, TheDemoPilotsRanksHaveALevel) {
    for (int pilot = 1; pilot <= 3; ++pilot) {
        SCOPED_TRACE("pilot " + std::to_string(pilot));
        GetPilotDossier(t.context, pilot);
        EXPECT_EQ(LookUpRankLevel(t.context), RankLevelLookup::Found) << t.state.GPlayerRank;
    }
}

} // namespace
} // namespace qel
