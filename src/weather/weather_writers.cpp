/*
 * Dispatches on GDynamicWeather through the WeatherWriters interface, so one call runs one writer.
 */
#include "weather/weather_writers.h"

#include "state/shared_state.h"

namespace qel {

void writeFlightWeather(const SharedState& s, WeatherWriters& writers) {
    if (!s.GDynamicWeather)
        writers.Pick_Static_Weather();
    else
        writers.Write_Dynamic_Weather();
}

} // namespace qel
