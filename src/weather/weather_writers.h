#pragma once
// The two writers that turn a weather set-up into the weather of the flight.
// A set-up ends in exactly one of them, chosen by the Workshops option
// "Static (one weather type in theatre)".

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

// Calls Pick_Static_Weather while the option WeatherStatic is selected, else
// Write_Dynamic_Weather.
void writeFlightWeather(const SharedState& s, WeatherWriters& writers);

// Stands in for both writers until they are built: no weather file is
// written (the flight keeps the weather CFS3 already has, which the runtime
// log says), but what the rest of the program relies on after a writer is
// done: the day of this set-up, for the day lock, and the settings saved, so
// that the weather state outlives the run.
class StandInWeatherWriters : public WeatherWriters {
public:
    explicit StandInWeatherWriters(AppContext& context) : m_context(context) {}
    void Write_Dynamic_Weather() override;
    void Pick_Static_Weather() override;

private:
    void finish(const char* writer);
    AppContext& m_context;
};

} // namespace qel
