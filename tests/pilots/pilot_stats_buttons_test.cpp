/*
 * Drives the dossier screen's buttons through a PilotStats object and checks state, files on disk
 * and what the recording view and neighbours were told. The dossiers must be on disk before
 * PilotDossierScan, which counts them and shows the one with the lowest number. Later clicks go
 * back to the disk, so several tests remove or damage a file after the scan to see how a click
 * copes. Answers to yes/no questions are queued in t.ui.confirmAnswers before the click that asks
 * them. The tests cover browsing, then the way to enlistment when no dossier exists, then retiring
 * a pilot.
 */
#include "pilot_stats_fixture.h"
#include "pilots/pilot_paths.h"

#include "cfs3_fixture.h"

namespace qel {
namespace {

using L = PilotStatsLabel;

// The numbers have gaps on purpose, so that a pilot number (2, 5, 9) cannot be confused with a
// position among the dossiers found (1, 2, 3).
class Browsing : public test::PilotStatsTest {
protected:
    // Dossiers 2, 5 and 9, told apart by their last names.
    void SetUp() override {
        // The base has to run first: it prepares the folder and the fallback emblems that the scan
        // below draws from.
        PilotStatsTest::SetUp();
        for (const char* picture : {"Nations/Britain.bmp", "ScratchPad/56Sqn.bmp", "Medals/MC.bmp"})
            writePicture(picture);
        for (int pilot : {2, 5, 9}) {
            auto lines = test::sampleDossier();
            // Index 5 is the last name. It is the one line that differs between the three files,
            // so DossierLines[5] tells which file was really read.
            lines[5] = "Pilot" + std::to_string(pilot);
            writeDossier(pilot, lines);
        }
        // Pilot 2 is the active one and, having the lowest number, is also the one on screen when
        // the scan ends. Each test starts at shown 2, position 1.
        t.state.GCampaignPilotID = 2;
        stats.PilotDossierScan();
    }
    int shown() const { return t.state.dossierBrowse.ShownPilotNumber; }
    int position() const { return t.state.GDossierBrowseIndex; }
    void removeDossier(int pilot) { std::filesystem::remove(dataPath("Pilots/Pilot" + std::to_string(pilot) + "Dossier.txt")); }
    std::filesystem::path dataPath(const std::string& relative) const {
        return dir.path() / "Install/Campaigns/CampaignData" / relative;
    }
};

// From 2 the first click passes the absent 3 and 4 and lands on 5, the second dossier. The next
// lands on 9, the third, where NextPilot is disabled. A click at either end changes neither number
// nor position.
TEST_F(Browsing, NextAndPrevSkipTheGapsAndStopAtTheEnds) {
    stats.NextPilot_Click();
    EXPECT_EQ(std::make_tuple(shown(), position(), view.index), std::make_tuple(5, 2, std::string("2")));
    EXPECT_EQ(t.state.DossierLines[5], "Pilot5");
    // The number on the form is one below the dossier's number: dossier 5 reads "Pilot No.4".
    EXPECT_EQ(view.texts.pilotName, "Pilot No.4  2nd Lieutenant Arthur Pilot5");
    EXPECT_TRUE(view.enabled(L::PrevPilot));
    EXPECT_TRUE(view.enabled(L::NextPilot));

    stats.NextPilot_Click();
    EXPECT_EQ(std::make_tuple(shown(), position()), std::make_tuple(9, 3));
    EXPECT_FALSE(view.enabled(L::NextPilot));
    stats.NextPilot_Click();  // no wrap-around
    EXPECT_EQ(std::make_tuple(shown(), position()), std::make_tuple(9, 3));

    stats.PrevPilot_Click();
    EXPECT_EQ(std::make_tuple(shown(), position(), view.index), std::make_tuple(5, 2, std::string("2")));
    EXPECT_TRUE(view.enabled(L::NextPilot));
    stats.PrevPilot_Click();
    EXPECT_EQ(std::make_tuple(shown(), position()), std::make_tuple(2, 1));
    EXPECT_FALSE(view.enabled(L::PrevPilot));
    stats.PrevPilot_Click();
    EXPECT_EQ(std::make_tuple(shown(), position()), std::make_tuple(2, 1));
    // Running into either end is silent: no message or question was raised during the whole walk.
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(Browsing, WithOneDossierNextDisablesItselfAndPrevStaysOff) {
    removeDossier(5);
    removeDossier(9);
    // The scan in SetUp counted three dossiers, so it has to run again before the screen knows of
    // one.
    stats.PilotDossierScan();
    // The click finds no higher dossier and leaves the button disabled. Pilot 2 stays shown at
    // position 1.
    stats.NextPilot_Click();
    EXPECT_FALSE(view.enabled(L::NextPilot));
    stats.PrevPilot_Click();
    EXPECT_FALSE(view.enabled(L::PrevPilot));
    EXPECT_EQ(std::make_tuple(shown(), position()), std::make_tuple(2, 1));
}

TEST_F(Browsing, DossiersThatVanishedAfterTheScanLeaveTheShownPilotInPlace) {
    removeDossier(5);
    removeDossier(9);
    // The number of recorded view calls is kept to prove that the failed search redraws nothing.
    // Index text is not part of that list, which is why view.index is compared separately.
    const auto drawn = view.calls.size();
    stats.NextPilot_Click();
    EXPECT_EQ(std::make_tuple(shown(), position(), view.index), std::make_tuple(2, 1, std::string("1")));
    EXPECT_EQ(t.state.DossierLines[5], "Pilot2");
    EXPECT_EQ(view.calls.size(), drawn);

    // Clear Log still acts on the pilot shown, not on the last number probed.
    writeData("Pilots/Pilot2Log.txt", {"0"});
    // Help speaks of up to 99 pilots, so 100 is where a counter would stand after an upward search
    // that found nothing. With a log there too, clearing by a leftover counter would delete the
    // wrong file.
    writeData("Pilots/Pilot100Log.txt", {"0"});
    t.ui.confirmAnswers = {true};
    stats.ClearLog_Click();
    EXPECT_FALSE(dataExists("Pilots/Pilot2Log.txt"));
    EXPECT_TRUE(dataExists("Pilots/Pilot100Log.txt"));

    // The same downwards: from pilot 9, with 2 and 5 gone.
    for (int pilot : {5, 9}) writeDossier(pilot, test::sampleDossier());
    stats.PilotDossierScan();
    stats.NextPilot_Click();
    stats.NextPilot_Click();
    removeDossier(2);
    removeDossier(5);
    stats.PrevPilot_Click();
    EXPECT_EQ(std::make_tuple(shown(), position()), std::make_tuple(9, 3));
}

// One damaged dossier never locks the screen: Next and Prev show its error
// and step past it, and it is never made active.
TEST_F(Browsing, ADamagedDossierIsReportedAndSteppedPast) {
    auto damaged = test::sampleDossier();
    // The dossier needs lines well beyond this, for example the aircraft at index 84, so 60 lines
    // make it incomplete.
    damaged.resize(60);
    // Written after the scan in SetUp, so the damage is first met by the Next click and not by the
    // scan.
    writeDossier(5, damaged);
    const std::string error = "Error Reading Pilot Dossier File! " + dossierPath(t.state, 5).string() +
                              " cannot be read whole; it was left as it is.";
    stats.NextPilot_Click();
    EXPECT_EQ(t.ui.texts("messageBox"), std::vector<std::string>{error});
    // The damaged dossier still takes its place in the order, number 5 at position 2. That is what
    // lets the following click move on to 9 instead of failing here again.
    EXPECT_EQ(std::make_tuple(shown(), position()), std::make_tuple(5, 2));
    EXPECT_TRUE(t.state.dossierBrowse.ShownDamaged);
    EXPECT_EQ(t.state.DossierLines[5], "");  // nothing of pilot 2 is left on the form
    // A yes is waiting, yet the active pilot stays 2 and no question appears: the request is
    // turned down before anything is asked.
    stats.SelectPilot_Click();
    t.ui.confirmAnswers = {true};
    stats.ChangeActivePilot_Click();
    EXPECT_EQ(t.state.GCampaignPilotID, 2);
    EXPECT_TRUE(t.ui.texts("confirm").empty());
    // Emptied so that the last check counts the way back alone: 9 is read without a message, 5
    // reports its error once more, and 2 is silent.
    t.ui.calls.clear();

    stats.NextPilot_Click();
    EXPECT_EQ(std::make_tuple(shown(), position()), std::make_tuple(9, 3));
    EXPECT_FALSE(t.state.dossierBrowse.ShownDamaged);
    EXPECT_EQ(t.state.DossierLines[5], "Pilot9");
    stats.PrevPilot_Click();
    stats.PrevPilot_Click();
    EXPECT_EQ(std::make_tuple(shown(), position()), std::make_tuple(2, 1));
    EXPECT_EQ(t.ui.texts("messageBox"), std::vector<std::string>{error});
}

// The sheet is chosen by nation and aircraft name. The second dossier has a name with nothing to
// strip at index 84, which shows that such a name passes through unchanged.
TEST_F(Browsing, TheDossierTextOpensTheSheetOfItsAircraftWithoutThePlayerVariant) {
    stats.PilotData_Click();
    auto plain = test::sampleDossier();
    plain[84] = "Sopwith Camel";
    // Dossier 5 is rewritten before Next reads it, so the click brings up the new aircraft without
    // another scan.
    writeDossier(5, plain);
    stats.NextPilot_Click();
    stats.PilotData_Click();
    EXPECT_EQ(neighbours.calls, (std::vector<std::string>{"Show_Aircraft_Stats Britain se5a",
                                                          "Show_Aircraft_Stats Britain Sopwith Camel"}));
}

TEST_F(Browsing, ThePhotoInstructionsNameThePlayersPilotNumber) {
    // The nation is changed in memory alone, which shows that the folder in the message comes from
    // the loaded lines. The file name comes from the pilot shown: dossier 2 asks for Pilot1.bmp,
    // one lower, as in the pilot's title.
    t.state.DossierLines[1] = "France";
    stats.PilotID_Click();
    EXPECT_EQ(t.ui.texts("message"),
              std::vector<std::string>{"Place your personal Photo for this pilot in Bitmap format 85 x 110 into "
                                       "\\campaigns\\campaigndata\\PilotPhotos\\France\\\r\n"
                                       "The name of this file must be Pilot1.bmp\r\n"});
}

TEST_F(Browsing, HelpSpeaksInTheActivePilotsColours) {
    for (const char* nation : {"Germany", "Britain"}) {
        // The nation is taken from GPlayerNation at the moment of the click. Germany gets its own
        // picture, and the text is checked on the British page.
        t.state.GPlayerNation = nation;
        stats.Help_Click();
    }
    ASSERT_EQ(view.pages.size(), 2u);
    EXPECT_EQ(view.pages[0].picture, "TransferG");
    EXPECT_EQ(view.pages[1].picture, "Transfer");
    const InformationPage& page = view.pages[1];
    EXPECT_EQ(page.mode, PageMode::Picture);
    EXPECT_EQ(page.heading, "HELP");
    EXPECT_TRUE(page.text2.empty());
    EXPECT_TRUE(page.text1.starts_with("Qelvane is a pilot based simulation\r\nIn order to Fly"));
    EXPECT_NE(page.text1.find("button to do this. You can Enlist and manage up to 99 Pilots\r\n"), std::string::npos);
    EXPECT_TRUE(page.text1.ends_with("as displayed in the photo box the top of the Dossier.\r\n"));
    // Counting the line feeds catches a line lost or added in the middle, which the checks of
    // start, one passage and end would miss.
    EXPECT_EQ(std::count(page.text1.begin(), page.text1.end(), '\n'), 8);
}

TEST_F(Browsing, TheButtonUnderTheMouseLightsUpAndTheOthersReset) {
    // The resting colour depends on the label: the two log page labels rest in grey and the others
    // in the normal colour. Going back to one common colour would therefore be wrong for that
    // pair.
    const Rgb normal{225, 199, 128}, light{236, 233, 208}, grey{52, 52, 52};
    stats.mouseOver(L::Help);
    EXPECT_EQ(view.labelColour.size(), 14u);
    EXPECT_EQ(view.labelColour.at(L::Help), light);
    EXPECT_EQ(view.labelColour.at(L::NewPilot), normal);
    EXPECT_EQ(view.labelColour.at(L::NextLogPage), grey);
    stats.mouseOver(L::NextLogPage);
    EXPECT_EQ(view.labelColour.at(L::NextLogPage), light);
    EXPECT_EQ(view.labelColour.at(L::Help), normal);
    // With no label under the mouse everything returns to its resting colour. The loop goes
    // through whatever was coloured, so a label still lit would show up.
    stats.mouseOver(std::nullopt);
    for (const auto& [label, colour] : view.labelColour)
        EXPECT_EQ(colour, label == L::PrevLogPage || label == L::NextLogPage ? grey : normal);
    EXPECT_FALSE(view.labelColour.contains(L::SelectPilot));
}

TEST_F(Browsing, MainMenuLeavesTheOfficeHiddenAndTheMenuShown) {
    t.state.GSelectPilotNoticeShown = true;
    stats.Main_Click();
    EXPECT_EQ(neighbours.calls, std::vector<std::string>{"HideCampaignOffice"});
    // The last two entries are compared because the scan in SetUp has already filled the list. The
    // menu has to come up before the screen is unloaded.
    EXPECT_EQ((std::vector<std::string>(view.calls.end() - 2, view.calls.end())),
              (std::vector<std::string>{"main menu", "unload"}));
    // The flag was set at the start, so false proves that leaving by the main menu resets it and
    // the notice can appear again.
    EXPECT_FALSE(t.state.GSelectPilotNoticeShown);
}

class EnlistOnActivation : public test::PilotStatsTest {};

TEST_F(EnlistOnActivation, WithoutADossierEachActivationOpensTheEnlistment) {
    stats.PilotDossierScan();
    stats.Form_Activate();
    stats.Form_Activate();
    // The scan asks once and the two activations once each, which makes three.
    EXPECT_EQ(std::count(neighbours.calls.begin(), neighbours.calls.end(), "OpenEnlistment"), 3);
    EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "hide"), 3);
}

TEST_F(EnlistOnActivation, AnEnlistmentThatCannotOpenIsNotAskedForAgain) {
    // The refusal is remembered: the scan asks once, and the activation after it does not ask
    // again. Otherwise a form that regains the focus would repeat the failing request.
    neighbours.enlistmentOpens = false;
    stats.PilotDossierScan();
    stats.Form_Activate();
    EXPECT_EQ(neighbours.calls, std::vector<std::string>{"OpenEnlistment"});
    EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "hide"), 0);
}

