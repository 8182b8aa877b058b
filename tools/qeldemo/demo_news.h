#pragma once
// Draws the newspaper's pictures into the demo install's "News" folder: the
// front-line photos, the posters (Allied and German), the banners, the page's
// fixed pictures, the picture of every dated item of the news files, and a
// photo of every ace the aces files name that has none yet. All of it is
// drawn here; nothing is downloaded.

#include <filesystem>
#include <string>

namespace qel::demo {

// Numbers of the random pictures the page draws from.
inline constexpr int FRONT_LINE_PHOTOS = 95;
inline constexpr int ALLIED_POSTERS = 18;
inline constexpr int GERMAN_POSTERS = 17;
inline constexpr int BANNERS = 3;

// Writes every picture below `campaignData`, after the news and aces files
// have been copied there; returns the number written, or -1 with `error` set.
int writeNewsPictures(const std::filesystem::path& campaignData, std::string& error);

} // namespace qel::demo
