#include "startup_sequence.h"

#include "platform/clock.h"
#include "platform/instance_lock.h"
#include "platform/process.h"
#include "platform/random.h"
#include "platform/settings_store.h"
#include "platform/ui.h"
#include "platform/video_player.h"
#include "platform/win_path.h"
#include "state/menu_neighbours.h"
#include "shell/menu_view.h"
#include "platform/runtime_log.h"
#include "shell/settings_reader.h"
#include "shell/sounds.h"
#include "shell/video_watch.h"
#include "shell/videos_table.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace qel {

namespace {

constexpr int SPLASH_PASSES = 28;       // of 200 ms: the splash program's own show
constexpr int SPLASH_PASS_MS = 200;
constexpr int SPLASH_SOUND_MS = 3800;   // the splash picture with "Splash.wav"
constexpr int LEAVE_CLICK_MS = 1000;    // lets the click sound be heard before the windows go

constexpr const char* INSTALL_FAILED_TEXT =
    " Error Installing QEL initialisation files: - if you are running QEL on Vista ensure that you have set to run "
    "QEL with administrator rights. To do this right click the QEL desktop icon, select Properties, then the "
    "Compatibility tab, then tick the 'Run this program as an administrator' box. As a Vista user it is also "
    "recommended that you run QEL in XP compatibility mode - selecetable on the same Tab. If you have already done "
    "this and it is still not working then try uninstalling and re-installing QEL!";

void play(AppContext& context, const char* name, bool gated) {
    std::string file = name;
    Sounds sounds(context);
    if (gated)
        sounds.PlaySoundX(file);
    else
        sounds.PlaySoundOpening(file);
}

} // namespace

void MenuStartup::Form_Initialize() {
    // The Workshops service is built with the program and stays for the run,
    // so loading it unseen is already done.
    m_context.state.GStartupFailed = false;
}

void MenuStartup::Form_Load() {
    try {
        runLoad();
        if (!m_exited && !m_context.state.GStartupFailed) reportDamagedSettings();
    } catch (const std::exception&) {
        fatalLoadError();
    }
}

void MenuStartup::fatalLoadError() {
    m_context.state.GStartupFailed = true;
    const char* text = "QELMan: Fatal Error Loading Menu! QEL will now exit! - Try un-installing and re-installing QEL!";
    m_context.log.error(text);
    m_context.ui.messageBox(text, BoxButtons::Ok, BoxIcon::Critical);
    Exits_Click();
}

void MenuStartup::reportDamagedSettings() {
    // The start-up has logged it; the player hears of it on the first page
    // shown once the menu is up, so the start-up itself is not held up.
    const std::string problem = m_context.settings.loadProblem();
    if (!problem.empty()) m_context.ui.message(problem);
}

void MenuStartup::keepStartupFailureLog() {
    AppContext& c = m_context;
    if (c.log.wasOpened()) return;
    // The start-up failed before it opened the log: keep what it met where
    // the log belongs, or beside the settings when that folder is not known.
    std::vector<std::filesystem::path> places;
    std::error_code ec;
    if (!c.state.GCampaignDataDir.empty() && std::filesystem::is_directory(WinPath::native(c.state.GCampaignDataDir), ec))
        places.push_back(WinPath::native(c.state.GCampaignDataDir + "QELLog.txt"));
    if (!c.log.fallbackFile().empty()) places.push_back(c.log.fallbackFile());
    for (const auto& place : places) {
        if (!c.log.open(place)) continue;
        c.log.write("--QEL Runtime Log Started " + formatDateTime(c.clock.now()));
        c.log.writeHeld();
        return;
    }
}

