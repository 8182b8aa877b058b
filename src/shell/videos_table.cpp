/*
 * Holds the film lists as constant tables and hands them out as views, chosen by side where the
 * side matters. A row is found by its number, so each table must count from 1 to its size without
 * a gap. The tables last as long as the program, so a returned span stays valid.
 */
#include "videos_table.h"

#include <array>

namespace qel {

namespace {

// The array size must grow with the rows. A size of 17 with these 16 rows would add an empty one
// numbered 0, and a draw of 17, matching no number, would fall back to that last row's empty path.
constexpr std::array<VideoRow, 16> ALLIED_CAMPAIGN{{
    {1, "CamVids\\QEL_brit start Camel.wmv"},
    {2, "CamVids\\QEL_brit start Sopwith Strutter.wmv"},
    {3, "CamVids\\QEL_brit SE5 start.wmv"},
    {4, "CamVids\\QEL_brit start squadron.wmv"},
    {5, "CamVids\\QEL_french start brequet.wmv"},
    {6, "CamVids\\QEL_brit start FE2b.wmv"},
    {7, "CamVids\\QEL_brit pilots walking.wmv"},
    {8, "CamVids\\QEL_US troops marching.wmv"},
    {9, "CamVids\\QEL_brit marching troops.wmv"},
    {10, "CamVids\\QEL_brit landing scene.wmv"},
    {11, "CamVids\\QEL_marching in no mans land.wmv"},
    {12, "CamVids\\QEL_Attack1 gas.wmv"},
    {13, "CamVids\\QEL_Attack2.wmv"},
    {14, "CamVids\\QEL_Attack3.wmv"},
    {15, "CamVids\\QEL_Attack4.wmv"},
    {16, "CamVids\\QEL_Attack5.wmv"},
}};

// Row 7 is the film MEDAL_VIDEO names, so it can also show on entering the office without a medal.
// Rows 8 to 12 are the same attack films as the Allied rows 12 to 16.
constexpr std::array<VideoRow, 12> GERMAN_CAMPAIGN{{
    {1, "CamVids\\QEL_ger start eindecker.wmv"},
    {2, "CamVids\\QEL_ger start Fokker DVII.wmv"},
    {3, "CamVids\\QEL_ger troops marching.wmv"},
    {4, "CamVids\\QEL_ger troops marching in field.wmv"},
    {5, "CamVids\\QEL_tank attack.wmv"},
    {6, "CamVids\\QEL_ger troops marching in city.wmv"},
    {7, "CamVids\\QEL_ger promoted.wmv"},
    {8, "CamVids\\QEL_Attack1 gas.wmv"},
    {9, "CamVids\\QEL_Attack2.wmv"},
    {10, "CamVids\\QEL_Attack3.wmv"},
    {11, "CamVids\\QEL_Attack4.wmv"},
    {12, "CamVids\\QEL_Attack5.wmv"},
}};

// Shares films with the campaign tables, such as the landing scene in row 3, which is row 10 of
// the Allied campaign list, so a film may be seen on both occasions.
constexpr std::array<VideoRow, 13> ALLIED_ACTION{{
    {1, "CamVids\\QEL_brit balloon.wmv"},
    {2, "CamVids\\QEL_brit supply.wmv"},
    {3, "CamVids\\QEL_brit landing scene.wmv"},
    {4, "CamVids\\QEL_brit archie.wmv"},
    {5, "CamVids\\QEL_flying scenes.wmv"},
    {6, "CamVids\\QEL_flying scenes1.wmv"},
    {7, "CamVids\\QEL_tank attack.wmv"},
    {8, "CamVids\\QEL_french and brit archie.wmv"},
    {9, "CamVids\\QEL_Attack1 gas.wmv"},
    {10, "CamVids\\QEL_Attack2.wmv"},
    {11, "CamVids\\QEL_Attack3.wmv"},
    {12, "CamVids\\QEL_Attack4.wmv"},
    {13, "CamVids\\QEL_Attack5.wmv"},
}};

// Rows 3 and 14 name the same film in two spellings; the case-blind path
// lookup makes them one file.
constexpr std::array<VideoRow, 14> GERMAN_ACTION{{
    {1, "CamVids\\QEL_ger attack.wmv"},
    {2, "CamVids\\QEL_ger troops marching.wmv"},
    {3, "CamVids\\QEL_attack5.wmv"},
    {4, "CamVids\\QEL_ger troops marching in field.wmv"},
    {5, "CamVids\\QEL_flying scenes.wmv"},
    {6, "CamVids\\QEL_flying scenes1.wmv"},
    {7, "CamVids\\QEL_tank attack.wmv"},
    {8, "CamVids\\QEL_french and brit archie.wmv"},
    {9, "CamVids\\QEL_brit landing scene.wmv"},
    {10, "CamVids\\QEL_Attack1 gas.wmv"},
    {11, "CamVids\\QEL_Attack2.wmv"},
    {12, "CamVids\\QEL_Attack3.wmv"},
    {13, "CamVids\\QEL_Attack4.wmv"},
    {14, "CamVids\\QEL_Attack5.wmv"},
}};

// The one table not split by side.
constexpr std::array<VideoRow, 3> BURIAL{{
    {1, "CamVids\\QEL_burial1.wmv"},
    {2, "CamVids\\QEL_burial2.wmv"},
    {3, "CamVids\\QEL_burial3.wmv"},
}};

} // namespace

std::span<const VideoRow> campaignVideos(bool german) {
    if (german) return GERMAN_CAMPAIGN;
    return ALLIED_CAMPAIGN;
}

std::span<const VideoRow> actionVideos(bool german) {
    // Of the 14 numbers, 3 and 14 lead to the same film, so it has two chances where the others
    // have one.
    if (german) return GERMAN_ACTION;
    return ALLIED_ACTION;
}

std::span<const VideoRow> burialVideos() { return BURIAL; }

} // namespace qel
