#pragma once
// What the campaign office reaches that this build does not have: the
// captivity test, the browsers and the data sheet say they are not built yet.
// The Pilot Dossiers screen and the newspaper are joined where the screens
// are in the build (CampaignScreenNeighbours); the other subsystems' logic in
// CampaignLogicNeighbours.

#include "app/not_available.h"
#include "campaign/campaign_neighbours.h"

#include <string_view>

namespace qel {

struct AppContext;

class UnbuiltCampaignNeighbours : public CampaignNeighbours {
public:
    explicit UnbuiltCampaignNeighbours(AppContext& context) : m_context(context) {}

    void OpenPilotDossier(int) override { notAvailable("The Pilot Dossiers screen is"); }
    void DetermineCaptivity() override { notAvailable("The captivity test is"); }
    void Show_Aircraft_Stats(std::string&, std::string&) override { notAvailable("The aircraft data sheet is"); }
    void ShowAcesBrowser() override { notAvailable("The aces browser is"); }
    void ShowMissionReplay() override { notAvailable("The mission replay is"); }
    void UnloadNews() override {}

private:
    bool notAvailable(std::string_view what) { return tellNotAvailable(m_context, what); }

    AppContext& m_context;
};

} // namespace qel
