/*
 * Drives the main menu's click handlers against recording fakes and checks what they call, in
 * which order, and how they leave the screen. The view and the neighbours write to one journal,
 * which the tests filter by name before comparing. An entry passes a chain of checks (start-up
 * finished, add-on loaded, pilot active, dossier found) before it opens its screen; a test breaks
 * one link and expects the later calls to be absent and the labels to be enabled again. Tests that
 * loop over entries on the shared fixture reset what the round before changed, or build a fresh
 * set of objects.
 */
#include "menu_fakes.h"

#include "shell/menu_entries.h"
#include "shell/startup_sequence.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

using namespace test;

// A menu after a good start: pilot 3 active, the add-on loaded, a date in 1917.
struct MenuFixture : ::testing::Test {
    // Declaration order matters from here to the menu: the view and neighbours hold a reference to
    // the journal, the start-up is built from them and the lock, and the menu from the start-up.
    // Moving one up would hand out a reference to an object not yet constructed.
    MediaTestContext t;
    TempDir dir;
    Journal journal;
    RecordingMenuView view{journal};
    RecordingNeighbours neighbours{journal};
    FakeInstanceLock lock;
    MenuStartup startup{t.media, view, neighbours, lock};
    MenuEntries menu{t.media, view, neighbours, startup};

    MenuFixture() {
        SharedState& s = t.state;
        s.GCampaignDataDir = dir.path().string() + "\\";
        s.GCampaignPilotID = 3;
        s.GQEL3Loaded = true;
        // With the music off, the click sound plays.
        s.GMenuMusic = false;
        s.GDay = 12;
        s.GMonth = 4;
        s.GYear = 1917;
        s.GPlayerNation = "Britain";
        s.GPlayerSquadron = "56 Squadron";
        s.GDateText = "12 April 1917";
        s.GClockText = "6h00";
        t.log.open(dir.path() / "QELLog.txt");
    }

    std::string log() {
        // Closing first gets all the text into the file. Nothing is logged to it afterwards, so a
        // test calls this once, after its last click.
        t.log.close();
        return dir.read("QELLog.txt");
    }
    Journal neighbourCalls() const {
        // View notes such as hideMenu are left out, and so are neighbour calls missing from this
        // list, for example HideWorkshops or FileClean. A test that compares the result will not
        // notice those.
        return only(journal, {"GetPilotDossier", "WriteUiselToCurrentPilot", "SetPeriod", "DataRefresh", "DutyRoster",
                              "GetPilotUnlimStats", "CampaignOffice_Form_Preload", "OpenPilotDossiers",
                              "OpenMissions", "QuickCombat_Form_Preload", "ShowQuickCombat", "ShowWorkshops",
                              "OpenCredits", "CustomMission_Click", "MultiPlayer_Click", "EnableWorkshopsQCLabel"});
    }
    // The menu is usable again: every label enabled, the normal pointer.
    void expectMenuUsable() {
        // Labels that were never set count as enabled. The pointer is the stricter check: the fake
        // view starts with Arrow, so NoDrop means the menu code set it. Whether the menu itself is
        // visible is not looked at here.
        EXPECT_TRUE(view.allLabelsEnabled());
        EXPECT_EQ(view.pointer, MenuPointer::NoDrop);
    }
};

using Entry = void (MenuEntries::*)();
// Pairs a handler with the name that SCOPED_TRACE prints, so a failure inside a loop tells which
// entry it belongs to. The handler is a member pointer and is called with (menu.*e.entry)().
struct NamedEntry {
    const char* name;
    Entry entry;
};

