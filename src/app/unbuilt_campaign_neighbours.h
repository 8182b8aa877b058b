#pragma once
// The campaign office's neighbours as this build has them: the staging of
// the war period is the main menu's own, the dossier save the pilot
// records' own and the daily weather state the weather model's own; the
// Pilot Dossiers screen and the browsers are not built yet and say so.

#include "campaign/campaign_neighbours.h"
#include "pilots/pilot_neighbours.h"

#include <string_view>

namespace qel {

struct AppContext;
class MenuNeighbours;
class WorkshopsService;

class UnbuiltCampaignNeighbours : public CampaignNeighbours {
public:
    UnbuiltCampaignNeighbours(AppContext& context, MenuNeighbours& menu, WorkshopsService& workshops)
        : m_context(context), m_menu(menu), m_workshops(workshops), m_pilots(*this) {}

    bool SetPeriod() override;
    // Until the staging is built: the stand-in of craft_certify_stand_in.h.
    void QELCraftCertify(std::string& variant) override;
    bool SavePilotDossier() override;
    void OpenPilotDossier(int) override { notAvailable("The Pilot Dossiers screen is"); }
    bool Save_Daily_Settings() override;
    void Show_Aircraft_Stats(std::string&, std::string&) override { notAvailable("The aircraft data sheet is"); }
    void ShowAcesBrowser() override { notAvailable("The aces browser is"); }
    void ShowMissionReplay() override { notAvailable("The mission replay is"); }
    void UnloadNews() override {}

private:
    // What the dossier save calls back: the time advance after a flight and
    // the multiplayer block of the user selections, neither built yet.
    class PilotCalls : public PilotNeighbours {
    public:
        explicit PilotCalls(UnbuiltCampaignNeighbours& owner) : m_owner(owner) {}
        void TimeAdvance() override { m_owner.notAvailable("The campaign time advance is"); }
        void UpdateUISELMPSettings() override;
        // Reached only from the Pilot Dossiers screen's change of pilot.
        void SetPeriod() override { m_owner.SetPeriod(); }
        void DataRefresh() override;
        void WeatherResetNow() override;
        void SetCampaignOfficeBusy(bool) override {}

    private:
        UnbuiltCampaignNeighbours& m_owner;
    };

    bool notAvailable(std::string_view what);

    AppContext& m_context;
    MenuNeighbours& m_menu;
    WorkshopsService& m_workshops;
    PilotCalls m_pilots;
};

} // namespace qel
