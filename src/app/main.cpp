// Builds the services and the shared state, creates the main menu (whose
// load is the start-up) and runs the event loop. Everything the program does
// starts from here.

#include "app/ApplicationRules.h"
#include "app/BriefingOfficeNeighbours.h"
#include "app/CampaignBriefingNeighbours.h"
#include "app/CampaignMenuNeighbours.h"
#include "app/PilotDossierNeighbours.h"
#include "app/CampaignScreenNeighbours.h"
#include "app/EnlistScreenNeighbours.h"
#include "app/LaunchCampaignNeighbours.h"
#include "app/staging_workshops_neighbours.h"
#include "platform/KeyEventFilter.h"
#include "platform/QtClock.h"
#include "platform/QtInstanceLock.h"
#include "platform/QtMediaBackend.h"
#include "platform/QtProcessRunner.h"
#include "platform/QtSoundChannel.h"
#include "platform/config_paths.h"
#include "platform/ini_settings_store.h"
#include "platform/key_state.h"
#include "platform/patcher_library.h"
#include "platform/patcher_standin.h"
#include "platform/random.h"
#include "platform/registry.h"
#include "shell/PageWidgets.h"
#include "shell/QELMenuScreen.h"
#include "shell/QtPageUi.h"
#include "shell/Screenstretch.h"
#include "platform/runtime_log.h"
#include "state/Screens.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "weather/workshops_service.h"

#include <QApplication>

#include <filesystem>

int main(int argc, char** argv) {
    // Comes before the QApplication, so the choice is in place before any Qt media object can
    // exist.
    qel::preferFfmpegMediaBackend();
    QApplication app(argc, argv);
    qel::applyApplicationRules(app);

    // The services are locals, destroyed in reverse order: one that is built on another is
    // declared after it, so its reference stays good to the end. Keep to this when adding one.
    qel::SharedState state;
    qel::IniSettingsStore settings(qel::settingsFilePath().toStdU16String());
    qel::IniRegistry registry(qel::registryFilePath().toStdString());
    qel::QtClock clock;
    qel::SystemRandom random;
    qel::QtPageUi ui;
    qel::KeyState keys;
    qel::QtProcessRunner process;
    qel::QtSoundChannel sound;
    qel::RuntimeLog log;
    // The fallback log lies beside the settings file: settings in /a/b/x.ini give /a/b/QELLog.txt.
    log.setFallbackFile(std::filesystem::path(qel::settingsFilePath().toStdU16String()).parent_path() / "QELLog.txt");
    // The context holds references to what exists by now; its pointers are filled in below, as
    // each object is made.
    qel::AppContext context{state, settings, registry, clock, random, ui, keys, process, sound, log};
#ifdef _WIN32
    qel::QelDllLibrary patcher;
#else
    // No simulator here: our flight stand-in, built beside the program, flies in its place.
    qel::PatcherStandIn patcher(
        process, std::filesystem::path(QApplication::applicationDirPath().toStdU16String()) / qel::FLIGHT_STANDIN_NAME,
        [&] { return qel::FlightStandInPlaces{settings.file(), state.GUserDataDir}; });
#endif
    // Both branches name their object `patcher`, so from here on the platforms share the same
    // code.
    context.patcher = &patcher;
    qel::Screens screens(context);
    context.screens = &screens;
    qel::QtInstanceLock instanceLock;
    context.instanceLock = &instanceLock;
    qel::WorkshopsService workshops(context);
    context.workshops = &workshops;
    qel::CampaignMenuNeighbours neighbours(context, workshops);
    context.neighbours = &neighbours;
    qel::StagingWorkshopsNeighbours workshopsNeighbours(context, neighbours.installation());
    context.workshopsNeighbours = &workshopsNeighbours;
    // The order matters from here: the pilot records take the menu's neighbours, and the campaign
    // takes both.
    qel::PilotDossierNeighbours pilots(context, neighbours, workshops);
    context.pilots = &pilots;
    qel::CampaignScreenNeighbours campaign(context, neighbours, workshops, pilots);
    context.campaign = &campaign;
    qel::CampaignBriefingNeighbours briefing(context, workshops, neighbours.installation());
    context.briefing = &briefing;
    qel::BriefingOfficeNeighbours briefingRoom(context);
    context.briefingRoom = &briefingRoom;
    qel::EnlistScreenNeighbours enlist(context);
    context.enlist = &enlist;
    qel::LaunchCampaignNeighbours evaluation(context);
    context.evaluation = &evaluation;
    // Attached once the pointers above are set and before the first screen loads.
    ui.attach(context);
    qel::installFontSubstitutes();
    qel::fixDisplaySize(state);

    qel::KeyEventFilter keyFilter(keys);
    // Installed before the menu loads, so key events during the start-up pass through it too.
    app.installEventFilter(&keyFilter);

    // The menu's load is the whole start-up; it may already have ended the
    // program (a second copy, a fatal error) before the event loop runs.
    screens.get<qel::QELMenuScreen>();
    // A quit asked for before the event loop starts would not stop it, so a program already
    // leaving skips exec(). It then returns 1 if the start-up or the installation failed,
    // otherwise 0; after a normal run the code is exec()'s.
    int code = clock.isLeaving() ? (state.GStartupFailed || state.GInstallFailed ? 1 : 0) : app.exec();
    // Set before the unloading, so whatever runs there can see that the program is ending.
    clock.setLeaving(true);
    // Done by hand, not left to the destructor of `screens`: the neighbours declared after it are
    // destroyed first, and the context would then point at dead objects while screens unload.
    screens.unloadAll();
    // Closed after the screens, so their unloading can still write to it.
    log.close();
    return code;
}
