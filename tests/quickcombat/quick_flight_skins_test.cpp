/*
 * Checks how quick flight skins are named, listed, copied over an aircraft's texture and taken off
 * again. The first tests call the naming functions alone; the QuickSkins fixture then builds a
 * throwaway install on disk and takes a QuickFlightSkins through fill, pick, copy and restore.
 * That order matters: a pick is accepted only from a filled list, and a copy needs a backup of the
 * texture before it overwrites it. The backup paths and swapped flags live in the shared state, so
 * a restore still works after the object that copied is gone. Texture contents are short texts
 * naming their origin, which shows what lies where.
 */
#include "quickcombat/quick_flight_skins.h"

#include "campaign/skin_lists.h"
#include "campaign/skin_name_tables.h"
#include "quickcombat/quick_flight_skin_names.h"

#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace qel {
namespace {

namespace fs = std::filesystem;

// Three names drawn from one model: the stem its skins are searched by, its texture as the player,
// and its texture as the enemy in CFS3's quick combat. They usually agree, but "SpadVII" is
// "qel_SpadVII" in the first two and plain "SpadVII" in the third.
struct StemCase {
    std::string_view model;
    std::string_view listStem;
    std::string_view playerTexture;
    std::string_view quickCombatEnemyTexture;
};

// The models of every row, and the names that pass between rows.
TEST(QuickSkinNames, StemsTakeTheLastMatchingRowOfTheirColumn) {
    // When several rows match, the later one wins, so the order of the rows is part of the
    // behaviour: "Nieuport 17_lewis" also contains "Nieuport 17". A model that no row matches
    // keeps its own name in all three columns.
    const StemCase cases[] = {
        {"Sopwith_Camel", "camel", "camel", "camel"},
        {"Sopwith_Tripe", "qel_tripe", "qel_tripe", "qel_tripe"},
        {"Sopwith_Tripe_2G", "Sopwith_Tripe_2G", "Sopwith_Tripe_2G", "Sopwith_Tripe_2G"},
        {"Sopwith_Pup", "qel_Pup", "qel_Pup", "qel_Pup"},
        {"Sopwith_Strutter_b1", "Strutter_b1", "Strutter_b1", "Strutter_b1"},
        {"Sopwith_Strutter", "Strutter", "Strutter", "Strutter"},
        {"Nieuport_N11", "NieuportN11", "NieuportN11", "NieuportN11"},
        {"Nieuport_N16", "NieuportN16", "NieuportN16", "NieuportN16"},
        {"Nieuport 17", "Nieuport17", "Nieuport17", "Nieuport17"},
        {"Nieuport 17_lewis", "Nieuport17_Lewis", "Nieuport17_Lewis", "Nieuport17_Lewis"},  // rows 9 and 10
        {"Airco_DH2", "DH2", "DH2", "DH2"},
        {"Airco_DH2_m16", "DH2_mid16", "DH2_mid16", "DH2_mid16"},
        {"Airco_DH2_mid", "Airco_DH2_mid", "Airco_DH2_mid", "Airco_DH2_mid"},  // no DH2 row
        {"Bris_Scout_A", "bris_v3_scout", "brist_scout_A", "brist_scout_A"},
        {"Fokker_EIII", "FokkerEIII", "FokkerEIII", "FokkerEIII"},
        {"Spad13", "qel_Spad13", "qel_Spad13", "qel_Spad13"},
        {"SpadVII", "qel_SpadVII", "qel_SpadVII", "SpadVII"},
        {"Se5a-viper", "Se5a-viper", "Se5v", "qel_Se5v"},
        {"SE5A", "Se5a_", "Se5a", "Se5a"},
        {"RAF_Re8", "Qel_Re_", "Re", "Re"},
        {"RAF_RE8", "RAF_RE8", "RAF_RE8", "RAF_RE8"},            // row 19 minds case
        {"Camel_re", "camel", "camel", "camel"},                  // so "re" keeps row 1's stem
        {"Hannover_CL3a", "Hannover_CL3a", "Hannover_CL3a", "Hannover_CL3a"},
    };
    for (const StemCase& c : cases) {
        SCOPED_TRACE(c.model);
        // The model goes in twice, and without a matching row the result is that same model name.
        EXPECT_EQ(skinKey(c.model, std::string(c.model)), c.listStem);
        EXPECT_EQ(quickTextureStem(c.model, QuickTextureColumn::Player), c.playerTexture);
        EXPECT_EQ(quickTextureStem(c.model, QuickTextureColumn::QuickCombatEnemy), c.quickCombatEnemyTexture);
    }
}

TEST(QuickSkinNames, TheTextureTakesTheQuickFlightSuffixUnlessItHasOne) {
    // The stem is looked up first and the suffix follows: "Camel_QC1" gives "camel" and then
    // "camel_QC1". A name that already carries the suffix, in either case, must not get it a
    // second time.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Camel_QC1", "camel_QC1"},
        {"Hannover_CL3a_QC1", "Hannover_CL3a_QC1"},  // no row: the variant's name carries "QC1"
        {"Albatros_qc1", "Albatros_qc1"},
        {"bicycle", "bicycle"},                      // lies within "Model_T_Ford , bicycle "
        {"model_t_ford", "model_t_ford"},
        {"Spad13_QC1", "qel_Spad13_QC1"},
    };
    for (const auto& [variant, name] : cases) {
        SCOPED_TRACE(variant);
        EXPECT_EQ(quickTextureName(variant, QuickTextureColumn::Player), name);
    }
}

