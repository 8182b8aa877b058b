/*
 * Checks how an aircraft variant leads to the name of its texture, and which squadron skin is
 * copied over that texture. SkinWorld lays out a small install in a temporary folder, fills the
 * shared state and opens the log. A test then adds skins or bends the state, calls
 * InstallFriendlySquadronSkin and reads back the textures and the log. Most skin files hold their
 * own name as content, so the texture itself tells which skin it received. The log is read once
 * installing is over, because reading it closes it.
 */
#include "missiongen/flight_skins.h"

#include "support/disk_full.h"
#include "support/posix_only.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace qel {
namespace {

// Rows cover both sides of a choice where one name could match another's rule: "Sopwith_Tripe_2G"
// keeps its name while plain "Sopwith_Tripe" becomes "qel_tripe", and "Re8" is changed while "re8"
// and "RE8" are not. The tail, such as "_SQ3", comes through unchanged.
TEST(FlightSkins, TheTextureOfEachVariant) {
    struct Case {
        const char* variant;
        const char* texture;  // without "_t.dds"
    };
    const Case cases[] = {
        {"camel_SQ2", "camel_SQ2"},
        {"se5a-viper_SQ1", "Se5v_SQ1"},   // row 17 and not row 18
        {"SE5a_SQ1", "Se5a_SQ1"},
        {"xyz_SQ1", "xyz_SQ1"},           // no row: its own name, which holds its tail
        {"DH2_m16_SQ1", "DH2_mid16_SQ1"},  // row 12 wins over row 11
        {"DH2_mid_SQ1", "DH2_mid_SQ1"},    // row 11 refuses "mid"
        {"Nieuport 17_lewis_SQ1", "Nieuport17_Lewis_SQ1"},
        {"Sopwith_Tripe_2G_SQ1", "Sopwith_Tripe_2G_SQ1"},
        {"Sopwith_Tripe_SQ3", "qel_tripe_SQ3"},
        {"Sopwith_Pup_SQ1", "Qel_Pup_SQ1"},
        {"Strutter_b1_SQ1", "Strutter_b1_SQ1"},
        {"Re8_SQ1", "Re_SQ1"},            // "Re" exactly so
        {"re8_SQ1", "re8_SQ1"},
        {"RE8_SQ1", "RE8_SQ1"},
        {"Spad13_SQ1", "qel_Spad13_SQ1"},
    };
    for (const Case& c : cases) EXPECT_EQ(flightTextureName(c.variant), c.texture) << c.variant;
}

// A friendly squadron's flight just written, its variant's texture in place.
struct SkinWorld {
    SkinWorld() {
        SharedState& s = t.state;
        // Both folders end in a backslash because file names are appended to them directly. The
        // helpers below write to the same places with forward slashes, relative to the temporary
        // folder.
        s.GInstallDir = dir.path().string() + "\\install\\";
        s.GCampaignDataDir = s.GInstallDir + "Campaigns\\CampaignData\\";
        EXPECT_TRUE(t.log.open(dir.path() / "QELLog.txt"));
        s.GPlayerNation = "Britain";
        s.GDay = 10, s.GMonth = 1, s.GYear = 1918;
        s.GFlightCraftVariant = "camel_SQ1";
        s.GFlightSkinType = "Camel";
        // The two names differ by one space, "70 Sqn" for the unit and "70Sqn" for the squadron,
        // so a skin's file name shows which of them found it.
        s.GFlightUnitName = "70 Sqn";
        s.GFriendlySquadron = "70Sqn";
        s.GFlightDefaultSkin = "Camel_Default";
        dir.write(TEXTURES + "camel_SQ1_t.dds", "stock");
    }
    // The content is the file's own name, which lets a test compare the texture with the name of
    // the skin it expects.
    void skin(const std::string& name) { dir.write("install/Campaigns/CampaignData/Skins/" + name, name); }
    std::string texture(const std::string& name = "camel_SQ1_t.dds") const { return dir.read(TEXTURES + name); }
    // Closes the log before reading it, so call this after the last install whose lines matter.
    std::vector<std::string> logLines() {
        t.log.close();
        return test::splitCrlfLines(dir.read("QELLog.txt"));
    }

