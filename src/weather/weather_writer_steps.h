#pragma once
// What both weather writers do besides choosing the weather: the time of
// day the staging picks its sky by, the sea textures of the level, the save
// that ends a weather set-up and the statistics page.

#include <string>
#include <string_view>

namespace qel {

struct AppContext;
struct SharedState;

// Exactly one of the four time-of-day flags True, GHeavySky False. Quick
// combat takes its own time of day; a campaign flight goes by the hour:
// dawn before 6 in spring and summer and before 8 otherwise, dusk after 15.
void setTimeOfDay(SharedState& s);

// Copies every "*.dds", then every "*.txt" file of the source folder's
// "Sea\<set>" into CFS3's "effects\fxtextures", overwriting. False when a
// kind has no file or a copy fails.
bool copySeaTextures(const SharedState& s, std::string_view seaSet);

// The end of a weather set-up that worked: the day of the set-up for the day
// lock, every setting saved, and the heavy sky of the lighting.
void finishWeatherSetUp(AppContext& context);

// The seasonal state as the statistics page lists it, a line each.
std::string weatherCoverText(const SharedState& s);

// The page "WEATHER STATISTICS" ("WETTERREPORT" for a German pilot) with
// `text`; returns when it is closed.
void showWeatherStatistics(AppContext& context, std::string text);

} // namespace qel
