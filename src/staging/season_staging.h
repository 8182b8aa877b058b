#pragma once
// Before every flight the sets that the flight needs are copied over the
// ones CFS3 will read: seasonal terrain, scenery sheets, ground textures,
// sun lighting, building and tree models, the difficulty sets, the battle
// facilities and the reflection maps; then the airfield facilities.

namespace qel {

struct AppContext;
class StagingNeighbours;

// The per-flight staging: the season sets, then the airfields whatever the
// season staging reported. When the add-on is not installed it tells the
// player so and stages nothing.
void Stage_Flight_Files(AppContext& context, StagingNeighbours& neighbours);

// The season sets alone. Silent while the add-on is not loaded; a missing
// source folder is told and changes nothing; any other missing required
// folder is told, sets GDataFileError and changes nothing. A set that fails
// to arrive in a folder this staging emptied is logged and sets
// GDataFileError; other single copy failures are passed over.
void Stage_Season_Files(AppContext& context);

} // namespace qel
