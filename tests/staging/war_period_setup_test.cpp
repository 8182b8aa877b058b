/*
 * Checks how SetPeriod turns the campaign date into a period folder and installs that folder's
 * files into the game. PeriodInstall fills each period folder with files whose text is the
 * period's key, so reading an installed file tells which period it came from. SetPeriod then runs
 * its copying steps and calls the recording neighbours for the spawn lists and spawns. The tests
 * compare the installed tree, the notices, the message boxes and the neighbours' calls, which
 * together show how far a run came before it succeeded or stopped.
 */
#include "staging/war_period_setup.h"

#include "data/war_period.h"
#include "platform/win_path.h"
#include "staging_fixture.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

using test::ROOT;
using test::SRC;
using Strings = std::vector<std::string>;

// An install whose destination folders are spelled in other letter cases
// than the staging writes them, and a period set per key whose files carry
// the key, beside files that no pattern takes.
struct PeriodInstall : test::StagingInstall {
    // Answers for the two spawn steps that SetPeriod calls, and succeeds unless a test clears one
    // of its flags.
    test::RecordingStagingNeighbours neighbours;

    PeriodInstall() {
        for (const char* folder : {"Terrains", "UIRes/Map", "Campaigns/CampaignData/MissionData", "Global_Layer"})
            this->folder(std::string(ROOT) + folder);
        for (const WarPeriodRow& period : WAR_PERIODS) writePeriod(std::string(period.folder));
        // The log has to be open before a test runs a step, since the warnings about the year are
        // read back from it.
        openLog();
    }

    // Writes one period folder. The first group of names is what an install must take, including
    // the upper-case extension of legend.BMP. Adding a name there calls for a matching entry in
    // GOLDEN_INSTALL.
    void writePeriod(const std::string& key) const {
        const std::string p = std::string(SRC) + "Period/" + key + "/";
        for (const char* name : {"front.lcf", "front.txt", "Map/alt_low.bmp", "Map/legend.BMP",
                                 "Frontlines/Frontlines.txt", "global_layer/layer.txt", "global_layer/layer.lib",
                                 "global_layer/layer.csv", "QCLocations/QCLocations.xml",
                                 "targets/BritainTownsFlanders.txt"})
            file(p + name, key);
        // These carry the same key, so a wrong copy would not show in the text; the comparison of
        // the whole tree finds it as an extra path. The extension counts per folder: a .txt is
        // taken from targets but not from Map.
        for (const char* name : {"readme.doc", "Map/notes.txt", "global_layer/layer.dat", "QCLocations/old.xml.bak",
                                 "targets/list.csv"})
            file(p + name, key);
    }

    std::string installed(const std::string& relative) const { return read(std::string(ROOT) + relative); }
};

// Must stay in sorted order, because it is compared element by element with the sorted result of
// tree().
constexpr const char* GOLDEN_INSTALL[] = {
    "Campaigns/CampaignData/BritainTownsFlanders.txt",
    "Campaigns/CampaignData/MissionData/Frontlines.txt",
    "Global_Layer/layer.csv",
    "Global_Layer/layer.lib",
    "Global_Layer/layer.txt",
    "QCLocations.xml",
    "Terrains/front.lcf",
    "Terrains/front.txt",
    "UIRes/Map/alt_low.bmp",
    "UIRes/Map/legend.BMP",
};

