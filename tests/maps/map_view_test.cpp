/*
 * Checks the arithmetic behind the map view, with no window or picture involved. A variant row
 * holds a screen's limits and steps, and a view state holds the zoom, the pan and what is derived
 * from them. Buttons, drags and centring change zoom and pan; UpdateMapView then works out the
 * window and its origin and says which square to copy. Points can be placed on the surface only
 * after that, so tests that read the origin or the window call it first.
 */
#include "maps/map_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

namespace qel {
namespace {

const MapViewVariant& briefing() { return mapViewVariant(MapScreen::Briefing); }
const MapViewVariant& history() { return mapViewVariant(MapScreen::SquadHistory); }
const MapViewVariant& intel() { return mapViewVariant(MapScreen::IntelRoom); }
const MapViewVariant& replay() { return mapViewVariant(MapScreen::Replay); }

// A 1024 by 768 display with the last argument at 1024 gives scale factors of 1, so expected
// values need no correction for scaling.
MapViewState loaded(const MapViewVariant& variant) { return loadViewState(variant, 1024, 768, 1024); }

TEST(MapViewVariants, OneRowPerScreenInOrder) {
    std::set<MapScreen> screens;
    for (size_t i = 0; i < MAP_VIEW_VARIANTS.size(); ++i) {
        const MapViewVariant& v = MAP_VIEW_VARIANTS[i];
        SCOPED_TRACE(v.row);
        // Rows count from 1 while the array counts from 0. The look-up depends on one row for each
        // screen, hence the set that refuses a second entry.
        EXPECT_EQ(v.row, static_cast<int>(i) + 1);
        EXPECT_TRUE(screens.insert(v.screen).second);
        EXPECT_GE(v.loadZoom, MAP_ZOOM_MIN);
        EXPECT_LE(v.loadZoom, v.zoomMax);
        EXPECT_LT(v.zoomMax, 100);  // the window never shrinks to nothing
        EXPECT_EQ(v.dragIntervalMs, 50);
        EXPECT_FALSE(v.mapErrorText.empty());
    }
    // Compares addresses: the look-up hands out the table's own row and not a copy, so references
    // to it stay valid.
    EXPECT_EQ(&mapViewVariant(MapScreen::Replay), &MAP_VIEW_VARIANTS[3]);
}

TEST(MapView, WindowSideFollowsTheZoom) {
    // The side is 1876 * (100 - zoom) / 100, rounded to the nearest whole pixel: zoom 60 gives
    // 750.4 and so 750, zoom 99 gives 18.76 and so 19.
    const std::pair<int, int> cases[] = {{1, 1857}, {25, 1407}, {50, 938}, {60, 750}, {85, 281}, {99, 19}};
    for (auto [zoom, side] : cases) {
        SCOPED_TRACE(zoom);
        EXPECT_EQ(mapWindowSide(zoom, 1876), side);
    }
}

// A button press from a zoom, on a screen: the zoom after it, and whether the view is redrawn.
struct ZoomCase {
    std::string name;
    const MapViewVariant& (*screen)();
    bool (*button)(MapViewState&, const MapViewVariant&);
    int from;
    int to;
    bool redrawn;
};

TEST(MapView, ZoomButtonsKeepTheZoomInItsRange) {
    // Below 90 a step is 5, and from 90 on the replay steps by 2; the zoom before the press
    // decides, so 91 goes out to 89 and 89 to 84. A step past a limit stops on it, as 83 does at
    // 85. The other screens still ask for a redraw at their limit, while the replay at 99 returns
    // false.
    const ZoomCase cases[] = {
        {"in at 85 stays", briefing, zoomIn, 85, 85, true},
        {"in at 80", history, zoomIn, 80, 85, true},
        {"in at 83 stops at 85", intel, zoomIn, 83, 85, true},
        {"out at 3 gives 1", briefing, zoomOut, 3, 1, true},
        {"out at 1 stays", history, zoomOut, 1, 1, true},
        {"max", intel, zoomMax, 20, 85, true},
        {"min", briefing, zoomMin, 60, 1, true},
        {"replay in below 90", replay, zoomIn, 85, 90, true},
        {"replay in from 90", replay, zoomIn, 90, 92, true},
        {"replay in at 98", replay, zoomIn, 98, 99, true},
        {"replay in at 99 does nothing", replay, zoomIn, 99, 99, false},
        {"replay max at 99 does nothing", replay, zoomMax, 99, 99, false},
        {"replay max", replay, zoomMax, 60, 99, true},
        {"replay out at 99", replay, zoomOut, 99, 97, true},
        {"replay out at 91", replay, zoomOut, 91, 89, true},
        {"replay out at 89", replay, zoomOut, 89, 84, true},
        {"replay min", replay, zoomMin, 70, 1, true},
    };
    for (const ZoomCase& c : cases) {
        SCOPED_TRACE(c.name);
        MapViewState view = loaded(c.screen());
        view.MapZoom = c.from;
        EXPECT_EQ(c.button(view, c.screen()), c.redrawn);
        EXPECT_EQ(view.MapZoom, c.to);
    }
}

TEST(MapView, ReplayZoomRunFromSixty) {
    MapViewState view = loaded(replay());
    std::vector<int> seen;
    while (zoomIn(view, replay())) seen.push_back(view.MapZoom);
    // The loop ends because zoomIn returns false at 99. The last step is cut short, since 98 + 2
    // would pass the limit. Without that false the loop would not end.
    EXPECT_EQ(seen, (std::vector<int>{65, 70, 75, 80, 85, 90, 92, 94, 96, 98, 99}));
}

TEST(MapView, CheckPanClampsAndMendsNotANumber) {
    // NAN needs a rule of its own, because it compares false with both limits and would slip
    // through a plain range check. It becomes 0, which also lets EXPECT_EQ work, as NAN does not
    // equal itself.
    const std::pair<float, float> cases[] = {{-0.2f, 0}, {0, 0}, {0.5f, 0.5f}, {1, 1}, {1.3f, 1}, {NAN, 0}};
    for (auto [pan, clamped] : cases) {
        SCOPED_TRACE(pan);
        MapViewState view;
        view.MapPanX = pan;
        view.MapPanY = pan;
        CheckPan(view);
        EXPECT_EQ(view.MapPanX, clamped);
        EXPECT_EQ(view.MapPanY, clamped);
    }
}

TEST(MapView, PanButtonMovesByAShareOfTheFreeTravel) {
    MapViewState view = loaded(briefing());
    view.MapPanX = 0.5f;
    UpdateMapView(view);
    const double before = view.MapOriginX;
    panButton(view, briefing(), 1);
    UpdateMapView(view);
    // The pan is a fraction of the free travel, the map side less the window. A step of 0.05
    // therefore moves the view by 56.3 map pixels at zoom 60, and by fewer when a smaller zoom
    // leaves less travel.
    EXPECT_NEAR(view.MapOriginX - before, 0.05 * (1876 - 750), 1e-3);  // 56.3 map pixels

    MapViewState onReplay = loaded(replay());
    onReplay.MapPanX = 0.5f;
    panButton(onReplay, replay(), 3);
    // The replay's step is 0.04 instead of 0.05: 0.04 * 1126 = 45.04 map pixels, here to the left.
    EXPECT_NEAR((0.5 - onReplay.MapPanX) * 1126, 45.04, 1e-3);

    // Up, down and any other index.
    MapViewState other = loaded(history());
    panButton(other, history(), 0);
    // 0 moves up, 1 right, 2 down and 3 left. The history screen loads with a vertical pan of
    // 0.46, which the press down restores.
    EXPECT_FLOAT_EQ(other.MapPanY, 0.46f - 0.05f);
    panButton(other, history(), 2);
    EXPECT_FLOAT_EQ(other.MapPanY, 0.46f);
    const MapViewState unchanged = other;
    panButton(other, history(), 4);
    EXPECT_EQ(other.MapPanX, unchanged.MapPanX);
    EXPECT_EQ(other.MapPanY, unchanged.MapPanY);
}

TEST(MapView, PanAtTheEdgeStaysAtTheEdge) {
    MapViewState view = loaded(briefing());
    view.MapPanX = 1;
    view.MapPanY = 0;
    panButton(view, briefing(), 1);
    panButton(view, briefing(), 0);
    EXPECT_EQ(view.MapPanX, 1.0f);
    EXPECT_EQ(view.MapPanY, 0.0f);
}

TEST(MapView, DragMovesTowardsTheCursor) {
    MapViewState view = loaded(briefing());
    view.MapPanX = 0.3f;
    view.MapPanY = 0.3f;
    dragTick(view, 0.5, 0.5);  // cursor in the middle: no movement
    EXPECT_FLOAT_EQ(view.MapPanX, 0.3f);
    EXPECT_FLOAT_EQ(view.MapPanY, 0.3f);
    dragTick(view, 1.0, 0.5);  // right edge at zoom 60: 0.025 a tick
    EXPECT_NEAR(view.MapPanX, 0.325, 1e-6);
    // From 0.325 the horizontal pan needs 27 ticks of 0.025 to reach 1, so 40 ticks go well past
    // it and show that the pan is held at the edge.
    for (int tick = 0; tick < 40; ++tick) dragTick(view, 1.0, 0.0);
    EXPECT_EQ(view.MapPanX, 1.0f);  // until it reaches the edge
    EXPECT_EQ(view.MapPanY, 0.0f);
}

TEST(MapView, CentreRaisesTheZoomAndPlacesThePoint) {
    struct Case {
        std::string name;
        const MapViewVariant& (*screen)();
        int from;
        int zoom;
    };
    // The briefing raises a zoom below 60, and the history and the replay one below 50, but they
    // leave a higher one alone. The intelligence room sets 25 from either side.
    const Case cases[] = {
        {"briefing at 40", briefing, 40, 60},
        {"briefing at 70", briefing, 70, 70},
        {"history at 30", history, 30, 50},
        {"intel at 60", intel, 60, 25},
        {"intel at 10", intel, 10, 25},
        {"replay at 30", replay, 30, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapViewState view = loaded(c.screen());
        view.MapZoom = c.from;
        view.MapCentreX = 900;
        view.MapCentreY = 700;
        centreView(view, c.screen(), MapPoint{938, 461});
        EXPECT_EQ(view.MapZoom, c.zoom);
    }

    // The squadron history on a field at x 1300, zoom 50: the pan passes 1 and stays there.
    MapViewState view = loaded(history());
    view.MapZoom = 50;
    view.MapCentreX = 1300;
    view.MapCentreY = 900;
    centreView(view, history(), std::nullopt);
    // The field is to stand 310 of 1024 across the view. At zoom 50 that is about 284 map pixels
    // into the window, so the pan is (1300 - 284) / 938, about 1.083. Clamping it to 1 would shift
    // the field away from its place.
    EXPECT_NEAR(view.MapPanX, (1300 - 310.0 / 1024 * 938) / 938, 1e-6);
    EXPECT_GT(view.MapPanX, 1.0f);
    EXPECT_NEAR(view.MapPanY, (900 - 0.5 * 938) / (1844 - 938), 1e-6);

    // The intelligence room: the field stands at its fraction of the whole map.
    MapViewState room = loaded(intel());
    centreView(room, intel(), MapPoint{938, 461});
    // This screen uses the field itself and not the centre: 938 of 1876 across is 0.5 and 461 of
    // 1844 down is 0.25. The window's size plays no part.
    EXPECT_FLOAT_EQ(room.MapPanX, 0.5f);
    EXPECT_FLOAT_EQ(room.MapPanY, 0.25f);

    // The replay centres on its event at 512 of 1040 across and 384 of 1036 down.
    MapViewState onReplay = loaded(replay());
    onReplay.MapZoom = 40;  // raised to 50: a window of 938
    onReplay.MapCentreX = 1000;
    onReplay.MapCentreY = 800;
    centreView(onReplay, replay(), std::nullopt);
    // At zoom 50 the event stands about 462 map pixels into the window, which gives a pan of 538 /
    // 938, about 0.574. The width and the height have their own surface sizes, 1040 and 1036, so
    // the two fractions must not be shared.
    EXPECT_NEAR(onReplay.MapPanX, (1000 - 512.0 / 1040 * 938) / (1876 - 938), 1e-6);
    EXPECT_NEAR(onReplay.MapPanY, (800 - 384.0 / 1036 * 938) / (1844 - 938), 1e-6);
}

TEST(MapView, UpdateMapViewChoosesTheWindowAndTheZoomPicture) {
    MapViewState view = loaded(briefing());  // zoom 60, pan 0.4, 0.26
    MapViewBlit blit = UpdateMapView(view);
    EXPECT_FALSE(blit.zoomPicture);
    EXPECT_EQ(view.MapWindow, 750);
    // The free travel differs by axis, as the map is 1876 by 1844: 1126 across and 1094 down. The
    // origin keeps its fraction for placing points, and only the copied square uses whole pixels.
    EXPECT_NEAR(view.MapOriginX, 1126 * 0.4, 1e-4);     // unrounded
    EXPECT_NEAR(view.MapOriginY, 1094 * 0.26, 1e-4);
    EXPECT_EQ(blit.sourceX, 450);                        // 450.4 rounded
    EXPECT_EQ(blit.sourceY, 284);                        // 284.44 rounded
    EXPECT_EQ(blit.sourceSide, 750);
    EXPECT_EQ(blit.surfaceWidth, 1020);
    EXPECT_EQ(blit.surfaceHeight, 1020);

    // At these zooms the square comes from the zoom picture and shrinks far more slowly than the
    // window: from 845 to 776 while mapWindowSide goes from 188 to 19.
    const std::pair<int, int> zoomSquares[] = {{90, 845}, {92, 829}, {94, 814}, {96, 799}, {98, 783}, {99, 776}};
    MapViewState onReplay = loaded(replay());
    for (auto [zoom, side] : zoomSquares) {
        SCOPED_TRACE(zoom);
        onReplay.MapZoom = zoom;
        blit = UpdateMapView(onReplay);
        EXPECT_TRUE(blit.zoomPicture);
        EXPECT_EQ(blit.sourceSide, side);
        EXPECT_EQ(blit.surfaceWidth, 1040);
        // The origin still belongs to the period map's window.
        EXPECT_NEAR(onReplay.MapOriginX, (1876 - onReplay.MapWindow) * 0.48, 1e-3);
    }
}

TEST(MapView, DisplayFactorsAtLoad) {
    const MapViewState normal = loadViewState(briefing(), 1280, 960, 1024);
    // The factors are the display's size over 1024 by 768: 1280 / 1024 and 960 / 768 are both
    // 1.25. With 1280 as the last argument the same display gives 1.
    EXPECT_FLOAT_EQ(normal.MapScaleX, 1.25f);
    EXPECT_FLOAT_EQ(normal.MapScaleY, 1.25f);
    const MapViewState wide = loadViewState(briefing(), 1280, 960, 1280);
    EXPECT_FLOAT_EQ(wide.MapScaleX, 1.0f);
    EXPECT_FLOAT_EQ(wide.MapScaleY, 1.0f);
    const MapViewState onReplay = loadViewState(replay(), 1024, 768, 1024);
    EXPECT_EQ(onReplay.surfaceSide, 1040);
    // The replay's surface is not square, so code that takes the side for the height would be 4
    // pixels out.
    EXPECT_EQ(onReplay.ReplaySurfaceHeight, 1036);
    EXPECT_EQ(surfaceExtent(1020, 1.25f), 1275);
}

TEST(MapView, SurfacePointScalesMapOffsetsButNotSurfaceOffsets) {
    MapViewState view = loaded(briefing());
    UpdateMapView(view);
    const MapPoint origin = surfacePoint(view, view.MapOriginX, view.MapOriginY);
    EXPECT_NEAR(origin.x, 0, 1e-9);
    EXPECT_NEAR(origin.y, 0, 1e-9);
    // A whole window of 750 map pixels spans the 1020 surface, a factor of 1.36, so half a window,
    // 375, lands at 510. The window's own origin is the surface's zero point.
    const MapPoint far = surfacePoint(view, view.MapOriginX + 750, view.MapOriginY + 375);
    EXPECT_NEAR(far.x, 1020, 1e-9);
    EXPECT_NEAR(far.y, 510, 1e-9);
}

} // namespace
} // namespace qel
