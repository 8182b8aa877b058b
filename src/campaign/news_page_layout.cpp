/*
 * Holds the newspaper page as constant data: one table that gives each control its place, text,
 * font, layer and hover effect, and two short tables of numbered pictures for the front page.
 * newsControlRow finds the row of a control and newsDecorations picks the picture set by the
 * pilot's side; both hand out views of the tables, so a caller owns and frees nothing. The tables
 * only name picture files, and nothing here opens one or draws a random number. Picture1 lies
 * wholly inside Image4 on the same layer, so the layer number alone does not settle which of the
 * two is in front.
 */
#include "campaign/news_page_layout.h"

#include <algorithm>

namespace qel {

namespace {

using K = NewsControlKind;
using C = NewsControl;
using H = NewsHover;

// The family of every label but "Done", which has its own. The boxes in the table are tight, so
// another family with wider or taller letters would make the fitted labels shrink and would move
// the line breaks of the front-page article, which is not fitted.
constexpr std::string_view SOUVENIR = "Souvenir Lt BT";

} // namespace

// Layers: the background 0, the shaded column 1, the paper sheet 2, the texts
// 3, the pictures 4 (they cover the lower part of the front-page article), "Done" 5.
// Every text but the front-page article must fit its box; that article runs
// on under the pictures.
const std::array<NewsControlRow, NEWS_CONTROL_COUNT> NEWS_CONTROLS{{
    // row control             name                kind        left   top    width  height lay centre text                                               font                 pt     bold   italic colour      border fixed picture                  hover        fit
    { 1, C::NewsPaperTopLine, "NewsPaperTopLine", K::Label,    840,   405,  8655,   375, 3, true,  "",                                                 SOUVENIR,            14.25, false, false, NEWS_INK,   false, "",                             H::None,      true},
    { 2, C::NewsPaperName,    "NewsPaperName",    K::Label,    600,   690,  9135,   690, 3, true,  "",                                                 SOUVENIR,            27.75, true,  false, NEWS_INK,   false, "",                             H::None,      true},
    { 3, C::Date,             "Date",             K::Label,   2640,  1320,  5175,   255, 3, true,  "",                                                 SOUVENIR,             9.75, false, false, NEWS_INK,   false, "",                             H::None,      true},
    { 4, C::Heading,          "Heading",          K::Label,    345,  1530,  6255,   300, 3, true,  "",                                                 SOUVENIR,            12,    true,  false, NEWS_INK,   false, "",                             H::None,      true},
    { 5, C::Message,          "Message",          K::Label,    405,  1815,  6885,  8250, 3, false, "",                                                 SOUVENIR,             8.25, false, false, 0x000000,   false, "",                             H::None,      false},
    { 6, C::Image3,           "Image3",           K::Picture,  900,  3225,  5685,  4455, 4, false, "",                                                 "",                   0,    false, false, 0,          true,  "News\\DefaultPhoto.jpg",      H::Normal,    false},
    { 7, C::Image5,           "Image5",           K::Picture,  975,  8340,  5430,  1215, 4, false, "",                                                 "",                   0,    false, false, 0,          true,  "News\\DefaultBanner.jpg",     H::Normal,    false},
    { 8, C::Label2,           "Label2",           K::Label,   7125,  1575,  2655,   375, 3, true,  "Bread Shortage",                                   SOUVENIR,            14.25, true,  false, NEWS_INK,   false, "",                             H::None,      true},
    { 9, C::Label3,           "Label3",           K::Label,   7440,  2025,  2535,   615, 3, false, "Bread shortage continues - see page 3 for details", SOUVENIR,             8.25, false, false, 0x000000,   false, "",                             H::None,      true},
    {10, C::Label4,           "Label4",           K::Label,   7395,  2745,  2655,   375, 3, true,  "Workers Required",                                 SOUVENIR,            14.25, true,  false, NEWS_INK,   false, "",                             H::None,      true},
    {11, C::Label5,           "Label5",           K::Label,   7395,  3105,  2535,  1110, 3, false,
     "Armaments companies as well as many aircraft manufacturers require more skilled labour to help the war effort - do your bit - see page 11 for more information",
                                                                                                                                                           SOUVENIR,             8.25, false, false, 0x000000,   false, "",                             H::None,      true},
    {12, C::Image4,           "Image4",           K::Picture, 7275,  4185,  2820,  4035, 4, false, "",                                                 "",                   0,    false, false, 0,          true,  "News\\DefaultPoster.jpg",     H::None,      false},
    {13, C::Picture1,         "Picture1",         K::Picture, 7290,  5070,  2790,  2535, 4, false, "",                                                 "",                   0,    false, false, 0,          true,  "",                             H::None,      false},
    {14, C::Picture2,         "Picture2",         K::Picture, 7395,  8310,  1380,  1620, 4, false, "",                                                 "",                   0,    false, false, 0,          true,  "",                             H::Normal,    false},
    {15, C::Heading2,         "Heading2",         K::Label,   3900,  9990,  6135,   375, 3, true,  "",                                                 SOUVENIR,            12,    true,  false, NEWS_INK,   false, "",                             H::None,      true},
    {16, C::Message2,         "Message2",         K::Label,   3945, 10245,  5910,   585, 3, false, "",                                                 SOUVENIR,             8.25, false, false, 0x000000,   false, "",                             H::Normal,    true},
    {17, C::Label1,           "Label1",           K::Label,   3360, 10845,  3855,   135, 3, true,  "Page 1",                                           SOUVENIR,             6,    false, false, 0x000000,   false, "",                             H::None,      true},
    {18, C::Exits,            "Exits",            K::Label,   4440, 10920,  1815,   480, 5, true,  "Done",                                             "Palatino Linotype", 15.75, true,  true,  NEWS_DONE_NORMAL, false, "",                       H::Highlight, true},
    {19, C::Image2,           "Image2",           K::Picture,  315,   225,  9915, 11070, 2, false, "",                                                 "",                   0,    false, false, 0,          false, "News\\NewsSheet.jpg",         H::Normal,    false},
    {20, C::Shape3,           "Shape3",           K::Shape,    435,   495,  7815,  9330, 1, false, "",                                                 "",                   0,    false, false, NEWS_SHAPE_FILL, false, "",                        H::None,      false},
    {21, C::Image1,           "Image1",           K::Picture,    0,     0, 10590, 11490, 0, false, "",                                                 "",                   0,    false, false, 0,          false, "News\\NewsBackground.jpg",    H::Normal,    false},
}};

// Searches by the control field and not by position, so rows may be moved without breaking a
// lookup. The reference points into the constant table and stays valid for the whole run. If a row
// is removed while NEWS_CONTROL_COUNT stays at 21, the array still compiles and is filled up with
// a zeroed row, which would then pass for a second NewsPaperTopLine, the enumerator with value 0.
const NewsControlRow& newsControlRow(NewsControl control) {
    // The result of the search is dereferenced without a test against end(), so each enumerator of
    // NewsControl must have its row. A new control therefore needs the enumerator, the row and the
    // higher count together.
    return *std::find_if(NEWS_CONTROLS.begin(), NEWS_CONTROLS.end(),
                         [control](const NewsControlRow& row) { return row.control == control; });
}

namespace {

constexpr std::array<NewsDecorationRow, 3> OTHER_DECORATIONS{{
    {1, NewsControl::Image3, false, "News\\Frontlines\\Picture", ".bmp", 94},
    {2, NewsControl::Image4, false, "News\\Posters\\Poster", ".jpg", 17},
    {3, NewsControl::Image5, false, "News\\Banners\\Banner", ".jpg", 2},
}};

// Differs from the other set only in the poster, which comes from its own folder and has a spread
// of 16, hence Poster1.jpg to Poster17.jpg. The photo and banner rows are repeated, so a change to
// their folders or spreads has to be made in both tables.
constexpr std::array<NewsDecorationRow, 3> GERMAN_DECORATIONS{{
    {1, NewsControl::Image3, false, "News\\Frontlines\\Picture", ".bmp", 94},
    {2, NewsControl::Image4, true, "News\\German\\Posters\\Poster", ".jpg", 16},
    {3, NewsControl::Image5, false, "News\\Banners\\Banner", ".jpg", 2},
}};

} // namespace

// Both sets have three rows that fill the same controls in the same order, so a caller can treat
// them alike. The span refers to constants with static lifetime and may be kept; it does not carry
// the row count in its type, so loops should go by its size.
std::span<const NewsDecorationRow> newsDecorations(bool germanPilot) {
    return germanPilot ? std::span<const NewsDecorationRow>(GERMAN_DECORATIONS)
                       : std::span<const NewsDecorationRow>(OTHER_DECORATIONS);
}

} // namespace qel
