/*
 * Exercises the staging of season, scenery, texture, lighting, terrain and reflection files from
 * the source folder into the simulator's folders. SeasonInstall builds both sides from the same
 * tables the staging uses and gives each set a marker file, so the names found afterwards tell
 * which sets arrived. Control runs from the check of the required folders, through clearing and
 * copying, to the closing of the notice. Tests set flags in SharedState before the call and
 * compare the folders, GDataFileError, the texts shown and the log. Stage_Flight_Files is tested
 * as the caller that adds the airfields.
 */
#include "staging/season_staging.h"

#include "platform/win_path.h"
#include "staging/season_staging_tables.h"
#include "staging_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace qel {
namespace {

namespace fs = std::filesystem;
using test::ROOT;
using test::SRC;
using Strings = std::vector<std::string>;

// The tables hold Windows paths; the test's own file access uses forward slashes.
std::string slashed(std::string_view folder) {
    std::string text(folder);
    for (char& c : text)
        if (c == '\\') c = '/';
    return text;
}

// The file a source set holds to show where it went: its path with "_".
std::string markerOf(std::string_view source) {
    // For example, "Seasons\Autumn\Autumn" becomes "Seasons_Autumn_Autumn.dds". The whole path
    // goes into the name, so sets whose last folders are alike still differ at the destination.
    std::string text = slashed(source);
    for (char& c : text)
        if (c == '/') c = '_';
    return text + ".dds";
}

const std::string ASSETS = std::string(ROOT) + "assets/";

// Every required folder; each season, scenery and texture set with its own
// marker and a text file no pattern takes; every cleared folder holding a
// stale texture and a text file; the lighting, terrain detail and
// reflection sets.
struct SeasonInstall : test::StagingInstall {
    test::RecordingStagingNeighbours neighbours;

    SeasonInstall() {
        // One missing folder would stop the staging before it touches anything, so all of them are
        // made first.
        for (const RequiredFolderRow& row : REQUIRED_FOLDERS)
            folder((row.base == StagingBase::Source ? std::string(SRC) : ASSETS) + slashed(row.folder));
        // The tables are viewed as spans to give them one common type; a braced list cannot mix
        // types.
        for (auto table : {std::span<const CoverSetRow>(WARM_SEASON_SETS), std::span<const CoverSetRow>(COLD_SEASON_SETS),
                           std::span<const CoverSetRow>(SCENERY_SETS), std::span<const CoverSetRow>(GROUND_TEXTURE_SETS)})
            for (const CoverSetRow& set : table) {
                file(SRC + slashed(set.source) + "/" + markerOf(set.source));
                file(SRC + slashed(set.source) + "/notes.txt");
            }
        for (std::string_view cleared : CLEARED_FOLDERS) {
            // Clearing must take the texture and leave the text file.
            file(ASSETS + slashed(cleared) + "/stale.dds");
            file(ASSETS + slashed(cleared) + "/keep.txt");
        }
        // This folder is not among those cleared, so its stale texture is expected to survive in
        // each staging case.
        file(ASSETS + "ZU1REZIRAV/stale.dds");
        // Each file contains its own lighting word, so reading the staged suneffect.xml tells
        // where it came from. The "original" in the root remains when no word matches.
        for (const char* word : {"Normal", "Overcast", "Heavy"})
            file(std::string(SRC) + "Weather/Lighting/" + word + "/suneffect.xml", word);
        file(std::string(ROOT) + "suneffect.xml", "original");
        file(std::string(SRC) + "TerrainDetail/Normal/house.M3d");
        // Both sets use the same file name, so only the content tells the high trees from the low
        // ones.
        file(std::string(SRC) + "TerrainDetail/HighTrees/tree.sm", "high");
        file(std::string(SRC) + "TerrainDetail/LowTrees/tree.sm", "low");
        folder(std::string(ROOT) + "Buildings/Summergrass");
        folder(ASSETS + "WW1Models");
        folder(ASSETS + "WW1Cubics");
        for (const char* set : {"SummerSpring", "AutumnWinter", "AutumnWinterLight", "WinterFull"})
            for (const char* sky : {"Good", "Heavy"})
                for (const char* time : {"Day", "Dawn/Day"}) {
                    // "sky.dds" exists in each reflection set and holds its source path, so it
                    // shows which set was copied last. The file named after the set shows that the
                    // set was staged at all, even when another later overwrote its sky.
                    const std::string at = std::string("Cubics/") + set + "/" + sky + "/" + time;
                    file(std::string(SRC) + at + "/sky.dds", at);
                    file(std::string(SRC) + at + "/" + set + ".dds", at);
                }
        openLog();
    }

