#pragma once
// Shared variables of the Workshops options and the start-up tuning values.

namespace qel {

struct OptionsState {
    bool GMenuMusic = true;  // the option "Menu Music"
};

} // namespace qel
