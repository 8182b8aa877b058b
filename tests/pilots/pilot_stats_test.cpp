/*
 * Tests the PilotStats logic without widgets: a recording view notes what would be shown, and
 * recording neighbours note the calls to other parts of the program. Dossiers are real files in a
 * test folder, and a scan turns them into a browse table in the shared state. Browsing, finding,
 * selecting and clearing then work from that table and from the pilot shown. The later tests
 * follow a pilot becoming active, where the order of saving the settings and refreshing the data
 * decides who stays active. The last one checks which buttons a mode shows or hides.
 */
#include "pilot_stats_fixture.h"

#include "pilots/dossier_save.h"
#include "pilots/pilot_paths.h"

namespace qel {
namespace {

using test::RecordingPilotStatsView;
using L = PilotStatsLabel;

// Adds nothing to the shared fixture; it gives the scan tests a suite name of their own.
class DossierScan : public test::PilotStatsTest {};

TEST_F(DossierScan, ListsDossiersThreeAndSevenAndShowsThree) {
    writeDossiers37();
    stats.PilotDossierScan();
    const DossierBrowse& b = t.state.dossierBrowse;
    EXPECT_EQ(b.DossierCount, 2);
    // The table is used from 1, so an index is the position the player sees and the entry is the
    // pilot's file number: position 1 holds 3 and position 2 holds 7.
    EXPECT_EQ(b.BrowseTable[1], 3);
    EXPECT_EQ(b.BrowseTable[2], 7);
    EXPECT_EQ(b.ShownPilotNumber, 3);
    EXPECT_EQ(b.SelectedPilotNumber, 3);
    EXPECT_FALSE(b.NoDossierFound);
    EXPECT_EQ(t.state.DossierLines[1], "France");
    // The accented letters are single bytes, not UTF-8. Each hex escape ends at the next character
    // that is no hex digit, here the space and the v.
    EXPECT_EQ(view.texts.pilotName, "Pilot No.2  Sergent Ren\xe9 Lef\xe8vre");
    EXPECT_EQ(view.look.total, "2 Pilots");
    EXPECT_EQ(view.index, "1");
    EXPECT_TRUE(view.enabled(L::NextPilot));
    EXPECT_TRUE(view.visible(L::ChangeActivePilot));
    // No pilot is active: the player is asked to choose one, once per visit.
    EXPECT_EQ(t.ui.texts("message"), std::vector<std::string>{"Select a Pilot for active duty!"});
    stats.PilotDossierScan();
    EXPECT_EQ(t.ui.texts("message").size(), 1u);
    // Leaving the screen ends the visit, so the next scan asks again. The count of messages goes
    // 1, 1, 2 over the three scans.
    stats.Back_Click();
    EXPECT_EQ(view.calls.back(), "unload");
    stats.PilotDossierScan();
    EXPECT_EQ(t.ui.texts("message").size(), 2u);
}

TEST_F(DossierScan, SaysNothingOfChoosingWhileAPilotIsActive) {
    writeDossiers37();
    t.state.GCampaignPilotID = 7;
    stats.PilotDossierScan();
    EXPECT_TRUE(t.ui.texts("message").empty());
    // The notice counts as given even though no message appeared, so a later scan in the same
    // visit stays quiet too.
    EXPECT_TRUE(t.state.GSelectPilotNoticeShown);
}

// An empty folder is a normal case for a new player: the scan leaves the counters at 0 and the
// captions without values, explains once and opens the enlistment a single time.
TEST_F(DossierScan, WithoutDossiersSendsThePlayerToTheEnlistment) {
    stats.PilotDossierScan();
    EXPECT_TRUE(t.state.dossierBrowse.NoDossierFound);
    EXPECT_EQ(t.state.dossierBrowse.DossierCount, 0);
    ASSERT_EQ(t.ui.texts("message").size(), 1u);
    EXPECT_TRUE(t.ui.texts("message")[0].starts_with("No Pilot exists - Create a Pilot! -  you will now"));
    EXPECT_EQ(neighbours.calls, std::vector<std::string>{"OpenEnlistment"});
    EXPECT_EQ(view.total, "0");
    EXPECT_EQ(view.index, "0");
    EXPECT_FALSE(view.visible(L::ChangeActivePilot));
    EXPECT_EQ(view.texts.nation, "Flying for: ");
    EXPECT_EQ(view.texts.biography, " Biography : ");
    EXPECT_EQ(view.photoHintVisible, false);
}

// The scan goes on past a damaged first dossier: it is reported and shown as
// such, and Next reaches the others.
TEST_F(DossierScan, ADamagedFirstDossierIsReportedAndTheScanGoesOn) {
    auto lines = test::sampleDossier();
    // Cuts the tail off the dossier, so the reader runs out of lines before it has all it needs.
    lines.resize(90);
    writeDossier(3, lines);
    writeDossier(7, test::sampleDossier());
    stats.PilotDossierScan();
    ASSERT_EQ(t.ui.texts("messageBox").size(), 1u);
    // rfind with position 0 can match at the start alone, so a result of 0 means the text begins
    // with this prefix. What follows the prefix is left open.
    EXPECT_EQ(t.ui.texts("messageBox")[0].rfind("Error Reading Pilot Dossier File! ", 0), 0u);
    // The damaged dossier keeps its place in the table. If it were dropped, the count would be 1
    // and pilot 7 would move to position 1.
    EXPECT_EQ(t.state.dossierBrowse.DossierCount, 2);
    EXPECT_EQ(t.state.dossierBrowse.ShownPilotNumber, 3);
    EXPECT_TRUE(t.state.dossierBrowse.ShownDamaged);
    // Nothing half read is made active.
    stats.SelectPilot_Click();
    // Select did run on the damaged pilot shown, and the active pilot is still 0, which stands for
    // none.
    EXPECT_EQ(t.state.GCampaignPilotID, 0);
    stats.NextPilot_Click();
    EXPECT_EQ(t.state.dossierBrowse.ShownPilotNumber, 7);
    EXPECT_EQ(t.state.DossierLines[1], "Britain");
}

TEST_F(DossierScan, CurrentPilotFindsItsPositionEvenWhenEnlistedAfterTheScan) {
    writeDossiers37();
    stats.PilotDossierScan();
    // Takes a pilot number and has to find the position for it: 7 is the second entry, so the
    // index becomes 2.
    stats.PilotDossierCurrent(7);
    EXPECT_EQ(t.state.GDossierBrowseIndex, 2);
    EXPECT_EQ(view.index, "2");
    EXPECT_EQ(t.state.DossierLines[1], "Britain");

    writeDossier(5, test::sampleDossier());
    // Pilot 5 is not in the table of 3 and 7, so the table has to be built again. It becomes 3, 5,
    // 7, which puts 5 at position 2 and moves 7 to 3.
    stats.PilotDossierCurrent(5);
    EXPECT_EQ(t.state.GDossierBrowseIndex, 2);
    EXPECT_EQ(t.state.dossierBrowse.DossierCount, 3);
    EXPECT_EQ(view.look.pilotPage, "-2-");
    EXPECT_EQ(t.state.dossierBrowse.ShownPilotNumber, 5);
}

TEST_F(DossierScan, CurrentPilotWithoutDossierKeepsTheDisplay) {
    writeDossiers37();
    stats.PilotDossierScan();
    // Counting the view calls before and after proves that the failed lookup drew nothing at all,
    // not even the same pilot again.
    const auto before = view.calls.size();
    stats.PilotDossierCurrent(9);
    ASSERT_EQ(t.ui.texts("messageBox").size(), 1u);
    EXPECT_EQ(t.ui.texts("messageBox")[0].rfind("Error Reading Current Pilot Dossier File! ", 0), 0u);
    EXPECT_EQ(t.ui.texts("messageBox")[0].find("delet"), std::string::npos);
    EXPECT_EQ(view.calls.size(), before);
    EXPECT_EQ(t.state.dossierBrowse.ShownPilotNumber, 3);
    // Select and Retire act on the pilot shown, never on the one that could not be read.
    EXPECT_EQ(t.state.dossierBrowse.SelectedPilotNumber, 3);
}

TEST_F(DossierScan, ReadDossierReadsOnlyAnExistingFile) {
    writeDossiers37();
    stats.PilotDossierScan();
    DossierBrowse& b = t.state.dossierBrowse;
    // ReadDossier takes its argument from ReadPilotNumber and answers through DossierFound, so a
    // caller has to set the one before the call and read the other after it.
    b.ReadPilotNumber = 5;
    stats.ReadDossier();
    EXPECT_FALSE(b.DossierFound);
    // A missing file leaves the shown pilot as he was; the number changes just when a dossier has
    // been read.
    EXPECT_EQ(b.ShownPilotNumber, 3);
    b.ReadPilotNumber = 7;
    stats.ReadDossier();
    EXPECT_TRUE(b.DossierFound);
    EXPECT_EQ(b.ShownPilotNumber, 7);
    EXPECT_EQ(b.SelectedPilotNumber, 7);
    EXPECT_EQ(t.state.DossierLines[1], "Britain");
}

TEST_F(DossierScan, AHundredDossiersPutTheLastAtPositionHundred) {
    for (int n = 1; n <= 100; ++n) writeDossier(n, test::sampleDossier());
    // One more file than the table takes: the scan stops counting at 100 and leaves this one out.
    writeDossier(101, test::sampleDossier());
    stats.PilotDossierScan();
    EXPECT_EQ(t.state.dossierBrowse.DossierCount, 100);
    // A stale entry past the count never gives pilot 100 a second position.
    t.state.dossierBrowse.BrowseTable[0] = 100;
    // Positions begin at 1, so a search that also looked at entry 0 would answer 0 here. The right
    // answer is the real place of pilot 100, which is 100.
    stats.PilotDossierCurrent(100);
    EXPECT_EQ(t.state.GDossierBrowseIndex, 100);
    stats.NewPilot_Click();
    EXPECT_EQ(t.ui.texts("messageBox").back(),
              "Maximum of 100 pilots allowed - to enlist another pilot you must delete at least one existing pilot!");
}

class ActivePilot : public test::PilotStatsTest {
protected:
    // The base SetUp runs first, since the dossiers and the settings file go into what it
    // prepares. The file starts with pilot 1, a number no test here chooses, so a later 7 can come
    // from the selection alone.
    void SetUp() override {
        PilotStatsTest::SetUp();
        writeDossiers37();
        dir.write("Install/campaigns/CampaignData/Default/uisel.xml",
                  "<UserSelections>\r\n<Pilot type=\"uint\" val=\"1\"/>\r\n"
                  "<MissionEnemyGroundSkill type=\"uint\" val=\"100\"/>\r\n</UserSelections>\r\n");
        t.state.GMenuMusic = true;
    }
    // Writes the three files a flight leaves behind, two of them under UserData and one among the
    // missions, so a test can see whether they are deleted or kept.
    void writeFlightFiles() {
        dir.write("Install/Missions/Historical/QEL_Camp_Mission.xml", "<Mission/>");
        dir.write("UserData/qelData.dat", "data");
        dir.write("UserData/QELMissionFinalPosition.dat", "position");
    }
    int flightFilesLeft() const {
        int left = 0;
        for (const char* file : {"Install/Missions/Historical/QEL_Camp_Mission.xml", "UserData/qelData.dat",
                                 "UserData/QELMissionFinalPosition.dat"})
            left += std::filesystem::exists(dir.path() / file);
        return left;
    }
};

// Follows a successful selection from the state through the neighbour calls and the settings file
// to the page shown at the end. Pilot 7 is chosen because the scan alone would show 3, so a
// selection that fell back to the first dossier would fail.
TEST_F(ActivePilot, SelectMakesTheShownPilotActive) {
    stats.PilotDossierScan();
    stats.PilotDossierCurrent(7);
    stats.SelectPilot_Click();
    const SharedState& s = t.state;
    EXPECT_EQ(s.GCampaignPilotID, 7);
    EXPECT_FALSE(s.GPilotUnavailable);
    EXPECT_EQ(s.ActiveDossierPilot, 7);
    EXPECT_TRUE(s.GCampaignStarted);
    EXPECT_FALSE(s.GFlightSetup);
    EXPECT_EQ(s.GPlayerNation, "Britain");
    EXPECT_EQ(s.GPlayerSide, "Britain");
    // tie compares day, month and year together, so a failure shows up whichever of the three is
    // wrong.
    EXPECT_EQ(std::tie(s.GDay, s.GMonth, s.GYear), std::make_tuple(9, 5, 1917));  // the campaign date, not enlistment
    EXPECT_EQ(s.GEnemyCraft, "Albatros DIII");
    // Stored before the refresh, which may load the campaign office and read the keys back.
    EXPECT_EQ((std::vector<std::string>{"WeatherResetNow", "CM_SaveSettings", "SetPeriod", "DataRefresh"}),
              neighbours.calls);
    EXPECT_EQ(neighbours.uiselUpdates, 1);
    EXPECT_NE(dir.read("Install/campaigns/CampaignData/Default/uisel.xml").find("<Pilot type=\"uint\" val=\"7\"/>"),
              std::string::npos);
    // The screen shows the new active pilot at his position.
    EXPECT_EQ(s.dossierBrowse.ShownPilotNumber, 7);
    EXPECT_EQ(s.GDossierBrowseIndex, 2);
    EXPECT_EQ(view.look.frameInk, FRAME_ACTIVE);
    // The second half of the selection shows one page; a repeated refresh of the screen would add
    // another.
    ASSERT_EQ(view.pages.size(), 1u);
    EXPECT_EQ(view.pages[0].heading, "ACTIVE SQUADRON PILOT");
    EXPECT_EQ(view.pages[0].text1,
              "Current Active Pilot is: 2nd Lieutenant Arthur Rhys-Davids Flying for Britain in No. 56 Squadron RFC. "
              "Current Allocated Craft : SE5");
    EXPECT_EQ(view.pages[0].picture, "Transfer");
    EXPECT_TRUE(view.enabled(L::ChangeActivePilot));
    // The pointer turns to the hourglass once and the last call puts it back, so the player is not
    // left with a busy pointer.
    EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "hourglass"), 1);
    EXPECT_EQ(view.calls.back(), "pointer normal");
}

