/*
 * Adds and removes pilot blocks in CFS3's pilot file and holds the line-level helpers that
 * recognise, read and build them. Both edits load the file as lines, change a list in memory and
 * write only once their checks have passed, so a refused edit does not alter the file. Adding
 * takes the smallest number free in both the pilot file and the dossiers. A failed addition also
 * raises GCFS3FileError, whereas a failed removal is told by its message, the log and the returned
 * outcome. pilotFileShape only judges the structure and changes nothing.
 */
#include "pilots/unlimited_pilots.h"

#include "pilots/pilot_file_set.h"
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

// Inserts the value as it stands, so text typed by the player must be escaped by the caller, as
// newPilotBlockLines does.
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
            // Skips the LF of a CR LF pair so that it counts as one break: "a\r\nb" keeps a single
            // break, while a lone CR or LF becomes a full pair.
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
    ctx.ui.messageBox("UnlimitedPilot.xml file error - could not add pilot properly: " +
                          unlimitedPilotsPath(ctx.state).string() + " " + why + "; it was left as it was.",
                      BoxButtons::Ok, BoxIcon::Critical);
    ctx.state.GCFS3FileError = true;
}

void removalError(AppContext& ctx, const std::filesystem::path& file, const std::string& why) {
    ctx.log.error("CFS3's pilot file " + file.string() + ": " + why + "; it was left as it was");
    ctx.ui.messageBox("UnlimitedPilot.xml file error: " + file.string() + " " + why + ". The file was left as it was.",
                      BoxButtons::Ok, BoxIcon::Critical);
}

// An empty line is blank too, since there is nothing in it to find.
bool isBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

} // namespace

// The quote after the number makes the match exact at its end: a search for pilot 1 does not hit
// pilot 12.
bool isPilotHeader(std::string_view line, int id) {
    return line.find(std::string(PILOT_HEADER_TEXT) + std::to_string(id) + "\"") != std::string_view::npos;
}

// The quotes on both sides keep similar names apart: "Health" does not match a "MaxHealth" line.
bool isValueLine(std::string_view line, std::string_view name) {
    return line.find("<value name=\"" + std::string(name) + "\"") != std::string_view::npos;
}

// Takes the text between the quotes by position and leaves any escapes in it undecoded. In
// value="59"/> the marker is at 0, the text starts at 7 and the "/>" is at 10, which leaves two
// characters, 59. An empty value gives an empty string; nothing is returned when a marker is
// missing or the two are too close together.
std::optional<std::string> valueText(std::string_view line) {
    const size_t value = line.find("value=");
    const size_t close = line.find("/>");
    if (value == std::string_view::npos || close == std::string_view::npos) return std::nullopt;
    const size_t start = value + 7;
    if (close < start + 1) return std::nullopt;
    return std::string(line.substr(start, close - 1 - start));
}

// Reads the digits after the first id=" in the line and returns nothing when no digit follows.
std::optional<int> idNumber(std::string_view line) {
    const size_t marker = line.find("id=\"");
    if (marker == std::string_view::npos) return std::nullopt;
    size_t end = marker + 4;
    int id = 0;
    // The limit is tested before each digit is added, so the number can end slightly above it but
    // never overflows an int: 1234567 stops at 123456, the first value past 100000.
    while (end < line.size() && line[end] >= '0' && line[end] <= '9' && id <= MAX_ID_DIGITS_VALUE)
        id = id * 10 + (line[end++] - '0');
    if (end == marker + 4) return std::nullopt;
    return id;
}

// block.id must be set beforehand; AddUnlimitedPilot does so once it has found a free number.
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

// markerLines counts each line holding an id marker, even if no number can be read from it, while
// ids takes just the readable ones. Lines after the closing line are ignored.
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

// alsoTaken may be empty, and it is asked only about numbers the scan does not hold. With ids 1, 2
// and 4 the answer is 3, or 5 if alsoTaken claims 3.
std::optional<int> smallestFreePilotId(const PilotIdScan& scan, const std::function<bool(int)>& alsoTaken) {
    for (int id = 1; id <= MAX_PILOT_ID; ++id)
        if (std::find(scan.ids.begin(), scan.ids.end(), id) == scan.ids.end() && !(alsoTaken && alsoTaken(id)))
            return id;
    return std::nullopt;
}

AddResult AddUnlimitedPilot(AppContext& ctx, NewPilotBlock block) {
    SharedState& s = ctx.state;
    // Cleared at the start, so that after the call the flag speaks for this addition and not for
    // an earlier failure.
    s.GCFS3FileError = false;
    const auto file = unlimitedPilotsPath(s);
    auto lines = readTextLines(file);
    if (!lines) {
        addError(ctx, "it cannot be read");
        return {};
    }
    // Only the first PILOT_FILE_REACH lines are searched. The min keeps the end of that range
    // inside a shorter file.
    const size_t reach = std::min(lines->size(), static_cast<size_t>(PILOT_FILE_REACH));
    const auto closing = std::find(lines->begin(), lines->begin() + static_cast<long>(reach), PILOTS_CLOSING_LINE);
    if (closing == lines->begin() + static_cast<long>(reach)) {
        addError(ctx, "it has no closing line");
        return {};
    }
    // Makes the closing line the last one, which the insertion at end() - 1 relies on to place the
    // new block just before it.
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
    // Noted before the block is written: should the enlistment stop before
    // the pilot's files are made, the next start finds the note and takes
    // the block out again.
    const auto pilotsFolder = dossierPath(s, *id).parent_path();
    // The error code is not examined: if the folder cannot be made, writing the note into it fails
    // next and stops the addition while the pilot file is still untouched.
    std::error_code folderEc;
    std::filesystem::create_directories(pilotsFolder, folderEc);
    if (WriteResult noted = writeFileAtomic(enlistmentNotePath(pilotsFolder, *id), ""); !noted) {
        addError(ctx, "cannot note the enlistment in the pilots folder (" + noted.reason() + ")");
        return {};
    }
    if (WriteResult written = writeTextLines(file, *lines); !written) {
        addError(ctx, "it cannot be written (" + written.reason() + ")");
        return {};
    }
    ctx.log.success("Pilot " + std::to_string(*id) + " added to CFS3's pilot file");
    return {AddOutcome::Added, *id};
}