TEST_F(EnlistOnActivation, WithADossierActivationDoesNothing) {
    writeDossiers37();
    stats.PilotDossierScan();
    stats.Form_Activate();
    EXPECT_TRUE(neighbours.calls.empty());
}

// Retiring: pilots 3 and 7 with their files and CFS3 blocks; 7 is active.
class Retire : public test::Cfs3FolderTest {
protected:
    // Dossier 3 comes first in the scan and is shown, while 7 is active. A test thus starts on an
    // inactive pilot, and calls showPilot7 for the active one.
    void SetUp() override {
        Cfs3FolderTest::SetUp();
        writeData("Pilots/Pilot3Dossier.txt", test::sampleDossier());
        writeData("Pilots/Pilot7Dossier.txt", test::sampleDossier());
        for (const char* file : {"Pilots/Pilot3Log.txt", "Pilots/Pilot3Claims.txt", "Pilots/Pilot7Log.txt",
                                 "Pilots/Pilot7Claims.txt"})
            writeData(file, {"0"});
        writePilots(test::pilotFile({test::pilotBlock(3), test::pilotBlock(7)}));
        for (const char* picture : {"Nations/Britain.bmp", "ScratchPad/56Sqn.bmp", "Medals/MC.bmp"})
            writeData(picture, {"BM picture"});
        t.state.GCampaignPilotID = 7;
        t.state.GMenuMusic = true;
        // The number is captured at the moment of saving, so a test can tell what was stored even
        // if the state changes later. The result is read through this, so settingsSaved may still
        // be changed after SetUp.
        neighbours.onSaveSettings = [this] {
            savedPilotId = t.state.GCampaignPilotID;
            return settingsSaved;
        };
        stats.PilotDossierScan();
    }
    void showPilot7() { stats.PilotDossierCurrent(7); }
    // True while at least one of the three files is left. A false result therefore proves that
    // dossier, log and claims are all gone.
    bool filesOf(int pilot) const {
        const std::string stem = "Install/Campaigns/CampaignData/Pilots/Pilot" + std::to_string(pilot);
        return std::filesystem::exists(dir.path() / (stem + "Dossier.txt")) ||
               std::filesystem::exists(dir.path() / (stem + "Log.txt")) ||
               std::filesystem::exists(dir.path() / (stem + "Claims.txt"));
    }
    bool hasBlock(int pilot) const {
        // Both quotes are part of the search text, so looking for 3 does not match a block whose
        // id is 37.
        return pilots().find("id=\"" + std::to_string(pilot) + "\"") != std::string::npos;
    }

