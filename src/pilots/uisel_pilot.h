#pragma once
// The pilot CFS3 flies: his id in the master user selections
// "campaigns\CampaignData\Default\uisel.xml", which the staging copies onto
// CFS3's live user selections before every flight.

#include "pilots/user_selections.h"

#include <string>
#include <vector>

namespace qel {

struct AppContext;
class PilotNeighbours;

enum class UiselEdit {
    Done,
    TooLong,        // no closing line within UISEL_MASTER_LIMIT lines
    NotUserSelections,  // no closing line, or no pilot or mission-skill line
};

// Puts `pilotId` into the pilot line and the mission-pilot line of a master
// read up to its closing line (the mission-pilot line is added after the
// mission-skill line when it is missing). `lines` becomes the file to write:
// everything through the closing line.
UiselEdit selectPilotInUisel(std::vector<std::string>& lines, int pilotId);

// Brings the master's multiplayer block up to date, then names pilot
// `pilotId` in the master. Afterwards GCFS3FileError says whether CFS3's
// user selections could be processed; callers go on only while it is false.
void WriteUiselToCurrentPilot(AppContext& ctx, PilotNeighbours& neighbours, int pilotId);

} // namespace qel
