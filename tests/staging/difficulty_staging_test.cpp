/*
 * Checks the two stagings that depend on the difficulty and detail settings. StageGunSets works
 * out the AI gun values, writes them to the settings and the patch values, and copies the gun and
 * bullet files of the chosen levels into the install. StageBattleFacilities copies the quiet front
 * or the raging battle's files from the set of the terrain detail, and logs what it did. Source
 * files hold their own level, group or set as text, so the tests can read in the install where
 * each copy came from. The last test checks the tables behind both.
 */
#include "staging/difficulty_staging.h"

#include "shell/settings_table.h"
#include "staging_fixture.h"
#include "state/vb.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

namespace fs = std::filesystem;
using test::ROOT;
using test::SRC;
using Strings = std::vector<std::string>;
using S = SharedState;

// Sets the flag at the given level and clears the other two, so a level is never selected twice.
// The flags must come in the order Easy, Normal, Hard.
void selectLevel(SharedState& s, std::array<bool SharedState::*, 3> flags, int level) {
    for (int i = 0; i < 3; ++i) s.*flags[i] = (i == level);
}

// A key that was not written reads as "absent", which no expected value equals.
std::string patch(const test::TestContext& t, std::string_view key) {
    return t.settings.get(SETTINGS_APP, PATCH_SECTION, key, "absent");
}

TEST(StageGunSets, TheAIGunValuesFollowTheLevelAndNeverDropBelowTheirFloors) {
    struct Case {
        int level;  // 0 Easy, 1 Normal, 2 Hard
        int base, a2sBase;
        const char *noise, *range, *a2sRange;
    };
    // Easy takes 100 off the range and 200 off the A2S range: 200 gives 100, which is raised to
    // the floor of 150, and 500 gives 300, raised to 350. With 250 and 550 the results land on the
    // floors exactly. Normal turns 300 into 250 and takes 100 off the A2S range, so 750 gives 650
    // and 400 gives 300, raised to 350. Hard leaves both as they are.
    const Case cases[] = {
        {0, 200, 500, "1.6", "150", "350"},  // 100 and 300 raised
        {0, 250, 550, "1.6", "150", "350"},  // exactly the floors
        {1, 300, 400, "1.3", "250", "350"},  // 300 raised
        {1, 300, 750, "1.3", "250", "650"},
        {2, 300, 750, "1", "300", "750"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.range);
        test::StagingInstall install;
        auto& s = install.t.state;
        selectLevel(s, {&S::GAIGunRangeEasy, &S::GAIGunRangeNormal, &S::GAIGunRangeHard}, c.level);
        // The three option buttons follow one another from QELEasy on, so the level is added to
        // the index. They are set to the same level as the range flags, to keep the two in
        // agreement.
        for (int i = 0; i < 3; ++i)
            s.optionSelected[static_cast<std::size_t>(OptionControl::QELEasy) + i] = (i == c.level);
        s.GAIGunRangeBase = c.base;
        s.GAIGunRangeA2SBase = c.a2sBase;
        StageGunSets(install.t.context);
        EXPECT_EQ(patch(install.t, "gunNoiseValue"), c.noise);
        EXPECT_EQ(patch(install.t, "gunRangeValue"), c.range);
        EXPECT_EQ(patch(install.t, "gunRangeA2SValue"), c.a2sRange);
        // The Workshops copy, which the next settings save writes again.
        EXPECT_EQ(vb::Str(s.patchValues.gunNoiseValue), c.noise);
        EXPECT_EQ(vb::Str(s.patchValues.gunRangeValue), c.range);
        EXPECT_EQ(vb::Str(s.patchValues.gunRangeA2SValue), c.a2sRange);
    }
}

