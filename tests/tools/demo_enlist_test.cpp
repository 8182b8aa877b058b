/*
 * Drives the enlistment form on a demo install through a recording view, as a user would by
 * choosing nation, squadron, rank and name. The form's methods pass their results on through the
 * shared state and the view's lists, so they are called in that order: nation, squadron data,
 * rank, then enlistment. One test walks through all the choices, one checks the ranks of the
 * existing pilots, and one enlists two new pilots and loads them back from disk.
 */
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

// The form is built from the context, view and neighbours, so it must stay declared after them. It
// is constructed before SetUp installs the demo, so the install's files are not there yet at that
// point.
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
            // The nation and role together give the name of the list file, so each role has its
            // own squadrons.
            CountedList squadrons = readCountedListFile(t.state.GCampaignDataDir,
                                                        squadronListFileName(nation, role));
            ASSERT_TRUE(squadrons.ok());
            for (const std::string& squadron : squadrons.items) {
                SCOPED_TRACE(squadron);
                t.state.GPlayerSquadron = squadron;
                // Record 1 is the squadron's first period. The check after the call makes sure
                // that the form did not move on to another one.
                t.state.GSquadHistoryRecord = 1;
                // Reset for each squadron, so an earlier failure is not blamed on this one.
                t.state.GDataFileError = false;
                form.SquadronData();
                EXPECT_FALSE(t.state.GDataFileError);
                EXPECT_EQ(t.state.GSquadHistoryRecord, 1);
                // Forgets the state left by the squadron before. Unless Rank enables the list
                // again, the check below finds no entry and reads false.
                view.enabled.erase(C::RankList);
                form.Rank();
                EXPECT_TRUE(view.enabled[C::RankList]);
                // The form leaves the name of the period's pilots file in the shared state without
                // its extension.
                RecordFileRequest pilots;
                pilots.folder = t.state.GCampaignDataDir;
                pilots.name = t.state.QELAddPilotMembers.SquadronPilotsFile + ".txt";
                // The callback asks for the next record each time, so the file is read through to
                // its end and not just to a first match.
                EXPECT_TRUE(readRecordFile(t.context, pilots, [](const auto&, int) { return RecordStep::Next; }).ok());
            }
        }
        // The names are listed by nation, for example "BritainFirstNames.txt", and an empty list
        // counts as a failure too.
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
        // Loads the pilot into the shared state, from which the rank look-up then takes his rank
        // and squadron.
        GetPilotDossier(t.context, pilot);
        EXPECT_EQ(LookUpRankLevel(t.context), RankLevelLookup::Found) << t.state.GPlayerRank;
    }
}

// A new user enlists a British and a German pilot on the demo install: each
// gets the next free number, a CFS3 block, a roster and a dossier that loads.
TEST_F(DemoEnlist, ABritishAndAGermanPilotCanBeEnlisted) {
    std::filesystem::create_directories(dir.path() / "userdata");
    // The new pilots' blocks are added to this file, so it has to be there before the first
    // enlistment.
    std::filesystem::copy_file(QEL_DEMO_SOURCES "/userdata/UnlimitedPilots.xml",
                               dir.path() / "userdata/UnlimitedPilots.xml");
    // Joined with a backslash as on Windows, also on systems where that is no separator. The read
    // at the end uses "/", so it finds the new blocks only if the program resolved this path to
    // the same folder.
    t.state.GUserDataDir = dir.path().string() + "\\userdata";
    // Fixed values in place of random ones, so the form draws the same on each run.
    t.random.script({0.12f, 0.83f, 0.47f, 0.29f, 0.66f, 0.05f, 0.91f, 0.38f, 0.74f, 0.57f, 0.21f});
    struct Enlistment {
        const char* nation;
        const char* squadron;
        const char* first;
        const char* last;
        int number;
    };
    // The order matters: the demo has pilots 1 to 3, so the first enlistment gets 4, and the
    // second gets 5 because 4 is then taken.
    for (const Enlistment& e : {Enlistment{"Britain", "56Sqn", "Cecil", "Lewis", 4},
                                Enlistment{"Germany", "Jasta11", "Karl", "Allmenroeder", 5}}) {
        SCOPED_TRACE(e.nation);
        view.setText(C::NationsList, e.nation);
        form.NationsList_Click();
        // Squadron, period and date go into the shared state before SquadronData, which works from
        // them.
        t.state.GPlayerSquadron = e.squadron;
        t.state.GSquadHistoryRecord = 1;
        t.state.GDay = 1, t.state.GMonth = 5, t.state.GYear = 1917;
        form.SquadronData();
        form.Rank();
        view.setText(C::CurrentSquadron, e.squadron);
        // Rank has just filled this list. The second entry is chosen, and at() throws if there are
        // fewer than two.
        view.setText(C::RankList, view.items(C::RankList).at(1));
        form.RankList_Click();
        view.setText(C::PlayerFirstName, e.first);
        view.setText(C::PlayerLastName, e.last);
        form.RefreshBiography();
        // Drops the calls made while the form was being filled in, so the comparison below covers
        // AddPilot_Click alone, including the order of its two calls.
        neighbours.calls.clear();
        form.AddPilot_Click();
        EXPECT_TRUE(t.ui.texts("messageBox").empty());
        EXPECT_TRUE(t.ui.pages.empty());
        // Fatal, because the checks that follow load the pilot by this number.
        ASSERT_EQ(t.state.QELAddPilotMembers.NewPilotID, e.number);
        EXPECT_EQ(neighbours.calls, (std::vector<std::string>{"ShowNewPilotDossier " + std::to_string(e.number),
                                                               "ChangeActivePilot"}));
        // Loading by number shows that the dossier was really written and can be read back.
        GetPilotDossier(t.context, e.number);
        EXPECT_FALSE(t.state.GPilotUnavailable);
        EXPECT_EQ(t.state.GPlayerNation, e.nation);
        EXPECT_EQ(t.state.GPlayerLastName, e.last);
        EXPECT_GE(t.state.GSquadronPilotsNum, 10);
    }
    // Both blocks are looked for after the loop, so this also shows that the second enlistment
    // kept the first one's block.
    const std::string cfs3 = dir.read("userdata/UnlimitedPilots.xml");
    EXPECT_NE(cfs3.find("id=\"4\""), std::string::npos);
    EXPECT_NE(cfs3.find("id=\"5\""), std::string::npos);
}

} // namespace
} // namespace qel
