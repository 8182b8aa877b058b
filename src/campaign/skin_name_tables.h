#pragma once
// How an aircraft's name leads to its skin files: the texture stem of a
// squadron variant, the key that optional skin files must carry, and the
// name parts that keep a skin to the variants it was painted for.

#include <span>
#include <string>
#include <string_view>

namespace qel {

// The extra test a rule may make besides its main one.
enum class SkinRuleAlso {
    None,
    NameLacks,    // the aircraft name does not contain `alsoText`
    NameHas,      // the aircraft name contains `alsoText`
    ResultLacks,  // the stem or key chosen so far does not contain `alsoText`
};

struct SkinNameRule {
    int row;                    // the row number, as reports name it
    std::string_view contains;  // the aircraft name must contain this
    SkinRuleAlso also;
    std::string_view alsoText;
    std::string_view result;    // the stem or key the rule gives
    bool caseSensitive;         // of the main test; the extra test is always case-blind
};

struct SkinExclusion {
    int row;
    std::string_view nameHas;    // a skin file whose name contains this ...
    std::string_view keyNeeds;   // ... fits only when the key contains this
};

std::span<const SkinNameRule> textureStemRules();
std::span<const SkinNameRule> skinKeyRules();
std::span<const SkinExclusion> skinExclusions();

// Applies `rules` top to bottom to `aircraft`, starting from `start`: every
// rule that matches replaces the result, so the last match wins.
std::string applySkinNameRules(std::span<const SkinNameRule> rules, std::string_view aircraft, std::string start);

// The texture stem of a squadron variant (TextureStemTable): its own name
// unless a rule matches.
std::string textureStem(std::string_view variant);

// The key of the optional skins that fit `aircraft`, from `startKey`.
std::string skinKey(std::string_view aircraft, std::string startKey);

// A skin file fits when its name contains the key and no exclusion leaves it
// out; every test here is case-blind.
bool skinFitsKey(std::string_view fileName, std::string_view key);

} // namespace qel
