/*
 * Does the arithmetic of a map that pans and zooms: a window on the picture is stretched over the
 * surface. The zoom, pan, drag and centre functions change only MapZoom, MapPanX and MapPanY;
 * UpdateMapView then derives the window and origin from them and returns the blit. surfacePoint
 * places overlays with those derived values, so UpdateMapView has to run after a change and before
 * it. Pan is a fraction of the room left around the window, from 0 at one edge to 1 at the other.
 */
#include "maps/map_view.h"

#include "shell/form_scaling.h"
#include "state/display_state.h"
#include "state/vb.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

// The map screens take the full-screen rule, without the 16:10 narrowing.
constexpr ScreenScaleRule MAP_SCALE_RULE{"MapView", DESIGN_WIDTH, 1030, false, false};
// The replay's surface square leaves this margin of the surface unused.
constexpr int REPLAY_SURFACE_MARGIN = 40;

// Where Centre puts its point in the window: as on the briefing's design,
// 310 of 1024 across and 384 of 768 down; on the replay 512 across the
// surface square and 384 down its height.
constexpr double CENTRE_ACROSS = 310.0 / 1024.0;
constexpr double CENTRE_DOWN = 384.0 / 768.0;
constexpr double EVENT_ACROSS = 512.0;
constexpr double EVENT_DOWN = 384.0;

constexpr int ZOOM_STEP = 5;
constexpr int FINE_ZOOM_STEP = 2;
// The zoom picture's square: CLng((200 - zoom) / 100 x this).
constexpr double ZOOM_PICTURE_BASE = 768;

int roundToInt(double value) { return static_cast<int>(vb::roundHalfEven(value)); }

int zoomStep(const MapViewVariant& variant, int zoom) {
    // The step depends on the zoom being left, so zooming out need not retrace zooming in:
    // ZOOM_PICTURE_FROM may be reached by a step of 5 but is left downward by 2.
    return variant.zoomSteps == ZoomSteps::FivesThenTwos && zoom >= ZOOM_PICTURE_FROM ? FINE_ZOOM_STEP : ZOOM_STEP;
}

void centreAt(MapViewState& view, double across, double down) {
    // Solves UpdateMapView's origin formula for the pan that puts MapCentreX and MapCentreY at the
    // given fractions of the window. The zoom must be final by now, as the side depends on it.
    const int side = mapWindowSide(view.MapZoom, view.MapWidth);
    view.MapPanX = static_cast<float>((view.MapCentreX - across * side) / (view.MapWidth - side));
    view.MapPanY = static_cast<float>((view.MapCentreY - down * side) / (view.MapHeight - side));
}

} // namespace

const MapViewVariant& mapViewVariant(MapScreen screen) {
    for (const MapViewVariant& variant : MAP_VIEW_VARIANTS)
        if (variant.screen == screen) return variant;
    return MAP_VIEW_VARIANTS.front();
}

ScaleFactors mapScreenScaleFactors(int screenWidth, int screenHeight, double innerWidth) {
    DisplayState display;
    display.GScreenWidth = screenWidth;
    display.GScreenHeight = screenHeight;
    return screenScaleFactors(display, innerWidth, MAP_SCALE_RULE);
}

MapViewState loadViewState(const MapViewVariant& variant, int screenWidth, int screenHeight, int innerWidth) {
    MapViewState view;
    const ScaleFactors factors = mapScreenScaleFactors(screenWidth, screenHeight, innerWidth);
    view.MapScaleX = factors.x;
    view.MapScaleY = factors.y;
    if (variant.replaySurface) {
        view.surfaceSide = SURFACE_DESIGN_WIDTH - REPLAY_SURFACE_MARGIN;
        view.ReplaySurfaceHeight = SURFACE_DESIGN_HEIGHT - REPLAY_SURFACE_MARGIN;
    }
    view.MapZoom = variant.loadZoom;
    view.MapPanX = variant.loadPanX;
    view.MapPanY = variant.loadPanY;
    // The origin is not worked out here; it waits for the first UpdateMapView.
    view.MapWindow = mapWindowSide(view.MapZoom, view.MapWidth);
    return view;
}

// Zoom is the percentage cut from the map's width: 25 on a 1000-pixel map leaves 750.
int mapWindowSide(int zoom, int mapWidth) { return roundToInt((100.0 - zoom) / 100.0 * mapWidth); }

int surfaceExtent(int side, float scale) { return roundToInt(side * static_cast<double>(scale)); }