TEST_F(MenuFixture, EveryGuardedEntryLeavesWhileTheStartUpIsUnfinished) {
    for (NamedEntry e : {NamedEntry{"Campaign", &MenuEntries::Campaigns_Click},
                         NamedEntry{"Quick Combat", &MenuEntries::QCMission_Click},
                         NamedEntry{"Pilot Dossiers", &MenuEntries::Pilots_Click},
                         NamedEntry{"Workshops", &MenuEntries::Workshops_Click},
                         NamedEntry{"Credits", &MenuEntries::Credits_Click},
                         NamedEntry{"Quick Scenarios", &MenuEntries::CustomMission_Click},
                         NamedEntry{"Multi Player", &MenuEntries::MultiPlayer_Click}}) {
        SCOPED_TRACE(e.name);
        // The entry ends the program here, so each round gets its own state, journal and menu
        // rather than the fixture's.
        MediaTestContext fresh;
        Journal j;
        RecordingMenuView v{j};
        RecordingNeighbours n{j};
        FakeInstanceLock l;
        MenuStartup s{fresh.media, v, n, l};
        MenuEntries m{fresh.media, v, n, s};
        fresh.state.GInitialising = true;
        // An active pilot is set so that the way out through the missing-pilot branch cannot be
        // taken instead.
        fresh.state.GCampaignPilotID = 3;
        (m.*e.entry)();
        auto boxes = fresh.ui.texts("messageBox");
        ASSERT_GE(boxes.size(), 1u);
        // rfind with position 0 tests for a prefix, so whatever follows this sentence in the box
        // is left open.
        EXPECT_EQ(boxes[0].rfind("QEL has not initialised properly - send your QELlog.txt log file", 0), 0u);
        // It has to be the last entry: nothing may be journalled after the program is told to end.
        EXPECT_EQ(j.back(), "endProgram");
        EXPECT_EQ(only(j, {"GetPilotDossier", "OpenPilotDossiers", "ShowWorkshops", "OpenCredits",
                           "CustomMission_Click", "MultiPlayer_Click"}),
                  Journal{});
    }
}

TEST_F(MenuFixture, WithoutAnActivePilotThePilotEntriesOpenThePilotDossiersInstead) {
    for (NamedEntry e : {NamedEntry{"Campaign", &MenuEntries::Campaigns_Click},
                         NamedEntry{"Quick Combat", &MenuEntries::QCMission_Click},
                         NamedEntry{"CFS3 QC", &MenuEntries::QCMenu_Click},
                         NamedEntry{"Quick Scenarios", &MenuEntries::CustomMission_Click},
                         NamedEntry{"Multi Player", &MenuEntries::MultiPlayer_Click}}) {
        SCOPED_TRACE(e.name);
        // The journal and the recorded calls add up over a test, so they are emptied before each
        // entry; otherwise the second round would see OpenPilotDossiers twice.
        journal.clear();
        t.ui.calls.clear();
        t.state.GCampaignPilotID = 0;
        (menu.*e.entry)();
        // The whole list is compared, so not even GetPilotDossier may run before the pilot check
        // turns the player away.
        EXPECT_EQ(neighbourCalls(), Journal{"OpenPilotDossiers"});
        EXPECT_TRUE(t.ui.calls.empty());
        EXPECT_EQ(t.state.GPilotStatsMode, "maintain");
        EXPECT_FALSE(view.menuVisible);
    }
}

TEST_F(MenuFixture, TheInstallCheckStopsTheEntriesThatNeedTheAddOn) {
    // The pilot stays active, so the add-on is the only thing that can stop these entries.
    t.state.GQEL3Loaded = false;
    for (NamedEntry e : {NamedEntry{"Campaign", &MenuEntries::Campaigns_Click},
                         NamedEntry{"Quick Combat", &MenuEntries::QCMission_Click},
                         NamedEntry{"CFS3 QC", &MenuEntries::QCMenu_Click},
                         NamedEntry{"Pilot Dossiers", &MenuEntries::Pilots_Click}}) {
        SCOPED_TRACE(e.name);
        journal.clear();
        t.ui.calls.clear();
        (menu.*e.entry)();
        EXPECT_EQ(t.ui.texts("message"),
                  (std::vector<std::string>{"QEL has not auto installed - try manually installing in the Workshops"}));
        // An empty list shows that the install check comes before the dossier is read.
        EXPECT_EQ(neighbourCalls(), Journal{});
        expectMenuUsable();
    }
    // The Workshops have no install check: that is where the player installs by hand.
    journal.clear();
    menu.Workshops_Click();
    EXPECT_EQ(neighbourCalls(), Journal{"ShowWorkshops"});
    EXPECT_TRUE(view.allLabelsEnabled());
}

