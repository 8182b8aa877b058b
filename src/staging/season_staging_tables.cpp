/*
 * Holds the fixed tables that drive the season staging and the lookup that picks a row from them.
 * A set row ties one or more state flags to a source folder and a destination below "assets". The
 * order of rows matters: chosenSet keeps the last row with a set flag, so later rows take
 * precedence. A destination must also appear among the required and the cleared folders, so the
 * tables have to be changed together.
 */
#include "staging/season_staging_tables.h"

#include "state/shared_state.h"

namespace qel {

using S = SharedState;
using B = StagingBase;

// The order decides which missing folder is reported first. For the source only the top folders
// are listed: a missing "Seasons\Summer" passes this check and shows up later as a failed copy.
const std::array<RequiredFolderRow, 35> REQUIRED_FOLDERS{{
    {1,  B::Source, ""},
    {2,  B::Assets, "WW1Autumn"},
    {3,  B::Assets, "WW1AutumnLight"},
    {4,  B::Assets, "WW1Winter"},
    {5,  B::Assets, "WW1WinterLight"},
    {6,  B::Assets, "WW1WinterMed"},
    {7,  B::Assets, "WW1WinterFull"},
    {8,  B::Assets, "WW1Summer"},
    {9,  B::Assets, "WW1Spring"},
    {10, B::Assets, "ZU1Rezirav Sum Spring Aut"},
    {11, B::Assets, "ZU1Rezirav Sum Spring Win"},
    {12, B::Assets, "ZU1Rezirav Sum Spring Win Light"},
    {13, B::Assets, "ZU1Rezirav Sum Spring Win Med"},
    {14, B::Assets, "ZU1Rezirav Sum Spring Win Full"},
    {15, B::Assets, "ZU1REZIRAV"},
    {16, B::Assets, "WW1Terrdata"},
    {17, B::Assets, "WW1Texture"},
    {18, B::Assets, "WW1Texture\\Autumn Tex"},
    {19, B::Assets, "WW1Texture\\Autumn Tex Light"},
    {20, B::Assets, "WW1Texture\\Sum Spring Tex"},
    {21, B::Assets, "WW1Texture\\Win Tex"},
    {22, B::Assets, "WW1Texture\\Win Full Tex"},
    {23, B::Assets, "WW1Texture\\Win Light Tex"},
    {24, B::Source, "Cubics"},
    {25, B::Source, "Dialogs"},
    {26, B::Source, "Difficulty"},
    {27, B::Source, "Facilities"},
    {28, B::Source, "Period"},
    {29, B::Source, "Scenery"},
    {30, B::Source, "Sea"},
    {31, B::Source, "Seasons"},
    {32, B::Source, "TerrainDetail"},
    {33, B::Source, "Textures"},
    {34, B::Source, "UI"},
    {35, B::Source, "Weather"},
}};

// Holds the destinations of the season, scenery and ground texture sets: 8 + 5 + 6 = 19. A
// destination left out would keep the textures of an earlier flight beside the new ones. The
// folder for reflections is not among them, so its files are only overwritten.
const std::array<std::string_view, 19> CLEARED_FOLDERS{
    "WW1Autumn", "WW1AutumnLight", "WW1Spring", "WW1Summer", "WW1Winter", "WW1WinterFull", "WW1WinterLight",
    "WW1WinterMed",
    "ZU1Rezirav Sum Spring Aut", "ZU1Rezirav Sum Spring Win", "ZU1Rezirav Sum Spring Win Light",
    "ZU1Rezirav Sum Spring Win Med", "ZU1Rezirav Sum Spring Win Full",
    "WW1Texture\\Autumn Tex", "WW1Texture\\Autumn Tex Light", "WW1Texture\\Sum Spring Tex", "WW1Texture\\Win Tex",
    "WW1Texture\\Win Full Tex", "WW1Texture\\Win Light Tex",
};

// Kept apart from the cold sets so that one of each can be chosen for the same flight. If both
// flags are set, Spring wins as the later row.
const std::array<CoverSetRow, 2> WARM_SEASON_SETS{{
    {1, {&S::Summer}, "Seasons\\Summer", "WW1Summer"},
    {2, {&S::Spring}, "Seasons\\Spring", "WW1Spring"},
}};

// One row at most is used, so with Winter and WinterLight both set only row 4 is copied.
const std::array<CoverSetRow, 6> COLD_SEASON_SETS{{
    {1, {&S::Autumn},      "Seasons\\Autumn\\Autumn",      "WW1Autumn"},
    {2, {&S::AutumnLight}, "Seasons\\Autumn\\AutumnLight", "WW1AutumnLight"},
    {3, {&S::Winter},      "Seasons\\Winter\\Winter",      "WW1Winter"},
    {4, {&S::WinterLight}, "Seasons\\Winter\\WinterLight", "WW1WinterLight"},
    {5, {&S::WinterMed},   "Seasons\\Winter\\WinterMed",   "WW1WinterMed"},
    {6, {&S::WinterFull},  "Seasons\\Winter\\WinterFull",  "WW1WinterFull"},
}};

// Either autumn flag chooses row 1, so light autumn shares the scenery of full autumn. Summer and
// Spring have no row: with only those set, nothing is copied and the five folders stay cleared.
const std::array<CoverSetRow, 5> SCENERY_SETS{{
    {1, {&S::Autumn, &S::AutumnLight}, "Scenery\\Sum Spring Aut",       "ZU1Rezirav Sum Spring Aut"},
    {2, {&S::Winter},                  "Scenery\\Sum Spring Win",       "ZU1Rezirav Sum Spring Win"},
    {3, {&S::WinterLight},             "Scenery\\Sum Spring Win Light", "ZU1Rezirav Sum Spring Win Light"},
    {4, {&S::WinterMed},               "Scenery\\Sum Spring Win Med",   "ZU1Rezirav Sum Spring Win Med"},
    {5, {&S::WinterFull},              "Scenery\\Sum Spring Win Full",  "ZU1Rezirav Sum Spring Win Full"},
}};

// The medium winter textures are the light winter set: there is no "Med" texture set.
const std::array<CoverSetRow, 6> GROUND_TEXTURE_SETS{{
    {1, {&S::TexturesSummerSpring}, "Textures\\Sum Spring Tex",  "WW1Texture\\Sum Spring Tex"},
    {2, {&S::TexturesAutumn},       "Textures\\Autumn Tex",      "WW1Texture\\Autumn Tex"},
    {3, {&S::TexturesAutumnLight},  "Textures\\Autumn Tex Light", "WW1Texture\\Autumn Tex Light"},
    {4, {&S::TexturesWinter},       "Textures\\Win Tex",         "WW1Texture\\Win Tex"},
    {5, {&S::TexturesWinterMed},    "Textures\\Win Light Tex",   "WW1Texture\\Win Light Tex"},
    {6, {&S::TexturesWinterFull},   "Textures\\Win Full Tex",    "WW1Texture\\Win Full Tex"},
}};

// The destination is empty because stageReflections names the target folder itself. The source is
// only the start of the path, to which sky and time of day are added.
const std::array<CoverSetRow, 1> WARM_REFLECTIONS{{
    {1, {&S::Summer, &S::Spring}, "Cubics\\SummerSpring", ""},
}};

// Seasons of a similar look share a row. With Autumn and WinterFull both set, row 3 is chosen.
const std::array<CoverSetRow, 3> COLD_REFLECTIONS{{
    {1, {&S::Autumn, &S::Winter},                         "Cubics\\AutumnWinter",      ""},
    {2, {&S::AutumnLight, &S::WinterLight, &S::WinterMed}, "Cubics\\AutumnWinterLight", ""},
    {3, {&S::WinterFull},                                 "Cubics\\WinterFull",        ""},
}};

// Not read through chosenSet: stageReflections goes through the rows in this order and adds the
// folder of each set flag to its path.
const std::array<TimeOfDayRow, 4> TIME_OF_DAY_FOLDERS{{
    {&S::GTimeOfDayDusk, "Dusk"},
    {&S::GTimeOfDayDawn, "Dawn"},
    {&S::GTimeOfDayNight, "Night"},
    {&S::GTimeOfDayDay, "Day"},
}};

// The result points into the caller's table and is valid as long as that table is. It is null when
// no flag is set, which callers must test.
const CoverSetRow* chosenSet(std::span<const CoverSetRow> table, const SharedState& s) {
    // The search does not stop at the first match: with Autumn and WinterMed set, COLD_SEASON_SETS
    // first gives row 1, then row 5, and row 5 is returned. Null flags are skipped, since reading
    // the state through a null member pointer is undefined.
    const CoverSetRow* chosen = nullptr;
    for (const CoverSetRow& row : table)
        for (StateFlag flag : row.flags)
            if (flag && s.*flag) chosen = &row;
    return chosen;
}

} // namespace qel