// A quick flight's install: the skins folder and the variants' textures.
class QuickSkins : public ::testing::Test {
protected:
    QuickSkins() {
        // The state holds its folders with backslashes and a closing one, so names can be appended
        // directly. Tests build the paths they expect in the same way.
        t.state.GInstallDir = dir.path().string() + "\\Install\\";
        t.state.GCampaignDataDir = t.state.GInstallDir + "Campaigns\\CampaignData\\";
        fs::create_directories(dir.path() / "Install" / "Campaigns" / "CampaignData" / "Skins");
    }

    // The file's content repeats its name, so reading a texture tells which skin was copied over
    // it.
    void skin(const std::string& name) { dir.write("Install/Campaigns/CampaignData/Skins/" + name, "skin " + name); }
    void texture(const std::string& variant, const std::string& file, const std::string& bytes) {
        dir.write("Install/Aircraft/" + variant + "/textures/" + file, bytes);
    }
    std::string read(const std::string& variant, const std::string& file) const {
        const fs::path p = dir.path() / "Install" / "Aircraft" / variant / "textures" / file;
        // A missing file gives "(none)", so a test can assert that no backup was made.
        return fs::exists(p) ? dir.read("Install/Aircraft/" + variant + "/textures/" + file) : "(none)";
    }
    // The model and the variant flown; the camel's variant is named for its type alone.
    void player(const std::string& model, const std::string& variant = "") {
        // The model decides which skins are listed, the variant which folder and texture are
        // overwritten. Tests mix them on purpose: "AlbatrosD3" with "Camel_QC1" gives a list
        // without skins over a texture that exists.
        t.state.GQCPlayerAircraft = model;
        t.state.GQCPlayerModel = variant.empty() ? model + "_QC1" : variant;
    }
    void enemy(const std::string& model, const std::string& variant = "") {
        t.state.GQCEnemyAircraft = model;
        t.state.GQCEnemyModel = variant.empty() ? model + "_QC1" : variant;
    }
    std::vector<std::string> boxes() const { return t.ui.texts("messageBox"); }
    // The player's camel, flown as "Camel_QC1", with "camel_Naval8.dds" chosen.
    void chooseCamelSkin(QuickFlightSkins& skins) {
        // The file has to be there before the fill, and the fill has to come before the pick.
        skin("camel_Naval8.dds");
        player("Sopwith_Camel", "Camel_QC1");
        skins.FillPlayerSkinList();
        EXPECT_TRUE(skins.pick(SkinSide::Player, "camel_Naval8.dds"));
    }

    // Declared before t and so destroyed after it; one test opens t's log inside this folder.
    test::TempDir dir;
    test::TestContext t;
};