    // Declared before stats, because members are built in this order and stats is given a
    // reference to it.
    test::RecordingPilotStatsView view;
    PilotStats stats{t.context, neighbours, view};
    // Starts at -1 because 0 is a real result, meaning that no pilot is active. A 0 therefore
    // proves that a save took place.
    int savedPilotId = -1;
    bool settingsSaved = true;
};

TEST_F(Retire, AnInactivePilotLeavesCfs3AndHisFilesGo) {
    t.ui.confirmAnswers = {true};
    // Switched on by hand so that the check at the end can show the new scan turning it off again:
    // pilot 7 is then the first and sole dossier.
    view.labelEnabled[L::PrevPilot] = true;
    stats.DeletePilot_Click();
    EXPECT_EQ(t.ui.texts("confirm"), std::vector<std::string>{"Delete this Pilot Dossier??"});
    EXPECT_FALSE(hasBlock(3));
    EXPECT_TRUE(hasBlock(7));
    EXPECT_FALSE(filesOf(3));
    EXPECT_TRUE(filesOf(7));
    EXPECT_EQ(t.state.GCampaignPilotID, 7);
    EXPECT_TRUE(neighbours.calls.empty());  // the settings are not touched
    // The screen starts again from the first dossier left.
    EXPECT_EQ(t.state.dossierBrowse.ShownPilotNumber, 7);
    EXPECT_EQ(t.state.dossierBrowse.DossierCount, 1);
    EXPECT_EQ(t.state.GDossierBrowseIndex, 1);
    EXPECT_EQ(view.index, "1");
    EXPECT_FALSE(view.enabled(L::PrevPilot));
}

