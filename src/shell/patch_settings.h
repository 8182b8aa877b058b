#pragma once
// The "Patch" section: the values the patcher library reads when a flight
// starts. The program keeps a copy (`PatchValues`), rebuilds the section from
// the defaults at every reading of the settings, and writes single keys where
// an option, the staging or a launch changes one.

#include <string>
#include <string_view>

namespace qel {

struct AppContext;
class SettingsReader;

// The Patch half of the reading: deletes the section (an absent one is fine),
// reads the 65 keys into the copy, and caps "tailEvasionRangeValue" at 1000,
// writing the capped value back at once.
void readPatchSection(AppContext& context, SettingsReader& reader);

// The Patch half of a save: the 65 keys from the copy. Stops at the first
// write that fails and returns false; the keys after it keep their old values.
bool writePatchSection(AppContext& context);

// Where a single-key writer puts its value: the store and the copy, or (the
// launches) the store alone, so that the next save writes the copy back.
enum class PatchTarget { StoreAndCopy, StoreOnly };

// Write one key in its form. False when the store could not be written, or
// when the key is not a Patch key of that form (the copy is then unchanged).
bool setPatchText(AppContext& context, std::string_view key, std::string_view value,
                  PatchTarget target = PatchTarget::StoreAndCopy);
bool setPatchInt(AppContext& context, std::string_view key, int value,
                 PatchTarget target = PatchTarget::StoreAndCopy);
bool setPatchDouble(AppContext& context, std::string_view key, double value,
                    PatchTarget target = PatchTarget::StoreAndCopy);

// The season staging's gun values for the selected AI gun range option, from
// the start-up file's two bases; the ranges never drop below 150 and 350.
// A failed write is ignored, as the staging does.
void stageGunRangePatch(AppContext& context, int gunRangeBase, int gunRangeA2SBase);

// The five keys each launch writes into the store right before the patcher call.
enum class PatchLaunch {
    CampaignFlight,  // GoCFS3_Click
    QuickScenario,   // CustomMission_Click
    QuickCombat,     // QuickCombat_Click
    ScenarioScreen,  // QELQuickCombat_Click
    MultiPlayer,     // MultiPlayer_Click
};
// `mpExeMissing`: the multiplayer copy of CFS3 could not be made, so the
// multiplayer flight starts the normal CFS3.exe. False on the first failed write.
bool writeLaunchPatch(AppContext& context, PatchLaunch launch, bool mpExeMissing = false);
// After a multiplayer flight returns: the campaign's own CFS3.exe and damage rule again.
bool restorePatchAfterMultiPlayer(AppContext& context);

} // namespace qel