// Whether a skin file must appear in the list of the given model.
struct ListingCase {
    std::string_view model;
    std::string_view file;
    bool listed;
};

// Each exclusion pair keeps its tag's skins to the models whose stem permits them.
TEST_F(QuickSkins, EachExclusionPairKeepsItsSkinsToTheirOwnModels) {
    // The tagged files come in pairs, one model that must not see the skin and one that must. A
    // rule that hides too much therefore fails as surely as one that hides too little.
    const ListingCase cases[] = {
        {"AlbatrosD5", "AlbatrosD5_oaw_J5.dds", false},
        {"AlbatrosD5_oaw", "AlbatrosD5_oaw_J5.dds", true},
        {"Airco_DH2", "DH2_mid16_24Sqn.dds", false},
        {"Airco_DH2_m16", "DH2_mid16_24Sqn.dds", true},
        {"Sopwith_Strutter", "Strutter_b1_3W.dds", false},
        {"Sopwith_Strutter_b1", "Strutter_b1_3W.dds", true},
        {"AlbatrosD3", "AlbatrosD3_late_J11.dds", false},
        {"AlbatrosD3_late", "AlbatrosD3_late_J11.dds", true},
        {"AlbatrosD3_late", "AlbatrosD3_later_J11.dds", false},  // "_later" needs its own permit
        {"AlbatrosD3_later", "AlbatrosD3_later_J11.dds", true},
        {"SE5", "SE5_200hp_56Sqn.dds", false},
        {"SE5_200", "SE5_200hp_56Sqn.dds", true},
        {"FokkerDr1", "FokkerDr1_early_J2.dds", false},
        {"FokkerDr1_early", "FokkerDr1_early_J2.dds", true},
        {"Nieuport 17", "Nieuport17_lewis_N3.dds", false},
        {"Nieuport 17_lewis", "Nieuport17_lewis_N3.dds", true},
        {"Sopwith_Tripe", "qel_tripe_Sopwith_Tripe_2G.dds", false},
        {"Sopwith_Tripe_2G", "qel_tripe_Sopwith_Tripe_2G.dds", true},
        {"AlbatrosD5", "AlbatrosD5_DVa_J5.dds", false},
        {"AlbatrosD5_DVa", "AlbatrosD5_DVa_J5.dds", true},
        {"FokkerD7", "FokkerD7_DVIIF_J11.dds", false},
        {"FokkerD7_DVIIF", "FokkerD7_DVIIF_J11.dds", true},
        {"Sopwith_Camel", "CAMEL_Naval8.dds", true},  // the stem is sought case-blind
    };
    // The whole set is written before the first fill, so each model is tried against all the skins
    // at once.
    for (const ListingCase& c : cases) skin(std::string(c.file));
    QuickFlightSkins skins(t.context, QuickFlightScreen::QuickCombat);
    for (const ListingCase& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + std::string(c.file));
        player(std::string(c.model));
        skins.FillPlayerSkinList();
        const auto& items = skins.list(SkinSide::Player).items;
        EXPECT_EQ(std::find(items.begin(), items.end(), c.file) != items.end(), c.listed);
        // The default is added after the sorting: it stands last even behind
        // "qel_tripe_Sopwith_Tripe_2G.dds", which would sort after it.
        EXPECT_EQ(items.back(), "Default Skin");
    }
    // No model: every skin that no pair keeps off, sorted whatever the case.
    player("");
    skins.FillPlayerSkinList();
    // The camel's file is the only one without a tag from an exclusion pair, so it alone is left.
    EXPECT_EQ(skins.list(SkinSide::Player).items,
              (std::vector<std::string>{"CAMEL_Naval8.dds", "Default Skin"}));
}

