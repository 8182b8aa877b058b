#include "staging/difficulty_staging.h"

#include "platform/runtime_log.h"
#include "platform/ui.h"
#include "shell/patch_settings.h"
#include "staging/staging_files.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <string>

namespace qel {

using S = SharedState;

const std::array<GunSetRow, 5> GUN_SETS{{
    {1, {&S::GGroundGunEasy, &S::GGroundGunNormal, &S::GGroundGunHard}, "guns",        GunCopy::Files,   "Guns"},
    {2, {&S::GPlayerGunsEasy, &S::GPlayerGunsNormal, &S::GPlayerGunsHard}, "playerguns", GunCopy::Files, "Guns"},
    {3, {&S::GRearGunsEasy, &S::GRearGunsNormal, &S::GRearGunsHard}, "rearguns",       GunCopy::Files,   "Guns"},
    {4, {&S::GPlayerGunsEasy, &S::GPlayerGunsNormal, &S::GPlayerGunsHard}, "mainbullets", GunCopy::Folders, "weapons"},
    {5, {&S::GRearGunsEasy, &S::GRearGunsNormal, &S::GRearGunsHard}, "rearbullets",    GunCopy::Folders, "weapons"},
}};

const std::array<BattleSetRow, 3> BATTLE_SETS{{
    {nullptr, "Battles"},
    {&S::GTerrainDetailNormal, "BattlesMed"},
    {&S::GTerrainDetailNone, "BattlesLow"},
}};

void StageGunSets(AppContext& context) {
    SharedState& s = context.state;
    // The values go through the Patch table's typed keys into the store and
    // the Workshops copy, which the next settings save writes again. A store
    // that refuses is logged there; the gun sets are copied all the same.
    (void)stageGunRangePatch(context, s.GAIGunRangeBase, s.GAIGunRangeA2SBase);

    const std::string difficulty = s.GScenerySourceDir + "\\Difficulty\\";
    for (const GunSetRow& set : GUN_SETS) {
        std::string_view level;
        for (std::size_t i = 0; i < set.levels.size(); ++i)
            if (s.*set.levels[i]) level = DIFFICULTY_LEVELS[i];
        if (level.empty()) continue;  // the options always keep one; without one nothing is chosen
        const std::string from = difficulty + std::string(level) + "\\" + std::string(set.from);
        const std::string to = s.GInstallDir + std::string(set.to);
        if (set.copy == GunCopy::Folders) {
            copyFolders(from, to);
            continue;
        }
        for (std::string_view pattern : GUN_FILE_PATTERNS) copyFiles(from, pattern, to);
    }
}

void StageBattleFacilities(AppContext& context) {
    const SharedState& s = context.state;
    std::string_view set;
    for (const BattleSetRow& row : BATTLE_SETS)
        if (!row.flag || s.*row.flag) set = row.folder;
    const std::string sets = s.GScenerySourceDir + "\\Facilities\\" + std::string(set);
    const std::string facilities = s.GInstallDir + "Facilities";

    copyFiles(sets + "\\Quiet", "*.xml", facilities);
    if (!s.GBattleOn) return;

    const std::string battle = std::to_string(s.GYear) + s.GBattleKey;
    const std::string raging = sets + "\\Raging\\";
    const std::string pattern = raging + battle + "*.xml";
    context.log.info("A Battle is raging... attempting to copy battle facility: " + battle + "****.xml");
    // The battle key only ever names files inside the raging folder: it is
    // matched against that folder's file names and never joined as a path.
    bool ok = copyFiles(raging, battle + "*.xml", facilities);
    if (ok) {
        context.log.success("Battle facility: " + battle + "****.xml copied!! From: " + pattern);
        const std::string smoke = sets + "\\Smoke\\ground_smoke_1.xml";
        ok = replaceFile(smoke, facilities + "\\ground_smoke_1.xml");
        if (ok) context.log.success("Battle Smoke copied!! From: " + smoke);
    }
    if (ok && s.GBattleGas > 0) {
        const std::string gas = sets + "\\Gas\\ground_gas_1.xml";
        ok = replaceFile(gas, facilities + "\\ground_gas_1.xml");
        if (ok) context.log.success("Battle Gas copied!! From: " + gas);
    }
    if (ok) return;
    context.ui.closeNotice();
    context.log.error("An error occurred copying Battle xmls or Smoke/Gas xmls!!");
}

} // namespace qel
