/*
 * Puts skins on aircraft by copying a skin file over the texture the aircraft uses.
 * installFlightSkin sets the skin year and runs either the squadron's or the aces' installer, and
 * a table of columns tells it which state fields to read and which log texts to write. Both check
 * the names, look for a skin from the most particular file name to the most general, find the
 * texture, keep a copy of it as installed and then overwrite it. The free functions derive texture
 * and type names from a variant and touch no files.
 */
#include "enemy/flight_skins.h"

#include "data/squadron_period.h"  // skinYear
#include "platform/runtime_log.h"
#include "platform/text_match.h"
#include "platform/ui.h"
#include "platform/same_bytes_copy.h"
#include "platform/win_path.h"
#include "state/app_context.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <system_error>
#include <vector>

namespace qel {

namespace {

namespace fs = std::filesystem;

// One such copy is kept per textures folder, beside the texture it was taken from.
constexpr std::string_view STOCK_TEXTURE = "default_t.dds";
// A squadron variant ends in its flight's tail, "_SQ1" .. "_SQ4".
constexpr size_t VARIANT_TAIL = 4;
// Aces are counted from 1, so index 10 is the highest slot read from the name lists.
constexpr size_t MAX_ACES = 10;

// A name from the data files or the roster is joined into a path only when it
// can name nothing but an entry of the folder it is joined to.
bool isJoinable(std::string_view part) {
    // Refuses "a\\b", "C:" and any "..", even inside a name such as "a..b". A single dot passes,
    // and so does an empty name.
    return part.find_first_of("\\/:") == std::string_view::npos && part.find("..") == std::string_view::npos;
}

bool isFile(const std::string& pathText) {
    return WinPath::isFile(WinPath::native(pathText));
}

// Every skin and every kept texture is put in place through this one copy.
bool copySkinFile(const std::string& from, const std::string& to) {
    return copyOverIfChanged(WinPath::native(from), WinPath::native(to));
}

// The columns hold pointers to members of SharedState, so one class serves different sets of
// fields. It keeps references to the context and the columns, which must outlive it.
class FlightSkinInstaller {
public:
    // The year is turned into text here, so GSkinYear has to be set before the installer is made.
    // The campaign folder is joined as it stands and must end in a separator.
    FlightSkinInstaller(AppContext& ctx, const SkinInstallerColumns& c)
        : m_ctx(ctx), m_s(ctx.state), m_c(c), m_skins(ctx.state.GCampaignDataDir + "Skins\\"),
          m_year(std::to_string(ctx.state.GSkinYear)) {}

    // Errors are reported and end the method; nothing is returned to the caller.
    void squadron() {
        const std::string& variant = m_s.*m_c.variant;
        const std::string& type = m_s.*m_c.skinType;
        const std::string& unit = m_s.*m_c.unitName;
        const std::string& squadron = m_s.*m_c.squadron;
        const std::string& fallback = m_s.*m_c.defaultSkin;
        const std::string folder = texturesOf(variant);
        const std::string name = flightTextureName(variant, m_c.stem);
        // From most to least particular: the unit with the year, the unit, the squadron with the
        // year, the squadron. For type T, unit U and year 1917 the first name is "QEL_T_U
        // 1917.dds".
        const std::string ladder[] = {"QEL_" + type + "_" + unit + " " + m_year + ".dds",
                                      "QEL_" + type + "_" + unit + ".dds",
                                      "QEL_" + type + "_" + squadron + " " + m_year + ".dds",
                                      "QEL_" + type + "_" + squadron + ".dds"};
        // Checked before a path built from these names is used on disk. The report names the first
        // rung, as none has been tried yet.
        if (!WinPath::isBareName(variant) || !allJoinable({variant, type, unit, squadron, fallback}))
            return (void)failed(m_skins + ladder[0], folder + name + "_t.dds", variant);

        std::string skin = m_skins + "QEL_" + fallback + ".dds";  // taken without a test
        for (const std::string& rung : ladder) {
            // The first file found wins, so a skin for the year hides the general one of the same
            // unit.
            if (isFile(m_skins + rung)) {
                skin = m_skins + rung;
                break;
            }
        }
        std::string target;
        // The order matters: put is reached only with a texture that exists, and it is put that
        // finds out whether the fallback skin does.
        if (!texture(folder, name, target) || !put(skin, folder, target)) return (void)failed(skin, target, variant);
        m_ctx.log.success(std::string(m_c.copied) + skin + std::string(m_c.copiedTo) + target);
    }

