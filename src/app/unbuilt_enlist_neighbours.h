#pragma once
// What the enlistment reaches that this build does not have: the aircraft
// data sheet is not built yet and says so, and so do the squadron history,
// the enlistment screen and the Pilot Dossiers screen without the screens
// (EnlistScreenNeighbours adds them where they are in the build).

#include "app/not_available.h"
#include "enlist/enlist_neighbours.h"

#include <string_view>

namespace qel {

struct AppContext;

class UnbuiltEnlistNeighbours : public EnlistNeighbours {
public:
    explicit UnbuiltEnlistNeighbours(AppContext& context) : m_context(context) {}

    void Show_Aircraft_Stats(std::string&, std::string&) override { notAvailable("The aircraft data sheet is"); }
    bool ShowSquadHistory() override { return notAvailable("The squadron history screen is"); }
    EnlistmentChoiceView* enlistmentScreen() override { return nullptr; }
    void UnloadPilotStats() override {}
    void ShowNewPilotDossier(int) override { notAvailable("The Pilot Dossiers screen is"); }
    void ChangeActivePilot() override {}

protected:
    bool notAvailable(std::string_view what) { return tellNotAvailable(m_context, what); }

    AppContext& m_context;
};

} // namespace qel
