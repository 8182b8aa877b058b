/*
 * Carries the squadron history's choice onto the enlistment screen. Calls that only fill or show a
 * control go straight to the form's view, while Rank, SquadronData, DisplaySquadEmblem and Aces go
 * through the form, which works them out with the shared state. The form is held by reference and
 * must outlive this object.
 */
#include "enlist/add_pilot_choice.h"

#include "enlist/add_pilot_form.h"

namespace qel {

using C = AddPilotControl;

void AddPilotChoice::showSquadronChosen() {
    AddPilotView& view = m_form.view();
    for (C shown : {C::AddPilot, C::RefineDates, C::AircraftStats, C::SquadronEmblem}) view.setVisible(shown, true);
    // ServiceList_Click turns this round when the role changes: HideData comes back and the three
    // buttons go.
    view.setVisible(C::HideData, false);
}

void AddPilotChoice::Rank() { m_form.Rank(); }

void AddPilotChoice::setEnlistmentMonthYear(std::string_view month, std::string_view year) {
    m_form.view().setText(C::Month, month);
    m_form.view().setText(C::Year, year);
}

void AddPilotChoice::SquadronData() { m_form.SquadronData(); }
void AddPilotChoice::DisplaySquadEmblem() { m_form.DisplaySquadEmblem(); }
void AddPilotChoice::Aces() { m_form.Aces(); }
void AddPilotChoice::setCurrentSquadron(std::string_view squadron) { m_form.view().setText(C::CurrentSquadron, squadron); }
void AddPilotChoice::setDateOfEnlistment(std::string_view text) { m_form.view().setText(C::DOE, text); }
void AddPilotChoice::setStartSeason(std::string_view season) { m_form.view().setText(C::StartSeason, season); }
void AddPilotChoice::hideSelectASquad() { m_form.view().setVisible(C::SelectASquad, false); }
void AddPilotChoice::showEnlistment() { m_form.view().showScreen(); }

} // namespace qel
