/*
 * Checks the panel that lists the squadron's pilots, and the text format of one roster entry. The
 * roster is an array of semicolon-separated lines in shared state; refreshing the panel splits
 * each line into the parallel GSquad arrays and writes the airmen in service, with the player on
 * top and the wingman marked. A line that cannot be split sets GDataFileError, brings up message
 * boxes and stops the refresh.
 */
#include "data/squadron_pilots.h"

#include "data_fixture.h"

#include "state/shared_state.h"

namespace qel {
namespace {

class SquadronPilots : public test::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        SharedState& s = t.state;
        s.GPlayerRank = "Lieutenant";
        s.GPlayerFirstName = "Arthur";
        s.GPlayerLastName = "Rhys-Davids";
        // Each slot gets the filler before the roster is written, as roster() overwrites only the
        // slots it has entries for. "N/A" does not parse as an entry.
        s.GSquadRoster.fill("N/A");
        roster({"Captain;Geoffrey;Bowman;0;9;In Service", "Lieutenant;Richard;Maybery;1;4;Injured",
                "Lieutenant;Keith;Muspratt;0;2;In Service", "Captain;Reginald;Hoidge;0;14;KIA"});
    }

    // Entries go in from slot 1. A shorter roster leaves the later slots of a longer one as they
    // were, and only GSquadronPilotsNum keeps them out.
    void roster(std::initializer_list<const char*> entries) {
        size_t i = 1;
        for (const char* entry : entries) t.state.GSquadRoster[i++] = entry;
        t.state.GSquadronPilotsNum = static_cast<int>(entries.size());
    }

    test::RecordingPanel panel;
};

TEST_F(SquadronPilots, ListsThePlayerAndTheAirmenInServiceWithTheWingmanMarked) {
    // The index is a roster slot, so 3 means Muspratt.
    t.state.GWingmanIndex = 3;
    ListSquadronPilots(t.context, panel);
    EXPECT_EQ(panel.pilots,
              "Lieutenant  Arthur  Rhys-Davids  (Player)\r\n"
              "Captain Geoffrey Bowman   \r\n"
              "Lieutenant Keith Muspratt -- (Wingman)   \r\n");
    // The player counts on both sides: Bowman, Muspratt and the player are 3, and four entries
    // plus the player are 5.
    EXPECT_EQ(panel.airmen, "Active Airmen: 3 out of 5");
    // Airmen out of service are left off the panel, but their fields are still stored under their
    // roster slot.
    EXPECT_EQ(t.state.GSquadLastNames[2], "Maybery");
    EXPECT_EQ(t.state.GSquadClaims[2], "1");
    EXPECT_EQ(t.state.GSquadKills[4], "14");
    EXPECT_EQ(t.state.GSquadStatus[4], "KIA");
    EXPECT_FALSE(t.state.GDataFileError);
}

TEST_F(SquadronPilots, AWingmanOutOfServiceIsNotListedAndAnEmptyRosterLeavesThePlayer) {
    t.state.GWingmanIndex = 2;
    // Slots 3 and 4 still hold Muspratt and Hoidge from SetUp; the count of 2 must hide them.
    roster({"Lieutenant;Richard;Maybery;1;4;Injured", "Captain;Reginald;Hoidge;0;14;On Leave"});
    ListSquadronPilots(t.context, panel);
    EXPECT_EQ(panel.pilots, "Lieutenant  Arthur  Rhys-Davids  (Player)\r\n");
    EXPECT_EQ(panel.airmen, "Active Airmen: 1 out of 3");
}

TEST_F(SquadronPilots, ADamagedRosterStopsTheRefreshKeepingTheLinesListed) {
    // Slot 1 is listed, slot 2 is injured and slot 3 has three fields instead of six. The refresh
    // ends there, so neither the player's line nor the airmen count is written.
    t.state.GSquadRoster[3] = "Lieutenant;Keith;Muspratt";
    ListSquadronPilots(t.context, panel);
    EXPECT_TRUE(t.state.GDataFileError);
    EXPECT_EQ(panel.pilots, "Captain Geoffrey Bowman   \r\n");
    EXPECT_EQ(panel.airmen, "(untouched)");
    EXPECT_EQ(boxes(), (std::vector<std::string>{
                           "Pilots File Error EOR Check = EOR Record Number 3", " Total Records:  Lines Per Record: ",
                           " Fatal error reading file from CampaignManager (Pilots):  - suggest Deleting all Pilots in "
                           "Workshops"}));

    t.state.GDataFileError = false;
    t.ui.calls.clear();
    // Now each slot holds a sound entry, so the error can only come from the count of 17.
    t.state.GSquadRoster.fill("Lieutenant;Keith;Muspratt;0;2;In Service");
    t.state.GSquadronPilotsNum = 17;
    ListSquadronPilots(t.context, panel);
    EXPECT_TRUE(t.state.GDataFileError);
    EXPECT_EQ(boxes()[0], "Pilots File Error EOR Check = EOR Record Number 17");
}

TEST(SquadronRoster, AnEntryIsWrittenAndSplitByOneFormat) {
    const RosterEntry entry{"Captain", "Geoffrey", "Bowman", "0", "9", std::string(IN_SERVICE)};
    EXPECT_EQ(rosterLine(entry), "Captain;Geoffrey;Bowman;0;9;In Service");
    auto back = parseRosterLine(rosterLine(entry));
    ASSERT_TRUE(back);
    EXPECT_EQ(rosterLine(*back), rosterLine(entry));
    // Text after the sixth field is ignored, while five fields are too few and give no entry.
    EXPECT_EQ(parseRosterLine("Lt;A;B;1;2;KIA;later")->status, "KIA");
    EXPECT_FALSE(parseRosterLine("Lt;A;B;1;2"));
    EXPECT_FALSE(parseRosterLine("N/A"));
}

} // namespace
} // namespace qel
