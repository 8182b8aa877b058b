/*
 * Checks the parts of the map rooms that need no window: which picture a screen shows, where the
 * home field lies on the map, and how its marker and labels are laid out. Most tests fill the
 * campaign state by hand, call one function and compare paths, points or message boxes. The last
 * test goes one step further back and reads the field's position from an airfield file in a
 * temporary targets folder. Functions that can fail are checked twice over, for their result and
 * for what they leave untouched.
 */
#include "maps/home_drome.h"
#include "maps/map_room.h"

#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

using test::TestContext;

TEST(MapRoom, SelectPeriodMapSetsBothPathsOrNeither) {
    TestContext t;
    t.state.GScenerySourceDir = "C:\\Games\\ZU1Rezirav";
    std::string periodMap;
    t.state.GYear = 1916;
    t.state.GMonth = 6;
    EXPECT_TRUE(SelectPeriodMap(t.state, periodMap));
    EXPECT_EQ(t.state.GTargetsDir, "C:\\Games\\ZU1Rezirav\\Period\\1916+6\\targets\\");
    EXPECT_EQ(periodMap, "C:\\Games\\ZU1Rezirav\\Period\\1916+6\\map\\alt_low.bmp");

    // Both years are refused. The state and periodMap still hold the June 1916 paths from above,
    // so a change to just one of them would show as a mismatched pair.
    for (int year : {1913, 1919}) {
        SCOPED_TRACE(year);
        t.state.GYear = year;
        EXPECT_FALSE(SelectPeriodMap(t.state, periodMap));
        EXPECT_EQ(t.state.GTargetsDir, "C:\\Games\\ZU1Rezirav\\Period\\1916+6\\targets\\");
        EXPECT_EQ(periodMap, "C:\\Games\\ZU1Rezirav\\Period\\1916+6\\map\\alt_low.bmp");
    }
}

TEST(MapRoom, TheIntelligenceRoomShowsTheBattleMapDuringABattle) {
    TestContext t;
    t.state.GScenerySourceDir = "S";
    // The briefing's path names 1917 while the period is 1916, so a screen that takes its picture
    // from the wrong source gives a visibly different path.
    t.state.GBriefingMapPath = "S\\Period\\1917\\map\\alt_low.bmp";
    t.state.GYear = 1916;
    t.state.GBattleOn = true;
    t.state.GBattleKey = "Somme";
    const std::string period = "S\\Period\\1916+6\\map\\alt_low.bmp";
    // The file name is the year and the battle key run together: 1916 and "Somme" give
    // 1916Somme.bmp. The three other screens keep their picture although the battle is on.
    EXPECT_EQ(mapPicturePath(t.state, mapViewVariant(MapScreen::IntelRoom), period),
              "S\\Period\\Battlemaps\\1916Somme.bmp");
    EXPECT_EQ(mapPicturePath(t.state, mapViewVariant(MapScreen::SquadHistory), period), period);
    EXPECT_EQ(mapPicturePath(t.state, mapViewVariant(MapScreen::Replay), period), period);
    EXPECT_EQ(mapPicturePath(t.state, mapViewVariant(MapScreen::Briefing), period), t.state.GBriefingMapPath);
    t.state.GBattleOn = false;
    EXPECT_EQ(mapPicturePath(t.state, mapViewVariant(MapScreen::IntelRoom), period), period);
    EXPECT_EQ(zoomPicturePath(t.state), "S\\Period\\Battlemaps\\zoommap.bmp");
}

