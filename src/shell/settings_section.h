#pragma once
// The Workshops options, the weather model's state and a few campaign values
// outlive a run in the settings store (application "QELManager", sections
// "Settings" and "Patch"). These four operations handle the sections whole.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct AppContext;
class OptionControls;

// What a reading of the settings leaves to its caller.
struct SettingsReading {
    // The "??" lines that were written, so that a caller that reads before
    // the runtime log is open can write them once it is.
    std::vector<std::string> warnings;
    // False when a Patch value could not be stored (an option's handler, the
    // rebuilt section); the "!!" line is written. The start-up fails on it.
    bool patchWritten = true;
};

// Reads every key of the Settings section into the option buttons, the
// Workshops texts and the shared variables, then rebuilds the Patch section.
// A value that does not convert takes its key's default and a warning.
SettingsReading Get_Settings(AppContext& context, OptionControls& controls);

// Writes the Settings section, then the Patch section. The first write that
// fails stops the save and shows "Error saving registry settings!"; the keys
// after it keep their old values. False then.
bool Save_Settings(AppContext& context);

// Ends a batch of settings writes that a caller held around a save (the
// start-up holds its own writes and the save that ends it, so the file is
// written once). A batch that cannot be stored shows "Error saving registry
// settings!" as a failed save does, unless `saveFailed` says the save inside
// it has shown it already. False when anything was not stored.
bool endSettingsBatch(AppContext& context, bool saveFailed = false);

// Writes the named keys of the Settings section from the shared state, in
// the given order and in the form a save gives them. Stops at the first write
// the store refuses and names its key in `refusedKey`; false then.
[[nodiscard]] bool writeSettingsKeys(AppContext& context, std::span<const std::string_view> keys,
                                     std::string* refusedKey = nullptr);

// Empties both sections and stores the defaults; each step carries on after a
// failure of the one before. The callers set their reset guard around it.
void Reset_Settings(AppContext& context, OptionControls& controls);

// Asks "Clear all registry settings?"; on Yes deletes the Settings section
// (the Patch section stays). The values in memory stay as they are.
void Clear_Settings(AppContext& context);

} // namespace qel
