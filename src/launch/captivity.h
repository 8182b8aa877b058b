#pragma once
// Whether the last flight came down behind the enemy's lines: the final
// position set against the front line of the war period, with the German
// side to the north and east of a line listed from the coast southwards.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct AppContext;

struct FrontPoint {
    std::string latitude;   // position texts as the front-line file holds them
    std::string longitude;
};

// Why the front line or the landing could not be judged.
enum class CaptivityFault {
    None,
    FrontLineUnreadable,  // missing, ended before "</FrontLine>", or a line that is no point
    NoFrontPoints,        // no "</FrontLine>" within 201 lines: no point counted
    BadPosition,          // a landing or point text that is no position
    FifthBreak,           // a sweep broke into more than five runs
    BadRunIndex,          // a rule looked up a run point that does not exist
};

// The points of the front-line file's lines: the first line skipped, then
// each line up to the one holding "</FrontLine>" (any case), at most 200.
// FrontLineUnreadable when a line before it holds no ";" or no marker, or
// the lines end first; NoFrontPoints when 200 lines pass without it.
struct FrontLineReading {
    std::vector<FrontPoint> points;
    CaptivityFault fault = CaptivityFault::None;
};
FrontLineReading readFrontLinePoints(const std::vector<std::string>& lines);

// Minutes and whole seconds brought to two digits in place ("E3*5'2.25" ->
// "E3*05'02.25"); degrees are never filled. A second call changes nothing.
void padMinutesAndSeconds(std::string& position);

struct CaptivityJudgement {
    bool hunSide = false;     // the landing lies on the German side
    bool alliedSide = false;  // the landing lies on the Allied side
    int nsBreaks = 0;
    int ewBreaks = 0;
    CaptivityFault fault = CaptivityFault::None;
    std::vector<std::string> logLines;  // the "**" lines of the test, in order (none after a fault)
};

// The sweeps and side rules over the points, comparing positions as numbers
// (a "W" longitude lies west of every "E" one; 10 degrees east lies east of
// 7). A landing east of every point is on the German side.
CaptivityJudgement judgeCaptivity(const std::vector<FrontPoint>& points, std::string_view latitude,
                                  std::string_view longitude);

// True when `nation` flies for the Germans: exactly "Germany".
bool fliesForGermany(std::string_view nation);

// Sets GLandedBehindLines from GFinalLatitude, GFinalLongitude, GPlayerNation
// and the front-line file, with its notice page and log lines. A front line
// that cannot be judged leaves the pilot on his own side after the message
// "Error resolving Landing/Captivity Criteria " (a line broken into too many
// runs is only logged).
void DetermineCaptivity(AppContext& context);

} // namespace qel