TEST(MapRoom, HomeFieldMapPositionProjectsOntoTheViewsMap) {
    TestContext t;
    t.state.GHomeFieldLat = "N50*30'00";
    t.state.GHomeFieldLon = "E3*00'00";
    const MapViewState view;
    auto point = HomeFieldMapPosition(t.context, mapViewVariant(MapScreen::Briefing), view);
    ASSERT_TRUE(point.has_value());
    EXPECT_NEAR(point->x, 893.3333333, 1e-6);
    EXPECT_NEAR(point->y, 592.7142857, 1e-6);
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST(MapRoom, AnUnreadableHomeFieldIsReportedOnEveryScreen) {
    for (const MapViewVariant& variant : MAP_VIEW_VARIANTS) {
        SCOPED_TRACE(variant.row);
        // A new context for each variant, because boxes and the error flag would otherwise carry
        // over and the count of one box would fail on the second screen.
        TestContext t;
        t.state.GHomeFieldLat = "N50*30'00";
        // Blanks stand where the * and ' belong. The latitude is well formed, so this shows that
        // one bad half is enough to give no position.
        t.state.GHomeFieldLon = "E3 00 00";
        EXPECT_FALSE(HomeFieldMapPosition(t.context, variant, MapViewState{}).has_value());
        ASSERT_EQ(t.ui.texts("messageBox").size(), 1u);
        EXPECT_EQ(t.ui.texts("messageBox")[0], homeFieldPositionMessage());
        // The squadron history stops its load on it, and the briefing its opening.
        EXPECT_EQ(t.state.GDataFileError,
                  variant.screen == MapScreen::SquadHistory || variant.screen == MapScreen::Briefing);
    }
    // A search with rfind from position 0 can match only at the start, so this checks how the
    // message begins and leaves the rest of its wording free.
    EXPECT_EQ(homeFieldPositionMessage().rfind(" HomeField File Error!: If You are Running a NON English OS", 0), 0u);
}

TEST(HomeDrome, EachNationHasItsPictureAndEveryOtherTheCentral) {
    struct Case {
        std::string_view nation, sprite, mask;
    };
    // Names match exactly, letter case included: "britain" and "usa" get the Central picture just
    // as "Germany" and an empty nation do.
    const Case cases[] = {
        {"Britain", "Sprites\\BritishHomeDrome.bmp", "Sprites\\BritishHomeDromemask.bmp"},
        {"France", "Sprites\\FrenchHomeDrome.bmp", "Sprites\\FrenchHomeDromemask.bmp"},
        {"USA", "Sprites\\USAHomeDrome.bmp", "Sprites\\USAHomeDromemask.bmp"},
        {"Germany", "Sprites\\CentralHomeDrome.bmp", "Sprites\\CentralHomeDromemask.bmp"},
        {"", "Sprites\\CentralHomeDrome.bmp", "Sprites\\CentralHomeDromemask.bmp"},
        {"britain", "Sprites\\CentralHomeDrome.bmp", "Sprites\\CentralHomeDromemask.bmp"},
        {"usa", "Sprites\\CentralHomeDrome.bmp", "Sprites\\CentralHomeDromemask.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nation);
        const SpritePair pair = homeDromeSprites(c.nation);
        EXPECT_EQ(pair.sprite, c.sprite);
        EXPECT_EQ(pair.mask, c.mask);
    }
}

TEST(HomeDrome, MarksStandAtFixedSurfaceDistancesFromTheField) {
    TestContext t;
    t.state.GPlayerNation = "France";
    t.state.GHomeField = "Bailleul";
    t.state.GSquadronUnitName = "No. 1 Squadron";
    t.state.GMonth = 3;
    t.state.GYear = 1917;
    MapViewState view = loadViewState(mapViewVariant(MapScreen::IntelRoom), 1024, 768, 1024);
    // The field sits half a window across and a quarter down, so on a 1020 surface it lands at 510
    // and 255 whatever the zoom. The corner is 8 less both ways, the middle of a 16-pixel picture.
    // The labels keep fixed surface offsets too: 20 to the left, and 6 below, 20 above and 16
    // below the dot.
    for (int zoom : {25, 60, 85}) {
        SCOPED_TRACE(zoom);
        view.MapZoom = zoom;
        UpdateMapView(view);
        const MapPoint field{view.MapOriginX + view.MapWindow / 2.0, view.MapOriginY + view.MapWindow / 4.0};
        auto plan = planHomeDrome(t.state, view, field);
        ASSERT_TRUE(plan.has_value());
        EXPECT_NEAR(plan->dotX, 510, 1e-6);
        EXPECT_NEAR(plan->dotY, 255, 1e-6);
        EXPECT_EQ(plan->cornerX, 502);
        EXPECT_EQ(plan->cornerY, 247);
        EXPECT_EQ(plan->sprites.sprite, "Sprites\\FrenchHomeDrome.bmp");
        EXPECT_EQ(plan->labels[0].text, "Bailleul");
        EXPECT_NEAR(plan->labels[0].x, 490, 1e-6);
        EXPECT_NEAR(plan->labels[0].y, 261, 1e-6);
        EXPECT_EQ(plan->labels[1].text, "No. 1 Squadron");
        EXPECT_NEAR(plan->labels[1].y, 235, 1e-6);
        EXPECT_EQ(plan->labels[2].text, "3/1917");
        EXPECT_NEAR(plan->labels[2].y, 271, 1e-6);
    }
    t.state.GMonth = 11;
    t.state.GYear = 1916;
    // The month is written without padding, so 3 gives "3/1917" and 11 gives "11/1916".
    EXPECT_EQ(planHomeDrome(t.state, view, MapPoint{})->labels[2].text, "11/1916");
}

TEST(HomeDrome, ThePictureCornerRoundsHalvesToEven) {
    TestContext t;
    MapViewState view;
    view.MapWindow = 1020;  // one map pixel is one surface pixel
    // The corner is the point less 8, rounded to the even neighbour on a tie: 10.5 gives 2.5 and
    // so 2, 11.5 gives 3.5 and so 4, and -20.5 gives -28.5 and so -28. Rounding halves upwards
    // would give 3 for the first.
    const std::pair<double, int> cases[] = {{10.5, 2}, {11.5, 4}, {12.4, 4}, {-20.5, -28}};
    for (auto [x, corner] : cases) {
        SCOPED_TRACE(x);
        EXPECT_EQ(planHomeDrome(t.state, view, MapPoint{x, x})->cornerX, corner);
    }
    // No window, or a place far beyond any surface: no plan.
    view.MapWindow = 0;
    EXPECT_FALSE(planHomeDrome(t.state, view, MapPoint{10, 10}).has_value());
    view.MapWindow = 1020;
    // 1e12 does not fit an int corner, and converting such a double is undefined in C++, so the
    // plan has to be refused before the conversion.
    EXPECT_FALSE(planHomeDrome(t.state, view, MapPoint{1e12, 0}).has_value());
}

} // namespace
} // namespace qel

