#pragma once
// The historical weather: each flight's weather from a day-by-day record of
// the war year, "Weather\QELHistoricalWeather<year>.txt", instead of the
// seasonal front model. The record gives the day's level, forecast, air
// activity and snow cover, and may call off all flights of the day.

#include "data/reader_support.h"
#include "data/record_file.h"

#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct AppContext;
class WeatherWriters;

// One day of the record (a record of at least 12 lines, "EOR" last).
struct HistoricalDay {
    DayMonthYear date;          // lines 4, 5, 6
    int level = 0;              // line 7: WeatherLevel, 1..6
    std::string forecast;       // line 8; "none", "None" or "NONE" for no forecast
    int airFactor = 0;          // line 9: GWeatherAirFactor; 0 calls off the day's flights
    std::string precipitation;  // line 10: named on the page of a day without flights
    std::string snowWord;       // line 11: "Light", "Medium", "Heavy" (exactly), else no snow
};

inline constexpr int HISTORICAL_RECORD_LINES = 12;

// Visits the records in order and takes the first dated on or after `date`:
// a gap in the record takes the next recorded day. Lines 1 to 6 of every
// record visited, and 7 and 9 of the one taken, must be whole numbers, and
// its level 1 to 6; otherwise the read fails with RecordFault::BadField.
RecordVisitor historicalDayVisitor(const DayMonthYear& date, HistoricalDay& day);

// The file name of the year's record below the campaign data folder.
std::string historicalWeatherFileName(int year);

class HistoricalWeather {
public:
    HistoricalWeather(AppContext& context, WeatherWriters& writers) : m_context(context), m_writers(writers) {}

    // Looks up the campaign date (GYear, GMonth, GDay) and sets the day's
    // level, forecast, air activity, cover and sea state, then calls the
    // writer the option WeatherStatic chooses. The caller tests
    // GFlightsPossible and GDataFileError afterwards.
    void WeatherRead();

private:
    void callOffFlights(const HistoricalDay& day, std::string_view greeting);
    AppContext& m_context;
    WeatherWriters& m_writers;
};

} // namespace qel