TEST_F(ActivePilot, SelectingADeadPilotLeavesNoPilotActive) {
    auto dead = test::sampleDossier();
    dead[34] = "Deceased";
    writeDossier(7, dead);
    // With a pilot already active the scan does not ask for a choice, so the message list below
    // holds the refusal alone.
    t.state.GCampaignPilotID = 3;
    stats.PilotDossierScan();
    stats.PilotDossierCurrent(7);
    stats.SelectPilot_Click();
    // Choosing an unfit pilot does not fall back to the one before: pilot 3 loses his place as
    // well. The weather, period and refresh calls of a successful selection are missing from the
    // list below.
    EXPECT_EQ(t.state.GCampaignPilotID, 0);
    EXPECT_EQ(t.ui.texts("message"), std::vector<std::string>{"Pilot is Deceased - Select an In Service Pilot"});
    // The store forgets pilot 3 too, or the office's next load would make him active again.
    EXPECT_EQ(std::vector<std::string>{"CM_SaveSettings"}, neighbours.calls);
}

TEST_F(ActivePilot, MakeActiveDeletesTheFlightFilesEvenForACapturedPilot) {
    auto captured = test::sampleDossier();
    captured[34] = "Captured";
    writeDossier(7, captured);
    t.state.GCampaignPilotID = 3;
    // All three flags start true, so finding them false later proves that the change cleared them.
    t.state.GMissionPending = t.state.GMissionReadyToFly = t.state.GNextFlightKnown = true;
    writeFlightFiles();
    stats.PilotDossierScan();
    stats.PilotDossierCurrent(7);
    // No answer is queued for the question here, and the change goes ahead. The old flight belongs
    // to the previous pilot, so its files go even though the new one is then refused.
    stats.ChangeActivePilot_Click();
    EXPECT_EQ(flightFilesLeft(), 0);
    EXPECT_EQ(t.state.GCampaignPilotID, 0);
    EXPECT_FALSE(t.state.GCampaignStarted);
    EXPECT_FALSE(t.state.GMissionPending || t.state.GMissionReadyToFly || t.state.GNextFlightKnown);
    EXPECT_EQ(t.ui.texts("message"), std::vector<std::string>{"Pilot has been Captured - Select an In Service Pilot"});
    // The settings are stored last, once the office is back to normal, and what they store is that
    // no pilot is active.
    EXPECT_EQ((std::vector<std::string>{"OfficeBusy", "OfficeNormal", "CM_SaveSettings"}), neighbours.calls);
}

