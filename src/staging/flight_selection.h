#pragma once
// Before every flight CFS3 must find in its user selections ("uisel.xml")
// the mission to load and the choices that go with it. The add-on keeps a
// master copy in the install; the live copy in CFS3's per-user folder is made
// afresh from it for each flight and then given the flight's entries.

#include "pilots/line_edit.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace qel {

struct AppContext;
struct SharedState;
class StagingNeighbours;

std::filesystem::path liveUiselPath(const SharedState& s);

// The mission CFS3 loads: its path below the install root and its name.
struct MissionChoice {
    std::string path;  // "\Missions\..." with backslashes
    std::string name;
};

// The campaign's mission unless a single mission outside the campaign was
// chosen. Nothing when the chosen scenario file is no plain file name (a
// separator, a drive or ".." would lead CFS3 out of the scenario folder).
std::optional<MissionChoice> chooseMission(const SharedState& s);

// The line edit of the live copy: the five blocks and the flight's 32 rules
// with their values now.
LineEditSpec flightSelectionEdit(const SharedState& s);

// Stages the season, scenery, difficulty and airfield files (through
// `stageFlightFiles`, skipped during the office's test run), then replaces
// the live user selections by the master copy and writes the flight's
// entries into it. Sets GMissionFilePath and GMissionName. Every failure
// tells the player and sets GDataFileError, so that the launch stops.
void Set_Seasons(AppContext& ctx, const std::function<void()>& stageFlightFiles);
// The same with the per-flight staging of the season sets and the airfields.
void Set_Seasons(AppContext& ctx, StagingNeighbours& neighbours);

} // namespace qel
