#pragma once
// The campaign office's neighbours as this build has them: the staging of
// the war period is the main menu's own, the dossier save the pilot
// records' own and the daily weather state the weather model's own; the
// captivity test and the browsers are not built yet and say so. The Pilot
// Dossiers screen is reached from the Qt side (CampaignScreenNeighbours).

#include "campaign/campaign_neighbours.h"

#include <string_view>

namespace qel {

struct AppContext;
class MenuNeighbours;
class PilotNeighbours;
class WorkshopsService;

class UnbuiltCampaignNeighbours : public CampaignNeighbours {
public:
    // `pilots`: what the dossier save calls back (the time advance after a
    // flight and the multiplayer block of the user selections).
    UnbuiltCampaignNeighbours(AppContext& context, MenuNeighbours& menu, WorkshopsService& workshops,
                              PilotNeighbours& pilots)
        : m_context(context), m_menu(menu), m_workshops(workshops), m_pilots(pilots) {}

    bool SetPeriod() override;
    // The staging's check of the variant's certificate.
    void QELCraftCertify(std::string& variant) override;
    bool SavePilotDossier() override;
    void OpenPilotDossier(int) override { notAvailable("The Pilot Dossiers screen is"); }
    void DetermineCaptivity() override { notAvailable("The captivity test is"); }
    bool Save_Daily_Settings() override;
    void Show_Aircraft_Stats(std::string&, std::string&) override { notAvailable("The aircraft data sheet is"); }
    void ShowAcesBrowser() override { notAvailable("The aces browser is"); }
    void ShowMissionReplay() override { notAvailable("The mission replay is"); }
    void UnloadNews() override {}

private:
    bool notAvailable(std::string_view what);

    AppContext& m_context;
    MenuNeighbours& m_menu;
    WorkshopsService& m_workshops;
    PilotNeighbours& m_pilots;
};

} // namespace qel
