#pragma once
// The pilot records' neighbours as this build has them: the war period and
// the squadron data are the main menu's, the weather reset the weather
// model's, the campaign office's settings, pointer and hiding the office's
// own, the time advance the office's, the enlistment the enlistment
// screen's, the user selections' multiplayer block the staging's and the
// aircraft data sheet the browsers'.

#include "pilots/pilot_neighbours.h"

#include <string_view>

namespace qel {

struct AppContext;
class MenuNeighbours;
class WorkshopsService;

class PilotDossierNeighbours : public PilotNeighbours {
public:
    PilotDossierNeighbours(AppContext& context, MenuNeighbours& menu, WorkshopsService& workshops)
        : m_context(context), m_menu(menu), m_workshops(workshops) {}

    void TimeAdvance() override;
    void UpdateUISELMPSettings() override;
    void SetPeriod() override;
    void DataRefresh() override;
    void WeatherResetNow() override;
    void SetCampaignOfficeBusy(bool busy) override;
    bool CM_SaveSettings() override;
    void HideCampaignOffice() override;
    bool OpenEnlistment() override;
    void Show_Aircraft_Stats(std::string& nation, std::string& craft) override;

private:
    bool notAvailable(std::string_view what);

    AppContext& m_context;
    MenuNeighbours& m_menu;
    WorkshopsService& m_workshops;
};

} // namespace qel
