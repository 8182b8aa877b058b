#pragma once
// The campaign office joined to the other subsystems' logic: the staging of
// the war period is the main menu's own, the aircraft check the staging's,
// the dossier save the pilot records' own and the daily weather state the
// weather model's own. What is not built is UnbuiltCampaignNeighbours'.

#include "app/unbuilt_campaign_neighbours.h"

namespace qel {

struct AppContext;
class MenuNeighbours;
class PilotNeighbours;
class WorkshopsService;

class CampaignLogicNeighbours : public UnbuiltCampaignNeighbours {
public:
    // `pilots`: what the dossier save calls back (the time advance after a
    // flight and the multiplayer block of the user selections).
    CampaignLogicNeighbours(AppContext& context, MenuNeighbours& menu, WorkshopsService& workshops,
                            PilotNeighbours& pilots)
        : UnbuiltCampaignNeighbours(context), m_context(context), m_menu(menu), m_workshops(workshops),
          m_pilots(pilots) {}

    bool SetPeriod() override;
    // The staging's check of the variant's certificate.
    void QELCraftCertify(std::string& variant) override;
    bool SavePilotDossier() override;
    bool Save_Daily_Settings() override;

private:
    AppContext& m_context;
    MenuNeighbours& m_menu;
    WorkshopsService& m_workshops;
    PilotNeighbours& m_pilots;
};

} // namespace qel
