/*
 * Keeps the front model's constant tables and the lookups that read them, while everything that
 * changes stays in SharedState. A season word becomes a Season, which indexes SEASON_ROWS, and the
 * member pointers of that row lead to the season's own counters and texts, so the same code can
 * serve all four seasons. Parameter texts become numbers through the settings table, which
 * supplies the fallback. For cover, a phase selects the row, the season selects the autumn or
 * winter half, and the rate selects the column.
 */
#include "seasonal_front_table.h"

#include "data/record_fields.h"
#include "shell/settings_table.h"
#include "state/vb.h"

#include <cmath>

namespace qel {

namespace {
using S = SharedState;
using C = Cover;
using P = CoverPhase;
}

namespace {

// Compares member pointers, so it finds the setting by which field it is, not by what the field
// holds. The form is tested first, and the result is null when no text setting uses the field.
const SettingKey* settingOf(std::string SharedState::*text) {
    for (const SettingKey& row : SETTINGS_KEYS)
        if (row.form == SettingForm::Text && row.text == text) return &row;
    return nullptr;
}

} // namespace

PanelNumber panelNumber(const SharedState& state, std::string SharedState::*text) {
    PanelNumber n;
    const SettingKey* row = settingOf(text);
    n.key = row ? row->key : std::string_view("a weather parameter");
    n.defaultText = row ? row->defaultText : std::string_view("1");
    if (auto number = wholeNumber(state.*text)) {
        n.value = *number;
        return n;
    }
    // The default goes through the same parser, with 1 as the last resort. A field without a
    // settings row that holds "4.5" thus gives value 1, default text "1" and isDefault true.
    n.isDefault = true;
    n.value = wholeNumber(n.defaultText).value_or(1);
    return n;
}

void resetSeasonState(SharedState& s) {
    for (const SeasonRow& x : SEASON_ROWS) {
        s.*x.day = 0;
        s.*x.frontDay = 0;
        s.*x.front = 0;
        s.*x.precip = false;
        // Spring and Summer carry null thaw pointers, and applying a null member pointer is
        // undefined behaviour, so both are tested first.
        if (x.thaw) s.*x.thaw = 0;
        if (x.thawing) s.*x.thawing = false;
    }
}

// seasonRow indexes this array by the enum value, so the rows must stay in the order of Season.
const std::array<SeasonRow, 4> SEASON_ROWS{{
    {1, Season::Spring, &S::SpDay, &S::SpFrontDay, &S::SpFront, &S::SpPrecip, nullptr, nullptr,
        &S::SpringFrontPeriodMin, &S::SpringFrontPeriodMax, &S::SpringFrontDuration, nullptr, nullptr, 4},
    {2, Season::Summer, &S::SDay, &S::SFrontDay, &S::SFront, &S::SPrecip, nullptr, nullptr,
        &S::SummerFrontPeriodMin, &S::SummerFrontPeriodMax, &S::SummerFrontDuration, nullptr, nullptr, 4},
    {3, Season::Autumn, &S::ADay, &S::AFrontDay, &S::AFront, &S::APrecip, &S::AThaw, &S::AThawing,
        &S::AutumnFrontPeriodMin, &S::AutumnFrontPeriodMax, &S::AutumnFrontDuration, &S::AutumnPrecipRate,
        &S::AutumnThawRate, 3},
    {4, Season::Winter, &S::WDay, &S::WFrontDay, &S::WFront, &S::WPrecip, &S::WThaw, &S::WThawing,
        &S::WinterFrontPeriodMin, &S::WinterFrontPeriodMax, &S::WinterFrontDuration, &S::WinterPrecipRate,
        &S::WinterThawRate, 4},
}};

// Columns as Winter Low, Med, High, then Autumn Low, Med, High.
const std::array<PhaseCoverRow, 6> PHASE_COVER_ROWS{{
    {1, P::ClearDay,        {C::Winter,         C::Winter,         C::Winter},         {C::Autumn, C::Autumn,     C::Autumn}},
    {2, P::FrontBeforeHalf, {C::Winter,         C::WinterLight,    C::WinterMedFront}, {C::Autumn, C::AutumnSnow, C::AutumnSnow}},
    {3, P::FrontFromHalf,   {C::WinterLight,    C::WinterMedFront, C::WinterFull},     {C::AutumnSnow, C::AutumnSnow, C::AutumnSnow}},
    {4, P::ThawBeforeHalf,  {C::WinterLight,    C::WinterMedThaw,  C::WinterFull},     {C::Autumn, C::AutumnSnow, C::AutumnSnow}},
    {5, P::ThawFromHalf,    {C::Winter,         C::WinterLight,    C::WinterMedThaw},  {C::Autumn, C::Autumn,     C::AutumnSnow}},
    {6, P::ThawEnds,        {C::Winter,         C::Winter,         C::Winter},         {C::Autumn, C::Autumn,     C::Autumn}},
}};

Season seasonOf(std::string_view seasonWord) {
    if (seasonWord == "Spring") return Season::Spring;
    if (seasonWord == "Summer") return Season::Summer;
    if (seasonWord == "Autumn") return Season::Autumn;
    return Season::Winter;
}

const SeasonRow& seasonRow(Season season) { return SEASON_ROWS[static_cast<std::size_t>(season)]; }

// Dividing by 2.0 keeps the half for the rounding: length 3 gives 1.5, rounded to 2, plus one is
// 3, and length 5 gives 2.5, rounded to 2, also 3.
int halfOf(int length) { return static_cast<int>(vb::roundHalfEven(length / 2.0)) + 1; }

PrecipRate precipRateOf(std::string_view text) {
    if (text == "High") return PrecipRate::High;
    if (text == "Med") return PrecipRate::Med;
    return PrecipRate::Low;
}

Cover phaseCover(Season season, CoverPhase phase, PrecipRate rate) {
    for (const PhaseCoverRow& row : PHASE_COVER_ROWS) {
        if (row.phase != phase) continue;
        const auto& column = season == Season::Autumn ? row.autumn : row.winter;
        // The rate's enum value is the column index, so Low, Med, High must keep that order.
        // Winter at FrontFromHalf and Med reads column 1, WinterMedFront.
        return column[static_cast<std::size_t>(rate)];
    }
    // Each of the six phases has a row, so this is reached only by a value outside the enum.
    return season == Season::Autumn ? Cover::Autumn : Cover::Winter;
}

} // namespace qel
