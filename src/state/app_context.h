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
class SoundChannel;
class RuntimeLog;
class Screens;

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
};

} // namespace qel