    // All aces share one base, taken from slot 1: "X_AC1" gives "X_AC", and the numbers make
    // "X_AC1", "X_AC2" and so on. A count of 0 or less does nothing.
    void aces() {
        const std::string base = aceVariantBase((m_s.*m_c.aceCraft)[1]);
        const int count = std::clamp(m_s.*m_c.aceCount, 0, static_cast<int>(MAX_ACES));
        for (int i = 1; i <= count; ++i) {
            const auto at = static_cast<size_t>(i);
            // A failure leaves the aces after him as they are.
            if (!ace(i, base + std::to_string(i), (m_s.*m_c.firstNames)[at], (m_s.*m_c.lastNames)[at])) return;
        }
    }

private:
    // One ace's skin as it was sought.
    struct AceSkin {
        std::string skin;           // the file taken, or the last one tried
        bool found = false;
        bool squadronSkin = false;  // his squadron's, which writes no "copied" line
    };

    // False stops the aces that follow. Having no skin at all is not a failure: it returns true
    // and the next ace is tried.
    bool ace(int number, const std::string& variant, const std::string& first, const std::string& last) {
        const std::string& type = m_s.*m_c.skinType;
        const std::string& squadron = m_s.*m_c.squadron;
        const std::string& unit = m_s.*m_c.unitName;
        // An ace's own file name always carries the year; there is no general form as there is for
        // squadrons.
        const std::string own = "Qel_" + type + "_" + squadron + " " + m_year + "_" + first + "_" + last + ".dds";
        const std::string ownByUnit = "Qel_" + type + "_" + unit + " " + m_year + "_" + first + "_" + last + ".dds";
        if (!WinPath::isBareName(variant) || !allJoinable({variant, type, squadron, unit, first, last})) return failed(m_skins + own, "", variant);

        AceSkin skin;
        // The name by squadron is tried before the name by unit.
        for (const std::string& name : {own, ownByUnit}) {
            if (isFile(m_skins + name)) {
                skin = {m_skins + name, true, false};
                break;
            }
        }
        // Runs before the texture is looked up, so its log lines appear even when the texture then
        // proves missing.
        if (!skin.found) skin = squadronSkinOfAce(variant, own);

        const std::string folder = texturesOf(variant);
        std::string target;
        if (!texture(folder, aceTextureStem(variant, number, m_c.stem), target)) return failed(skin.skin, "", variant);
        if (!skin.found) {
            // No skin of any kind: the texture as installed, when it was kept.
            const std::string stock = folder + std::string(STOCK_TEXTURE);
            // With no kept copy the texture has not been replaced through put, so there is nothing
            // to restore and it is left alone. With one, a skin from an earlier mission is undone.
            if (isFile(stock) && !copySkinFile(stock, target)) return failed(skin.skin, "", variant);
            return true;
        }
        if (!put(skin.skin, folder, target)) return failed(skin.skin, "", variant);
        // The squadron skin has already been logged where it was found.
        if (!skin.squadronSkin)
            m_ctx.log.success(std::string(m_c.copied) + skin.skin + std::string(m_c.copiedTo) + target);
        return true;
    }

    // An ace without his own skin flies his squadron's for his type.
    AceSkin squadronSkinOfAce(const std::string& variant, const std::string& own) {
        const std::string tail = " (" + variant + ")";
        report(m_c.aceSkinMissing, m_skins + own, " , attempting to use the default squadron skin instead!" + tail,
               false);
        // Squadron files carry the plain type, so the ace mark is removed before names are built.
        const std::string type = aceSquadronSkinType(m_s.*m_c.skinType);
        const std::string* names[] = {&(m_s.*m_c.squadron), &(m_s.*m_c.unitName)};
        // The columns decide which name leads. Both are tried either way, so this matters when
        // files exist for both.
        if (m_c.unitBeforeSquadron) std::swap(names[0], names[1]);
        AceSkin skin;
        for (const std::string* name : names) {
            for (const std::string& file : {"QEL_" + type + "_" + *name + " " + m_year + ".dds",
                                            "QEL_" + type + "_" + *name + ".dds"}) {
                // Set before the test, so that when nothing is found the report below names the
                // last file tried.
                skin.skin = m_skins + file;
                if (isFile(skin.skin)) {
                    m_ctx.log.success(std::string(m_c.squadronSkinUsed) + skin.skin + " and used instead of Ace skin!" +
                                      tail);
                    skin.found = skin.squadronSkin = true;
                    return skin;
                }
            }
        }
        report(m_c.noSquadronSkin, skin.skin, std::string(SPACED_INSTEAD_END) + tail, true);
        return skin;
    }

    // The install folder is joined as it stands and must end in a separator.
    std::string texturesOf(const std::string& variant) const {
        return m_s.GInstallDir + "Aircraft\\" + variant + "\\textures\\";
    }

    // The texture under its own name, else the add-on's "qel_" one; `target`
    // is the last name tried.
    static bool texture(const std::string& folder, const std::string& name, std::string& target) {
        for (const std::string& file : {name + "_t.dds", "qel_" + name + "_t.dds"}) {
            target = folder + file;
            if (isFile(target)) return true;
        }
        return false;
    }