// An active pilot takes two confirmations. The settings are saved with pilot 0 first, and his
// block and files go after that.
TEST_F(Retire, TheActivePilotIsFirstNoLongerActiveInTheSettingsStore) {
    showPilot7();
    t.ui.confirmAnswers = {true, true};
    stats.DeletePilot_Click();
    EXPECT_EQ(t.ui.texts("confirm"),
              (std::vector<std::string>{"Delete this Pilot Dossier??", "Pilot is Active - are you sure?"}));
    EXPECT_EQ(savedPilotId, 0);
    EXPECT_EQ(t.state.GCampaignPilotID, 0);
    EXPECT_FALSE(hasBlock(7));
    EXPECT_FALSE(filesOf(7));
    EXPECT_EQ(t.state.dossierBrowse.ShownPilotNumber, 3);
}

TEST_F(Retire, EitherNoChangesNothing) {
    showPilot7();
    const std::string before = pilots();
    // The first round refuses at the first question, the second agrees once and refuses at "Pilot
    // is Active". Both must leave the number, the CFS3 file and the pilot's files untouched.
    for (const std::vector<bool>& answers : {std::vector<bool>{false}, std::vector<bool>{true, false}}) {
        t.ui.confirmAnswers = {answers.begin(), answers.end()};
        stats.DeletePilot_Click();
        EXPECT_EQ(t.state.GCampaignPilotID, 7);
        EXPECT_EQ(pilots(), before);
        EXPECT_TRUE(filesOf(7));
    }
    EXPECT_TRUE(neighbours.calls.empty());
}

