/*
 * Checks the rules that turn an aircraft variant into a texture name, the table of installer
 * columns, and the two squadron skin installers. The first tests call the lookup functions
 * directly, without files. The SquadronSkins cases run once per side: each builds a World with one
 * variant and its texture, adds skins, installs, and compares the texture, the kept default_t.dds
 * and the log. They pin the order in which skin names are tried, the year in those names, and what
 * stays untouched when a copy fails.
 */
#include "enemy/flight_skins.h"

#include "skin_world.h"
#include "support/disk_full.h"
#include "support/posix_only.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace qel {
namespace {

using test::filled;
using test::SkinWorld;

TEST(FlightSkinStems, EveryRowIsNumberedInOrderAndGivesAStem) {
    const auto rules = flightSkinStemRules();
    ASSERT_EQ(rules.size(), 19u);
    for (size_t i = 0; i < rules.size(); ++i) {
        SCOPED_TRACE(rules[i].row);
        // The number is a row's identity: an override such as {4, "Qel_Pup"} names its row by it,
        // so a row inserted in the middle would shift the meaning of such overrides.
        EXPECT_EQ(rules[i].row, static_cast<int>(i) + 1);
        // An empty text is contained in any variant name, so such a row would match everything.
        EXPECT_FALSE(rules[i].contains.empty());
        EXPECT_FALSE(rules[i].result.empty());
        EXPECT_EQ(rules[i].caseSensitive, rules[i].row == 19);
    }
}

TEST(FlightSkinStems, TheTextureOfEachVariant) {
    struct Case {
        const char* variant;
        // An empty override leaves the rows as they are; {4, "Qel_Pup"} swaps the result of row 4
        // for this one call.
        StemOverride override;
        const char* texture;  // without "_t.dds"
    };
    // The matched row gives the stem and the variant keeps its tail: "SE5a_SQ1" becomes "Se5a"
    // plus "_SQ1". Where a name fits two rows, the case pins which of them wins.
    const Case cases[] = {
        {"camel_SQ2", {}, "camel_SQ2"},
        {"se5a-viper_SQ1", {}, "Se5v_SQ1"},   // row 17 and not row 18
        {"SE5a_SQ1", {}, "Se5a_SQ1"},
        {"xyz_SQ1", {}, "xyz_SQ1"},           // no row: its own name, which holds its tail
        {"DH2_m16_SQ1", {}, "DH2_mid16_SQ1"},  // row 12 wins over row 11
        {"DH2_mid_SQ1", {}, "DH2_mid_SQ1"},    // row 11 refuses "mid"
        {"Nieuport 17_lewis_SQ1", {}, "Nieuport17_Lewis_SQ1"},
        {"Sopwith_Tripe_2G_SQ1", {}, "Sopwith_Tripe_2G_SQ1"},
        {"Sopwith_Tripe_SQ3", {}, "qel_tripe_SQ3"},
        {"Sopwith_Pup_SQ1", {}, "qel_Pup_SQ1"},
        {"Sopwith_Pup_SQ1", {4, "Qel_Pup"}, "Qel_Pup_SQ1"},  // the friendly squadrons' spelling
        {"Strutter_b1_SQ1", {}, "Strutter_b1_SQ1"},
        {"Re8_SQ1", {}, "Re_SQ1"},            // "Re" exactly so
        {"re8_SQ1", {}, "re8_SQ1"},
        {"RE8_SQ1", {}, "RE8_SQ1"},
        {"Spad13_SQ1", {}, "qel_Spad13_SQ1"},
    };
    for (const Case& c : cases) EXPECT_EQ(flightTextureName(c.variant, c.override), c.texture) << c.variant;
    // The marker is found in either case and written back as "_AC", with the number cut off; a
    // name without a marker comes back whole.
    EXPECT_EQ(aceVariantBase("camel_ac1"), "camel_AC");
    EXPECT_EQ(aceVariantBase("Sopwith_Strutter"), "Sopwith_Strutter");
    EXPECT_EQ(aceTextureStem("camel_AC2", 2), "camel_AC2");
    // Without a marker the ace's number is supplied by the second argument, and the "1" at the end
    // of the folder name is dropped from the stem.
    EXPECT_EQ(aceTextureStem("Sopwith_Strutter1", 1), "Strutter_AC1");
}

TEST(SkinInstallers, EachInstallerReadsItsOwnSideAndFlight) {
    std::set<std::string_view> names;
    for (const SkinInstallerColumns& c : skinInstallers()) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(names.insert(c.name).second);
        // Compares addresses: the lookup must return the table's own row, not a copy, and
        // SkinWorld keeps a reference to what it gets.
        EXPECT_EQ(&skinInstaller(c.name), &c);
        const bool enemy = c.name.find("Enemy") != std::string_view::npos;
        // Comparing two bools checks both directions: an enemy installer must read GEnemyCountry
        // and a friendly one must not.
        EXPECT_EQ(c.nation == &SharedState::GEnemyCountry, enemy);
        // The column's text starts at the side's name; the "**" seen in the log lines is not part
        // of it.
        EXPECT_EQ(c.copied.find(enemy ? "Enemy" : "Friendly") == 0, true);
        if (c.flight == SkinFlight::Squadron) {
            // The columns of the other kind of flight must be null, here those of the aces and
            // below those of the squadron.
            EXPECT_TRUE(c.variant && c.defaultSkin && !c.aceCraft && !c.aceCount);
        } else {
            EXPECT_TRUE(!c.variant && !c.defaultSkin && c.aceCraft && c.aceCount && c.firstNames && c.lastNames);
        }
    }
    EXPECT_EQ(names.size(), 4u);
}