TEST_F(QuickSkins, AListWithoutSkinsOffersOnlyTheDefault) {
    // A skin for another aircraft: the folder is not empty, but nothing in it fits the Albatros.
    skin("camel_Naval8.dds");
    enemy("AlbatrosD3");
    QuickFlightSkins skins(t.context, QuickFlightScreen::QuickCombat);
    skins.FillEnemySkinList();
    EXPECT_EQ(skins.list(SkinSide::Enemy).items, std::vector<std::string>{"Default Skin"});
    EXPECT_EQ(skins.list(SkinSide::Enemy).text, "None Available - Only Default");
    enemy("Sopwith_Camel");
    skins.FillEnemySkinList();
    EXPECT_EQ(skins.list(SkinSide::Enemy).text, "Default....More to Select");

    // A missing folder is not the same as one without fitting skins: the text is equal, but even
    // the default is absent from the items and a message box is raised.
    fs::remove_all(dir.path() / "Install" / "Campaigns" / "CampaignData" / "Skins");
    skins.FillEnemySkinList();
    EXPECT_TRUE(skins.list(SkinSide::Enemy).items.empty());
    EXPECT_EQ(skins.list(SkinSide::Enemy).text, "None Available - Only Default");
    ASSERT_EQ(boxes().size(), 1u);
    // The search from position 0 tests only how the message begins; the folder named after it is
    // left open.
    EXPECT_EQ(boxes()[0].rfind("Enemy Optional Skins Error - make sure you have skins in ", 0), 0u);
}

TEST_F(QuickSkins, ACopyThenARestoreLeavesTheTextureAsItWas) {
    // The texture kept only under the add-on's name, and the folder spelt in another case.
    texture("camel_qc1", "QEL_CAMEL_QC1_T.DDS", "own camel");
    QuickFlightSkins skins(t.context, QuickFlightScreen::QuickCombat);
    chooseCamelSkin(skins);
    skins.CopyPlayerSkin();
    EXPECT_TRUE(t.state.GPlayerSkinSwapped);
    // The texture is found although folder and file differ in case from the names built for it,
    // and it is overwritten under the spelling it has on disk.
    EXPECT_EQ(read("camel_qc1", "QEL_CAMEL_QC1_T.DDS"), "skin camel_Naval8.dds");
    EXPECT_EQ(read("camel_qc1", "default_t.dds"), "own camel");
    // The stored path keeps the state's spelling, "Camel_QC1", not the folder's own "camel_qc1".
    // The restore below therefore has to find the file without minding case as well.
    EXPECT_EQ(t.state.GPlayerSkinBackupPath, t.state.GInstallDir + "Aircraft\\Camel_QC1\\textures\\Default_t.dds");

    skins.RestoreSkins();
    EXPECT_FALSE(t.state.GPlayerSkinSwapped);
    EXPECT_EQ(read("camel_qc1", "QEL_CAMEL_QC1_T.DDS"), "own camel");
    EXPECT_TRUE(boxes().empty());
}

// What the list offers, what was picked and whether a backup exists before the copy.
struct DefaultCase {
    std::string_view name;
    bool skinsListed;      // the list offers a skin, so it shows "Default....More to Select"
    bool pickDefaultSkin;  // the player picked "Default Skin"
    bool backupThere;
};

// Both defaults copy the variant's own texture back, making it first when missing.
TEST_F(QuickSkins, BothDefaultsCopyTheVariantsOwnTextureWithOrWithoutABackup) {
    const DefaultCase cases[] = {
        {"more to select, no backup", true, false, false},
        {"more to select, backup", true, false, true},
        {"default skin from an empty list, no backup", false, true, false},
        {"default skin, backup", true, true, true},
    };
    skin("camel_Naval8.dds");
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the backup made by the case before, which would otherwise turn a "no backup"
        // case into the other kind.
        fs::remove_all(dir.path() / "Install" / "Aircraft");
        // With a backup in place the texture starts out wrong, so the copy has to mend it from the
        // backup. Without one the texture is itself the original and is saved first.
        texture("Camel_QC1", "camel_QC1_t.dds", c.backupThere ? "a skin left on" : "own camel");
        if (c.backupThere) texture("Camel_QC1", "Default_t.dds", "own camel");
        player(c.skinsListed ? "Sopwith_Camel" : "AlbatrosD3", "Camel_QC1");
        // The state lasts across the cases, so the flag is lowered to show that this copy raises
        // it.
        t.state.GPlayerSkinSwapped = false;
        QuickFlightSkins skins(t.context, QuickFlightScreen::QuickCombat);
        skins.FillPlayerSkinList();
        // Without a pick the list keeps its opening text, which counts as choosing the default.
        if (c.pickDefaultSkin) {
            ASSERT_TRUE(skins.pick(SkinSide::Player, "Default Skin"));
        }
        skins.CopyPlayerSkin();
        // Raised for a default as well, although the texture ends up as the variant's own.
        EXPECT_TRUE(t.state.GPlayerSkinSwapped);
        // Also the text after "Default Skin" is picked from the Albatros's list, which offers no
        // other skin.
        EXPECT_EQ(skins.list(SkinSide::Player).text, "Default....More to Select");
        EXPECT_EQ(read("Camel_QC1", "camel_QC1_t.dds"), "own camel");
        // A backup made here is named "default_t.dds", while one already there keeps its spelling.
        // The difference matters where file names mind case.
        EXPECT_EQ(read("Camel_QC1", c.backupThere ? "Default_t.dds" : "default_t.dds"), "own camel");
    }
    EXPECT_TRUE(boxes().empty());
}