TEST_F(ActivePilot, MakeActiveAnsweredNoChangesNothing) {
    t.state.GCampaignPilotID = 7;
    writeFlightFiles();
    stats.PilotDossierScan();
    // The answer has to be queued before the click, since the question is answered during it.
    t.ui.confirmAnswers = {false};
    stats.ChangeActivePilot_Click();
    EXPECT_EQ(t.ui.texts("confirm"), std::vector<std::string>{"Make this Pilot Active?"});
    EXPECT_EQ(flightFilesLeft(), 3);
    EXPECT_EQ(t.state.GCampaignPilotID, 7);
    // Position 1 of 2.
    EXPECT_TRUE(view.enabled(L::NextPilot));
    EXPECT_FALSE(view.enabled(L::PrevPilot));
    // The shown pilot is the active one: "Active Campaign" does nothing.
    t.state.GCampaignPilotID = 3;
    stats.Active_Click();
    EXPECT_EQ(t.ui.texts("confirm").size(), 1u);
}

// After the campaign office's "Main Menu" the office is unloaded and the
// store names the pilot it saved; the refresh of the new pilot loads the
// office again, and its load reads the keys back from the store.
class ActivePilotAfterTheOffice : public ActivePilot {
protected:
    void SetUp() override {
        ActivePilot::SetUp();
        t.state.GCampaignPilotID = storedPilot;
        t.state.GCampaignStarted = storedStarted;
        // Stands in for the settings store: a save copies the two keys out of the state, and the
        // refresh hook below copies them back in. If a selection refreshed before it saved, the
        // stored 3 would overwrite the chosen 7, which is the mistake these tests are built to
        // catch.
        neighbours.onSaveSettings = [this] {
            if (!storeWorks) return false;
            storedPilot = t.state.GCampaignPilotID;
            storedStarted = t.state.GCampaignStarted;
            return true;
        };
        neighbours.onDataRefresh = [this] {
            t.state.GCampaignPilotID = storedPilot;
            t.state.GCampaignStarted = storedStarted;
        };
    }
    // Dossier 3 is shown first; "Next" shows 7, whom "Make Active" chooses.
    void makeSevenActive() {
        stats.PilotDossierScan();
        stats.NextPilot_Click();
        // A fatal check in a helper returns from the helper alone; the calling test goes on and
        // its own checks then fail too.
        ASSERT_EQ(t.state.dossierBrowse.ShownPilotNumber, 7);
        stats.ChangeActivePilot_Click();
    }
    int storedPilot = 3;
    bool storedStarted = true;
    bool storeWorks = true;
};

