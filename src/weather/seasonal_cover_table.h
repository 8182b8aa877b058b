#pragma once
// The seasonal ground cover of a flight: which of the fourteen cover flags a
// cover type sets, and how a quick flight's own snow choice replaces it. The
// staging copies season, scenery and texture sets by these flags.

#include "state/shared_state.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace qel {

// The covers a weather set-up can choose. Types 6 and 7 each come with two
// texture sets, so they have two entries.
enum class Cover {
    Spring,           // type 1
    Summer,           // type 2
    Autumn,           // type 3
    AutumnSnow,       // type 4
    Winter,           // type 5
    WinterLight,      // type 6
    WinterLightQuick, // type 6 with the plain winter textures: a quick flight's "Light Snow", a historical light snow
    WinterMedFront,   // type 7 in a winter front ("7F"): the full snow textures
    WinterMedThaw,    // type 7 in a winter thaw and a quick flight's "Medium Snow" ("7T")
    WinterMedPlain,   // type 7 of a historical day of medium snow: the plain winter textures
    WinterFull,       // type 8
};
inline constexpr std::size_t COVER_COUNT = static_cast<std::size_t>(Cover::WinterFull) + 1;

struct CoverRow {
    int row;                           // 1-based, in the order of Cover
    Cover cover;
    int type;                          // SeasonalCoverType, 1..8
    std::string_view name;             // the name on the weather statistics page
    bool SharedState::*seasonFlags[2]; // the two season and scenery flags set True
    bool SharedState::*textureFlag;    // the texture flag set True
};

extern const std::array<CoverRow, COVER_COUNT> COVER_ROWS;
// The fourteen cover flags; a cover sets its three True and the rest False.
extern const std::array<bool SharedState::*, 14> COVER_FLAGS;

const CoverRow& coverRow(Cover cover);
// Sets SeasonalCoverType and all fourteen flags for `cover`.
void setCover(SharedState& s, Cover cover);

// A quick flight's snow choice for a season; "None" and any combination not
// in the table leave the weather's cover.
struct QuickSnowRow {
    int row;
    std::string_view snowCover;  // GSnowCover, compared exactly
    std::string_view season;     // GSeason, compared exactly
    Cover cover;
};

extern const std::array<QuickSnowRow, 4> QUICK_SNOW_ROWS;

// In quick combat or a single mission (GCFS3QCMode or GSingleMissionMode),
// the cover of the player's snow choice replaces the weather's cover.
void applyQuickFlightSnow(SharedState& s);

} // namespace qel