TEST(StageGunSets, CopiesEachGroupsLevelWithTheRearGunnersWinning) {
    test::StagingInstall install;
    auto& s = install.t.state;
    // The gun.* files exist in all three groups and so compete for one name in the install, which
    // shows who is copied last. The files named after their group have no rival and show that each
    // group was copied.
    for (const char* level : {"Easy", "Normal", "Hard"}) {
        const std::string at = std::string(SRC) + "Difficulty/" + level + "/";
        for (const char* group : {"guns", "playerguns", "rearguns"}) {
            // gun.doc is the one that must not arrive: the expected tree below holds only the
            // other three.
            for (const char* name : {"gun.xdp", "gun.BDP", "gun.txt", "gun.doc"})
                install.file(at + group + "/" + name, std::string(level) + "/" + group);
            install.file(at + group + "/" + group + ".xdp", level);
        }
        install.file(at + "mainbullets/Vickers/vickers.xdp", level);
        install.file(at + "mainbullets/Vickers/tracer/tracer.xdp", level);
        install.file(at + "rearbullets/Lewis/lewis.xdp", level);
        install.file(at + "rearbullets/loose.xdp", level);  // a file, not a folder: not copied
    }
    install.folder(std::string(ROOT) + "Guns");
    // The install spells this folder in small letters while the source says "Vickers". The files
    // must be merged into the existing folder, and a file already there must stay.
    install.file(std::string(ROOT) + "Weapons/vickers/old.xdp", "kept");
    // Three different levels, so a file taken from the wrong group's level is noticed: Easy for
    // the ground guns, Hard for the player's, Normal for the rear guns.
    selectLevel(s, {&S::GGroundGunEasy, &S::GGroundGunNormal, &S::GGroundGunHard}, 0);
    selectLevel(s, {&S::GPlayerGunsEasy, &S::GPlayerGunsNormal, &S::GPlayerGunsHard}, 2);
    selectLevel(s, {&S::GRearGunsEasy, &S::GRearGunsNormal, &S::GRearGunsHard}, 1);
    StageGunSets(install.t.context);

    const std::string guns = std::string(ROOT) + "Guns/";
    EXPECT_EQ(install.tree(guns),
              (Strings{"gun.BDP", "gun.txt", "gun.xdp", "guns.xdp", "playerguns.xdp", "rearguns.xdp"}));
    // All three groups supply these names, and the rear guns' copy is the one left, at the rear
    // guns' own level.
    for (const char* name : {"gun.xdp", "gun.BDP", "gun.txt"}) EXPECT_EQ(install.read(guns + name), "Normal/rearguns");
    EXPECT_EQ(install.read(guns + "guns.xdp"), "Easy");
    EXPECT_EQ(install.read(guns + "playerguns.xdp"), "Hard");
    EXPECT_EQ(install.read(guns + "rearguns.xdp"), "Normal");

    const std::string weapons = std::string(ROOT) + "Weapons/";
    // The folder keeps its spelling and its old file, and the subfolder "tracer" is copied along
    // with its contents. Capitals sort first, hence Lewis before vickers.
    EXPECT_EQ(install.tree(weapons), (Strings{"Lewis/lewis.xdp", "vickers/old.xdp", "vickers/tracer/tracer.xdp",
                                              "vickers/vickers.xdp"}));
    // The main bullets follow the level of the player's guns and the rear bullets that of the rear
    // guns.
    EXPECT_EQ(install.read(weapons + "vickers/vickers.xdp"), "Hard");
    EXPECT_EQ(install.read(weapons + "Lewis/lewis.xdp"), "Normal");
}

// Fills all three detail sets with the same names, each file holding its set's name and its own
// path. 1917Arras.xml and 1916Somme.txt are there to be passed over: one has the wrong year and
// battle, the other the wrong extension. The .XML file has to match in spite of its capitals.
struct BattleInstall : test::StagingInstall {
    BattleInstall() {
        for (const char* set : {"Battles", "BattlesMed", "BattlesLow"}) {
            const std::string at = std::string(SRC) + "Facilities/" + set + "/";
            for (const char* name : {"Quiet/quiet_front.xml", "Quiet/readme.txt", "Raging/1916Somme_north.xml",
                                     "Raging/1916Somme_south.XML", "Raging/1917Arras.xml", "Raging/1916Somme.txt",
                                     "Smoke/ground_smoke_1.xml", "Gas/ground_gas_1.xml"})
                file(at + name, std::string(set) + "/" + name);
        }
        // An older smoke file with a text of its own, so a test can tell whether it was replaced.
        file(std::string(ROOT) + "facilities/ground_smoke_1.xml", "old smoke");
        openLog();
    }
};

