// The program's start-up and "Leave", run again and again until it is
// killed: the real settings store, runtime log, Workshops set-up and menu
// start-up over an install on disk, with the window system, the clock, the
// sounds and the splash program faked, so that one run takes milliseconds.
// The kill test kills it at random moments and then reads what it left.
//
//   startup_exit_driver SETTINGS REGISTRY_A REGISTRY_B [RUNS]
//
// Runs alternate between the two registry files (two install roots), and each
// run leaves a mission number of its own, so every start and every exit
// writes the settings file. RUNS 0 or absent: until killed.

#include "app/menu_staging_neighbours.h"
#include "platform/ini_settings_store.h"
#include "platform/key_state.h"
#include "platform/registry.h"
#include "platform/runtime_log.h"
#include "platform/sound_channel.h"
#include "shell/menu_fakes.h"
#include "shell/startup_sequence.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "support/fakes.h"
#include "weather/workshops_service.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    using namespace qel;
    if (argc < 4) {
        std::fprintf(stderr, "usage: startup_exit_driver SETTINGS REGISTRY_A REGISTRY_B [RUNS]\n");
        return 2;
    }
    const long runs = argc > 4 ? std::atol(argv[4]) : 0;
    for (long run = 0; runs == 0 || run < runs; ++run) {
        SharedState state;
        IniSettingsStore settings(argv[1]);
        IniRegistry registry(argv[2 + run % 2]);
        test::FakeClock clock;
        test::ScriptedRandom random;
        test::RecordingUi ui;
        KeyState keys;
        test::FakeProcessRunner process;
        SilentSoundChannel sound;
        RuntimeLog log;
        AppContext context{state, settings, registry, clock, random, ui, keys, process, sound, log};
        WorkshopsService workshops(context);
        MenuStagingNeighbours neighbours(context, workshops);
        context.neighbours = &neighbours;
        test::Journal journal;
        test::RecordingMenuView view(journal);
        test::FakeInstanceLock lock;
        MenuStartup startup(context, view, neighbours, lock);

        startup.Form_Initialize();
        startup.Form_Load();
        if (state.GStartupFailed || startup.hasExited() || !settings.loadProblem().empty()) {
            std::fprintf(stderr, "run %ld: the start-up failed: %s\n", run, settings.loadProblem().c_str());
            return 1;
        }
        state.GMissionNumber = static_cast<int>(run % 30000);
        startup.Exits_Click();
    }
    return 0;
}
