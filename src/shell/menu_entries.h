#pragma once
// The main menu's entries. Each guards against an unfinished start-up,
// checks what it needs (an active pilot, the add-on installed, a readable
// dossier, a date before the armistice), runs the set-up steps of the part it
// opens in their fixed order, stopping at the first that raises an error
// flag, and then opens that part. The labels stay disabled while an entry
// works and are enabled again on every way back to the menu.

#include "shell/menu_view.h"

#include <optional>

namespace qel {

struct AppContext;
class MenuNeighbours;
class MenuStartup;

class MenuEntries {
public:
    MenuEntries(AppContext& context, MenuView& view, MenuNeighbours& neighbours, MenuStartup& startup)
        : m_context(context), m_view(view), m_neighbours(neighbours), m_startup(startup) {}

    void Campaigns_Click();
    void QCMission_Click();
    void QCMenu_Click();  // CFS3's own quick combat, reached from the Workshops screen
    void Pilots_Click();
    void Workshops_Click();
    void Credits_Click();
    void Picture1_Click();
    void CustomMission_Click();
    void MultiPlayer_Click();
    void Exits_Click();

    // The hover family: the label under the mouse in the highlight colour,
    // the rest in the normal one; nothing (the picture, the bare screen) resets all.
    void mouseOver(std::optional<MenuLabel> label);

private:
    bool startupGuardStops();
    // The start the entries that fly the active pilot share: the start-up
    // guard, the pilot (none: the pilot records instead), the busy menu and
    // the installation. False when the entry stops there.
    bool pilotEntryBegins();
    void busyState(bool hourglass = true);
    bool notInstalled();
    void clickWhileMusicOff();
    void clickAlways();
    void dossierPage();
    void endStep();
    // The common tail of the two quick-combat set-ups; false when a step stopped the entry.
    bool quickCombatSetUp(const char* logLine, bool reenableQCLabel);

    AppContext& m_context;
    MenuView& m_view;
    MenuNeighbours& m_neighbours;
    MenuStartup& m_startup;
};

} // namespace qel