TEST(StageBattleFacilities, StagesTheQuietFrontOrTheRagingBattleOfTheDetailLevel) {
    struct Case {
        const char* name;
        bool battle;
        const char* key;
        int gas;
        int detail;  // 0 High, 1 Medium, 2 Low
        const char* set;
        Strings facilities;
        bool smokeReplaced;
        Strings log;  // "%P", "%S", "%G" stand for the pattern, smoke and gas sources
    };
    // The pattern is the year, the key and "*.xml", so 1916 and "Somme" pick the two Somme files.
    // The quiet front is staged in every case. Gas counts only in a battle: the first case asks
    // for it and gets none. In the Verdun case the pattern finds nothing, and smoke and gas are
    // then left out as well.
    const Case cases[] = {
        {"a quiet front", false, "Somme", 1, 0, "Battles", {"ground_smoke_1.xml", "quiet_front.xml"}, false, {}},
        {"the Somme with gas, low detail", true, "Somme", 2, 2, "BattlesLow",
         {"1916Somme_north.xml", "1916Somme_south.XML", "ground_gas_1.xml", "ground_smoke_1.xml", "quiet_front.xml"},
         true,
         {"--A Battle is raging... attempting to copy battle facility: 1916Somme****.xml",
          "**Battle facility: 1916Somme****.xml copied!! From: %P", "**Battle Smoke copied!! From: %S",
          "**Battle Gas copied!! From: %G"}},
        {"the Somme without gas, medium detail", true, "Somme", 0, 1, "BattlesMed",
         {"1916Somme_north.xml", "1916Somme_south.XML", "ground_smoke_1.xml", "quiet_front.xml"}, true,
         {"--A Battle is raging... attempting to copy battle facility: 1916Somme****.xml",
          "**Battle facility: 1916Somme****.xml copied!! From: %P", "**Battle Smoke copied!! From: %S"}},
        {"a battle whose pattern matches nothing", true, "Verdun", 2, 0, "Battles",
         {"ground_smoke_1.xml", "quiet_front.xml"}, false,
         {"--A Battle is raging... attempting to copy battle facility: 1916Verdun****.xml",
          "!!An error occurred copying Battle xmls or Smoke/Gas xmls!!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleInstall install;
        auto& s = install.t.state;
        s.GYear = 1916;
        s.GBattleOn = c.battle;
        s.GBattleKey = c.key;
        s.GBattleGas = c.gas;
        // High detail has no flag here: with both of these clear, the set is "Battles".
        s.GTerrainDetailNormal = c.detail == 1;
        s.GTerrainDetailNone = c.detail == 2;
        StageBattleFacilities(install.t.context);

        const std::string facilities = std::string(ROOT) + "facilities/";
        EXPECT_EQ(install.tree(facilities), c.facilities);
        for (const std::string& file : c.facilities) {
            if (file == "ground_smoke_1.xml" && !c.smokeReplaced) continue;
            // The text of each staged file must begin with the name of the expected set, which
            // rules out a copy from another detail level. The slash matters, since "Battles" alone
            // would not be a separate folder name.
            EXPECT_EQ(install.read(facilities + file).rfind(std::string(c.set) + "/", 0), 0u) << file;
        }
        if (!c.smokeReplaced) EXPECT_EQ(install.read(facilities + "ground_smoke_1.xml"), "old smoke");

        const std::string sets = s.GScenerySourceDir + "\\Facilities\\" + c.set;
        Strings expected;
        // The line is a copy, so the table stays as written. Each mark is two characters long and
        // is replaced by the full source path, which depends on the temporary directory and so
        // cannot stand in the table.
        for (std::string line : c.log) {
            for (auto [mark, text] : {std::pair{"%P", sets + "\\Raging\\1916" + c.key + "*.xml"},
                                      std::pair{"%S", sets + "\\Smoke\\ground_smoke_1.xml"},
                                      std::pair{"%G", sets + "\\Gas\\ground_gas_1.xml"}})
                if (auto at = line.find(mark); at != std::string::npos) line.replace(at, 2, text);
            expected.push_back(line);
        }
        EXPECT_EQ(install.logLines(), expected);
        // A last log line starting with "!!" marks the failed case, and only there is a notice
        // closed. No case shows a message box or raises GDataFileError.
        const bool failed = !c.log.empty() && c.log.back().rfind("!!", 0) == 0;
        EXPECT_EQ(install.t.ui.texts("closeNotice").size(), failed ? 1u : 0u);
        EXPECT_TRUE(install.t.ui.texts("messageBox").empty());
        EXPECT_FALSE(s.GDataFileError);
    }
}

// A read-only file is its owner's to keep: the smoke is not forced over it,
// and the staging reports the failed copy.
TEST(StageBattleFacilities, AReadOnlySmokeFileIsKept) {
    BattleInstall install;
    // Takes away the write permissions alone, so the test can still read the file afterwards.
    fs::permissions(install.dir.path() / ROOT / "facilities/ground_smoke_1.xml",
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write, fs::perm_options::remove);
    auto& s = install.t.state;
    s.GYear = 1916;
    s.GBattleOn = true;
    s.GBattleKey = "Somme";
    StageBattleFacilities(install.t.context);
    EXPECT_EQ(install.read(std::string(ROOT) + "facilities/ground_smoke_1.xml"), "old smoke");
    EXPECT_EQ(install.logLines().back(), "!!An error occurred copying Battle xmls or Smoke/Gas xmls!!");
}

// The row numbers start at 1, so the entry at index 0 has to be row 1. A null flag among the
// levels would name no member of the state to read.
TEST(DifficultyStagingTables, RowsAreNumberedAndEveryGroupHasThreeLevels) {
    for (size_t i = 0; i < GUN_SETS.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(GUN_SETS[i].row, static_cast<int>(i) + 1);
        for (StateFlag flag : GUN_SETS[i].levels) EXPECT_NE(flag, nullptr);
    }
    EXPECT_EQ(BATTLE_SETS.front().flag, nullptr);  // "High" is the detail when no flag is set
}

} // namespace
} // namespace qel
