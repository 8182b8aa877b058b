#pragma once
// The enlistment's neighbours as this build has them: the staging's aircraft
// check is a stand-in, the aircraft data sheet, the squadron history and the
// Pilot Dossiers screen are not built yet and say so.

#include "enlist/enlist_neighbours.h"

#include <string_view>

namespace qel {

struct AppContext;

class UnbuiltEnlistNeighbours : public EnlistNeighbours {
public:
    explicit UnbuiltEnlistNeighbours(AppContext& context) : m_context(context) {}

    // Until the staging is built: an install with an "aircraft\" folder must
    // hold the variant's folder; an install without one (the demo has no
    // CFS3 aircraft) passes every variant.
    void QELCraftCertify(std::string& variant) override;
    void Show_Aircraft_Stats(std::string&, std::string&) override { notAvailable("The aircraft data sheet is"); }
    bool ShowSquadHistory() override { return notAvailable("The squadron history screen is"); }
    void UnloadPilotStats() override {}

private:
    bool notAvailable(std::string_view what);

    AppContext& m_context;
};

} // namespace qel
