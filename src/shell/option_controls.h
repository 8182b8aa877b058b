#pragma once
// What the settings reading needs of the Workshops option buttons. The
// Workshops options (weather subsystem) implement it; the reading only knows
// that setting a button can run its handler.

#include "state/workshops_state.h"

namespace qel {

class OptionControls {
public:
    virtual ~OptionControls() = default;

    // A stored value: true selects the button and, when it was not selected
    // before, clears the rest of its frame and runs its handler at once;
    // false clears it (a frame may then have no selection) and runs nothing.
    // False when a handler could not write the store (it has logged why).
    [[nodiscard]] virtual bool applyStoredOption(OptionControl control, bool value) = 0;
};

} // namespace qel
