#pragma once
// The staging's neighbours as this build has them: the spawnable aircraft
// lists, the aircraft spawn flags and the airfield facilities are the
// staging's own; only the Workshops screen, whose pointer shows the staging
// busy, is not built yet.

#include "staging/staging_neighbours.h"

namespace qel {

struct AppContext;

class UnbuiltStagingNeighbours : public StagingNeighbours {
public:
    explicit UnbuiltStagingNeighbours(AppContext& context) : m_context(context) {}

    bool SetAircraftSpawnLists() override;
    bool SetAircraftSpawns() override;
    void Stage_Airfields() override;
    // The Workshops screen is not built; there is no pointer to change.
    void SetWorkshopsPointerBusy(bool) override {}

private:
    AppContext& m_context;
};

} // namespace qel
