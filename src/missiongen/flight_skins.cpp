/*
 * Puts a squadron's skin on the CFS3 aircraft variant that a computer-flown friendly flight uses.
 * InstallFriendlySquadronSkin reads the flight's names from the shared state, sets GSkinYear, lets
 * chosenSkin pick a source file, and finds the texture to overwrite through flightTextureName. The
 * installed texture is kept as a stock copy before anything is written over it. Each step that
 * fails goes to reportFailure and ends the work there, so the order of the checks decides which
 * failure is told. The stem functions touch no files or shared state, and the ace skin installer
 * builds its texture names on flightTextureStem too.
 */
#include "missiongen/flight_skins.h"

#include "data/squadron_period.h"
#include "platform/runtime_log.h"
#include "platform/same_bytes_copy.h"
#include "platform/text_match.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <array>
#include <filesystem>
#include <optional>
#include <system_error>

namespace qel {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view STOCK_TEXTURE = "default_t.dds";
// A squadron variant ends in its flight's tail, "_SQ1" .. "_SQ4".
constexpr size_t VARIANT_TAIL = 4;

// "Nieuport 17" holds a blank, as the variant names do; row 19 alone is
// case-sensitive, since "re" in lower case is part of many other names.
constexpr std::array<FlightTextureStemRule, 19> STEM_RULES{{
    { 1, "Camel",             "",    "",            "camel",             false},
    { 2, "Tripe",             "",    "2G",          "qel_tripe",         false},
    { 3, "Tripe",             "2G",  "",            "Sopwith_Tripe_2G",  false},
    { 4, "Pup",               "",    "",            "Qel_Pup",           false},
    { 5, "Strutter_b1",       "",    "",            "Strutter_b1",       false},
    { 6, "Strutter",          "",    "Strutter_b1", "Strutter",          false},
    { 7, "Nieuport_N11",      "",    "",            "NieuportN11",       false},
    { 8, "Nieuport_N16",      "",    "",            "NieuportN16",       false},
    { 9, "Nieuport 17",       "",    "",            "Nieuport17",        false},
    {10, "Nieuport 17_lewis", "",    "",            "Nieuport17_Lewis",  false},
    {11, "DH2",               "",    "mid",         "DH2",               false},
    {12, "DH2_m16",           "",    "",            "DH2_mid16",         false},
    {13, "Bris_Scout_A",      "",    "",            "brist_scout_A",     false},
    {14, "Fokker_EIII",       "",    "",            "FokkerEIII",        false},
    {15, "Spad13",            "",    "",            "qel_Spad13",        false},
    {16, "SpadVII",           "",    "",            "qel_SpadVII",       false},
    {17, "Se5a-viper",        "",    "",            "Se5v",              false},
    {18, "Se5a",              "",    "Se5a-viper",  "Se5a",              false},
    {19, "Re",                "",    "",            "Re",                true},
}};

// The three tests must hold together, and an empty `alsoContains` or `lacks` counts as passed.
// "Strutter_b1_SQ1" takes row 5 but not row 6, whose `lacks` names "Strutter_b1".
bool ruleMatches(const FlightTextureStemRule& rule, std::string_view variant) {
    const bool has = rule.caseSensitive ? variant.find(rule.contains) != std::string_view::npos
                                        : containsNoCase(variant, rule.contains);
    return has && (rule.alsoContains.empty() || containsNoCase(variant, rule.alsoContains)) &&
           (rule.lacks.empty() || !containsNoCase(variant, rule.lacks));
}

// The error_code overload makes a path that cannot be queried read as "no such file" instead of
// throwing.
bool isFile(const std::string& pathText) {
    std::error_code ec;
    return fs::is_regular_file(WinPath::native(pathText), ec);
}

bool copyOver(const std::string& from, const std::string& to) {
    return copyOverIfChanged(WinPath::native(from), WinPath::native(to));
}

// The first squadron skin that exists, else the default skin untested. A
// name part from the data that holds a separator or ".." is never joined
// into a path: such a candidate is passed over, and such a default is none.
std::optional<std::string> chosenSkin(const SharedState& s, const std::string& skins) {
    const std::string year = std::to_string(s.GSkinYear);
    const std::string& type = s.GFlightSkinType;
    // The unit name goes before the friendly squadron's name, and for each the file with the year
    // before the one without. With type "Camel", unit "Alpha" and year 1917 the first two tries
    // are "QEL_Camel_Alpha 1917.dds" and "QEL_Camel_Alpha.dds".
    for (const std::string* name : {&s.GFlightUnitName, &s.GFriendlySquadron}) {
        for (const std::string& file : {"QEL_" + type + "_" + *name + " " + year + ".dds",
                                        "QEL_" + type + "_" + *name + ".dds"}) {
            if (WinPath::isBareName(file) && isFile(skins + file)) return skins + file;
        }
    }
    // Returned without looking at the disk, so the caller has to test that the file exists before
    // it copies.
    const std::string fallback = "QEL_" + s.GFlightDefaultSkin + ".dds";
    if (!WinPath::isBareName(fallback)) return std::nullopt;
    return skins + fallback;
}

// Returns nothing, so the installer can report and leave in one return statement. The log line is
// written whatever the settings; only the message box depends on GShowNonCriticalErrors.
void reportFailure(AppContext& ctx, const std::string& skin, const std::string& target) {
    const SharedState& s = ctx.state;
    ctx.log.error("Friendly Squad Skin File could not be found: " + skin + ", to be copied to " + target +
                  ", the default aircraft skin will be used instead! (" + s.GFlightCraftVariant + ")");
    if (s.GShowNonCriticalErrors)
        ctx.ui.messageBox("Non critical Friendly Flight Skin File Error, File could not be found: " + skin +
                          ", the default aircraft skin will be used instead!");
}

} // namespace