// August 1917 has no period of its own and falls in the one that starts in June, "1917+6".
TEST(SetPeriod, InstallsExactlyThePeriodsFilesAnnouncingEachStep) {
    PeriodInstall install;
    auto& s = install.t.state;
    s.GYear = 1917;
    s.GMonth = 8;
    EXPECT_TRUE(SetPeriod(install.t.context, install.neighbours));

    EXPECT_EQ(install.tree(ROOT), Strings(std::begin(GOLDEN_INSTALL), std::end(GOLDEN_INSTALL)));
    for (const char* file : GOLDEN_INSTALL) EXPECT_EQ(install.installed(file), "1917+6") << file;
    EXPECT_FALSE(s.GDataFileError);
    EXPECT_EQ(s.GMapPath, s.GScenerySourceDir + "\\Period\\1917+6\\Map");
    // The folder is spelled "map" here and "Map" in GMapPath. The comparison is exact, so both
    // spellings must be kept.
    EXPECT_EQ(s.GBriefingMapPath, s.GScenerySourceDir + "\\Period\\1917+6\\map\\alt_low.bmp");
    EXPECT_EQ(install.neighbours.calls, (Strings{"SetAircraftSpawnLists", "SetAircraftSpawns"}));
    EXPECT_EQ(install.t.ui.texts("notice"),
              (Strings{"Setting Frontlines....", "Setting Campaign Craft List....", "Setting Global Layer Period....",
                       "Setting Up Targets....", "Setting Up QClocations....", "Determining War State...."}));
    // Being the last call recorded, the close comes after the sixth notice, and none is left on
    // the screen.
    EXPECT_EQ(install.t.ui.calls.back().kind, "closeNotice");
    EXPECT_TRUE(install.t.ui.texts("messageBox").empty());
}

// A date belongs to the latest period of its year that has begun. March 1918 gives "1918+2", and
// April, where the next one starts, gives "1918+4".
TEST(SetPeriod, EachDateInstallsThePeriodOfItsTable) {
    struct Case {
        int year, month;
        const char* period;
    };
    const Case cases[] = {
        {1914, 1, "1914"},    {1914, 8, "1914"},    {1914, 12, "1914"},   {1915, 1, "1915"},
        {1915, 7, "1915"},    {1915, 12, "1915"},   {1916, 5, "1916"},    {1916, 6, "1916+6"},
        {1917, 5, "1917"},    {1917, 6, "1917+6"},  {1918, 1, "1918"},    {1918, 2, "1918+2"},
        {1918, 3, "1918+2"},  {1918, 4, "1918+4"},  {1918, 5, "1918+4"},  {1918, 6, "1918+6"},
        {1918, 8, "1918+6"},  {1918, 9, "1918+9"},  {1918, 10, "1918+9"}, {1918, 11, "1918+11"},
        {1918, 12, "1918+11"},
    };
    // One install serves all the cases, so each change of period must also overwrite the files of
    // the one before.
    PeriodInstall install;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.year));
        install.t.state.GYear = c.year;
        install.t.state.GMonth = c.month;
        EXPECT_TRUE(SetPeriod(install.t.context, install.neighbours));
        for (const char* file : GOLDEN_INSTALL) EXPECT_EQ(install.installed(file), c.period) << file;
    }
    EXPECT_TRUE(install.logLines().empty());  // no date of the war is warned about
}

// Outside the war the month plays no part: June 1919 gives "1918+11", the last period, and not
// "1918+6".
TEST(SetPeriod, AYearOutsideTheWarInstallsTheNearestPeriodWithAWarning) {
    for (auto [year, period] : {std::pair{1913, "1914"}, std::pair{1919, "1918+11"}}) {
        SCOPED_TRACE(year);
        PeriodInstall install;
        install.t.state.GYear = year;
        install.t.state.GMonth = 6;
        EXPECT_TRUE(SetPeriod(install.t.context, install.neighbours));
        for (const char* file : GOLDEN_INSTALL) EXPECT_EQ(install.installed(file), period) << file;
        // Exactly one line is expected, although several steps of the same run depend on the
        // period.
        EXPECT_EQ(install.logLines(), (Strings{"??War Period: the campaign year " + std::to_string(year) +
                                               " lies outside the war - installing the period " + period}));

        // A step called alone warns for itself.
        EXPECT_TRUE(SetTargets(install.t.context));
        EXPECT_EQ(install.logLines().size(), 2u);
    }
}

// Success is judged by what the steps return, not by GDataFileError, which may still be set from
// earlier work.
TEST(SetPeriod, AStaleFlagNoLongerStopsStepsThatSucceed) {
    PeriodInstall install;
    auto& s = install.t.state;
    s.GYear = 1916;
    s.GMonth = 2;
    s.GDataFileError = true;
    EXPECT_TRUE(SetPeriod(install.t.context, install.neighbours));
    EXPECT_EQ(install.installed("QCLocations.xml"), "1916");
    EXPECT_EQ(install.neighbours.calls.size(), 2u);
    EXPECT_TRUE(s.GDataFileError);  // never cleared here: the callers clear it
}

