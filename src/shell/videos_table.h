#pragma once
// The period films of the campaign, by the pilot's side and the flight's
// outcome. Entries are "\"-paths below the campaign data folder.

#include <span>
#include <string_view>

namespace qel {

struct VideoRow {
    int n;                  // the number a draw of 1..size picks
    std::string_view file;  // below the campaign data folder
};

// Shown on entering the campaign office: 16 Allied, 12 German.
std::span<const VideoRow> campaignVideos(bool german);
// After a successful flight: 13 Allied, 14 German.
std::span<const VideoRow> actionVideos(bool german);
// After the pilot's death, either side: 3.
std::span<const VideoRow> burialVideos();

// The opening movie of the start-up.
inline constexpr std::string_view OPENING_MOVIE = "Videos\\qel-movie.wmv";

inline constexpr std::string_view MEDAL_VIDEO = "CamVids\\QEL_ger promoted.wmv";  // either side
inline constexpr std::string_view WOUNDED_VIDEO = "CamVids\\QEL_wounded.wmv";

inline constexpr std::string_view DEFEAT_MUSIC = "DefeatMusic.wav";   // after an injury or death
inline constexpr std::string_view SUCCESS_MUSIC = "MenuMusic3.wav";   // after a successful flight

} // namespace qel
