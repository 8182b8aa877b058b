/*
 * Plans the home-field marks without drawing them: surfacePoint places the field's map pixel, the
 * sprite corner, dot and labels are set off from that place, and the nation picks the sprites.
 */
#include "maps/home_drome.h"

#include "state/shared_state.h"
#include "state/vb.h"

#include <cmath>
#include <limits>

namespace qel {

namespace {

std::optional<int> pixel(double value) {
    // The checks come before the cast, since converting a NaN, an infinity or a value beyond int
    // is undefined.
    const double rounded = vb::roundHalfEven(value);
    if (!std::isfinite(rounded) || std::fabs(rounded) > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(rounded);
}

} // namespace

SpritePair homeDromeSprites(std::string_view nation) {
    for (const HomeDromeRow& row : HOME_DROMES)
        if (row.nation == nation) return row.pair;
    return CENTRAL_HOME_DROME;
}

std::optional<HomeDromePlan> planHomeDrome(const SharedState& s, const MapViewState& view, MapPoint homeField) {
    // surfacePoint divides by MapWindow, so a zero window is refused first.
    if (view.MapWindow == 0) return std::nullopt;
    const MapPoint at = surfacePoint(view, homeField.x, homeField.y);
    // Only the corner is rounded: a point at 100.5 gives 92.5 and so 92, while the dot stays at
    // 100.5.
    const auto x = pixel(at.x - DROME_CORNER_OFFSET);
    const auto y = pixel(at.y - DROME_CORNER_OFFSET);
    if (!x || !y) return std::nullopt;
    HomeDromePlan plan;
    plan.sprites = homeDromeSprites(s.GPlayerNation);
    plan.cornerX = *x;
    plan.cornerY = *y;
    plan.dotX = at.x;
    plan.dotY = at.y;
    const double left = at.x - LABEL_LEFT;
    plan.labels = {MapLabel{s.GHomeField, left, at.y + LABEL_FIELD_DOWN},
                   MapLabel{s.GSquadronUnitName, left, at.y - LABEL_UNIT_UP},
                   MapLabel{std::to_string(s.GMonth) + "/" + std::to_string(s.GYear), left, at.y + LABEL_DATE_DOWN}};
    return plan;
}

} // namespace qel
