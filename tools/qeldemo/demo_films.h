#pragma once
// The demo install's films: the opening movie and every film the campaign's
// film lists name, each a few seconds of silent film (an intertitle, then a
// slow pan over one of the demo's own page pictures), written as the add-on
// ships them: ASF files with Windows Media Video 8 pictures, through FFmpeg's
// libraries. The same sources give the same bytes on every build.

#include <QImage>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace qel::demo {

inline constexpr int FILM_W = 320;
inline constexpr int FILM_H = 240;
inline constexpr int FILM_FPS = 15;

// The "\"-paths below the campaign data folder, each film once (the lists
// name one film in two spellings, which a case-blind lookup makes one file).
std::vector<std::string> demoFilmNames();

// Writes a film of `frames` pictures, each FILM_W x FILM_H as `frame(i)`
// draws it, at FILM_FPS. The file appears whole or not at all. False with
// `error` set.
bool writeFilm(const std::filesystem::path& file, int frames, const std::function<QImage(int)>& frame,
               std::string& error);

// Writes every demo film below `campaignData`; a QGuiApplication must exist
// (the intertitles are set in the system's fonts). Returns the number of
// films written, or -1 with `error` set.
int writeDemoFilms(const std::filesystem::path& campaignData, std::string& error);

} // namespace qel::demo