TEST(SetPeriod, MissingQuickCombatLocationsFailAfterEverythingElseIsInstalled) {
    PeriodInstall install;
    auto& s = install.t.state;
    s.GYear = 1918;
    s.GMonth = 4;
    // The folder itself stays, with old.xml.bak in it, so the step fails because no file matches
    // and not because the folder is gone.
    std::filesystem::remove(install.dir.path() / SRC / "Period/1918+4/QCLocations/QCLocations.xml");

    EXPECT_FALSE(SetPeriod(install.t.context, install.neighbours));
    EXPECT_TRUE(s.GDataFileError);
    EXPECT_EQ(install.t.ui.texts("messageBox"), (Strings{"Error copying QClocation File - Try Re-installing QEL!"}));
    EXPECT_EQ(install.installed("Campaigns/CampaignData/BritainTownsFlanders.txt"), "1918+4");
    EXPECT_EQ(install.installed("Global_Layer/layer.csv"), "1918+4");
    EXPECT_FALSE(install.exists(std::string(ROOT) + "QCLocations.xml"));
    // Both spawn calls were made, so this failure did not keep either of them from running.
    EXPECT_EQ(install.neighbours.calls.size(), 2u);
    EXPECT_EQ(install.t.ui.calls.back().kind, "closeNotice");  // the notice does not stay up after a failure
}

TEST(SetPeriod, AFailingMapCopyIsNamedAndLeavesThePathsOnTheNewPeriod) {
    PeriodInstall install;
    auto& s = install.t.state;
    s.GYear = 1915;
    s.GMonth = 3;
    // A value that no period produces, so the check below proves that the path was set although
    // the copy failed.
    s.GMapPath = "old";
    for (const char* name : {"Map/alt_low.bmp", "Map/legend.BMP"})
        std::filesystem::remove(install.dir.path() / SRC / "Period/1915" / name);

    EXPECT_FALSE(SetPeriod(install.t.context, install.neighbours));
    const std::string mapPath = s.GScenerySourceDir + "\\Period\\1915\\Map";
    EXPECT_EQ(s.GMapPath, mapPath);
    EXPECT_EQ(s.GBriefingMapPath, s.GScenerySourceDir + "\\Period\\1915\\map\\alt_low.bmp");
    EXPECT_EQ(install.t.ui.texts("messageBox"),
              (Strings{"Error copying Frontlines or Maps to CFS3  Map Path: " + mapPath + " CFS3Path: " +
                       s.GInstallDir + " CampaignMonth : 3 CampaignYear : 1915 .copying Map. Try Reinstalling QEL!"}));
    EXPECT_TRUE(s.GDataFileError);
    // The terrain copied before the failure stays; nothing after it is done.
    EXPECT_EQ(install.installed("Terrains/front.lcf"), "1915");
    EXPECT_FALSE(install.exists(std::string(ROOT) + "Campaigns/CampaignData/MissionData/Frontlines.txt"));
    // The front-line step comes before the spawn lists, so its failure must keep the neighbours
    // from being called at all.
    EXPECT_TRUE(install.neighbours.calls.empty());
    EXPECT_EQ(install.t.ui.texts("notice"), (Strings{"Setting Frontlines...."}));
    EXPECT_EQ(install.t.ui.calls.back().kind, "closeNotice");
}

TEST(SetPeriod, AFailingSpawnListStepStopsTheRest) {
    PeriodInstall install;
    install.t.state.GYear = 1917;
    install.t.state.GMonth = 1;
    install.neighbours.spawnListsSucceed = false;

    EXPECT_FALSE(SetPeriod(install.t.context, install.neighbours));
    // The recording neighbour returns false without touching the flag, so SetPeriod itself must
    // have raised it.
    EXPECT_TRUE(install.t.state.GDataFileError);
    EXPECT_EQ(install.neighbours.calls, (Strings{"SetAircraftSpawnLists"}));
    EXPECT_EQ(install.t.ui.texts("notice"), (Strings{"Setting Frontlines....", "Setting Campaign Craft List...."}));
    // The constructor made this folder, so tree() can walk it; an empty result means the global
    // layer step never copied anything.
    EXPECT_EQ(install.tree(std::string(ROOT) + "Global_Layer"), Strings{});
    EXPECT_FALSE(install.exists(std::string(ROOT) + "QCLocations.xml"));
    EXPECT_EQ(install.installed("Terrains/front.lcf"), "1917");
}

