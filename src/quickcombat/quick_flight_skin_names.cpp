/*
 * Turns an aircraft variant into the name of the texture that a quick flight's skin replaces.
 * quickTextureStem applies the flights' stem rules, with two results changed for one column, and
 * quickTextureName adds the suffix unless the stem is exempt.
 */
#include "quickcombat/quick_flight_skin_names.h"

#include "campaign/skin_name_tables.h"
#include "data/squadron_period.h"
#include "enemy/flight_skins.h"
#include "platform/text_match.h"

#include <array>
#include <vector>

namespace qel {

namespace {

struct StemRowChange {
    int row;
    std::string_view stem;
};

// Where the enemy of CFS3's own quick combat leaves the flights' stems.
constexpr std::array<StemRowChange, 2> QUICK_COMBAT_ENEMY_STEMS{{
    {16, "SpadVII"},
    {17, "qel_Se5v"},
}};

constexpr std::string_view QUICK_TEXTURE_SUFFIX = "QC1";

} // namespace

std::string quickTextureStem(std::string_view variant, QuickTextureColumn column) {
    const std::span<const SkinNameRule> flights = flightSkinStemRules();
    if (column == QuickTextureColumn::Player) return applySkinNameRules(flights, variant, std::string(variant));
    // Works on a copy, so the shared flight rules keep their own results for the other column.
    std::vector<SkinNameRule> rules(flights.begin(), flights.end());
    for (SkinNameRule& rule : rules)
        for (const StemRowChange& change : QUICK_COMBAT_ENEMY_STEMS)
            if (rule.row == change.row) rule.result = change.stem;
    return applySkinNameRules(rules, variant, std::string(variant));
}

std::string quickTextureName(std::string_view variant, QuickTextureColumn column) {
    std::string name = quickTextureStem(variant, column);
    // The two tests search in opposite directions: whether the exempt names contain the stem, and
    // whether the stem contains "QC1". "qel_Se5v" meets neither and becomes "qel_Se5v_QC1".
    if (!containsNoCase(PLAIN_VARIANT_MODELS, name) && !containsNoCase(name, QUICK_TEXTURE_SUFFIX))
        name += PLAYER_VARIANT;
    return name;
}

} // namespace qel