TEST_F(MenuFixture, CampaignRunsItsSetUpInOrderAndOpensTheOffice) {
    menu.Campaigns_Click();
    // Exact order and no repeats.
    EXPECT_EQ(neighbourCalls(), (Journal{"GetPilotDossier", "WriteUiselToCurrentPilot", "SetPeriod", "DataRefresh",
                                         "DutyRoster", "GetPilotUnlimStats", "CampaignOffice_Form_Preload"}));
    EXPECT_FALSE(view.menuVisible);
    EXPECT_TRUE(view.allLabelsEnabled());
    EXPECT_TRUE(t.state.GCampaignEntry);
    EXPECT_FALSE(t.state.GSingleMissionMode);
    std::string text = log();
    EXPECT_NE(text.find("--Campaign: Entering State\r\n"), std::string::npos);
    // The line is put together from GPlayerSquadron, GDateText and GClockText as the fixture set
    // them. The date is taken as text, not built from the day, month and year.
    EXPECT_NE(text.find("--Campaign Player Stats: 56 Squadron Date: 12 April 1917 Time: 6h00\r\n"), std::string::npos);
}

TEST_F(MenuFixture, CampaignStopsAtTheFirstStepThatFails) {
    // GetPilotDossier, the first call of the chain, is left out here; the test of missing parts
    // further down covers it.
    for (const char* step : {"WriteUiselToCurrentPilot", "SetPeriod", "DataRefresh", "DutyRoster",
                             "GetPilotUnlimStats", "CampaignOffice_Form_Preload"}) {
        SCOPED_TRACE(step);
        MediaTestContext fresh;
        Journal j;
        RecordingMenuView v{j};
        RecordingNeighbours n{j};
        FakeInstanceLock l;
        MenuStartup s{fresh.media, v, n, l};
        MenuEntries m{fresh.media, v, n, s};
        fresh.state.GCampaignPilotID = 3;
        fresh.state.GQEL3Loaded = true;
        // A year before the end of the war, so that the Armistice page does not stop the entry
        // before the step being tested.
        fresh.state.GYear = 1917;
        // The fake starts with the menu hidden. Setting it visible here gives the check after the
        // click a meaning: a stopped entry must leave the player with a menu.
        v.menuVisible = true;
        n.unavailable = {step};
        m.Campaigns_Click();
        auto calls = only(j, {"GetPilotDossier", "WriteUiselToCurrentPilot", "SetPeriod", "DataRefresh", "DutyRoster",
                              "GetPilotUnlimStats", "CampaignOffice_Form_Preload"});
        // With SetPeriod unavailable, for example, the calls end at SetPeriod and DataRefresh
        // never appears. For DataRefresh itself the fake answers Failed instead of false.
        EXPECT_EQ(calls.back(), step);
        EXPECT_TRUE(v.menuVisible);
        EXPECT_TRUE(v.allLabelsEnabled());
        EXPECT_EQ(v.pointer, MenuPointer::NoDrop);
    }
}

TEST_F(MenuFixture, AMissingDossierShowsThePageCampaignStopsQuickCombatGoesOn) {
    // The fake sets the flag while the call runs and still answers true. A missing dossier
    // therefore reaches the menu through GPilotUnavailable, not through the return value, which
    // would mean that the call itself could not be made.
    neighbours.onCall["GetPilotDossier"] = [this] { t.state.GPilotUnavailable = true; };
    t.state.GPlayerNation = "Germany";
    t.state.GCampaignStarted = true;
    menu.Campaigns_Click();
    ASSERT_EQ(view.pages.size(), 1u);
    EXPECT_EQ(view.pages[0].heading, "INFORMATIONEN");
    EXPECT_EQ(view.pages[0].picture, "KilledG");
    EXPECT_EQ(view.pages[0].text1.rfind("Pilot Dossier File Missing, Pilot is Deceased", 0), 0u);
    EXPECT_FALSE(t.state.GCampaignStarted);
    EXPECT_EQ(neighbourCalls(), Journal{"GetPilotDossier"});
    expectMenuUsable();

    journal.clear();
    // Only the nation changes; the hook stays in place, so the dossier is missing again. The pages
    // are not cleared, which is why the second one is found at index 1.
    t.state.GPlayerNation = "Britain";
    menu.QCMission_Click();
    ASSERT_EQ(view.pages.size(), 2u);
    EXPECT_EQ(view.pages[1].heading, "INFORMATION");
    EXPECT_EQ(view.pages[1].picture, "Killed");
    // Quick combat goes straight from the page to the missions screen and skips the statistics,
    // period and refresh steps that a pilot with a dossier goes through.
    EXPECT_EQ(neighbourCalls(), (Journal{"GetPilotDossier", "OpenMissions"}));
    EXPECT_FALSE(view.menuVisible);
}

