/*
 * Saves the active pilot's dossier together with his flight log and claims file, and checks both
 * the files and the state left in memory. The fixture writes a dossier, loads it and sets the
 * remaining globals to matching values, so a test changes only what it is about before calling
 * save. An evaluated flight adds a log entry, its claims and a time advance, and the counters that
 * fed them are then cleared. The failure tests check the reverse: the files stay as they were, and
 * the flight can still be recorded by a later save.
 */
#include "pilots/dossier_save.h"
#include "pilots/pilot_dossier.h"
#include "pilots/pilot_log.h"

#include "pilot_fixture.h"
#include "support/disk_full.h"
#include "support/posix_only.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#endif

#include <cstdlib>

namespace qel {
namespace {

// Splits at each semicolon and keeps empty fields, so a line with n semicolons gives n + 1 fields;
// a trailing semicolon yields a last empty one.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t end; (end = line.find(';', start)) != std::string::npos; start = end + 1)
        out.push_back(line.substr(start, end - start));
    out.push_back(line.substr(start));
    return out;
}

class DossierSave : public test::PilotFolderTest {
protected:
    // Order matters: the file must exist and the pilot be set before loading, and the globals
    // assigned afterwards repeat the values in the sample. Only then does a save with no changes
    // reproduce the original text.
    void SetUp() override {
        PilotFolderTest::SetUp();
        original = joinCrlf(test::sampleDossier());
        dir.write("Install/Campaigns/CampaignData/Pilots/Pilot7Dossier.txt", original);
        t.state.GCampaignPilotID = 7;
        GetPilotDossier(t.context, 7);
        ASSERT_FALSE(t.state.GPilotUnavailable);
        // The squadron's posting as the campaign read it for the date.
        SharedState& s = t.state;
        s.GSquadronEmblem = "56Sqn.bmp";
        s.GPrestigePoints = 1620.5;
        s.GTotalPrestigePoints = 1790;
        s.GSquadronUnitName = "No. 56 Squadron RFC";
        s.GPlayerAircraft = "se5a_QC1";
        s.GPlayerAircraftName = "SE5";
        s.GHomeField = "Estree Blanchement";
        s.GSquadronRegion = "Flanders";
        // The flight the evaluation left.
        s.GMissionType = "Offensive Patrol";
        s.GFlightSummary = "Two Albatros engaged";
        s.GFlightMinutes = 95.5;
        s.GRealismRating = 85;
        // Moves the clock from 9 May, 6h to the 10th, 8h. The tests can then tell whether a line
        // was built before or after the time advance.
        neighbours.onTimeAdvance = [&s] {
            s.GDay = 10;
            s.GHour = 8;
        };
    }

    // Only the evaluated flag is set. The quick combat, single mission and practice flags keep
    // their defaults, which makes this a campaign flight.
    void flyCampaignFlight() { t.state.GFlightEvaluated = true; }
    // Fills the claim form as the flight would leave it. Rows are stored from index 1, so the
    // arrays need one more element than there are rows; the score of 60 becomes the last field of
    // the claim lines.
    void claim(std::vector<std::tuple<int, std::string, std::string>> rows) {
        SharedState& s = t.state;
        s.GClaimsThisFlight = static_cast<int>(rows.size());
        s.GClaimRows = static_cast<int>(rows.size());
        s.GClaimScore = 60;
        for (size_t k = 0; k < rows.size(); ++k)
            std::tie(s.GClaimQuantity[k + 1], s.GClaimCraft[k + 1], s.GClaimCircumstances[k + 1]) = rows[k];
    }
    bool save() { return SavePilotDossier(t.context, neighbours); }
    std::string dossier() const { return readData("Pilots/Pilot7Dossier.txt"); }
    std::vector<std::string> dossierLines() const { return dataLines("Pilots/Pilot7Dossier.txt"); }

