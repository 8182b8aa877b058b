#pragma once
// What the campaign office's load works out before it shows anything: the
// scale factors, the clock's centre and hand lengths, and the 16:10 change.
// Clock geometry is kept in twips (15 to a pixel at the design), the unit
// the hands are drawn in.

#include "shell/form_scaling.h"

namespace qel {

struct DisplayState;

// The office is a full-size screen: an inner width above 1030 pixels takes
// the 0.8 correction; its 16:10 change is its own (see OfficeLayout).
inline constexpr ScreenScaleRule OFFICE_SCALE_RULE{"QELCampaignManager", DESIGN_WIDTH, 1030, false, false};

inline constexpr int TWIPS_PER_PIXEL = 15;

// The three hands start at one point and have fixed lengths (twips).
struct ClockFace {
    double x1 = 0;
    double y1 = 0;
    int hourLength = 0;
    int minuteLength = 0;
    int secondLength = 0;
};

struct OfficeLayout {
    ScaleFactors factors;
    ClockFace face;
    // 16:10: the roundel, the emblem and the clock lose 17% of their width
    // and the clock moves right by NARROW_CLOCK_SHIFT_TWIPS.
    bool narrow1610 = false;
};

inline constexpr int NARROW_CLOCK_SHIFT_TWIPS = 220;

// `innerWidthPx` is the screen's width in pixels before scaling.
OfficeLayout officeLayout(const DisplayState& display, double innerWidthPx);

struct HandLine {
    double x1, y1, x2, y2;  // twips
};

struct ClockHands {
    HandLine hour, minute, second;
};

// The hands at hour:minute:second. Angles run clockwise from three o'clock
// with the vertical axis growing downwards, so -90 degrees is twelve; pi is
// taken as 3.14159, as the clock has always drawn it.
ClockHands clockHands(const ClockFace& face, int hour, int minute, int second);

} // namespace qel
