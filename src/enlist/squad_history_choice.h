#pragma once
// The squadron history's "Done": the squadron, date and season the player
// settled there are written into the enlistment screen, which then reads the
// chosen record itself (rank list, posting, emblem, aces).

#include <string>
#include <string_view>

namespace qel {

struct AppContext;

// The enlistment screen as the squadron history's Done sees it; the calls
// come in the order listed.
class EnlistmentChoiceView {
public:
    virtual ~EnlistmentChoiceView() = default;

    // "Enlist this Pilot", "Refine Squad Details", "Aircraft Stats" and the
    // emblem shown; the cover over the squadron data hidden.
    virtual void showSquadronChosen() = 0;
    // Fills the rank list of the squadron's nation.
    virtual void Rank() = 0;
    // The hidden labels Month and Year, as decimal text.
    virtual void setEnlistmentMonthYear(std::string_view month, std::string_view year) = 0;
    // Reads record GSquadHistoryRecord of GPlayerSquadron into the squadron globals and boxes.
    virtual void SquadronData() = 0;
    virtual void DisplaySquadEmblem() = 0;
    virtual void Aces() = 0;
    virtual void setCurrentSquadron(std::string_view squadron) = 0;
    virtual void setDateOfEnlistment(std::string_view text) = 0;
    virtual void setStartSeason(std::string_view season) = 0;
    virtual void hideSelectASquad() = 0;
    // Makes the enlistment screen visible again.
    virtual void showEnlistment() = 0;
};

// What Done does on the squadron history screen besides writing back.
class SquadHistoryExit {
public:
    virtual ~SquadHistoryExit() = default;
    virtual void processEvents() = 0;
    virtual std::string seasonText() const = 0;  // the Season box
    virtual void stopDrag() = 0;                 // tmrDrag
    virtual void unloadHistory() = 0;
};

// The Click of Back ("Done"). An aircraft that is not available asks first;
// No keeps the screen (returns false). Otherwise the choice is written back
// unless a data file failed, the enlistment is shown and the history
// unloaded (returns true).
bool Back_Click(AppContext& ctx, SquadHistoryExit& history);

} // namespace qel
