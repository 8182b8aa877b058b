#pragma once
// What every part of the program reaches: the shared state and the services.
// One context lives for the run; tests build their own with fakes.

namespace qel {

struct SharedState;
class SettingsStore;
class Registry;
class Clock;
class Random;
class Ui;
class KeyState;
class ProcessRunner;
class PatcherLibrary;
class SoundChannel;
class RuntimeLog;
class Screens;
class InstanceLock;
class MenuNeighbours;
class CampaignNeighbours;
class BriefingNeighbours;
class EnlistNeighbours;
class PilotNeighbours;
class WorkshopsService;
class WorkshopsNeighbours;

struct AppContext {
    SharedState& state;
    SettingsStore& settings;
    Registry& registry;
    Clock& clock;
    Random& random;
    Ui& ui;
    KeyState& keys;
    ProcessRunner& process;
    SoundChannel& sound;
    RuntimeLog& log;
    Screens* screens = nullptr;  // the screen registry; absent in logic tests
    // The main menu's guard against a second copy, and what it reaches in the
    // other parts of the program; set by main() before the menu is created.
    InstanceLock* instanceLock = nullptr;
    MenuNeighbours* neighbours = nullptr;
    // What the campaign office reaches in the other parts; set by main()
    // before the office is first loaded.
    CampaignNeighbours* campaign = nullptr;
    // What the office's road into the briefing room and its time advance
    // reach; set by main() like `campaign`.
    BriefingNeighbours* briefing = nullptr;
    // What the enlistment reaches in the other parts; set by main() before
    // the enlistment screen is first loaded.
    EnlistNeighbours* enlist = nullptr;
    // What the Pilot Dossiers screen reaches in the other parts; set by
    // main() before the screen is first loaded.
    PilotNeighbours* pilots = nullptr;
    // The Workshops screen's services, which live for the whole run, and what
    // the screen reaches in the staging; set by main() before the screen is
    // first loaded.
    WorkshopsService* workshops = nullptr;
    WorkshopsNeighbours* workshopsNeighbours = nullptr;
    // The maker's patcher library that runs every flight ("QEL.dll", or its
    // stand-in outside Windows); set by main(). Absent: no flight can start.
    PatcherLibrary* patcher = nullptr;
};

} // namespace qel
