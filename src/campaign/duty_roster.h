#pragma once
// The duty roster of the next campaign flight: whether some of the
// squadron's aces fly a flight of their own, how many squadron mates fly
// with the player, where he stands in his flight and who fills it. The names
// go into the shared state for the mission generator; the text goes into the
// office's duty roster box.

#include <optional>
#include <string>
#include <string_view>

namespace qel {

struct AppContext;
struct SharedState;
class Random;

// The flights' headings, kept by the office between draws so the last draw
// can be shown again without drawing.
struct DutyRosterHeadings {
    std::string FirstFlightHeading;
    std::string SecondFlightHeading;
};

class DutyRosterView {
public:
    virtual ~DutyRosterView() = default;
    virtual void setDutyRosterText(std::string_view text) = 0;  // DutyRosterList
};

// Draws a roster into the shared state and `headings`. Nothing on failure
// ("DutyRoster Errors: ..."), which leaves what was built until then.
// Takes its draws from `random` in this order: the ace flight's chance, the
// number of aces, one per ace, the flight's size.
std::optional<std::string> drawDutyRoster(SharedState& s, Random& random, DutyRosterHeadings& headings);

// What the box shows for the last draw.
std::string dutyRosterText(const SharedState& s, const DutyRosterHeadings& headings);

// Reseeds, draws and shows. A failure is shown in a message box and leaves
// the box's text as it was; false then.
bool DutyRoster(AppContext& ctx, DutyRosterHeadings& headings, DutyRosterView& view);

// Shows the last draw again.
void DisplayDutyRoster(const SharedState& s, const DutyRosterHeadings& headings, DutyRosterView& view);

} // namespace qel