// The log lines of a squadron installer; <S> the skin, <T> the texture, <V> the variant.
struct SquadronInstaller {
    const char* name;
    const char* copied;
    const char* failure;
    const char* box;
};

// The texts are compared whole, and the sides differ in more than the name: the friendly failure
// line has a comma after <T>, the enemy one has none and starts with "!!File Error:".
const SquadronInstaller SQUADRON_INSTALLERS[] = {
    {"InstallFriendlySquadronSkin", "**Friendly Squad Skin Copied: <S> To <T>",
     "!!Friendly Squad Skin File could not be found: <S>, to be copied to <T>, the default aircraft skin will be used "
     "instead! (<V>)",
     "Non critical Friendly Flight Skin File Error, File could not be found: <S>, the default aircraft skin will be "
     "used instead!"},
    {"InstallEnemySquadronSkin", "**Enemy Squad Skin Copied: <S> To <T>",
     "!!File Error: Enemy Squad Skin File could not be found: <S>, to be copied to <T> the default aircraft skin will "
     "be used instead! (<V>)",
     "Non critical Enemy Flight Skin File Error, File could not be found: <S>, the default aircraft skin will be used "
     "instead!"},
};

class SquadronSkins : public ::testing::TestWithParam<SquadronInstaller> {
protected:
    // A squadron's flight just written, its variant's texture in place.
    struct World : SkinWorld {
        World() : SkinWorld(skinInstaller(GetParam().name)) {
            input(c.variant) = "camel_SQ1";
            input(c.skinType) = "Camel";
            // Unit and squadron name differ only by a space, so "QEL_Camel_70 Sqn.dds" comes from
            // the unit name and "QEL_Camel_70Sqn.dds" from the squadron name.
            input(c.unitName) = "70 Sqn";
            input(c.squadron) = "70Sqn";
            input(c.defaultSkin) = "Camel_Default";
            aircraftFile(TEXTURE, "stock");
        }
        std::string line(const char* format, const std::string& skin,
                         const std::string& texture = "camel_SQ1_t.dds") const {
            // The folder in <T> follows the variant set at the time of the call, so a case that
            // changes the variant gets the matching path.
            return filled(format, {{"<S>", skinPath(skin)},
                                   {"<T>", texturePath(t.state.*c.variant, texture)},
                                   {"<V>", t.state.*c.variant}});
        }
        static inline const std::string TEXTURE = "camel_SQ1/textures/camel_SQ1_t.dds";
        // Where the installer keeps the texture as it was before the first skin.
        static inline const std::string STOCK = "camel_SQ1/textures/default_t.dds";
    };
};

