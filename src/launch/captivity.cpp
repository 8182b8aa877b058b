/*
 * Finds out on which side of the front a flight ended. DetermineCaptivity pads the final position,
 * reads the front-line points and gives both to judgeCaptivity, which compares them as numbers in
 * two sweeps: points east of the landing, and points south of it. If neither sweep is broken, one
 * simple rule decides; otherwise the runs are tested in order, the east-west ones first and the
 * north-south ones only if those leave the matter open. Faults come back as CaptivityFault values,
 * and GLandedBehindLines can become true only without one.
 */
#include "captivity.h"

#include "data/lat_long_text.h"
#include "platform/clock.h"
#include "platform/runtime_log.h"
#include "platform/text_file.h"
#include "platform/text_match.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <array>

namespace qel {

namespace {

constexpr int MAX_POINT_LINES = 200;
constexpr int RUN_SLOTS = 5;  // runs a sweep can hold: four breaks
constexpr std::string_view LAT_MARKER = "Lat=\"";
constexpr std::string_view LON_MARKER = "Lon=\"";
// Stands without its semicolon because readFrontLinePoints cuts the line at semicolons first. A
// part therefore ends in "&quot", as in: Lat="N50*1'2.5&quot
constexpr std::string_view POINT_END = "&quot";
constexpr std::string_view FRONT_LINE_END = "</FrontLine>";
constexpr std::string_view FRONT_LINE_FILE = "MissionData\\Frontlines.txt";

// Returns what stands between the marker and the next POINT_END, or nothing when either is
// missing. An empty stretch between them is still a text, not a failure.
std::optional<std::string> markedText(std::string_view part, std::string_view marker) {
    const size_t at = part.find(marker);
    if (at == std::string_view::npos) return std::nullopt;
    const size_t start = at + marker.size();
    const size_t end = part.find(POINT_END, start);
    if (end == std::string_view::npos) return std::nullopt;
    return std::string(part.substr(start, end - start));
}

// 1-based position of `c` in `text`, 0 when absent, as the rules count.
int position(std::string_view text, char c) {
    const size_t at = text.find(c);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

void insertZeroAfterEvery(std::string& text, char c) {
    // The search resumes at + 2 to step over the zero just inserted.
    for (size_t at = text.find(c); at != std::string::npos; at = text.find(c, at + 2)) text.insert(at + 1, "0");
}

// Thrown by a rule that looks up a point that is not there.
struct RunIndexFault {};

// One sweep: the runs of points lying beyond the landing (east of it, or
// south of it), slots 1..5 as the rules number them.
struct Sweep {
    // Slots are used from 1, so slot 0 stays idle. A 0 in start, end or next means that no such
    // point was found.
    int breaks = 0;
    std::vector<int> sidePoints;
    std::array<int, RUN_SLOTS + 2> start{};
    std::array<int, RUN_SLOTS + 2> end{};
    std::array<int, RUN_SLOTS + 2> next{};
};

// `beyond(i)`: 1 when point i lies beyond the landing, -1 when on the near
// side, 0 when level with it. False on a fifth break.
template <typename Beyond>
bool sweep(int count, Beyond beyond, Sweep& s) {
    std::array<bool, RUN_SLOTS + 2> started{};
    std::array<bool, RUN_SLOTS + 2> open{};
    for (int i = 1; i <= count; ++i) {
        const int slot = s.breaks + 1;
        const int side = beyond(i);
        if (side < 0 && open[slot]) {
            s.end[slot] = i;
            open[slot] = false;
        }
        if (side > 0) {
            if (!started[slot]) {
                s.start[slot] = i;
                started[slot] = open[slot] = true;
            }
            s.sidePoints.push_back(i);
            const size_t n = s.sidePoints.size();
            // A jump in the indices shows that the line left the far side and came back, which
            // closes this slot and opens the next.
            if (n > 1 && i - s.sidePoints[n - 2] > 1) {
                s.next[slot] = i;
                if (++s.breaks >= RUN_SLOTS) return false;
                s.start[slot + 1] = i;
                started[slot + 1] = open[slot + 1] = true;
            }
        }
    }
    return true;
}

// Steps a and b of the side rules: a run whose end touches the next run, or
// whose start touches its end, is widened by one point toward the coast.
void widenRun(Sweep& s, int r) {
    if (s.next[r] - s.end[r] < 2 && --s.end[r] == 0) s.end[r] = 1;
    if (s.start[r] - s.end[r] < 2 && --s.start[r] == 0) s.start[r] = 1;
}

std::string locationLine(std::string_view which, const CaptivityJudgement& j) {
    return "**Location data in Frontline data follows for " + std::string(which) +
           ": LocationIsHunSideOfLines = " + std::string(vb::boolText(j.hunSide)) +
           " LocationIsAlliedSideOfLines = " + std::string(vb::boolText(j.alliedSide));
}

// Keeps the two flags opposite. Until the first call both are false, which means undecided.
void decide(CaptivityJudgement& j, bool german) {
    j.hunSide = german;
    j.alliedSide = !german;
}

} // namespace

FrontLineReading readFrontLinePoints(const std::vector<std::string>& lines) {
    FrontLineReading reading;
    // Starts at 1 because the first line of the file holds no point.
    for (int i = 1; i <= MAX_POINT_LINES; ++i) {
        if (static_cast<size_t>(i) >= lines.size()) {
            reading.fault = CaptivityFault::FrontLineUnreadable;
            return reading;
        }
        const std::string_view line = lines[static_cast<size_t>(i)];
        // Tested before the semicolons, since the closing line need not contain one.
        if (containsNoCase(line, FRONT_LINE_END)) return reading;
        const size_t first = line.find(';');
        if (first == std::string_view::npos) {
            reading.fault = CaptivityFault::FrontLineUnreadable;
            return reading;
        }
        // The second semicolon is optional; without it the longitude is sought in the whole rest
        // of the line.
        const size_t second = line.find(';', first + 1);
        std::optional<std::string> lat = markedText(line.substr(0, first), LAT_MARKER);
        std::optional<std::string> lon =
            markedText(line.substr(first + 1, second == std::string_view::npos ? std::string_view::npos
                                                                                 : second - first - 1),
                       LON_MARKER);
        if (!lat || !lon) {
            reading.fault = CaptivityFault::FrontLineUnreadable;
            return reading;
        }
        reading.points.push_back({std::move(*lat), std::move(*lon)});
    }
    // The closing line was never met: the points read do not count.
    reading.points.clear();
    reading.fault = CaptivityFault::NoFrontPoints;
    return reading;
}

void padMinutesAndSeconds(std::string& text) {
    // A distance of 2 means a single digit between the marks. In "E3*5'2.25" they stand at 3 and
    // 5, giving "E3*05'2.25".
    if (position(text, '\'') - position(text, '*') < 3) insertZeroAfterEvery(text, '*');
    const int separator = position(text, '.') ? position(text, '.') : position(text, ',');
    // The positions are looked up afresh because the first step may have shifted them: now 6 and
    // 8, which gives "E3*05'02.25".
    if (separator - position(text, '\'') < 3) insertZeroAfterEvery(text, '\'');
}

CaptivityJudgement judgeCaptivity(const std::vector<FrontPoint>& points, std::string_view latitude,
                                  std::string_view longitude) {
    CaptivityJudgement j;
    const int count = static_cast<int>(points.size());
    if (count == 0) {
        j.fault = CaptivityFault::NoFrontPoints;
        return j;
    }
    const LatLongReading landingLat = readLatLongText(latitude);
    const LatLongReading landingLon = readLatLongText(longitude);
    // One element more than there are points, so that point i sits at index i as the sweeps count
    // them.
    std::vector<double> lat(points.size() + 1), lon(points.size() + 1);
    bool readable = landingLat.ok() && landingLon.ok();
    for (int i = 1; i <= count && readable; ++i) {
        const LatLongReading a = readLatLongText(points[static_cast<size_t>(i - 1)].latitude);
        const LatLongReading o = readLatLongText(points[static_cast<size_t>(i - 1)].longitude);
        readable = a.ok() && o.ok();
        if (readable) lat[static_cast<size_t>(i)] = *a, lon[static_cast<size_t>(i)] = *o;
    }
    if (!readable) {
        j.fault = CaptivityFault::BadPosition;
        return j;
    }
    const double L = *landingLat;
    const double G = *landingLon;
    auto compare = [](double a, double b) { return a > b ? 1 : a < b ? -1 : 0; };

    Sweep ew, ns;
    // The second comparison has its operands the other way round, because south means a smaller
    // latitude: a landing at 50.0 and a point at 49.5 give 1.
    if (!sweep(count, [&](int i) { return compare(lon[static_cast<size_t>(i)], G); }, ew) ||
        !sweep(count, [&](int i) { return compare(L, lat[static_cast<size_t>(i)]); }, ns)) {
        j.fault = CaptivityFault::FifthBreak;
        return j;
    }
    j.ewBreaks = ew.breaks;
    j.nsBreaks = ns.breaks;
    j.logLines.push_back("**Breakpoints in Frontline data follows: NS: " + std::to_string(ns.breaks) +
                         " EW: " + std::to_string(ew.breaks));

    auto at = [count](const std::vector<double>& values, int index) {
        // Index 0, left by a run without an end, arrives here and becomes BadRunIndex.
        if (index < 1 || index > count) throw RunIndexFault{};
        return values[static_cast<size_t>(index)];
    };
    try {
        if (ew.breaks == 0 && ns.breaks == 0) {
            if (ew.sidePoints.empty()) {
                // No point lies east of the landing: it is beyond the whole line.
                decide(j, true);
            } else {
                const int f = ew.sidePoints.front();
                // The landing is Allied if it lies level with or south of the first eastern point
                // or the point before it. With latitudes 49.8 and 50.1 for these two, a landing at
                // 49.9 is Allied and one at 50.2 German.
                const bool allied = f >= 2 ? (L <= at(lat, f) || L <= at(lat, f - 1)) : L <= at(lat, 1);
                decide(j, !allied);
            }
        }
        j.logLines.push_back(locationLine("Nil S Points NS & Nil S Points EW", j));

        bool decided = false;
        for (int r = 1; r <= ew.breaks && !decided; ++r) {
            widenRun(ew, r);
            // With start, end and next at latitudes 50.5, 50.0 and 49.5, a landing at 50.7 is
            // German, 50.2 Allied and 49.8 German; 49.2 is Allied, but only at the last run. The
            // comparisons are strict, so an equal value falls through. Each point is looked up
            // only when the tests before it have failed, so a bad index does no harm if an earlier
            // rule decides.
            const double start = at(lat, ew.start[r]);
            if (L > start) { decide(j, true); decided = true; break; }
            const double end = at(lat, ew.end[r]);
            if (L > end && L < start) { decide(j, false); decided = true; break; }
            const double next = at(lat, ew.next[r]);
            if (L > next && L < end) { decide(j, true); decided = true; break; }
            if (L < next && r == ew.breaks) { decide(j, false); decided = true; break; }
        }
        if (!decided) {
            j.logLines.push_back(locationLine("EW Sweep", j));
            for (int r = 1; r <= ns.breaks; ++r) {
                widenRun(ns, r);
                // The same pattern by longitude with the sides swapped: for 2.5, 3.0 and 3.5, a
                // landing at 2.0 is Allied, 2.7 German, 3.2 Allied and, at the last run, 3.8
                // German.
                const double start = at(lon, ns.start[r]);
                if (G < start) { decide(j, false); break; }
                const double end = at(lon, ns.end[r]);
                if (G > start && G < end) { decide(j, true); break; }
                const double next = at(lon, ns.next[r]);
                if (G > end && G < next) { decide(j, false); break; }
                if (G > next && r == ns.breaks) { decide(j, true); break; }
            }
        }
        // Written even when the east-west runs decided, and then it carries their result. If no
        // rule matched, both flags are still false.
        j.logLines.push_back(locationLine("NS Sweep", j));
    } catch (const RunIndexFault&) {
        j.fault = CaptivityFault::BadRunIndex;
        // Keeps only the breakpoint line, which DetermineCaptivity takes from the front of the
        // list.
        j.logLines.resize(1);
        j.hunSide = j.alliedSide = false;
    }
    return j;
}

bool fliesForGermany(std::string_view nation) { return nation == "Germany"; }

void DetermineCaptivity(AppContext& context) {
    SharedState& state = context.state;
    // Reset first, so every early return below leaves the pilot on his own side.
    state.GLandedBehindLines = false;
    if (state.GFinalLatitude.empty() || state.GFinalLongitude.empty()) return;
    // Pads the texts in the shared state itself, so later readers see the padded form.
    padMinutesAndSeconds(state.GFinalLatitude);
    padMinutesAndSeconds(state.GFinalLongitude);
    context.ui.notice("Determining Captivity Criteria....");
    context.clock.processEvents();

    FrontLineReading front;
    // The path is joined without a separator, so GCampaignDataDir has to end in one.
    const std::optional<std::vector<std::string>> lines =
        readTextLines(WinPath::native(state.GCampaignDataDir + std::string(FRONT_LINE_FILE)));
    if (lines)
        front = readFrontLinePoints(*lines);
    else
        front.fault = CaptivityFault::FrontLineUnreadable;
    CaptivityJudgement judgement;
    if (front.fault == CaptivityFault::None)
        judgement = judgeCaptivity(front.points, state.GFinalLatitude, state.GFinalLongitude);
    else
        judgement.fault = front.fault;

    // The breakpoint line stands even when a rule then failed, as it did before the rules ran.
    if (judgement.fault == CaptivityFault::BadRunIndex) context.log.write(judgement.logLines.front());
    if (judgement.fault != CaptivityFault::None) {
        context.ui.closeNotice();
        // A line broken into too many runs is a quirk of the data, not the player's concern.
        if (judgement.fault != CaptivityFault::FifthBreak)
            context.ui.messageBox("Error resolving Landing/Captivity Criteria ", BoxButtons::Ok);
        context.log.write("!!Capture data Error!!");
        return;
    }
    for (const std::string& line : judgement.logLines) context.log.write(line);
    // Behind the lines means the Allied side for a German and the German side for any other
    // nation.
    state.GLandedBehindLines =
        fliesForGermany(state.GPlayerNation) ? judgement.alliedSide : judgement.hunSide;
    context.log.write("**Capture data idata follows: Player Nation is: " + state.GPlayerNation +
                      " Player can be captured criteria is  = " +
                      std::string(vb::boolText(state.GLandedBehindLines)));
    context.ui.closeNotice();
}

} // namespace qel
