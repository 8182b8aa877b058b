#pragma once
// CFS3 keeps the player's multiplayer choices in the multiplayer block of its
// live user selections. After every flight the block is carried into the
// master copy, which the next flight's live copy is made from, and written
// alone to "MPSettings.txt".

#include <string>
#include <vector>

namespace qel {

struct AppContext;

// The multiplayer block of a file's lines: from the line holding
// "<Multiplayer>" up to the line before the one holding "</Multiplayer>".
struct MultiplayerBlock {
    enum class Outcome { Done, Exceeds, NoClosingLine, TooLong };
    Outcome outcome = Outcome::Done;
    std::vector<std::string> lines;  // as they stand, indentation included; at most 100
};
MultiplayerBlock collectMultiplayerBlock(const std::vector<std::string>& lines);

// The master's lines with its block replaced by `block`, the lines after it
// moved up or down. Nothing when the master's block does not close within
// 150 lines, the master has no closing line or more than 5000 lines before it
// (`exceeds` then says which).
struct SplicedMaster {
    bool ok = false;
    bool exceeds = false;
    std::vector<std::string> lines;  // through the closing line
};
SplicedMaster spliceMultiplayerBlock(const std::vector<std::string>& master, const std::vector<std::string>& block);

// Carries the live copy's block into the master copy and "MPSettings.txt".
// Clears GCFS3FileError first and sets it on any failure, with a message.
void UpdateUISELMPSettings(AppContext& ctx);

} // namespace qel
