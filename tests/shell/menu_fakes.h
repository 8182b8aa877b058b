/*
 * Stands in for the menu's window, for the other parts of the program it calls, and for the
 * single-instance lock. Calls whose order matters are appended to a Journal owned by the test,
 * while settings such as the pointer, label colours and the information pages are kept in public
 * fields for reading afterwards. Tests steer the fakes through fields too: failScaling, onCall,
 * unavailable, refresh and otherCopyRunning. The journal is held by reference, so it must outlive
 * both recorders.
 */
#pragma once
// A recording main-menu screen and neighbours, so the menu's logic can be
// followed call by call without a window.

#include "platform/instance_lock.h"
#include "platform/ui.h"
#include "state/menu_neighbours.h"
#include "shell/menu_view.h"
#include "state/shared_state.h"
#include "support/fake_media.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace qel::test {

// Every call lands in one journal shared by the view and the neighbours, so
// tests can check the order across both.
using Journal = std::vector<std::string>;

class RecordingMenuView : public MenuView {
public:
    explicit RecordingMenuView(Journal& journal) : m_journal(journal) {}

    void scaleToDisplay() override {
        note("scaleToDisplay");
        // The call is noted before the throw, so a failed attempt still shows in the journal.
        if (failScaling) throw std::runtime_error("scaling failed");
    }
    // Showing is counted, not journalled, while hiding is. A test that needs the place of a show
    // among other calls will not find it in the journal.
    void showMenu() override { ++menuShows; menuVisible = true; }
    void hideMenu() override { note("hideMenu"); menuVisible = false; }
    void setMainPictureVisible(bool v) override { note(v ? "MainPicture shown" : "MainPicture hidden"); }
    void setPicture2Visible(bool v) override { note(v ? "Picture2 shown" : "Picture2 hidden"); }
    void setPicture1Visible(bool v) override { picture1 = v; }
    void setPointer(MenuPointer p) override { pointer = p; }
    void setLabelsEnabled(bool e) override {
        // Writes an entry for every label, so it overrides what setLabelEnabled did before; a
        // later setLabelEnabled changes one label again.
        for (MenuLabel l : MENU_LABELS) enabled[l] = e;
    }
    void setLabelEnabled(MenuLabel l, bool e) override { enabled[l] = e; }
    void setLabelVisible(MenuLabel l, bool v) override { visible[l] = v; }
    void setLabelColour(MenuLabel l, LabelColour c) override { colours[l] = c; }
    VideoPlayer& player() override { return videoPlayer; }
    void setPlayerVisible(bool) override {}
    void putPlayerAway() override {
        note("putPlayerAway");
        videoPlayer.close();
    }
    void loadBackdrop() override { note("loadBackdrop"); }
    void showBackdrop() override { note("showBackdrop"); }
    void hideBackdrop() override { note("hideBackdrop"); }
    void showSplash() override { note("showSplash"); }
    void unloadSplash() override { note("unloadSplash"); }
    void showInformationPage(const InformationPage& page) override { pages.push_back(page); }
    void unloadInformationPage() override {}
    void unloadAllScreens() override { note("unloadAllScreens"); }
    // Returns like an ordinary call. The menu code runs on after it under test, so a handler has
    // to leave by itself once it has ended the program.
    void endProgram() override { note("endProgram"); }
    std::string programFolder() const override { return "/opt/qel"; }

    bool allLabelsEnabled() const {
        for (MenuLabel l : MENU_LABELS) {
            auto it = enabled.find(l);
            // A label without an entry was never switched and counts as enabled, so a new view
            // answers true. find is used because operator[] would add entries, which a const
            // method cannot do.
            if (it != enabled.end() && !it->second) return false;
        }
        return true;
    }

    FakeVideoPlayer videoPlayer;
    bool failScaling = false;
    int menuShows = 0;
    bool menuVisible = false;
    bool picture1 = false;
    MenuPointer pointer = MenuPointer::Arrow;
    std::map<MenuLabel, bool> enabled;
    std::map<MenuLabel, bool> visible;
    std::map<MenuLabel, LabelColour> colours;
    std::vector<InformationPage> pages;  // shown without waiting

private:
    void note(const std::string& what) { m_journal.push_back(what); }
    Journal& m_journal;
};

