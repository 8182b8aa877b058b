#include "seasonal_front_model.h"

#include "platform/clock.h"
#include "platform/random.h"
#include "platform/runtime_log.h"
#include "platform/settings_store.h"
#include "platform/ui.h"
#include "shell/settings_section.h"
#include "shell/settings_table.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"
#include "weather/forecast_texts_table.h"
#include "weather/seasonal_cover_table.h"
#include "weather/seasonal_front_table.h"
#include "weather/weather_writers.h"

#include <cmath>
#include <optional>

namespace qel {

const std::array<std::string_view, 25> DAILY_SETTINGS_KEYS{
    "WDay", "WFront", "WThaw", "WFrontDay", "WThawing", "WPrecip", "WeatherRandomNumber", "CampaignDayLast",
    "ADay", "AFront", "AThaw", "AFrontDay", "AThawing", "APrecip", "SDay", "SFront", "SFrontDay", "SPrecip",
    "SpDay", "SpFront", "SpFrontDay", "SpPrecip", "AIWeatherOptionLast", "AISeasonOptionLast", "Seastate",
};

struct SeasonalFrontModel::Parameters {
    int periodMin = 0, periodMax = 0;  // clear days before a front
    int duration = 0, frontHalf = 0;   // generations of a front; from frontHalf on it eases
    int thawLength = 0, thawHalf = 0;  // generations of a thaw (autumn, winter)
    PrecipRate rate = PrecipRate::Low;
};

int SeasonalFrontModel::below(int n) { return vb::Int(n * static_cast<double>(m_context.random.Rnd())); }

int SeasonalFrontModel::parameter(std::string SharedState::*text) {
    const PanelNumber n = panelNumber(m_context.state, text);
    if (n.isDefault)
        m_context.log.warning("Weather: " + std::string(n.key) + " holds \"" + m_context.state.*text +
                              "\", not a whole number; using " + std::string(n.defaultText));
    return n.value;
}

SeasonalFrontModel::Parameters SeasonalFrontModel::readParameters(const SeasonRow& x) {
    Parameters p;
    p.periodMin = parameter(x.periodMin);
    p.periodMax = parameter(x.periodMax);
    p.duration = parameter(x.duration);
    p.frontHalf = halfOf(p.duration);
    if (x.thawLength) {
        p.thawLength = parameter(x.thawLength);
        p.thawHalf = halfOf(p.thawLength);
    }
    if (x.precipRate) p.rate = precipRateOf(m_context.state.*x.precipRate);
    return p;
}

void SeasonalFrontModel::WeatherGen() {
    SharedState& s = m_context.state;
    m_context.ui.notice("Checking Weather....");
    m_context.clock.processEvents();

    s.GLighting = "Normal";
    s.GFlightsPossible = true;
    const SeasonRow& season = seasonRow(seasonOf(s.GSeason));
    const Parameters p = readParameters(season);
    s.GForecastPending = false;

    // A second flight on the same campaign day keeps the day's weather.
    const bool locked = s.DayLock == "Day Lock On" && s.GDay == s.CampaignDayLast;
    if (locked) s.WeatherLevel = s.AIWeatherOptionLast;

    runSeason(season, p, locked);
    finish();
}

void SeasonalFrontModel::runSeason(const SeasonRow& x, const Parameters& p, bool locked) {
    SharedState& s = m_context.state;
    int& day = s.*x.day;
    int& frontDay = s.*x.frontDay;
    int& front = s.*x.front;
    bool& precip = s.*x.precip;
    const bool snowy = x.thaw != nullptr;  // autumn and winter: snow cover and a thaw
    const SeasonSentenceRow& sentences = SEASON_SENTENCES[static_cast<std::size_t>(x.season)];
    auto cover = [&](CoverPhase phase) { setCover(s, phaseCover(x.season, phase, p.rate)); };
    auto announce = [&](std::string_view sentence) {
        s.GForecastText = std::string(sentence);
        s.GForecastPending = true;
    };

    // Entry. The other seasons' fronts are over; the rest of their state
    // waits for their turn next year.
    for (const SeasonRow& other : SEASON_ROWS)
        if (&other != &x) s.*other.precip = false;
    // A front that the last season change cut off left its counter behind:
    // it would shorten the next front and, in autumn and winter, keep any new
    // front from being drawn until the weather is reset.
    if (!precip) front = 0;
    if (x.season == Season::Spring) setCover(s, Cover::Spring);
    if (x.season == Season::Summer) setCover(s, Cover::Summer);

    // A clear day; the last three before the front worsen.
    if (!precip) {
        if (!locked) ++day;
        if (snowy) cover(CoverPhase::ClearDay);
        if (locked) return;
        m_context.random.Randomize();
        s.WeatherLevel = 1 + below(3);
        if (day == frontDay - 3) s.WeatherLevel = 3;
        if (day == frontDay - 2) {
            s.WeatherLevel = x.warningLevel + below(2);
            announce(sentences.beforeFront);
        }
        if (day == frontDay - 1) s.WeatherLevel = 5;
    }

    // The first clear day draws the day of the next front.
    if (day == 1 && (!snowy || front == 0)) {
        m_context.random.Randomize();
        frontDay = vb::Int(p.periodMin + (p.periodMax - p.periodMin + 1) * static_cast<double>(m_context.random.Rnd()));
    }

    if (day == frontDay && !precip) {
        precip = true;
        if (snowy) {
            s.*x.thawing = false;
            s.*x.thaw = 0;
        }
        announce(sentences.frontBegins);
    }

    if (precip) {
        ++front;
        day = 0;
        frontDay = 0;
        s.WeatherLevel = 6;
        if (snowy) cover(CoverPhase::FrontBeforeHalf);
        if (front >= p.frontHalf) {
            if (snowy) cover(CoverPhase::FrontFromHalf);
            if (locked) return;
            m_context.random.Randomize();
            s.WeatherLevel = 5 + below(2);
        }
        // The day lock keeps a front going: its end is not tested.
        if (locked) return;
    }

    // A counter beyond its length (after the day lock held the test back, or
    // from a stored length lowered below it) ends its front or thaw as well.
    if (front > 0 && front >= p.duration) {
        precip = false;
        front = 0;
        if (snowy) {
            s.*x.thawing = true;
            s.WeatherLevel = 3 + below(2);
        } else {
            s.WeatherLevel = 3;
        }
        announce(sentences.frontEnds);
    }
    if (!snowy) return;

    int& thaw = s.*x.thaw;
    if (s.*x.thawing) {
        precip = false;
        ++thaw;
        front = 0;
        cover(CoverPhase::ThawBeforeHalf);
        if (thaw >= p.thawHalf) cover(CoverPhase::ThawFromHalf);
    }
    if (thaw > 0 && thaw >= p.thawLength) {
        s.*x.thawing = false;
        thaw = 0;
        cover(CoverPhase::ThawEnds);
    }
}

void SeasonalFrontModel::finish() {
    SharedState& s = m_context.state;
    s.AIWeatherOptionLast = s.WeatherLevel;
    s.GWeatherAirFactor = s.WeatherLevel < 4 ? 2 : 1;

    // Quick flights have no briefing to announce a forecast at; only the
    // last turn of the weather set in this generation is announced.
    if (s.GForecastPending && !s.GCFS3QCMode && !s.GSingleMissionMode) {
        const int greeting = 1 + below(5);
        const int signOff = 1 + below(5);
        s.GForecastText = metOfficeForecast(forecastPhrases(s.GPlayerNation), greeting, s.GForecastText, signOff);
    } else {
        s.GForecastPending = false;
    }

    applyQuickFlightSnow(s);

    s.Seastate = 1 + below(3);
    if (s.WeatherLevel > 4) s.Seastate = 4;

    // A clear-day counter beyond its front day (a state restored from the
    // store) would never meet it; counting starts again.
    for (const SeasonRow& x : SEASON_ROWS)
        if (s.*x.day > s.*x.frontDay) s.*x.day = 0;

    writeFlightWeather(s, m_writers);
    m_context.ui.closeNotice();
}

bool SeasonalFrontModel::Save_Daily_Settings() {
    m_context.settings.beginBatch();
    std::string refused;
    const bool written = writeSettingsKeys(m_context, DAILY_SETTINGS_KEYS, &refused);
    const bool stored = m_context.settings.endBatch();
    if (written && stored) return true;
    m_context.log.error("Settings: the settings store could not keep the weather state" +
                        (refused.empty() ? std::string() : " (" + refused + ")"));
    return false;
}

void SeasonalFrontModel::WeatherResetNow() { resetSeasonState(m_context.state); }

} // namespace qel