TEST_F(ActivePilotAfterTheOffice, MakeActiveKeepsTheChosenPilotAndHisDossierOnly) {
    // Kept from before the change, to be compared byte for byte after the save further down.
    const std::string dossier3 = readData("Pilots/Pilot3Dossier.txt");
    makeSevenActive();
    const SharedState& s = t.state;
    EXPECT_EQ(s.GCampaignPilotID, 7);
    // State and store have to agree. If just the state held 7, the next load of the office would
    // bring 3 back.
    EXPECT_EQ(storedPilot, 7);
    EXPECT_TRUE(s.GCampaignStarted);
    EXPECT_EQ(s.dossierBrowse.ShownPilotNumber, 7);
    EXPECT_EQ(s.GDossierBrowseIndex, 2);
    ASSERT_EQ(view.pages.size(), 1u);
    EXPECT_EQ(view.pages[0].text1,
              "Current Active Pilot is: 2nd Lieutenant Arthur Rhys-Davids Flying for Britain in No. 56 Squadron RFC. "
              "Current Allocated Craft : SE5");

    // The next save of the active pilot (a launch, the office's "Main
    // Menu") writes his own dossier and leaves the previous pilot's alone.
    ASSERT_TRUE(SavePilotDossier(t.context, neighbours));
    EXPECT_EQ(readData("Pilots/Pilot3Dossier.txt"), dossier3);
    const auto saved = dataLines("Pilots/Pilot7Dossier.txt");
    ASSERT_GE(saved.size(), 6u);
    EXPECT_EQ(saved[1], "Britain");
    EXPECT_EQ(saved[5], "Rhys-Davids");
}

