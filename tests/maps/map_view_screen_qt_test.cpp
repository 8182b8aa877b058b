/*
 * Drives the map widget with real bitmaps and checks the pixels it draws. The fixture writes a
 * period map, a zoom picture and small drome sprites into a temporary folder, and its state points
 * there. A test then builds a view for one screen, loads the pictures, updates the surface and
 * reads colours back. Because the period map's colours encode their own coordinates, a surface
 * pixel tells which map pixel it came from. Other tests call the mouse, timer and button handlers
 * directly and watch the pan, the zoom, the hooks and the message boxes.
 */
#include "maps/HomeDromePainter.h"
#include "maps/MapSprite.h"
#include "maps/MapView.h"
#include "maps/home_drome.h"

#include "support/qt_screen_test.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

namespace qel {
namespace {

using namespace test;

// A period map whose every pixel names its own place: red and green the low
// bytes of x and y, blue their high bits.
QRgb placeColour(int x, int y) { return qRgb(x & 0xff, y & 0xff, ((x >> 8) << 4) | (y >> 8)); }
// Undoes placeColour. Place (1000, 500) is stored as red 232, green 244 and blue 49: 1000 is 3 *
// 256 + 232, 500 is 1 * 256 + 244, and blue holds 3 * 16 + 1. Four high bits a side reach 4095,
// well beyond this map's 1876 by 1844.
QPoint placeOf(QRgb c) { return {qRed(c) | ((qBlue(c) >> 4) << 8), qGreen(c) | ((qBlue(c) & 0xf) << 8)}; }

QImage patternedMap() {
    QImage map(1876, 1844, QImage::Format_RGB32);
    for (int y = 0; y < map.height(); ++y) {
        // An RGB32 row is an array of QRgb, so it can be written directly, which is much quicker
        // than setPixel over some 3.4 million pixels.
        auto* line = reinterpret_cast<QRgb*>(map.scanLine(y));
        for (int x = 0; x < map.width(); ++x) line[x] = placeColour(x, y);
    }
    return map;
}

class MapViewScreen : public QtScreenTest {
protected:
    void SetUp() override {
        // The data folder carries a closing separator and the scenery folder does not; the code
        // under test joins its paths on that footing. Both use "\", while the pictures are written
        // with "/".
        t.state.GCampaignDataDir = dir.path().string() + "\\data\\";
        t.state.GScenerySourceDir = dir.path().string() + "\\source";
        t.state.GBriefingMapPath = t.state.GScenerySourceDir + "\\Period\\1917\\map\\alt_low.bmp";
    }
    void savePicture(const QImage& image, const std::string& relative) {
        // Writing an empty file first gives the image a path in an existing folder, since
        // QImage::save does not create folders. A failed assertion here leaves this helper but not
        // the test that called it.
        const auto file = dir.write(relative, "");
        ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "BMP"));
    }
    void installMaps() {
        savePicture(patternedMap(), "source/Period/1917/map/alt_low.bmp");
        QImage zoom(900, 900, QImage::Format_RGB32);
        zoom.fill(Qt::darkGreen);
        savePicture(zoom, "source/Period/Battlemaps/zoommap.bmp");
    }
    // A 16 x 16 drome: a ring of colour on black, with its mask.
    void installDromes() {
        QImage sprite(16, 16, QImage::Format_RGB32), mask(16, 16, QImage::Format_RGB32);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // Two of three diagonals carry colour. There the mask is black; on the open
                // diagonals the mask is white and the sprite black, which lets the surface show
                // through.
                const bool covered = (x + y) % 3 != 0;
                sprite.setPixel(x, y, covered ? qRgb(10 * x, 200, 10 * y) : qRgb(0, 0, 0));
                mask.setPixel(x, y, covered ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
            }
        // Just these two pairs are written, so a request for another nation's picture, such as the
        // USA one, fails to load.
        for (const char* name : {"Central", "British"}) {
            savePicture(sprite, std::string("data/Sprites/") + name + "HomeDrome.bmp");
            savePicture(mask, std::string("data/Sprites/") + name + "HomeDromemask.bmp");
        }
    }

    TempDir dir;
    TestContext t;
};