    static inline const std::string TEXTURES = "install/Aircraft/camel_SQ1/textures/";
    // Declared before the context, so the context with its log is destroyed first and the folder
    // after it.
    test::TempDir dir;
    test::TestContext t;
};

// The cases together fix the search order: unit with year, unit, squadron with year, squadron,
// then the default skin. A case puts down its expected skin, mostly beside others that come later
// in that order, so a wrong order copies the wrong name.
TEST(FlightSkins, TheFirstSkinThatExistsIsCopiedOverTheTexture) {
    struct Case {
        const char* what;
        std::function<void(SkinWorld&)> arrange;
        std::string copied;  // the skin file the texture now holds
    };
    const std::vector<Case> cases{
        {"the unit's skin of the year before all others",
         [](SkinWorld& w) {
             for (const char* name : {"QEL_Camel_70 Sqn 1918.dds", "QEL_Camel_70 Sqn.dds", "QEL_Camel_70Sqn 1918.dds",
                                      "QEL_Camel_Default.dds"})
                 w.skin(name);
         },
         "QEL_Camel_70 Sqn 1918.dds"},
        {"the unit's skin without a year",
         [](SkinWorld& w) {
             w.skin("QEL_Camel_70 Sqn.dds");
             w.skin("QEL_Camel_70Sqn 1918.dds");
         },
         "QEL_Camel_70 Sqn.dds"},
        {"the squadron's skin of the year",
         [](SkinWorld& w) {
             w.skin("QEL_Camel_70Sqn 1918.dds");
             w.skin("QEL_Camel_70Sqn.dds");
         },
         "QEL_Camel_70Sqn 1918.dds"},
        {"no squadron skin: the default", [](SkinWorld& w) { w.skin("QEL_Camel_Default.dds"); },
         "QEL_Camel_Default.dds"},
        {"a German squadron on 15 March 1918 still wears its 1917 markings",
         [](SkinWorld& w) {
             w.t.state.GPlayerNation = "Germany";
             // The year stays 1918 from the constructor. Both years' skins are present, so the
             // date alone decides: 15 March gives 1917, and 16 March in the next case gives 1918.
             w.t.state.GDay = 15, w.t.state.GMonth = 3;
             w.skin("QEL_Camel_70 Sqn 1917.dds");
             w.skin("QEL_Camel_70 Sqn 1918.dds");
         },
         "QEL_Camel_70 Sqn 1917.dds"},
        {"and from the 16th those of 1918",
         [](SkinWorld& w) {
             w.t.state.GPlayerNation = "Germany";
             w.t.state.GDay = 16, w.t.state.GMonth = 3;
             w.skin("QEL_Camel_70 Sqn 1917.dds");
             w.skin("QEL_Camel_70 Sqn 1918.dds");
         },
         "QEL_Camel_70 Sqn 1918.dds"},
        {"a unit name that would leave the skins folder is passed over",
         [](SkinWorld& w) {
             // With the unit's name passed over, the search goes on to the squadron's name, and
             // the undated skin is the one present.
             w.t.state.GFlightUnitName = "..\\..\\Pilots\\x";
             w.skin("QEL_Camel_70Sqn.dds");
         },
         "QEL_Camel_70Sqn.dds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world per case, so that no skin, kept texture or log line carries over.
        SkinWorld w;
        c.arrange(w);
        InstallFriendlySquadronSkin(w.t.context);
        EXPECT_EQ(w.texture(), c.copied);
        // The stock texture was set aside as default_t.dds before the skin replaced it.
        EXPECT_EQ(w.texture("default_t.dds"), "stock");
        const auto log = w.logLines();
        // Must stop the test when it fails, since the lines below read log[0].
        ASSERT_EQ(log.size(), 1u);
        EXPECT_TRUE(log[0].starts_with("**Friendly Squad Skin Copied: ")) << log[0];
        EXPECT_TRUE(log[0].ends_with(c.copied + " To " + w.t.state.GInstallDir +
                                     "Aircraft\\camel_SQ1\\textures\\camel_SQ1_t.dds"))
            << log[0];
    }
}

TEST(FlightSkins, TheTextureAsInstalledIsKeptOnceAndTheQelNameServesWhenThePlainOneIsMissing) {
    SkinWorld w;
    // Leaves just the qel_ texture in the folder, so the installer has to fall back on that name.
    std::filesystem::remove(w.dir.path() / SkinWorld::TEXTURES / "camel_SQ1_t.dds");
    w.dir.write(SkinWorld::TEXTURES + "qel_camel_SQ1_t.dds", "stock");
    w.skin("QEL_Camel_70 Sqn 1918.dds");
    InstallFriendlySquadronSkin(w.t.context);
    EXPECT_EQ(w.texture("qel_camel_SQ1_t.dds"), "QEL_Camel_70 Sqn 1918.dds");
    // The same skin file with new content, so that the second copy can be told from the first.
    w.dir.write("install/Campaigns/CampaignData/Skins/QEL_Camel_70 Sqn 1918.dds", "second skin");
    InstallFriendlySquadronSkin(w.t.context);
    EXPECT_EQ(w.texture("qel_camel_SQ1_t.dds"), "second skin");
    // If the second run had kept the texture again, this would hold the first skin's content
    // instead of "stock".
    EXPECT_EQ(w.texture("default_t.dds"), "stock");
}

TEST(FlightSkins, ASkinThatCannotBePutOnLeavesTheTextureAndSaysSo) {
    struct Case {
        const char* what;
        std::function<void(SkinWorld&)> arrange;
        // Two more marks are used: "<S>" for the skins folder and "<I>" for the install folder.
        std::string line;  // the log line, after the variant's folder is named "<F>"
        bool boxes;
    };
    const std::vector<Case> cases{
        {"no skin and no default skin", [](SkinWorld&) {},
         "!!Friendly Squad Skin File could not be found: <S>QEL_Camel_Default.dds, to be copied to "
         "<F>camel_SQ1_t.dds, the default aircraft skin will be used instead! (camel_SQ1)",
         false},
        {"the same, shown when non-critical errors are", [](SkinWorld& w) { w.t.state.GShowNonCriticalErrors = true; },
         "!!Friendly Squad Skin File could not be found: <S>QEL_Camel_Default.dds, to be copied to "
         "<F>camel_SQ1_t.dds, the default aircraft skin will be used instead! (camel_SQ1)",
         true},
        {"a variant without its texture",
         [](SkinWorld& w) {
             // A skin is there this time, so what fails is the search for the texture. The folder
             // exists but holds another file, and the log line gives the qel_ name as the target.
             w.skin("QEL_Camel_70 Sqn.dds");
             w.t.state.GFlightCraftVariant = "camel_SQ2";
             w.dir.write("install/Aircraft/camel_SQ2/textures/other_t.dds", "x");
         },
         "!!Friendly Squad Skin File could not be found: <S>QEL_Camel_70 Sqn.dds, to be copied to "
         "<I>Aircraft\\camel_SQ2\\textures\\qel_camel_SQ2_t.dds, the default aircraft skin will be used instead! "
         "(camel_SQ2)",
         false},
        {"a variant name that would leave the aircraft folder",
         [](SkinWorld& w) {
             // The skin is found, but no target path is built from such a variant: the log line
             // shows the bare variant where a path would stand.
             w.skin("QEL_Camel_70 Sqn.dds");
             w.t.state.GFlightCraftVariant = "..\\camel_SQ1";
         },
         "!!Friendly Squad Skin File could not be found: <S>QEL_Camel_70 Sqn.dds, to be copied to ..\\camel_SQ1, "
         "the default aircraft skin will be used instead! (..\\camel_SQ1)",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SkinWorld w;
        c.arrange(w);
        InstallFriendlySquadronSkin(w.t.context);
        std::string expected = c.line;
        const std::string& install = w.t.state.GInstallDir;
        // The marks are filled in here because the temporary folder's path is known only once the
        // world exists.
        for (const auto& [mark, text] : {std::pair<std::string, std::string>{"<S>", w.t.state.GCampaignDataDir + "Skins\\"},
                                         {"<F>", install + "Aircraft\\camel_SQ1\\textures\\"},
                                         {"<I>", install}}) {
            // Each pass searches again from the start, which ends because the text put in does not
            // contain the mark.
            for (size_t at = expected.find(mark); at != std::string::npos; at = expected.find(mark))
                expected.replace(at, mark.size(), text);
        }
        EXPECT_EQ(w.logLines(), std::vector<std::string>{expected});
        // This is camel_SQ1's texture even in the cases that name another variant, so a copy that
        // went to the wrong folder would show.
        EXPECT_EQ(w.texture(), "stock");
        // A missing skin is a non-critical error: it is logged either way, but a box appears only
        // when GShowNonCriticalErrors is set.
        EXPECT_EQ(w.t.ui.texts("messageBox").size(), c.boxes ? 1u : 0u);
    }
}

// A full disk stops the copy before it replaces anything: the texture and
// its kept stock copy are byte for byte as they were.
TEST(FlightSkins, AFullDiskLeavesTheTexturesByteForByte) {
    QEL_POSIX_ONLY("the full disk is the process's file size limit");
#ifndef _WIN32
    SkinWorld w;
    // Both files are larger than the limit of 1000 used below, the stock texture with 4000 bytes
    // and the skin with 8000, so neither copy can be completed.
    const std::string stock(4000, 's');
    w.dir.write(SkinWorld::TEXTURES + "camel_SQ1_t.dds", stock);
    w.dir.write("install/Campaigns/CampaignData/Skins/QEL_Camel_70 Sqn 1918.dds", std::string(8000, 'p'));
    {
        // The limit lasts for this block only, since the test itself writes 4000 bytes further
        // down. This first run fails while keeping the stock texture, the step that comes before
        // the skin.
        test::DiskFullAfter full(1000);
        InstallFriendlySquadronSkin(w.t.context);
    }
    EXPECT_EQ(w.texture(), stock);
    // No partial copy may stay behind: a default_t.dds that exists is not written again, so a cut
    // one would pass for the stock texture from then on.
    EXPECT_FALSE(std::filesystem::exists(w.dir.path() / SkinWorld::TEXTURES / "default_t.dds"));
    // With the stock copy in place, the second run gets past that step and fails on the skin
    // instead.
    w.dir.write(SkinWorld::TEXTURES + "default_t.dds", stock);
    {
        test::DiskFullAfter full(1000);
        InstallFriendlySquadronSkin(w.t.context);
    }
    EXPECT_EQ(w.texture(), stock);
    EXPECT_EQ(w.texture("default_t.dds"), stock);
#endif
}

} // namespace
} // namespace qel
