#pragma once
// The war period and season staging joined to the rest of the staging: the
// spawnable aircraft lists, the aircraft spawn flags and the airfield
// facilities; the Workshops pointer is the installation's, which has the
// screen when the screens are in the build.

#include "staging/staging_neighbours.h"

namespace qel {

struct AppContext;
class InstallationNeighbours;

class PeriodStagingNeighbours : public StagingNeighbours {
public:
    // Without `pointer` (the war period set-up, which never stages a flight)
    // no pointer changes.
    explicit PeriodStagingNeighbours(AppContext& context, InstallationNeighbours* pointer = nullptr)
        : m_context(context), m_pointer(pointer) {}

    bool SetAircraftSpawnLists() override;
    bool SetAircraftSpawns() override;
    void Stage_Airfields() override;
    void SetWorkshopsPointerBusy(bool busy) override;

private:
    AppContext& m_context;
    InstallationNeighbours* m_pointer;
};

} // namespace qel