TEST_F(Retire, ASettingsStoreThatRefusesKeepsThePilotActiveAndOnDisk) {
    showPilot7();
    settingsSaved = false;
    t.ui.confirmAnswers = {true, true};
    stats.DeletePilot_Click();
    // The number is already 0 while the settings are being saved, as savedPilotId shows in the
    // test of a successful retirement. A refusal therefore has to put 7 back.
    EXPECT_EQ(t.state.GCampaignPilotID, 7);
    EXPECT_TRUE(hasBlock(7));
    EXPECT_TRUE(filesOf(7));
    EXPECT_EQ(t.ui.texts("messageBox"),
              std::vector<std::string>{"The campaign settings could not be saved - the pilot has not been retired!"});
}

// A missing block counts as already removed, and a missing claims file does not stop the others
// from being deleted. A retirement that was left half done can be completed this way.
TEST_F(Retire, APilotCfs3NoLongerHoldsStillLosesHisFiles) {
    writePilots(test::pilotFile({test::pilotBlock(7)}));
    const std::string before = pilots();
    std::filesystem::remove(dir.path() / "Install/Campaigns/CampaignData/Pilots/Pilot3Claims.txt");
    t.ui.confirmAnswers = {true};
    stats.DeletePilot_Click();
    EXPECT_EQ(pilots(), before);
    EXPECT_FALSE(filesOf(3));
    EXPECT_TRUE(t.ui.texts("messageBox").empty());
}

