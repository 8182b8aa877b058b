/*
 * Sets a flight's weather from the record of the campaign year. WeatherRead resets the day's
 * state, scans the year's file with a visitor that fills one HistoricalDay, and copies that day
 * into the shared state. It then settles cancellation, cover, announcement and sea state in that
 * order, since later steps override or depend on earlier ones, and finally calls the weather
 * writer. A failed read ends early, with GDataFileError set and no writer called.
 */
#include "weather/historical_weather.h"

#include "data/record_fields.h"
#include "data/record_file_read.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/text_match.h"
#include "platform/ui.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/side_page.h"
#include "state/vb.h"
#include "weather/forecast_texts_table.h"
#include "weather/historical_cover_table.h"
#include "weather/weather_writers.h"

#include <tuple>

namespace qel {

namespace {

constexpr std::string_view NOTICE = "Checking Historical Weather....";
constexpr std::string_view CALLED_OFF =
    "Unfortunately the weather is poor and all operations for today have been called off - ALL FLIGHTS FOR TODAY "
    "ARE CANCELLED!!";

int wholeNumber(const std::vector<std::string>& lines, int line, int r) {
    auto value = qel::wholeNumber(lines.at(static_cast<size_t>(line)));
    if (!value)
        throw RecordFieldError("line " + std::to_string(line) + " of record " + std::to_string(r) +
                               " is not a whole number");
    return *value;
}

// Compares year first, then month, then day, so 30 April comes before 1 May of the same year
// although its day is larger.
bool isBefore(const DayMonthYear& a, const DayMonthYear& b) {
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

// The season's words after the precipitation of a day without flights.
std::string_view precipitationSentence(std::string_view season) {
    // Each text starts with a blank because it is appended directly to the precipitation word. An
    // unknown season adds nothing.
    if (season == "Autumn") return " precipitation can be expected";
    if (season == "Spring" || season == "Summer") return " rain can be expected";
    if (season == "Winter") return " snowfalls can be expected";
    return {};
}

bool isNoForecast(std::string_view text) { return text == "none" || text == "None" || text == "NONE"; }

} // namespace

std::string historicalWeatherFileName(int year) {
    return "Weather\\QELHistoricalWeather" + std::to_string(year) + ".txt";
}

// The date is copied into the visitor but the day is held by reference, so the HistoricalDay must
// outlive the scan.
RecordVisitor historicalDayVisitor(const DayMonthYear& date, HistoricalDay& day) {
    return [date, &day](const std::vector<std::string>& lines, int r) {
        // Read for the check alone: a bad number throws, and the values are dropped.
        for (int line = 1; line <= 6; ++line) wholeNumber(lines, line, r);
        const DayMonthYear recorded{wholeNumber(lines, 4, r), wholeNumber(lines, 5, r), wholeNumber(lines, 6, r)};
        // The first day not before the date wins, so the records must be in ascending order. With
        // days 8, 9 and 12 recorded, a campaign date of the 10th takes the 12th.
        if (isBefore(recorded, date)) return RecordStep::Next;
        day.date = recorded;
        day.level = wholeNumber(lines, 7, r);
        if (day.level < 1 || day.level > 6)
            throw RecordFieldError("the weather level of record " + std::to_string(r) + " is " +
                                   std::to_string(day.level) + ", not 1 to 6");
        // These plain indexes have no bounds check; they rest on the minimum line count that
        // WeatherRead puts in the request.
        day.forecast = lines[8];
        day.airFactor = wholeNumber(lines, 9, r);
        day.precipitation = lines[10];
        day.snowWord = lines[11];
        return RecordStep::Take;
    };
}

void HistoricalWeather::WeatherRead() {
    SharedState& s = m_context.state;
    m_context.ui.notice(NOTICE);
    m_context.clock.processEvents();

    s.GLighting = "Normal";
    s.GFlightsPossible = true;
    s.SeasonalCoverType = 0;
    const ForecastPhrases phrases = forecastPhrases(s.GPlayerNation);
    s.GForecastPending = false;
    // setHistoricalCover can only set a front flag, so one left from an earlier day must be
    // cleared here.
    s.APrecip = s.SPrecip = s.SpPrecip = s.WPrecip = false;

    RecordFileRequest request;
    request.folder = s.GCampaignDataDir;
    request.name = historicalWeatherFileName(s.GYear);
    request.eorCheck = EorCheck::EveryRecord;
    request.minLinesPerRecord = HISTORICAL_RECORD_LINES;
    HistoricalDay day;
    const RecordFileScan scan =
        scanRecordFileQuietly(m_context, request, historicalDayVisitor({s.GDay, s.GMonth, s.GYear}, day));
    // A scan can succeed and still take no day, for example when the campaign date lies after the
    // last record of the year's file. Both cases count as a data file error.
    if (!scan.ok() || !scan.found) {
        s.GDataFileError = true;
        RecordFileScan logged = scan;
        if (logged.ok()) logged.detail = "no record on or after the campaign date";
        logReadFailure(m_context, request.path(), logged);
        m_context.ui.messageBox("Historical Weather Data File Error EOR Check = " + scan.lastEorLine +
                                    " Record Number " + std::to_string(scan.recordNumber),
                                BoxButtons::Ok, BoxIcon::Critical);
        m_context.ui.messageBox(request.path() + " Total Records: " + scan.countText + " Lines Per Record: " +
                                scan.linesPerRecordText + " Try reinstalling QEL to remove this error!");
        // The same air factor the front model gives for levels below 4. WeatherLevel keeps its
        // earlier value on this path.
        s.GWeatherAirFactor = 2;
        // The notice would otherwise stay over the screen that called.
        m_context.ui.closeNotice();
        return;
    }

    s.WeatherLevel = day.level;
    s.GForecastText = day.forecast;
    s.GWeatherAirFactor = day.airFactor;
    if (day.airFactor == 0) s.GFlightsPossible = false;
    s.GForecastPending = !isNoForecast(s.GForecastText);

    if (!s.GFlightsPossible) {
        // Rnd lies from 0 up to but not including 1, so the result is 1 to 5: a draw of 0.5 gives
        // 3.5, cut to 3.
        const int greeting = vb::Int(5 * static_cast<double>(m_context.random.Rnd()) + 1);
        // Must run after GForecastPending is set above: it clears the flag again, so the
        // announcement branch below leaves the cancellation text alone.
        callOffFlights(day, phrases.greetings.at(static_cast<size_t>(greeting - 1)));
    }

    setHistoricalCover(s, historicalCoverRow(seasonOf(s.GSeason), day.snowWord), s.WeatherLevel);
    // The front model takes its level from here when the day lock is on.
    s.AIWeatherOptionLast = s.WeatherLevel;

    // Quick flights have no briefing to announce a forecast at.
    if (s.GForecastPending && !s.GCFS3QCMode && !s.GSingleMissionMode) {
        const int greeting = vb::Int(5 * static_cast<double>(m_context.random.Rnd()) + 1);
        const int signOff = vb::Int(5 * static_cast<double>(m_context.random.Rnd()) + 1);
        s.GForecastText = metOfficeForecast(phrases, greeting, s.GForecastText, signOff);
    } else {
        s.GForecastPending = false;
    }

    applyQuickFlightSnow(s);
    // Levels 5 and 6 replace the drawn 1 to 3 with 4, but the random number is used up all the
    // same.
    s.Seastate = vb::Int(3 * static_cast<double>(m_context.random.Rnd()) + 1);
    if (s.WeatherLevel > 4) s.Seastate = 4;

    writeFlightWeather(s, m_writers);
    m_context.ui.closeNotice();
}

void HistoricalWeather::callOffFlights(const HistoricalDay& day, std::string_view greeting) {
    SharedState& s = m_context.state;
    s.GForecastText = std::string(greeting) + std::string(MET_OFFICE_WORDS) + std::string(CALLED_OFF) + ".";
    // Matches "none" anywhere in the text and in any case, unlike the forecast test with its three
    // spellings. In winter, "Light" adds " Light snowfalls can be expected".
    if (!containsNoCase(day.precipitation, "none")) {
        const std::string_view sentence = precipitationSentence(s.GSeason);
        s.GForecastText += " " + day.precipitation + std::string(sentence);
    }
    s.GForecastPending = false;
    showSidePage(m_context, "WEATHER BRIEF: All Flights Cancelled!!", "WETTERSCHRIFTSATZ: All Flights Cancelled!! ",
                 "Weather", s.GForecastText);
}

} // namespace qel
