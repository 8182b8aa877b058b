/*
 * Takes the player from nation to role to squadron to rank, keeping each choice in the screen's
 * controls and in the shared state. A new nation empties what hung on the old one and fills the
 * roles, and a fighter or bomber role brings up the squadron button. That button loads the
 * squadrons and hands over to the squadron history, which writes its choice back through the view
 * and members such as Rank and Aces. Flags in the shared state decide whether a later load starts
 * afresh or keeps the entries.
 */
#include "enlist/add_pilot_form.h"

#include "data/aces_file.h"
#include "data/list_sink.h"
#include "data/nations.h"
#include "data/squadron_panel_view.h"
#include "enlist/enlist_neighbours.h"
#include "enlist/rank_file.h"
#include "enlist/squadron_lists.h"
#include "enlist/squadron_posting.h"
#include "pilots/pilot_pictures.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "shell/sounds.h"
#include "state/app_context.h"
#include "state/shared_state.h"

namespace qel {

namespace {

using C = AddPilotControl;

// The texts a new nation or role empties, and the squadron boxes a new nation empties.
constexpr std::array<C, 5> DATE_AND_BIOGRAPHY{C::Biography, C::DOE, C::StartSeason, C::Year, C::Month};
constexpr std::array<C, 6> SQUADRON_BOXES{C::SquadronStatus, C::SquadronDescription, C::RegionOfOps,
                                          C::AirfieldName,   C::AircraftName,        C::SquadAces};

// A text sink over one control of the view.
class ControlText : public TextSink, public AcesListView {
public:
    // Both interfaces end in the same setText, so one adapter serves the squadron caption and the
    // aces box. It only refers to the view, and is made on the stack for a single call.
    ControlText(AddPilotView& view, C control) : m_view(view), m_control(control) {}
    void setText(std::string_view text) override { m_view.setText(m_control, text); }
    void setAcesText(std::string_view text) override { m_view.setText(m_control, text); }

private:
    AddPilotView& m_view;
    C m_control;
};

} // namespace

void AddPilotForm::clickSound() { Sounds(m_context).click("button1.wav"); }

void AddPilotForm::Form_Load() {
    SharedState& s = m_context.state;
    const ScaleFactors factors = screenScaleFactors(s, m_view.innerWidthPx(), ADD_PILOT_SCALE_RULE);
    s.GStretchForm = true;
    s.GResizeArmed = false;
    m_view.applyLayout(factors, s.GAspect1610);
    m_view.setVisible(C::SquadHistory, false);
    s.GDay = 1;  // an enlistment always starts on the first of a month

    const AddPilotMembers& members = s.QELAddPilotMembers;
    // After a refusal, a reverted date or an invalid aircraft the load ends here, so the nations
    // are not read again and the boxes below are not emptied. Exits_Click clears all three flags,
    // which lets the next enlistment run the full set-up.
    if (members.EnlistRefused || members.SquadDateReverted || s.GCraftInvalid) return;
    ReadNationsList(m_context, m_view.list(C::NationsList), s.QELAddPilotMembers.EorCheckLine);
    for (C control : {C::Year, C::Month, C::CurrentSquadron, C::ServiceList}) m_view.setText(control, "");
    // The lists open step by step: NationsList_Click enables the roles, and Rank enables the ranks
    // once their file has been read.
    for (C control : {C::Year, C::Month, C::RankList, C::ServiceList}) m_view.setEnabled(control, false);
    s.GDay = 1;
}

void AddPilotForm::Form_Activate() {
    AddPilotMembers& members = m_context.state.QELAddPilotMembers;
    if (members.HintShown) return;
    // Set before the message, because the message waits for the player and an activation arriving
    // meanwhile would show the hint a second time.
    members.HintShown = true;
    m_context.ui.message(ENLIST_HINT_TEXT);
}

void AddPilotForm::NationsList_Click() {
    SharedState& s = m_context.state;
    s.GPlayerNation = m_view.text(C::NationsList);
    // There are just two sides here: "Germany" gives "Germany", and any other nation gives
    // "Britain".
    s.GPlayerSide = s.GPlayerNation == "Germany" ? "Germany" : "Britain";
    m_view.setText(C::CurrentNationHeading, "New Pilot Flying for: ");
    ShowNationRoundel();
    m_view.setText(C::CurrentSquadronHeading, "Select Pilot Role:");
    s.GPlayerSquadron.clear();
    for (C control : {C::Year, C::CurrentSquadron, C::DOE, C::StartSeason, C::Biography}) m_view.setText(control, "");
    // Stands until SelectASquad_Click stores the role picked from the list.
    s.GSquadronRole = "Fighter";
    LoadRoles();
    // "Select" marks that no role is picked yet; SelectASquad_Click does nothing while it stands.
    m_view.setText(C::ServiceList, "Select");
    m_view.setVisible(C::SelectASquad, false);
    m_view.setText(C::Pilot, "Pilot");
    m_view.setVisible(C::ServiceList, true);
    m_view.setEnabled(C::ServiceList, true);
    m_view.setText(C::Year, "");
    m_view.setText(C::Month, "");
    for (C control : {C::SquadHistory, C::RefineDates, C::AircraftStats}) m_view.setVisible(control, false);
    // The periods belonged to the squadron just dropped, so the next history starts from the date
    // again.
    s.GSquadHistoryByRecord = false;
    for (C control : SQUADRON_BOXES) m_view.setText(control, "");
    m_view.setVisible(C::SquadronEmblem, false);
    m_context.clock.processEvents();
}

void AddPilotForm::ServiceList_Click() {
    const std::string role = m_view.text(C::ServiceList);
    // Home defence squadrons are listed but not enlisted into from here.
    m_view.setVisible(C::SelectASquad, role == "Fighter" || role == "Bomber");
    m_view.setVisible(C::HideData, true);
    // These act on a chosen squadron, so they stay hidden until the history's choice arrives and
    // showSquadronChosen brings them back.
    for (C control : {C::RefineDates, C::AircraftStats, C::AddPilot}) m_view.setVisible(control, false);
    for (C control : DATE_AND_BIOGRAPHY) m_view.setText(control, "");
    m_view.setText(C::CurrentSquadronHeading, "Select Pilot Role:");
}

void AddPilotForm::SelectASquad_Click() {
    SharedState& s = m_context.state;
    if (m_view.text(C::ServiceList) == "Select") return;
    clickSound();
    // An error left by an earlier squadron would make AddPilot_Click refuse the new one and
    // Exits_Click leave without asking.
    s.GDataFileError = false;
    m_view.setPointer(AddPilotPointer::Hourglass);
    s.GSquadronRole = m_view.text(C::ServiceList);
    m_context.ui.notice(RESOLVING_TEXT);
    m_context.clock.processEvents();
    // While this is empty entriesComplete fails, so the squadron chosen before cannot slip into a
    // new enlistment.
    s.GPlayerSquadron.clear();
    LoadSquadronList();
    for (C control : DATE_AND_BIOGRAPHY) m_view.setText(control, "");
    s.GSquadHistoryByRecord = false;  // the history starts from the date
    m_context.clock.processEvents();
    m_context.clock.sleepMs(500);  // lets the notice paint
    SquadHistory_Click();
    m_view.setPointer(AddPilotPointer::NoDrop);
    m_context.clock.processEvents();
}

void AddPilotForm::SquadHistory_Click() {
    m_view.setPointer(AddPilotPointer::Hourglass);
    m_context.clock.processEvents();
    // Hidden only once the history is up, so that a history that cannot be
    // shown leaves the player here rather than before an empty desktop.
    if (m_neighbours.ShowSquadHistory()) m_view.hideScreen();
    m_view.setPointer(AddPilotPointer::NoDrop);
    // Closes the notice that SelectASquad_Click opened, whether or not the history came up.
    // RefineDates_Click arrives here without having opened one.
    m_context.ui.closeNotice();
}

void AddPilotForm::RefineDates_Click() {
    clickSound();
    // Must be set before the history opens, which reads it to choose its way of stepping. It stays
    // set until a new nation or SelectASquad_Click clears it.
    m_context.state.GSquadHistoryByRecord = true;  // the history steps through the periods
    SquadHistory_Click();
}

// Writes the whole box anew from the controls and the shared state, so text put there by other
// means is lost at the next change of name or rank. createPilot reads this box for both the CFS3
// block and the dossier, so what it shows is what gets stored.
void AddPilotForm::RefreshBiography() {
    const SharedState& s = m_context.state;
    const std::string last = m_view.text(C::PlayerLastName);
    m_view.setText(C::Biography, m_view.text(C::PlayerRank) + " " + m_view.text(C::PlayerFirstName) + " " + last +
                                     " joined " + s.GSquadronUnitName + " in the " + m_view.text(C::StartSeason) +
                                     " of " + m_view.text(C::Year) + ". Initially based at the airfield of " +
                                     s.GHomeField + ", " + last + " set out to help achieve victory for " +
                                     s.GPlayerNation + ".");
}

void AddPilotForm::RankList_Click() {
    m_view.setText(C::PlayerRank, m_view.text(C::RankList));
    m_context.state.GPlayerRank = m_view.text(C::PlayerRank);
    RefreshBiography();
}

void AddPilotForm::AircraftName_Click() {
    const SharedState& s = m_context.state;
    if (s.GPlayerAircraft.empty()) return;
    // Show_Aircraft_Stats takes its strings by non-const reference; the copies keep any change it
    // makes out of the shared state.
    std::string nation = s.GPlayerNation;
    std::string craft = s.GPlayerAircraft;  // the player's variant
    m_neighbours.Show_Aircraft_Stats(nation, craft);
}

void AddPilotForm::AircraftStats_Click() {
    const SharedState& s = m_context.state;
    if (s.GPlayerAircraft.empty()) return;
    clickSound();
    std::string nation = s.GPlayerNation;
    std::string craft = s.GSquadronAircraftModel;  // the squadron's base model
    m_neighbours.Show_Aircraft_Stats(nation, craft);
}

void AddPilotForm::Exits_Click() {
    SharedState& s = m_context.state;
    if (!s.GDataFileError) {
        clickSound();
        if (!m_context.ui.confirm(QUIT_QUESTION)) return;
    }
    m_view.showMainMenu();
    // Form_Load returns early while one of these flags is set, so leaving must clear them or the
    // next enlistment would skip its set-up.
    s.GCraftInvalid = false;
    s.QELAddPilotMembers.EnlistRefused = false;
    s.QELAddPilotMembers.SquadDateReverted = false;
    s.GPlayerAircraft.clear();
    m_view.unloadInformationPage();
    m_neighbours.UnloadPilotStats();
    m_view.unloadScreen();
}

void AddPilotForm::mouseOver(std::optional<AddPilotButton> button) {
    // Every row is coloured on each move, so the button the mouse has left falls back to normal
    // without being remembered. An empty `button` matches no row and resets all five.
    for (const AddPilotButtonRow& row : ADD_PILOT_BUTTONS)
        m_view.setTextColour(row.control, button && *button == row.button ? ADD_PILOT_LABEL_HOVER
                                                                           : ADD_PILOT_LABEL_NORMAL);
}

void AddPilotForm::Rank() {
    // A new choice needs a new rank: AddPilot_Click copies this box into GPlayerRank, and
    // entriesComplete refuses an empty one. When the ranks cannot be read, the list is left
    // enabled or disabled as it was.
    m_view.setText(C::PlayerRank, "");
    if (readRankList(m_context, m_view.list(C::RankList), m_context.state.QELAddPilotMembers.EorCheckLine))
        m_view.setEnabled(C::RankList, true);
}

// The qel:: is needed here and in the members below, since the bare name would find the member
// itself.
void AddPilotForm::SquadronData() { qel::SquadronData(m_context, m_view, m_neighbours); }

void AddPilotForm::DisplaySquadEmblem() {
    const SharedState& s = m_context.state;
    qel::DisplaySquadEmblem(m_context, EmblemNames{s.GSquadronEmblem, s.GPlayerSquadron, s.GPlayerNation},
                            [this](const std::filesystem::path& file) {
                                return m_view.showPicture(C::SquadronEmblem, file.string());
                            });
}

void AddPilotForm::Aces() {
    ControlText box(m_view, C::SquadAces);
    qel::Aces(m_context, box, AcesScreen::AddPilot);
}

void AddPilotForm::ShowNationRoundel() {
    // A nation without a roundel keeps the one shown before.
    loadNationRoundel(m_context.state, m_context.state.GPlayerNation, [&](const std::filesystem::path& file) {
        return m_view.showPicture(C::NationRoundel, file.string());
    });
}

void AddPilotForm::LoadRoles() { qel::LoadRoles(m_context, m_view.list(C::ServiceList)); }

void AddPilotForm::LoadSquadronList() {
    // Whatever the loader writes lands in CurrentSquadron, the box AddPilot_Click tests for being
    // empty.
    ControlText caption(m_view, C::CurrentSquadron);
    qel::LoadSquadronList(m_context, caption);
}

} // namespace qel
