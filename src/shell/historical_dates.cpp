/*
 * Compares the campaign date with the armistice and picks the quick combat aircraft from a small
 * table, both on SharedState. CheckHistoricalDates sets GWarOver before it shows the page, so a
 * page that fails cannot undo the verdict.
 */
#include "historical_dates.h"

#include "platform/ui.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <array>
#include <exception>
#include <string>

namespace qel {

namespace {

constexpr int ARMISTICE_YEAR = 1918;
constexpr int ARMISTICE_MONTH = 11;
constexpr int ARMISTICE_DAY = 11;

// A smaller unit counts only when the larger ones are equal: 10 November 1918 is before, 1 January
// 1919 is not, although its month is smaller.
bool isBeforeArmistice(const SharedState& s) {
    if (s.GYear != ARMISTICE_YEAR) return s.GYear < ARMISTICE_YEAR;
    if (s.GMonth != ARMISTICE_MONTH) return s.GMonth < ARMISTICE_MONTH;
    return s.GDay < ARMISTICE_DAY;
}

struct QuickCombatCraft {
    const char* nation;  // "" matches every nation not listed before it
    const char* enemyCraft;
    const char* enemyBomberModel;
    const char* bomberEscortModel;
};

// The row with the empty nation must stay last: the search stops at the first match, so rows after
// it would never be reached.
constexpr std::array<QuickCombatCraft, 2> QUICK_COMBAT_CRAFT{{
    {"Germany", "SE5a Hispano-Suiza", "RE_QC1", "Alb_DIII_early_QC1"},
    {"",        "Albatros DIII",      "hannover_QC1", "Se5a_QC1"},
}};

} // namespace

void CheckHistoricalDates(AppContext& context) {
    SharedState& s = context.state;
    s.GWarOver = false;
    if (isBeforeArmistice(s)) return;
    s.GPageClosed = false;
    s.GWarOver = true;
    try {
        InformationPage page;
        page.mode = PageMode::Picture;
        page.text1 = s.GPlayerRank + " " + s.GPlayerFirstName + " " + s.GPlayerLastName +
                     " the War has Ended 11th November 1918 - Armistice has been signed!\r\n"
                     "Enlist or Select another Pilot!";
        s.GPageTitle = s.GPlayerNation == "Germany" ? "JAGDSTAFFEL DEBRIEF" : "SQUADRON DEBRIEF";
        page.heading = s.GPageTitle;
        page.picture = "Armistice";
        context.ui.informationPage(page);
    } catch (const std::exception&) {
        // The war stays over; only the date is left as it was.
        context.ui.messageBox("HistoricalDatesError!", BoxButtons::Ok, BoxIcon::Critical);
        return;
    }
    // Reached only when the page raised no exception. A date of 3 December 1918 goes back to 11
    // November, which still counts as over at the next check.
    s.GYear = ARMISTICE_YEAR;
    s.GMonth = ARMISTICE_MONTH;
    s.GDay = ARMISTICE_DAY;
}

void QCCraftSetup(SharedState& state) {
    for (const QuickCombatCraft& row : QUICK_COMBAT_CRAFT) {
        if (*row.nation != '\0' && state.GPlayerNation != row.nation) continue;
        state.GEnemyCraft = row.enemyCraft;
        state.GQCEnemyBomberModel = row.enemyBomberModel;
        state.GQCBomberEscortModel = row.bomberEscortModel;
        return;
    }
}

} // namespace qel
