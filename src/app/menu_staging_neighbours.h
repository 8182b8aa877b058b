#pragma once
// The main menu joined to the staging: the first-time installation, the war
// period set-up and the clean-up of a flight's file, with the Workshops
// service whose settings they stage from (its start-up and its unload). The
// parts not in this build are UnbuiltMenuNeighbours'.

#include "app/period_staging_neighbours.h"
#include "app/settings_installation_neighbours.h"
#include "app/unbuilt_menu_neighbours.h"

namespace qel {

struct AppContext;
class WorkshopsService;

class MenuStagingNeighbours : public UnbuiltMenuNeighbours {
public:
    MenuStagingNeighbours(AppContext& context, WorkshopsService& workshops)
        : UnbuiltMenuNeighbours(context), m_context(context), m_workshops(workshops), m_staging(context),
          m_installation(context, workshops) {}

    void Initialize_Manager(const std::function<void()>& exitsClick) override;
    void UnloadWorkshops() override;

    void Install_QEL() override;
    void FileClean() override;
    bool SetPeriod() override;

private:
    AppContext& m_context;
    WorkshopsService& m_workshops;
    PeriodStagingNeighbours m_staging;
    SettingsInstallationNeighbours m_installation;
};

} // namespace qel
