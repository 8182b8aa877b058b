#pragma once
// The staging's neighbours as this build has them: the spawnable aircraft
// lists, the aircraft spawn flags and the airfield facilities are the
// staging's own; the Workshops pointer is the installation's, which has the
// screen when the screens are in the build.

#include "staging/staging_neighbours.h"

namespace qel {

struct AppContext;
class InstallationNeighbours;

class UnbuiltStagingNeighbours : public StagingNeighbours {
public:
    // Without `pointer` (the war period set-up, which never stages a flight)
    // no pointer changes.
    explicit UnbuiltStagingNeighbours(AppContext& context, InstallationNeighbours* pointer = nullptr)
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