TEST_F(ActivePilotAfterTheOffice, AStoreThatRefusesTheNewPilotIsReported) {
    // Makes the save hook return false and keep the old values, so the store still names pilot 3
    // when the refresh reads it.
    storeWorks = false;
    makeSevenActive();
    EXPECT_EQ(t.ui.texts("messageBox"), std::vector<std::string>{"The campaign settings could not be saved!"});
}

// The screen reads a dossier as the load does: one the load would refuse
// is damaged on the screen too, and never made active.
TEST_F(ActivePilot, ADamagedDossierIsNotMadeActive) {
    auto damaged = test::sampleDossier();
    // The dossier keeps its full length, but this line no longer holds what the reader expects.
    // Damage is thus found by content as well as by a missing tail.
    damaged[44] = "many";
    writeDossier(7, damaged);
    stats.PilotDossierScan();
    stats.PilotDossierCurrent(7);
    EXPECT_EQ(t.ui.texts("messageBox").back().rfind("Error Reading Current Pilot Dossier File! ", 0), 0u);
    // The pilot shown before stays the one a Select would choose.
    EXPECT_EQ(t.state.dossierBrowse.ShownPilotNumber, 3);
    EXPECT_EQ(t.state.dossierBrowse.SelectedPilotNumber, 3);
    // Browsing treats damage differently from the direct lookup above: Next does move on to pilot
    // 7 and marks him damaged, so that Select can refuse him.
    stats.NextPilot_Click();
    EXPECT_EQ(t.state.dossierBrowse.ShownPilotNumber, 7);
    EXPECT_TRUE(t.state.dossierBrowse.ShownDamaged);
    EXPECT_EQ(t.ui.texts("messageBox").back().rfind("Error Reading Pilot Dossier File! ", 0), 0u);
    stats.SelectPilot_Click();
    EXPECT_EQ(t.state.GCampaignPilotID, 0);
    // The settings file was not touched either, so the refusal comes before anything is written.
    EXPECT_EQ(neighbours.uiselUpdates, 0);
}

