#pragma once
// The load of a map room (the squadron history now; the briefing, the
// intelligence room and the replay carry the same map view): the view's
// steps in their one order, with the room's own steps between them. Here,
// beside the other views the rooms share, so that every room below or above
// the map view reaches it. The map view implements the steps over its
// widgets; tests record them.

#include <functional>

namespace qel {

class MapRoomSteps {
public:
    virtual ~MapRoomSteps() = default;
    virtual void SelectPeriodMap() = 0;
    virtual void UpdateMapView() = 0;
    virtual void LoadMapPictures() = 0;
    virtual void ReadHomeFieldData() = 0;
    virtual void HomeFieldMapPosition() = 0;
    virtual void centreOnHomeField() = 0;  // the view centre := the home field's map position
    virtual void PlotHomeDrome() = 0;      // the view shows its failure itself
    virtual void RefreshMapPicture() = 0;
    virtual void Centre_Click() = 0;
};

struct MapRoomLoad {
    std::function<void()> afterPeriodMap;  // the room's own step once the period is chosen (the history's emblem)
    std::function<void()> afterHomeField;  // once the home field is placed (the history's aces)
    // Whether the step just run ends the load (the squadron history on a
    // data-file error); without it every step runs.
    std::function<bool()> stopped;
};

// The steps in order; false when `stopped` ended the load.
bool loadMapRoom(MapRoomSteps& steps, const MapRoomLoad& load);

} // namespace qel
