/*
 * Reads the active pilot's counters out of the pilot file and guards that file around a flight. A
 * read while a flight is busy first copies the file to the backup; otherwise the file's shape is
 * checked and, if damaged, repaired or restored. The text is then walked once: the pilot's header
 * is found, the lines of his block are kept by name, and they are converted and stored together or
 * not at all. The outcome travels in the shared state, GCFS3FileError for a file that cannot be
 * used and GCFS3PilotMissing for a pilot it does not hold.
 */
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
    // A set counter also picks the conversion: vb::CInt for a counter, vb::CDbl for a total or a
    // prestige figure.
    int Cfs3PilotStatistics::*counter;
    double Cfs3PilotStatistics::*total;
    double SharedState::*prestige;
};

using C = Cfs3PilotStatistics;
// The row index ties this table to KeptLines and to the converted values: numAirKills is row 8, so
// its line is kept[8] and its number values[8]. A new statistic needs the array size raised with
// it; a size larger than the list would add rows with an empty name and no destination.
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

using KeptLines = std::array<std::optional<std::string>, STATISTIC_VALUES.size()>;

// A read that went wrong: the player is told, and no flight goes on.
void processingError(AppContext& ctx) {
    ctx.ui.messageBox("CFS3 UnlimitedPilots.xml file processing error: " + unlimitedPilotsPath(ctx.state).string() +
                          " could not be read for pilot " + std::to_string(ctx.state.GCampaignPilotID) +
                          "; nothing was changed.",
                      BoxButtons::Ok, BoxIcon::Critical);
    ctx.state.GCFS3FileError = true;
}

// Raised in two cases: the closing line turns up inside the pilot's block, or PILOT_FILE_REACH
// lines were read without a decision.
void fileTooLarge(AppContext& ctx) {
    ctx.ui.messageBox("CFS3 UnlimitedPilots.xml file error - file is very large: " +
                          unlimitedPilotsPath(ctx.state).string() + "; nothing was changed.",
                      BoxButtons::Ok, BoxIcon::Critical);
    ctx.state.GCFS3FileError = true;
}

// The flag stays set after the return, which is what makes GetPilotUnlimStats stop before it reads
// a counter.
void integrityFailure(AppContext& ctx, const std::string& why) {
    ctx.state.GCFS3FileError = true;
    ctx.ui.messageBox("UnlimitedPilots.xml file processing error: " + why, BoxButtons::Ok, BoxIcon::Critical);
    ctx.log.error("UnlimitedPilots.xml file processing error cannot check or fix integrity! " + why);
}

// Converts every kept line before storing any, so a block with a missing or
// damaged value changes nothing.
bool storeValues(AppContext& ctx, const KeptLines& kept) {
    // Counters pass through double as well; a double holds every int exactly, so the cast back
    // below loses nothing.
    std::array<double, STATISTIC_VALUES.size()> values{};
    for (size_t k = 0; k < STATISTIC_VALUES.size(); ++k) {
        // Each row is required: one statistic absent from the block fails the whole read.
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
    // Nothing can fail from here on, so the counters and the prestige figures change together.
    SharedState& s = ctx.state;
    for (size_t k = 0; k < STATISTIC_VALUES.size(); ++k) {
        const StatisticValue& value = STATISTIC_VALUES[k];
        if (value.counter) s.cfs3PilotStatistics.*value.counter = static_cast<int>(values[k]);
        if (value.total) s.cfs3PilotStatistics.*value.total = values[k];
        if (value.prestige) s.*value.prestige = values[k];
    }
    return true;
}

// Copies the bytes as they are, without judging their shape. An unreadable file gives false before
// the old backup is touched.
bool takeBackup(AppContext& ctx) {
    auto bytes = readFileBytes(unlimitedPilotsPath(ctx.state));
    return bytes && writeFileAtomic(unlimitedPilotsBackupPath(ctx.state), *bytes);
}

} // namespace

