#pragma once
// CFS3 reads its rendering and texture limits from the per-user
// "ConfigOverrides.xml". Before every flight seven of its entries are set:
// four to fixed values, one by the in-cloud fog option and three by the
// resolution of the aircraft skins.

#include "pilots/line_edit.h"

#include <array>
#include <filesystem>
#include <string_view>

namespace qel {

struct AppContext;
struct SharedState;

// What decides a rule's line: nothing, the fog option, or the skin resolution.
enum class OverrideChoice { Fixed, CloudFog, SkinResolution };

struct ConfigOverrideRule {
    int number;               // 1..7, in the order the rules are tested
    std::string_view search;  // found anywhere in the line, exact case
    OverrideChoice by;
    // Fixed: the line in [0]. CloudFog: fog on in [0], off in [1].
    // SkinResolution: low in [0], normal in [1], high in [2].
    std::array<std::string_view, 3> lines;
};

extern const std::array<ConfigOverrideRule, 7> CONFIG_OVERRIDE_RULES;

std::filesystem::path configOverridesPath(const SharedState& s);

// The line edit of the file with the options as they are now.
LineEditSpec configOverridesEdit(const SharedState& s);

// Sets the entries the file has (a missing entry is not added). A failure
// tells the player, writes a "!!" line and sets GDataFileError; the launches
// test the flag and do not fly.
void SetupConfigOverridesSettings(AppContext& ctx);

} // namespace qel
