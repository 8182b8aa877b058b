#pragma once
// A campaign data folder with the enlistment's files, a recording enlistment
// screen and recording neighbours.

#include "data/recording_list.h"
#include "data/squadron_data_fixture.h"
#include "enlist/add_pilot_view.h"
#include "enlist/enlist_neighbours.h"

#include <map>
#include <set>

namespace qel::test {

// A control that was never set has no entry in these maps, so a test can tell "never enabled" from
// "disabled" with count(). Reading through operator[] adds an entry and loses that difference.
class RecordingAddPilotView : public AddPilotView {
public:
    double innerWidthPx() const override { return 1024; }
    void applyLayout(const ScaleFactors& f, bool narrow) override {
        factors = f;
        narrow1610 = narrow;
    }
    void setText(AddPilotControl c, std::string_view t) override {
        // A control counts as a list once it has an entry in lists. Its text then goes to the list
        // as well as to texts.
        if (auto* l = listOf(c)) l->setText(t);
        texts[c] = t;
    }
    std::string text(AddPilotControl c) const override {
        // The list's own text wins, because code holding the ListSink can change it without
        // passing through setText.
        if (auto l = lists.find(c); l != lists.end()) return l->second.text;
        auto it = texts.find(c);
        return it == texts.end() ? std::string() : it->second;
    }
    void setVisible(AddPilotControl c, bool v) override { visible[c] = v; }
    void setEnabled(AddPilotControl c, bool e) override { enabled[c] = e; }
    void setTextColour(AddPilotControl c, AddPilotColour colour) override { colours[c] = colour; }
    // The first call creates the entry and so turns the control into a list for setText and text.
    // The reference stays valid as more lists are added, since std::map does not move its
    // elements.
    ListSink& list(AddPilotControl c) override { return lists[c]; }
    bool showPicture(AddPilotControl c, const std::string& path) override {
        // The attempt is recorded before the outcome is known. A path containing "missing" plays a
        // picture that cannot be loaded: it appears in pictures, but shownPicture keeps the one
        // before it.
        pictures.push_back(path);
        if (path.find("missing") != std::string::npos) return false;
        shownPicture[c] = path;
        return true;
    }
    void setPointer(AddPilotPointer p) override { pointer = p; }
    void showScreen() override { events.push_back("showScreen"); }
    void hideScreen() override { events.push_back("hideScreen"); }
    void showMainMenu() override { events.push_back("showMainMenu"); }
    void unloadInformationPage() override { events.push_back("unloadInformationPage"); }
    void unloadScreen() override { events.push_back("unloadScreen"); }

    // The items of a list, as the player sees them.
    const std::vector<std::string>& items(AddPilotControl c) { return lists[c].items; }

    std::map<AddPilotControl, std::string> texts;
    std::map<AddPilotControl, bool> visible;
    std::map<AddPilotControl, bool> enabled;
    std::map<AddPilotControl, AddPilotColour> colours;
    std::map<AddPilotControl, RecordingList> lists;
    std::map<AddPilotControl, std::string> shownPicture;
    std::vector<std::string> pictures;
    std::vector<std::string> events;
    std::optional<AddPilotPointer> pointer;
    ScaleFactors factors;
    bool narrow1610 = false;

private:
    RecordingList* listOf(AddPilotControl c) {
        // Looks up with find, because operator[] would turn a plain text control into a list.
        auto it = lists.find(c);
        return it == lists.end() ? nullptr : &it->second;
    }
};

// Certifies every variant but those named in `missing`, recording each call.
class FakeEnlistNeighbours : public EnlistNeighbours {
public:
    explicit FakeEnlistNeighbours(SharedState& s) : m_state(s) {}
    void QELCraftCertify(std::string& variant) override {
        calls.push_back("QELCraftCertify " + variant);
        // Written on both outcomes, so a variant that passes clears the flag left by one that
        // failed.
        m_state.GCraftInvalid = missing.count(variant) > 0;
    }
    void Show_Aircraft_Stats(std::string& nation, std::string& craft) override {
        calls.push_back("Show_Aircraft_Stats " + nation + " / " + craft);
    }
    bool ShowSquadHistory() override {
        // The flag is read at the moment of the call, so the entry shows which mode the caller had
        // set beforehand.
        calls.push_back(std::string("ShowSquadHistory ") + (m_state.GSquadHistoryByRecord ? "by record" : "by date"));
        return historyShows;
    }
    EnlistmentChoiceView* enlistmentScreen() override { return choice; }
    void UnloadPilotStats() override { calls.push_back("UnloadPilotStats"); }
    void ShowNewPilotDossier(int pilotId) override {
        calls.push_back("ShowNewPilotDossier " + std::to_string(pilotId));
    }
    void ChangeActivePilot() override { calls.push_back("ChangeActivePilot"); }

    std::set<std::string> missing;
    EnlistmentChoiceView* choice = nullptr;  // what the squadron history's Done writes into
    std::vector<std::string> calls;
    bool historyShows = true;

private:
    SharedState& m_state;
};

// A squadron period record of 58 lines with the fields the enlistment takes.
struct Period {
    std::string status = "Excellent";
    std::string description = "Scouts over Arras";
    int startDay = 7, startMonth = 4, startYear = 1917;
    std::string aircraftName = "RAF S.E.5";
    std::string model = "SE5";
    std::string region = "North";
    std::string unit = "56Sqn";
    std::string quality = "Elite";
    std::string eor = "EOR";
};

// Lines are numbered from 1 in set, hence the k - 1. Lines that are not set keep the filler "-".
inline Record periodRecord(const Period& p) {
    Record r(58, "-");
    auto set = [&](int k, std::string v) { r[static_cast<size_t>(k - 1)] = std::move(v); };
    set(1, p.status);
    set(2, p.description);
    set(3, "Rosters\\56Sqn");
    set(4, "Vert Galant");
    set(5, "VertGalant");
    set(6, std::to_string(p.startDay)), set(7, std::to_string(p.startMonth)), set(8, std::to_string(p.startYear));
    set(9, "30"), set(10, "5"), set(11, "1917");
    set(16, p.aircraftName);
    set(17, p.model);
    set(18, "56Sqn_SE5");
    set(19, "SE5");
    for (int i = 0; i < 10; ++i) set(40 + i, i == 0 ? "Ball" : "NULL");
    set(50, p.region);
    set(53, p.unit);
    set(54, "Fighter");
    set(55, "Offensive patrols");
    set(56, p.quality);
    set(58, p.eor);
    return r;
}

class EnlistTest : public SquadronDataTest {
protected:
    // The squadron's history file, enciphered with its name as the key seed.
    void writeHistory(const std::string& squadron, const std::vector<Record>& records) {
        writeEnciphered("ScratchPad/" + squadron + ".txt", recordFileText(records), squadron);
    }

    RecordingAddPilotView view;
    // t belongs to a base class, so its state already exists when this member takes a reference to
    // it.
    FakeEnlistNeighbours neighbours{t.state};
};

} // namespace qel::test
