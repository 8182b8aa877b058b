#pragma once
// The parameter boxes of the weather panel as data: each box's step buttons,
// its floor and cap, and the counter of the running model that blocks its
// "D" button. The two front-period boxes of a season are coupled.

#include "state/shared_state.h"
#include "weather/seasonal_front_table.h"

#include <array>
#include <string_view>

namespace qel {

enum class StepBox {
    SpringFrontPeriodMin, SpringFrontPeriodMax, SummerFrontPeriodMin, SummerFrontPeriodMax,
    AutumnFrontPeriodMin, AutumnFrontPeriodMax, WinterFrontPeriodMin, WinterFrontPeriodMax,
    SpringFrontDuration, SummerFrontDuration, AutumnFrontDuration, WinterFrontDuration,
    AutumnThawRate, WinterThawRate,
};

// What a box is in its season's row of the panel.
enum class StepRole {
    PeriodMin,  // fewest clear days before a front; "U" may push the maximum up
    PeriodMax,  // most clear days; "D" may pull the minimum down
    Duration,
    Thaw,
};

struct StepBoxRow {
    int row;                          // 1-based, in the order of StepBox
    StepBox box;
    Season season;
    StepRole role;
    std::string_view name;            // the box's control name, also its settings key
    std::string_view upButton;        // the "U" button's name; its handler is the name and "_Click"
    std::string_view downButton;      // the "D" button's name
    std::string SharedState::*text;   // the box's text: a whole number
    int floor;                        // "D" never goes below
    int cap;                          // "U" never goes above
    // "D" does nothing while the box less `blockOffset` equals this counter
    // of the running model: the model is already that far into the period.
    int SharedState::*counter;
    int blockOffset;
    StepBox partner;                  // PeriodMin and PeriodMax: the season's other period box
};

extern const std::array<StepBoxRow, 14> STEP_BOX_ROWS;

const StepBoxRow& stepBoxRow(StepBox box);

// The boxes of a season's row, in the panel's column order; nullptr where the
// season has no such box.
const StepBoxRow* stepBoxOf(Season season, StepRole role);

} // namespace qel