TEST_F(MenuFixture, AfterTheArmisticeOnlyTheArmisticePageShows) {
    t.state.GYear = 1919;
    menu.Campaigns_Click();
    // This page goes through the context's user interface, not through the menu view that shows
    // the missing-dossier page, so it is looked for in t.ui.
    ASSERT_EQ(t.ui.pages.size(), 1u);
    EXPECT_EQ(t.ui.pages[0].picture, "Armistice");
    // The dossier is read before the date is checked, and the chain stops there.
    EXPECT_EQ(neighbourCalls(), Journal{"GetPilotDossier"});
    expectMenuUsable();
}

TEST_F(MenuFixture, QuickCombatSetsUpTheFlightAndKeepsTheAircraft) {
    t.state.GPlayerAircraft = "SE5a_Sqd";
    t.state.GPlayerAircraftName = "SE5a Hispano-Suiza";
    t.state.GPlayerSkinSwapped = true;
    menu.QCMission_Click();
    // Unlike the campaign, the statistics are fetched before the current pilot is written, and
    // there is no duty roster.
    EXPECT_EQ(neighbourCalls(), (Journal{"GetPilotDossier", "GetPilotUnlimStats", "WriteUiselToCurrentPilot",
                                         "SetPeriod", "DataRefresh", "OpenMissions"}));
    EXPECT_TRUE(t.state.GSingleMissionMode);
    // The player's aircraft is copied to the saved fields before the missions screen opens.
    EXPECT_EQ(t.state.GSavedAircraft, "SE5a_Sqd");
    EXPECT_EQ(t.state.GSavedAircraftName, "SE5a Hispano-Suiza");
    EXPECT_FALSE(t.state.GPlayerSkinSwapped);
    // The default opponent for a British pilot, as the fixture sets the nation.
    EXPECT_EQ(t.state.GEnemyCraft, "Albatros DIII");
    EXPECT_NE(log().find("--Missions and QC: Entering State"), std::string::npos);
    EXPECT_FALSE(view.menuVisible);
    EXPECT_TRUE(view.allLabelsEnabled());
}

// A quick-combat launch that stopped after its copies left the skins on
// CFS3's textures; both entries take them off before a screen opens afresh.
TEST_F(MenuFixture, BothQuickCombatEntriesTakeOffTheSkinsAStoppedLaunchLeft) {
    for (const Entry entry : {&MenuEntries::QCMission_Click, &MenuEntries::QCMenu_Click}) {
        SharedState& s = t.state;
        // Written anew for each entry, because the first round already put the aircraft's own
        // texture back and cleared the player's flag.
        dir.write("camel/texture_t.dds", "skin");
        dir.write("camel/default_t.dds", "own camel");
        s.GPlayerSkinSwapped = s.GEnemySkinSwapped = true;
        s.GPlayerSkinTexturePath = s.GEnemySkinTexturePath = dir.path().string() + "\\camel\\texture_t.dds";
        // The file was written as default_t.dds, while this path has a capital D and backslashes.
        // On a case-sensitive file system the restore works only if the lookup ignores case and
        // accepts both separators.
        s.GPlayerSkinBackupPath = dir.path().string() + "\\camel\\Default_t.dds";
        // No such file exists, so this half of the restore has to fail while the player's half
        // succeeds on the same texture.
        s.GEnemySkinBackupPath = dir.path().string() + "\\camel\\missing_t.dds";
        (menu.*entry)();
        EXPECT_EQ(dir.read("camel/texture_t.dds"), "own camel");
        EXPECT_FALSE(s.GPlayerSkinSwapped);
        // What cannot be put back waits, flagged, for a later restore.
        EXPECT_TRUE(s.GEnemySkinSwapped);
    }
    EXPECT_NE(log().find("!!Quick flight skin could not be taken off, copying "), std::string::npos);
}

