#pragma once
// StretchForm and the load-time scaling every screen applies to itself.

#include "shell/form_scaling.h"

class QWidget;

namespace qel {

struct SharedState;

// Multiplies the position and size of every control of `screen` by x and y
// and its font by their mean; a combo box keeps its height. While
// GStretchForm is set the screen itself is moved and sized as well.
// Controls inside containers are scaled in their container's coordinates. A
// control whose font was never set of its own (it only inherits one) counts
// as a control without a font and keeps it.
void StretchForm(float x, float y, QWidget& screen, const DisplayState& display);

// The scaling rule of a screen's load: sets GStretchForm and clears
// GResizeArmed, works out the factors from the display and the screen's
// width before scaling, and calls StretchForm. Returns the factors used.
ScaleFactors scaleScreenAtLoad(QWidget& screen, SharedState& state, const ScreenScaleRule& rule);

// A screen designed taller than the design display (the menu is 788 pixels
// high, the splash 787) would hang over the display's edges once scaled: it
// keeps to the display height it was scaled for, and what lay beyond the
// edge, where no control stands, is not drawn.
void keepToDisplayHeight(QWidget& screen, const DisplayState& display);

// Fixes the display size from the primary screen (the display-size rule).
void fixDisplaySize(DisplayState& display);

// Places a top-level screen in the middle of the primary screen.
void centreOnScreen(QWidget& screen);

} // namespace qel