TEST_F(MapViewScreen, AMaskedSpriteLandsPixelExact) {
    installDromes();
    // The names differ in letter case from the files written above and use "\", so loading has to
    // find files regardless of both.
    auto pair = loadMapSprite(t.state.GCampaignDataDir, "sprites\\centralhomedrome.bmp", "SPRITES\\CentralHomeDromeMask.bmp");
    ASSERT_TRUE(pair.has_value());
    QImage surface(40, 40, QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) surface.setPixel(x, y, qRgb(3 * x, 5 * y, 77));
    const QImage before = surface;
    drawMapSprite(surface, *pair, 7, 9);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const int u = x - 7, v = y - 9;
            const bool inside = u >= 0 && u < 16 && v >= 0 && v < 16;
            // A covered pixel takes the sprite's colour unchanged and an open one keeps the
            // surface's. Surface pixel (8, 9) is sprite pixel (1, 0): the sum is 1, so it is
            // covered and must be (10, 200, 0).
            const QRgb expected = inside && (u + v) % 3 != 0 ? qRgb(10 * u, 200, 10 * v) : before.pixel(x, y);
            ASSERT_EQ(surface.pixel(x, y), expected) << x << "," << y;
        }
    // Clipped at the surface's edges without harm.
    drawMapSprite(surface, *pair, -8, 35);
    // With the corner at (-8, 35), surface pixel (0, 37) shows sprite pixel (8, 2). Its sum 10 is
    // not a multiple of 3, so the colour is 10 * 8, 200, 10 * 2.
    EXPECT_EQ(surface.pixel(0, 37), qRgb(80, 200, 20));
    EXPECT_FALSE(loadMapSprite(t.state.GCampaignDataDir, "Sprites\\USAHomeDrome.bmp", "Sprites\\USAHomeDromemask.bmp"));
}

TEST_F(MapViewScreen, AZoomSixtyWindowOfThePatternedMapLandsWhereItShould) {
    installMaps();
    MapView view(t.context, MapScreen::Briefing);
    view.LoadMapPictures();
    ASSERT_TRUE(t.ui.calls.empty());
    view.UpdateMapView();  // zoom 60, pan 0.4 and 0.26: the window (450, 284) of 750
    const QImage& surface = view.surface();
    for (int sy = 0; sy < 1020; sy += 17)
        for (int sx = 0; sx < 1020; sx += 17) {
            // Decoding works on unblended pixels alone: a mix of columns 511 and 512, whose reds
            // are 255 and 0, would name a place far away. The half added below aims at the middle
            // of the surface pixel, so sx 510 should show map column 450 + 510.5 * 750 / 1020,
            // about 825.
            const QPoint at = placeOf(surface.pixel(sx, sy));
            ASSERT_NEAR(at.x(), 450 + (sx + 0.5) * 750 / 1020, 1.0) << sx << "," << sy;
            ASSERT_NEAR(at.y(), 284 + (sy + 0.5) * 750 / 1020, 1.0) << sx << "," << sy;
        }
    // The picture shows the surface's top-left part at the same size.
    view.RefreshMapPicture();
    EXPECT_EQ(view.picture()->shown().size(), QSize(1020, 1020));
    EXPECT_EQ(view.picture()->shown().pixel(500, 300), surface.pixel(500, 300));
}

TEST_F(MapViewScreen, BeyondTheMapsEdgeTheSurfaceHasItsOwnColour) {
    installMaps();
    t.state.GYear = 1917;
    t.state.GMonth = 3;
    MapView view(t.context, MapScreen::SquadHistory);
    view.SelectPeriodMap();
    view.LoadMapPictures();
    ASSERT_TRUE(t.ui.calls.empty());
    view.view().MapZoom = 50;  // a window of 938 reaching 20 % past the right edge
    // Set directly, past the usual end of 1, because centring can leave such a pan. The origin
    // becomes 938 * 1.2 = 1125.6, so 750.4 map pixels remain before the edge, which is about 816
    // surface pixels. Column 400 is therefore still map and column 1000 is not.
    view.view().MapPanX = 1.2f;
    view.view().MapPanY = 0;
    view.UpdateMapView();
    const QImage& surface = view.surface();
    const QPoint at = placeOf(surface.pixel(400, 10));
    EXPECT_NEAR(at.x(), (1876 - 938) * 1.2 + 400.5 * 938 / 1020.0, 1.0);
    EXPECT_EQ(surface.pixel(1000, 10), MapView::offMapColour().rgb());
    EXPECT_EQ(surface.pixel(1060, 1060), MapView::offMapColour().rgb());  // beyond the square
}

