/*
 * Picks at random the places that flights are sent to, each from a text file whose name is put
 * together from a country, a kind and a region. ChooseTarget settles the player's objective from
 * values already in the brief, while PickFriendlyTarget and PickEnemyTarget share pickOtherTarget,
 * which settles side and kind first and moves on to other kinds when a file is empty. Both paths
 * go through pickFromTargetFile, whose outcomes keep an empty file apart from a failed one.
 * Results land in the brief and, for the player, in GTargetName.
 */
#include "data/mission_targets.h"

#include "data/record_fields.h"

#include "data/data_file_scan.h"
#include "data/mission_brief_state.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "platform/runtime_log.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace qel {

namespace {

constexpr std::string_view TARGET_ERROR = "Mission Target File Error EOR Check = ";
constexpr std::string_view ENEMY_TARGET_ERROR = "Mission Enemy Target File Error EOR Check = ";

// Picks of the objective that may land on the squadron's own airfield before
// the file is taken as offering no target.
constexpr int MAX_HOME_FIELD_PICKS = 100;

// Target kinds of another flight by the draw k (1..4; 1 and 4 half as likely as 2 and 3).
struct TargetKindRow {
    int k;
    std::string_view friendlyFlight;
    std::string_view friendlyBomber;
    std::string_view enemyFlight;
    std::string_view enemyBomber;
};
// clang-format off
constexpr std::array<TargetKindRow, 4> TARGET_KINDS{{
    {1, "FrontSectors", "Railyards",    "FrontSectors", "Railyards"},
    {2, "Troops",       "Towns",        "Airfields",    "Towns"},
    {3, "ObsBalloons",  "Troops",       "ObsBalloons",  "Airfields"},
    {4, "FrontSectors", "FrontSectors", "Airfields",    "Airfields"},
}};
// clang-format on

std::string_view kindFor(int k, bool friendly, bool bomber) {
    for (const TargetKindRow& row : TARGET_KINDS)
        if (row.k == k) return friendly ? (bomber ? row.friendlyBomber : row.friendlyFlight)
                                        : (bomber ? row.enemyBomber : row.enemyFlight);
    // Reached only for a k outside 1..4; the caller would then build a file name with no kind in
    // it.
    return {};
}

// A kind without targets hands on to the next, at most three times; the
// fourth empty file ends the search.
constexpr int MAX_KIND_FALLBACKS = 3;
// Here s is the number of the fallback, counted from 1, not the kind that was empty. A bomber
// whose Railyards file is empty goes on to FrontSectors (1), Troops (2) and Towns (3).
std::string_view fallbackKind(int s, bool bomber) {
    switch (s) {
    case 1: return bomber ? "FrontSectors" : "ObsBalloons";
    case 2: return bomber ? "Troops" : "ObsBalloons";
    default: return bomber ? "Towns" : "Troops";
    }
}

// Towns and Airfields hand on to nothing, so outside England an empty file of either kind ends the
// search even with fallbacks left.
bool hasKindFallback(std::string_view kind) {
    return kind == "FrontSectors" || kind == "Troops" || kind == "ObsBalloons" || kind == "Railyards";
}

// Target files carry "Flanders" in their names where the state says "North"; other regions go into
// the name unchanged.
std::string regionWord(const std::string& region) { return region == "North" ? std::string("Flanders") : region; }

// Failed means the user has already been told and the search must stop; Empty leaves the caller
// free to try another file or give the target up.
enum class PickOutcome { Picked, Empty, Failed };

struct TargetPick {
    PickOutcome outcome = PickOutcome::Failed;
    std::string name;       // record line 1
    std::string id;         // record line 2
    std::string latitude;   // record line 3
    std::string longitude;  // record line 4
};

// One record at random from the target file `fileName`. Reports a failure
// with `errorText` and RecordEndLine and sets GMissionCreationError; an empty
// file is no failure. A missing file is a failure, not an empty one.
TargetPick pickFromTargetFile(AppContext& ctx, MissionBriefState& brief, const std::string& fileName,
                              std::string_view errorText) {
    SharedState& s = ctx.state;
    RecordFileRequest request;
    request.folder = s.GCampaignDataDir;
    request.name = fileName;
    request.eorCheck = EorCheck::EveryRecord;

    TargetPick pick;
    // The box shows RecordEndLine as it stands at this moment, so the scan below has to update it
    // before calling this.
    auto fail = [&](const std::string& why) {
        ctx.log.error("Target file " + request.path() + ": " + why);
        ctx.ui.messageBox(std::string(errorText) + brief.RecordEndLine, BoxButtons::Ok, BoxIcon::Critical);
        s.GMissionCreationError = true;
        pick.outcome = PickOutcome::Failed;
        return pick;
    };

    auto bytes = readDataFileBytes(request.folder, request.name);
    if (!bytes) return fail("the file cannot be opened");
    const PlainRecordHead head = readPlainRecordHead(*bytes);
    if (!head.count || *head.count < 0) return fail("the record count is not a number in range");
    // Settled before the draw, which needs at least one record to choose from.
    if (*head.count == 0) {
        pick.outcome = PickOutcome::Empty;
        return pick;
    }
    ctx.random.Randomize();
    // The cap keeps p on an existing record. A p beyond the last one would match nothing in the
    // scan, and the pick would go out with empty fields.
    const int p = std::min(ctx.random.draw(*head.count), *head.count);
    const size_t l = static_cast<size_t>(head.linesPerRecord.value_or(0));
    // Records before the pick are read (and checked) too; those after it never are.
    RecordFileScan scan = scanDataFile(ctx, request, *bytes, [&](const std::vector<std::string>& lines, int r) {
        // Lines are counted from 1, so the index l is the record's last line. It is kept for each
        // record visited, not just the picked one, so that a later message can show it.
        brief.RecordEndLine = lines[l];
        if (r != p) return RecordStep::Next;
        requireFields(lines, 4);
        pick.name = lines[1];
        pick.id = lines[2];
        pick.latitude = lines[3];
        pick.longitude = lines[4];
        return RecordStep::Take;
    });
    if (!scan.ok()) {
        // For a bad record end the message must show the line that failed the check, not the one
        // the visitor stored last.
        if (scan.fault == RecordFault::BadEor) brief.RecordEndLine = scan.lastEorLine;
        return fail(scan.detail);
    }
    pick.outcome = PickOutcome::Picked;
    return pick;
}

// The result fields of one of the other flights.
struct OtherTarget {
    std::string& name;
    std::string& latitude;
    std::string& longitude;
    bool& noTarget;
    bool& attacking;
    bool& defending;
};

void pickOtherTarget(AppContext& ctx, MissionBriefState& brief, const std::string& role, bool friendly) {
    SharedState& s = ctx.state;
    // The references bind to fields of the brief, so the same code serves both sides and each
    // write to out changes the brief at once.
    OtherTarget out = friendly ? OtherTarget{brief.FriendlyTargetName, brief.FriendlyTargetLatitude,
                                             brief.FriendlyTargetLongitude, brief.FriendlyNoTarget,
                                             brief.FriendlyAttacking, brief.FriendlyDefending}
                               : OtherTarget{brief.EnemyTargetName, brief.EnemyTargetLatitude,
                                             brief.EnemyTargetLongitude, brief.EnemyNoTarget,
                                             brief.EnemyAttacking, brief.EnemyDefending};
    out.noTarget = out.attacking = out.defending = false;
    const std::string region = regionWord(s.GFlightRegion);
    const bool bomber = role == "Bomber";
    // A friendly flight over England only ever defends it.
    const bool england = friendly && s.GFlightRegion == "England";
    const std::string& ownSide = friendly ? s.GPlayerSide : s.GEnemyCountry;
    const std::string& otherSide = friendly ? s.GEnemyCountry : s.GPlayerSide;

    std::string country;
    std::string kind;
    if (england) {
        out.defending = true;
        country = s.GPlayerSide;
        // The rounded draw gives 1, 2 or 3. Only the middle value means Towns, and it covers half
        // the range, so both kinds are equally likely.
        kind = vb::CInt(2.0 * ctx.random.Rnd()) + 1 == 2 ? "Towns" : "Airfields";
    } else {
        // Rounding makes r run from 1 to 101. It exceeds 60 once Rnd reaches about 0.595, so
        // roughly four flights in ten defend.
        const int r = vb::CInt(ctx.random.Rnd() * 100.0) + 1;
        if (r > 60) {
            out.defending = true;
            country = ownSide;
        } else {
            out.attacking = true;
            country = otherSide;
        }
        kind = kindFor(vb::CInt(ctx.random.Rnd() * 3.0) + 1, friendly, false);
        // A bomber's target lies on the other side whatever r gave, and its kind is drawn afresh
        // from the bomber column.
        if (bomber) {
            out.attacking = true;
            country = otherSide;
            kind = kindFor(vb::CInt(ctx.random.Rnd() * 3.0) + 1, friendly, true);
        }
    }

    const std::string_view errorText = friendly ? TARGET_ERROR : ENEMY_TARGET_ERROR;
    int fallbacks = 0;
    bool swapped = false;
    for (;;) {
        TargetPick pick = pickFromTargetFile(ctx, brief, country + kind + region + ".txt", errorText);
        // The no-target flag is still false here, so a failed file shows only through
        // GMissionCreationError, not as a flight without a target.
        if (pick.outcome == PickOutcome::Failed) return;
        if (pick.outcome == PickOutcome::Picked) {
            out.name = pick.name;
            out.latitude = pick.latitude;
            out.longitude = pick.longitude;
            return;
        }
        if (england && (kind == "Airfields" || kind == "Towns")) {
            // Once both England files have been found empty there is nothing to defend.
            if (swapped) {
                out.noTarget = true;
                return;
            }
            // The kind changes once at most: with Towns empty, Airfields is tried, and if that is
            // empty too the flag above ends the loop.
            swapped = true;
            kind = kind == "Airfields" ? "Towns" : "Airfields";
            continue;
        }
        // Set before the test so that leaving the loop here reports no target; it is taken back
        // below when another kind is still to be tried.
        out.noTarget = true;
        if (!hasKindFallback(kind) || ++fallbacks > MAX_KIND_FALLBACKS) return;
        out.noTarget = false;
        kind = fallbackKind(fallbacks, bomber);
    }
}

} // namespace

