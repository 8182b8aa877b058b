#pragma once
// The "Patch" section: the values the patcher library reads when a flight
// starts. The program keeps a copy (`PatchValues`), rebuilds the section from
// the defaults at every reading of the settings, and writes single keys where
// an option, the staging or a launch changes one.

#include "shell/settings_table.h"

#include <string>
#include <string_view>

namespace qel {

struct AppContext;
class SettingsReader;

// Every write below checks the store's answer. A write that fails leaves a
// "!!" line in the runtime log, in the words of patchWriteFailure, and comes
// back false; during the start-up the caller turns that into the failing
// stage's fatal error.
std::string patchWriteFailure(std::string_view key);

// The Patch half of the reading: deletes the section (an absent one is fine),
// reads the 65 keys into the copy, and caps "tailEvasionRangeValue" at 1000,
// writing the capped value back at once. False when the old section could
// not be deleted or the capped value not stored; the reading itself is whole.
[[nodiscard]] bool readPatchSection(AppContext& context, SettingsReader& reader);

// The Patch half of a save: the 65 keys from the copy. Stops at the first
// write that fails and returns false; the keys after it keep their old values.
[[nodiscard]] bool writePatchSection(AppContext& context);

// Where a single-key writer puts its value: the store and the copy, or (the
// launches) the store alone, so that the next save writes the copy back.
enum class PatchTarget { StoreAndCopy, StoreOnly };

// Write one key in its form. False when the store could not be written.
[[nodiscard]] bool setPatch(AppContext& context, const PatchTextKey& key, std::string_view value,
                            PatchTarget target = PatchTarget::StoreAndCopy);
[[nodiscard]] bool setPatch(AppContext& context, const PatchIntKey& key, int value,
                            PatchTarget target = PatchTarget::StoreAndCopy);
[[nodiscard]] bool setPatch(AppContext& context, const PatchDoubleKey& key, double value,
                            PatchTarget target = PatchTarget::StoreAndCopy);

// The season staging's gun values for the selected AI gun range option, from
// the start-up file's two bases; the ranges never drop below 150 and 350.
// False at the first write that fails.
[[nodiscard]] bool stageGunRangePatch(AppContext& context, int gunRangeBase, int gunRangeA2SBase);

} // namespace qel
