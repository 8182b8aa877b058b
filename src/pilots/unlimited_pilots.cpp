#include "pilots/unlimited_pilots.h"

#include "pilots/pilot_paths.h"

#include "platform/text_file.h"
#include "platform/ui.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <array>
#include <utility>

namespace qel {

namespace {

std::string valueLine(std::string_view name, std::string_view value) {
    return "<value name=\"" + std::string(name) + "\" value=\"" + std::string(value) + "\"/>";
}

// The abilities and counters a new CFS3 pilot starts with, after his names.
constexpr std::array<std::pair<std::string_view, std::string_view>, 29> NEW_PILOT_VALUES{{
    {"eCareerPath", "0"},
    {"Vision", "59"},
    {"GTolerance", "61"},
    {"Health", "59"},
    {"MaxHealth", "59"},
    {"Fatigue", "0"},
    {"Experience", "244"},
    {"Level", "4"},
    {"Rank", "1"},
    {"numAirKills", "0"},
    {"numGroundKills", "0"},
    {"numShipKills", "0"},
    {"numMissionsFlown", "0"},
    {"numSuccessfulMissionsFlown", "0"},
    {"numCrashes", "0"},
    {"numBailOuts", "0"},
    {"numDeaths", "0"},
    {"numSkillPoints", "0"},
    {"numPrestigePoints", "1506"},
    {"numTotalPrestigePoints", "1506"},
    {"numRoundsFired", "0"},
    {"numRoundsHit", "0"},
    {"numBombsDropped", "0"},
    {"numBombsHit", "0"},
    {"numRocketsFired", "0"},
    {"numRocketsHit", "0"},
    {"numAward2", "0"},
    {"numWoundAward", "0"},
    {"bCaptured", "0"},
}};

void removalError(AppContext& ctx) {
    ctx.ui.messageBox("UnlimitedPilot.xml file error", BoxButtons::Ok, BoxIcon::Critical);
}

} // namespace

bool isPilotHeader(std::string_view line, int id) {
    return line.find(std::string(PILOT_HEADER_TEXT) + std::to_string(id) + "\"") != std::string_view::npos;
}

bool isValueLine(std::string_view line, std::string_view name) {
    return line.find("<value name=\"" + std::string(name) + "\"") != std::string_view::npos;
}

std::optional<std::string> valueText(std::string_view line) {
    const size_t value = line.find("value=");
    const size_t close = line.find("/>");
    if (value == std::string_view::npos || close == std::string_view::npos) return std::nullopt;
    const size_t start = value + 7;
    if (close < start + 1) return std::nullopt;
    return std::string(line.substr(start, close - 1 - start));
}

std::optional<std::string> idText(std::string_view line) {
    const size_t marker = line.find("id=");
    const size_t defaultAt = line.find("default");
    if (marker == std::string_view::npos || defaultAt == std::string_view::npos) return std::nullopt;
    const size_t start = marker + 4;
    if (defaultAt < start + 2) return std::nullopt;
    return std::string(line.substr(start, defaultAt - 2 - start));
}

std::vector<std::string> newPilotBlockLines(const NewPilotBlock& block) {
    std::vector<std::string> lines{
        std::string(PILOT_HEADER_TEXT) + std::to_string(block.id) + "\" default=\"n\">",
        valueLine("strFirstName", xmlEscape(block.firstName)),
        valueLine("strLastName", xmlEscape(block.lastName)),
        valueLine("strSquadron", xmlEscape(block.squadron)),
        valueLine("strPortrait", xmlEscape(block.portrait)),
        valueLine("strModel", xmlEscape(block.model)),
        valueLine("Country", xmlEscape(block.nation)),
    };
    for (const auto& [name, value] : NEW_PILOT_VALUES) lines.push_back(valueLine(name, value));
    lines.push_back(std::string(PILOT_BACKGROUND) + xmlEscape(block.biography) + "</background>");
    lines.emplace_back(PILOT_BLOCK_END);
    return lines;
}

RemoveOutcome RemoveUnlimitedPilot(AppContext& ctx, int id) {
    const auto file = unlimitedPilotsPath(ctx.state);
    auto lines = readTextLines(file);
    if (!lines) {
        removalError(ctx);
        return RemoveOutcome::Failed;
    }
    std::vector<std::string> kept;
    bool found = false;
    bool closed = false;
    size_t i = 0;
    while (i < lines->size()) {
        const std::string& line = (*lines)[i++];
        if (isPilotHeader(line, id)) {
            // Skip the block up to and including its end line. A block that
            // does not end where it must fails the removal: cutting it short
            // would leave its tail in the file.
            bool ended = false;
            for (int n = 0; n < PILOT_BLOCK_REACH && i < lines->size() && !ended; ++n) {
                const std::string& blockLine = (*lines)[i++];
                if (blockLine == PILOTS_CLOSING_LINE) break;
                ended = blockLine.find(PILOT_BLOCK_END) != std::string::npos;
            }
            if (!ended) {
                removalError(ctx);
                return RemoveOutcome::Failed;
            }
            kept.emplace_back();
            found = true;
            continue;
        }
        if (kept.size() >= static_cast<size_t>(PILOT_FILE_REACH)) break;
        kept.push_back(line);
        if (line == PILOTS_CLOSING_LINE) {
            closed = true;
            break;
        }
    }
    if (!closed) {
        removalError(ctx);
        return RemoveOutcome::Failed;
    }
    if (!found) return RemoveOutcome::NotFound;
    if (!writeTextLines(file, kept)) {
        removalError(ctx);
        return RemoveOutcome::Failed;
    }
    return RemoveOutcome::Removed;
}

} // namespace qel