TEST_F(QuickSkins, NothingIsCopiedFromAListWithoutSkinsOrForANameOutsideIt) {
    texture("Camel_QC1", "camel_QC1_t.dds", "own camel");
    // A real file where "..\x.dds" leads from the skins folder, so the refusal cannot be due to a
    // missing file. The name is refused because the list does not hold it.
    dir.write("Install/Campaigns/CampaignData/x.dds", "outside the skins folder");
    player("AlbatrosD3", "Camel_QC1");
    QuickFlightSkins skins(t.context, QuickFlightScreen::QuickCombat);
    skins.FillPlayerSkinList();
    EXPECT_FALSE(skins.pick(SkinSide::Player, "..\\x.dds"));
    EXPECT_EQ(skins.list(SkinSide::Player).text, "None Available - Only Default");
    // The opening text of an empty list means there is nothing to copy. Picking "Default Skin"
    // from the same list does copy, as the test of the two defaults shows.
    skins.CopyPlayerSkin();
    EXPECT_FALSE(t.state.GPlayerSkinSwapped);
    EXPECT_EQ(read("Camel_QC1", "camel_QC1_t.dds"), "own camel");
    EXPECT_EQ(read("Camel_QC1", "default_t.dds"), "(none)");
    EXPECT_TRUE(boxes().empty());
}

TEST_F(QuickSkins, ATextureMissingUnderBothNamesIsReportedAndLeavesTheFlag) {
    // The names looked for carry "_QC1", so this file must not be taken for the texture.
    texture("Camel_QC1", "camel_t.dds", "not the quick flight's texture");
    QuickFlightSkins skins(t.context, QuickFlightScreen::QuickCombat);
    chooseCamelSkin(skins);
    skins.CopyPlayerSkin();
    // The flag stays down because nothing was overwritten; a later restore then has nothing to
    // undo.
    EXPECT_FALSE(t.state.GPlayerSkinSwapped);
    EXPECT_EQ(boxes(), std::vector<std::string>{"Error Copying Selected QC Player skin: " + t.state.GCampaignDataDir +
                                                "Skins\\camel_Naval8.dds, the default aircraft skin will be used "
                                                "instead!"});
    // The failure comes before any backup is made, so the folder is left as it was.
    EXPECT_EQ(read("Camel_QC1", "default_t.dds"), "(none)");
}

