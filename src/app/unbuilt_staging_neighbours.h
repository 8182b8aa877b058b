#pragma once
// The staging's neighbours as this build has them: the airfield facilities
// are staged; the spawnable aircraft lists and the aircraft spawn flags are
// not built yet. Those stand aside without stopping a period set-up or a
// flight: the lists the install holds stay as they are, and the runtime log
// says so.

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
