/*
 * Builds a demo install step by step and pages through the squadron history of each listed
 * squadron, fighters and bombers of four nations. The squadron names come from the install's own
 * list files. For each one a new history reads how many records there are, then shows them in turn
 * through the shared record number, while the test collects the aircraft reported as invalid. At
 * the end that collection must hold exactly the one model the demo leaves out.
 */
#include "app/enlist_staging_neighbours.h"
#include "data/counted_list_file.h"
#include "data/key_base.h"
#include "demo_enlist.h"
#include "demo_pilot_pictures.h"
#include "demo_tree.h"
#include "encipher_step.h"
#include "pilots/pilot_pictures.h"

#include "enlist/squad_history_fixture.h"

#include <QGuiApplication>

namespace qel {
namespace {

// Every squadron of the demo through the squadron history, record by record,
// on an install built in the builder's order: copy, pictures and CFS3's
// aircraft folders, then the cipher.
TEST(DemoSquadronHistory, EveryRecordOfEverySquadronShowsWithItsEmblemAndOnlyTheGothaIsMissing) {
    // QGuiApplication keeps references to argc and argv, so they are locals that outlive it, and
    // the name sits in a writable array with room for its closing zero.
    int argc = 1;
    char arg0[5] = "test";
    char* argv[2] = {arg0, nullptr};
    QGuiApplication app{argc, argv};  // the emblems draw text
    test::TempDir dir;
    test::TestContext t;
    const auto install = dir.path() / "install";
    std::string error;
    ASSERT_GT(demo::copyTree(QEL_DEMO_SOURCES "/install", install, error), 0) << error;
    const auto campaignData = install / "Campaigns" / "CampaignData";
    ASSERT_GT(demo::writePilotPictures(campaignData, error), 0) << error;
    auto keyBase = resolveKeyBase(nullptr);
    ASSERT_TRUE(keyBase.ok());
    ASSERT_GT(demo::writeAircraftFolders(campaignData, *keyBase, error), 0) << error;
    ASSERT_GT(demo::encipherListed(QEL_DEMO_SOURCES "/enciphered.txt", install, *keyBase, error), 0) << error;
    SharedState& s = t.state;
    // The same key that enciphered the files, so that the readers can decipher them.
    s.GKeyBase = *keyBase;
    s.GCampaignDataDir = install.string() + "\\Campaigns\\CampaignData\\";
    s.GInstallDir = install.string() + "\\";
    EnlistStagingNeighbours neighbours(t.context);
    // The context holds only the address, so this object must stay alive while the histories below
    // run.
    t.context.enlist = &neighbours;

    int records = 0;
    std::set<std::string> missing;
    for (const char* nation : {"Britain", "France", "USA", "Germany"}) {
        for (const char* role : {"Fighter", "Bomber"}) {
            const CountedList list = readCountedListFile(s.GCampaignDataDir, squadronListFileName(nation, role));
            for (const std::string& squadron : list.items) {
                SCOPED_TRACE(squadron);
                s.GPlayerNation = nation;
                s.GPlayerSquadron = squadron;
                test::RecordingHistoryView view;
                SquadHistory history(t.context, view);
                history.FillAircraftList();
                // The record number is shared state and still holds the last squadron's final
                // record, so it goes back to 1 before the span is read.
                s.GSquadHistoryRecord = 1;
                history.ReadSquadronSpan();
                // Records are numbered from 1 and the last is included; the total runs on across
                // squadrons.
                for (int r = 1; r <= history.span().SquadRecordCount; ++r, ++records) {
                    s.GSquadHistoryRecord = r;
                    history.ShowSquadronRecord();
                    history.Aces();
                    // Showing a record and its aces must not move the record number.
                    EXPECT_EQ(s.GSquadHistoryRecord, r);
                    if (s.GCraftInvalid) missing.insert(s.GSquadronAircraftModel);
                    // The demo draws the squadron's emblem (candidate 2) for every squadron.
                    EXPECT_TRUE(campaignDataFile(s, emblemCandidates({s.GSquadronEmblem, squadron, nation})[1]));
                    EXPECT_EQ(view.texts["AcesList"].rfind("Aces in Squadron: \r\n", 0), 0u);
                }
                EXPECT_FALSE(s.GDataFileError);
            }
        }
    }
    EXPECT_GT(records, 20);
    EXPECT_TRUE(t.ui.calls.empty()) << t.ui.calls.front().text;
    // An exact match: another missing aircraft fails it, and so does finding none.
    EXPECT_EQ(missing, (std::set<std::string>{demo::AIRCRAFT_NOT_INSTALLED}));
}

} // namespace
} // namespace qel
