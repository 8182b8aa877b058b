/*
 * Takes the date's own war period unless a look-ahead row covers it: 30 May 1916 gives "1916+6",
 * 29 May keeps its own.
 */
#include "campaign/posting_period_table.h"

#include "data/war_period.h"

namespace qel {

std::optional<PostingPeriod> postingPeriod(int day, int month, int year) {
    auto own = periodFolder(year, month);
    if (!own) return std::nullopt;
    PostingPeriod period{*own, false};
    for (const LookAheadRow& row : LOOK_AHEAD_DAYS) {
        if (row.year == year && row.month == month && day >= row.fromDay) period = {row.folder, true};
    }
    return period;
}

} // namespace qel
