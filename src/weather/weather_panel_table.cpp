/*
 * Supplies the limits, counters and couplings by which WeatherPanel steps its boxes. The rows are
 * constant, but their member pointers lead into SharedState, so a step works on the live text and
 * the live counter through one row. A row is reached directly by its box, or by a search on season
 * and role.
 */
#include "weather_panel_table.h"

#include <cstddef>

namespace qel {

namespace {
using S = SharedState;
using B = StepBox;
using R = StepRole;
using Z = Season;
} // namespace

// The rows must stay in the order of StepBox, because stepBoxRow uses the enum value as index.
// Period boxes are blocked by the clear-day counter, durations by the front counter and thaws by
// the thaw counter. With SpDay at 6, the spring minimum is blocked at 7 (7 - 1) and the maximum at
// 8 (8 - 2). In each season the maximum's floor lies three above the minimum's. Duration and thaw
// rows name themselves as partner; the panel follows partner only for the period roles.
const std::array<StepBoxRow, 14> STEP_BOX_ROWS{{
    // row box                    season     role          name                    "U"                        "D"                          text                       floor cap counter      offset partner
    { 1, B::SpringFrontPeriodMin, Z::Spring, R::PeriodMin, "SpringFrontPeriodMin", "SpringFrontMinUp",     "SpringFrontMinDown",     &S::SpringFrontPeriodMin, 2, 10, &S::SpDay,    1, B::SpringFrontPeriodMax},
    { 2, B::SpringFrontPeriodMax, Z::Spring, R::PeriodMax, "SpringFrontPeriodMax", "SpringFrontMaxUp",     "SpringFrontMaxDown",     &S::SpringFrontPeriodMax, 5, 18, &S::SpDay,    2, B::SpringFrontPeriodMin},
    { 3, B::SummerFrontPeriodMin, Z::Summer, R::PeriodMin, "SummerFrontPeriodMin", "SummerFrontMinUp",     "SummerFrontMinDown",     &S::SummerFrontPeriodMin, 2, 10, &S::SDay,     1, B::SummerFrontPeriodMax},
    { 4, B::SummerFrontPeriodMax, Z::Summer, R::PeriodMax, "SummerFrontPeriodMax", "SummerFrontMaxUp",     "SummerFrontMaxDown",     &S::SummerFrontPeriodMax, 5, 18, &S::SDay,     2, B::SummerFrontPeriodMin},
    { 5, B::AutumnFrontPeriodMin, Z::Autumn, R::PeriodMin, "AutumnFrontPeriodMin", "AutumnFrontMinUp",     "AutumnFrontMinDown",     &S::AutumnFrontPeriodMin, 2, 10, &S::ADay,     1, B::AutumnFrontPeriodMax},
    { 6, B::AutumnFrontPeriodMax, Z::Autumn, R::PeriodMax, "AutumnFrontPeriodMax", "AutumnFrontMaxUp",     "AutumnFrontMaxDown",     &S::AutumnFrontPeriodMax, 5, 18, &S::ADay,     2, B::AutumnFrontPeriodMin},
    { 7, B::WinterFrontPeriodMin, Z::Winter, R::PeriodMin, "WinterFrontPeriodMin", "WinterFrontMinUp",     "WinterFrontMinDown",     &S::WinterFrontPeriodMin, 1, 10, &S::WDay,     1, B::WinterFrontPeriodMax},
    { 8, B::WinterFrontPeriodMax, Z::Winter, R::PeriodMax, "WinterFrontPeriodMax", "WinterFrontMaxUp",     "WinterFrontMaxDown",     &S::WinterFrontPeriodMax, 4, 18, &S::WDay,     2, B::WinterFrontPeriodMin},
    { 9, B::SpringFrontDuration,  Z::Spring, R::Duration,  "SpringFrontDuration",  "SpringDurationUp",     "SpringDurationDown",     &S::SpringFrontDuration,  1,  6, &S::SpFront,  1, B::SpringFrontDuration},
    {10, B::SummerFrontDuration,  Z::Summer, R::Duration,  "SummerFrontDuration",  "SummerDurationUp",     "SummerDurationDown",     &S::SummerFrontDuration,  1,  6, &S::SFront,   1, B::SummerFrontDuration},
    {11, B::AutumnFrontDuration,  Z::Autumn, R::Duration,  "AutumnFrontDuration",  "AutumnDurationUp",     "AutumnDurationDown",     &S::AutumnFrontDuration,  1,  7, &S::AFront,   1, B::AutumnFrontDuration},
    {12, B::WinterFrontDuration,  Z::Winter, R::Duration,  "WinterFrontDuration",  "WinterDurationUp",     "WinterDurationDown",     &S::WinterFrontDuration,  1,  7, &S::WFront,   1, B::WinterFrontDuration},
    {13, B::AutumnThawRate,       Z::Autumn, R::Thaw,      "AutumnThawRate",       "AutumnThawUp",         "AutumnThawDown",         &S::AutumnThawRate,       1,  5, &S::AThaw,    1, B::AutumnThawRate},
    {14, B::WinterThawRate,       Z::Winter, R::Thaw,      "WinterThawRate",       "WinterThawUp",         "WinterThawDown",         &S::WinterThawRate,       1,  7, &S::WThaw,    1, B::WinterThawRate},
}};

// The index is not checked, so the box must be one of the enumerators.
const StepBoxRow& stepBoxRow(StepBox box) { return STEP_BOX_ROWS[static_cast<std::size_t>(box)]; }

// A season and role pair occurs in at most one row, so the first match is the only one. Spring and
// Summer have no Thaw row, so callers must be ready for null there.
const StepBoxRow* stepBoxOf(Season season, StepRole role) {
    for (const StepBoxRow& row : STEP_BOX_ROWS)
        if (row.season == season && row.role == role) return &row;
    return nullptr;
}

} // namespace qel
