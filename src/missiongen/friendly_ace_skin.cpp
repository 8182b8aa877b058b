/*
 * Gives each flying ace his skin by copying it over the texture in the folder of his own numbered
 * variant. InstallFriendlyAceSkin sets the skin year and hands over to AceSkinInstaller, whose run
 * walks the aces from 1 and passes each to install. The skin is sought from the ace's own file
 * down to his squadron's, and without either the kept stock texture is put back. The installed
 * texture is saved before its first replacement. A missing skin is only reported, but a missing
 * texture or a failed copy ends the walk for the aces that follow.
 */
#include "missiongen/friendly_ace_skin.h"

#include "data/squadron_period.h"
#include "missiongen/flight_skins.h"

#include "platform/runtime_log.h"
#include "platform/same_bytes_copy.h"
#include "platform/text_match.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace qel {

namespace fs = std::filesystem;

namespace {

// The same name as in flight_skins.cpp, so both installers share one stock copy if they ever work
// in the same variant folder.
constexpr std::string_view STOCK_TEXTURE = "default_t.dds";
constexpr std::string_view BOX_PREFIX = "Non critical Friendly Ace Pilot Skin File Error, ";

// A name from the data files or the roster joins a path only as one plain
// name of its folder; any other never exists.
bool isFileNamed(const std::string& folder, const std::string& name) {
    // The name is tested before the disk is asked, so a name with a path in it is never looked up.
    // The error code turns a failed query into "not there".
    std::error_code ec;
    return WinPath::isBareName(name) && fs::is_regular_file(WinPath::native(folder + name), ec);
}

bool copyOver(const std::string& from, const std::string& to) {
    return copyOverIfChanged(WinPath::native(from), WinPath::native(to));
}

// Drops only the first match, and text without one comes back unchanged: "Camel_Ace" becomes
// "Camel".
std::string withoutFirstNoCase(std::string text, std::string_view part) {
    if (const size_t at = findNoCase(text, part); at != std::string::npos) text.erase(at, part.size());
    return text;
}

// One ace's skin as it was sought.
struct AceSkin {
    std::string skin;          // the file taken, or the last one tried
    bool found = false;
    bool squadronSkin = false;  // his squadron's skin, which writes no "copied" line
};

// Lives for one pass over the aces and only reads the shared state. `run` has to fill the folder
// and year texts first, because chooseSkin builds its paths from them.
class AceSkinInstaller {
public:
    explicit AceSkinInstaller(AppContext& ctx) : m_ctx(ctx), m_s(ctx.state) {}

    void run() {
        const SharedState& s = m_s;
        m_skins = s.GCampaignDataDir + "Skins\\";
        m_year = std::to_string(s.GSkinYear);
        const std::string base = aceVariantBase(s.GSquadAceCraft[1]);
        for (int i = 1; i <= s.GNumAcesOnDuty; ++i) {
            const auto ace = static_cast<size_t>(i);
            // A name table shorter than the number of aces gives empty names instead of a read
            // past its end. The file sought then ends in "__.dds", and the search goes on to the
            // squadron's skin.
            const std::string first = ace < s.GDutyAceFirstNames.size() ? s.GDutyAceFirstNames[ace] : "";
            const std::string last = ace < s.GDutyAceLastNames.size() ? s.GDutyAceLastNames[ace] : "";
            // A failure leaves the aces after him as they are.
            if (!install(i, base + std::to_string(i), first, last)) return;
        }
    }

private:
    // Tries the ace's own file under the player's squadron name, then under the unit name. Type
    // "Camel_Ace", squadron "Alpha" and year 1917 give "Qel_Camel_Ace_Alpha 1917_First_Last.dds".
    // If neither exists, a report is made and the search goes on among the squadron's files.
    AceSkin chooseSkin(const std::string& variant, const std::string& first, const std::string& last) {
        const SharedState& s = m_s;
        const std::string& type = s.GSquadAceSkin;
        const std::string own = "Qel_" + type + "_" + s.GPlayerSquadron + " " + m_year + "_" + first + "_" + last + ".dds";
        const std::string ownByUnit =
            "Qel_" + type + "_" + s.GSquadronUnitName + " " + m_year + "_" + first + "_" + last + ".dds";
        for (const std::string& name : {own, ownByUnit}) {
            if (isFileNamed(m_skins, name)) return {m_skins + name, true, false};
        }
        report("Friendly Ace Skin File could not be found: ", m_skins + own,
               " , attempting to use the default squadron skin instead! (" + variant + ")", false);

        // The squadron's skin of the aces' type.
        const std::string type2 = withoutFirstNoCase(type, "_Ace");
        AceSkin skin;
        // Four candidates: for each of the two names the file with the year, then the one without.
        for (const std::string* name : {&s.GPlayerSquadron, &s.GSquadronUnitName}) {
            for (const std::string& file : {"QEL_" + type2 + "_" + *name + " " + m_year + ".dds",
                                            "QEL_" + type2 + "_" + *name + ".dds"}) {
                // Set before the test, so that after a fruitless search it holds the last path
                // tried, which the report below names.
                skin.skin = m_skins + file;
                if (isFileNamed(m_skins, file)) {
                    m_ctx.log.success("Friendly Ace matching Squadron Skin File has been found: " + skin.skin +
                                      " and used instead of Ace skin! (" + variant + ")");
                    // Success has been logged just above, and this flag keeps install from adding
                    // its own "copied" line.
                    skin.found = skin.squadronSkin = true;
                    return skin;
                }
            }
        }
        report("Friendly Ace matching Squadron Skin File could not be found: ", skin.skin,
               " , the default aircraft skin will be used instead! (" + variant + ")", true);
        return skin;
    }