    // Date and time at which the flight began, 9 May 1917 at 6h45, before any time advance.
    static constexpr const char* PREFIX = "9/;5/;1917 ;6h;45";
    // The 95.5 minutes set by the fixture appear here as 96. The empty fields at the end count
    // towards the 17 that the entry must have.
    static constexpr const char* FLIGHT_ENTRY =
        "9/;5/;1917 ;6h;45 ;Flanders ;Estree Blanchement ;Offensive Patrol ; Flying: SE5 ;Two Albatros engaged ;"
        "Flying time 96 mins ; R:85 ;;;;;";
    std::string original;
};

TEST_F(DossierSave, WritesTheDossierBackByteForByteApartFromWhatChanged) {
    // Nothing has changed since loading, so any difference here comes from the load and save
    // conversions themselves, such as number formatting.
    ASSERT_TRUE(save());
    EXPECT_EQ(dossier(), original);

    t.state.GPlayerRank = "Lieutenant";
    t.state.GSquadRoster[2] = "Captain;James;McCudden;1;8;In Service";
    t.state.GPrestigePoints = 1700;
    ASSERT_TRUE(save());
    auto expected = test::sampleDossier();
    expected[3] = "Lieutenant";
    expected[52] = "1700";
    expected[64] = "Captain;James;McCudden;1;8;In Service";
    EXPECT_EQ(dossier(), joinCrlf(expected));
    // No flight was evaluated, so neither save may move the campaign clock.
    EXPECT_EQ(neighbours.timeAdvances, 0);
}

TEST_F(DossierSave, WithNoActivePilotChangesNothing) {
    t.state.GCampaignPilotID = 0;
    flyCampaignFlight();
    t.state.GPrestigePoints = 9999;
    // Having no active pilot counts as success, not failure, but the flight stays marked as
    // evaluated because nothing recorded it.
    EXPECT_TRUE(save());
    EXPECT_EQ(dossier(), original);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Install/Campaigns/CampaignData/Pilots/Pilot7Log.txt"));
    EXPECT_TRUE(t.state.GFlightEvaluated);
    EXPECT_EQ(neighbours.timeAdvances, 0);
}

TEST_F(DossierSave, TheFirstLoggedFlightReplacesTheNewLogsHeaderAndCreatesTheClaimsFile) {
    writeData("Pilots/Pilot7Log.txt", newCountedFile(LOG_HEADER));
    flyCampaignFlight();
    ASSERT_TRUE(save());
    // The header line of a new log gives way to the first entry, leaving just the count and the
    // flight.
    EXPECT_EQ(readData("Pilots/Pilot7Log.txt"), joinCrlf({"1", FLIGHT_ENTRY}));
    EXPECT_EQ(fields(FLIGHT_ENTRY).size(), 17u);
    // The claims file is created even though this flight claimed nothing.
    EXPECT_EQ(readData("Pilots/Pilot7Claims.txt"), joinCrlf(newCountedFile(CLAIMS_HEADER)));
    EXPECT_EQ(neighbours.timeAdvances, 1);
    // Both flags must be cleared, or the next save would log the flight or advance the time again.
    EXPECT_FALSE(t.state.GFlightEvaluated);
    EXPECT_FALSE(t.state.GTimeAdvancePending);
    // The dossier records the advanced time.
    EXPECT_EQ(dossierLines()[6], "10");
    // The dossier shows the advanced hour while the log entry above still carries 6h45, so the
    // entry is built before the advance and the dossier lines after it.
    EXPECT_EQ(dossierLines()[9], "8");
}

TEST_F(DossierSave, AFlightWithConfirmationsAndClaimsAppendsEveryLineWithTheSameDate) {
    writeData("Pilots/Pilot7Log.txt", {"1", "1/;5/;1917 ;7h;0 ;an older entry"});
    writeData("Pilots/Pilot7Claims.txt", {"0"});
    const std::string confirmed1 = "2/;5/;1917 ;7h;0 ;Flanders ;... Status : Confirmed ;70";
    const std::string confirmed2 = "4/;5/;1917 ;7h;0 ;Flanders ;... Status : Confirmed ;80";
    // Confirmed lines, like claim rows, are counted from index 1.
    t.state.dossierRecord.ConfirmCount = 2;
    t.state.dossierRecord.ConfirmedClaimLines[1] = confirmed1;
    t.state.dossierRecord.ConfirmedClaimLines[2] = confirmed2;
    claim({{1, "Albatros DIII", "Sent down out of control east of Douai"}, {2, "Halberstadt DII", "Flamed"}});
    flyCampaignFlight();
    ASSERT_TRUE(save());

    const std::string confirmation = std::string(PREFIX) + " ;Confirmation Received of Claim submitted on: ";
    // The count rises from 1 to 4: one flight and two confirmations. The older entry stays first,
    // the flight comes next, and each confirmation quotes the whole claim line it answers.
    EXPECT_EQ(dataLines("Pilots/Pilot7Log.txt"),
              (std::vector<std::string>{"4", "1/;5/;1917 ;7h;0 ;an older entry", FLIGHT_ENTRY,
                                        confirmation + confirmed1, confirmation + confirmed2}));
    const std::string claim1 = std::string(PREFIX) +
                               " ;Flanders ;Estree Blanchement ;Offensive Patrol ; Flying: SE5. On this day claims: ;1 "
                               ";Albatros DIII. ;Sent down out of control east of Douai Status : Pending ;60";
    auto claims = dataLines("Pilots/Pilot7Claims.txt");
    ASSERT_EQ(claims.size(), 3u);
    EXPECT_EQ(claims[0], "2");
    EXPECT_EQ(claims[1], claim1);
    // Twelve semicolons make 13 fields; index 9 is the quantity claimed, with its trailing space.
    EXPECT_EQ(fields(claims[2]).size(), 13u);
    EXPECT_EQ(fields(claims[2])[9], "2 ");
    // The counters are spent once their lines are on disk, so a later save does not add the same
    // confirmations and claims again.
    EXPECT_EQ(t.state.dossierRecord.ConfirmCount, 0);
    EXPECT_EQ(t.state.GClaimsThisFlight, 0);
    EXPECT_EQ(neighbours.timeAdvances, 1);
}

// The home office's decisions reach the claims file only with the dossier
// and log that count them, in one set.
TEST_F(DossierSave, TheHomeOfficesDecisionsAreWrittenWithTheSet) {
    const std::string pending = "2/;5/;1917 ;7h;0 ;Flanders ;... Status : Pending ;70";
    const std::string confirmed = "2/;5/;1917 ;7h;0 ;Flanders ;... Status : Confirmed ;";
    writeData("Pilots/Pilot7Log.txt", {"0"});
    writeData("Pilots/Pilot7Claims.txt", {"1", pending});
    // The decided lines hold the complete new content of the claims file, count included, and
    // replace the pending version on disk.
    t.state.DecidedClaimsLines = {"1", confirmed};
    t.state.dossierRecord.ConfirmCount = 1;
    t.state.dossierRecord.ConfirmedClaimLines[1] = confirmed;
    flyCampaignFlight();
    ASSERT_TRUE(save());
    EXPECT_EQ(dataLines("Pilots/Pilot7Claims.txt"), (std::vector<std::string>{"1", confirmed}));
    EXPECT_EQ(dataLines("Pilots/Pilot7Log.txt").size(), 3u);  // the count, the flight, its confirmation
    // Emptied after writing; lines left here could overwrite newer claims at a later save.
    EXPECT_TRUE(t.state.DecidedClaimsLines.empty());
}

TEST_F(DossierSave, AtMostThirtyClaimRowsAreWritten) {
    // Five rows more than the limit. The file ends up with 31 lines, the count and 30 claims, and
    // the row counter in memory is brought down to the same 30.
    std::vector<std::tuple<int, std::string, std::string>> rows(35, {1, "Albatros DIII", "Driven down"});
    claim(rows);
    flyCampaignFlight();
    ASSERT_TRUE(save());
    EXPECT_EQ(dataLines("Pilots/Pilot7Claims.txt").front(), "30");
    EXPECT_EQ(dataLines("Pilots/Pilot7Claims.txt").size(), 31u);
    EXPECT_EQ(t.state.GClaimRows, 30);
}

TEST_F(DossierSave, KillsWithoutRowsOnTheClaimFormWaitForALaterSave) {
    t.state.GClaimsThisFlight = 2;
    t.state.GClaimRows = 0;
    flyCampaignFlight();
    ASSERT_TRUE(save());
    EXPECT_EQ(dataLines("Pilots/Pilot7Claims.txt").front(), "0");
    // With no rows there is nothing to write, so the kills must not be cleared as spent, unlike
    // the claims of the tests above.
    EXPECT_EQ(t.state.GClaimsThisFlight, 2);
}

// Which flights the log records, and in which form.
TEST_F(DossierSave, QuickAndPracticeFlightsAreLoggedOnlyAsTheOptionsSay) {
    struct Case {
        const char* name;
        bool qc, single, logAll, neverDies;
        int entries;       // log entries written
        int advances;      // time advances
    };
    // Quick combat and single missions need the log-all option. The practice case shows that the
    // never-dies flag wins even when that option is on.
    const Case cases[] = {
        {"quick combat, campaign flights only", true, false, false, false, 0, 0},
        {"single mission, campaign flights only", false, true, false, false, 0, 0},
        {"quick combat, all flights", true, false, true, false, 1, 1},
        {"single mission, all flights", false, true, true, false, 1, 1},
        {"practice flight", false, false, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files and state carry over from one case to the next, so the log, the advance counter
        // and the clock are put back each time. Without resetting day and hour, an entry after a
        // time advance would start with 10/ and 8h instead of the expected prefix.
        writeData("Pilots/Pilot7Log.txt", {"0"});
        neighbours.timeAdvances = 0;
        SharedState& s = t.state;
        std::tie(s.GCFS3QCMode, s.GSingleMissionMode, s.GLogAll, s.GPilotNeverDies) =
            std::make_tuple(c.qc, c.single, c.logAll, c.neverDies);
        s.GDay = 9;
        s.GHour = 6;
        t.state.GPrestigePoints = 1400 + c.entries;
        flyCampaignFlight();
        ASSERT_TRUE(save());
        auto log = dataLines("Pilots/Pilot7Log.txt");
        EXPECT_EQ(log.size(), static_cast<size_t>(c.entries + 1));
        EXPECT_EQ(neighbours.timeAdvances, c.advances);
        // The flight is finished with even when the options keep it out of the log; otherwise it
        // would be considered again at the next save.
        EXPECT_FALSE(s.GFlightEvaluated);
        EXPECT_EQ(dossierLines()[52], std::to_string(1400 + c.entries));  // the dossier is written every time
        if (c.entries == 1) {
            // This form names the flight type in place of the home field and mission, and ends in
            // more empty fields, which gives 18 fields against 17 for a campaign flight.
            EXPECT_EQ(log[1], std::string(PREFIX) + " ;Flanders ;QC/Mission Flight ; Flying: SE5 ;Two Albatros "
                                                    "engaged ;Flying time 96 mins ; R:85;;;;;;;");
            EXPECT_EQ(fields(log[1]).size(), 18u);
        }
    }
}

TEST_F(DossierSave, APendingTimeAdvanceRunsOnceWithoutALogEntry) {
    // A time advance can be owed without a flight to log. The save carries it out and clears the
    // flag, and no log file appears.
    t.state.GTimeAdvancePending = true;
    ASSERT_TRUE(save());
    EXPECT_EQ(neighbours.timeAdvances, 1);
    EXPECT_FALSE(t.state.GTimeAdvancePending);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Install/Campaigns/CampaignData/Pilots/Pilot7Log.txt"));
}

TEST_F(DossierSave, TheStatusRecordsADeathOrCaptureOnceTheFlightIsOver) {
    struct Case {
        bool died, captured, busy;
        const char* status;
    };
    // Death takes precedence when both outcomes are set. While the flight is still busy a death is
    // not recorded yet, so the status stays "In Service".
    for (const Case& c : {Case{true, false, false, "Deceased"}, Case{false, true, false, "Captured"},
                          Case{true, true, false, "Deceased"}, Case{true, false, true, "In Service"},
                          Case{false, false, false, "In Service"}}) {
        SCOPED_TRACE(c.status);
        // Each case starts from a serving pilot; a status written by the previous case would
        // otherwise remain.
        t.state.ActiveDossierLines[34] = "In Service";
        std::tie(t.state.GOutcomeDied, t.state.GOutcomeCaptured, t.state.GFlightBusy) =
            std::make_tuple(c.died, c.captured, c.busy);
        ASSERT_TRUE(save());
        EXPECT_EQ(dossierLines()[34], c.status);
    }
}

TEST_F(DossierSave, TheRosterIsWrittenUpToTheSquadronsSize) {
    t.state.GSquadRoster[12] = "Lieutenant;Reginald;Hoidge;0;7;In Service";
    t.state.GSquadRoster[13] = "a mate beyond the squadron";
    ASSERT_TRUE(save());
    EXPECT_EQ(dossierLines()[74], "Lieutenant;Reginald;Hoidge;0;7;In Service");
    EXPECT_EQ(dossierLines()[75], "N/A");

    // Clears the recorded calls so that the check below sees only the message of the refused save.
    t.ui.calls.clear();
    t.state.GSquadronPilotsNum = 17;
    t.state.GPrestigePoints = 1;
    EXPECT_FALSE(save());
    EXPECT_EQ(dossierLines()[52], "1620.5");
    EXPECT_EQ(t.ui.texts("messageBox"),
              std::vector<std::string>{"Error Saving Pilot Dossier or Log File! Pilot 7's dossier, log and claims were "
                                       "left as they were; the runtime log holds the details."});
}

TEST_F(DossierSave, AMissingDossierIsNotCreated) {
    // The pilot's lines are still in memory from the setup, but the save only replaces an existing
    // dossier and does not bring a deleted one back.
    std::filesystem::remove(dir.path() / "Install/Campaigns/CampaignData/Pilots/Pilot7Dossier.txt");
    EXPECT_FALSE(save());
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Install/Campaigns/CampaignData/Pilots/Pilot7Dossier.txt"));
}

// Browsing shows other dossiers in the screen's buffer; the save writes the
// active pilot's own lines, and refuses when it has none of his.
TEST_F(DossierSave, NeverWritesAnotherPilotsLines) {
    auto other = test::sampleDossier();
    other[4] = "James";
    other[5] = "McCudden";
    // This fills the buffer that the screen shows, not the active pilot's lines, so pilot 7's file
    // must come out unchanged.
    for (size_t i = 0; i < other.size(); ++i) t.state.DossierLines[i] = other[i];
    ASSERT_TRUE(save());
    EXPECT_EQ(dossier(), original);

    writeData("Pilots/Pilot9Dossier.txt", other);
    // Only the number changes; no dossier is loaded for pilot 9, so the lines in memory still
    // belong to pilot 7. Writing them would put one man's record in another's file.
    t.state.GCampaignPilotID = 9;
    flyCampaignFlight();
    EXPECT_FALSE(save());
    EXPECT_EQ(readData("Pilots/Pilot9Dossier.txt"), joinCrlf(other));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Install/Campaigns/CampaignData/Pilots/Pilot9Log.txt"));
    EXPECT_TRUE(t.state.GFlightEvaluated);
}

TEST_F(DossierSave, ALogThatCannotBeReadKeepsItsContentAndTheFlightToLog) {
    ASSERT_TRUE(t.log.open(dir.path() / "QELLog.txt"));
    // The count promises five entries and only one follows, so the log is treated as unreadable.
    // More entries than the count are accepted, as a later test shows.
    const std::vector<std::string> damaged{"5", "1/;5/;1917 ;7h;0 ;an older entry"};
    writeData("Pilots/Pilot7Log.txt", damaged);
    t.state.dossierRecord.ConfirmCount = 1;
    flyCampaignFlight();
    EXPECT_FALSE(save());
    // Closed before it is read back, so that the text compared below is complete.
    t.log.close();
    EXPECT_EQ(dataLines("Pilots/Pilot7Log.txt"), damaged);
    EXPECT_TRUE(t.state.GFlightEvaluated);
    // The confirmation has to survive as well as the flight, since neither reached the log.
    EXPECT_EQ(t.state.dossierRecord.ConfirmCount, 1);
    EXPECT_EQ(neighbours.timeAdvances, 0);
    EXPECT_EQ(dir.read("QELLog.txt"),
              "!!Error Saving Pilot Dossier or Log File!! Data follows on next line!\r\n"
              "X = 0\r\nC = 1\r\nNumClaims = 0\r\nNumLogs = 0\r\nGSquadronPilotsNum: 12\r\n");
}

// The log, the claims and the dossier are saved all or nothing: claims that
// cannot be read stop the save before anything is written or spent, and the
// next save writes the flight, its claims and its time advance once.
TEST_F(DossierSave, ClaimsThatCannotBeReadLoseNothing) {
    writeData("Pilots/Pilot7Log.txt", {"0"});
    // A first line that is not a number makes the claims unreadable, although the log beside it is
    // in order.
    writeData("Pilots/Pilot7Claims.txt", {"three"});
    claim({{1, "Albatros DIII", "Driven down"}});
    flyCampaignFlight();
    EXPECT_FALSE(save());
    EXPECT_EQ(dataLines("Pilots/Pilot7Log.txt"), std::vector<std::string>{"0"});
    EXPECT_EQ(dataLines("Pilots/Pilot7Claims.txt"), std::vector<std::string>{"three"});
    EXPECT_EQ(dossier(), original);
    EXPECT_EQ(t.state.GClaimsThisFlight, 1);
    EXPECT_TRUE(t.state.GFlightEvaluated);
    // The clock must not move on a failed read, or the retry would advance it a second time.
    EXPECT_EQ(neighbours.timeAdvances, 0);

    // Once the file is readable, the same flight goes through with no further setup, which shows
    // that the first attempt spent nothing.
    writeData("Pilots/Pilot7Claims.txt", {"0"});
    ASSERT_TRUE(save());
    EXPECT_EQ(neighbours.timeAdvances, 1);
    EXPECT_EQ(dataLines("Pilots/Pilot7Log.txt"), (std::vector<std::string>{"1", FLIGHT_ENTRY}));
    EXPECT_EQ(dataLines("Pilots/Pilot7Claims.txt").front(), "1");
    EXPECT_EQ(dossierLines()[6], "10");
    EXPECT_EQ(t.state.GClaimsThisFlight, 0);
}

// A set that cannot be written once its lines are built keeps them for the
// next save: the flight is logged once, and its time advance is not repeated.
TEST_F(DossierSave, ASetThatCannotBeWrittenIsWrittenByTheNextSave) {
    QEL_POSIX_ONLY("the full disk is the process's file size limit");
#ifndef _WIN32
    writeData("Pilots/Pilot7Log.txt", {"0"});
    writeData("Pilots/Pilot7Claims.txt", {"0"});
    claim({{1, "Albatros DIII", "Driven down"}});
    flyCampaignFlight();
    {
        // Here the reads succeed and only the writing fails. The inner block ends the limit before
        // the files are checked and the save is tried again.
        test::DiskFullAfter full(100);
        EXPECT_FALSE(save());
    }
    EXPECT_EQ(dossier(), original);
    EXPECT_EQ(dataLines("Pilots/Pilot7Log.txt"), std::vector<std::string>{"0"});
    // The advance has already happened by the time writing fails, unlike after a failed read. The
    // next save must therefore reuse the built lines: the entry keeps 9 May, and the count of
    // advances stays at 1.
    EXPECT_EQ(neighbours.timeAdvances, 1);
    ASSERT_TRUE(save());
    EXPECT_EQ(neighbours.timeAdvances, 1);
    EXPECT_EQ(dataLines("Pilots/Pilot7Log.txt"), (std::vector<std::string>{"1", FLIGHT_ENTRY}));
    EXPECT_EQ(dataLines("Pilots/Pilot7Claims.txt").front(), "1");
    EXPECT_EQ(dossierLines()[6], "10");
#endif
}

// A log or claims file holding more entries than its count keeps them all;
// the save counts them.
TEST_F(DossierSave, EntriesPastTheCountAreKept) {
    // The count says one but two entries follow. The new flight goes after both, and the count
    // becomes 2 + 1 = 3.
    writeData("Pilots/Pilot7Log.txt", {"1", "1/;5/;1917 ;7h;0 ;one", "2/;5/;1917 ;7h;0 ;two"});
    flyCampaignFlight();
    ASSERT_TRUE(save());
    EXPECT_EQ(dataLines("Pilots/Pilot7Log.txt"),
              (std::vector<std::string>{"3", "1/;5/;1917 ;7h;0 ;one", "2/;5/;1917 ;7h;0 ;two", FLIGHT_ENTRY}));
}

// The file-size limit stops the writer in the middle of the new dossier: once
// by killing the process, as a crash would, and once by failing the write.
TEST_F(DossierSave, AWriteStoppedHalfWayLeavesTheOldDossier) {
    QEL_POSIX_ONLY("the writer is stopped by the file-size limit and its signal");
#ifndef _WIN32
    t.state.GPrestigePoints = 1700;
    // Runs in the child process of the death test, so the lowered limit, the signal setting and
    // any change to the state do not reach the parent. Half the original size guarantees that the
    // limit is hit partway through the new dossier.
    auto saveUnderLimit = [this](bool killed) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = original.size() / 2;
        setrlimit(RLIMIT_FSIZE, &limit);
        // The default action of this signal ends the process at the write that crosses the limit.
        // With the signal ignored, that write returns an error instead, and save has to report it.
        signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
        // Exit code 1 stands for a save that returned false. _Exit skips destructors and exit
        // handlers in the child.
        std::_Exit(save() ? 0 : 1);
    };
    EXPECT_EXIT(saveUnderLimit(true), ::testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(dossier(), original);
    EXPECT_EXIT(saveUnderLimit(false), ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(dossier(), original);

    // The parent still holds the 1700 points and has no lowered limit, so an ordinary save must
    // succeed after both interrupted ones, whatever they left behind.
    ASSERT_TRUE(save());
    EXPECT_EQ(dossierLines()[52], "1700");
#endif
}

} // namespace
} // namespace qel