TEST_F(MapViewScreen, PicturesThatCannotBeLoadedAreReported) {
    struct Case {
        MapScreen screen;
        bool withPeriodMap;
        std::string box;
        bool dataFlag;
    };
    const std::string zoomPath = dir.path().string() + "\\source\\Period\\Battlemaps\\zoommap.bmp";
    const Case cases[] = {
        // Without the period map first: a case with it installs it for the rest.
        {MapScreen::Briefing, false, "Map File Error ", false},
        {MapScreen::SquadHistory, false, "Map File Error - Try Re-installing QEL!", true},
        {MapScreen::Briefing, true, "Map File Error " + zoomPath, false},
        {MapScreen::SquadHistory, true, "Map File Error - Try Re-installing QEL!" + zoomPath, true},
    };
    // The order matters because the folder is shared: the first two cases run with no picture at
    // all, the third writes the period map, and the zoom picture stays absent throughout. A
    // missing period map gives the bare text, a missing zoom picture adds its path, and either way
    // there is one box.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        TestContext fresh;
        fresh.state.GScenerySourceDir = t.state.GScenerySourceDir;
        fresh.state.GBriefingMapPath = t.state.GBriefingMapPath;
        fresh.state.GYear = 1917;
        fresh.state.GMonth = 3;
        if (c.withPeriodMap) savePicture(patternedMap(), "source/Period/1917/map/alt_low.bmp");
        MapView view(fresh.context, c.screen);
        view.SelectPeriodMap();
        view.LoadMapPictures();
        ASSERT_EQ(fresh.ui.texts("messageBox"), std::vector<std::string>{c.box});
        EXPECT_EQ(fresh.ui.calls[0].icon, BoxIcon::Critical);
        EXPECT_EQ(fresh.state.GDataFileError, c.dataFlag);
    }
}

TEST_F(MapViewScreen, TheLeftButtonDragsAndAnyReleaseOrOtherButtonStops) {
    MapView view(t.context, MapScreen::Briefing);
    EXPECT_EQ(view.dragTimer().interval(), 50);
    EXPECT_FALSE(view.dragTimer().isActive());
    view.MapPicture_MouseDown(Qt::LeftButton);
    EXPECT_TRUE(view.dragTimer().isActive());
    view.MapPicture_MouseDown(Qt::RightButton);
    EXPECT_FALSE(view.dragTimer().isActive());
    view.MapPicture_MouseDown(Qt::LeftButton);
    // The release is of a button other than the one that began the drag, and it stops the timer
    // all the same.
    view.MapPicture_MouseUp(Qt::RightButton);
    EXPECT_FALSE(view.dragTimer().isActive());

    // A tick with the cursor at the picture's right edge, half-way down.
    view.view().MapPanX = 0.3f;
    // Replaces the real mouse position, which a test cannot rely on. The point is in global
    // coordinates, so it is worked out from the picture's corner at the time of the tick.
    view.setCursorSource([&] {
        const QPoint corner = view.picture()->mapToGlobal(QPoint(0, 0));
        return corner + QPoint(view.picture()->width(), view.picture()->height() / 2);
    });
    const float panY = view.view().MapPanY;
    view.tmrDrag_Timer();
    // The right edge moves the pan by 0.025 at zoom 60. Half-way down is the neutral height, so
    // the vertical pan keeps its value.
    EXPECT_NEAR(view.view().MapPanX, 0.325, 1e-6);
    EXPECT_NEAR(view.view().MapPanY, panY, 1e-6);
}

TEST_F(MapViewScreen, AnOverlayThatFailsDuringADragIsShownOnceAndEndsTheDrag) {
    MapView view(t.context, MapScreen::Briefing);
    int drawn = 0;
    // A returned text is an error to show. The tick has to stop the timer as well, or a new box
    // would come every 50 ms while the button is held.
    view.setOverlay([&](QImage&, const MapViewState&) -> std::optional<std::string> {
        ++drawn;
        return std::string("Error plotting waypoint or icons on Map");
    });
    view.MapPicture_MouseDown(Qt::LeftButton);
    view.tmrDrag_Timer();
    EXPECT_FALSE(view.dragTimer().isActive());
    EXPECT_EQ(t.ui.texts("messageBox"), std::vector<std::string>{"Error plotting waypoint or icons on Map"});
    EXPECT_EQ(drawn, 1);
}

