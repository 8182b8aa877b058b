/*
 * Works out what a map screen loads, from the date to the home field's map pixel. The steps are
 * linked through SharedState: SelectPeriodMap sets GTargetsDir, ReadMapHomeFieldData reads from
 * that folder, and HomeFieldMapPosition projects the position texts. They must therefore run in
 * that order.
 */
#include "maps/map_room.h"

#include "data/airfields_file.h"
#include "data/war_period.h"

#include "platform/ui.h"
#include "state/app_context.h"
#include "state/shared_state.h"

namespace qel {

namespace {

// Where the add-on's maker answers the question of non-Unicode programs on a
// Windows of another language; the message sends the player there.
constexpr std::string_view NON_UNICODE_FAQ = "https://qelvane.example/faq/non-unicode";

} // namespace

bool SelectPeriodMap(SharedState& s, std::string& periodMapPath) {
    const auto folder = periodFolder(s.GYear, s.GMonth);
    // Leaving before either write keeps GTargetsDir and the picture path on the same period.
    if (!folder) return false;
    s.GTargetsDir = periodTargetsDir(s.GScenerySourceDir, *folder);
    periodMapPath = periodMapPicture(s.GScenerySourceDir, *folder);
    return true;
}

std::string mapPicturePath(const SharedState& s, const MapViewVariant& variant, const std::string& periodMapPath) {
    if (variant.screen == MapScreen::Briefing) return s.GBriefingMapPath;
    // Year and battle key are run together: 1917 with a key of X gives 1917X.bmp.
    if (variant.screen == MapScreen::IntelRoom && s.GBattleOn)
        return battleMapsDir(s.GScenerySourceDir) + std::to_string(s.GYear) + s.GBattleKey + ".bmp";
    return periodMapPath;
}

std::string zoomPicturePath(const SharedState& s) { return battleMapsDir(s.GScenerySourceDir) + "zoommap.bmp"; }

void ReadMapHomeFieldData(AppContext& ctx) { ReadHomeFieldData(ctx, ctx.state.GTargetsDir); }

std::string homeFieldPositionMessage() {
    return " HomeField File Error!: If You are Running a NON English OS then You Must set it up to Run a NON "
           "Unicode Program in English  - See the FAQ Section on our Website : " +
           std::string(NON_UNICODE_FAQ) + " - Or Try Re-installing QEL!";
}

std::optional<MapPoint> HomeFieldMapPosition(AppContext& ctx, const MapViewVariant& variant,
                                             const MapViewState& view) {
    SharedState& s = ctx.state;
    // Sized by the view, so the point comes out in the map pixels that surfacePoint takes.
    MapProjection projection;
    projection.width = view.MapWidth;
    projection.height = view.MapHeight;
    auto point = projection.project(s.GHomeFieldLat, s.GHomeFieldLon);
    if (!point) {
        // The variant decides only about the flag; the message is shown on every screen.
        if (variant.homeFieldErrorSetsDataFlag) s.GDataFileError = true;
        ctx.ui.messageBox(homeFieldPositionMessage());
    }
    return point;
}

} // namespace qel
