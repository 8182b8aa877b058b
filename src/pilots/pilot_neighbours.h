#pragma once
// What the pilot records call in parts of the program that own the work:
// the campaign's time advance, data refresh and office, the staging's war
// period and user selections, the weather model, the enlistment and the
// aircraft data sheet.

#include <string>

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
    // Stores GCampaignStarted and GCampaignPilotID in the settings store,
    // where the campaign office reads them back whenever it is loaded again;
    // false when the store refused them.
    virtual bool CM_SaveSettings() = 0;
    // The campaign office leaves the screen when the player goes back to the menu.
    virtual void HideCampaignOffice() = 0;

    // Loads and shows the enlistment screen. False, after telling the
    // player, when it cannot be opened.
    virtual bool OpenEnlistment() = 0;
    // Shows the data sheet of CFS3 aircraft `craft` of `nation`.
    virtual void Show_Aircraft_Stats(std::string& nation, std::string& craft) = 0;
};

} // namespace qel