TEST_F(ActivePilot, AUserSelectionsFailureReturnsToTheMainMenu) {
    // Takes away the file the selection has to update, so the failure comes in the middle of
    // making the pilot active.
    std::filesystem::remove(dir.path() / "Install/campaigns/CampaignData/Default/uisel.xml");
    stats.PilotDossierScan();
    stats.SelectPilot_Click();
    EXPECT_TRUE(t.state.GCFS3FileError);
    // The pilot number was set before the file failed and is not taken back; the error flag is
    // what marks the selection as incomplete.
    EXPECT_EQ(t.state.GCampaignPilotID, 3);
    EXPECT_EQ(view.calls.back(), "unload");
    // The main menu is called up before this screen unloads, and the page for the new active pilot
    // is not reached.
    EXPECT_EQ(view.calls[view.calls.size() - 2], "main menu");
    EXPECT_TRUE(view.pages.empty());
}

TEST_F(ActivePilot, FindActiveShowsTheActivePilotInFindCurrentMode) {
    stats.PilotDossierScan();
    stats.ActivePilot_Click();
    EXPECT_EQ(t.state.dossierBrowse.ShownPilotNumber, 3);  // no active pilot: nothing happens
    t.state.GCampaignPilotID = 7;
    stats.ActivePilot_Click();
    EXPECT_EQ(t.state.GPilotStatsMode, "findcurrent");
    EXPECT_EQ(t.state.dossierBrowse.ShownPilotNumber, 7);
    // Setting a mode puts the index back to 1, as the test of the modes shows, so the position has
    // to be set after the mode for this to be 2.
    EXPECT_EQ(t.state.GDossierBrowseIndex, 2);
    EXPECT_FALSE(view.enabled(L::NextPilot));
    EXPECT_TRUE(view.enabled(L::PrevPilot));
    EXPECT_TRUE(view.visible(L::DeletePilot));
    EXPECT_FALSE(view.visible(L::Back));
    EXPECT_EQ(view.calls.back(), "show");
}

