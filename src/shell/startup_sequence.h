#pragma once
// The main menu's start-up and the one way out of the program. The load
// brings up, in a fixed order, the display scaling, the guard against a
// second copy, the first-time installation, the Workshops set-up, the splash,
// the campaign office (unseen), the opening movie and the menu music. Any
// fatal error on the way leaves through Exits_Click.

#include "shell/form_scaling.h"

#include <optional>

namespace qel {

struct AppContext;
class InstanceLock;
class MenuNeighbours;
class MenuView;

class MenuStartup {
public:
    MenuStartup(AppContext& context, MenuView& view, MenuNeighbours& neighbours, InstanceLock& lock)
        : m_context(context), m_view(view), m_neighbours(neighbours), m_lock(lock) {}

    void Form_Initialize();
    void Form_Load();
    // The factors the controls are rescaled by after a change of the menu's
    // outer size from `kept` to `current`; nothing for the first resize after
    // the load, which the load's own scaling causes.
    std::optional<ScaleFactors> Form_Resize(int keptWidth, int keptHeight, int width, int height);
    // "Leave". Each step runs whatever an earlier one did; a second call does nothing.
    void Exits_Click();

    bool hasExited() const { return m_exited; }

private:
    void runLoad();
    void playOpeningMovie();
    void showMenuWithMusic();
    void fatalLoadError();
    void reportDamagedSettings();
    void keepStartupFailureLog();

    AppContext& m_context;
    MenuView& m_view;
    MenuNeighbours& m_neighbours;
    InstanceLock& m_lock;
    bool m_exited = false;
};

} // namespace qel
