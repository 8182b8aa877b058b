/*
 * Drives the campaign office through its button handlers and checks what each does to shared
 * state, stored settings, sounds, log and neighbouring screens. View and neighbours write to one
 * journal, so a single comparison fixes the order of pointer changes, saves, unloading and
 * opening. Saves that fail are simulated through the neighbours' list of failing calls and through
 * the settings store. The date in shared state decides whether a button opens its screen or finds
 * that the war is over.
 */
#include "office_fakes.h"

#include "campaign/campaign_office.h"
#include "shell/settings_table.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qel {
namespace {

using namespace test;

// Both recorders take the journal by their constructors and the office takes them in turn, so the
// declaration order below has to stay as it is.
class CampaignOfficeTest : public ::testing::Test {
protected:
    CampaignOfficeTest() {
        t.state.GCampaignDataDir = dir.path().string() + "\\CampaignData\\";
        t.state.GUserDataDir = dir.path().string() + "\\User";
        // 12 May 1917 lies well before the armistice, so the buttons work normally unless a test
        // moves the date.
        t.state.GDay = 12;
        t.state.GMonth = 5;
        t.state.GYear = 1917;
        t.log.open(dir.path() / "QELLog.txt");
    }
    std::vector<std::string> logLines() {
        t.log.close();
        return splitCrlfLines(dir.read("QELLog.txt"));
    }
    std::vector<std::string> sounds() const { return t.sound.playedNames(); }