TEST_F(ActivePilot, ClearLogDeletesTheShownPilotsFilesOnly) {
    for (int pilot : {3, 7}) {
        writeData("Pilots/Pilot" + std::to_string(pilot) + "Log.txt", {"0", "header"});
        writeData("Pilots/Pilot" + std::to_string(pilot) + "Claims.txt", {"0", "header"});
    }
    // The active pilot is 7 but the scan shows 3. Clearing has to go by the pilot shown, or it
    // would delete the wrong man's log.
    t.state.GCampaignPilotID = 7;
    stats.PilotDossierScan();
    // Answers are used in order: the first click is refused and leaves the files, the second is
    // accepted and deletes them.
    t.ui.confirmAnswers = {false, true};
    stats.ClearLog_Click();
    EXPECT_TRUE(dataExists("Pilots/Pilot3Log.txt"));
    stats.ClearLog_Click();
    EXPECT_FALSE(dataExists("Pilots/Pilot3Log.txt"));
    EXPECT_FALSE(dataExists("Pilots/Pilot3Claims.txt"));
    EXPECT_TRUE(dataExists("Pilots/Pilot7Log.txt"));
    EXPECT_TRUE(dataExists("Pilots/Pilot7Claims.txt"));
    EXPECT_TRUE(dataExists("Pilots/Pilot3Dossier.txt"));
    EXPECT_EQ(view.logText, "Log does not exist");
}

TEST(PilotStatsModes, EachModeOffersItsButtons) {
    test::TestContext t;
    test::RecordingPilotNeighbours neighbours;
    struct Case {
        const char* mode;
        std::vector<L> shown, hidden;
    };
    const Case cases[] = {
        {"current", {L::Back, L::ClearLog},
         {L::NextPilot, L::PrevPilot, L::SelectPilot, L::NewPilot, L::EnlistPilotBox, L::DeletePilot, L::Main,
          L::ChangeActivePilot, L::ActivePilot, L::Help, L::Index, L::Outof, L::Total}},
        {"findcurrent", {L::NextPilot, L::PrevPilot, L::NewPilot, L::EnlistPilotBox, L::DeletePilot, L::Main,
                         L::ChangeActivePilot, L::ClearLog},
         {L::SelectPilot, L::Back}},
        {"peruse", {L::NextPilot, L::PrevPilot, L::Back, L::ClearLog},
         {L::SelectPilot, L::NewPilot, L::EnlistPilotBox, L::DeletePilot, L::Main, L::ChangeActivePilot}},
        {"maintain", {L::NextPilot, L::PrevPilot, L::NewPilot, L::DeletePilot, L::Main, L::ClearLog},
         {L::SelectPilot, L::Back}},
        {"select", {L::NextPilot, L::PrevPilot, L::SelectPilot, L::NewPilot, L::EnlistPilotBox, L::Back},
         {L::DeletePilot, L::Main, L::ChangeActivePilot, L::ActivePilot}},
        {"change", {L::NextPilot, L::PrevPilot, L::SelectPilot, L::NewPilot, L::EnlistPilotBox, L::Back},
         {L::DeletePilot, L::Main, L::ChangeActivePilot, L::ActivePilot}},
        {"Maintain", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        RecordingPilotStatsView view;
        PilotStats stats(t.context, neighbours, view);
        // Starts away from 1 so that the reset to the first position can be seen.
        t.state.GDossierBrowseIndex = 4;
        stats.PilotStatsMode(c.mode);
        EXPECT_EQ(t.state.GDossierBrowseIndex, 1);
        EXPECT_EQ(view.index, "1");
        for (L label : c.shown) EXPECT_TRUE(view.visible(label)) << static_cast<int>(label);
        for (L label : c.hidden) EXPECT_FALSE(view.visible(label)) << static_cast<int>(label);
        // Also counts the labels the mode set, so one that is set but in neither list fails.
        // "findcurrent" sets 8 + 2 = 10 and leaves the rest as the design has them. "Maintain"
        // with a capital matches no mode: it sets none, yet the position is still put back to 1.
        EXPECT_EQ(view.labelVisible.size(), c.shown.size() + c.hidden.size());
    }
}

} // namespace
} // namespace qel