TEST_F(Retire, AFailedRemovalFromCfs3KeepsHisFiles) {
    // Without the file it cannot be known whether the block is gone, unlike a readable file that
    // lacks it. Pilot 3 keeps his files and the count stays 2, so the player can try again.
    std::filesystem::remove(dir.path() / "UserData/UnlimitedPilots.xml");
    t.ui.confirmAnswers = {true};
    stats.DeletePilot_Click();
    EXPECT_FALSE(t.ui.texts("messageBox").empty());
    EXPECT_TRUE(filesOf(3));
    EXPECT_EQ(t.state.dossierBrowse.DossierCount, 2);
}

// Seen: with dossier 3 damaged, a scan failed and Retire then removed pilot
// 7, shown earlier, while the screen showed an empty form. Now the scan goes
// on, the damaged dossier is the one shown, and Retire removes it after the
// usual question, and only it.
TEST_F(Retire, ADamagedDossierCanBeRetiredAndNoOtherPilotGoesWithIt) {
    showPilot7();
    auto damaged = test::sampleDossier();
    damaged.resize(40);
    writeData("Pilots/Pilot3Dossier.txt", damaged);
    // The scan reports the damage once and still counts the file. With the lowest number, 3 is
    // also the one shown, so the click below must act on it and not on 7, shown before.
    stats.PilotDossierScan();
    ASSERT_EQ(t.ui.texts("messageBox").size(), 1u);
    EXPECT_EQ(t.state.dossierBrowse.ShownPilotNumber, 3);
    EXPECT_EQ(t.state.dossierBrowse.DossierCount, 2);

    t.ui.confirmAnswers = {true};
    stats.DeletePilot_Click();
    EXPECT_EQ(t.ui.texts("confirm"), std::vector<std::string>{"Delete this Pilot Dossier??"});
    EXPECT_FALSE(filesOf(3));
    EXPECT_FALSE(hasBlock(3));
    EXPECT_TRUE(filesOf(7));
    EXPECT_TRUE(hasBlock(7));
    EXPECT_EQ(t.state.dossierBrowse.ShownPilotNumber, 7);
}

TEST_F(Retire, TheLastPilotLeadsToTheEnlistment) {
    showPilot7();
    // Two answers are for pilot 7, who is active, and the third is for pilot 3, who appears next
    // and is not.
    t.ui.confirmAnswers = {true, true, true};
    stats.DeletePilot_Click();
    neighbours.calls.clear();
    stats.DeletePilot_Click();
    EXPECT_FALSE(filesOf(3));
    // With the last dossier gone the new scan finds nothing and goes straight to enlistment, as an
    // empty folder does.
    EXPECT_TRUE(t.state.dossierBrowse.NoDossierFound);
    EXPECT_EQ(neighbours.calls, std::vector<std::string>{"OpenEnlistment"});

    // Nothing shown: a click does nothing at all.
    t.ui.calls.clear();
    neighbours.calls.clear();
    stats.DeletePilot_Click();
    EXPECT_TRUE(t.ui.calls.empty());
    EXPECT_TRUE(neighbours.calls.empty());
}

} // namespace
} // namespace qel
