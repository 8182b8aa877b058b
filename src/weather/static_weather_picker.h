#pragma once
// One stock CFS3 weather over the whole theatre, picked at random from the
// level's list, with fog kept to the morning.

namespace qel {

struct AppContext;

// Picks a fog weather again at most this often before it gives up.
inline constexpr int MAX_FOG_PICKS = 50;

class StaticWeatherPicker {
public:
    explicit StaticWeatherPicker(AppContext& context) : m_context(context) {}

    // Picks the weather of WeatherLevel and leaves its file and name for the
    // mission and the staging; on any failure sets GDataFileError and says so.
    void Pick_Static_Weather();

private:
    bool isMorning() const;
    AppContext& m_context;
};

} // namespace qel
