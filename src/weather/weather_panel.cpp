/*
 * Steps the weather panel's parameter boxes and forces or clears fronts, acting directly on the
 * shared state. A step reads the box's text as a number, holds it to the row's limits and writes
 * it back as text. Coupled period boxes step each other.
 */
#include "weather_panel.h"

#include "platform/ui.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <algorithm>
#include <string>

namespace qel {

// A text that is no whole number reads as its default, so a step starts from there.
int WeatherPanel::value(const StepBoxRow& row) const { return panelNumber(m_context.state, row.text).value; }

void WeatherPanel::setValue(const StepBoxRow& row, int value) { m_context.state.*row.text = std::to_string(value); }

void WeatherPanel::stepUp(StepBox box) {
    const StepBoxRow& row = stepBoxRow(box);
    const int own = value(row);
    if (row.role != StepRole::PeriodMin) return setValue(row, std::min(own + 1, row.cap));
    const StepBoxRow& max = stepBoxRow(row.partner);
    if (value(max) - 2 == own && value(max) == max.cap) return;
    setValue(row, std::min(own + 1, row.cap));
    // With 4 and 7, the minimum becomes 5 and the maximum follows to 8. The nested call returns at
    // its role test, so it goes no deeper.
    if (value(max) - 2 == value(row)) stepUp(max.box);
}

void WeatherPanel::stepDown(StepBox box) {
    const StepBoxRow& row = stepBoxRow(box);
    const int own = value(row);
    if (own - row.blockOffset == m_context.state.*row.counter) return;
    if (row.role != StepRole::PeriodMax) return setValue(row, std::max(own - 1, row.floor));
    const StepBoxRow& min = stepBoxRow(row.partner);
    if (value(min) + 2 == own && value(min) == min.floor) return;
    setValue(row, std::max(own - 1, row.floor));
    if (value(min) + 2 == value(row)) stepDown(min.box);
}

void WeatherPanel::MakeFront_Click() {
    SharedState& s = m_context.state;
    Ui& ui = m_context.ui;
    const SeasonRow& season = seasonRow(seasonOf(s.GSeason));
    if (s.*season.precip) {
        ui.message(" Front is already here!");
        return;
    }
    if (!ui.confirm("Make a Weather Front??")) return;
    // The model draws a new front day only while the counter is 1, so from 2
    // on the forced day stands: one more clear generation, then the front.
    if (s.*season.day <= 1) s.*season.day = 2;
    // A counter of 0 has become 2, giving front day 4; a counter of 5 gives 7.
    s.*season.frontDay = s.*season.day + 2;
    ui.message("Front is building and poor weather can be expected in a day or so");
}

void WeatherPanel::WeatherReset_Click() {
    resetSeasonState(m_context.state);
    m_context.ui.message("Weather System Reset!");
}

} // namespace qel