// Relies on TargetSide, TargetKind and MissionRole, which ChooseMissionType fills, and on the
// allegiance lists and side, so those must be in place first.
void ChooseTarget(AppContext& ctx, MissionBriefState& brief) {
    SharedState& s = ctx.state;
    brief.NoTargetMission = false;
    brief.NoTargetFound = false;
    s.GTargetName.clear();

    // A transfer flight heads for its new airfield, so no target file is read and the side is not
    // looked at.
    if (s.GTransferFlight) {
        s.GTargetName = brief.NewFieldName;
        brief.TargetLatitude = brief.NewFieldLat;
        brief.TargetLongitude = brief.NewFieldLon;
        return;
    }

    // Only the leading country of each side names target files.
    auto lead = [](const std::vector<std::string>& list) { return list.empty() ? std::string() : list.front(); };
    // With a friendly target EnemyLeadCountry receives the leading country of the player's own
    // side, despite its name, because it only serves to name the file.
    const bool friendlyTarget = brief.TargetSide == "Friendly";
    if (s.GAllegianceSide == 1) {
        brief.EnemyLeadCountry = lead(friendlyTarget ? s.GAllegianceList1 : s.GAllegianceList0);
    } else if (s.GAllegianceSide == 0) {
        brief.EnemyLeadCountry = lead(friendlyTarget ? s.GAllegianceList0 : s.GAllegianceList1);
    } else {
        // Without a side no target file can be named: the mission cannot be built.
        ctx.log.error("Allegiance side " + std::to_string(s.GAllegianceSide) + " is unknown; no target chosen");
        ctx.ui.messageBox("Fatal Error: Allegiance Unknown", BoxButtons::Ok, BoxIcon::Critical);
        s.GMissionCreationError = true;
        return;
    }

    std::string region = s.GSquadronRegion;
    // Home defence replaces both the country and the region. A home-defence squadron in "North"
    // still ends up with "Britain", the kind and "Flanders", since the next test overrides the
    // region again.
    if (brief.MissionRole == "HomeDefence") {
        brief.EnemyLeadCountry = "Britain";
        region = "England";
    }
    // "North" is Flanders, also for home defence.
    if (s.GSquadronRegion == "North") region = "Flanders";

    // Tested after EnemyLeadCountry is set, so a mission without a target still leaves that value
    // up to date.
    if (brief.TargetKind == "None" || brief.TargetKind == "none") {
        brief.NoTargetMission = true;
        return;
    }

    const std::string& kind = brief.AlternativeTargetChosen ? brief.AlternativeTargetKind : brief.TargetKind;
    const std::string fileName = brief.EnemyLeadCountry + kind + region + ".txt";
    for (int picks = 1;; ++picks) {
        TargetPick pick = pickFromTargetFile(ctx, brief, fileName, TARGET_ERROR);
        if (pick.outcome == PickOutcome::Failed) return;
        if (pick.outcome == PickOutcome::Empty) {
            brief.NoTargetFound = true;
            return;
        }
        s.GTargetName = pick.name;
        brief.TargetId = pick.id;
        brief.TargetLatitude = pick.latitude;
        brief.TargetLongitude = pick.longitude;
        // A target that is the squadron's own airfield is drawn again, which reads the file anew.
        // The 100th such pick gives up, otherwise a file listing just that field would loop for
        // ever.
        if (brief.TargetId != s.GHomeFieldKey) return;
        if (picks >= MAX_HOME_FIELD_PICKS) {
            ctx.log.warning("Target file " + s.GCampaignDataDir + fileName +
                            " offers only the squadron's own airfield; another mission type is tried");
            // The name of the home field was stored above and must not remain as the objective.
            s.GTargetName.clear();
            brief.NoTargetFound = true;
            return;
        }
    }
}

void PickFriendlyTarget(AppContext& ctx, MissionBriefState& brief, const std::string& role) {
    pickOtherTarget(ctx, brief, role, true);
}

void PickEnemyTarget(AppContext& ctx, MissionBriefState& brief, const std::string& role) {
    pickOtherTarget(ctx, brief, role, false);
}

} // namespace qel
