/*
 * Turns an aircraft name into the stem of its texture file or into the key its skin files are
 * found by, and tests file names against such a key. Both conversions run the same loop over their
 * own table: the result starts as the caller's text and each matching rule overwrites it, so the
 * last match wins and row order matters. The exclusions then reject files of a sub-type that
 * merely contain the key of the plain type.
 */
#include "campaign/skin_name_tables.h"

#include "platform/text_match.h"

#include <array>

namespace qel {

namespace {

using A = SkinRuleAlso;

// "Nieuport 17" and "Nieuport 17_lewis" hold a blank, as the variant names do.
constexpr std::array<SkinNameRule, 17> TEXTURE_STEM_RULES{{
    { 1, "Camel",             A::None,        "",            "camel_Sqd",            false},
    { 2, "Tripe",             A::NameLacks,   "2G",          "tripe_Sqd",            false},
    { 3, "Tripe",             A::NameHas,     "2G",          "Sopwith_Tripe_2G_Sqd", false},
    { 4, "Pup",               A::None,        "",            "Pup_Sqd",              false},
    { 5, "Strutter_b1",       A::None,        "",            "Strutter_b1_Sqd",      false},
    { 6, "Strutter",          A::NameLacks,   "Strutter_b1", "Strutter_Sqd",         false},
    { 7, "Nieuport_N11",      A::None,        "",            "NieuportN11_Sqd",      false},
    { 8, "Nieuport_N16",      A::None,        "",            "NieuportN16_Sqd",      false},
    { 9, "Nieuport 17",       A::None,        "",            "Nieuport17_Sqd",       false},
    {10, "Nieuport 17_lewis", A::None,        "",            "Nieuport17_Lewis_Sqd", false},
    {11, "DH2",               A::ResultLacks, "mid",         "DH2_Sqd",              false},
    {12, "DH2_m16",           A::None,        "",            "DH2_mid16_Sqd",        false},
    {13, "Bris_Scout_A",      A::None,        "",            "Bris_Scout_A_Sqd",     false},
    {14, "Fokker_EIII",       A::None,        "",            "FokkerEIII_Sqd",       false},
    {15, "Spad13",            A::None,        "",            "Spad13_Sqd",           false},
    {16, "SpadVII",           A::None,        "",            "SpadVII_Sqd",          false},
    {17, "Se5a-viper",        A::None,        "",            "Se5v_Sqd",             false},
}};

// Row 19 alone is case-sensitive: "RE" in capitals names other machines.
constexpr std::array<SkinNameRule, 19> SKIN_KEY_RULES{{
    { 1, "Camel",             A::None,      "",            "camel",            false},
    { 2, "Tripe",             A::NameLacks, "2G",          "qel_tripe",        false},
    { 3, "Tripe",             A::NameHas,   "2G",          "Sopwith_Tripe_2G", false},
    { 4, "Pup",               A::None,      "",            "qel_Pup",          false},
    { 5, "Strutter_b1",       A::None,      "",            "Strutter_b1",      false},
    { 6, "Strutter",          A::NameLacks, "Strutter_b1", "Strutter",         false},
    { 7, "Nieuport_N11",      A::None,      "",            "NieuportN11",      false},
    { 8, "Nieuport_N16",      A::None,      "",            "NieuportN16",      false},
    { 9, "Nieuport 17",       A::None,      "",            "Nieuport17",       false},
    {10, "Nieuport 17_lewis", A::None,      "",            "Nieuport17_Lewis", false},
    {11, "DH2",               A::NameLacks, "mid",         "DH2",              false},
    {12, "DH2_m16",           A::None,      "",            "DH2_mid16",        false},
    {13, "Bris_Scout_A",      A::None,      "",            "bris_v3_scout",    false},
    {14, "Fokker_EIII",       A::None,      "",            "FokkerEIII",       false},
    {15, "Spad13",            A::None,      "",            "qel_Spad13",       false},
    {16, "SpadVII",           A::None,      "",            "qel_SpadVII",      false},
    {17, "Se5a-viper",        A::None,      "",            "Se5a-viper",       false},
    {18, "Se5a",              A::NameLacks, "Se5a-viper",  "Se5a_",            false},
    {19, "Re",                A::None,      "",            "Qel_Re_",          true },
}};

// A file that holds the first text fits only a key that holds the second. "DH2_mid16" files
// contain the key "DH2", but row 2 keeps them out because that key lacks "_mid"; the key
// "DH2_mid16" passes. A "_later" file also holds "_late", so it meets rows 4 and 5, and a key with
// "_later" satisfies both.
constexpr std::array<SkinExclusion, 11> SKIN_EXCLUSIONS{{
    { 1, "_oaw",             "_oaw"},
    { 2, "_mid16",           "_mid"},
    { 3, "_b1",              "_b1"},
    { 4, "_late",            "_late"},
    { 5, "_later",           "_later"},
    { 6, "_200",             "_200"},
    { 7, "_early",           "_early"},
    { 8, "Nieuport17_lewis", "_lewis"},
    { 9, "_Tripe_2G",        "_Tripe_2G"},
    {10, "_DVa",             "_DVa"},
    {11, "_DVIIF",           "_DVIIF"},
}};

// `soFar` is the result left by the earlier rows, and only ResultLacks looks at it. A rule's
// caseSensitive flag governs its main text alone; the second test ignores case throughout.
bool ruleMatches(const SkinNameRule& rule, std::string_view aircraft, std::string_view soFar) {
    const bool main = rule.caseSensitive ? aircraft.find(rule.contains) != std::string_view::npos
                                         : containsNoCase(aircraft, rule.contains);
    if (!main) return false;
    switch (rule.also) {
    case SkinRuleAlso::None: return true;
    case SkinRuleAlso::NameLacks: return !containsNoCase(aircraft, rule.alsoText);
    case SkinRuleAlso::NameHas: return containsNoCase(aircraft, rule.alsoText);
    // For "DH2_m16" the start text has no "mid", so row 11 gives "DH2_Sqd" and row 12 then
    // replaces it with "DH2_mid16_Sqd".
    case SkinRuleAlso::ResultLacks: return !containsNoCase(soFar, rule.alsoText);
    }
    return false;
}

} // namespace

std::span<const SkinNameRule> textureStemRules() { return TEXTURE_STEM_RULES; }
std::span<const SkinNameRule> skinKeyRules() { return SKIN_KEY_RULES; }
std::span<const SkinExclusion> skinExclusions() { return SKIN_EXCLUSIONS; }

std::string applySkinNameRules(std::span<const SkinNameRule> rules, std::string_view aircraft, std::string start) {
    std::string result = std::move(start);
    for (const SkinNameRule& rule : rules) {
        // The loop must not stop at a match: "Nieuport 17_lewis" meets row 9 and then row 10, and
        // stopping early would leave it with the plain Nieuport 17 name.
        if (ruleMatches(rule, aircraft, result)) result = rule.result;
    }
    return result;
}

// A variant that no rule matches is its own stem. copySkin appends "_t.dds", so "Camel" becomes
// "camel_Sqd" and its file "camel_Sqd_t.dds".
std::string textureStem(std::string_view variant) {
    return applySkinNameRules(TEXTURE_STEM_RULES, variant, std::string(variant));
}

// The start key survives only for aircraft outside the table; a match discards it entirely,
// including any trailing "_".
std::string skinKey(std::string_view aircraft, std::string startKey) {
    return applySkinNameRules(SKIN_KEY_RULES, aircraft, std::move(startKey));
}

// The key may sit anywhere in the file name, and case is ignored. One exclusion that applies is
// enough to refuse the file.
bool skinFitsKey(std::string_view fileName, std::string_view key) {
    if (!containsNoCase(fileName, key)) return false;
    for (const SkinExclusion& rule : SKIN_EXCLUSIONS) {
        if (containsNoCase(fileName, rule.nameHas) && !containsNoCase(key, rule.keyNeeds)) return false;
    }
    return true;
}

} // namespace qel
