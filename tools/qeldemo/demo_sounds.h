#pragma once
// The demo install's sounds: short WAV files (22 050 Hz, mono, 16-bit) made
// here by a small synthesiser, so that the demo clicks, plays its menu music
// and its ambience the way the program does with its own sound set.

#include <filesystem>
#include <string>
#include <vector>

namespace qel::demo {

// The file names written, in the order they are written.
std::vector<std::string> demoSoundNames();

// Writes every demo sound into `shellMusicDir` (created when missing),
// replacing older copies. Returns the number of files written, or -1 with
// `error` set.
int writeDemoSounds(const std::filesystem::path& shellMusicDir, std::string& error);

} // namespace qel::demo