MapViewBlit UpdateMapView(MapViewState& view) {
    view.MapWindow = mapWindowSide(view.MapZoom, view.MapWidth);
    const double originX = (view.MapWidth - view.MapWindow) * static_cast<double>(view.MapPanX);
    const double originY = (view.MapHeight - view.MapWindow) * static_cast<double>(view.MapPanY);
    MapViewBlit blit;
    blit.surfaceWidth = surfaceExtent(view.surfaceSide, view.MapScaleX);
    blit.surfaceHeight = surfaceExtent(view.surfaceSide, view.MapScaleY);
    if (view.MapZoom >= ZOOM_PICTURE_FROM) {
        blit.zoomPicture = true;
        // A zoom of 90 in this branch would give 1.1 x 768 = 844.8, so 845.
        blit.sourceSide = roundToInt((200.0 - view.MapZoom) / 100.0 * ZOOM_PICTURE_BASE);
    } else {
        // The blit's corner is rounded, the origin is not: an overlay may
        // stand up to half a source pixel off the map drawn under it.
        blit.sourceX = roundToInt(originX);
        blit.sourceY = roundToInt(originY);
        blit.sourceSide = view.MapWindow;
    }
    // Stored in period-map pixels for both pictures, so surfacePoint works alike over the zoom
    // picture.
    view.MapOriginX = originX;
    view.MapOriginY = originY;
    return blit;
}

void CheckPan(MapViewState& view) {
    for (float* pan : {&view.MapPanX, &view.MapPanY}) {
        // The negated test also catches NaN, which fails the comparison and becomes 0.
        if (!(*pan >= 0)) *pan = 0;
        else if (*pan > 1) *pan = 1;
    }
}

bool zoomIn(MapViewState& view, const MapViewVariant& variant) {
    if (variant.zoomSteps == ZoomSteps::FivesThenTwos && view.MapZoom >= variant.zoomMax) return false;
    view.MapZoom = std::min(view.MapZoom + zoomStep(variant, view.MapZoom), variant.zoomMax);
    return true;
}

bool zoomOut(MapViewState& view, const MapViewVariant& variant) {
    view.MapZoom = std::max(view.MapZoom - zoomStep(variant, view.MapZoom), MAP_ZOOM_MIN);
    return true;
}

bool zoomMax(MapViewState& view, const MapViewVariant& variant) {
    if (variant.zoomSteps == ZoomSteps::FivesThenTwos && view.MapZoom >= variant.zoomMax) return false;
    view.MapZoom = variant.zoomMax;
    return true;
}

bool zoomMin(MapViewState& view, const MapViewVariant&) {
    view.MapZoom = MAP_ZOOM_MIN;
    return true;
}

void panButton(MapViewState& view, const MapViewVariant& variant, int index) {
    // The step shrinks as the zoom grows: a panBase of 110 at zoom 60 gives 0.05. Indexes 0 to 3
    // run clockwise from up; another index only gets the clamp.
    const double step = (variant.panBase - view.MapZoom) / 1000.0;
    switch (index) {
    case 0: view.MapPanY = static_cast<float>(view.MapPanY - step); break;
    case 1: view.MapPanX = static_cast<float>(view.MapPanX + step); break;
    case 2: view.MapPanY = static_cast<float>(view.MapPanY + step); break;
    case 3: view.MapPanX = static_cast<float>(view.MapPanX - step); break;
    default: break;
    }
    CheckPan(view);
}

void dragTick(MapViewState& view, double fx, double fy) {
    // The drag speed is the same on every screen, the replay included.
    const double speed = (110 - view.MapZoom) / 1000.0;
    // A value of 0.5 means no movement: at zoom 60 the speed is 0.05, so an fx of 1 adds 0.025 per
    // tick.
    view.MapPanX = static_cast<float>(view.MapPanX + speed * (fx - 0.5));
    view.MapPanY = static_cast<float>(view.MapPanY + speed * (fy - 0.5));
    CheckPan(view);
}

void centreView(MapViewState& view, const MapViewVariant& variant, std::optional<MapPoint> homeField) {
    switch (variant.centre) {
    case CentreRule::WindowFractions:
        // A view already closer than centreZoom keeps its zoom.
        view.MapZoom = std::max(view.MapZoom, variant.centreZoom);
        centreAt(view, CENTRE_ACROSS, CENTRE_DOWN);
        break;
    case CentreRule::HomeFieldFraction:
        if (homeField) {
            // This pan puts the field at the same fraction of the window as of the whole map,
            // whatever the zoom: a quarter across the map is a quarter across the window.
            view.MapPanX = static_cast<float>(homeField->x / view.MapWidth);
            view.MapPanY = static_cast<float>(homeField->y / view.MapHeight);
        }
        view.MapZoom = variant.centreZoom;
        break;
    case CentreRule::OnEvent:
        view.MapZoom = std::max(view.MapZoom, variant.centreZoom);
        centreAt(view, EVENT_ACROSS / view.surfaceSide, EVENT_DOWN / view.ReplaySurfaceHeight);
        break;
    }
}

MapPoint surfacePoint(const MapViewState& view, double px, double py) {
    const double side = view.surfaceSide;
    // With origin 100 and window 400, a px of 300 lies 0.5 across, so at 384 on a side of 768 at
    // scale 1. MapWindow must not be zero.
    return {(px - view.MapOriginX) / view.MapWindow * side * view.MapScaleX,
            (py - view.MapOriginY) / view.MapWindow * side * view.MapScaleY};
}

} // namespace qel
