/*
 * Turns the small file a flight leaves behind into the flight time and end position kept in the
 * shared state. Reading splits the first line and converts its time; deleting goes through the
 * same path helper, so both act on one file.
 */
#include "final_position.h"

#include "platform/text_file.h"
#include "platform/win_path.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace qel {

namespace {

constexpr size_t FIELDS_NEEDED = 7;

std::filesystem::path finalPositionPath(const SharedState& state) {
    return WinPath::native(state.GUserDataDir + "\\" + std::string(FINAL_POSITION_FILE));
}

} // namespace

std::optional<FinalPosition> parseFinalPositionLine(std::string_view line) {
    const std::vector<std::string> fields = splitFields(line);
    if (fields.size() < FIELDS_NEEDED) return std::nullopt;
    // CDbl gets a point as separator whatever the file holds, so "750,0" seconds becomes 750 and
    // gives 12.5 minutes.
    std::string seconds(fields[2]);
    std::replace(seconds.begin(), seconds.end(), ',', '.');
    const std::optional<double> value = vb::CDbl(seconds);
    if (!value) return std::nullopt;
    return FinalPosition{vb::roundTo(*value / 60.0, 2), fields[5], fields[6]};
}

void GetFlightTimeAndFinalLocation(AppContext& context) {
    SharedState& state = context.state;
    // Cleared first, so each early return below leaves 0 minutes and empty positions instead of
    // the previous flight's.
    state.GFinalLatitude.clear();
    state.GFinalLongitude.clear();
    state.GFlightMinutes = 0;
    const std::optional<std::vector<std::string>> lines = readTextLines(finalPositionPath(state));
    if (!lines || lines->empty()) return;
    const std::optional<FinalPosition> position = parseFinalPositionLine(lines->front());
    if (!position) return;
    state.GFlightMinutes = position->minutes;
    state.GFinalLatitude = position->latitude;
    state.GFinalLongitude = position->longitude;
}

void DeleteTimeAndFinalLocationFile(AppContext& context) {
    WinPath::forceRemove(finalPositionPath(context.state));
}

} // namespace qel
