/*
 * Draws a random squadron for one side and leaves its name in GFriendlySquadron or GEnemySquadron.
 * The draw comes either from the sector lists already held in the shared state or from a nation's
 * squadron list file read on the spot. The four public functions only fix the side and the source;
 * the two helpers do the work. Names are counted from 1 in both sources, and an empty source gives
 * an empty name without an error.
 */
#include "data/squadron_pickers.h"

#include "data/counted_list_file.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "platform/runtime_log.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

// The role must be exactly "Fighter" or "Bomber"; with another text no list is chosen and the call
// ends in the error message.
void pickFromSectorList(AppContext& ctx, const std::string& role, bool friendly) {
    MissionSetupState& s = ctx.state;
    std::string& result = friendly ? s.GFriendlySquadron : s.GEnemySquadron;
    const std::vector<std::string>* list = nullptr;
    int count = 0;
    if (role == "Fighter") {
        list = friendly ? &s.GFriendlyFighterSquads : &s.GEnemyFighterSquads;
        count = friendly ? s.GFriendlyFighterSquadCount : s.GEnemyFighterSquadCount;
    } else if (role == "Bomber") {
        list = friendly ? &s.GFriendlyBomberSquads : &s.GEnemyBomberSquads;
        count = friendly ? s.GFriendlyBomberSquadCount : s.GEnemyBomberSquadCount;
    }
    // Entry 0 is not used, so a list with n names needs n + 1 elements and the count must stay
    // below the size. A negative or too large count is treated as an error rather than drawn from.
    if (list != nullptr && count >= 0 && count < static_cast<int>(list->size())) {
        // No squadron in the sector is a normal state, so the name is cleared without a message.
        if (count == 0) {
            result.clear();
            return;
        }
        // With 5 squadrons a draw of 0.5 gives floor(2.5) + 1 = 3. The limit in the next line
        // matters only if the draw reaches 1.0, which would give 6.
        const int index = static_cast<int>(std::floor(static_cast<double>(ctx.random.Rnd()) * count)) + 1;
        result = (*list)[static_cast<size_t>(std::min(index, count))];
        return;
    }
    // Clears the name before reporting, so that the squadron of an earlier draw is not taken for
    // the result of this one.
    result.clear();
    const std::string text = friendly ? "Campaign Manager : Error Selecting Friendly Squadron"
                                      : "Campaign Manager : Error Selecting Enemy Squadron";
    ctx.ui.messageBox(text, BoxButtons::Ok, BoxIcon::Critical);
    ctx.log.warning(text);
}

// Reads the list anew on each call, for the player's nation or the enemy country. When the read
// fails, the squadron chosen earlier stays in place.
void pickFromListFile(AppContext& ctx, const std::string& role, bool friendly) {
    SharedState& s = ctx.state;
    const SquadronList names =
        readSquadronList(s.GCampaignDataDir, friendly ? s.GPlayerNation : s.GEnemyCountry, role);

    // Stored as read, so a failed read leaves the names before the failure.
    auto& buffer = s.GSquadronListBuffer;
    // Copying starts at element 1, so the drawn number can serve as the index directly.
    std::copy(names.names.begin(), names.names.end(), buffer.begin() + 1);

    // A negative count is reported as a failure at record 0; otherwise failedAt decides, and a
    // negative value there means the list was read to its end.
    const int failedAt = names.count < 0 ? 0 : names.failedAt;
    if (failedAt >= 0) {
        ctx.log.error("Squadron list " + names.path + " cannot be read (record " + std::to_string(failedAt) + ")");
        ctx.ui.messageBox("Campaign Manager : Squadrons File Error Record Number " + std::to_string(failedAt),
                          BoxButtons::Ok, BoxIcon::Critical);
        ctx.ui.messageBox(names.path + " Total Records: " + names.countText);
        return;
    }
    std::string& result = friendly ? s.GFriendlySquadron : s.GEnemySquadron;
    // An empty list names no squadron; the buffer's first entry may still
    // hold a name from another nation's list.
    if (names.count == 0) {
        result.clear();
        return;
    }
    // Same range as the sector draw, with the 1 added before rounding down: 4 names and a draw of
    // 0.99 give floor(4.96) = 4.
    const int index = static_cast<int>(std::floor(1.0 + static_cast<double>(ctx.random.Rnd()) * names.count));
    result = buffer[static_cast<size_t>(std::min(index, names.count))];
}

} // namespace

// The last argument picks the side: true reads and writes the friendly fields, false the enemy
// ones.
void PickFriendlySquadron(AppContext& ctx, const std::string& role) { pickFromSectorList(ctx, role, true); }
void PickEnemySquadron(AppContext& ctx, const std::string& role) { pickFromSectorList(ctx, role, false); }
void PickFriendlySquadronFromFile(AppContext& ctx, const std::string& role) { pickFromListFile(ctx, role, true); }
void PickEnemySquadronFromFile(AppContext& ctx, const std::string& role) { pickFromListFile(ctx, role, false); }

} // namespace qel