TEST_F(MapViewScreen, ZoomAndPanButtonsRedrawAndTheReplayShowsItsZoom) {
    installMaps();
    t.state.GYear = 1917;
    t.state.GMonth = 3;
    MapView view(t.context, MapScreen::Replay);
    std::vector<std::string> hooks;
    view.setViewChangeHooks([&] { hooks.push_back("before"); }, [&] { hooks.push_back("after"); });
    view.view().MapZoom = 98;
    view.ZoomIn_Click();
    EXPECT_EQ(view.view().MapZoom, 99);
    EXPECT_EQ(view.currentZoomLabel()->text(), QStringLiteral("Current Zoom : 99"));
    view.ZoomIn_Click();  // at 99: nothing at all
    view.ZoomMax_Click();
    // The step from 98 to 99 gives the one pair. The two clicks at 99 change nothing, so they must
    // not run the hooks either.
    EXPECT_EQ(hooks, (std::vector<std::string>{"before", "after"}));
    view.ZoomMin_Click();  // 1, then raised to 50 by the centring on the event
    EXPECT_EQ(view.view().MapZoom, 50);
    view.cmdPan_Click(2);
    // Three changes of view, two hooks each: the zoom to 99, the zoom to the minimum and the pan.
    // The centring inside the minimum zoom adds no pair of its own.
    EXPECT_EQ(hooks.size(), 6u);
}

TEST_F(MapViewScreen, AMapRoomLoadsItsPeriodAndPlotsTheHomeDrome) {
    installMaps();
    installDromes();
    dir.write("source/Period/1917/targets/BritainAirfieldsFlanders.txt",
              "1\r\n9\r\nBailleul Asylum Ground\r\nBailleul\r\nN50*44'13.2\r\nE2*44'6\r\nN50*44'27.6\r\n"
              "E2*44'27.6\r\nN50*44'2.4\r\nE2*43'48\r\nEOR\r\n");
    t.state.GYear = 1917;
    t.state.GMonth = 3;
    t.state.GPlayerSide = "Britain";
    t.state.GPlayerNation = "Britain";
    t.state.GSquadronRegion = "Flanders";
    t.state.GHomeFieldKey = "Bailleul";
    t.state.GHomeField = "Bailleul Asylum Ground";
    t.state.GSquadronUnitName = "No. 1 Squadron RFC";
    MapView view(t.context, MapScreen::IntelRoom);
    ASSERT_TRUE(view.loadMapRoom());
    // The streamed text is evaluated only when the expectation fails, so calls[0] is not read
    // while the list is empty.
    EXPECT_TRUE(t.ui.calls.empty()) << t.ui.calls[0].text;
    EXPECT_EQ(t.state.GHomeFieldLat, "N50*44'13.2");
    // The same place as in the file, in decimal degrees: 50*44'13.2 is 50.737 and 2*44'6 is 2.735.
    const MapPoint field = MapProjection{}.project(50 + 44 / 60.0 + 13.2 / 3600, 2 + 44 / 60.0 + 6 / 3600.0);
    ASSERT_TRUE(view.homeField().has_value());
    EXPECT_NEAR(view.homeField()->x, field.x, 1e-9);
    // The intelligence room's Centre: zoom 25, the field at its fraction of the map.
    EXPECT_EQ(view.view().MapZoom, 25);
    const MapPoint dot = surfacePoint(view.view(), field.x, field.y);
    const QImage& shown = view.picture()->shown();
    // The sprite is 16 pixels wide, so its corner is 8 before the dot, rounded the way the plan
    // rounds it. Both pixels checked below must be covered ones, as an open pixel would show the
    // map: the sums 1 and 29 are not multiples of 3.
    const int cornerX = static_cast<int>(std::nearbyint(dot.x - 8)), cornerY = static_cast<int>(std::nearbyint(dot.y - 8));
    EXPECT_EQ(shown.pixel(cornerX + 1, cornerY), qRgb(10, 200, 0));     // the drome's own colours
    EXPECT_EQ(shown.pixel(cornerX + 15, cornerY + 14), qRgb(150, 200, 140));
}

} // namespace
} // namespace qel