void GetPilotUnlimStats(AppContext& ctx) {
    SharedState& s = ctx.state;
    // Cleared before any early return, so a pilot missing at an earlier read is not reported
    // again. GCFS3FileError is cleared in CheckUnlimIntegrity alone, so the busy branch leaves its
    // value as it was unless something fails.
    s.GCFS3PilotMissing = false;
    if (s.GFlightBusy) {
        // The backup replaces the old one only once it is whole.
        if (!takeBackup(ctx)) return processingError(ctx);
    } else {
        CheckUnlimIntegrity(ctx);
        if (s.GCFS3FileError) return;
    }

    // Read from disk only after the check, which may just have rewritten the file.
    auto lines = readTextLines(unlimitedPilotsPath(s));
    if (!lines) return processingError(ctx);
    bool headerSeen = false;
    size_t i = 0;
    // Caps the lines looked at. Both loops advance the same i, so a line taken as part of the
    // block is not looked at again outside it.
    const size_t reach = std::min(lines->size(), static_cast<size_t>(PILOT_FILE_REACH));
    while (i < reach) {
        const std::string& line = (*lines)[i++];
        // Only the first header with the pilot's number opens a block; a later one with the same
        // number is passed over.
        if (!headerSeen && isPilotHeader(line, s.GCampaignPilotID)) {
            headerSeen = true;
            KeptLines kept;
            for (int n = 0; n < PILOT_BLOCK_REACH && i < reach; ++n) {
                const std::string& blockLine = (*lines)[i++];
                // A name that occurs twice in the block keeps its last line.
                for (size_t k = 0; k < STATISTIC_VALUES.size(); ++k)
                    if (isValueLine(blockLine, STATISTIC_VALUES[k].name)) kept[k] = blockLine;
                // Whichever mark comes first ends the collecting, so values after the background
                // mark are not read.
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
        // The closing line outside a block means the list was read to its end. That is reported as
        // a missing pilot, not as a file error, so GCFS3FileError is not set here.
        if (line == PILOTS_CLOSING_LINE) {
            ctx.ui.messageBox("Pilot " + std::to_string(s.GCampaignPilotID) + " not found in CFS3's pilot file " +
                                  unlimitedPilotsPath(s).string() + "; his dossier, log and claims are kept as they are.",
                              BoxButtons::Ok, BoxIcon::Critical);
            s.GCFS3PilotMissing = true;
            return;
        }
    }
    // Tells the two ways of running out apart: with the full reach used the file counts as too
    // large, while a shorter file simply stopped without its closing line.
    if (reach == static_cast<size_t>(PILOT_FILE_REACH)) return fileTooLarge(ctx);
    processingError(ctx);
}

// Tries the mildest remedy first: a sound file is left alone, one that lost only its end gets its
// closing line back, and anything else is replaced by the backup if that is sound itself.
void CheckUnlimIntegrity(AppContext& ctx) {
    SharedState& s = ctx.state;
    const auto file = unlimitedPilotsPath(s);
    // The same bytes are judged here and written to the damaged copy below, so the copy is exactly
    // what was found damaged.
    auto bytes = readFileContents(file);
    if (!bytes) return integrityFailure(ctx, file.string() + " cannot be read (" + bytes.error().message + ").");
    // Readable so far. Each later failure goes through integrityFailure and sets the flag again,
    // so the successful returns leave it false.
    s.GCFS3FileError = false;

    auto lines = splitLines(*bytes);
    const PilotFileShape shape = pilotFileShape(lines);
    if (isSoundPilotFile(shape)) return;

    // The damaged file is kept before anything replaces it: it may hold
    // pilots that no backup has.
    ctx.log.warning("Unlim Pilot File corrupt - will attempt to fix.....");
    const auto kept = damagedCopyName(file);
    if (WriteResult copied = writeFileAtomic(kept, *bytes); !copied)
        return integrityFailure(ctx, file.string() + " is damaged, and no copy of it could be kept (" +
                                         copied.reason() + "); it was left as it is.");
    // The notice that follows only informs: its answer is not used, and the repair goes ahead
    // either way.
    ctx.log.warning("Damaged pilot file kept as " + kept.string());
    (void)ctx.ui.confirm("The CFS3 File: 'UnlimitedPilots.xml' is damaged - attempting to fix. A copy of it was kept as " +
                         kept.string());

    if (shape.opened && shape.blocksWhole) {
        // Only its end was lost: every pilot in it reads whole, so it is
        // repaired rather than traded for an older backup.
        lines.resize(shape.lastBlockEnd);
        lines.emplace_back(PILOTS_CLOSING_LINE);
        if (WriteResult written = writeTextLines(file, lines); !written)
            return integrityFailure(ctx, file.string() + " could not be repaired (" + written.reason() +
                                             "); it was left as it is, and a copy was kept as " + kept.string() + ".");
        ctx.log.warning("Fix Attempt Completed! Closing line restored, every pilot kept!");
        (void)ctx.ui.confirm("The CFS3 File: 'UnlimitedPilots.xml' was fixed: its closing line was restored and every "
                             "pilot in it kept. The damaged file was kept as " + kept.string());
        return;
    }

    // The backup must pass the same shape test before it may overwrite anything; its shape is
    // looked at only when it could be read.
    const auto backupFile = unlimitedPilotsBackupPath(s);
    auto backup = readFileContents(backupFile);
    if (!backup || !isSoundPilotFile(pilotFileShape(splitLines(*backup))))
        return integrityFailure(ctx, file.string() + " is damaged and its backup " + backupFile.string() +
                                         (backup ? " is damaged too" : " cannot be read") +
                                         "; the file was left as it is, and a copy was kept as " + kept.string() + ".");
    // The backup's bytes go in unchanged. Pilots added since it was taken are then found only in
    // the damaged copy.
    if (WriteResult written = writeFileAtomic(file, *backup); !written)
        return integrityFailure(ctx, file.string() + " could not be restored from its backup (" + written.reason() +
                                         "); it was left as it is, and a copy was kept as " + kept.string() + ".");
    ctx.log.warning("Fix Attempt Completed! Backup retrieved!");
    (void)ctx.ui.confirm("The CFS3 File: 'UnlimitedPilots.xml' was restored from its backup " + backupFile.string() +
                         ". The damaged file was kept as " + kept.string());
    s.GCFS3FileError = false;
}

} // namespace qel