    // The ace's texture in the variant folder, under its own name or the
    // add-on's "qel_" one.
    std::optional<std::string> texture(const std::string& folder, const std::string& variant, int ace,
                                       std::string& tried) const {
        // `tried` is filled either way: with the file found or with the last name tried. The
        // caller takes its target from there and uses the returned value only as a yes or no. The
        // variant is tested here because `folder` was built from it.
        const std::string stem = aceTextureStem(variant, ace);
        for (const std::string& name : {stem + "_t.dds", "qel_" + stem + "_t.dds"}) {
            tried = folder + name;
            if (WinPath::isBareName(variant) && isFileNamed(folder, name)) return tried;
        }
        return std::nullopt;
    }

    // True lets the walk go on to the next ace, false ends it. True therefore does not mean that a
    // skin was put on.
    bool install(int ace, const std::string& variant, const std::string& first, const std::string& last) {
        const AceSkin skin = chooseSkin(variant, first, last);
        const std::string folder = m_s.GInstallDir + "Aircraft\\" + variant + "\\textures\\";
        std::string target;
        if (!texture(folder, variant, ace, target)) return failed(skin.skin, variant);
        const std::string stock = folder + std::string(STOCK_TEXTURE);
        // Taken once, before any copy, and read by both branches below.
        const bool hasStock = isFileNamed(folder, std::string(STOCK_TEXTURE));
        // The texture may still wear the skin of an earlier mission, so the stock copy is put
        // back. Without a stock copy the texture stays as it is, and the next ace has his turn.
        if (!skin.found) {
            // No skin of any kind: the texture as installed, when it was kept.
            if (hasStock && !copyOver(stock, target)) return failed(skin.skin, variant);
            return true;
        }
        // The first replacement saves the installed texture. Later ones find the stock copy and
        // leave it alone, otherwise a squadron or ace skin would be kept as the original.
        if (!hasStock && !copyOver(target, stock)) return failed(skin.skin, variant);
        if (!copyOver(skin.skin, target)) return failed(skin.skin, variant);
        if (!skin.squadronSkin) m_ctx.log.success("Friendly Ace Skin Copied:" + skin.skin + " to craft: " + target);
        return true;
    }

    // Returns false so that install can report and end the walk in one statement.
    bool failed(const std::string& skin, const std::string& variant) {
        report("File Error: Friendly Ace Skin File could not be found: ", skin,
               " , the default aircraft skin will be used instead! (" + variant + ")", false);
        return false;
    }

    // A "!!" line, and a box when asked for: the missing skin of an ace or
    // of his squadron, or the failure that ends the installer.
    void report(std::string_view what, const std::string& name, const std::string& tail, bool squadron) {
        // The log line is written in every case, the box only on request. `squadron` changes
        // nothing but the wording of the box.
        m_ctx.log.error(std::string(what) + name + tail);
        if (!m_s.GShowNonCriticalErrors) return;
        m_ctx.ui.messageBox(std::string(BOX_PREFIX) +
                            (squadron ? "matching Squadron Skin File could not be found: " : "File could not be found: ") +
                            name + tail);
    }

    AppContext& m_ctx;
    const SharedState& m_s;
    std::string m_skins;
    std::string m_year;
};

} // namespace

// "Alpha_AC1" gives "Alpha_AC", to which run adds each ace's number. A name without the mark is
// kept whole, so "Alpha" leads to "Alpha1".
std::string aceVariantBase(std::string_view aceCraft) {
    std::string base(aceCraft);
    if (const size_t at = findNoCase(base, "_AC1"); at != std::string::npos) base.replace(at, 4, "_AC");
    return base;
}

// A stem from the table has lost the ace's mark and gets it back: "Camel_AC2" gives "camel" and
// then "camel_AC2". An unmatched variant such as "Alpha_AC2" still holds "_AC" and stays as it is.
std::string aceTextureStem(std::string_view variant, int ace) {
    std::string stem = flightTextureStem(variant);
    if (!containsNoCase(stem, "_AC")) stem += "_AC" + std::to_string(ace);
    return stem;
}

void InstallFriendlyAceSkin(AppContext& ctx) {
    SharedState& s = ctx.state;
    // After a fallback the numbered ace folders do not belong to the aircraft flown, so nothing is
    // copied and GSkinYear stays untouched.
    if (s.AceCraftFallback) return;
    // Has to precede run, which turns the year into the text used in the file names.
    s.GSkinYear = skinYear(s.GPlayerNation, s.GYear, s.GMonth, s.GDay);
    AceSkinInstaller(ctx).run();
}

} // namespace qel
