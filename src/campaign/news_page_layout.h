#pragma once
// The newspaper page as one table: every control's place on the unscaled
// page, its design text, font and colour, its layer, and what a mouse move
// over it does to the "Done" label; and the random decorations of a day
// without a dated item.

#include "campaign/office_labels.h"
#include "shell/form_scaling.h"

#include <array>
#include <span>
#include <string_view>

namespace qel {

enum class NewsControl {
    NewsPaperTopLine, NewsPaperName, Date, Heading, Message, Image3, Image5, Label2, Label3, Label4, Label5,
    Image4, Picture1, Picture2, Heading2, Message2, Label1, Exits, Image2, Shape3, Image1,
};

enum class NewsControlKind { Label, Picture, Shape };

// What a mouse move over a control does to the "Done" label's colour.
enum class NewsHover {
    None,       // nothing: "Done" keeps its colour
    Highlight,  // "Done" takes NEWS_DONE_HOVER
    Normal,     // "Done" goes back to NEWS_DONE_NORMAL
};

inline constexpr BgrColour NEWS_DONE_NORMAL = 0x00000040;
inline constexpr BgrColour NEWS_DONE_HOVER = 0x00646B9F;
inline constexpr BgrColour NEWS_INK = 0x00404040;
inline constexpr BgrColour NEWS_SHAPE_FILL = 0x00E7EFEF;
inline constexpr int NEWS_SHAPE_BORDER_WIDTH = 2;  // pixels, in NEWS_INK

// The page: a borderless window of 10590 x 11490 twips before scaling.
inline constexpr int NEWS_PAGE_WIDTH_TWIPS = 10590;
inline constexpr int NEWS_PAGE_HEIGHT_TWIPS = 11490;
// An inner width above 710 pixels takes the 0.8 correction; x is narrowed on 16:10.
inline constexpr ScreenScaleRule NEWS_SCALE_RULE{"QELNews", NEWS_PAGE_WIDTH_TWIPS / 15, 710, false, true};

// The page's texts grow with the smaller of the two scale factors, not with
// their mean as other screens' do: the masthead, the date and the headline
// fill their boxes to the brim at the design size and the boxes touch, so on
// a display wider than 4:3 a font that grew faster than the page's height
// would run into the next line (the masthead over the date and the headline).
inline float newsFontFactor(ScaleFactors f) { return f.x < f.y ? f.x : f.y; }

struct NewsControlRow {
    int row;                       // 1-based, in the order of the design's table
    NewsControl control;
    std::string_view name;         // the control's name
    NewsControlKind kind;
    int left, top, width, height;  // twips of the unscaled page (15 a pixel)
    int layer;                     // 0 backmost; a higher layer lies in front
    bool centred;                  // labels: the text is centred
    std::string_view text;         // labels: the design caption
    std::string_view font;         // labels: the family
    double points;                 // labels: the size
    bool bold, italic;
    BgrColour colour;              // labels: the text colour
    bool bordered;                 // pictures: a single border
    std::string_view fixedPicture; // pictures: the picture the page is built with, below the campaign data folder
    NewsHover hover;
    bool fitted;                   // labels: the text shrinks, if it must, to fit its box
};

inline constexpr std::size_t NEWS_CONTROL_COUNT = 21;
extern const std::array<NewsControlRow, NEWS_CONTROL_COUNT> NEWS_CONTROLS;

const NewsControlRow& newsControlRow(NewsControl control);

// A mouse move over the bare page.
inline constexpr NewsHover NEWS_FORM_HOVER = NewsHover::Normal;

// A random picture of the front page on a day without a dated item: the
// file prefix + n + extension, n = CInt(Rnd x spread + 1), so 1 to spread + 1
// with the two end numbers half as likely as the others.
struct NewsDecorationRow {
    int row;
    NewsControl control;
    bool german;              // the set for a German pilot (posters only)
    std::string_view prefix;  // below the campaign data folder
    std::string_view extension;
    int spread;
};

// In the order they are drawn: photo, poster, banner.
std::span<const NewsDecorationRow> newsDecorations(bool germanPilot);

} // namespace qel
