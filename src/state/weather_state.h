#pragma once
// Shared variables that a weather set-up leaves for the flight and for the
// briefing: the level the writers turn into the weather file, the forecast
// waiting to be shown once, and the day's air activity.

#include <string>

namespace qel {

struct WeatherState {
    // 1 good, 2 light clouds, 3 scattered clouds, 4 heavy clouds, 5 changeable,
    // 6 a front with rain or snow; 0 before the first weather set-up of the run.
    int WeatherLevel = 0;
    std::string GLighting = "Normal";  // the lighting word of the flight's weather
    bool GFlightsPossible = true;      // false: the historical record calls off the day's flights
    std::string GForecastText;         // the Met Office announcement, or the bare sentence of the turn
    bool GForecastPending = false;     // the briefing shows GForecastText once and clears this
    int GWeatherAirFactor = 2;         // air activity of the day: 2 in fair weather, 1 in bad, 0 none

    // What a weather writer leaves for the staging and the mission file.
    // Exactly one of the four time-of-day flags is True.
    bool GTimeOfDayDawn = false, GTimeOfDayDusk = false, GTimeOfDayNight = false, GTimeOfDayDay = true;
    bool GHeavySky = false;      // the lighting is "Heavy" or "Overcast": the staging picks heavy sky textures
    int GWindDirection = 0;      // the day's wind, whole degrees in 0..90 or 270..359; 0 with the wind off
    std::string GWeatherText;    // the weather file the mission names ("QELDynamicMissionWeather.xml" or a stock file)
    std::string GWeatherName;    // the weather's name for CFS3's user selections
};

} // namespace qel
