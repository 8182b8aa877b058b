/*
 * Turns WeatherLevel into one stock weather file, its name, its lighting and its sea textures. The
 * level and the snow cover choose a table row, the row names a list, and a random entry of that
 * list is drawn again while it is an unwanted fog. The drawn file must then yield a weather name
 * and the sea textures must copy before the common set-up runs. Each failure sets GDataFileError,
 * logs, shows a message and returns before that set-up.
 */
#include "weather/static_weather_picker.h"

#include "platform/random.h"
#include "platform/runtime_log.h"
#include "platform/ui.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "weather/weather_files.h"
#include "weather/weather_level_table.h"
#include "weather/weather_writer_steps.h"

namespace qel {

namespace {

constexpr std::string_view FAILURE_MESSAGE =
    "Weather File Error, or Weather XML File missing. Try un-installing and re-installing QEL!";

// Fog weathers are named so; "fog" in lower case is not one.
bool isFog(std::string_view entry) { return entry.find("Fog") != std::string_view::npos; }

// The quick combat's dawn and morning, GQCTODType 0 and 1.
constexpr int QC_MORNING = 1;

} // namespace

// Quick combat goes by its time-of-day type and ignores GHour; otherwise the hours 4 to 9 count,
// both ends included.
bool StaticWeatherPicker::isMorning() const {
    const SharedState& s = m_context.state;
    if (s.GCFS3QCMode) return s.GQCTODType >= 0 && s.GQCTODType <= QC_MORNING;
    return s.GHour >= 4 && s.GHour <= 9;
}

void StaticWeatherPicker::Pick_Static_Weather() {
    SharedState& s = m_context.state;
    setTimeOfDay(s);

    const WeatherLevelRow* row = weatherLevelRow(s.WeatherLevel, hasSnowCover(s));
    if (!row) {
        s.GDataFileError = true;
        m_context.log.error("Weather: no stock weather picked: weather level " + std::to_string(s.WeatherLevel) +
                            " is outside 1 to 6");
        m_context.ui.messageBox(FAILURE_MESSAGE, BoxButtons::Ok, BoxIcon::Critical);
        return;
    }

    // A missing or short list is noted in list.fault, and pickListEntry throws for it inside the
    // try. The list is declared outside so that the handler can still show its countText.
    const CountedList list = readWeatherList(s, row->list);
    try {
        s.GWeatherText = pickListEntry(list, m_context.random.Rnd());
        s.GLighting = std::string(row->lighting);
        // Counts the draw just made, so the fallback comes after MAX_FOG_PICKS fogs in a row, not
        // after one more.
        int picks = 1;
        while (isFog(s.GWeatherText) && !isMorning()) {
            if (picks == MAX_FOG_PICKS) {
                // A list of fog alone would never end; its first clear entry,
                // if it has one, is as good a pick as any.
                for (const std::string& entry : list.items) {
                    // pickListEntry checks only the entry it draws, so an entry taken directly
                    // needs the file name check here. If none qualifies, the last fog drawn stays.
                    if (!isFog(entry) && isBareFileName(entry)) {
                        s.GWeatherText = entry;
                        break;
                    }
                }
                m_context.log.warning("Weather: " + std::to_string(MAX_FOG_PICKS) + " fog weathers picked from " +
                                      weatherListPath(s, row->list) + " outside the morning; taking " + s.GWeatherText);
                break;
            }
            s.GWeatherText = pickListEntry(list, m_context.random.Rnd());
            ++picks;
        }

        // An absent Weather element gives an empty result and its own message below, while a
        // malformed one throws and ends in the handler.
        const auto found = weatherNameOf(readWeatherFolderLines(s, s.GWeatherText));
        if (!found) {
            s.GDataFileError = true;
            m_context.log.error("Weather: Weather\\" + s.GWeatherText + " names no weather in its first three lines");
            m_context.ui.messageBox("Weather Name not found", BoxButtons::Ok, BoxIcon::Critical);
            return;
        }
        if (!copySeaTextures(s, row->sea))
            throw WeatherFileError("the sea textures \"" + std::string(row->sea) + "\" cannot be copied");
        // Assigned only once the textures are copied, so a failed copy leaves the former name in
        // place.
        s.GWeatherName = *found;
    } catch (const WeatherFileError& error) {
        s.GDataFileError = true;
        const std::string listPath = weatherListPath(s, row->list);
        m_context.log.error("Weather: no stock weather picked from " + listPath + ": " + error.what());
        m_context.ui.messageBox(FAILURE_MESSAGE, BoxButtons::Ok, BoxIcon::Critical);
        m_context.ui.messageBox(listPath + " Total Records: " + list.countText);
        return;
    }

    finishWeatherSetUp(m_context);
    if (!s.GWeatherStats) return;
    showWeatherStatistics(m_context, "Weather: " + std::string(row->staticDescription) + "\r\nWeather File: " +
                                         s.GWeatherText + "\r\n Lighting: " + s.GLighting + "\r\n SeaState: " +
                                         std::to_string(s.Seastate) + "\r\n Seasonal Cover Type: " +
                                         weatherCoverText(s));
}

} // namespace qel