// Walks the lines with one flag, inBlock, and expects header and end lines to alternate.
// blocksWhole starts true and is only ever lowered, so one fault anywhere decides it. lastBlockEnd
// is the index just past the opening line or the latest block end.
PilotFileShape pilotFileShape(const std::vector<std::string>& lines) {
    PilotFileShape shape;
    shape.blocksWhole = true;
    bool inBlock = false;
    for (size_t i = 0; i < lines.size() && i < static_cast<size_t>(PILOT_FILE_REACH); ++i) {
        const std::string& line = lines[i];
        if (!shape.opened) {
            shape.opened = line.find("<UnlimitedPilots>") != std::string::npos;
            shape.lastBlockEnd = i + 1;
            // A pilot header before the opening line, or on it, lies outside the list.
            if (line.find(PILOT_HEADER_TEXT) != std::string::npos) shape.blocksWhole = false;
            continue;
        }
        // The closing text anywhere in a line closes the file, as CFS3 reads it.
        if (line.find(PILOTS_CLOSING_LINE) != std::string::npos) {
            shape.closed = true;
            if (inBlock) shape.blocksWhole = false;
            break;
        }
        if (line.find(PILOT_HEADER_TEXT) != std::string::npos) {
            // A second header before an end line means the earlier block was cut short; the scan
            // goes on inside the new one.
            if (inBlock) shape.blocksWhole = false;
            inBlock = true;
        } else if (line.find(PILOT_BLOCK_END) != std::string::npos) {
            if (!inBlock) shape.blocksWhole = false;
            inBlock = false;
            shape.lastBlockEnd = i + 1;
        } else if (!inBlock && !isBlank(line)) {
            // A line cut short by a crash may be the closing line's start; anything else is foreign.
            if (PILOTS_CLOSING_LINE.substr(0, line.size()) != line) shape.blocksWhole = false;
        }
    }
    // Catches a block still open when the lines or the reach run out, where no closing line was
    // met to notice it.
    if (inBlock) shape.blocksWhole = false;
    return shape;
}

// Copies the lines to keep and leaves out each block bearing this id, so duplicates go in one
// pass. The copy ends with the closing line, and whatever follows it is dropped. DeletePilot_Click
// stops only on Failed, so a pilot with no block here can still have his dossier files deleted.
RemoveOutcome RemoveUnlimitedPilot(AppContext& ctx, int id) {
    const auto file = unlimitedPilotsPath(ctx.state);
    auto lines = readTextLines(file);
    if (!lines) {
        removalError(ctx, file, "cannot be read");
        return RemoveOutcome::Failed;
    }
    std::vector<std::string> kept;
    bool found = false;
    bool closed = false;
    size_t i = 0;
    while (i < lines->size()) {
        // The index moves on at once, so the inner loop starts on the line after the header.
        const std::string& line = (*lines)[i++];
        if (isPilotHeader(line, id)) {
            // Skip the block up to and including its own end line.
            bool ended = false;
            for (int n = 0; n < PILOT_BLOCK_REACH && i < lines->size() && !ended; ++n) {
                const std::string& blockLine = (*lines)[i];
                // Reaching another header or the closing line means this block has no end line of
                // its own. Going on would swallow the next pilot's block, so the removal fails
                // instead.
                if (blockLine == PILOTS_CLOSING_LINE || blockLine.find(PILOT_HEADER_TEXT) != std::string::npos) break;
                ++i;
                ended = blockLine.find(PILOT_BLOCK_END) != std::string::npos;
            }
            if (!ended) {
                removalError(ctx, file, "holds no end line for pilot " + std::to_string(id) + "'s block");
                return RemoveOutcome::Failed;
            }
            found = true;
            continue;
        }
        // Stopping here leaves closed false, so an overlong file is refused below and not written
        // back truncated.
        if (kept.size() >= static_cast<size_t>(PILOT_FILE_REACH)) break;
        kept.push_back(line);
        if (line == PILOTS_CLOSING_LINE) {
            closed = true;
            break;
        }
    }
    // Comes before the test of found: a file without its closing line is a failure even when the
    // pilot is not in it.
    if (!closed) {
        removalError(ctx, file, "has no closing line");
        return RemoveOutcome::Failed;
    }
    // Nothing was left out, so the file is not rewritten.
    if (!found) return RemoveOutcome::NotFound;
    if (WriteResult written = writeTextLines(file, kept); !written) {
        removalError(ctx, file, "cannot be written (" + written.reason() + ")");
        return RemoveOutcome::Failed;
    }
    return RemoveOutcome::Removed;
}

} // namespace qel
