#pragma once
// Switching the primary display to a mode of a given size and colour depth,
// and back to the mode the shared state asks for. The display's answers are
// shown in message boxes; nothing is retried.

#include "platform/display_modes.h"

namespace qel {

class Ui;
struct ScreenModeState;

// Applies the first mode, in the display's own order, of this size and depth
// whose refresh rate is at least `lFreq` hertz (not the fastest one). No
// such mode: nothing changes and nothing is shown.
void ChangeScreenSettings(DisplayModes& modes, Ui& ui, int lWidth, int lHeight, int lColors, int lFreq);
// The same with any refresh rate.
void AutoScreenSettings(DisplayModes& modes, Ui& ui, int lWidth, int lHeight, int lColors);

// Switches to the display size at 32 bits per pixel unless the chosen
// resolution is the design size "1024,768"; the two smaller resolutions are
// switched a second time with a refresh rate test.
void Reset_Screen(const ScreenModeState& modeState, int GScreenWidth, int GScreenHeight, DisplayModes& modes,
                  Ui& ui);

} // namespace qel
