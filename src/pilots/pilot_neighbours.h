#pragma once
// What the pilot records call in parts of the program that own the work:
// the campaign's time advance, data refresh and office, the staging's war
// period and user selections, and the weather model.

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

    // Installs the war period of the campaign date into CFS3's folders; sets
    // GDataFileError when it fails.
    virtual void SetPeriod() = 0;
    // Reloads the active pilot's squadron data for the campaign date; nothing
    // while GPlayerSquadron is empty.
    virtual void DataRefresh() = 0;
    // The weather of the next flight is worked out afresh.
    virtual void WeatherResetNow() = 0;
    // The campaign office's mouse pointer while a pilot change works.
    virtual void SetCampaignOfficeBusy(bool busy) = 0;
};

} // namespace qel