TEST(SetPeriod, EachOtherStepsFailureHasItsMessage) {
    struct Case {
        // Must name a folder that writePeriod creates, or nothing is removed and the step
        // succeeds.
        const char* removedFolder;  // below the period folder
        // Null where the text contains paths of the temporary folder; then just its fixed ending
        // is compared.
        const char* message;
        bool (*step)(AppContext&);
    };
    const Case cases[] = {
        {"global_layer", "Error copying Global Layer - Make sure the Mission Builder is not running - or - Try "
                         "Reinstalling QEL!", SetGlobalLayer},
        {"targets", "Error copying Target Files - Try Reinstalling QEL!", SetTargets},
        {"Frontlines", nullptr, SetFrontLines},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removedFolder);
        // A new install per case keeps the removed folder, the raised flag and the message box of
        // one case out of the next.
        PeriodInstall install;
        install.t.state.GYear = 1914;
        install.t.state.GMonth = 9;
        // September 1914, set above, selects the period "1914"; changing that date means changing
        // this path as well.
        std::filesystem::remove_all(install.dir.path() / SRC / "Period/1914" / c.removedFolder);
        EXPECT_FALSE(c.step(install.t.context));
        EXPECT_TRUE(install.t.state.GDataFileError);
        // Stops here when there is no box, since the next line reads the first one.
        ASSERT_EQ(install.t.ui.texts("messageBox").size(), 1u);
        const std::string shown = install.t.ui.texts("messageBox")[0];
        if (c.message) {
            EXPECT_EQ(shown, c.message);
        } else {
            // The terrain and map files are still present, so the copy named in the message has to
            // be the one for Frontlines.
            EXPECT_NE(shown.find(" .copying Frontlines. Try Reinstalling QEL!"), std::string::npos) << shown;
        }
    }
}

TEST(SetPeriod, WithoutAnInstallRootNothingIsCopiedAndNoStepIsNamed) {
    PeriodInstall install;
    auto& s = install.t.state;
    s.GInstallDir = "";
    s.GYear = 1917;
    s.GMonth = 2;
    EXPECT_FALSE(SetFrontLines(install.t.context));
    ASSERT_EQ(install.t.ui.texts("messageBox").size(), 1u);
    // The copy's name stands between two full stops, as in " .copying Map. Try". With no copy
    // begun the name is empty and the stops meet, as in " .. Try".
    EXPECT_NE(install.t.ui.texts("messageBox")[0].find(" CampaignYear : 1917 .. Try Reinstalling QEL!"),
              std::string::npos);
}

TEST(PeriodCopies, RowsAreNumberedAndEveryStepHasACopy) {
    for (size_t i = 0; i < PERIOD_COPIES.size(); ++i) {
        SCOPED_TRACE(i);
        // Rows count from one and the index from zero, so a row inserted or moved without
        // renumbering fails here.
        EXPECT_EQ(PERIOD_COPIES[i].row, static_cast<int>(i) + 1);
        EXPECT_EQ(PERIOD_COPIES[i].pattern.substr(0, 2), "*.");
        // Only the front-line step's message names the copy that failed.
        EXPECT_EQ(PERIOD_COPIES[i].stepText.empty(), PERIOD_COPIES[i].step != PeriodStep::FrontLines);
    }
    // The steps are listed by hand, so a new PeriodStep is checked for a copy only after it has
    // been added here.
    for (PeriodStep step : {PeriodStep::FrontLines, PeriodStep::GlobalLayer, PeriodStep::QCLocations, PeriodStep::Targets})
        EXPECT_TRUE(std::any_of(PERIOD_COPIES.begin(), PERIOD_COPIES.end(),
                                [&](const PeriodCopyRow& row) { return row.step == step; }));
}

} // namespace
} // namespace qel