    // The texture as installed is kept once and never replaced; then the skin
    // goes over the texture. A kept texture stays even when the skin fails.
    static bool put(const std::string& skin, const std::string& folder, const std::string& target) {
        const std::string stock = folder + std::string(STOCK_TEXTURE);
        // If the copy cannot be made the texture is not touched, since overwriting it would lose
        // the only original. The target must exist, which callers make sure of through texture().
        if (!isFile(stock) && !copySkinFile(target, stock)) return false;
        return isFile(skin) && copySkinFile(skin, target);
    }

    static bool allJoinable(std::initializer_list<std::string_view> parts) {
        return std::all_of(parts.begin(), parts.end(), isJoinable);
    }

    // Returns false in every case, so ace() can report and give up in one statement. The log line
    // is always written, the box only when GShowNonCriticalErrors is set. The target is named only
    // if the columns have a text for it.
    bool failed(const std::string& skin, const std::string& target, const std::string& variant) {
        std::string line = std::string(m_c.failure) + skin;
        if (!m_c.failureTarget.empty()) line += std::string(m_c.failureTarget) + target;
        const std::string tail = std::string(m_c.failureTail) + variant + ")";
        m_ctx.log.error(line + tail);
        if (m_s.GShowNonCriticalErrors)
            m_ctx.ui.messageBox(std::string(m_c.boxPrefix) + "File could not be found: " + skin +
                                (m_c.boxNamesVariant ? tail : ", the default aircraft skin will be used instead!"));
        return false;
    }

    // A "!!" line about an ace's missing skin, and its box when asked for.
    void report(std::string_view what, const std::string& name, const std::string& tail, bool squadron) {
        m_ctx.log.error(std::string(what) + name + tail);
        if (!m_s.GShowNonCriticalErrors) return;
        m_ctx.ui.messageBox(std::string(m_c.boxPrefix) +
                            (squadron ? "matching Squadron Skin File could not be found: " : "File could not be found: ") +
                            name + tail);
    }

    static constexpr std::string_view SPACED_INSTEAD_END = " , the default aircraft skin will be used instead!";

    AppContext& m_ctx;
    const SharedState& m_s;
    const SkinInstallerColumns& m_c;
    std::string m_skins;
    std::string m_year;
};

} // namespace

// Works on a copy of the rule table, so the override holds for this call and the shared table
// stays unchanged.
std::string flightTextureStem(std::string_view variant, StemOverride override) {
    const std::span<const SkinNameRule> table = flightSkinStemRules();
    std::vector<SkinNameRule> rules(table.begin(), table.end());
    for (SkinNameRule& rule : rules)
        if (rule.row == override.row) rule.result = override.stem;
    return applySkinNameRules(rules, variant, std::string(variant));
}

// The tail is added only when the stem lacks it, whatever the case: for variant "Abc_SQ2", stem
// "Abc" becomes "Abc_SQ2" and stem "abc_sq2" stays. A variant of four characters or fewer is its
// own tail.
std::string flightTextureName(std::string_view variant, StemOverride override) {
    const std::string stem = flightTextureStem(variant, override);
    const std::string_view tail = variant.size() > VARIANT_TAIL ? variant.substr(variant.size() - VARIANT_TAIL) : variant;
    return containsNoCase(stem, tail) ? stem : stem + std::string(tail);
}

// Drops the 1 so that a caller can add another number: "Abc_AC1" gives "Abc_AC", and ace 3 then
// flies "Abc_AC3". A name without "_AC1" comes back unchanged.
std::string aceVariantBase(std::string_view aceCraft) {
    std::string base(aceCraft);
    if (const size_t at = findNoCase(base, "_AC1"); at != std::string::npos) base.replace(at, 4, "_AC");
    return base;
}

std::string aceSquadronSkinType(std::string_view aceSkin) {
    std::string type(aceSkin);
    if (const size_t at = findNoCase(type, "_Ace"); at != std::string::npos) type.erase(at, 4);
    return type;
}

// The number is added only when the rules gave a stem without "_AC": ace 2 turns "Abc" into
// "Abc_AC2", while "Abc_AC1" is kept as it is.
std::string aceTextureStem(std::string_view variant, int ace, StemOverride override) {
    std::string stem = flightTextureStem(variant, override);
    if (!containsNoCase(stem, "_AC")) stem += "_AC" + std::to_string(ace);
    return stem;
}

void installFlightSkin(AppContext& ctx, const SkinInstallerColumns& columns) {
    SharedState& s = ctx.state;
    // Columns without a skippedWhen field are never skipped.
    if (columns.skippedWhen && s.*columns.skippedWhen) return;
    // Must come before the installer is built, which copies the year; the value also stays in
    // shared state afterwards.
    s.GSkinYear = skinYear(s.*columns.nation, s.GYear, s.GMonth, s.GDay);
    FlightSkinInstaller installer(ctx, columns);
    if (columns.flight == SkinFlight::Squadron)
        installer.squadron();
    else
        installer.aces();
}

} // namespace qel
