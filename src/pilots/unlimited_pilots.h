#pragma once
// CFS3's pilot file "UnlimitedPilots.xml", edited as text line by line by the
// fixed texts its lines contain; it is never parsed as XML. Each pilot has a
// block: a header line with his id, value lines, a background line and the
// end line "</CFS3Pilot>"; the file ends with the line "</UnlimitedPilots>",
// and a rewrite drops whatever follows it.

#include "platform/xml_text.h"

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
// The id text of a line with the id marker `id="`: what stands between the
// marker and the quote and blank before "default"; nothing without them.
std::optional<std::string> idText(std::string_view line);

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
// abilities and counters.
std::vector<std::string> newPilotBlockLines(const NewPilotBlock& block);

enum class RemoveOutcome {
    Removed,   // the block is gone; one empty line stands where it was
    NotFound,  // no block of that id; the file is unchanged
    Failed,    // the player has been told; the file is unchanged
};

// Removes every block of pilot `id` from CFS3's pilot file.
RemoveOutcome RemoveUnlimitedPilot(AppContext& ctx, int id);

} // namespace qel
