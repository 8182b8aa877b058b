#pragma once
// Edits of the aircraft definition files (".xdp") of every installed
// aircraft: the spawn flag that keeps CFS3's own spawning off while the
// campaign makes the air activity, and the pilot's field of view. Each edit
// rewrites the file whole (atomically) and deletes its compiled companion
// (".bdp"), so that CFS3 compiles the edited file again.

#include <string>
#include <string_view>

namespace qel {

struct AppContext;

// The line every definition file closes its unit data with: "</UnitData>"
// in any case, blanks around it allowed.
bool isUnitDataClosingLine(std::string_view line);

// The pilot station line with these fields of view: the values of FovUp and
// FovDown replaced where the line holds both, keeping the rest of it; the
// plain station line otherwise.
std::string pilotStationLine(std::string_view line, int fovHoriz, int fovVert);

// Sets AllowSpawn="n" in every aircraft's General line, unless the player
// lets CFS3 control the spawns. Leaves the notice showing. A failure shows
// its message, sets GDataFileError and ends the walk with false.
bool SetAircraftSpawns(AppContext& context);

// The Workshops "SET FOV": rounds and bounds the two field-of-view boxes,
// then writes them into every aircraft's pilot station. A failure shows its
// message, sets GDataFileError and ends with false.
bool SetAircraftFOVs_click(AppContext& context);

} // namespace qel