TEST_P(SquadronSkins, EachRungOfTheLadderIsTakenInTurn) {
    // Each round adds a skin that comes before all those present.
    World w;
    // Listed from the last resort upwards: the default skin, then the squadron name, then the unit
    // name, each name with the year ahead of the one without.
    const char* ladder[] = {"QEL_Camel_Default.dds", "QEL_Camel_70Sqn.dds", "QEL_Camel_70Sqn 1918.dds",
                            "QEL_Camel_70 Sqn.dds", "QEL_Camel_70 Sqn 1918.dds"};
    std::vector<std::string> expected;
    for (const char* rung : ladder) {
        SCOPED_TRACE(rung);
        w.skin(rung);
        w.install();
        EXPECT_EQ(w.aircraft(World::TEXTURE), rung);
        EXPECT_EQ(w.aircraft(World::STOCK), "stock");
        expected.push_back(w.line(GetParam().copied, rung));
    }
    // Exactly one line per install: unlike the ace installers, a squadron installer says nothing
    // about the names it tried in vain.
    EXPECT_EQ(w.logLines(), expected);
    EXPECT_TRUE(w.t.ui.calls.empty());
}

TEST_P(SquadronSkins, TheSkinYearFollowsTheSideOfTheInstaller) {
    struct Case {
        const char* nation;
        int day, month, year;
        const char* skin;
    };
    // A German side stays with 1917 up to 15 March 1918, so 10 January 1918 gives 1917 there and
    // 1918 for the other nations.
    const Case cases[] = {
        {"Germany", 15, 3, 1918, "QEL_Camel_70 Sqn 1917.dds"},
        {"Germany", 16, 3, 1918, "QEL_Camel_70 Sqn 1918.dds"},
        {"Germany", 20, 12, 1917, "QEL_Camel_70 Sqn 1917.dds"},
        {"Germany", 10, 1, 1918, "QEL_Camel_70 Sqn 1917.dds"},
        {"Britain", 10, 1, 1918, "QEL_Camel_70 Sqn 1918.dds"},
        {"France", 10, 1, 1918, "QEL_Camel_70 Sqn 1918.dds"},
        {"USA", 10, 1, 1918, "QEL_Camel_70 Sqn 1918.dds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.nation) + " " + std::to_string(c.day) + "." + std::to_string(c.month));
        World w;
        w.skin("QEL_Camel_70 Sqn 1917.dds");
        w.skin("QEL_Camel_70 Sqn 1918.dds");
        w.input(w.c.nation) = c.nation;
        // The other side's nation never counts.
        std::string SharedState::*const player = &SharedState::GPlayerNation;
        std::string SharedState::*const enemy = &SharedState::GEnemyCountry;
        // The other side gets a nation with the opposite outcome, so reading the wrong column
        // would pick the wrong year on 10 January.
        w.input(w.c.nation == player ? enemy : player) = std::string(c.nation) == "Germany" ? "Britain" : "Germany";
        w.t.state.GDay = c.day, w.t.state.GMonth = c.month, w.t.state.GYear = c.year;
        w.install();
        EXPECT_EQ(w.aircraft(World::TEXTURE), c.skin);
    }
}

TEST_P(SquadronSkins, TheInstalledTextureIsKeptOnceAndTheQelNameServesWhenThePlainOneIsMissing) {
    World w;
    std::filesystem::remove(w.dir.path() / "install" / "Aircraft" / World::TEXTURE);
    w.aircraftFile("camel_SQ1/textures/qel_camel_SQ1_t.dds", "stock");
    w.skin("QEL_Camel_70 Sqn 1918.dds");
    w.install();
    EXPECT_EQ(w.aircraft("camel_SQ1/textures/qel_camel_SQ1_t.dds"), "QEL_Camel_70 Sqn 1918.dds");
    // The same name with new bytes shows that the second install really copies again, while the
    // kept stock must not be overwritten by the first skin.
    w.skin("QEL_Camel_70 Sqn 1918.dds", "second skin");
    w.install();
    EXPECT_EQ(w.aircraft("camel_SQ1/textures/qel_camel_SQ1_t.dds"), "second skin");
    EXPECT_EQ(w.aircraft(World::STOCK), "stock");
    EXPECT_EQ(w.logLines().back(), w.line(GetParam().copied, "QEL_Camel_70 Sqn 1918.dds", "qel_camel_SQ1_t.dds"));
}

TEST_P(SquadronSkins, ASkinThatCannotBePutOnLeavesTheTextureAndSaysSo) {
    struct Case {
        const char* what;
        // Runs on the finished World before the install, so it can override what the constructor
        // set.
        std::function<void(World&)> arrange;
        const char* skin;       // named in the line
        const char* texture;    // named in the line
        const char* kept;       // what "default_t.dds" holds afterwards
    };
    const std::vector<Case> cases{
        // The texture as installed is kept before the default skin is found missing.
        {"no skin and no default skin", [](World&) {}, "QEL_Camel_Default.dds", "camel_SQ1_t.dds", "stock"},
        {"a variant without its texture",
         [](World& w) {
             w.skin("QEL_Camel_70 Sqn.dds");
             w.input(w.c.variant) = "camel_SQ2";
             // The folder exists but holds neither "camel_SQ2_t.dds" nor the "qel_" name; the log
             // line names the latter, the second one tried.
             w.aircraftFile("camel_SQ2/textures/other_t.dds", "x");
         },
         "QEL_Camel_70 Sqn.dds", "qel_camel_SQ2_t.dds", "(none)"},
        {"a unit name with \"..\"",
         [](World& w) {
             // A skin that the squadron name would find is present, yet the bad unit name ends the
             // search instead of falling through to it.
             w.skin("QEL_Camel_70Sqn.dds");
             w.input(w.c.unitName) = "..\\..\\Pilots\\x";
         },
         "QEL_Camel_..\\..\\Pilots\\x 1918.dds", "camel_SQ1_t.dds", "(none)"},
        {"a squadron name with a separator",
         [](World& w) {
             w.skin("QEL_Camel_70 Sqn.dds");
             // The unit's own skin is there and would serve, but a separator in the squadron name
             // is enough to refuse the whole install.
             w.input(w.c.squadron) = "a/b";
         },
         "QEL_Camel_70 Sqn 1918.dds", "camel_SQ1_t.dds", "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        w.t.state.GShowNonCriticalErrors = true;
        c.arrange(w);
        w.install();
        EXPECT_EQ(w.logLines(), std::vector<std::string>{w.line(GetParam().failure, c.skin, c.texture)});
        EXPECT_EQ(w.aircraft(World::TEXTURE), "stock");
        EXPECT_EQ(w.aircraft(World::STOCK), c.kept);
        EXPECT_EQ(w.t.ui.texts("messageBox"), std::vector<std::string>{filled(GetParam().box, {{"<S>", w.skinPath(c.skin)}})});
    }
}

// A full disk stops the copy before it replaces anything: the texture and
// its kept stock copy are byte for byte as they were.
TEST_P(SquadronSkins, AFullDiskLeavesTheTexturesByteForByte) {
    QEL_POSIX_ONLY("the full disk is the process's file size limit");
#ifndef _WIN32
    World w;
    // Both the texture and the skin are larger than the limit of 1000, so neither the stock copy
    // nor the skin can be written in full.
    const std::string stock(4000, 's');
    w.aircraftFile(World::TEXTURE, stock);
    w.skin("QEL_Camel_70 Sqn 1918.dds", std::string(8000, 'p'));
    {
        // The inner braces end the limit before the checks and before the next file is written.
        test::DiskFullAfter full(1000);
        w.install();
    }
    EXPECT_EQ(w.aircraft(World::TEXTURE), stock);
    EXPECT_EQ(w.aircraft(World::STOCK), "(none)");
    // With the stock already kept, the second install gets past that step and fails on the skin
    // itself.
    w.aircraftFile(World::STOCK, stock);
    {
        test::DiskFullAfter full(1000);
        w.install();
    }
    EXPECT_EQ(w.aircraft(World::TEXTURE), stock);
    EXPECT_EQ(w.aircraft(World::STOCK), stock);
#endif
}

TEST_P(SquadronSkins, AVariantThatWouldLeaveTheAircraftFolderCopiesNothing) {
    World w;
    w.skin("QEL_Camel_70 Sqn 1918.dds");
    w.input(w.c.variant) = "..\\camel_SQ1";
    w.install();
    const auto log = w.logLines();
    ASSERT_EQ(log.size(), 1u);
    // The first 30 characters end before <S>, so the check fixes the kind of line but not the
    // texture path in it.
    EXPECT_TRUE(log[0].starts_with(filled(GetParam().failure, {{"<S>", w.skinPath("QEL_Camel_70 Sqn 1918.dds")}})
                                       .substr(0, 30)))
        << log[0];
    EXPECT_TRUE(log[0].ends_with("(..\\camel_SQ1)")) << log[0];
    EXPECT_EQ(w.aircraft(World::TEXTURE), "stock");
    EXPECT_EQ(w.aircraft(World::STOCK), "(none)");
    EXPECT_TRUE(w.t.ui.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(BothSides, SquadronSkins, ::testing::ValuesIn(SQUADRON_INSTALLERS),
                         [](const auto& info) { return std::string(info.param.name).substr(7); });

} // namespace
} // namespace qel
