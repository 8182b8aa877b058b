#pragma once
// Writes the kill histories of the demo's aces into the install's "Aces\"
// folder: one record a victory, spread between each ace's first and last
// victory of the war, as many as his aces file counts. Run after the copy:
// it reads the aces files of the install. The Richthofen brothers get the
// fixed files of the shared-surname pair; and, so that the demo shows how a
// history is read, Meintjes has a victory on pilot 1's campaign date with a
// record out of order after it, and Crowe's history is damaged.

#include <filesystem>
#include <string>

namespace qel::demo {

// Returns the number of files written, or -1 with `error` set (an ace of the
// aces files without a line in the builder's table is an error).
int writeKillHistories(const std::filesystem::path& campaignData, std::string& error);

} // namespace qel::demo