// Every call is journalled by its name; `onCall` lets a test play the part of
// a neighbour that sets a flag, `unavailable` names calls that answer false
// (DataRefresh: Failed), and `refresh` is what an available DataRefresh answers.
class RecordingNeighbours : public MenuNeighbours {
public:
    explicit RecordingNeighbours(Journal& journal) : m_journal(journal) {}

    void Initialize_Manager(const std::function<void()>& exitsClick) override {
        // Kept before the call is run, so a hook in onCall for Initialize_Manager can already use
        // exitsClick.
        m_exits = exitsClick;
        run("Initialize_Manager");
    }
    void UnloadWorkshops() override { run("UnloadWorkshops"); }
    bool ShowWorkshops() override { return run("ShowWorkshops"); }
    void HideWorkshops() override { run("HideWorkshops"); }
    void SetWorkshopsPointerNormal() override { run("SetWorkshopsPointerNormal"); }
    void EnableWorkshopsQCLabel() override { run("EnableWorkshopsQCLabel"); }
    void Install_QEL() override { run("Install_QEL"); }
    void FileClean() override { run("FileClean"); }
    bool SetPeriod() override { return run("SetPeriod"); }
    // The int passed by reference is left untouched; a test that needs another value must change
    // the state through onCall.
    bool GetPilotDossier(int&) override { return run("GetPilotDossier"); }
    bool GetPilotUnlimStats() override { return run("GetPilotUnlimStats"); }
    bool WriteUiselToCurrentPilot(int&) override { return run("WriteUiselToCurrentPilot"); }
    bool OpenPilotDossiers() override { return run("OpenPilotDossiers"); }
    void LoadCampaignOffice() override { run("LoadCampaignOffice"); }
    // With refresh set to AircraftUnavailable the answer is just that, unless DataRefresh is
    // listed in unavailable: then it is Failed, whatever refresh holds.
    RefreshResult DataRefresh() override { return run("DataRefresh") ? refresh : RefreshResult::Failed; }
    bool DutyRoster() override { return run("DutyRoster"); }
    bool CampaignOffice_Form_Preload() override { return run("CampaignOffice_Form_Preload"); }
    bool OpenMissions() override { return run("OpenMissions"); }
    bool QuickCombat_Form_Preload() override { return run("QuickCombat_Form_Preload"); }
    bool ShowQuickCombat() override { return run("ShowQuickCombat"); }
    bool CustomMission_Click() override { return run("CustomMission_Click"); }
    bool MultiPlayer_Click() override { return run("MultiPlayer_Click"); }
    bool OpenCredits() override { return run("OpenCredits"); }

    // Calls the menu's Exits_Click as Initialize_Manager does after a fatal error.
    void exitsClick() {
        if (m_exits) m_exits();
    }

    std::map<std::string, std::function<void()>> onCall;
    std::vector<std::string> unavailable;
    RefreshResult refresh = RefreshResult::Done;

private:
    // The order is journal, hook, answer. A hook therefore runs even for an unavailable call, and
    // a change it makes to unavailable already counts for the call in progress. The void methods
    // drop the answer, so listing their names has no effect. Names are compared exactly, and a
    // misspelt one is silently ignored.
    bool run(const std::string& name) {
        m_journal.push_back(name);
        if (auto it = onCall.find(name); it != onCall.end()) it->second();
        for (const auto& u : unavailable) {
            if (u == name) return false;
        }
        return true;
    }
    Journal& m_journal;
    std::function<void()> m_exits;
};

class FakeInstanceLock : public InstanceLock {
public:
    // Reads the flag at each call, so a test can change the answer between two attempts.
    bool tryAcquire() override { return !otherCopyRunning; }
    bool otherCopyRunning = false;
};

// The journal entries from `first` on that belong to `wanted`, in order.
inline std::vector<std::string> only(const Journal& journal, const std::vector<std::string>& wanted) {
    std::vector<std::string> out;
    for (const auto& entry : journal) {
        // Repeated journal entries are all kept: filtering SetPeriod, hideMenu, SetPeriod for
        // SetPeriod gives two entries. The order comes from the journal, not from wanted. A name
        // listed twice in wanted would double its matches.
        for (const auto& w : wanted) {
            if (entry == w) out.push_back(entry);
        }
    }
    return out;
}

} // namespace qel::test
