#pragma once
// The front line of the staged war period ("MissionData\Frontlines.txt":
// ready-made mission-file lines closed by "EOF"), copied into the mission text.

#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct AppContext;
struct MissionBriefState;

// At most this many front-line lines are copied; a longer file is cut there.
inline constexpr int MAX_FRONT_LINE_LINES = 200;

// Appends each front-line line and CR LF to every text of `texts`. On a
// failure shows `errorText` (critical) and sets `errorFlag`; the lines copied
// before stay. In 1913 it only tells the player that the year is too early.
void appendFrontLineFile(AppContext& ctx, const std::vector<std::string*>& texts, std::string_view errorText,
                         bool& errorFlag);

// The briefing's front line: into MissionText and MissionTextCopy, failing
// with "Frontline Text File Error" and GMissionCreationError.
void AppendFrontLines(AppContext& ctx, MissionBriefState& brief);

} // namespace qel