TEST_F(QuickSkins, OneVariantOnBothSidesWearsTheEnemySkinAndRestoresTwice) {
    for (const char* name : {"camel_Naval8.dds", "camel_70Sqn.dds"}) skin(name);
    texture("Camel_QC1", "camel_QC1_t.dds", "own camel");
    player("Sopwith_Camel", "Camel_QC1");
    enemy("Sopwith_Camel", "Camel_QC1");
    QuickFlightSkins skins(t.context, QuickFlightScreen::Missions);
    skins.FillPlayerSkinList("Sopwith Camel F.1");
    skins.FillEnemySkinList("Sopwith Camel F.1");
    ASSERT_TRUE(skins.pick(SkinSide::Player, "camel_Naval8.dds"));
    ASSERT_TRUE(skins.pick(SkinSide::Enemy, "camel_70Sqn.dds"));
    skins.CopyPlayerSkin();
    // The second copy lands on the same texture, which by now wears the player's skin. The backup
    // from the first copy has to be kept: making a new one would save "camel_Naval8.dds" as the
    // original.
    skins.CopyEnemySkin("Britain");
    EXPECT_TRUE(t.state.GPlayerSkinSwapped && t.state.GEnemySkinSwapped);
    EXPECT_EQ(read("Camel_QC1", "camel_QC1_t.dds"), "skin camel_70Sqn.dds");
    EXPECT_EQ(read("Camel_QC1", "default_t.dds"), "own camel");
    // Both sides restore from that one backup, so the second pass writes the same texture again.
    skins.RestoreSkins();
    EXPECT_FALSE(t.state.GPlayerSkinSwapped || t.state.GEnemySkinSwapped);
    EXPECT_EQ(read("Camel_QC1", "camel_QC1_t.dds"), "own camel");
}

TEST_F(QuickSkins, AFailedRestoreKeepsItsFlagAndALaterOneSucceeds) {
    ASSERT_TRUE(t.log.open(dir.path() / "QELLog.txt"));
    texture("Camel_QC1", "camel_QC1_t.dds", "own camel");
    QuickFlightSkins skins(t.context, QuickFlightScreen::QuickCombat);
    chooseCamelSkin(skins);
    skins.CopyPlayerSkin();
    ASSERT_TRUE(t.state.GPlayerSkinSwapped);
    const fs::path backup = dir.path() / "Install" / "Aircraft" / "Camel_QC1" / "textures" / "default_t.dds";
    // Moving the backup aside makes the restore fail without touching the texture.
    fs::rename(backup, dir.path() / "aside.dds");

    skins.RestoreSkins();
    // The flag has to outlive the failure, because it is what makes the second RestoreSkins() try
    // again.
    EXPECT_TRUE(t.state.GPlayerSkinSwapped);
    EXPECT_EQ(read("Camel_QC1", "camel_QC1_t.dds"), "skin camel_Naval8.dds");
    // Closed before reading, so that the whole log is on disk.
    t.log.close();
    const std::string log = dir.read("QELLog.txt");
    EXPECT_NE(log.find("!!Quick flight skin could not be taken off, copying " + t.state.GPlayerSkinBackupPath +
                       " over " + t.state.GPlayerSkinTexturePath),
              std::string::npos)
        << log;

    fs::rename(dir.path() / "aside.dds", backup);
    skins.RestoreSkins();
    EXPECT_FALSE(t.state.GPlayerSkinSwapped);
    EXPECT_EQ(read("Camel_QC1", "camel_QC1_t.dds"), "own camel");
}

// A launch that stopped after its copies leaves the skins on; the main
// menu's entry takes them off before a screen is opened afresh.
TEST_F(QuickSkins, ASkinLeftByAStoppedLaunchComesOffWhenAScreenIsReopened) {
    skin("FokkerD7_J11.dds");
    texture("FokkerD7_QC1", "FokkerD7_QC1_t.dds", "own fokker");
    enemy("FokkerD7");
    {
        // Destroyed at the end of this block without a restore, which stands for the launch that
        // stopped.
        QuickFlightSkins skins(t.context, QuickFlightScreen::QuickCombat);
        skins.FillEnemySkinList();
        ASSERT_TRUE(skins.pick(SkinSide::Enemy, "FokkerD7_J11.dds"));
        skins.CopyEnemySkin();
        ASSERT_TRUE(t.state.GEnemySkinSwapped);
    }
    EXPECT_EQ(read("FokkerD7_QC1", "FokkerD7_QC1_t.dds"), "skin FokkerD7_J11.dds");
    // Needs only the shared state and the log: paths and flags are all that remains of the earlier
    // screen.
    restoreSwappedSkins(t.state, t.log);
    EXPECT_FALSE(t.state.GEnemySkinSwapped);
    EXPECT_EQ(read("FokkerD7_QC1", "FokkerD7_QC1_t.dds"), "own fokker");
}

