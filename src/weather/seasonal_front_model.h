#pragma once
// The seasonal front weather model: each flight's weather from a small state
// machine per season (clear days counted up to a drawn front day, a front of
// set length, and in autumn and winter a thaw after it). One generation
// decides the weather level, the ground cover, the sea state, the day's air
// activity and, when the weather turns, the forecast for the briefing, then
// hands over to one of the two weather writers.

#include <array>
#include <string>
#include <string_view>

namespace qel {

struct AppContext;
struct SeasonRow;
struct SharedState;
class WeatherWriters;

// The keys Save_Daily_Settings writes, in its order.
extern const std::array<std::string_view, 25> DAILY_SETTINGS_KEYS;

class SeasonalFrontModel {
public:
    SeasonalFrontModel(AppContext& context, WeatherWriters& writers) : m_context(context), m_writers(writers) {}

    // One weather generation for the coming flight. Expects GSeason, GDay and
    // GPlayerNation to be set. The writer it ends in reports its own failure
    // (GDataFileError); the model's state changes stand in any case.
    void WeatherGen();

    // Stores the weather state that changes from flight to flight (the season
    // counters and flags, the last level, cover type and sea state); the cover
    // flags are never stored. False, with a "!!" line, when the store refused a write.
    bool Save_Daily_Settings();

    // Sets every season's counters to 0 and its flags False; nothing else
    // changes and nothing is saved.
    void WeatherResetNow();

private:
    struct Parameters;
    Parameters readParameters(const SeasonRow& season);
    int parameter(std::string SharedState::*text);
    void runSeason(const SeasonRow& season, const Parameters& p, bool locked);
    void finish();
    // Int(n x Rnd): 0 to n - 1.
    int below(int n);

    AppContext& m_context;
    WeatherWriters& m_writers;
};

} // namespace qel
