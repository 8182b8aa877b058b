/*
 * Moves the rows of PATCH_KEYS between the settings store and the shared state, using each row's
 * form to choose the member and the text conversion. A reading clears the section and fills the
 * copy, a save writes the copy out, and the three setPatch overloads change one key through rowOf
 * and storeKey. stageGunRangePatch sits on top of them and turns the selected gun range option
 * into three keys.
 */
#include "patch_settings.h"

#include "platform/settings_store.h"
#include "platform/runtime_log.h"
#include "platform/win_path.h"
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

// A row without a member pointer keeps its value outside patchValues, in GDirectToMission. Integer
// rows must be reached through here, since applying a null member pointer is undefined.
int& intSlot(const PatchKey& row, SharedState& state) {
    return row.integer ? state.patchValues.*row.integer : state.GDirectToMission;
}

// Turns the value held in memory into store text. The conversions match those of the setPatch
// overloads, so a full save and a single-key write give the same text for the same value.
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

// A single-key write, logged when the store refuses it.
bool storeKey(AppContext& context, std::string_view key, std::string_view text) {
    if (writeKey(context, key, text)) return true;
    context.log.error(patchWriteFailure(key));
    return false;
}

// The typed keys are checked against the table by its test; a key that still
// misses its row is refused like a failed write rather than stored unread.
const PatchKey* rowOf(AppContext& context, std::string_view key, PatchForm form) {
    // The form test matters because the caller goes on to use the member pointer of that form,
    // which a row of another form need not have.
    const PatchKey* row = findPatchKey(key);
    if (row && row->form == form) return row;
    context.log.error(patchWriteFailure(key));
    return nullptr;
}

} // namespace

std::string patchWriteFailure(std::string_view key) {
    return "Settings: the settings store could not keep the Patch value " + std::string(key);
}

bool readPatchSection(AppContext& context, SettingsReader& reader) {
    // Every reading starts the section afresh, so values a launch or anything
    // else left there do not outlive the run; an absent section is the normal case.
    bool written = true;
    // The delete is tried only when the section exists, so an absent section does not count as a
    // failure.
    if (context.settings.hasSection(SETTINGS_APP, PATCH_SECTION) &&
        !context.settings.deleteSection(SETTINGS_APP, PATCH_SECTION)) {
        context.log.error("Settings: the settings store could not clear the Patch section");
        written = false;
    }

    SharedState& state = context.state;
    // The rows are read even after a failed delete. In that case values still in the store are
    // what the copy receives, not the defaults.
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
        // storeKey stands before written in the condition, so an earlier failure cannot skip this
        // write. A value of 2500 becomes 1000 in the copy and in the store; 1000 itself is left
        // alone.
        written = storeKey(context, PATCH_TAIL_EVASION_RANGE_VALUE.key, std::to_string(TAIL_EVASION_RANGE_CAP)) &&
                  written;
    }
    return written;
}

bool writePatchSection(AppContext& context) {
    // PATCH_WRITE_ORDER holds indexes into PATCH_KEYS, so reordering the table changes which key
    // each index means.
    for (std::size_t index : PATCH_WRITE_ORDER) {
        const PatchKey& row = PATCH_KEYS[index];
        if (!writeKey(context, row.key, storedText(row, context.state))) return false;
    }
    return true;
}

// The copy is set before the store is tried, so after a refused write it already holds the new
// value. A key that rowOf refuses changes neither.
bool setPatch(AppContext& context, const PatchTextKey& key, std::string_view value, PatchTarget target) {
    const PatchKey* row = rowOf(context, key.key, PatchForm::Text);
    if (!row) return false;
    if (target == PatchTarget::StoreAndCopy) context.state.patchValues.*row->text = std::string(value);
    return storeKey(context, row->key, value);
}

// Even with StoreOnly, a row without its own member has its shared variable set, so memory and
// store agree on it.
bool setPatch(AppContext& context, const PatchIntKey& key, int value, PatchTarget target) {
    const PatchKey* row = rowOf(context, key.key, PatchForm::Int16);
    if (!row) return false;
    // directToMission's copy is the shared GDirectToMission, which a launch also sets.
    if (target == PatchTarget::StoreAndCopy || !row->integer) intSlot(*row, context.state) = value;
    return storeKey(context, row->key, std::to_string(value));
}

bool setPatch(AppContext& context, const PatchDoubleKey& key, double value, PatchTarget target) {
    const PatchKey* row = rowOf(context, key.key, PatchForm::Double);
    if (!row) return false;
    if (target == PatchTarget::StoreAndCopy) context.state.patchValues.*row->number = value;
    return storeKey(context, row->key, vb::Str(value));
}

bool stageGunRangePatch(AppContext& context, int gunRangeBase, int gunRangeA2SBase) {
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
    // The loop does not stop at the selected row. With no option selected nothing is written and
    // the result is true.
    for (const auto& gun : GUN_ROWS) {
        if (!context.state.isSelected(gun.option)) continue;
        // With bases 200 and 500, the easy row gives 200 - 100 = 100, raised to 150, and 500 - 200
        // = 300, raised to 350. The hard row keeps 200 and 500. A failure skips the keys after it,
        // but those already written stay.
        if (!setPatch(context, PATCH_GUN_NOISE_VALUE, gun.noise) ||
            !setPatch(context, PATCH_GUN_RANGE_VALUE, std::max(gunRangeBase - gun.rangeLess, MIN_RANGE)) ||
            !setPatch(context, PATCH_GUN_RANGE_A2S_VALUE, std::max(gunRangeA2SBase - gun.a2sRangeLess, MIN_A2S_RANGE)))
            return false;
    }
    return true;
}

} // namespace qel
