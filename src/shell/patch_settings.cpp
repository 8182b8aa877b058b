#include "patch_settings.h"

#include "platform/settings_store.h"
#include "platform/win_path.h"
#include "shell/runtime_log.h"
#include "shell/settings_reader.h"
#include "shell/settings_table.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <algorithm>
#include <string>

namespace qel {

namespace {

constexpr int TAIL_EVASION_RANGE_CAP = 1000;

int& intSlot(const PatchKey& row, SharedState& state) {
    return row.integer ? state.patchValues.*row.integer : state.GDirectToMission;
}

std::string storedText(const PatchKey& row, SharedState& state) {
    switch (row.form) {
    case PatchForm::Text: return state.patchValues.*row.text;
    case PatchForm::Int16: return std::to_string(intSlot(row, state));
    case PatchForm::Double: return vb::Str(state.patchValues.*row.number);
    }
    return {};
}

bool writeKey(AppContext& context, std::string_view key, std::string_view text) {
    return context.settings.set(SETTINGS_APP, PATCH_SECTION, key, text);
}

} // namespace

void readPatchSection(AppContext& context, SettingsReader& reader) {
    // Every reading starts the section afresh, so values a launch or anything
    // else left there do not outlive the run; an absent section is the normal case.
    context.settings.deleteSection(SETTINGS_APP, PATCH_SECTION);

    SharedState& state = context.state;
    for (const auto& row : PATCH_KEYS) {
        switch (row.form) {
        case PatchForm::Text: state.patchValues.*row.text = reader.readText(PATCH_SECTION, row.key, row.defaultText); break;
        case PatchForm::Int16: intSlot(row, state) = reader.readInt16(PATCH_SECTION, row.key, row.defaultText); break;
        case PatchForm::Double:
            state.patchValues.*row.number = reader.readDouble(PATCH_SECTION, row.key, row.defaultText);
            break;
        }
    }

    if (state.patchValues.tailEvasionRangeValue > TAIL_EVASION_RANGE_CAP) {
        state.patchValues.tailEvasionRangeValue = TAIL_EVASION_RANGE_CAP;
        if (!writeKey(context, "tailEvasionRangeValue", std::to_string(TAIL_EVASION_RANGE_CAP)))
            context.log.warning("Settings: could not store the capped Patch value tailEvasionRangeValue");
    }
}

bool writePatchSection(AppContext& context) {
    for (std::size_t index : PATCH_WRITE_ORDER) {
        const PatchKey& row = PATCH_KEYS[index];
        if (!writeKey(context, row.key, storedText(row, context.state))) return false;
    }
    return true;
}

bool setPatchText(AppContext& context, std::string_view key, std::string_view value, PatchTarget target) {
    const PatchKey* row = findPatchKey(key);
    if (!row || row->form != PatchForm::Text) return false;
    if (target == PatchTarget::StoreAndCopy) context.state.patchValues.*row->text = std::string(value);
    return writeKey(context, row->key, value);
}

bool setPatchInt(AppContext& context, std::string_view key, int value, PatchTarget target) {
    const PatchKey* row = findPatchKey(key);
    if (!row || row->form != PatchForm::Int16) return false;
    // directToMission's copy is the shared GDirectToMission, which a launch also sets.
    if (target == PatchTarget::StoreAndCopy || !row->integer) intSlot(*row, context.state) = value;
    return writeKey(context, row->key, std::to_string(value));
}

bool setPatchDouble(AppContext& context, std::string_view key, double value, PatchTarget target) {
    const PatchKey* row = findPatchKey(key);
    if (!row || row->form != PatchForm::Double) return false;
    if (target == PatchTarget::StoreAndCopy) context.state.patchValues.*row->number = value;
    return writeKey(context, row->key, vb::Str(value));
}

void stageGunRangePatch(AppContext& context, int gunRangeBase, int gunRangeA2SBase) {
    struct GunRow {
        OptionControl option;
        double noise;       // gunNoiseValue
        int rangeLess;      // taken off the air-to-air base
        int a2sRangeLess;   // taken off the air-to-ground base
    };
    static constexpr GunRow GUN_ROWS[] = {
        {OptionControl::QELEasy, 1.6, 100, 200},
        {OptionControl::QELNormal, 1.3, 50, 100},
        {OptionControl::QELHard, 1.0, 0, 0},
    };
    constexpr int MIN_RANGE = 150;
    constexpr int MIN_A2S_RANGE = 350;
    for (const auto& gun : GUN_ROWS) {
        if (!context.state.isSelected(gun.option)) continue;
        setPatchDouble(context, "gunNoiseValue", gun.noise);
        setPatchDouble(context, "gunRangeValue", std::max(gunRangeBase - gun.rangeLess, MIN_RANGE));
        setPatchDouble(context, "gunRangeA2SValue", std::max(gunRangeA2SBase - gun.a2sRangeLess, MIN_A2S_RANGE));
    }
}

bool writeLaunchPatch(AppContext& context, PatchLaunch launch, bool mpExeMissing) {
    const SharedState& state = context.state;
    const int autoExit = state.GAutoExit ? 1 : 0;
    struct LaunchKeys {
        int endMissionEndsGame;
        int directToMission;
        int saveOutcomesData;
        int totalDamageEndsMission;
    };
    LaunchKeys keys{1, 1, 1, 1};
    std::string fileToPatch = state.GFileToPatch;
    switch (launch) {
    case PatchLaunch::CampaignFlight: break;
    case PatchLaunch::QuickScenario: keys.endMissionEndsGame = autoExit; break;
    case PatchLaunch::QuickCombat:
        keys.endMissionEndsGame = autoExit;
        keys.directToMission = 0;
        break;
    case PatchLaunch::ScenarioScreen: break;
    case PatchLaunch::MultiPlayer:
        keys = {0, 0, 0, 0};
        if (!mpExeMissing) fileToPatch = state.GMPExePath;
        break;
    }
    constexpr auto STORE = PatchTarget::StoreOnly;
    return setPatchInt(context, "endMissionEndsGame", keys.endMissionEndsGame, STORE) &&
           setPatchInt(context, "directToMission", keys.directToMission, STORE) &&
           setPatchInt(context, "saveOutcomesData", keys.saveOutcomesData, STORE) &&
           setPatchText(context, "fileToPatch", WinPath::uniform(fileToPatch), STORE) &&
           setPatchInt(context, "totalDamageEndsMission", keys.totalDamageEndsMission, STORE);
}

bool restorePatchAfterMultiPlayer(AppContext& context) {
    return setPatchText(context, "fileToPatch", WinPath::uniform(context.state.GFileToPatch), PatchTarget::StoreOnly) &&
           setPatchInt(context, "totalDamageEndsMission", 1, PatchTarget::StoreOnly);
}

} // namespace qel
