/*
 * Reads a pilot's counters from CFS3's pilot file into the shared state and checks when a flight
 * has to be stopped. GetPilotUnlimStats first has the file's integrity checked and then reads the
 * block of the active pilot. Two flags carry the result: GCFS3PilotMissing for a sound file
 * without that pilot, GCFS3FileError for a file or block that cannot be used. The later tests call
 * CheckUnlimIntegrity directly and follow the pilot file, its backup and the copy kept of a
 * damaged file.
 */
#include "pilots/pilot_statistics.h"
#include "pilots/pilot_paths.h"

#include "cfs3_fixture.h"

#include <algorithm>
#include <optional>

#include "platform/win_path.h"
#include "support/temp_dir.h"

namespace qel {
namespace {

// The counters differ widely, so that a value stored under the wrong name shows up, and one of
// them has a fraction. Tests that need another value change a copy.
const std::map<std::string, std::string> FLOWN{
    {"numAirKills", "5"},        {"numGroundKills", "1"},      {"numShipKills", "0"},
    {"numMissionsFlown", "14"},  {"numSuccessfulMissionsFlown", "11"}, {"numCrashes", "2"},
    {"numBailOuts", "1"},        {"numDeaths", "0"},           {"bCaptured", "0"},
    {"numRoundsFired", "40000"}, {"numRoundsHit", "2210.5"},   {"numPrestigePoints", "1620.5"},
    {"numTotalPrestigePoints", "1790"},
};

class PilotStatistics : public test::Cfs3FolderTest {
protected:
    // The base fixture is set up first; pilot 1 is then the active pilot unless a test chooses
    // another.
    void SetUp() override {
        Cfs3FolderTest::SetUp();
        t.state.GCampaignPilotID = 1;
    }
    void read() { GetPilotUnlimStats(t.context); }
    const Cfs3PilotStatistics& stats() const { return t.state.cfs3PilotStatistics; }
    // Either flag alone is enough to stop the flight.
    bool flightMayGoOn() const { return !t.state.GCFS3PilotMissing && !t.state.GCFS3FileError; }
};

TEST_F(PilotStatistics, ReadsTheActivePilotsCountersByTheirNames) {
    auto mine = test::pilotBlock(1, FLOWN);
    // The first line and the last two keep their places, because the order is free among the value
    // lines alone.
    std::reverse(mine.begin() + 1, mine.end() - 2);  // the value lines in another order
    // Pilot 10 stands before pilot 1, so a search that took "10" for "1" would read 30 air kills
    // instead of 5.
    writePilots(test::pilotFile({test::pilotBlock(10, {{"numAirKills", "30"}}), mine}));
    read();
    EXPECT_TRUE(flightMayGoOn());
    EXPECT_EQ(stats().numAirKills, 5);
    EXPECT_EQ(stats().numMissionsFlown, 14);
    EXPECT_EQ(stats().numSuccessfulMissionsFlown, 11);
    EXPECT_EQ(stats().numCrashes, 2);
    EXPECT_EQ(stats().numRoundsFired, 40000);
    // The fraction must survive, so this counter is not rounded to a whole number.
    EXPECT_EQ(stats().numRoundsHit, 2210.5);
    // The prestige points go to fields of the shared state itself, outside cfs3PilotStatistics.
    EXPECT_EQ(t.state.GPrestigePoints, 1620.5);
    EXPECT_EQ(t.state.GTotalPrestigePoints, 1790);
    EXPECT_TRUE(t.ui.calls.empty());
}

// A block the read cannot use fully is reported, stops the flight and
// changes no counter.
TEST_F(PilotStatistics, ABadBlockChangesNoCounterAndStopsTheFlight) {
    auto backgroundFirst = test::pilotBlock(1, FLOWN);
    // Moves the line before the last one up to the second place: o a b g c becomes o g a b c.
    // Unlike the value lines, this one may not change places with them.
    std::rotate(backgroundFirst.begin() + 1, backgroundFirst.end() - 2, backgroundFirst.end() - 1);
    auto bigCounter = FLOWN;
    // The same 40000 is accepted for the rounds fired but is too large for the air kills.
    bigCounter["numAirKills"] = "40000";
    auto missingValue = test::pilotBlock(1, FLOWN);
    missingValue.erase(missingValue.begin() + 17);
    for (const auto& block : {backgroundFirst, test::pilotBlock(1, bigCounter), missingValue}) {
        t.ui.calls.clear();
        t.state.GCFS3FileError = false;
        t.state.cfs3PilotStatistics = {};
        // The 4 differs from the 5 in the file and from a cleared 0, so it shows whether the
        // counter was touched at all.
        t.state.cfs3PilotStatistics.numAirKills = 4;
        writePilots(test::pilotFile({block}));
        read();
        EXPECT_TRUE(t.state.GCFS3FileError);
        EXPECT_EQ(stats().numAirKills, 4);
        // The block says 40000, so a 0 here proves that no part of it was stored before the fault
        // was found.
        EXPECT_EQ(stats().numRoundsFired, 0);
        ASSERT_EQ(t.ui.texts("messageBox").size(), 1u);
        EXPECT_EQ(t.ui.texts("messageBox")[0],
                  "CFS3 UnlimitedPilots.xml file processing error: " +
                      unlimitedPilotsPath(t.state).string() +
                      " could not be read for pilot 1; nothing was changed.");
    }
}

TEST_F(PilotStatistics, APilotWithoutABlockIsMissing) {
    writePilots(test::pilotFile({test::pilotBlock(10)}));
    // The file holds pilot 10 alone: neither 1 nor 0 may match him, and the sound file must not be
    // called damaged.
    for (int pilot : {1, 0}) {
        t.ui.calls.clear();
        t.state.GCampaignPilotID = pilot;
        read();
        EXPECT_TRUE(t.state.GCFS3PilotMissing);
        EXPECT_FALSE(t.state.GCFS3FileError);
        EXPECT_EQ(t.ui.texts("messageBox"),
                  std::vector<std::string>{"Pilot " + std::to_string(pilot) + " not found in CFS3's pilot file " +
                                           unlimitedPilotsPath(t.state).string() +
                                           "; his dossier, log and claims are kept as they are."});
    }
}

// A block the closing line cuts short is damage: the check keeps the file
// and, without a whole backup, stops the flight.
TEST_F(PilotStatistics, AClosingLineInsideTheBlockIsDamage) {
    auto block = test::pilotBlock(1, FLOWN);
    // Only the first 20 lines of the block remain, and the file's closing line follows them
    // directly.
    block.resize(20);
    writePilots(test::pilotFile({block}));
    read();
    EXPECT_TRUE(t.state.GCFS3FileError);
    ASSERT_EQ(t.ui.texts("messageBox").size(), 1u);
    // The check's message starts without "CFS3", which tells it from the message of the read in
    // the tests above.
    EXPECT_EQ(t.ui.texts("messageBox")[0].rfind("UnlimitedPilots.xml file processing error: ", 0), 0u);
    EXPECT_EQ(pilots(), joinCrlf(test::pilotFile({block})));
}

// The check finds the closing text anywhere in a line; the read wants it alone.
TEST_F(PilotStatistics, AnIndentedClosingLinePassesTheCheckButEndsNoRead) {
    auto lines = test::pilotFile({test::pilotBlock(1, FLOWN)});
    lines.back() = "  </UnlimitedPilots>";
    writePilots(lines);
    // Pilot 1's block is complete before the indented line is reached, so this read does not
    // depend on a closing line.
    read();
    EXPECT_TRUE(flightMayGoOn());
    EXPECT_EQ(stats().numAirKills, 5);

    // Pilot 2 is not in the file, so the search runs to the end without finding a closing line
    // that stands alone. Whether he is missing cannot be told from that, and it counts as a file
    // error.
    t.state.GCampaignPilotID = 2;
    read();
    EXPECT_FALSE(t.state.GCFS3PilotMissing);
    EXPECT_TRUE(t.state.GCFS3FileError);
}

TEST_F(PilotStatistics, ALaunchBacksThePilotFileUpWhole) {
    // An old backup is put in place to show that it is replaced and not kept.
    dir.write("UserData/UnlimitedPilotsbak.xml", "an old backup");
    const auto lines = test::pilotFile({test::pilotBlock(1, FLOWN)});
    writePilots(lines);
    // This flag makes the read count as a launch, which is when the backup is written.
    t.state.GFlightBusy = true;
    read();
    EXPECT_EQ(backup(), joinCrlf(lines));
    EXPECT_TRUE(flightMayGoOn());
    EXPECT_EQ(stats().numAirKills, 5);
}

// The repair never throws pilots away: the damaged file is kept, a file
// whose blocks all read whole gets its closing line back, and the backup is
// taken only when it reads whole itself.
TEST_F(PilotStatistics, TheIntegrityRepairKeepsEveryPilotItCan) {
    const auto block1 = test::pilotBlock(1, FLOWN);
    const auto block2 = test::pilotBlock(2);
    const auto block3 = test::pilotBlock(3);
    auto torn = block2;
    torn.resize(12);
    auto withBlanks = test::pilotFile({block1, block2});
    withBlanks.insert(withBlanks.end() - 1, 600, "");
    auto unclosed = test::pilotFile({block1, block2, block3});
    unclosed.pop_back();
    auto cutInClosing = test::pilotFile({block1, block2, block3});
    cutInClosing.back() = "</Unlimi";
    const auto tornFile = test::pilotFile({block1, torn, block3});
    // The backup holds pilot 1 alone, so a result with three pilots proves that the file itself
    // was mended and the backup left aside.
    const auto oldBackup = joinCrlf(test::pilotFile({block1}));
    // An empty `backup` means that no backup file is written, and a null `lastWords` that nothing
    // may be shown. With `lastWords` set, `damagedKept` must be true, because the name of the kept
    // copy is looked for in the same text.
    struct Case {
        const char* name;
        std::vector<std::string> file;
        std::optional<std::string> backup;
        std::string expected;  // the pilot file afterwards
        bool damagedKept;
        bool error;
        const char* lastWords;  // in the last page shown
    };
    const Case cases[] = {
        {"600 blank lines are no damage", withBlanks, oldBackup, joinCrlf(withBlanks), false, false, nullptr},
        {"the closing line lost under three whole blocks (seen: pilots 2 and 3 lost to the backup)", unclosed,
         oldBackup, joinCrlf(test::pilotFile({block1, block2, block3})), true, false, "every pilot in it kept"},
        {"the closing line cut half-way", cutInClosing, oldBackup, joinCrlf(test::pilotFile({block1, block2, block3})),
         true, false, "every pilot in it kept"},
        {"a torn block and a whole backup", tornFile, oldBackup, oldBackup, true, false, "restored from its backup"},
        {"a torn block and a torn backup", tornFile, joinCrlf(tornFile), joinCrlf(tornFile), true, true,
         "its backup"},
        {"a torn block and no backup", tornFile, std::nullopt, joinCrlf(tornFile), true, true, "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps the copies and backups of earlier cases out of the
        // count below.
        test::TempDir fresh;
        t.state.GUserDataDir = fresh.path().string() + "\\UserData";
        fresh.write("UserData/UnlimitedPilots.xml", joinCrlf(c.file));
        if (c.backup) fresh.write("UserData/UnlimitedPilotsbak.xml", *c.backup);
        t.ui.calls.clear();
        CheckUnlimIntegrity(t.context);
        EXPECT_EQ(fresh.read("UserData/UnlimitedPilots.xml"), c.expected);
        EXPECT_EQ(t.state.GCFS3FileError, c.error);
        std::vector<std::string> kept;
        for (const auto& name : WinPath::listFiles(fresh.path() / "UserData"))
            if (name.rfind("UnlimitedPilots.xml.damaged-", 0) == 0) kept.push_back(name);
        // Must be an ASSERT, since kept[0] is used further down.
        ASSERT_EQ(kept.size(), c.damagedKept ? 1u : 0u);
        if (c.damagedKept) {
            EXPECT_EQ(fresh.read("UserData/" + kept[0]), joinCrlf(c.file));
        }
        if (!c.lastWords) {
            EXPECT_TRUE(t.ui.calls.empty());
            continue;
        }
        // A repair that worked is told on a confirm page, one that failed in a message box.
        const auto shown = c.error ? t.ui.texts("messageBox") : t.ui.texts("confirm");
        ASSERT_FALSE(shown.empty());
        EXPECT_NE(shown.back().find(c.lastWords), std::string::npos) << shown.back();
        EXPECT_NE(shown.back().find(kept[0]), std::string::npos) << shown.back();
        // The confirm pages may not offer a reset, and where the repair failed they may not claim
        // that the file was fixed.
        for (const auto& text : t.ui.texts("confirm")) {
            EXPECT_EQ(text.find("Reset"), std::string::npos) << text;
            if (c.error) {
                EXPECT_EQ(text.find("fixed"), std::string::npos) << text;
            }
        }
    }
}

TEST_F(PilotStatistics, AMissingPilotFileCannotBeChecked) {
    // No pilot file was written beforehand: the read reports an error and must not create one.
    read();
    EXPECT_TRUE(t.state.GCFS3FileError);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "UserData/UnlimitedPilots.xml"));
}

} // namespace
} // namespace qel
