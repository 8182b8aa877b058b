#pragma once
// CFS3's pilot file "UnlimitedPilots.xml", edited as text line by line by the
// fixed texts its lines contain; it is never parsed as XML. Each pilot has a
// block: a header line with his id, value lines, a background line and the
// end line "</CFS3Pilot>"; the file ends with the line "</UnlimitedPilots>",
// and a rewrite drops whatever follows it.

#include "platform/xml_text.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct AppContext;

inline constexpr std::string_view PILOTS_CLOSING_LINE = "</UnlimitedPilots>";
inline constexpr std::string_view PILOT_HEADER_TEXT = "<CFS3Pilot type=\"Unlimited\" id=\"";
inline constexpr std::string_view PILOT_BLOCK_END = "</CFS3Pilot>";
inline constexpr std::string_view PILOT_BACKGROUND = "<background>";
// Lines past a header within which its block must end.
inline constexpr int PILOT_BLOCK_REACH = 100;
// Lines a reader looks at in the whole file.
inline constexpr int PILOT_FILE_REACH = 100000;

// True when `line` is the header of pilot `id` (the id matched whole: 1 is not 10).
bool isPilotHeader(std::string_view line, int id);
// True when `line` is the value line of `name`.
bool isValueLine(std::string_view line, std::string_view name);
// The value of a value line: from just after `value="` to just before the
// quote that ends it; nothing when the line has no such value.
std::optional<std::string> valueText(std::string_view line);
// The id of a line with the id marker `id="`: the digits right after the
// marker; nothing when the line has no marker or no digit follows it. Other
// attributes between the id and "default" do not hide the id.
std::optional<int> idNumber(std::string_view line);

// The simulator's default portrait, which every new pilot shows.
inline constexpr std::string_view DEFAULT_PILOT_PORTRAIT = "pilot_default.bmp";

struct NewPilotBlock {
    int id = 0;
    std::string firstName;
    std::string lastName;
    std::string squadron;
    std::string portrait;  // the simulator's default portrait file
    std::string model;     // the pilot figure's model
    std::string nation;
    std::string biography;  // may span several lines (CR LF)
};
// The 38 lines of a new pilot's block, its texts escaped; CFS3's starting
// abilities and counters. A biography of several lines makes the background
// element span them.
std::vector<std::string> newPilotBlockLines(const NewPilotBlock& block);

// Ids a new pilot may take: the pilot numbers the dossiers are looked for under.
inline constexpr int MAX_PILOT_ID = 100;
// A file with this many header lines takes no further pilot.
inline constexpr int MAX_PILOT_BLOCKS = 100;

// What the lines of CFS3's pilot file up to its closing line say about ids.
struct PilotIdScan {
    int markerLines = 0;   // lines with the id marker
    std::vector<int> ids;  // their ids, in file order
};
PilotIdScan scanPilotIds(const std::vector<std::string>& lines);
// The smallest id from 1 to MAX_PILOT_ID that no block holds and `alsoTaken`
// does not claim; nothing when all are taken.
std::optional<int> smallestFreePilotId(const PilotIdScan& scan, const std::function<bool(int)>& alsoTaken = {});

// What the lines of a pilot file say about its own soundness.
struct PilotFileShape {
    bool opened = false;       // the line "<UnlimitedPilots>" comes before any block
    bool closed = false;       // the closing line follows the last block
    bool blocksWhole = false;  // every block ends with its own end line before the next header, and no
                               // other text stands between blocks (blank lines do not count)
    size_t lastBlockEnd = 0;   // the index after the last block's end line (after the opening line when none)
};
PilotFileShape pilotFileShape(const std::vector<std::string>& lines);
// The file reads whole: opened, every block whole, closed.
inline bool isSoundPilotFile(const PilotFileShape& shape) { return shape.opened && shape.closed && shape.blocksWhole; }

enum class AddOutcome {
    Added,      // the block stands before the closing line
    Refused,    // a hundred pilots, or no free id: the player has been told; the file is unchanged
    FileError,  // the file could not be read or rewritten: the player has been told
};
struct AddResult {
    AddOutcome outcome = AddOutcome::FileError;
    int id = 0;  // the new pilot's number when added
};

// Adds the block of a new pilot (its id is chosen here) before the closing
// line of CFS3's pilot file. GCFS3FileError is false after an add and true
// after a refusal or a file error.
AddResult AddUnlimitedPilot(AppContext& ctx, NewPilotBlock block);

enum class RemoveOutcome {
    Removed,   // the block is gone, and no empty line stands where it was
    NotFound,  // no block of that id; the file is unchanged
    Failed,    // the player has been told; the file is unchanged
};

// Removes every block of pilot `id` from CFS3's pilot file. A block of his
// that meets another pilot's header, or the closing line, before its own end
// line fails the removal and leaves the file as it was: cutting there would
// take the next pilot with him or leave his tail behind.
RemoveOutcome RemoveUnlimitedPilot(AppContext& ctx, int id);

} // namespace qel
