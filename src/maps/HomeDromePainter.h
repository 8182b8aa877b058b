#pragma once
// PlotHomeDrome: the home-drome marks of the map rooms drawn on the view's
// hidden surface (the copy to the visible map is the view's).

#include "data/lat_long_text.h"
#include "maps/map_view.h"

#include <optional>
#include <string>

class QImage;

namespace qel {

struct AppContext;

// Draws the drome picture, the dot and the three labels of the home field
// `homeField` on `surface`. A picture that cannot be loaded or a place that
// cannot be worked out stops the plot (nothing drawn after the failing step)
// and returns the message for the view to show; on the replay it also sets
// GMissionCreationError. `penWidth` is the surface's pen width for the dot.
std::optional<std::string> PlotHomeDrome(AppContext& ctx, const MapViewVariant& variant, QImage& surface,
                                         const MapViewState& view, MapPoint homeField, int penWidth = 1);

} // namespace qel