    TempDir dir;
    MediaTestContext t;
    Journal journal;
    RecordingOfficeView view{journal};
    RecordingCampaignNeighbours neighbours{journal};
    CampaignOffice office{t.media, view, neighbours};
};

TEST_F(CampaignOfficeTest, LoadScalesThenReadsTheTwoKeysWithTheirDefaults) {
    // Started and pilot 9 differ from the defaults, so the checks at the end show that loading
    // overwrites old state even when the store is empty.
    t.state.GCampaignStarted = true;
    t.state.GCampaignPilotID = 9;
    t.state.GScreenWidth = 1280;
    t.state.GScreenHeight = 1024;
    office.Form_Load();
    EXPECT_EQ(journal, Journal{"applyLayout"});
    // A screen width of 1280 gives 1280 / 1024 = 1.25, so the horizontal factor is relative to a
    // layout 1024 wide.
    EXPECT_FLOAT_EQ(view.layout.factors.x, 1.25f);
    EXPECT_TRUE(t.state.GStretchForm);
    EXPECT_FALSE(t.state.GResizeArmed);
    // An empty store gives the defaults.
    EXPECT_FALSE(t.state.GCampaignStarted);
    EXPECT_EQ(t.state.GCampaignPilotID, 0);
}

TEST_F(CampaignOfficeTest, TheTwoKeysRoundTripInTheirStoredForms) {
    t.state.GCampaignStarted = true;
    t.state.GCampaignPilotID = 7;
    ASSERT_TRUE(office.CM_SaveSettings());
    EXPECT_EQ(t.settings.get("QELManager", "Settings", "GCampaignStarted", ""), "True");
    EXPECT_EQ(t.settings.get("QELManager", "Settings", "GCampaignPilotID", ""), "7");
    // Both values are wiped between saving and reading, so what comes back can only be from the
    // store.
    t.state.GCampaignStarted = false;
    t.state.GCampaignPilotID = 0;
    office.CM_GetSettings();
    EXPECT_TRUE(t.state.GCampaignStarted);
    EXPECT_EQ(t.state.GCampaignPilotID, 7);

    // Refuses the key that is written first in the checks above, to show that one failed write
    // makes the result false without stopping the other.
    t.settings.refuseKey("GCampaignStarted");
    t.state.GCampaignPilotID = 8;
    EXPECT_FALSE(office.CM_SaveSettings());
    // The other key is still written.
    EXPECT_EQ(t.settings.get("QELManager", "Settings", "GCampaignPilotID", ""), "8");
}

TEST_F(CampaignOfficeTest, MainMenuRunsEveryStepAndShowsEachFailedSave) {
    t.state.GMissionReadyToFly = true;
    t.state.GOutcomeDied = t.state.GOutcomeInjured = t.state.GOutcomeCaptured = true;
    // Two saves fail through the neighbours and the third, the campaign settings, through the
    // read-only store. That third save leaves no journal entry, so its place between the others is
    // visible only in the order of message boxes and log lines.
    neighbours.failing = {"SavePilotDossier", "Save_Daily_Settings"};
    t.settings.setReadOnly(true);
    office.Exits_Click();

    // The failures do not hold the player back: the main menu is shown and the pages are unloaded
    // just as after good saves.
    EXPECT_EQ(journal, (Journal{"SavePilotDossier", "Save_Daily_Settings", "showMainMenu", "UnloadNews",
                                "unloadInformationPage", "unloadOffice"}));
    EXPECT_FALSE(t.state.GMissionReadyToFly);
    EXPECT_FALSE(t.state.GOutcomeDied || t.state.GOutcomeInjured || t.state.GOutcomeCaptured);
    EXPECT_EQ(t.ui.texts("messageBox"),
              (std::vector<std::string>{
                  "The pilot's dossier could not be saved! The campaign since the last save may be lost.",
                  "The campaign settings could not be saved!", "The daily weather settings could not be saved!"}));
    EXPECT_EQ(logLines(), (std::vector<std::string>{"--Campaign: Exiting",
                                                    "!!Campaign: Exiting: the pilot's dossier was not saved",
                                                    "!!Campaign: Exiting: the campaign settings were not saved",
                                                    "!!Campaign: Exiting: the daily weather settings were not saved"}));
}

TEST_F(CampaignOfficeTest, MainMenuWithEverySaveDoneIsSilentButForItsClick) {
    // Music is on, yet the click is still expected to sound; this button does not fall silent with
    // the menu music.
    t.state.GMenuMusic = true;
    t.state.GCampaignPilotID = 4;
    office.Exits_Click();
    EXPECT_TRUE(t.ui.calls.empty());
    EXPECT_EQ(sounds(), std::vector<std::string>{"button1.wav"});
    EXPECT_EQ(t.settings.get("QELManager", "Settings", "GCampaignPilotID", ""), "4");
    EXPECT_EQ(logLines(), std::vector<std::string>{"--Campaign: Exiting"});
}

TEST_F(CampaignOfficeTest, ReviewMissionWithoutAFlightRecordOnlySaysSo) {
    office.ReplayMission_Click();
    EXPECT_EQ(t.ui.texts("message"), std::vector<std::string>{"No Recorded Flight Data Exists!"});
    EXPECT_EQ(t.ui.calls.size(), 1u);
    // The pointer is put back even though nothing opens. UnloadNews and ShowMissionReplay are
    // absent, so the check for the record comes before the office gives up its news page.
    EXPECT_EQ(journal, (Journal{"Picture1 hidden", "pointer hourglass", "pointer no-drop"}));
}

TEST_F(CampaignOfficeTest, ReviewMissionShowsTheReplayOrEndsTheButtonsAfterTheWar) {
    // The presence of this file is what lets the replay open; the same click without it ends in
    // the message of the test above.
    dir.write("User/qelData.dat", "events\r\n");
    office.ReplayMission_Click();
    EXPECT_EQ(journal, (Journal{"Picture1 hidden", "pointer hourglass", "UnloadNews", "ShowMissionReplay",
                                "pointer no-drop"}));

    journal.clear();
    // 20 November 1918 is past the armistice. The flight record still exists, so it is the date
    // alone that stops the replay here.
    t.state.GDay = 20;
    t.state.GMonth = 11;
    t.state.GYear = 1918;
    office.ReplayMission_Click();
    EXPECT_TRUE(t.state.GWarOver);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "ShowMissionReplay"), 0);
    // The whole map is compared, so these three labels are the ones whose visibility was touched,
    // and all were hidden.
    EXPECT_EQ(view.visible, (std::map<OfficeLabel, bool>{{OfficeLabel::GoMapRoom, false},
                                                         {OfficeLabel::ReplayMission, false},
                                                         {OfficeLabel::NextMission, false}}));
}