namespace qel {
namespace {

// The map rooms' home-field look-up in the period's targets folder.
TEST(MapRoom, TheHomeFieldTextsChangeOnlyForACheckedRecordOfTheExactKey) {
    // The key is the record's second line, not the longer name on the first, and the latitude is
    // the third. A sound record closes with EOR.
    const std::string good = "Bailleul Asylum Ground\r\nBailleul\r\nN50*44'13\r\nE2*44'6\r\nN1\r\nE1\r\nN2\r\nE2\r\nEOR\r\n";
    // Complete but for its last line, which reads EOF instead of EOR; that alone makes it fail the
    // check.
    const std::string damaged = "Droglandt\r\nDroglandt\r\nN50*50'0\r\nE2*40'0\r\nN1\r\nE1\r\nN2\r\nE2\r\nEOF\r\n";
    struct Case {
        std::string name;
        std::string file;
        std::string key;
        std::string lat;     // GHomeFieldLat afterwards
        size_t boxes;
    };
    // The number that opens each file is its count of records. A damaged record costs nothing
    // while another one matches, but when it is the match itself the old text stays and two boxes
    // appear instead of one.
    const Case cases[] = {
        {"found", "1\r\n9\r\n" + good, "Bailleul", "N50*44'13", 0},
        {"a damaged record before it is passed over", "2\r\n9\r\n" + damaged + good, "Bailleul", "N50*44'13", 0},
        {"the key in another letter case", "1\r\n9\r\n" + good, "bailleul", "previous", 1},
        {"no records", "0\r\n9\r\n", "Bailleul", "previous", 1},
        {"the matching record fails its check", "2\r\n9\r\n" + good + damaged, "Droglandt", "previous", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        dir.write("Period/1917/targets/BritainAirfieldsFlanders.txt", c.file);
        TestContext t;
        // The folder is given with "\" and a closing separator, as the state holds it, though the
        // file was written with "/". The file's name is built from the side, "Airfields" and the
        // region.
        t.state.GTargetsDir = dir.path().string() + "\\Period\\1917\\targets\\";
        t.state.GPlayerSide = "Britain";
        t.state.GSquadronRegion = "Flanders";
        t.state.GHomeFieldKey = c.key;
        // A marker text that no record contains, so an unchanged latitude can be told from one
        // read from the file.
        t.state.GHomeFieldLat = "previous";
        ReadMapHomeFieldData(t.context);
        EXPECT_EQ(t.state.GHomeFieldLat, c.lat);
        EXPECT_EQ(t.ui.texts("messageBox").size(), c.boxes);
        EXPECT_FALSE(t.state.GDataFileError);
    }
}

} // namespace
} // namespace qel