std::span<const FlightTextureStemRule> flightTextureStemRules() { return STEM_RULES; }

// Each row is tested against the variant, not against the stem found so far, so the order of the
// rows settles overlaps. "Nieuport 17_Lewis_SQ2" matches row 9 and then row 10, and ends as
// "Nieuport17_Lewis"; with the two rows swapped it would end as "Nieuport17".
std::string flightTextureStem(std::string_view variant) {
    std::string stem(variant);
    for (const FlightTextureStemRule& rule : STEM_RULES)
        if (ruleMatches(rule, variant)) stem = rule.stem;
    return stem;
}

// A stem from the table has lost the flight's tail and gets it back: "Camel_SQ2" gives "camel" and
// then "camel_SQ2". A variant that no row matches is its own stem and already holds the tail, so
// nothing is added. A variant of four characters or fewer serves whole as the tail, which keeps
// substr within range.
std::string flightTextureName(std::string_view variant) {
    const std::string stem = flightTextureStem(variant);
    const std::string_view tail = variant.size() > VARIANT_TAIL ? variant.substr(variant.size() - VARIANT_TAIL) : variant;
    return containsNoCase(stem, tail) ? stem : stem + std::string(tail);
}

void InstallFriendlySquadronSkin(AppContext& ctx) {
    SharedState& s = ctx.state;
    // Must come before chosenSkin, which puts GSkinYear into the file names it tries.
    s.GSkinYear = skinYear(s.GPlayerNation, s.GYear, s.GMonth, s.GDay);
    const std::string skins = s.GCampaignDataDir + "Skins\\";
    const std::optional<std::string> skin = chosenSkin(s, skins);
    // Text for the messages only. When chosenSkin refused the default's name, that name is still
    // shown to the user, but the copy below works from `skin` and so never uses it.
    const std::string skinText = skin ? *skin : skins + "QEL_" + s.GFlightDefaultSkin + ".dds";

    // The variant becomes a folder name in the next line, so it has to be one plain name before it
    // is joined into the path.
    if (!WinPath::isBareName(s.GFlightCraftVariant)) return reportFailure(ctx, skinText, s.GFlightCraftVariant);
    const std::string folder = s.GInstallDir + "Aircraft\\" + s.GFlightCraftVariant + "\\textures\\";
    const std::string name = flightTextureName(s.GFlightCraftVariant);
    std::string target = folder + name + "_t.dds";
    if (!isFile(target)) {
        // Second try, under the "qel_" name. `target` keeps the last path tried, which is the one
        // the report names.
        target = folder + "qel_" + name + "_t.dds";
        if (!isFile(target)) return reportFailure(ctx, skinText, target);
    }
    // Covers both a refused default name and a default file that is not there, since chosenSkin
    // does not test the default.
    if (!skin || !isFile(*skin)) return reportFailure(ctx, skinText, target);

    // The texture as installed is kept once; a later skin never replaces it.
    const std::string stock = folder + std::string(STOCK_TEXTURE);
    // The stock copy has to come before the skin is written, because `target` still holds the
    // installed texture only until then. If it cannot be kept, nothing is overwritten.
    if (!isFile(stock) && !copyOver(target, stock)) return reportFailure(ctx, skinText, target);
    if (!copyOver(*skin, target)) return reportFailure(ctx, skinText, target);
    ctx.log.success("Friendly Squad Skin Copied: " + *skin + " To " + target);
}

} // namespace qel
