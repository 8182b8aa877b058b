/*
 * Turns a cover into the set of season, scenery and texture flags in the shared state. setCover
 * looks up the cover's row, clears every cover flag and sets the row's three, so nothing of the
 * previous cover remains. applyQuickFlightSnow goes through the same path to replace a cover
 * already laid, so it must run after the weather has chosen one.
 */
#include "seasonal_cover_table.h"

namespace qel {

namespace {
using S = SharedState;
}

// coverRow uses the Cover value as the index, so the rows must follow the order of the enum.
// Spring and summer set the Autumn flag too, so that flag alone does not tell the season.
const std::array<CoverRow, COVER_COUNT> COVER_ROWS{{
    { 1, Cover::Spring,           1, "Spring",        {&S::Autumn,      &S::Spring}, &S::TexturesSummerSpring},
    { 2, Cover::Summer,           2, "Summer",        {&S::Autumn,      &S::Summer}, &S::TexturesSummerSpring},
    { 3, Cover::Autumn,           3, "Autumn",        {&S::Autumn,      &S::Spring}, &S::TexturesAutumn},
    { 4, Cover::AutumnSnow,       4, "Autumn + Snow", {&S::AutumnLight, &S::Spring}, &S::TexturesAutumnLight},
    { 5, Cover::Winter,           5, "Winter",        {&S::Winter,      &S::Spring}, &S::TexturesWinter},
    { 6, Cover::WinterLight,      6, "Winter Light",  {&S::WinterLight, &S::Spring}, &S::TexturesWinterMed},
    { 7, Cover::WinterLightQuick, 6, "Winter Light",  {&S::WinterLight, &S::Spring}, &S::TexturesWinter},
    { 8, Cover::WinterMedFront,   7, "Winter Med",    {&S::WinterMed,   &S::Spring}, &S::TexturesWinterFull},
    { 9, Cover::WinterMedThaw,    7, "Winter Med",    {&S::WinterMed,   &S::Spring}, &S::TexturesWinterMed},
    {10, Cover::WinterMedPlain,   7, "Winter Med",    {&S::WinterMed,   &S::Spring}, &S::TexturesWinter},
    {11, Cover::WinterFull,       8, "Winter Full",   {&S::WinterFull,  &S::Spring}, &S::TexturesWinterFull},
}};

// setCover clears just the flags listed here. A flag used in a row but missing from this list
// would stay True after the next change of cover.
const std::array<bool SharedState::*, 14> COVER_FLAGS{
    &S::Autumn, &S::AutumnLight, &S::Winter, &S::WinterLight, &S::WinterMed, &S::WinterFull, &S::Summer,
    &S::Spring, &S::TexturesSummerSpring, &S::TexturesAutumn, &S::TexturesAutumnLight, &S::TexturesWinter,
    &S::TexturesWinterMed, &S::TexturesWinterFull,
};

const std::array<QuickSnowRow, 4> QUICK_SNOW_ROWS{{
    {1, "Light Snow",  "Winter", Cover::WinterLightQuick},
    {2, "Medium Snow", "Winter", Cover::WinterMedThaw},
    {3, "Full Snow",   "Winter", Cover::WinterFull},
    {4, "Light Snow",  "Autumn", Cover::AutumnSnow},
}};

const CoverRow& coverRow(Cover cover) { return COVER_ROWS[static_cast<std::size_t>(cover)]; }

void setCover(SharedState& s, Cover cover) {
    const CoverRow& row = coverRow(cover);
    // Clearing comes first because covers share flags. Going from Winter to Summer drops Winter,
    // Spring and TexturesWinter, then sets Autumn, Summer and TexturesSummerSpring.
    for (bool S::*flag : COVER_FLAGS) s.*flag = false;
    for (bool S::*flag : row.seasonFlags) s.*flag = true;
    s.*row.textureFlag = true;
    s.SeasonalCoverType = row.type;
}

void applyQuickFlightSnow(SharedState& s) {
    if (!s.GCFS3QCMode && !s.GSingleMissionMode) return;
    // "None" matches no row, so it needs no test of its own.
    for (const QuickSnowRow& row : QUICK_SNOW_ROWS) {
        // Both words must fit: "Full Snow" in autumn matches no row and keeps the weather's cover.
        if (row.snowCover == s.GSnowCover && row.season == s.GSeason) {
            setCover(s, row.cover);
            return;
        }
    }
}

} // namespace qel
