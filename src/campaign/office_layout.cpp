#include "office_layout.h"

#include "state/display_state.h"
#include "state/vb.h"

#include <cmath>

namespace qel {

namespace {

// Design start point of the hands (twips) and the lengths they scale from.
constexpr double HAND_X1 = 13380;
constexpr double HAND_Y1 = 1785;
constexpr int HOUR_LENGTH = 500;
constexpr int MINUTE_LENGTH = 800;
constexpr int SECOND_LENGTH = 850;
// The clock face is drawn a little off the scaled start point; these keep
// the centre on the face at every scale.
constexpr double CENTRE_X_OFFSET = 180;
constexpr double CENTRE_Y_OFFSET = 60;

constexpr double PI_AS_DRAWN = 3.14159;

int scaledLength(int length, float factor) {
    return static_cast<int>(vb::roundHalfEven(length * static_cast<double>(factor)));
}

HandLine hand(const ClockFace& face, double degrees, int length) {
    const double radians = degrees * PI_AS_DRAWN / 180.0;
    return {face.x1, face.y1, face.x1 + length * std::cos(radians), face.y1 + length * std::sin(radians)};
}

} // namespace

OfficeLayout officeLayout(const DisplayState& display, double innerWidthPx) {
    OfficeLayout layout;
    layout.factors = screenScaleFactors(display, innerWidthPx, OFFICE_SCALE_RULE);
    const double h = layout.factors.x;
    const double v = layout.factors.y;
    layout.narrow1610 = display.GAspect1610;
    layout.face.hourLength = scaledLength(HOUR_LENGTH, layout.factors.x);
    layout.face.minuteLength = scaledLength(MINUTE_LENGTH, layout.factors.x);
    layout.face.secondLength = scaledLength(SECOND_LENGTH, layout.factors.x);
    layout.face.x1 = HAND_X1 * h + (1 - h) * CENTRE_X_OFFSET;
    layout.face.y1 = HAND_Y1 * v - (1 - v) * CENTRE_Y_OFFSET;
    return layout;
}

ClockHands clockHands(const ClockFace& face, int hour, int minute, int second) {
    return {hand(face, 30 * (hour + minute / 60.0) - 90, face.hourLength),
            hand(face, 6.0 * minute - 90, face.minuteLength),
            hand(face, 6.0 * second - 90, face.secondLength)};
}

} // namespace qel
