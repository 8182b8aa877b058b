/*
 * Builds the dynamic weather file in memory, writes it, and records the result in the shared
 * state. The weather level selects a table row, the home field gives the grid's corner, and one
 * wind direction is drawn for the day. The background and then each cell draw a stock body from
 * the level's list, and each cell varies the day's wind. Those draws come from the context's
 * random source, so their order decides the outcome. A failure ends in one common report, and the
 * closing set-up runs only after success.
 */
#include "weather/dynamic_weather_writer.h"

#include "data/lat_long_text.h"
#include "platform/random.h"
#include "platform/runtime_log.h"
#include "platform/text_file.h"
#include "platform/ui.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"
#include "weather/weather_files.h"
#include "weather/weather_level_table.h"
#include "weather/weather_writer_steps.h"

#include <cmath>

namespace qel {

namespace {

// The user sees this one text for every failure; the actual reason goes to the log only.
constexpr std::string_view FAILURE_MESSAGE =
    "Dynamic Weather File Error, or Dynamic Weather XML File missing. Try un-installing and re-installing QEL!";

std::string n(int value) { return std::to_string(value); }

// The weather of one cell.
struct CellWeather {
    std::string_view precipType;  // "LightRain" or "HeavyRain"
    int maxAltitude = 0;          // metres; -1000 keeps the rain out of the sky
    int minAltitude = 0;
    int speed = 0;                // knots
    int direction = 0;            // degrees, 0..359
};

} // namespace

// The fraction is cut off before the degree is taken away: latitude 50.8 gives 49, and longitude
// 3.9 east gives 2 E.
std::optional<GridOrigin> gridOrigin(std::string_view latText, std::string_view lonText) {
    const auto lat = readLatLongText(latText);
    const auto lon = readLatLongText(lonText);
    if (!lat || !lon) return std::nullopt;
    GridOrigin origin;
    origin.latDeg = static_cast<int>(std::trunc(std::fabs(*lat))) - 1;
    // signbit also tells -0.0 from 0.0, which a comparison with zero cannot.
    origin.hemisphere = std::signbit(*lon) ? 'W' : 'E';
    origin.lonDeg = static_cast<int>(std::trunc(std::fabs(*lon))) - 1;
    // A field at 0.5 east gives 0 - 1 = -1, which becomes 1 W.
    if (origin.lonDeg < 0) {
        origin.hemisphere = 'W';
        origin.lonDeg = -origin.lonDeg;
    }
    return origin;
}

// The corner from which a cell extends by one step in latitude and longitude. Minutes are kept
// apart from degrees because the file writes them as two numbers.
struct DynamicWeatherWriter::Cell {
    int latDeg, latMin, lonDeg, lonMin;
    char hemisphere;
};

// 2.5 becomes 2 and 3.5 becomes 4, where std::round would give 3 and 4.
int DynamicWeatherWriter::nearest(float x) { return static_cast<int>(vb::roundHalfEven(static_cast<double>(x))); }

float DynamicWeatherWriter::rnd() { return m_context.random.Rnd(); }

// Only reports; the caller has to return by itself afterwards.
void DynamicWeatherWriter::fail(const std::string& why) {
    m_context.state.GDataFileError = true;
    m_context.log.error("Weather: the dynamic weather file was not written: " + why);
    m_context.ui.messageBox(FAILURE_MESSAGE, BoxButtons::Ok, BoxIcon::Critical);
}

void DynamicWeatherWriter::Write_Dynamic_Weather() {
    SharedState& s = m_context.state;
    setTimeOfDay(s);

    const WeatherLevelRow* row = weatherLevelRow(s.WeatherLevel, hasSnowCover(s));
    if (!row) {
        fail("weather level " + n(s.WeatherLevel) + " is outside 1 to 6");
        return;
    }
    s.GLighting = std::string(row->lighting);
    // The wind of the day never blows from the south-east to south-west quarter.
    int direction = nearest(rnd() * 358.0f) + 1;
    // Folds 91 to 269 onto 0 to 89, so 100 becomes 80 and 200 becomes 20. Values from 270 up and
    // up to 90 stay as drawn.
    if (direction > 90 && direction < 270) direction = std::abs(direction - 180);
    s.GWindDirection = direction;

    const auto origin = gridOrigin(s.GHomeFieldLat, s.GHomeFieldLon);
    if (!origin) {
        fail("the home field's position \"" + s.GHomeFieldLat + "\", \"" + s.GHomeFieldLon + "\" cannot be read");
        return;
    }

    int lastSpeed = 0;
    try {
        // All lines are complete before the file is opened for writing, so a stock file that
        // cannot be read leaves the previous dynamic file as it was.
        const std::vector<std::string> lines = buildFile(*row, *origin, lastSpeed);
        const auto file = weatherFolderFile(s, DYNAMIC_WEATHER_FILE);
        if (const WriteResult written = writeTextLines(file, lines); !written)
            throw WeatherFileError("Weather\\" + std::string(DYNAMIC_WEATHER_FILE) + " cannot be written: " +
                                   written.reason());
        // The weather is named only once all of it is in place, as the static pick does.
        if (!copySeaTextures(s, row->sea)) throw WeatherFileError("the sea textures \"" + std::string(row->sea) + "\" cannot be copied");
        // Replaces the stock name that pickedBody left here with the last cell's draw.
        s.GWeatherText = std::string(DYNAMIC_WEATHER_FILE);
        s.GWeatherName = std::string(DYNAMIC_WEATHER_NAME);
    } catch (const WeatherFileError& error) {
        fail(error.what());
        return;
    }

    finishWeatherSetUp(m_context);
    if (!s.GWeatherStats) return;
    const std::string page = "Weather: " + std::string(row->dynamicDescription) + "\r\n Lighting: " + s.GLighting +
                             "\r\n SeaState: " + n(s.Seastate) + "\r\n Seasonal Cover Type: " + weatherCoverText(s) +
                             // The speed of the last cell stands for the whole grid, as it always has.
                             " Average Windspeed Knots: " + n(lastSpeed) +
                             "\r\n Average WindDirection (degrees): " + n(s.GWindDirection);
    showWeatherStatistics(m_context, page);
}

// Uses one random number per call and leaves the drawn name in GWeatherText. It returns a copy, so
// callers may move the lines out without emptying the stored body that later cells need.
std::vector<std::string> DynamicWeatherWriter::pickedBody() {
    SharedState& s = m_context.state;
    s.GWeatherText = pickListEntry(m_list, rnd());
    auto known = m_bodies.find(s.GWeatherText);
    if (known == m_bodies.end())
        known = m_bodies.emplace(s.GWeatherText, stockWeatherBody(readWeatherFolderLines(s, s.GWeatherText))).first;
    return known->second;
}

// The list must be read and the bodies cleared before the first pickedBody call, or names and
// texts of an earlier run would be used. Cells are then written column by column, with latitude as
// the inner loop.
std::vector<std::string> DynamicWeatherWriter::buildFile(const WeatherLevelRow& row, const GridOrigin& origin,
                                                         int& lastSpeed) {
    SharedState& s = m_context.state;
    std::vector<std::string> lines;
    lines.push_back("<Weather Name=\"" + std::string(DYNAMIC_WEATHER_NAME) + " " + std::string(row.list) + "\">");

    std::string_view templateName = row.templateName;
    // The heavy template needs a rounded draw of at least 5: 0.5 gives 5 + 1 = 6 and takes it, 0.4
    // gives 5 and does not. A row without one skips the draw altogether.
    if (!row.heavyTemplateName.empty() && nearest(rnd() * 10.0f) + 1 > 5) templateName = row.heavyTemplateName;
    lines.push_back(backgroundLine(readWeatherFolderLines(s, templateName)));

    m_list = readWeatherList(s, row.list);
    m_bodies.clear();
    for (std::string& line : pickedBody()) lines.push_back(std::move(line));
    lines.push_back("</BackgroundWeather>");

    Cell cell{origin.latDeg, 0, origin.lonDeg, 0, origin.hemisphere};
    for (int column = 0; column < row.grid; ++column) {
        for (int r = 0; r < row.grid; ++r) {
            appendCell(lines, row, cell, lastSpeed);
            cell.latMin += row.step;
            // With a step of 20 and a limit of 60, say, cells start at minutes 0, 20 and 40, then
            // at 0 of the next degree. Any excess over the limit is dropped, not carried.
            if (cell.latMin >= row.limit) {
                cell.latMin = 0;
                ++cell.latDeg;
            }
        }
        // A new column starts again at the grid's first latitude.
        cell.latDeg = origin.latDeg;
        cell.latMin = 0;
        cell.lonMin += row.step;
        if (cell.lonMin >= row.limit) {
            cell.lonMin = 0;
            ++cell.lonDeg;
        }
    }
    lines.push_back("</Weather>");
    return lines;
}

void DynamicWeatherWriter::appendCell(std::vector<std::string>& lines, const WeatherLevelRow& row, const Cell& cell,
                                      int& lastSpeed) {
    SharedState& s = m_context.state;
    std::vector<std::string> body = pickedBody();

    CellWeather w{"LightRain", -1000, -1000};
    // Below level 6 the rain altitudes stay at -1000 and only the speed is drawn, from windBase up
    // to windBase + windSpan.
    if (row.level < 6) {
        w.speed = nearest(rnd() * static_cast<float>(row.windSpan)) + row.windBase;
    } else {
        // Heavy showers in a quarter of the cells, light ones in a quarter,
        // and dry air under the clouds in the rest.
        const int p = nearest(rnd() * 11.0f) + 1;
        // A draw of 0.2 gives 2 + 1 = 3 and heavy rain, 0.4 gives 5 and light rain, 0.6 gives 8
        // and dry air.
        if (p < 4) {
            w = {"HeavyRain", 3200, -100, nearest(rnd() * 3.0f) + 1};
        } else if (p < 7) {
            w = {"LightRain", 3200, -100, nearest(rnd() * 4.0f) + 2};
        } else {
            w = {"LightRain", -1000, -1000, nearest(rnd() * 6.0f) + 2};
        }
    }
    const float spread = static_cast<float>(row.windSpread);
    // Two draws make small deviations likelier than large ones. With a spread of 40, draws of 0.75
    // and 0.25 give -30 + 10 = -20, so a day's wind of 10 becomes -10 and then 350. The first draw
    // has its own statement to fix the order of the two.
    const float back = -spread * rnd();
    w.direction = s.GWindDirection + nearest(back + spread * rnd());
    if (w.direction < 0) w.direction += 360;
    if (w.direction > 359) w.direction -= 360;
    // Wind switched off is applied after the draws, so the random sequence is the same either way.
    // The day's direction is cleared too, because the statistics page shows it.
    if (!s.GWind) {
        w.speed = 0;
        w.direction = 0;
        s.GWindDirection = 0;
    }
    lastSpeed = w.speed;

    lines.push_back("<WeatherObject precipType=\"" + std::string(w.precipType) + "\" MaxAltitude=\"" +
                    n(w.maxAltitude) + "\" MinAltitude=\"" + n(w.minAltitude) + "\" Windspeed=\"" + n(w.speed) +
                    "\" windDir=\"" + n(w.direction) + "\" >");
    lines.push_back("<Bounds>");
    // The far edge keeps the cell's own degree: from minute 40 with a step of 20 it is written as
    // minute 60, not as 0 of the next degree.
    auto point = [&](int latMin, int lonMin) {
        lines.push_back("<Point Lat=\"N" + n(cell.latDeg) + " " + n(latMin) + "\" Lon=\"" +
                        std::string(1, cell.hemisphere) + n(cell.lonDeg) + " " + n(lonMin) + "\" />");
    };
    // The corners go edge by edge, the higher latitude first, and not round the outline.
    point(cell.latMin + row.step, cell.lonMin);
    point(cell.latMin + row.step, cell.lonMin + row.step);
    point(cell.latMin, cell.lonMin);
    point(cell.latMin, cell.lonMin + row.step);
    lines.push_back("</Bounds>");
    for (std::string& line : body) lines.push_back(std::move(line));
    lines.push_back("</WeatherObject>");
}

} // namespace qel
