#pragma once
// What the main menu's logic asks of its screen: pictures, labels, the
// pointer, the film player, the start-up backdrop and splash, and the end of
// the program. The Qt screen implements it; tests record it.

#include <string>

namespace qel {

struct InformationPage;
class VideoPlayer;

// The eight label buttons, left to right.
enum class MenuLabel { Exits, Pilots, Campaigns, CustomMission, QCMission, MultiPlayer, Credits, Workshops };
inline constexpr MenuLabel MENU_LABELS[] = {MenuLabel::Exits,         MenuLabel::Pilots,      MenuLabel::Campaigns,
                                            MenuLabel::CustomMission, MenuLabel::QCMission,   MenuLabel::MultiPlayer,
                                            MenuLabel::Credits,       MenuLabel::Workshops};

enum class LabelColour { Normal, Highlight };  // RGB(225, 199, 128) / RGB(236, 233, 208)
enum class MenuPointer { Hourglass, NoDrop, Arrow };

class MenuView {
public:
    virtual ~MenuView() = default;

    // Fixes the display size and scales the menu to it, keeping its outer size.
    virtual void scaleToDisplay() = 0;
    virtual void showMenu() = 0;
    virtual void hideMenu() = 0;
    virtual void setMainPictureVisible(bool visible) = 0;
    virtual void setPicture2Visible(bool visible) = 0;  // the black cover of the start-up
    virtual void setPicture1Visible(bool visible) = 0;  // the black cover of the launches
    virtual void setPointer(MenuPointer pointer) = 0;

    virtual void setLabelsEnabled(bool enabled) = 0;
    virtual void setLabelEnabled(MenuLabel label, bool enabled) = 0;
    virtual void setLabelVisible(MenuLabel label, bool visible) = 0;
    virtual void setLabelColour(MenuLabel label, LabelColour colour) = 0;

    virtual VideoPlayer& player() = 0;
    virtual void setPlayerVisible(bool visible) = 0;
    // Disables and hides the player and closes it.
    virtual void putPlayerAway() = 0;

    // The black backdrop and the splash picture of the start-up.
    virtual void loadBackdrop() = 0;
    virtual void showBackdrop() = 0;
    virtual void hideBackdrop() = 0;
    virtual void showSplash() = 0;
    virtual void unloadSplash() = 0;

    // Loads, fills and shows the information page without waiting for it:
    // the player reads it while the menu, or the screen opened next, goes on.
    virtual void showInformationPage(const InformationPage& page) = 0;
    // Unloads the information page when one is up.
    virtual void unloadInformationPage() = 0;
    // Unloads every screen, this one included.
    virtual void unloadAllScreens() = 0;
    // Ends the program once the current handler returns.
    virtual void endProgram() = 0;

    // The running program's folder (where the splash program lies).
    virtual std::string programFolder() const = 0;
};

} // namespace qel
