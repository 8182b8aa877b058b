#pragma once
// What the war period and the season staging call in the rest of the
// staging: the spawnable aircraft lists and spawn flags that a period set-up
// installs with its files, the airfield facilities that follow the season
// sets before a flight, and the Workshops screen's busy pointer.

namespace qel {

class StagingNeighbours {
public:
    virtual ~StagingNeighbours() = default;

    // Each answers false when it failed; it has then told the player and set
    // GDataFileError itself.
    virtual bool SetAircraftSpawnLists() = 0;
    virtual bool SetAircraftSpawns() = 0;

    // Stages the airfield facilities and leaves the progress notice showing.
    virtual void Stage_Airfields() = 0;

    // The hourglass over the Workshops screen while a flight's files are staged.
    virtual void SetWorkshopsPointerBusy(bool busy) = 0;
};

} // namespace qel
