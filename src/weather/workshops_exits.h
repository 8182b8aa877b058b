#pragma once
// The two ways out of the Workshops screen, "Main Menu" and "CFS3 QC", and
// the hover of their labels. Both save the options and hand the player back
// to the main menu.

#include "weather/workshops_view.h"

#include <optional>

namespace qel {

struct AppContext;
class WorkshopsNeighbours;

class WorkshopsExits {
public:
    WorkshopsExits(AppContext& context, WorkshopsView& view, WorkshopsNeighbours& neighbours)
        : m_context(context), m_view(view), m_neighbours(neighbours) {}

    // The click, CFS3's user selections, the settings, the menu shown, half
    // a second, the screen hidden. Every step runs whatever the one before
    // did, so the player always gets back to the menu; a failure is shown by
    // the step itself and logged with "!!".
    void MainMenu_Click();
    // The menu's eight entries disabled, the whole exit to the menu, then the
    // menu's quick-combat set-up, which enables the entries again.
    void QCMenu_Click();

    // The exit under the mouse in the highlight colour, the other normal;
    // nothing (the background, the help line, a background picture) resets both.
    void mouseOver(std::optional<WorkshopsExit> exit);

private:
    // Runs one step of an exit; a step that fails or throws is logged and the exit goes on.
    template <class Step>
    void runStep(const char* what, Step step);

    AppContext& m_context;
    WorkshopsView& m_view;
    WorkshopsNeighbours& m_neighbours;
};

} // namespace qel
