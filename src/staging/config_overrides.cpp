/*
 * Turns the player's options into a line edit of ConfigOverrides.xml and reports how it went. The
 * rule table pairs a search text with its candidate lines, chosenLine picks one from the current
 * flags, and configOverridesEdit gathers the picks into the spec that editFileLines applies.
 * SetupConfigOverridesSettings is silent on success; every failure it handles sets the data file
 * flag, logs and shows a message. The options are read when the spec is built, so they must be
 * settled before the call.
 */
#include "staging/config_overrides.h"

#include "platform/runtime_log.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "state/app_context.h"
#include "state/shared_state.h"

namespace qel {

namespace {

// Given to the edit as the line that ends the file; when it is not found, the player is told that
// the file is incomplete.
constexpr std::string_view CLOSING_LINE = "</Config>";

// Shared by the failures that reach the end of SetupConfigOverridesSettings; a missing or overlong
// file is logged in its own words.
constexpr std::string_view ERROR_LOG_LINE = "Error Updating Config Overrides File - Reinstall QEL!";

using C = OverrideChoice;

// The result points into the rule table, which lives as long as the program, so it can be returned
// without a copy. A fixed rule fills only its first slot; the other two are empty and must not be
// picked.
std::string_view chosenLine(const ConfigOverrideRule& rule, const SharedState& s) {
    switch (rule.by) {
    case C::Fixed: return rule.lines[0];
    case C::CloudFog: return s.GCloudFog ? rule.lines[0] : rule.lines[1];
    case C::SkinResolution: break;
    }
    // Low unless a higher resolution is chosen; high wins over normal.
    std::string_view line = rule.lines[0];
    // For the seventh rule, neither flag gives 512 and either flag gives 2048; for the sixth, both
    // flags set give the third line, val 0.
    if (s.GSkinsNormal) line = rule.lines[1];
    if (s.GSkinsHi) line = rule.lines[2];
    return line;
}

} // namespace

// clang-format off
const std::array<ConfigOverrideRule, 7> CONFIG_OVERRIDE_RULES{{
    {1, "<DualPassRender",                 C::Fixed,          {"<DualPassRender val=\"n\"/>"}},
    {2, "<HighResolutionZBuffer",          C::Fixed,          {"<HighResolutionZBuffer val=\"y\"/>"}},
    {3, "<DisableInCloudEffect",           C::CloudFog,       {"<DisableInCloudEffect val=\"n\"/>",
                                                               "<DisableInCloudEffect val=\"y\"/>"}},
    {4, "<WaterDetailTextureSize",         C::Fixed,          {"<WaterDetailTextureSize val=\"3\"/>"}},
    {5, "<aircraftmodels Scale",           C::SkinResolution, {"<aircraftmodels Scale=\"0\" MaxDim=\"1024\"/>",
                                                               "<aircraftmodels Scale=\"0\" MaxDim=\"2048\"/>",
                                                               "<aircraftmodels Scale=\"0\" MaxDim=\"2048\"/>"}},
    {6, "<CompositeAircraftTextureBudget", C::SkinResolution, {"<CompositeAircraftTextureBudget val=\"1024\"/>",
                                                               "<CompositeAircraftTextureBudget val=\"2048\"/>",
                                                               "<CompositeAircraftTextureBudget val=\"0\"/>"}},
    {7, "<CompositeAircraftTextureMaxDim", C::SkinResolution, {"<CompositeAircraftTextureMaxDim val=\"512\"/>",
                                                               "<CompositeAircraftTextureMaxDim val=\"2048\"/>",
                                                               "<CompositeAircraftTextureMaxDim val=\"2048\"/>"}},
}};
// clang-format on

std::filesystem::path configOverridesPath(const SharedState& s) {
    // The separator is added here, unlike paths built on GInstallDir, which is joined directly to
    // the name that follows.
    return WinPath::native(s.GUserDataDir + "\\ConfigOverrides.xml");
}

LineEditSpec configOverridesEdit(const SharedState& s) {
    LineEditSpec spec;
    spec.closingLine = CLOSING_LINE;
    spec.lineLimit = LINE_EDIT_LIMIT;
    // Rules go in by table order, and each chosen line is copied into a string, so a spec already
    // built does not follow later changes to the options.
    for (const ConfigOverrideRule& rule : CONFIG_OVERRIDE_RULES)
        spec.rules.push_back({rule.search, ANY_BLOCK, std::string(chosenLine(rule, s))});
    return spec;
}

void SetupConfigOverridesSettings(AppContext& ctx) {
    SharedState& s = ctx.state;
    const std::filesystem::path file = configOverridesPath(s);
    // Tested ahead of the edit so that a missing file gets its own message with the full path.
    if (!WinPath::isFile(file)) {
        s.GDataFileError = true;
        ctx.ui.messageBox("Error updating Config Overrides settings - File does not exist - Reinstall QEL! " +
                          WinPath::uniform(s.GUserDataDir + "\\ConfigOverrides.xml"));
        ctx.log.error("Config Overrides File Does Not Exist.");
        return;
    }

    const LineEditResult edit = editFileLines(file, configOverridesEdit(s));
    std::string_view problem;
    // Done and Exceeds return from inside the switch. The remaining outcomes only set the wording
    // and share the report below it.
    switch (edit.outcome) {
    case LineEditOutcome::Done: return;
    case LineEditOutcome::Exceeds:
        // The flight would run on settings nobody set, so it must not start.
        s.GDataFileError = true;
        ctx.log.error("Config Overrides File exceeds expected length...aborting");
        ctx.ui.messageBox("Config Overrides File exceeds expected length...aborting", BoxButtons::Ok,
                          BoxIcon::Critical);
        return;
    case LineEditOutcome::NoClosingLine: problem = "File is incomplete"; break;
    case LineEditOutcome::Unreadable: problem = "File cannot be read"; break;
    case LineEditOutcome::Unwritable:
    case LineEditOutcome::MissingEntry:  // every rule here is optional
        problem = "File cannot be written";
        break;
    }
    s.GDataFileError = true;
    ctx.log.error(ERROR_LOG_LINE);
    // The detail goes to the log alone, as a second line; the player's message carries just the
    // short wording.
    if (!edit.reason.empty()) ctx.log.error("Config Overrides: " + edit.reason);
    ctx.ui.messageBox("Error updating Config Overrides settings - " + std::string(problem) + " - Reinstall QEL!");
}

} // namespace qel
