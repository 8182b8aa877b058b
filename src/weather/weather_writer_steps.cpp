/*
 * Covers the work around choosing a flight's weather: setting the sky flags, copying the sea
 * textures, closing a set-up and composing the statistics text. The functions do not call one
 * another and meet only in SharedState. GHeavySky ties two of them by order: setTimeOfDay clears
 * it and finishWeatherSetUp may raise it, so the finish has to come later.
 */
#include "weather/weather_writer_steps.h"

#include "platform/ui.h"
#include "platform/win_path.h"
#include "shell/settings_section.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/side_page.h"
#include "weather/seasonal_cover_table.h"

#include <system_error>

namespace qel {

namespace {

// The quick combat's time of day, GQCTODType 0..4.
enum QuickCombatTime { QC_DAWN = 0, QC_DUSK = 3, QC_NIGHT = 4 };

constexpr const char* CRLF = "\r\n";

} // namespace

void setTimeOfDay(SharedState& s) {
    s.GTimeOfDayDay = true;
    s.GTimeOfDayDawn = s.GTimeOfDayDusk = s.GTimeOfDayNight = false;
    s.GHeavySky = false;
    // Stays null when day holds, as for quick-combat types 1 and 2 or a campaign hour of 15. An
    // autumn hour of 7 is below 8 and gives dawn, 16 gives dusk; night is reached only in quick
    // combat.
    bool* other = nullptr;
    if (s.GCFS3QCMode) {
        if (s.GQCTODType == QC_DAWN) other = &s.GTimeOfDayDawn;
        if (s.GQCTODType == QC_DUSK) other = &s.GTimeOfDayDusk;
        if (s.GQCTODType == QC_NIGHT) other = &s.GTimeOfDayNight;
    } else {
        // Summer light comes earlier.
        const int firstDayHour = s.GSeason == "Spring" || s.GSeason == "Summer" ? 6 : 8;
        if (s.GHour < firstDayHour) other = &s.GTimeOfDayDawn;
        if (s.GHour > 15) other = &s.GTimeOfDayDusk;
    }
    if (other) {
        *other = true;
        s.GTimeOfDayDay = false;
    }
}

bool copySeaTextures(const SharedState& s, std::string_view seaSet) {
    const auto from = WinPath::resolve(WinPath::native(s.GScenerySourceDir), "Sea\\" + std::string(seaSet));
    const auto to = WinPath::resolve(WinPath::native(s.GInstallDir), "effects\\fxtextures");
    if (!from || !to) return false;
    std::error_code ec;
    // This overload reports a file-system failure through ec instead of throwing; the copies below
    // decide the result.
    std::filesystem::create_directories(*to, ec);
    // The && stops at the first failure, so no text file is copied once the textures have failed.
    return WinPath::copyMatching(*from, "*.dds", *to) && WinPath::copyMatching(*from, "*.txt", *to);
}

void finishWeatherSetUp(AppContext& context) {
    SharedState& s = context.state;
    // Stored before the save, so that the saved settings can carry the new day.
    s.CampaignDayLast = s.GDay;
    Save_Settings(context);
    if (s.GLighting == "Heavy" || s.GLighting == "Overcast") s.GHeavySky = true;
}

std::string weatherCoverText(const SharedState& s) {
    std::string text;
    auto line = [&](const std::string& part) { text += part + CRLF; };
    // The first matching row wins; with no match the text simply starts at the fronts.
    for (const CoverRow& row : COVER_ROWS) {
        if (row.type == s.SeasonalCoverType) {
            line(std::string(row.name));
            break;
        }
    }
    if (s.WPrecip) line(" Front: Snowing");
    if (s.APrecip) line(" Front: Sleet");
    if (s.SPrecip) line(" Front: Raining");
    if (s.SpPrecip) line(" Front: Raining");
    auto number = [](int n) { return std::to_string(n); };
    if (s.GSeason == "Winter") {
        line(" WinterDay: " + number(s.WDay));
        line(" WinterThaw: " + number(s.WThaw));
        line(" WinterFront: " + number(s.WFront));
        line(" WinterFrontLastDay: " + number(s.WFrontDay));
    } else if (s.GSeason == "Spring") {
        line(" SpringDay: " + number(s.SpDay));
        line(" SpringFront: " + number(s.SpFront));
    } else if (s.GSeason == "Summer") {
        line(" SummerDay: " + number(s.SDay));
        line(" SummerFront: " + number(s.SFront));
    } else if (s.GSeason == "Autumn") {
        line(" AutumnDay: " + number(s.ADay));
        line(" AutumnThaw: " + number(s.AThaw));
        line(" AutumnFront: " + number(s.AFront));
        line(" AutumnFrontLastDay: " + number(s.AFrontDay));
    }
    return text;
}

void showWeatherStatistics(AppContext& context, std::string text) {
    showSidePage(context, "WEATHER STATISTICS", "WETTERREPORT", "Weather", std::move(text));
}

} // namespace qel
