#include "settings_section.h"

#include "platform/settings_store.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "shell/option_controls.h"
#include "shell/patch_settings.h"
#include "platform/runtime_log.h"
#include "shell/settings_reader.h"
#include "shell/settings_table.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

namespace qel {

namespace {

// The weather mode and the mission frequency select each other through their
// handlers. Read in the store's order onto a screen that shows the historical
// mode, a stored light or heavy frequency would switch the mode to the AI
// generator, whose handler resets the frequency to medium. Applying the stored
// mode first lets the frequency's handler find the mode it expects, so the
// player's frequency survives a restart; the mode's own keys, read later in
// their turn, then change nothing.
bool applyStoredWeatherMode(AppContext& context, OptionControls& controls) {
    bool written = true;
    for (OptionControl mode : {OptionControl::WeatherAI, OptionControl::WeatherHistorical}) {
        for (const auto& row : SETTINGS_KEYS) {
            if (row.form != SettingForm::Option || row.option != mode) continue;
            // A value that does not convert is reported once, by the key's own reading.
            auto value = vb::CBool(context.settings.get(SETTINGS_APP, SETTINGS_SECTION, row.key, row.defaultText));
            if (value) written = controls.applyStoredOption(mode, *value) && written;
        }
    }
    return written;
}

void showSaveError(AppContext& context) {
    context.ui.messageBox("Error saving registry settings!", BoxButtons::Ok, BoxIcon::Critical);
}

std::string writtenValue(const SharedState& state, std::string_view key) {
    // The three keys a save writes and no reading takes back.
    if (key == "CFS3Path") {
        std::string root = state.GInstallDir;
        if (!root.empty() && root.back() == '\\') root.pop_back();
        return WinPath::uniform(root);
    }
    if (key == "ApplicationDataPath") return WinPath::uniform(state.GUserDataDir);
    if (key == "FlightModelNormal") return {};

    const SettingKey* row = findSettingKey(key);
    if (!row) return {};
    switch (row->form) {
    case SettingForm::Option: return std::string(vb::boolText(state.isSelected(row->option)));
    case SettingForm::Text:
    case SettingForm::Number: return state.*row->text;
    case SettingForm::Int16: return std::to_string(state.*row->integer);
    case SettingForm::Bool: return std::string(vb::boolText(state.*row->flag));
    case SettingForm::Retired: return {};
    }
    return {};
}

} // namespace

bool writeSettingsKeys(AppContext& context, std::span<const std::string_view> keys, std::string* refusedKey) {
    for (std::string_view key : keys) {
        if (context.settings.set(SETTINGS_APP, SETTINGS_SECTION, key, writtenValue(context.state, key))) continue;
        if (refusedKey) *refusedKey = std::string(key);
        return false;
    }
    return true;
}

SettingsReading Get_Settings(AppContext& context, OptionControls& controls) {
    SettingsReader reader(context);
    SharedState& state = context.state;
    bool written = true;
    for (const auto& row : SETTINGS_KEYS) {
        if (row.form == SettingForm::Option && row.option == OptionControl::CampaignLight)
            written = applyStoredWeatherMode(context, controls) && written;
        switch (row.form) {
        case SettingForm::Option:
            written = controls.applyStoredOption(row.option, reader.readBool(SETTINGS_SECTION, row.key, row.defaultText)) &&
                      written;
            break;
        case SettingForm::Text: state.*row.text = reader.readText(SETTINGS_SECTION, row.key, row.defaultText); break;
        case SettingForm::Number:
            state.*row.text = reader.readNumberText(SETTINGS_SECTION, row.key, row.defaultText);
            break;
        case SettingForm::Int16: state.*row.integer = reader.readInt16(SETTINGS_SECTION, row.key, row.defaultText); break;
        case SettingForm::Bool: state.*row.flag = reader.readBool(SETTINGS_SECTION, row.key, row.defaultText); break;
        case SettingForm::Retired: break;  // no longer used by anything: their values are discarded
        }
    }
    written = readPatchSection(context, reader) && written;
    return {reader.warnings(), written};
}

bool Save_Settings(AppContext& context) {
    context.settings.beginBatch();
    const bool written = writeSettingsKeys(context, SETTINGS_WRITE_ORDER) && writePatchSection(context);
    if (!written) showSaveError(context);
    return endSettingsBatch(context, !written);
}

bool endSettingsBatch(AppContext& context, bool saveFailed) {
    if (context.settings.endBatch()) return !saveFailed;
    if (!saveFailed) showSaveError(context);
    return false;
}

void Reset_Settings(AppContext& context, OptionControls& controls) {
    // Each step runs whatever the one before did: an absent section is no
    // reason to keep old values, and a section the store would not clear is
    // overwritten by the save that ends the reset.
    for (std::string_view section : {SETTINGS_SECTION, PATCH_SECTION}) {
        if (context.settings.hasSection(SETTINGS_APP, section) && !context.settings.deleteSection(SETTINGS_APP, section))
            context.log.error("Settings: the settings store could not clear the " + std::string(section) + " section");
    }
    Get_Settings(context, controls);
    Save_Settings(context);
}

void Clear_Settings(AppContext& context) {
    if (!context.ui.confirm("Clear all registry settings?")) return;
    // Nothing stored is nothing to clear.
    if (!context.settings.hasSection(SETTINGS_APP, SETTINGS_SECTION)) return;
    if (!context.settings.deleteSection(SETTINGS_APP, SETTINGS_SECTION)) {
        context.log.error("Could not clear the Settings section of the settings store");
        context.ui.messageBox("Error clearing registry settings!", BoxButtons::Ok, BoxIcon::Critical);
    }
}

} // namespace qel