void MenuStartup::runLoad() {
    AppContext& c = m_context;
    SharedState& s = c.state;
    Clock& clock = c.clock;

    // The aspect options, read before the Workshops reading: the menu scales first.
    bool aspect43 = readSetting(c, MENU_ASPECT43);
    bool aspect1610 = readSetting(c, MENU_ASPECT1610);
    if (aspect43) s.GAspect1610 = false;
    if (aspect1610) s.GAspect1610 = true;

    // Scaled to the display before anything shows.
    m_view.scaleToDisplay();

    // The backdrop loads unseen; no page is open and no flight outcome is pending.
    m_view.loadBackdrop();
    clock.processEvents();
    s.GPageClosed = true;
    s.GOutcomeDied = s.GOutcomeInjured = s.GOutcomeCaptured = false;
    clock.processEvents();

    // The menu shows black until the music starts.
    m_view.setMainPictureVisible(false);
    m_view.setPicture2Visible(true);
    m_view.showMenu();
    c.random.Randomize();
    s.GMenuMusicTrack = 0;

    // A second copy says so and ends at once: no log exists yet, and the
    // first copy's settings and files are not touched.
    if (!m_lock.tryAcquire()) {
        c.ui.message("Qelvane is already running!");
        clock.processEvents();
        m_exited = true;
        m_view.endProgram();
        return;
    }

    // The first-time installation, when the add-on is installed but not yet loaded.
    s.GQEL3Loaded = readSetting(c, MENU_QEL3_LOADED);
    s.GQEL3Installed = readSetting(c, MENU_QEL3_INSTALLED);
    if (!s.GQEL3Loaded && s.GQEL3Installed) {
        clock.processEvents();
        m_neighbours.Install_QEL();
        if (s.GInstallFailed) {
            c.log.error(INSTALL_FAILED_TEXT);
            c.ui.messageBox(INSTALL_FAILED_TEXT, BoxButtons::Ok);
            Exits_Click();
            return;
        }
    }

    // Folders, options, start-up file and the log. A fatal error there has
    // already shown its message and left through Exits_Click.
    m_neighbours.Initialize_Manager([this] { Exits_Click(); });
    clock.processEvents();
    if (s.GStartupFailed || m_exited) return;

    // The splash program is cosmetic: a start that fails is noted and the start-up goes on.
    std::string folder = m_view.programFolder();
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    m_view.setPointer(MenuPointer::Hourglass);
    m_view.showBackdrop();
    clock.processEvents();
    const std::string splash = WinPath::native(folder + "QelSplash.exe").string();
    if (!c.process.startDetached(splash, {}, WindowShow::Minimised))
        c.log.warning("Splash program could not be started: " + splash);

    // The menu stays up while the splash program comes up.
    for (int pass = 0; pass < SPLASH_PASSES; ++pass) {
        clock.sleepMs(SPLASH_PASS_MS);
        m_view.showMenu();
        clock.processEvents();
    }

    // The splash screen and its sound over a black backdrop.
    m_view.showBackdrop();
    clock.processEvents();
    m_view.showSplash();
    clock.processEvents();
    m_view.hideBackdrop();
    clock.processEvents();
    play(c, "Splash.wav", false);
    clock.processEvents();
    clock.sleepMs(SPLASH_SOUND_MS);
    m_view.unloadSplash();
    clock.processEvents();

    // The campaign office loads unseen.
    m_neighbours.LoadCampaignOffice();
    clock.processEvents();
    if (m_exited) return;

    // The opening movie when videos are on and the add-on is loaded; otherwise the menu and its music.
    if (s.GVideosOn && s.GQEL3Loaded) {
        playOpeningMovie();
        return;
    }
    m_view.putPlayerAway();
    m_view.setPicture2Visible(false);
    m_view.setMainPictureVisible(true);
    s.GMenuMusicTrack = 1;
    play(c, "MenuMusic.wav", true);
    m_view.setPointer(MenuPointer::NoDrop);
}

void MenuStartup::playOpeningMovie() {
    AppContext& c = m_context;
    Clock& clock = c.clock;
    clock.sleepMs(500);
    clock.processEvents();
    clock.processEvents();
    // A key still held from the splash must not skip the film.
    waitForSkipKeysReleased(c);

    const std::filesystem::path movie = WinPath::native(c.state.GCampaignDataDir + std::string(OPENING_MOVIE));
    // A player that cannot be made on this machine leaves the film as unseen
    // as a missing file does.
    if (!WinPath::isFile(movie) || !m_view.player().setUrl(movie)) {
        c.log.write("!!Opening Movie Does Not Exist!!");
    } else {
        m_view.setPlayerVisible(true);
        clock.processEvents();
        clock.sleepMs(1500);
        c.state.GVideoRetries = 0;
        watchVideo(c, m_view.player(), OPENING_MOVIE_WATCH);
    }
    showMenuWithMusic();
}

void MenuStartup::showMenuWithMusic() {
    m_view.putPlayerAway();
    m_context.clock.processEvents();
    m_view.setPicture2Visible(false);
    m_context.state.GMenuMusicTrack = 1;
    play(m_context, "MenuMusic.wav", true);
    m_view.setMainPictureVisible(true);
    m_view.setPointer(MenuPointer::NoDrop);
}

std::optional<ScaleFactors> MenuStartup::Form_Resize(int keptWidth, int keptHeight, int width, int height) {
    SharedState& s = m_context.state;
    if (!s.GResizeArmed) {
        s.GResizeArmed = true;
        return std::nullopt;
    }
    if (keptWidth <= 0 || keptHeight <= 0) return std::nullopt;
    s.GStretchForm = false;
    return ScaleFactors{static_cast<float>(width) / static_cast<float>(keptWidth),
                        static_cast<float>(height) / static_cast<float>(keptHeight)};
}

void MenuStartup::Exits_Click() {
    if (m_exited) return;
    m_exited = true;
    AppContext& c = m_context;
    SharedState& s = c.state;
    auto attempt = [](auto&& step) {
        try {
            step();
        } catch (...) {
            // Leaving goes on whatever a step raised.
        }
    };
    attempt([&] {
        play(c, "button1.wav", false);
        c.clock.sleepMs(LEAVE_CLICK_MS);
    });
    attempt([&] { m_view.putPlayerAway(); });
    attempt([&] {
        if (!s.GStartupFailed) {
            c.log.write("--QEL: Exit normally");
            return;
        }
        const char* notice = "QELMan: A fatal non recoverable error has occured starting up QEL - it is recommended "
                             "that you un-install and re-install QEL!";
        c.log.error(notice);
        c.ui.messageBox(notice, BoxButtons::Ok, BoxIcon::Critical);
    });
    attempt([&] {
        if (s.GStartupFailed || s.GInstallFailed) keepStartupFailureLog();
    });
    attempt([&] { c.log.close(); });
    // Every wait still on the stack for a dialog answer ends, taking its No branch.
    s.GResponseNo = true;
    s.GResponseYes = true;
    c.clock.setLeaving(true);
    attempt([&] { m_view.setPicture1Visible(false); });
    attempt([&] { m_neighbours.FileClean(); });
    attempt([&] { m_neighbours.UnloadWorkshops(); });
    attempt([&] { m_view.unloadAllScreens(); });
    m_view.endProgram();
}

} // namespace qel