    // Lowers the listed cover flags before raising those asked for, so that a case does not
    // inherit a season from the fixture.
    void coverFlags(std::initializer_list<bool SharedState::*> flags) {
        auto& s = t.state;
        for (auto flag : {&SharedState::Autumn, &SharedState::AutumnLight, &SharedState::Winter,
                          &SharedState::WinterLight, &SharedState::WinterMed, &SharedState::WinterFull,
                          &SharedState::Summer, &SharedState::Spring, &SharedState::TexturesSummerSpring,
                          &SharedState::TexturesAutumn, &SharedState::TexturesAutumnLight, &SharedState::TexturesWinter,
                          &SharedState::TexturesWinterMed, &SharedState::TexturesWinterFull})
            s.*flag = false;
        for (auto flag : flags) s.*flag = true;
    }

    // The textures below ASSETS.
    Strings textures() const {
        // Paths are relative to the assets folder, and text files are left out; tests that care
        // about those look at a folder with tree() directly.
        Strings dds;
        for (const auto& file : tree(ASSETS))
            if (file.ends_with(".dds")) dds.push_back(file);
        return dds;
    }
};

// Lets a case list its textures in a readable order; the comparison expects tree() to give its
// files in sorted order.
Strings sorted(Strings files) {
    std::sort(files.begin(), files.end());
    return files;
}

TEST(StageSeasonFiles, StagesTheSetsOfTheFlagsOverTheClearedFolders) {
    using S = SharedState;
    struct Case {
        const char* name;
        std::function<void(SeasonInstall&)> setUp;
        Strings textures;
        const char* sunEffect;
        const char* trees;
        const char* reflections;  // the source of WW1Cubics "sky.dds"
    };
    const Case cases[] = {
        {"the worked example: summer and autumn by day, medium detail",
         [](SeasonInstall& i) {
             // Two seasons are staged side by side, a warm and a cold one. Their reflections share
             // WW1Cubics, and "sky.dds" ends up from AutumnWinter because the cold set is copied
             // over the warm one.
             i.coverFlags({&S::Summer, &S::Autumn, &S::TexturesSummerSpring});
             // Normal detail gives the low trees; the next case lowers None without raising Normal
             // and gets the high ones.
             i.t.state.GTerrainDetailNormal = true;
             i.t.state.GTerrainDetailNone = false;
             // A read-only texture is not forced out.
             fs::permissions(i.dir.path() / ASSETS / "WW1Spring/stale.dds", fs::perms::owner_write,
                             fs::perm_options::remove);
         },
         {"WW1Autumn/Seasons_Autumn_Autumn.dds", "WW1Cubics/AutumnWinter.dds", "WW1Cubics/SummerSpring.dds",
          "WW1Cubics/sky.dds", "WW1Spring/stale.dds", "WW1Summer/Seasons_Summer.dds",
          "WW1Texture/Sum Spring Tex/Textures_Sum Spring Tex.dds", "ZU1REZIRAV/stale.dds",
          "ZU1Rezirav Sum Spring Aut/Scenery_Sum Spring Aut.dds"},
         "Normal", "low", "Cubics/AutumnWinter/Good/Day"},
        {"full winter in spring under a weather text saying heavy, high detail",
         [](SeasonInstall& i) {
             i.coverFlags({&S::Spring, &S::WinterFull, &S::TexturesWinterFull});
             i.t.state.GTerrainDetailNone = false;
             // Lighting and reflections are decided separately. suneffect.xml follows this word,
             // while the heavy sky is recognised from "HEAVY" inside the weather text, whatever
             // its letter case.
             i.t.state.GLighting = "Overcast";
             i.t.state.GWeatherText = "QELSPrecipHEAVYrain.xml";
         },
         {"WW1Cubics/SummerSpring.dds", "WW1Cubics/WinterFull.dds", "WW1Cubics/sky.dds",
          "WW1Spring/Seasons_Spring.dds", "WW1Texture/Win Full Tex/Textures_Win Full Tex.dds",
          "WW1WinterFull/Seasons_Winter_WinterFull.dds", "ZU1REZIRAV/stale.dds",
          "ZU1Rezirav Sum Spring Win Full/Scenery_Sum Spring Win Full.dds"},
         "Overcast", "high", "Cubics/WinterFull/Heavy/Day"},
        {"medium winter at dawn and by day with no lighting word: the light winter textures",
         [](SeasonInstall& i) {
             // Medium winter keeps its own season folder and scenery but borrows the light
             // textures and the light winter reflections.
             i.coverFlags({&S::Summer, &S::WinterMed, &S::TexturesWinterMed});
             // With the dawn flag up the reflections come from "Dawn/Day", although it is also
             // day.
             i.t.state.GTimeOfDayDawn = true;
             // An empty word matches no lighting set, so suneffect.xml stays as it was, without an
             // error.
             i.t.state.GLighting = "";
         },
         {"WW1Cubics/AutumnWinterLight.dds", "WW1Cubics/SummerSpring.dds", "WW1Cubics/sky.dds",
          "WW1Summer/Seasons_Summer.dds", "WW1Texture/Win Light Tex/Textures_Win Light Tex.dds",
          "WW1WinterMed/Seasons_Winter_WinterMed.dds", "ZU1REZIRAV/stale.dds",
          "ZU1Rezirav Sum Spring Win Med/Scenery_Sum Spring Win Med.dds"},
         "original", "low", "Cubics/AutumnWinterLight/Good/Dawn/Day"},
        {"a heavy sky with a weather text without the word; a lighting word in other letters",
         [](SeasonInstall& i) {
             i.coverFlags({&S::Summer, &S::AutumnLight, &S::TexturesAutumnLight});
             // This flag alone is enough for the heavy reflections, as the weather text here is
             // the default good one.
             i.t.state.GHeavySky = true;
             // Unlike the weather text, the lighting word must match in letter case: "heavy" is
             // not "Heavy", and the original file stays.
             i.t.state.GLighting = "heavy";
         },
         {"WW1AutumnLight/Seasons_Autumn_AutumnLight.dds", "WW1Cubics/AutumnWinterLight.dds",
          "WW1Cubics/SummerSpring.dds", "WW1Cubics/sky.dds", "WW1Summer/Seasons_Summer.dds",
          "WW1Texture/Autumn Tex Light/Textures_Autumn Tex Light.dds", "ZU1REZIRAV/stale.dds",
          "ZU1Rezirav Sum Spring Aut/Scenery_Sum Spring Aut.dds"},
         "original", "low", "Cubics/AutumnWinterLight/Heavy/Day"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeasonInstall install;
        // Set before setUp, so that a case can replace it with a text of its own.
        install.t.state.GWeatherText = "QELGoodskybox.xml";
        c.setUp(install);
        Stage_Season_Files(install.t.context);

        // One comparison covers both halves of the work: stale textures gone from the cleared
        // folders, and no set there that the flags did not ask for.
        EXPECT_EQ(install.textures(), sorted(c.textures));
        EXPECT_EQ(install.read(std::string(ROOT) + "suneffect.xml"), c.sunEffect);
        // The buildings arrive here whichever detail is chosen; only the trees vary with it.
        EXPECT_EQ(install.tree(std::string(ROOT) + "Buildings/Summergrass"), Strings{"house.M3d"});
        EXPECT_EQ(install.read(ASSETS + "WW1Models/tree.sm"), c.trees);
        EXPECT_EQ(install.read(ASSETS + "WW1Cubics/sky.dds"), c.reflections);
        EXPECT_FALSE(install.t.state.GDataFileError);
        EXPECT_TRUE(install.t.ui.texts("messageBox").empty());
        // The notices follow the order of the steps, so this also fixes the order in which the
        // parts are staged.
        EXPECT_EQ(install.t.ui.texts("notice"),
                  (Strings{"Setting Seasonal textures....", "Setting Scenery Sheet....", "Setting Active Season....",
                           "Setting Lighting....", "Setting Terrain Detail....", "Setting Guns....",
                           "Staging Battles....", "Setting Reflections...."}));
        // Closing must come last, or the notice would stay on the screen after the staging.
        EXPECT_EQ(install.t.ui.calls.back().kind, "closeNotice");
    }
}

TEST(StageSeasonFiles, AMissingRequiredFolderIsNamedAndNothingIsTouched) {
    struct Case {
        // Relative to the install root; the source folder lies beside that root, hence the "..".
        const char* removed;
        // When a source folder is missing, Dest still names an assets folder, as the Weather case
        // shows: the missing one is then the one after "Source: ".
        const char* dest;    // named after "Dest: "
        const char* source;  // named after "Source: "
    };
    const std::string winLight = ASSETS + "WW1Texture/Win Light Tex";
    const Case cases[] = {
        {"assets/WW1Texture/Win Light Tex", "WW1Texture\\Win Light Tex", ""},
        {"../ZU1Rezirav/Weather", "WW1Texture\\Win Light Tex", "Weather"},
        {"assets/WW1Summer", "WW1Summer", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        SeasonInstall install;
        auto& s = install.t.state;
        fs::remove_all(install.dir.path() / ROOT / c.removed);
        // Taken after the removal, since the removed folder may have held textures itself.
        const Strings before = install.textures();
        Stage_Season_Files(install.t.context);

        EXPECT_TRUE(s.GDataFileError);
        // The first character tells whether a source is expected; without one the text after
        // "Source: " is empty, not the bare source folder.
        const std::string source = *c.source ? s.GScenerySourceDir + "\\" + c.source : "";
        EXPECT_EQ(install.t.ui.texts("messageBox"),
                  (Strings{"QEL Source (\\ZU1Rezirav) or CFS3 Destination Folders and or critical Files Missing - "
                           "Uninstall and Reinstall QEL completely! Dest: " +
                           WinPath::uniform(s.GInstallDir + "assets\\" + c.dest) + ", Source: " +
                           WinPath::uniform(source)}));
        EXPECT_EQ(install.t.ui.calls[0].icon, BoxIcon::Critical);
        EXPECT_EQ(install.textures(), before);
        // The check comes before the first notice, so the user sees the box alone.
        EXPECT_TRUE(install.t.ui.texts("notice").empty());
    }
}

TEST(StageSeasonFiles, AMissingSourceFolderIsToldWithoutRaisingTheFlag) {
    SeasonInstall install;
    // With the whole source folder gone a shorter message appears and GDataFileError stays down,
    // unlike the case of a single missing folder.
    fs::remove_all(install.dir.path() / SRC);
    const Strings before = install.textures();
    Stage_Season_Files(install.t.context);
    EXPECT_EQ(install.t.ui.texts("messageBox"), (Strings{"Your \\ZU1Rezirav Folder is missing : Reinstall QEL!!"}));
    EXPECT_FALSE(install.t.state.GDataFileError);
    EXPECT_EQ(install.textures(), before);
}

TEST(StageSeasonFiles, ASetThatFailsToArriveInAClearedFolderIsLoggedAndRaisesTheFlag) {
    SeasonInstall install;
    install.coverFlags({&SharedState::Summer, &SharedState::Autumn, &SharedState::TexturesSummerSpring});
    // Only the texture is removed. The folder and its notes.txt remain, so the check of required
    // folders passes and the fault shows up at the copying.
    fs::remove(install.dir.path() / SRC / "Seasons/Summer/Seasons_Summer.dds");
    Stage_Season_Files(install.t.context);

    EXPECT_TRUE(install.t.state.GDataFileError);
    const auto& s = install.t.state;
    // Exactly one line is expected, so no other set may be reported. The install folder brings its
    // own closing backslash and the source folder does not, which is why the two are joined
    // differently.
    EXPECT_EQ(install.logLines(),
              (Strings{"??Season Staging: the set " + WinPath::uniform(s.GScenerySourceDir + "\\Seasons\\Summer") +
                       " could not be staged into " + WinPath::uniform(s.GInstallDir + "assets\\WW1Summer") +
                       " - the flight would miss its textures!"}));
    // The staging goes on with every other set.
    EXPECT_EQ(install.tree(ASSETS + "WW1Autumn"), (Strings{"Seasons_Autumn_Autumn.dds", "keep.txt"}));
    // The stale texture had already been cleared and nothing replaced it, so the season has no
    // textures left and the flag has to warn of it.
    EXPECT_EQ(install.tree(ASSETS + "WW1Summer"), (Strings{"keep.txt"}));
    EXPECT_EQ(install.read(ASSETS + "WW1Cubics/sky.dds"), "Cubics/AutumnWinter/Good/Day");
}

TEST(StageSeasonFiles, NothingIsStagedWhileTheAddOnIsNotLoaded) {
    SeasonInstall install;
    install.t.state.GQEL3Loaded = false;
    const Strings before = install.textures();
    Stage_Season_Files(install.t.context);
    EXPECT_TRUE(install.t.ui.calls.empty());
    EXPECT_EQ(install.textures(), before);

    // The same install serves for both calls, as the first one changed nothing. The season staging
    // keeps silent, while the flight staging tells the user and does not ask its neighbours for
    // anything, not even the busy pointer.
    Stage_Flight_Files(install.t.context, install.neighbours);
    EXPECT_EQ(install.t.ui.texts("message"),
              (Strings{"QEL Not Installed Properly - Uninstall and Reinstall QEL completely!"}));
    EXPECT_TRUE(install.neighbours.calls.empty());
    EXPECT_EQ(install.textures(), before);
}

TEST(StageFlightFiles, StagesTheAirfieldsWhateverTheSeasonsReported) {
    for (bool missingFolder : {false, true}) {
        SCOPED_TRACE(missingFolder);
        SeasonInstall install;
        // Removing a required source folder makes the season part fail. The airfields must be
        // staged nonetheless, and the arrow must come back after the busy pointer in both runs.
        if (missingFolder) fs::remove_all(install.dir.path() / SRC / "UI");
        Stage_Flight_Files(install.t.context, install.neighbours);
        EXPECT_EQ(install.t.state.GDataFileError, missingFolder);
        EXPECT_EQ(install.neighbours.calls, (Strings{"busy", "Stage_Airfields", "arrow"}));
    }
}

TEST(SeasonStagingTables, RowsAreNumberedAndEveryClearedFolderIsRequired) {
    // Row numbers start at 1, so the entry at index 0 carries 1.
    for (size_t i = 0; i < REQUIRED_FOLDERS.size(); ++i) EXPECT_EQ(REQUIRED_FOLDERS[i].row, static_cast<int>(i) + 1);
    for (std::string_view cleared : CLEARED_FOLDERS) {
        SCOPED_TRACE(cleared);
        // Clearing relies on the earlier check that its folders exist, so a folder added to the
        // cleared ones also needs a row among the required assets folders.
        EXPECT_TRUE(std::any_of(REQUIRED_FOLDERS.begin(), REQUIRED_FOLDERS.end(), [&](const RequiredFolderRow& row) {
            return row.base == StagingBase::Assets && row.folder == cleared;
        }));
        // The reflections are laid over what WW1Cubics already holds, so that folder must stay out
        // of the clearing.
        EXPECT_NE(cleared, "WW1Cubics");
    }
    // Every set staged into a cleared folder goes into one of them.
    for (auto table : {std::span<const CoverSetRow>(WARM_SEASON_SETS), std::span<const CoverSetRow>(COLD_SEASON_SETS),
                       std::span<const CoverSetRow>(SCENERY_SETS), std::span<const CoverSetRow>(GROUND_TEXTURE_SETS)})
        for (const CoverSetRow& set : table)
            EXPECT_NE(std::find(CLEARED_FOLDERS.begin(), CLEARED_FOLDERS.end(), set.destination), CLEARED_FOLDERS.end())
                << set.destination;
}

} // namespace
} // namespace qel
