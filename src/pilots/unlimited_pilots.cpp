#include "pilots/unlimited_pilots.h"

#include "pilots/pilot_paths.h"

#include "platform/runtime_log.h"
#include "platform/text_file.h"
#include "platform/ui.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <algorithm>
#include <array>
#include <filesystem>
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

// Ids are read no further than this: a longer run of digits is no id a
// new pilot could collide with.
constexpr int MAX_ID_DIGITS_VALUE = 100000;

// CFS3 reads the background as text; a line break of any kind becomes CR LF.
std::string crlfBreaks(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "\r\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

void addError(AppContext& ctx, const std::string& why) {
    ctx.log.error("CFS3's pilot file: " + why + "; the new pilot was not added");
    ctx.ui.messageBox("UnlimitedPilot.xml file error - could not add pilot properly - try resetting CFS3 in workshops",
                      BoxButtons::Ok, BoxIcon::Critical);
    ctx.state.GCFS3FileError = true;
}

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

std::optional<int> idNumber(std::string_view line) {
    const size_t marker = line.find("id=\"");
    if (marker == std::string_view::npos) return std::nullopt;
    size_t end = marker + 4;
    int id = 0;
    while (end < line.size() && line[end] >= '0' && line[end] <= '9' && id <= MAX_ID_DIGITS_VALUE)
        id = id * 10 + (line[end++] - '0');
    if (end == marker + 4) return std::nullopt;
    return id;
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
    lines.push_back(std::string(PILOT_BACKGROUND) + crlfBreaks(xmlEscape(block.biography)) + "</background>");
    lines.emplace_back(PILOT_BLOCK_END);
    return lines;
}

PilotIdScan scanPilotIds(const std::vector<std::string>& lines) {
    PilotIdScan scan;
    for (const std::string& line : lines) {
        if (line == PILOTS_CLOSING_LINE) break;
        if (line.find("id=\"") == std::string::npos) continue;
        ++scan.markerLines;
        if (auto id = idNumber(line)) scan.ids.push_back(*id);
    }
    return scan;
}

std::optional<int> smallestFreePilotId(const PilotIdScan& scan, const std::function<bool(int)>& alsoTaken) {
    for (int id = 1; id <= MAX_PILOT_ID; ++id)
        if (std::find(scan.ids.begin(), scan.ids.end(), id) == scan.ids.end() && !(alsoTaken && alsoTaken(id)))
            return id;
    return std::nullopt;
}

AddResult AddUnlimitedPilot(AppContext& ctx, NewPilotBlock block) {
    SharedState& s = ctx.state;
    s.GCFS3FileError = false;
    const auto file = unlimitedPilotsPath(s);
    auto lines = readTextLines(file);
    if (!lines) {
        addError(ctx, "it cannot be read");
        return {};
    }
    const size_t reach = std::min(lines->size(), static_cast<size_t>(PILOT_FILE_REACH));
    const auto closing = std::find(lines->begin(), lines->begin() + static_cast<long>(reach), PILOTS_CLOSING_LINE);
    if (closing == lines->begin() + static_cast<long>(reach)) {
        addError(ctx, "it has no closing line");
        return {};
    }
    lines->erase(closing + 1, lines->end());

    const PilotIdScan scan = scanPilotIds(*lines);
    if (scan.markerLines == MAX_PILOT_BLOCKS) {
        ctx.ui.message("One Hundred Pilots have been created - delete a Pilot Dossier first");
        s.GCFS3FileError = true;
        return {AddOutcome::Refused};
    }
    // A dossier left under a number whose block is gone (an edited or restored
    // pilot file) is still a career: the new pilot must not write over it.
    const auto id = smallestFreePilotId(scan, [&s](int candidate) {
        std::error_code ec;
        return std::filesystem::exists(dossierPath(s, candidate), ec);
    });
    if (!id) {
        ctx.ui.messageBox(" Cannot Find unique ID - Pilot not added ", BoxButtons::Ok, BoxIcon::None);
        s.GCFS3FileError = true;
        return {AddOutcome::Refused};
    }

    block.id = *id;
    std::vector<std::string> blockLines = newPilotBlockLines(block);
    lines->insert(lines->end() - 1, blockLines.begin(), blockLines.end());
    if (WriteResult written = writeTextLines(file, *lines); !written) {
        addError(ctx, "it cannot be written (" + written.reason() + ")");
        return {};
    }
    ctx.log.success("Pilot " + std::to_string(*id) + " added to CFS3's pilot file");
    return {AddOutcome::Added, *id};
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
