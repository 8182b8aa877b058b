#include "weather_writers.h"

#include "platform/runtime_log.h"
#include "shell/settings_section.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <string>

namespace qel {

void writeFlightWeather(const SharedState& s, WeatherWriters& writers) {
    if (s.isSelected(OptionControl::WeatherStatic))
        writers.Pick_Static_Weather();
    else
        writers.Write_Dynamic_Weather();
}

void StandInWeatherWriters::Write_Dynamic_Weather() { finish("dynamic"); }

void StandInWeatherWriters::Pick_Static_Weather() { finish("static"); }

void StandInWeatherWriters::finish(const char* writer) {
    SharedState& s = m_context.state;
    m_context.log.warning(std::string("Weather: the ") + writer +
                          " weather writer is not built yet; no weather file written for level " +
                          std::to_string(s.WeatherLevel));
    s.CampaignDayLast = s.GDay;
    Save_Settings(m_context);
}

} // namespace qel
