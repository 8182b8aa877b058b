/*
 * Stands in for the office's view and its neighbours, and keeps what it is told so that a test can
 * read it back. Calls whose order matters go into a Journal owned by the test, which may be shared
 * between fakes and must outlive them. The view also keeps the last value of what it was shown in
 * public fields. The neighbours do no work; they answer true unless a test has named the call as
 * failing.
 */
#pragma once
// A recording campaign office screen and neighbours, so the office's logic
// can be followed call by call without a window.

#include "campaign/campaign_neighbours.h"
#include "campaign/office_view.h"
#include "support/fake_media.h"
#include "support/temp_dir.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace qel::test {

// Every call of the view and the neighbours lands in one journal, in order.
using Journal = std::vector<std::string>;

// Label visibility, label colours, the clock text and the calendar leaf leave no journal entry;
// tests read them from the fields below.
class RecordingOfficeView : public OfficeView {
public:
    explicit RecordingOfficeView(Journal& journal) : m_journal(journal) {}

    double innerWidthPx() const override { return innerWidth; }
    void applyLayout(const OfficeLayout& l) override {
        note("applyLayout");
        layout = l;
    }
    void setPointer(OfficePointer p) override {
        note(p == OfficePointer::Hourglass ? "pointer hourglass"
             : p == OfficePointer::Arrow   ? "pointer arrow"
                                           : "pointer no-drop");
        pointer = p;
    }
    void setPicture1Visible(bool v) override { note(v ? "Picture1 shown" : "Picture1 hidden"); }
    // A label gets a map entry only once it is set, so a test can tell a hidden label from one
    // never touched.
    void setLabelVisible(OfficeLabel l, bool v) override { visible[l] = v; }
    void setLabelEnabled(OfficeLabel l, bool e) override {
        // The name comes from the label table, giving entries such as "GoMission disabled".
        note(std::string(officeLabelRow(l).name) + (e ? " enabled" : " disabled"));
        enabled[l] = e;
    }
    void setLabelColour(OfficeLabel l, BgrColour c) override { colours[l] = c; }
    void showClockText(std::string_view text) override { clockText = text; }
    void showDateLine(std::string_view text) override {
        note("showDateLine");
        dateLine = text;
    }
    void showCalendarLeaf(int d, std::string_view m, int y) override {
        day = d;
        // An empty month keeps the one shown before, while day and year are overwritten on each
        // call.
        if (!m.empty()) month = m;
        year = y;
    }
    bool showDayNight(const std::filesystem::path& picture) override {
        note("showDayNight");
        dayNight = picture.filename().string();
        // The call is journalled and the file name kept even when the picture is reported missing.
        return !pictureMissing;
    }
    void drawHands(const ClockHands& h) override {
        note("drawHands");
        hands = h;
    }
    void showDutyRoom() override { note("showDutyRoom"); }
    void showMainMenu() override { note("showMainMenu"); }
    void unloadInformationPage() override { note("unloadInformationPage"); }
    void unloadOffice() override { note("unloadOffice"); }

    // The first two fields are set by a test to steer the answers; the others hold what the view
    // was last told.
    double innerWidth = 1024;
    bool pictureMissing = false;
    OfficeLayout layout;
    OfficePointer pointer = OfficePointer::NoDrop;
    std::map<OfficeLabel, bool> visible;
    std::map<OfficeLabel, bool> enabled;
    std::map<OfficeLabel, BgrColour> colours;
    std::string clockText, dateLine, month, dayNight;
    int day = 0, year = 0;
    ClockHands hands{};

private:
    void note(const std::string& what) { m_journal.push_back(what); }
    Journal& m_journal;
};

// Calls named in `failing` answer false, as a part that could not do its work.
class RecordingCampaignNeighbours : public CampaignNeighbours {
public:
    explicit RecordingCampaignNeighbours(Journal& journal) : m_journal(journal) {}

    bool SetPeriod() override { return run("SetPeriod"); }
    // The variant is taken by reference but left as it was, so the caller goes on with its own
    // value.
    void QELCraftCertify(std::string& variant) override { run("QELCraftCertify " + variant); }
    bool SavePilotDossier() override { return run("SavePilotDossier"); }
    void OpenPilotDossier(int pilotId) override { run("OpenPilotDossier " + std::to_string(pilotId)); }
    void DetermineCaptivity() override { run("DetermineCaptivity"); }
    bool Save_Daily_Settings() override { return run("Save_Daily_Settings"); }
    void Show_Aircraft_Stats(std::string& nation, std::string& craft) override {
        // With both names empty the entry is "Show_Aircraft_Stats  / ", with two spaces before the
        // slash.
        run("Show_Aircraft_Stats " + nation + " / " + craft);
    }
    void ShowAcesBrowser() override { run("ShowAcesBrowser"); }
    void ShowMissionReplay() override { run("ShowMissionReplay"); }
    void UnloadNews() override { run("UnloadNews"); }

    // Compared with the whole journal text, arguments included. It has an effect only on the calls
    // that return bool, as the others drop the answer.
    std::set<std::string> failing;

private:
    // The entry is written before the answer is worked out, so a failing call shows up in the
    // journal too.
    bool run(const std::string& name) {
        m_journal.push_back(name);
        return !failing.count(name);
    }
    Journal& m_journal;
};

} // namespace qel::test
