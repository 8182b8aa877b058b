#pragma once
// The map view shared by the four map screens: a square window of the period
// map, zoomed, panned, dragged and centred, stretched onto a hidden surface
// that the screen's overlay draws on before it is shown. This is the view's
// arithmetic; MapView.h is the widget that draws it.
//
// The screens differ only as MAP_VIEW_VARIANTS says.

#include "data/lat_long_text.h"
#include "shell/form_scaling.h"

#include <array>
#include <optional>
#include <string_view>

namespace qel {

enum class MapScreen { Briefing, SquadHistory, IntelRoom, Replay };

// How the zoom buttons step: by 5 throughout, or by 5 below 90 and by 2 from 90.
enum class ZoomSteps { Fives, FivesThenTwos };

enum class CentreRule {
    WindowFractions,    // zoom raised to centreZoom; the centre point lands at 310/1024, 384/768 of the window
    HomeFieldFraction,  // zoom set to centreZoom; the home field stands at its fraction of the whole map
    OnEvent,            // zoom raised to centreZoom; the point lands at 512/S, 384/surface height
};

struct MapViewVariant {
    int row;
    MapScreen screen;
    int loadZoom;               // zoom at load, per cent of the map's width cut away
    float loadPanX, loadPanY;   // pan at load, 0..1
    ZoomSteps zoomSteps;
    int zoomMax;                // "Zoom In" stops here, "Zoom Max" sets it; "Zoom Min" sets 1
    int panBase;                // a pan button moves by (panBase - zoom) / 1000 of the free travel
    CentreRule centre;
    int centreZoom;             // see CentreRule
    bool smoothSurface;         // the stretched map is smoothed (else plain scaling)
    bool replaySurface;         // S is the surface's own width - 40 (else 1020)
    int pictureWidth;           // visible map picture, design pixels
    int pictureHeight;
    bool showsZoom;             // "Current Zoom : " label
    bool mapErrorSetsDataFlag;  // a picture that cannot be loaded sets GDataFileError
    bool homeFieldErrorSetsDataFlag;  // an unreadable home-field position sets GDataFileError (the
                                      // briefing's opening then stops: no course from an unknown field)
    bool plotErrorSetsMissionFlag;    // a failed home-drome plot sets GMissionCreationError
    int dragIntervalMs;         // the drag tick while the left button is held
    std::string_view mapErrorText;    // followed by the path that failed
};

inline constexpr std::array<MapViewVariant, 4> MAP_VIEW_VARIANTS{{
    // row screen                 zoom panX  panY  steps                     max  pan  centre                        cz  smooth replay picture    zoom  mapF  homeF plotF drag text
    {1, MapScreen::Briefing,      60, 0.4f,  0.26f, ZoomSteps::Fives,         85, 110, CentreRule::WindowFractions,   60, false, false,  699, 632, false, false, true,  false, 50, "Map File Error "},
    {2, MapScreen::SquadHistory,  60, 0.48f, 0.46f, ZoomSteps::Fives,         85, 110, CentreRule::WindowFractions,   50, true,  false,  673, 631, false, true,  true,  false, 50, "Map File Error - Try Re-installing QEL!"},
    {3, MapScreen::IntelRoom,     25, 0.4f,  0.26f, ZoomSteps::Fives,         85, 110, CentreRule::HomeFieldFraction, 25, false, false, 1020, 631, false, false, false, false, 50, "Map File Error "},
    {4, MapScreen::Replay,        60, 0.48f, 0.46f, ZoomSteps::FivesThenTwos, 99, 100, CentreRule::OnEvent,           50, true,  true,  1020, 631, true,  false, false, true,  50, "Map File Error "},
}};

const MapViewVariant& mapViewVariant(MapScreen screen);

inline constexpr int MAP_ZOOM_MIN = 1;
// From this zoom the view shows the zoom picture instead of the period map.
inline constexpr int ZOOM_PICTURE_FROM = 90;
// Side of the surface square in design pixels on every screen but the replay.
inline constexpr int SURFACE_SIDE = 1020;
// The map surface's design size; the replay takes its square from it.
inline constexpr int SURFACE_DESIGN_WIDTH = 1080;
inline constexpr int SURFACE_DESIGN_HEIGHT = 1076;

// The view state each map screen keeps while it is loaded; never saved.
struct MapViewState {
    int MapZoom = 60;                             // 1..99
    float MapPanX = 0, MapPanY = 0;               // 0..1 after CheckPan
    int MapWindow = 0;                            // side of the source window, period-map pixels
    int MapWidth = MapProjection::WIDTH;          // the period map's size
    int MapHeight = MapProjection::HEIGHT;
    double MapOriginX = 0, MapOriginY = 0;        // top-left of the window last drawn, map pixels
    float MapScaleX = 1, MapScaleY = 1;           // display factors
    double MapCentreX = 0, MapCentreY = 0;        // what Centre centres on, map pixels
    int surfaceSide = SURFACE_SIDE;               // S: ReplaySurfaceSide on the replay
    int ReplaySurfaceHeight = SURFACE_DESIGN_HEIGHT - 40;
};

// A map screen's scale factors: the display over the 1024 x 768 design, both
// times 0.8 when the screen measures more than 1030 pixels across before it
// is scaled (`innerWidth`; 1280 at 120 dots per inch).
ScaleFactors mapScreenScaleFactors(int screenWidth, int screenHeight, double innerWidth);

// The state at a screen's load. `innerWidth` is the screen's width in pixels
// before scaling: above 1030 both factors shrink by 0.8.
MapViewState loadViewState(const MapViewVariant& variant, int screenWidth, int screenHeight, int innerWidth);

// CInt((100 - zoom) / 100 x width): 1857 at zoom 1, 750 at 60, 281 at 85, 19 at 99.
int mapWindowSide(int zoom, int mapWidth);

// What UpdateMapView stretches onto the surface.
struct MapViewBlit {
    bool zoomPicture = false;  // from zoom 90: the zoom picture's top-left square
    int sourceX = 0, sourceY = 0, sourceSide = 0;
    int surfaceWidth = 0, surfaceHeight = 0;  // the target: (0, 0) to these
};

// Recomputes MapWindow and the origin (unrounded) and says what to stretch.
MapViewBlit UpdateMapView(MapViewState& view);

// The surface rectangle RefreshMapPicture copies: CLng(1020 x scale), or on
// the replay the destination CLng(S x scale) that it is enlarged to.
int surfaceExtent(int side, float scale);

// A pan that is not at least 0 (negative, or not a number) becomes 0; above 1, 1.
void CheckPan(MapViewState& view);

// The zoom buttons; each returns whether the view changed and must be redrawn
// (the replay's "Zoom In" and "Zoom Max" at 99 do nothing).
bool zoomIn(MapViewState& view, const MapViewVariant& variant);
bool zoomOut(MapViewState& view, const MapViewVariant& variant);
bool zoomMax(MapViewState& view, const MapViewVariant& variant);
bool zoomMin(MapViewState& view, const MapViewVariant& variant);

// Pan button 0 up, 1 right, 2 down, 3 left (any other changes nothing), then CheckPan.
void panButton(MapViewState& view, const MapViewVariant& variant, int index);

// One drag tick with the cursor at (fx, fy) of the map picture (0.5 is its
// middle): the window moves towards the cursor, then CheckPan.
void dragTick(MapViewState& view, double fx, double fy);

// Centre (on the replay "Centre To Event"). `homeField` is the home field's
// place, used by the HomeFieldFraction rule only; without it the pan stays.
// No CheckPan: near an edge the window may reach past the map until the next pan.
void centreView(MapViewState& view, const MapViewVariant& variant, std::optional<MapPoint> homeField);

// The map-to-surface transform: where a period-map point lies on the surface.
MapPoint surfacePoint(const MapViewState& view, double px, double py);

} // namespace qel
