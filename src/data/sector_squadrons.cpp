#include "data/sector_squadrons.h"

#include "data/reader_support.h"
#include "data/record_fields.h"
#include "data/squadron_period.h"

#include "data/counted_list_file.h"
#include "data/data_file_scan.h"
#include "platform/ui.h"
#include "platform/runtime_log.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <array>
#include <optional>
#include <string_view>
#include <tuple>

namespace qel {

namespace {

// What differs between the four lists.
struct SectorListRule {
    std::string_view role;                                 // middle part of the list file's name
    bool friendly;                                         // side from GPlayerNation, else from GEnemyCountry
    std::vector<std::string> MissionSetupState::*list;     // entries 1..100
    int MissionSetupState::*count;                         // 0..100
    std::string MissionSetupState::*workingName;           // the name being examined
    std::string_view errorText;
};

constexpr std::string_view FRIENDLY_ERROR = "Error resolving Friendly Squads in Player Region: ";
constexpr std::string_view ENEMY_ERROR = "Error resolving Enemy Squads in Player Region: ";

// clang-format off
const SectorListRule FRIENDLY_FIGHTERS{"Fighter", true,  &MissionSetupState::GFriendlyFighterSquads, &MissionSetupState::GFriendlyFighterSquadCount, &MissionSetupState::GFriendlySquadron, FRIENDLY_ERROR};
const SectorListRule FRIENDLY_BOMBERS {"Bomber",  true,  &MissionSetupState::GFriendlyBomberSquads,  &MissionSetupState::GFriendlyBomberSquadCount,  &MissionSetupState::GFriendlySquadron, FRIENDLY_ERROR};
const SectorListRule ENEMY_FIGHTERS   {"Fighter", false, &MissionSetupState::GEnemyFighterSquads,    &MissionSetupState::GEnemyFighterSquadCount,    &MissionSetupState::GEnemySquadron,    ENEMY_ERROR};
const SectorListRule ENEMY_BOMBERS    {"Bomber",  false, &MissionSetupState::GEnemyBomberSquads,     &MissionSetupState::GEnemyBomberSquadCount,     &MissionSetupState::GEnemySquadron,    ENEMY_ERROR};
// clang-format on

// A sector with fewer than four squadrons of a kind borrows from the next
// sector along the front, once; Flanders is the end of the chain.
std::optional<std::string> nextSector(const std::string& sector) {
    if (sector == "Alsace") return "Verdun";
    if (sector == "Verdun") return "Marne";
    if (sector == "Marne") return "Flanders";
    return std::nullopt;
}

// How many squadrons a sector must have before no fallback is made.
constexpr int FALLBACK_BELOW = 4;

using DayTriple = std::tuple<int, int, int>;  // year, month, day

DayTriple dayTriple(const PeriodDate& date) { return {date.year, date.month, date.day}; }

class SectorResolver {
public:
    SectorResolver(AppContext& ctx, const SectorListRule& rule) : m_ctx(ctx), m_s(ctx.state), m_rule(rule) {}

    void run() {
        m_sector = sectorOfRegion(m_s.GSquadronRegion);
        auto& list = m_s.*m_rule.list;
        list.assign(SECTOR_LIST_SIZE + 1, std::string());
        m_s.*m_rule.count = 0;

        const std::string& side = m_rule.friendly ? m_s.GPlayerNation : m_s.GEnemyCountry;
        const std::vector<std::string_view> nations =
            side == "Germany" ? std::vector<std::string_view>{"Germany"}
                              : std::vector<std::string_view>{"Britain", "France", "USA"};
        bool secondPass = false;
        for (;;) {
            for (std::string_view nation : nations)
                if (!passOverNation(nation)) return;
            if (m_s.*m_rule.count >= FALLBACK_BELOW || secondPass) return;
            // A sector outside the chain is not searched again: its squadrons
            // would only be listed twice.
            auto next = nextSector(m_sector);
            if (!next) return;
            m_sector = *next;
            secondPass = true;
        }
    }

private:
    // False when the operation has failed and reported.
    bool passOverNation(std::string_view nation) {
        const std::string listName = squadronListFileName(nation, m_rule.role);
        CountedList names = readCountedListFile(m_s.GCampaignDataDir, listName);
        if (names.fault == CountedListFault::Missing || names.fault == CountedListFault::BadCount) {
            fail(m_s.GCampaignDataDir + listName +
                 (names.fault == CountedListFault::Missing ? " cannot be opened" : " has no count line"));
            return false;
        }
        for (const std::string& name : names.items) {
            m_s.*m_rule.workingName = name;
            if (name.empty() || (m_rule.friendly && name == m_s.GPlayerSquadron)) continue;
            if (!examine(name)) return false;
        }
        if (names.fault == CountedListFault::Short) {
            fail(m_s.GCampaignDataDir + listName + " holds fewer names than its count");
            return false;
        }
        return true;
    }

    // Lists the squadron when its current period lies in the sector. False
    // when the operation has failed and reported.
    bool examine(const std::string& name) {
        // The report texts of the request are not used: a failure here has its own.
        const RecordFileRequest request = squadronPeriodRequest(m_s.GCampaignDataDir, name);
        m_lastSquadronPath = request.path();

        const DayTriple today{m_s.GYear, m_s.GMonth, m_s.GDay};
        bool inSector = false;
        RecordFileScan scan = scanRecordFileQuietly(m_ctx, request, [&](const std::vector<std::string>& lines, int r) {
            // Records that end after the region serve: the lists read no further.
            requireFields(lines, PERIOD_REGION);
            const SquadronPeriodLead period = parseSquadronPeriodLead(lines);
            m_s.GFlightRegion = period.region;
            if (r == 1 && dayTriple(period.firstDay) > today) return RecordStep::Take;  // not formed yet
            if (dayTriple(period.lastDay) <= today) return RecordStep::Next;           // a period ends on its last day
            inSector = period.region == m_sector;
            return RecordStep::Take;
        });
        if (!scan.ok()) {
            if (scan.fault == RecordFault::BadHeader) m_ctx.ui.messageBox("Decrypt error");
            if (scan.fault == RecordFault::BadEor) m_ctx.ui.messageBox("EOR error");
            fail(m_lastSquadronPath + ": " + scan.detail);
            return false;
        }
        if (!inSector) return true;
        int& count = m_s.*m_rule.count;
        if (count >= SECTOR_LIST_SIZE) {
            fail("more than " + std::to_string(SECTOR_LIST_SIZE) + " squadrons in the sector");
            return false;
        }
        (m_s.*m_rule.list)[static_cast<size_t>(++count)] = name;
        return true;
    }

    void fail(const std::string& why) {
        m_ctx.log.error(std::string(m_rule.errorText) + why);
        m_ctx.ui.messageBox(std::string(m_rule.errorText) + m_lastSquadronPath);
        m_s.GSquadResolveError = true;
    }

    AppContext& m_ctx;
    SharedState& m_s;
    const SectorListRule& m_rule;
    std::string m_sector;
    std::string m_lastSquadronPath;  // empty until a squadron file has been opened
};

} // namespace

void ResolveFriendlyFighters(AppContext& ctx) { SectorResolver(ctx, FRIENDLY_FIGHTERS).run(); }
void ResolveFriendlyBombers(AppContext& ctx) { SectorResolver(ctx, FRIENDLY_BOMBERS).run(); }
void ResolveEnemyFighters(AppContext& ctx) { SectorResolver(ctx, ENEMY_FIGHTERS).run(); }
void ResolveEnemyBombers(AppContext& ctx) { SectorResolver(ctx, ENEMY_BOMBERS).run(); }

} // namespace qel
