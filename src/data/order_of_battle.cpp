/*
 * Finds the order-of-battle record in force and turns it into the shared war, battle and activity
 * variables. GetOOB runs a scan whose callback skips records until one is dated past the campaign
 * date, and parseRecord turns that one into an OobRecord. Only after the scan has ended without a
 * fault does apply copy it into SharedState, so a bad record cannot leave the state half updated.
 * The activities also depend on GSquadronRegion, GPlayerNation and GFlightDensity as they stand at
 * the call.
 */
#include "data/order_of_battle.h"

#include "data/reader_support.h"
#include "data/record_fields.h"

#include "platform/runtime_log.h"
#include "platform/text_match.h"
#include "platform/ui.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <algorithm>
#include <array>
#include <optional>

namespace qel {

namespace {

constexpr int OOB_RECORD_LINES = 30;  // through the German attitude (29) and the "EOR"

// The activity lines of each sector: Allied first, German second.
struct SectorLines {
    const char* sector;
    size_t allied;
    size_t german;
};
constexpr std::array<SectorLines, 4> SECTORS{{
    {"Flanders", 8, 9},
    {"Marne", 10, 11},
    {"Verdun", 12, 13},
    {"Alsace", 14, 15},
}};

// Matches "none" anywhere in the text, so "None at present" counts too. An empty text does not
// match, so an empty battle key means a battle is on.
bool containsNone(std::string_view text) { return containsNoCase(text, "none"); }

// Today's record, parsed whole before anything is set.
struct OobRecord {
    std::array<int, 16> activity{};  // by line number, 8..15
    std::string airWarName;
    std::string battleName;
    std::string battleKey;
    bool battleOn = false;
    std::string battleRegion;
    std::string battleAttacker;
    std::string battleAlliedForces;
    std::string battleCentralForces;
    std::string battleSummary;
    int battleUpperHand = 0;
    int battleGas = 0;
    int alliedAttitude = 0;
    int germanAttitude = 0;
};

OobRecord parseRecord(const std::vector<std::string>& lines) {
    OobRecord r;
    for (int k = 8; k <= 15; ++k) r.activity[static_cast<size_t>(k)] = fieldInt(lines, k);
    r.airWarName = lines[16];
    r.battleName = lines[17];
    r.battleKey = lines[18];
    r.alliedAttitude = fieldInt(lines, 28);
    r.germanAttitude = fieldInt(lines, 29);
    r.battleOn = !containsNone(r.battleKey);
    if (r.battleOn) {
        r.battleRegion = lines[19];
        r.battleAttacker = lines[20];
        fieldInt(lines, 21);
        r.battleAlliedForces = lines[22];
        r.battleCentralForces = lines[23];
        r.battleSummary = lines[24];
        r.battleUpperHand = fieldInt(lines, 25);
        r.battleGas = fieldInt(lines, 26);
    }
    return r;
}

// activity / 10 x level, halves to even, at least 1.
int scaledActivity(int activity, int density) {
    // Activity 5 at density 5 is 2.5 and gives 2, while activity 7 is 3.5 and gives 4. A product
    // too large for 16 bits has no value and falls back to 1.
    auto value = vb::toInt16(static_cast<double>(activity) / 10.0 * density);
    return std::max(1, value.value_or(1));
}

void apply(SharedState& s, const OobRecord& r) {
    s.GAirWarName = r.airWarName;
    s.GBattleName = r.battleName;
    s.GBattleKey = r.battleKey;
    s.GAlliedAttitude = r.alliedAttitude;
    s.GGermanAttitude = r.germanAttitude;
    // Without a battle the last battle's details stay for the reports; GBattleOn tells.
    if (r.battleOn) {
        s.GBattleRegion = r.battleRegion;
        s.GBattleAttacker = r.battleAttacker;
        s.GBattleAlliedForces = r.battleAlliedForces;
        s.GBattleCentralForces = r.battleCentralForces;
        s.GBattleSummary = r.battleSummary;
        s.GBattleUpperHand = r.battleUpperHand;
        s.GBattleGas = r.battleGas;
    }
    s.GBattleOn = r.battleOn;
    s.GAirWarOn = !containsNone(r.airWarName);

    const std::string sector = sectorOfRegion(s.GSquadronRegion);
    auto lines = std::find_if(SECTORS.begin(), SECTORS.end(),
                              [&](const SectorLines& row) { return sector == row.sector; });
    // A squadron outside the four sectors carries on with the last activities read.
    if (lines != SECTORS.end()) {
        const int allied = r.activity[lines->allied];
        const int german = r.activity[lines->german];
        const bool germanPilot = s.GPlayerNation == "Germany";
        s.unscaledFriendlyAirActivity = germanPilot ? german : allied;
        s.unscaledEnemyAirActivity = germanPilot ? allied : german;
    }
    // Scaling starts from the unscaled values each time, so repeated calls do not compound, and a
    // squadron outside the sectors still follows a changed density.
    s.GEnemyAirActivity = scaledActivity(s.unscaledEnemyAirActivity, s.GFlightDensity);
    s.GFriendlyAirActivity = scaledActivity(s.unscaledFriendlyAirActivity, s.GFlightDensity);
}

void showOobError(AppContext& ctx, const std::string& path, const RecordFileScan& scan) {
    logReadFailure(ctx, path, scan);
    // Before the first record there is no record number to tell.
    const std::string number = scan.recordNumber > 0 ? std::to_string(scan.recordNumber) : std::string();
    ctx.ui.messageBox("OOB error!! Record num:" + number, BoxButtons::Ok, BoxIcon::Critical);
}

} // namespace

void GetOOB(AppContext& ctx) {
    SharedState& s = ctx.state;
    RecordFileRequest request;
    request.folder = s.GCampaignDataDir;
    request.name = ORDER_OF_BATTLE_FILE;
    request.enciphered = true;
    request.keySeed = ORDER_OF_BATTLE_SEED;
    request.eorCheck = EorCheck::EveryRecord;

    std::optional<OobRecord> today;
    RecordFileScan scan = scanRecordFileQuietly(ctx, request, [&](const std::vector<std::string>& lines, int) {
        for (int k = 1; k <= 3; ++k) fieldInt(lines, k);
        auto date = dateFromLines(lines, 4);
        if (!date) throw RecordFieldError("the date of the record is not three whole numbers");
        // With records for 1 and 15 March, a campaign date of 10 March takes the second; on 15
        // March itself the scan moves past it.
        if (!isAfterCampaignDate(s, *date)) return RecordStep::Next;
        today = parseRecord(lines);
        return RecordStep::Take;
    });
    if (scan.ok() && scan.found && scan.linesPerRecord < OOB_RECORD_LINES) {
        scan.fault = RecordFault::BadNumber;
        scan.detail = "a record has fewer lines than the attitudes need";
    }
    if (!scan.ok()) {
        showOobError(ctx, request.path(), scan);
        return;
    }
    if (!scan.found) {
        ctx.log.error("NO OOB data! " + request.path());
        ctx.ui.messageBox("NO OOB data! " + request.path(), BoxButtons::Ok, BoxIcon::Critical);
        ctx.ui.messageBox("OOB error!! Record num:" + std::to_string(scan.recordNumber), BoxButtons::Ok,
                          BoxIcon::Critical);
        return;
    }
    // The scan reports a find only when the callback returned Take, which follows the filling of
    // today, so there is a record here.
    apply(s, *today);
}

} // namespace qel
