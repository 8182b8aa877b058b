/*
 * Leaves the Workshops screen through a chain of guarded steps. runStep turns a false result or a
 * standard exception into a log line, so MainMenu_Click carries on to the hiding of the screen.
 * The quick-combat exit runs that same chain between disabling the menu's entries and starting its
 * set-up.
 */
#include "workshops_exits.h"

#include "platform/clock.h"
#include "platform/runtime_log.h"
#include "shell/settings_section.h"
#include "shell/sounds.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "weather/workshops_neighbours.h"

#include <exception>
#include <string>

namespace qel {

namespace {
// How long the Workshops screen stays over the menu after the menu is shown.
constexpr int HAND_OVER_MS = 500;
} // namespace

template <class Step>
void WorkshopsExits::runStep(const char* what, Step step) {
    try {
        if (step()) return;
        m_context.log.error(std::string("Workshops exit: ") + what + " failed; going on");
    } catch (const std::exception& e) {
        m_context.log.error(std::string("Workshops exit: ") + what + " failed (" + e.what() + "); going on");
    }
}

void WorkshopsExits::MainMenu_Click() {
    runStep("the click sound", [&] {
        Sounds(m_context).click("button1.wav");
        return true;
    });
    runStep("writing CFS3's user selections (uisel.xml)", [&] { return m_neighbours.WriteUiselToCurrentSettings(); });
    runStep("saving the settings", [&] { return Save_Settings(m_context); });
    runStep("showing the main menu", [&] {
        m_view.showMainMenu();
        m_context.clock.processEvents();
        return true;
    });
    // The menu has been shown and given its events by now, so hiding this screen after the wait
    // uncovers it.
    m_context.clock.sleepMs(HAND_OVER_MS);
    m_view.hideScreen();
}

void WorkshopsExits::QCMenu_Click() {
    // Disabled before the exit starts, because events are processed while the menu comes up and a
    // click could otherwise reach an entry.
    for (MenuLabel label : {MenuLabel::Exits, MenuLabel::Pilots, MenuLabel::QCMission, MenuLabel::CustomMission,
                            MenuLabel::Campaigns, MenuLabel::Credits, MenuLabel::Workshops, MenuLabel::MultiPlayer})
        m_view.setMenuEntryEnabled(label, false);
    MainMenu_Click();
    m_view.runMenuQuickCombat();
}

void WorkshopsExits::mouseOver(std::optional<WorkshopsExit> exit) {
    // An empty exit equals neither value, so both labels go back to normal.
    for (WorkshopsExit each : {WorkshopsExit::MainMenu, WorkshopsExit::QCMenu})
        m_view.setExitColour(each, exit == each ? LabelColour::Highlight : LabelColour::Normal);
}

} // namespace qel
