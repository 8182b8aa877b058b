/*
 * Gathers the wanted paths in one sorted set first, then writes a placeholder for each path not
 * yet on disk, so a file that several models share is written and counted once. The models come
 * from the text files of the campaign folder; each gives a practice skin and, with one exception,
 * the textures of its variant. The tagged skins come from a fixed table, whichever models were
 * found. A failed write returns at once and leaves the earlier files in place.
 */
#include "demo_quick_skins.h"

#include "demo_enlist.h"
#include "demo_skins.h"

#include "campaign/skin_name_tables.h"
#include "data/squadron_period.h"
#include "platform/text_file.h"
#include "platform/win_path.h"
#include "quickcombat/quick_flight_skin_names.h"

#include <array>
#include <set>
#include <system_error>

namespace qel::demo {

namespace {

namespace fs = std::filesystem;

// For each exclusion pair, a demo model and a skin of that model's stem
// carrying the pair's tag, so that its lists keep the skin off.
struct TaggedSkin {
    const char* model;
    const char* tag;
};
constexpr std::array<TaggedSkin, 11> TAGGED_SKINS{{
    {"DH4", "_oaw"},
    {"DH4", "_mid16"},
    {"Pup", "_b1"},
    {"Spad7", "_late"},
    {"Spad7", "_later"},
    {"SE5", "_200"},
    {"FokkerDr1", "_early"},
    {"Nieuport17", "_lewis"},  // with the stem: "Nieuport17_lewis"
    {"Camel", "_Tripe_2G"},
    {"AlbatrosD5", "_DVa"},
    {"FokkerD7", "_DVIIF"},
}};

std::string listStem(const std::string& model) { return skinKey(model, model); }

} // namespace

std::string quickPracticeSkin(const std::string& model) {
    const std::string stem = listStem(model);
    // A stem "X" and a stem "X_" both give "X_Practice.dds". The empty test comes first because
    // back() needs a character.
    return stem + (!stem.empty() && stem.back() == '_' ? "" : "_") + "Practice.dds";
}

int writeQuickFlightSkins(const fs::path& campaignData, std::string& error) {
    // The path must have no trailing separator, or the first parent_path() would strip only that.
    const fs::path installRoot = campaignData.parent_path().parent_path();
    const fs::path skins = campaignData / "Skins";
    std::set<std::string> models;
    std::error_code ec;
    for (const std::string& name : WinPath::listFiles(campaignData)) {
        if (name.find("Aircraft") == std::string::npos || fs::path(name).extension() != ".txt") continue;
        for (const std::string& model : modelsOf(campaignData / name))
            if (model != AIRCRAFT_NOT_INSTALLED) models.insert(model);
    }
    // The tagged skins alone would still be written, so finding no model has to be an error here.
    if (models.empty()) {
        error = "no aircraft models in " + campaignData.string();
        return -1;
    }

    std::set<fs::path> files;
    for (const std::string& model : models) {
        files.insert(skins / quickPracticeSkin(model));
        const std::string variant = CraftVariantName(model, PLAYER_VARIANT);
        // Only the texture is skipped; the practice skin is already in the set.
        if (variant == TEXTURELESS_QUICK_VARIANT) continue;
        const std::string qel = variant == QEL_NAMED_QUICK_VARIANT ? "qel_" : "";
        // The enemy of CFS3's own quick combat spells some textures apart.
        for (const QuickTextureColumn column : {QuickTextureColumn::Player, QuickTextureColumn::QuickCombatEnemy})
            files.insert(installRoot / "aircraft" / variant / "textures" / (qel + quickTextureName(variant, column) + "_t.dds"));
    }
    for (const TaggedSkin& tagged : TAGGED_SKINS) files.insert(skins / (listStem(tagged.model) + tagged.tag + "_x.dds"));

    int written = 0;
    for (const fs::path& file : files) {
        // A texture the squadrons' step wrote in another case is that texture.
        if (fs::exists(WinPath::native(file.string()), ec)) continue;
        // An error here is not tested; a missing folder shows up as the failed write below.
        fs::create_directories(file.parent_path(), ec);
        if (!writeFileAtomic(file, placeholderDds(file.filename().string()))) {
            error = "cannot write " + file.string();
            return -1;
        }
        ++written;
    }
    return written;
}

} // namespace qel::demo
