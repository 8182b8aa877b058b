#pragma once
// The enlistment screen as the squadron history's Done writes into it: its
// controls through AddPilotView, its members through AddPilotForm.

#include "enlist/squad_history_choice.h"

namespace qel {

class AddPilotForm;

class AddPilotChoice : public EnlistmentChoiceView {
public:
    explicit AddPilotChoice(AddPilotForm& form) : m_form(form) {}

    void showSquadronChosen() override;
    void Rank() override;
    void setEnlistmentMonthYear(std::string_view month, std::string_view year) override;
    void SquadronData() override;
    void DisplaySquadEmblem() override;
    void Aces() override;
    void setCurrentSquadron(std::string_view squadron) override;
    void setDateOfEnlistment(std::string_view text) override;
    void setStartSeason(std::string_view season) override;
    void hideSelectASquad() override;
    void showEnlistment() override;

private:
    AddPilotForm& m_form;
};

} // namespace qel
