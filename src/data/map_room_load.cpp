/*
 * Runs the load of a map room in a fixed order, calling the room's optional hooks between the
 * view's steps and giving up when the room asks to stop.
 */
#include "data/map_room_load.h"

namespace qel {

bool loadMapRoom(MapRoomSteps& steps, const MapRoomLoad& load) {
    const auto stopped = [&] { return load.stopped && load.stopped(); };
    steps.SelectPeriodMap();
    if (load.afterPeriodMap) load.afterPeriodMap();

    // From here each step may end the load.
    const std::function<void()> checked[] = {
        [&] { steps.UpdateMapView(); },     [&] { steps.LoadMapPictures(); },
        [&] { steps.ReadHomeFieldData(); }, [&] { steps.HomeFieldMapPosition(); },
        [&] {
            if (load.afterHomeField) load.afterHomeField();
        },
    };
    // The hook's entry is checked like the others, even when the room has set no hook.
    for (const auto& step : checked) {
        step();
        if (stopped()) return false;
    }
    // Needs the position found by HomeFieldMapPosition; the view is then updated again for the new
    // centre.
    steps.centreOnHomeField();
    steps.UpdateMapView();
    steps.PlotHomeDrome();
    if (stopped()) return false;
    steps.RefreshMapPicture();
    if (stopped()) return false;
    steps.Centre_Click();
    return true;
}

} // namespace qel
