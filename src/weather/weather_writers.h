#pragma once
// The two writers that turn a weather set-up into the weather of the flight.
// A set-up ends in exactly one of them, chosen by the Workshops option
// "Static (one weather type in theatre)".

#include "weather/dynamic_weather_writer.h"
#include "weather/static_weather_picker.h"

namespace qel {

struct AppContext;
struct SharedState;

class WeatherWriters {
public:
    virtual ~WeatherWriters() = default;
    // Weather that changes as the player flies. Sets GDataFileError on failure.
    virtual void Write_Dynamic_Weather() = 0;
    // One weather type over the whole theatre. Sets GDataFileError on failure.
    virtual void Pick_Static_Weather() = 0;
};

// Calls Pick_Static_Weather while the option WeatherStatic is selected
// (GDynamicWeather False), else Write_Dynamic_Weather.
void writeFlightWeather(const SharedState& s, WeatherWriters& writers);

// The program's writers: the dynamic weather file and the static pick.
class FlightWeatherWriters : public WeatherWriters {
public:
    explicit FlightWeatherWriters(AppContext& context) : m_dynamic(context), m_static(context) {}
    void Write_Dynamic_Weather() override { m_dynamic.Write_Dynamic_Weather(); }
    void Pick_Static_Weather() override { m_static.Pick_Static_Weather(); }

private:
    DynamicWeatherWriter m_dynamic;
    StaticWeatherPicker m_static;
};

} // namespace qel
