#pragma once
// The campaign office's neighbours as this build has them: the staging of
// the war period is the main menu's own; the pilot records, the weather
// state and the browsers are not built yet and say so.

#include "campaign/campaign_neighbours.h"

#include <string_view>

namespace qel {

struct AppContext;
class MenuNeighbours;

class UnbuiltCampaignNeighbours : public CampaignNeighbours {
public:
    UnbuiltCampaignNeighbours(AppContext& context, MenuNeighbours& menu) : m_context(context), m_menu(menu) {}

    bool SetPeriod() override;
    bool SavePilotDossier() override { return notAvailable("The pilot records are"); }
    void OpenPilotDossier(int) override { notAvailable("The Pilot Dossiers screen is"); }
    bool Save_Daily_Settings() override { return notAvailable("The weather model is"); }
    void Show_Aircraft_Stats(std::string&, std::string&) override { notAvailable("The aircraft data sheet is"); }
    void ShowAcesBrowser() override { notAvailable("The aces browser is"); }
    void ShowMissionReplay() override { notAvailable("The mission replay is"); }
    void UnloadNews() override {}

private:
    bool notAvailable(std::string_view what);

    AppContext& m_context;
    MenuNeighbours& m_menu;
};

} // namespace qel
