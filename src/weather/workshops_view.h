#pragma once
// What the Workshops screen's exits ask of the screen and of the main menu
// beneath it. The Qt screen implements it; tests record it.

#include "shell/menu_view.h"

namespace qel {

// The two label buttons of the bottom strip.
enum class WorkshopsExit { MainMenu, QCMenu };

class WorkshopsView {
public:
    virtual ~WorkshopsView() = default;

    // The main menu, made visible beneath the Workshops screen.
    virtual void showMainMenu() = 0;
    virtual void setMenuEntryEnabled(MenuLabel label, bool enabled) = 0;
    // The main menu's own "Quick Combat" set-up (CFS3's quick combat), which
    // enables the menu's entries again on each of its paths.
    virtual void runMenuQuickCombat() = 0;
    // Hides the Workshops screen; it stays loaded.
    virtual void hideScreen() = 0;
    virtual void setExitColour(WorkshopsExit exit, LabelColour colour) = 0;
};

} // namespace qel
