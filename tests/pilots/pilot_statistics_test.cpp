#include "pilots/pilot_statistics.h"

#include "cfs3_fixture.h"

#include <algorithm>

namespace qel {
namespace {

const std::map<std::string, std::string> FLOWN{
    {"numAirKills", "5"},        {"numGroundKills", "1"},      {"numShipKills", "0"},
    {"numMissionsFlown", "14"},  {"numSuccessfulMissionsFlown", "11"}, {"numCrashes", "2"},
    {"numBailOuts", "1"},        {"numDeaths", "0"},           {"bCaptured", "0"},
    {"numRoundsFired", "40000"}, {"numRoundsHit", "2210.5"},   {"numPrestigePoints", "1620.5"},
    {"numTotalPrestigePoints", "1790"},
};

class PilotStatistics : public test::Cfs3FolderTest {
protected:
    void SetUp() override {
        Cfs3FolderTest::SetUp();
        t.state.GCampaignPilotID = 1;
    }
    void read() { GetPilotUnlimStats(t.context); }
    const Cfs3PilotStatistics& stats() const { return t.state.cfs3PilotStatistics; }
    bool flightMayGoOn() const { return !t.state.GCFS3PilotMissing && !t.state.GCFS3FileError; }
};

TEST_F(PilotStatistics, ReadsTheActivePilotsCountersByTheirNames) {
    auto mine = test::pilotBlock(1, FLOWN);
    std::reverse(mine.begin() + 1, mine.end() - 2);  // the value lines in another order
    writePilots(test::pilotFile({test::pilotBlock(10, {{"numAirKills", "30"}}), mine}));
    read();
    EXPECT_TRUE(flightMayGoOn());
    EXPECT_EQ(stats().numAirKills, 5);
    EXPECT_EQ(stats().numMissionsFlown, 14);
    EXPECT_EQ(stats().numSuccessfulMissionsFlown, 11);
    EXPECT_EQ(stats().numCrashes, 2);
    EXPECT_EQ(stats().numRoundsFired, 40000);
    EXPECT_EQ(stats().numRoundsHit, 2210.5);
    EXPECT_EQ(t.state.GPrestigePoints, 1620.5);
    EXPECT_EQ(t.state.GTotalPrestigePoints, 1790);
    EXPECT_TRUE(t.ui.calls.empty());
}

// A block the read cannot use fully is reported, stops the flight and
// changes no counter.
TEST_F(PilotStatistics, ABadBlockChangesNoCounterAndStopsTheFlight) {
    auto backgroundFirst = test::pilotBlock(1, FLOWN);
    std::rotate(backgroundFirst.begin() + 1, backgroundFirst.end() - 2, backgroundFirst.end() - 1);
    auto bigCounter = FLOWN;
    bigCounter["numAirKills"] = "40000";
    auto missingValue = test::pilotBlock(1, FLOWN);
    missingValue.erase(missingValue.begin() + 17);
    for (const auto& block : {backgroundFirst, test::pilotBlock(1, bigCounter), missingValue}) {
        t.ui.calls.clear();
        t.state.GCFS3FileError = false;
        t.state.cfs3PilotStatistics = {};
        t.state.cfs3PilotStatistics.numAirKills = 4;
        writePilots(test::pilotFile({block}));
        read();
        EXPECT_TRUE(t.state.GCFS3FileError);
        EXPECT_EQ(stats().numAirKills, 4);
        EXPECT_EQ(stats().numRoundsFired, 0);
        EXPECT_EQ(t.ui.texts("messageBox"),
                  std::vector<std::string>{"CFS3 UnlimitedPilots.xml file processing error - try resetting CFS3 in workshops"});
    }
}

TEST_F(PilotStatistics, APilotWithoutABlockIsMissing) {
    writePilots(test::pilotFile({test::pilotBlock(10)}));
    for (int pilot : {1, 0}) {
        t.ui.calls.clear();
        t.state.GCampaignPilotID = pilot;
        read();
        EXPECT_TRUE(t.state.GCFS3PilotMissing);
        EXPECT_FALSE(t.state.GCFS3FileError);
        EXPECT_EQ(t.ui.texts("messageBox"),
                  std::vector<std::string>{"Pilot not nound in CFS3 Uisel.xml File, delete current Pilot and enlist a "
                                           "new one,  or try deleting all the pilots in workshops!"});
    }
}

TEST_F(PilotStatistics, AClosingLineInsideTheBlockIsAFileTooLarge) {
    auto block = test::pilotBlock(1, FLOWN);
    block.resize(20);
    writePilots(test::pilotFile({block}));
    read();
    EXPECT_TRUE(t.state.GCFS3FileError);
    EXPECT_EQ(t.ui.texts("messageBox"),
              std::vector<std::string>{"CFS3 UnlimitedPilots.xml file error - file is very large - try resetting CFS3 in workshops"});
}

// The check finds the closing text anywhere in a line; the read wants it alone.
TEST_F(PilotStatistics, AnIndentedClosingLinePassesTheCheckButEndsNoRead) {
    auto lines = test::pilotFile({test::pilotBlock(1, FLOWN)});
    lines.back() = "  </UnlimitedPilots>";
    writePilots(lines);
    read();
    EXPECT_TRUE(flightMayGoOn());
    EXPECT_EQ(stats().numAirKills, 5);

    t.state.GCampaignPilotID = 2;
    read();
    EXPECT_FALSE(t.state.GCFS3PilotMissing);
    EXPECT_TRUE(t.state.GCFS3FileError);
}

TEST_F(PilotStatistics, ALaunchBacksThePilotFileUpWhole) {
    dir.write("UserData/UnlimitedPilotsbak.xml", "an old backup");
    const auto lines = test::pilotFile({test::pilotBlock(1, FLOWN)});
    writePilots(lines);
    t.state.GFlightBusy = true;
    read();
    EXPECT_EQ(backup(), joinCrlf(lines));
    EXPECT_TRUE(flightMayGoOn());
    EXPECT_EQ(stats().numAirKills, 5);
}

TEST_F(PilotStatistics, FiveHundredEmptyLinesPassTheCheckAndOneMoreRestoresTheBackup) {
    const auto good = test::pilotFile({test::pilotBlock(1, FLOWN)});
    dir.write("UserData/UnlimitedPilotsbak.xml", joinCrlf(good));
    ASSERT_TRUE(t.log.open(dir.path() / "QELLog.txt"));

    auto damaged = test::pilotFile({test::pilotBlock(1, {{"numAirKills", "6"}})});
    damaged.insert(damaged.end() - 1, 500, "");
    writePilots(damaged);
    read();
    EXPECT_EQ(pilots(), joinCrlf(damaged));
    EXPECT_EQ(stats().numAirKills, 6);
    EXPECT_TRUE(t.ui.calls.empty());

    damaged.insert(damaged.end() - 1, "");
    writePilots(damaged);
    read();
    t.log.close();
    EXPECT_EQ(pilots(), joinCrlf(good));
    EXPECT_EQ(stats().numAirKills, 5);
    EXPECT_TRUE(flightMayGoOn());
    EXPECT_EQ(t.ui.texts("confirm"),
              (std::vector<std::string>{"The CFS3 File: 'Unlimimtedpilots.xml' is corrupt - attempting to fix. If you "
                                        "still have problems then press the Reset CFS3 button in workshops!",
                                        "The CFS3 File: 'Unlimimtedpilots.xml' was fixed. If you still have problems "
                                        "then press the Reset CFS3 button in workshops!"}));
    EXPECT_EQ(dir.read("QELLog.txt"), "??Unlim Pilot File corrupt - will attempt to fix from backup.....\r\n"
                                      "??Fix Attempt Completed! Backup retrieved!\r\n");
}

TEST_F(PilotStatistics, AFileCutShortWithoutABackupCannotBeMended) {
    ASSERT_TRUE(t.log.open(dir.path() / "QELLog.txt"));
    auto cut = test::pilotFile({test::pilotBlock(1, FLOWN)});
    cut.pop_back();
    writePilots(cut);
    read();
    t.log.close();
    EXPECT_TRUE(t.state.GCFS3FileError);
    EXPECT_EQ(pilots(), joinCrlf(cut));
    EXPECT_EQ(t.ui.texts("messageBox"),
              std::vector<std::string>{"UnlimitedPilots.xml file processing error file is missing: cannot check or fix "
                                       "integrity - Try resetting CFS3 in workshops"});
    EXPECT_NE(dir.read("QELLog.txt").find("!!UnlimitedPilots.xml file processing error cannot check or fix integrity!"),
              std::string::npos);
}

TEST_F(PilotStatistics, AMissingPilotFileCannotBeChecked) {
    read();
    EXPECT_TRUE(t.state.GCFS3FileError);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "UserData/UnlimitedPilots.xml"));
}

} // namespace
} // namespace qel
