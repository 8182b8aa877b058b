#pragma once
// Shared variables of the Workshops options and the start-up tuning values.

namespace qel {

struct OptionsState {
    bool GMenuMusic = true;         // the option "Menu Music"
    bool GVideosOn = true;          // the option of the opening movie
    bool GHistoricalVidsOn = true;  // the option "Campaign Videos"
};

} // namespace qel
