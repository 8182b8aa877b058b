#pragma once
// What the pilot records call in parts of the program that own the work:
// the campaign's time advance and the staging's update of the user
// selections' multiplayer block.

namespace qel {

class PilotNeighbours {
public:
    virtual ~PilotNeighbours() = default;

    // Advances the campaign date and clock to the next mission and updates
    // the rank, wingman and squadron mates (GPlayerRank, GRankLevel,
    // GPromotionBaseline, GWingmanIndex, GSquadRoster); shows its own pages.
    virtual void TimeAdvance() = 0;
    // Carries the multiplayer block of CFS3's live user selections into the
    // master copy; clears GCFS3FileError first and sets it when it fails.
    virtual void UpdateUISELMPSettings() = 0;
};

} // namespace qel