TEST_F(QuickSkins, TheMainMenusScreenSpellsTheEnemyAsThePlayerAndSkipsAFreeFlight) {
    // Two textures lie in one folder, so the one that changes shows which naming column the screen
    // used for the enemy.
    skin("qel_SpadVII_N3.dds");
    texture("SpadVII_QC1", "qel_SpadVII_QC1_t.dds", "qel spad");
    texture("SpadVII_QC1", "SpadVII_QC1_t.dds", "spad");
    enemy("SpadVII");
    for (const QuickFlightScreen screen : {QuickFlightScreen::Missions, QuickFlightScreen::QuickCombat}) {
        QuickFlightSkins skins(t.context, screen);
        skins.FillEnemySkinList("SPAD S.VII");
        ASSERT_TRUE(skins.pick(SkinSide::Enemy, "qel_SpadVII_N3.dds"));
        // Missions takes "None" for a free flight and copies nothing. The other screen copies in
        // spite of it.
        skins.CopyEnemySkin("None");
        skins.RestoreSkins();
    }
    // Missions copied nothing for "None"; CFS3's quick combat copied over "SpadVII".
    EXPECT_EQ(read("SpadVII_QC1", "qel_SpadVII_QC1_t.dds"), "qel spad");
    // The restore has already put the textures back, so the backup is the trace of the copy. Its
    // content shows that "SpadVII" was the texture saved.
    EXPECT_EQ(read("SpadVII_QC1", "default_t.dds"), "spad");

    QuickFlightSkins missions(t.context, QuickFlightScreen::Missions);
    missions.FillEnemySkinList("SPAD S.VII");
    ASSERT_TRUE(missions.pick(SkinSide::Enemy, "qel_SpadVII_N3.dds"));
    missions.CopyEnemySkin("France");
    // Against a real nation Missions overwrites the "qel_" texture, the name the player's column
    // gives, and leaves the other alone.
    EXPECT_EQ(read("SpadVII_QC1", "qel_SpadVII_QC1_t.dds"), "skin qel_SpadVII_N3.dds");
    EXPECT_EQ(read("SpadVII_QC1", "SpadVII_QC1_t.dds"), "spad");
}

TEST_F(QuickSkins, TheMainMenusScreenRefillsOnlyForAnotherAircraft) {
    skin("camel_Naval8.dds");
    player("Sopwith_Camel");
    QuickFlightSkins skins(t.context, QuickFlightScreen::Missions);
    skins.FillPlayerSkinList("Sopwith Camel F.1");
    ASSERT_TRUE(skins.pick(SkinSide::Player, "camel_Naval8.dds"));
    // The same name again: the fill returns with the list and the pick untouched.
    skins.FillPlayerSkinList("Sopwith Camel F.1");
    EXPECT_EQ(skins.list(SkinSide::Player).text, "camel_Naval8.dds");

    // After a flight the launch's refill keeps the choice ...
    skins.rememberAircraft("Sopwith Camel F.1", "");
    skins.FillPlayerSkinList("Sopwith Camel F.1");
    EXPECT_EQ(skins.list(SkinSide::Player).text, "camel_Naval8.dds");
    // ... and another aircraft starts afresh.
    player("AlbatrosD3");
    skins.FillPlayerSkinList("Albatros DIII");
    // The change of aircraft rebuilds the list, and the camel skin no longer fits, so the earlier
    // pick is gone.
    EXPECT_EQ(skins.list(SkinSide::Player).text, "None Available - Only Default");

    QuickFlightSkins quickCombat(t.context, QuickFlightScreen::QuickCombat);
    player("Sopwith_Camel");
    quickCombat.FillPlayerSkinList();
    ASSERT_TRUE(quickCombat.pick(SkinSide::Player, "camel_Naval8.dds"));
    // This screen passes no aircraft name and refills each time, so the pick is lost although the
    // aircraft is the same.
    quickCombat.FillPlayerSkinList();
    EXPECT_EQ(quickCombat.list(SkinSide::Player).text, "Default....More to Select");
}

} // namespace
} // namespace qel
