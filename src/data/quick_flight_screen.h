#pragma once
// The two quick-flight set-up screens, whose data readers are one routine each
// with the screens' differences held in tables, and what each screen keeps
// for those readers from one call to the next.

#include "data/list_sink.h"

#include <string>

namespace qel {

enum class QuickFlightScreen {
    QuickCombat,  // QELQuickCombat: CFS3's own quick combat
    Missions,     // QELMissions: the main menu's quick combat, with its own mission file
};

// One per screen, living as long as the screen's members do.
struct QuickFlightReaders {
    QuickFlightScreen screen = QuickFlightScreen::QuickCombat;

    // The controls the look-ups set; a screen without one leaves it null.
    TextSink* AircraftName = nullptr;       // the player's aircraft (QELQuickCombat)
    TextSink* EnemyAircraftName = nullptr;  // the enemy aircraft (QELQuickCombat)
    TextSink* EnemyAircraftList = nullptr;  // the text of the enemy list (both screens)

    // The closing line of the record last matched by one of the screen's
    // look-ups, or last examined by its nations reader; quoted by every
    // failure report of the screen's readers. Empty until the first.
    std::string EorCheckLine;
    // A pack file held the aircraft: the pack search's answer to the base look-up.
    bool PlayerPackFound = false;
    bool EnemyPackFound = false;
};

} // namespace qel
