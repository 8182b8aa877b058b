#pragma once
// The steps of a map screen's load that decide what the view shows: the war
// period of the date, the pictures, and the home field's place on the map.

#include "data/lat_long_text.h"
#include "maps/map_view.h"

#include <optional>
#include <string>

namespace qel {

struct AppContext;
struct SharedState;

// The period of GYear and GMonth: GTargetsDir and `periodMapPath` set
// together; a year outside the war leaves both as they were (returns false).
bool SelectPeriodMap(SharedState& s, std::string& periodMapPath);

// The picture the view stretches: GBriefingMapPath on the briefing; the
// battle's own map on the intelligence room while a major battle is on;
// else the period map `periodMapPath`.
std::string mapPicturePath(const SharedState& s, const MapViewVariant& variant, const std::string& periodMapPath);
// "<source>\Period\Battlemaps\zoommap.bmp".
std::string zoomPicturePath(const SharedState& s);

// The home field of the period shown (GTargetsDir) into GHomeFieldLat ..
// GHomeFieldLon3; the texts change only when the record passed its check.
void ReadMapHomeFieldData(AppContext& ctx);

// GHomeFieldLat and GHomeFieldLon projected onto a map of the view's size.
// A text that cannot be read is reported (and on the squadron history sets
// GDataFileError); the result is then nothing and the caller keeps the
// position it had.
std::optional<MapPoint> HomeFieldMapPosition(AppContext& ctx, const MapViewVariant& variant,
                                             const MapViewState& view);

// The squadron history's report of an unreadable home-field position, which
// every map screen now shows.
std::string homeFieldPositionMessage();

} // namespace qel
