#pragma once
// A whole application context of fakes and a fresh shared state, for logic tests.

#include "fakes.h"

#include "platform/key_state.h"
#include "platform/registry.h"
#include "platform/settings_store.h"
#include "platform/sound_channel.h"
#include "platform/runtime_log.h"
#include "state/app_context.h"
#include "state/shared_state.h"

namespace qel::test {

struct TestContext {
    SharedState state;
    MemorySettingsStore settings;
    IniRegistry registry;
    FakeClock clock;
    ScriptedRandom random;
    RecordingUi ui;
    KeyState keys;
    FakeProcessRunner process;
    SilentSoundChannel silentSound;
    RuntimeLog log;
    AppContext context{state, settings, registry, clock, random, ui, keys, process, silentSound, log};
};

} // namespace qel::test
