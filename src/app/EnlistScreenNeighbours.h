#pragma once
// The enlistment's neighbours with the screens in the build: the squadron
// history is shown from the registry, and its Done writes into the
// enlistment screen, loaded when it is not; a pilot once enlisted is shown
// on the Pilot Dossiers screen; both screens' aircraft labels open the
// aircraft data sheet. The rest as EnlistStagingNeighbours.

#include "app/enlist_staging_neighbours.h"

namespace qel {

class EnlistScreenNeighbours : public EnlistStagingNeighbours {
public:
    using EnlistStagingNeighbours::EnlistStagingNeighbours;

    bool ShowSquadHistory() override;
    void Show_Aircraft_Stats(std::string& nation, std::string& craft) override;
    EnlistmentChoiceView* enlistmentScreen() override;
    void UnloadPilotStats() override;
    void ShowNewPilotDossier(int pilotId) override;
    void ChangeActivePilot() override;
};

} // namespace qel
