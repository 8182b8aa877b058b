#pragma once
// The enlistment's neighbours without its screens: the aircraft check is the
// staging's own, the aircraft data sheet is not built yet and says so,
// and so do the squadron history, the enlistment screen and the Pilot
// Dossiers screen, which EnlistScreenNeighbours adds where the screens are
// in the build.

#include "enlist/enlist_neighbours.h"

#include <string_view>

namespace qel {

struct AppContext;

class UnbuiltEnlistNeighbours : public EnlistNeighbours {
public:
    explicit UnbuiltEnlistNeighbours(AppContext& context) : m_context(context) {}

    // The staging's check of the variant's certificate.
    void QELCraftCertify(std::string& variant) override;
    void Show_Aircraft_Stats(std::string&, std::string&) override { notAvailable("The aircraft data sheet is"); }
    bool ShowSquadHistory() override { return notAvailable("The squadron history screen is"); }
    EnlistmentChoiceView* enlistmentScreen() override { return nullptr; }
    void UnloadPilotStats() override {}
    void ShowNewPilotDossier(int) override { notAvailable("The Pilot Dossiers screen is"); }
    void ChangeActivePilot() override {}

protected:
    bool notAvailable(std::string_view what);

    AppContext& m_context;
};

} // namespace qel
