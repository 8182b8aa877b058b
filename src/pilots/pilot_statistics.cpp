#include "pilots/pilot_statistics.h"

#include "pilots/pilot_paths.h"
#include "pilots/unlimited_pilots.h"

#include "platform/text_file.h"
#include "platform/ui.h"
#include "platform/runtime_log.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <algorithm>
#include <array>
#include <optional>

namespace qel {

namespace {

// The values read from the pilot's block, in the order they are converted.
// Exactly one destination is set: a 16-bit counter, a double total or a
// prestige figure of the shared state.
struct StatisticValue {
    std::string_view name;
    int Cfs3PilotStatistics::*counter;
    double Cfs3PilotStatistics::*total;
    double SharedState::*prestige;
};

using C = Cfs3PilotStatistics;
constexpr std::array<StatisticValue, 17> STATISTIC_VALUES{{
    {"numRoundsFired",             nullptr,                         &C::numRoundsFired,  nullptr},
    {"numRoundsHit",               nullptr,                         &C::numRoundsHit,    nullptr},
    {"numBombsDropped",            nullptr,                         &C::numBombsDropped, nullptr},
    {"numBombsHit",                nullptr,                         &C::numBombsHit,     nullptr},
    {"numRocketsFired",            nullptr,                         &C::numRocketsFired, nullptr},
    {"numRocketsHit",              nullptr,                         &C::numRocketsHit,   nullptr},
    {"numTotalPrestigePoints",     nullptr,                         nullptr,             &SharedState::GTotalPrestigePoints},
    {"numPrestigePoints",          nullptr,                         nullptr,             &SharedState::GPrestigePoints},
    {"numAirKills",                &C::numAirKills,                 nullptr,             nullptr},
    {"numGroundKills",             &C::numGroundKills,              nullptr,             nullptr},
    {"numShipKills",               &C::numShipKills,                nullptr,             nullptr},
    {"numMissionsFlown",           &C::numMissionsFlown,            nullptr,             nullptr},
    {"numSuccessfulMissionsFlown", &C::numSuccessfulMissionsFlown,  nullptr,             nullptr},
    {"numCrashes",                 &C::numCrashes,                  nullptr,             nullptr},
    {"numBailOuts",                &C::numBailOuts,                 nullptr,             nullptr},
    {"numDeaths",                  &C::numDeaths,                   nullptr,             nullptr},
    {"bCaptured",                  &C::bCaptured,                   nullptr,             nullptr},
}};
constexpr int EMPTY_LINES_OF_A_DAMAGED_FILE = 500;

using KeptLines = std::array<std::optional<std::string>, STATISTIC_VALUES.size()>;

// A read that went wrong: the player is told, and no flight goes on.
void processingError(AppContext& ctx) {
    ctx.ui.messageBox("CFS3 UnlimitedPilots.xml file processing error - try resetting CFS3 in workshops",
                      BoxButtons::Ok, BoxIcon::Critical);
    ctx.state.GCFS3FileError = true;
}

void fileTooLarge(AppContext& ctx) {
    ctx.ui.messageBox("CFS3 UnlimitedPilots.xml file error - file is very large - try resetting CFS3 in workshops",
                      BoxButtons::Ok, BoxIcon::Critical);
    ctx.state.GCFS3FileError = true;
}

void integrityFailure(AppContext& ctx) {
    ctx.state.GCFS3FileError = true;
    ctx.ui.messageBox("UnlimitedPilots.xml file processing error file is missing: cannot check or fix integrity - "
                      "Try resetting CFS3 in workshops",
                      BoxButtons::Ok, BoxIcon::Critical);
    ctx.log.error("UnlimitedPilots.xml file processing error cannot check or fix integrity!");
}

// Converts every kept line before storing any, so a block with a missing or
// damaged value changes nothing.
bool storeValues(AppContext& ctx, const KeptLines& kept) {
    std::array<double, STATISTIC_VALUES.size()> values{};
    for (size_t k = 0; k < STATISTIC_VALUES.size(); ++k) {
        if (!kept[k]) return false;
        auto text = valueText(*kept[k]);
        if (!text) return false;
        if (STATISTIC_VALUES[k].counter) {
            auto v = vb::CInt(*text);
            if (!v) return false;
            values[k] = *v;
        } else {
            auto v = vb::CDbl(*text);
            if (!v) return false;
            values[k] = *v;
        }
    }
    SharedState& s = ctx.state;
    for (size_t k = 0; k < STATISTIC_VALUES.size(); ++k) {
        const StatisticValue& value = STATISTIC_VALUES[k];
        if (value.counter) s.cfs3PilotStatistics.*value.counter = static_cast<int>(values[k]);
        if (value.total) s.cfs3PilotStatistics.*value.total = values[k];
        if (value.prestige) s.*value.prestige = values[k];
    }
    return true;
}

bool takeBackup(AppContext& ctx) {
    auto bytes = readFileBytes(unlimitedPilotsPath(ctx.state));
    return bytes && writeFileAtomic(unlimitedPilotsBackupPath(ctx.state), *bytes);
}

} // namespace

void GetPilotUnlimStats(AppContext& ctx) {
    SharedState& s = ctx.state;
    s.GCFS3PilotMissing = false;
    if (s.GFlightBusy) {
        // The backup replaces the old one only once it is whole.
        if (!takeBackup(ctx)) return processingError(ctx);
    } else {
        CheckUnlimIntegrity(ctx);
        if (s.GCFS3FileError) return;
    }

    auto lines = readTextLines(unlimitedPilotsPath(s));
    if (!lines) return processingError(ctx);
    bool headerSeen = false;
    size_t i = 0;
    const size_t reach = std::min(lines->size(), static_cast<size_t>(PILOT_FILE_REACH));
    while (i < reach) {
        const std::string& line = (*lines)[i++];
        if (!headerSeen && isPilotHeader(line, s.GCampaignPilotID)) {
            headerSeen = true;
            KeptLines kept;
            for (int n = 0; n < PILOT_BLOCK_REACH && i < reach; ++n) {
                const std::string& blockLine = (*lines)[i++];
                for (size_t k = 0; k < STATISTIC_VALUES.size(); ++k)
                    if (isValueLine(blockLine, STATISTIC_VALUES[k].name)) kept[k] = blockLine;
                if (blockLine.find(PILOT_BACKGROUND) != std::string::npos ||
                    blockLine.find(PILOT_BLOCK_END) != std::string::npos) {
                    if (!storeValues(ctx, kept)) processingError(ctx);
                    return;
                }
                if (blockLine == PILOTS_CLOSING_LINE) return fileTooLarge(ctx);
            }
            // A block without its end within reach is not used; the lines
            // after it are read as lines outside any block.
            continue;
        }
        if (line == PILOTS_CLOSING_LINE) {
            ctx.ui.messageBox("Pilot not nound in CFS3 Uisel.xml File, delete current Pilot and enlist a new one,  or "
                              "try deleting all the pilots in workshops!",
                              BoxButtons::Ok, BoxIcon::Critical);
            s.GCFS3PilotMissing = true;
            return;
        }
    }
    if (reach == static_cast<size_t>(PILOT_FILE_REACH)) return fileTooLarge(ctx);
    processingError(ctx);
}

void CheckUnlimIntegrity(AppContext& ctx) {
    SharedState& s = ctx.state;
    const auto file = unlimitedPilotsPath(s);
    auto bytes = readFileBytes(file);
    if (!bytes) return integrityFailure(ctx);
    s.GCFS3FileError = false;

    const auto lines = splitLines(*bytes);
    bool sound = false;
    int emptyLines = 0;
    for (size_t i = 0; i < lines.size() && i < static_cast<size_t>(PILOT_FILE_REACH); ++i) {
        if (lines[i].find(PILOTS_CLOSING_LINE) != std::string::npos) {
            sound = true;
            break;
        }
        if (lines[i].empty() && ++emptyLines > EMPTY_LINES_OF_A_DAMAGED_FILE) break;
    }
    if (sound) return;

    ctx.log.warning("Unlim Pilot File corrupt - will attempt to fix from backup.....");
    // The player is only told; either answer goes on with the repair.
    (void)ctx.ui.confirm("The CFS3 File: 'Unlimimtedpilots.xml' is corrupt - attempting to fix. If you still have "
                         "problems then press the Reset CFS3 button in workshops!");
    auto backup = readFileBytes(unlimitedPilotsBackupPath(s));
    if (!backup || !writeFileAtomic(file, *backup)) return integrityFailure(ctx);
    ctx.log.warning("Fix Attempt Completed! Backup retrieved!");
    (void)ctx.ui.confirm("The CFS3 File: 'Unlimimtedpilots.xml' was fixed. If you still have problems then press the "
                         "Reset CFS3 button in workshops!");
    s.GCFS3FileError = false;
}

} // namespace qel