TEST_F(CampaignOfficeTest, WithTheMenuMusicOnOnlyMainMenuAndReviewMissionSound) {
    struct Case {
        const char* what;
        // A pointer to member lets one table drive the different handlers; each is called on the
        // same office object.
        void (CampaignOffice::*click)();
        const char* withMusic;     // "" for silence
        const char* withoutMusic;
    };
    const Case cases[] = {
        {"Aircraft Stats", &CampaignOffice::AircraftStats_Click, "", "button1.wav"},
        {"Ace Dossiers", &CampaignOffice::BrowseAces_Click, "", "button1.wav"},
        {"Pilot Dossier", &CampaignOffice::BrowsePilotStats_Click, "", "button1.wav"},
        {"Review Mission", &CampaignOffice::ReplayMission_Click, "splash.wav", "splash.wav"},
        {"Main Menu", &CampaignOffice::Exits_Click, "button1.wav", "button1.wav"},
    };
    // Each handler runs once with music and once without. There is no flight record, so the splash
    // sound of Review Mission does not depend on a replay being available.
    for (bool music : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (music ? " with music" : " without"));
            t.state.GMenuMusic = music;
            // Requests pile up over the passes; clearing them leaves just the sound of the click
            // under test.
            t.sound.requests.clear();
            (office.*c.click)();
            const std::string expected = music ? c.withMusic : c.withoutMusic;
            EXPECT_EQ(sounds(), expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
        }
    }
}

TEST_F(CampaignOfficeTest, DossierAircraftAndAcesOpenTheirScreens) {
    t.state.GCampaignPilotID = 3;
    t.state.GPlayerNation = "Britain";
    t.state.GSquadronAircraftModel = "SE5a";
    office.BrowsePilotStats_Click();
    EXPECT_EQ(t.state.GPilotStatsMode, "current");
    office.AircraftStats_Click();
    office.BrowseAces_Click();
    // One journal for three clicks in a row. The dossier is opened for pilot 3 between two pointer
    // changes, the aircraft screen receives nation and model, and the aces browser is preceded by
    // unloading the news.
    EXPECT_EQ(journal, (Journal{"Picture1 hidden", "pointer hourglass", "OpenPilotDossier 3", "pointer no-drop",
                                "Show_Aircraft_Stats Britain / SE5a", "Picture1 hidden", "UnloadNews",
                                "ShowAcesBrowser"}));
    EXPECT_EQ(t.state.GSquadronAircraftModel, "SE5a");
}

TEST_F(CampaignOfficeTest, DutyRoomStaysDisabledWhileItIsOpenAndGoesWithTheWar) {
    t.state.GMenuMusic = false;
    office.GoDutyRoom_Click();
    // The button is disabled before the room opens and no "enabled" entry follows, so it stays
    // disabled while the room is up.
    EXPECT_EQ(journal, (Journal{"Picture1 hidden", "GoDutyRoom disabled", "pointer hourglass", "UnloadNews",
                                "showDutyRoom", "pointer no-drop"}));
    EXPECT_EQ(sounds(), std::vector<std::string>{"button1.wav"});
    EXPECT_TRUE(view.visible.empty());

    // On the armistice the button and "Time Advance" go, and the button is
    // enabled again for the screen that shows it next.
    journal.clear();
    // 11 November 1918 itself already counts as the end of the war; compare the later date used
    // for Review Mission.
    t.state.GDay = 11;
    t.state.GMonth = 11;
    t.state.GYear = 1918;
    office.GoDutyRoom_Click();
    EXPECT_TRUE(t.state.GWarOver);
    // UnloadNews and showDutyRoom are gone from the sequence, while the pointer is still restored
    // before the button is enabled.
    EXPECT_EQ(journal, (Journal{"Picture1 hidden", "GoDutyRoom disabled", "pointer hourglass", "pointer no-drop",
                                "GoDutyRoom enabled"}));
    EXPECT_EQ(view.visible, (std::map<OfficeLabel, bool>{{OfficeLabel::GoDutyRoom, false},
                                                         {OfficeLabel::NextMission, false}}));
}

} // namespace
} // namespace qel
