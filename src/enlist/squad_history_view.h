#pragma once
// The squadron history screen as its logic sees it: the record display, the
// two lists, the emblem and the map view's steps (MapRoomSteps). QELSquadHistory
// implements it over its widgets; tests record the calls.

#include "data/list_sink.h"
#include "data/map_room_load.h"
#include "data/squadron_panel_view.h"

#include <string_view>

namespace qel {

struct RgbColour {
    int red = 0, green = 0, blue = 0;  // 0..255
    bool operator==(const RgbColour&) const = default;
};

// The aircraft box: white for an aircraft the player may fly, red for one he may not.
inline constexpr RgbColour AIRCRAFT_AVAILABLE{255, 255, 255};
inline constexpr RgbColour AIRCRAFT_MISSING{192, 0, 0};

class SquadHistoryView : public AcesListView, public MapRoomSteps {
public:
    // The record display.
    virtual void setTimeline(std::string_view text) = 0;
    virtual void setCurrentDate(std::string_view text) = 0;
    virtual void setSeason(std::string_view text) = 0;
    virtual void setAircraft(std::string_view text, RgbColour colour) = 0;
    virtual void setSquadron(std::string_view text) = 0;
    virtual void setLocation(std::string_view text) = 0;
    virtual void setDescription(std::string_view text) = 0;

    virtual ListSink& squadronsList() = 0;  // SquadronsList
    virtual ListSink& searchList2() = 0;    // the nation's aircraft models
    virtual void setSearchList2Visible(bool visible) = 0;
    virtual void DisplaySquadEmblem() = 0;
    virtual void processEvents() = 0;
};

} // namespace qel