TEST_F(MenuFixture, CFS3QuickCombatGivesTheWorkshopsLabelBackOnAnInvalidAircraft) {
    // The DataRefresh call itself succeeds but answers that the aircraft cannot be used, which is
    // a different case from Failed.
    neighbours.refresh = RefreshResult::AircraftUnavailable;
    menu.QCMenu_Click();
    EXPECT_EQ(neighbourCalls(), (Journal{"GetPilotDossier", "GetPilotUnlimStats", "WriteUiselToCurrentPilot",
                                         "SetPeriod", "DataRefresh", "EnableWorkshopsQCLabel"}));
    expectMenuUsable();

    // The second click runs on the same menu, so it also shows that the refused attempt left
    // nothing behind that blocks a retry.
    journal.clear();
    neighbours.refresh = RefreshResult::Done;
    menu.QCMenu_Click();
    // Prepared once before and once after the skin flags are cleared.
    EXPECT_EQ(neighbourCalls(),
              (Journal{"GetPilotDossier", "GetPilotUnlimStats", "WriteUiselToCurrentPilot", "SetPeriod", "DataRefresh",
                       "QuickCombat_Form_Preload", "QuickCombat_Form_Preload", "ShowQuickCombat"}));
    EXPECT_TRUE(t.state.GCFS3QCMode);
}

TEST_F(MenuFixture, AnEntryWhosePartIsMissingStopsWithTheMenuUsable) {
    // These names answer false when called. Campaign and Quick Combat both stop at
    // GetPilotDossier; the others stop at the screen they try to open.
    neighbours.unavailable = {"GetPilotDossier", "OpenPilotDossiers", "OpenCredits", "ShowWorkshops",
                              "CustomMission_Click"};
    for (NamedEntry e : {NamedEntry{"Campaign", &MenuEntries::Campaigns_Click},
                         NamedEntry{"Quick Combat", &MenuEntries::QCMission_Click},
                         NamedEntry{"Pilot Dossiers", &MenuEntries::Pilots_Click},
                         NamedEntry{"Workshops", &MenuEntries::Workshops_Click},
                         NamedEntry{"Credits", &MenuEntries::Credits_Click},
                         NamedEntry{"Quick Scenarios", &MenuEntries::CustomMission_Click}}) {
        SCOPED_TRACE(e.name);
        // An entry may hide the menu on its way, so the flag is set again for each round.
        view.menuVisible = true;
        (menu.*e.entry)();
        EXPECT_TRUE(view.menuVisible);
        EXPECT_TRUE(view.allLabelsEnabled());
    }
    // The journal is not cleared in the loop, so this holds for all the entries together: none
    // went past its missing part.
    EXPECT_EQ(only(journal, {"OpenMissions", "SetPeriod"}), Journal{});
}

TEST_F(MenuFixture, ClickSoundsPlayWhileTheMusicIsOffExceptCreditsAndPicture1) {
    struct Case {
        const char* name;
        Entry entry;
        bool music;
        bool clicks;
    };
    for (const Case& c : {Case{"Campaign, music on", &MenuEntries::Campaigns_Click, true, false},
                          Case{"Campaign, music off", &MenuEntries::Campaigns_Click, false, true},
                          Case{"Workshops, music on", &MenuEntries::Workshops_Click, true, false},
                          Case{"Credits, music on", &MenuEntries::Credits_Click, true, true},
                          Case{"Picture1, music on", &MenuEntries::Picture1_Click, true, true}}) {
        SCOPED_TRACE(c.name);
        t.sound.requests.clear();
        t.state.GMenuMusic = c.music;
        // Stops the campaign right after its click, so the sound is checked without running the
        // rest of the set-up.
        neighbours.unavailable = {"GetPilotDossier"};
        (menu.*c.entry)();
        // The names are compared as a whole list, so a click played twice would fail as well.
        EXPECT_EQ(t.sound.playedNames(), c.clicks ? std::vector<std::string>{"button1.wav"} : std::vector<std::string>{});
    }
}

TEST_F(MenuFixture, TheLabelUnderTheMouseIsHighlightedAndTheBackgroundResetsAll) {
    menu.mouseOver(MenuLabel::Credits);
    for (MenuLabel l : MENU_LABELS)
        EXPECT_EQ(view.colours[l], l == MenuLabel::Credits ? LabelColour::Highlight : LabelColour::Normal);
    // Moving straight from one label to another must also put the first back to normal, without
    // passing over the background.
    menu.mouseOver(MenuLabel::Exits);
    EXPECT_EQ(view.colours[MenuLabel::Credits], LabelColour::Normal);
    EXPECT_EQ(view.colours[MenuLabel::Exits], LabelColour::Highlight);
    // No label stands for the background of the menu.
    menu.mouseOver(std::nullopt);
    for (MenuLabel l : MENU_LABELS) EXPECT_EQ(view.colours[l], LabelColour::Normal);
}

} // namespace
} // namespace qel
