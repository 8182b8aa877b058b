/*
 * Drives MenuStartup through its load, resize and exit on fakes, and checks the order of calls,
 * the log, the sounds and the fake clock. The view and the neighbours write into one shared
 * journal, so calls to both can be compared as a single sequence. A test first sets state,
 * settings and hooks, then runs the load or the exit, then reads the results. Hooks in onCall do
 * the work a neighbour would do at that point, such as opening the log or reporting a failure.
 * Tests that loop over a table build a new context for each row, so no state or setting carries
 * over.
 */
#include "menu_fakes.h"

#include "shell/startup_sequence.h"
#include "support/same_path.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

using namespace test;

// A start-up on fakes: the Workshops set-up opens the log in a temporary
// install, as the real one does at the end of its work.
struct StartupFixture : ::testing::Test {
    MediaTestContext t;
    TempDir dir;
    // Shared by view and neighbours, which take it in their initialisers, so it has to be declared
    // before both.
    Journal journal;
    RecordingMenuView view{journal};
    RecordingNeighbours neighbours{journal};
    FakeInstanceLock lock;
    // Takes the four fakes by the names declared above. Members are constructed in the order of
    // declaration, so this one must stay last.
    MenuStartup startup{t.media, view, neighbours, lock};

    StartupFixture() {
        // The folder carries its own closing backslash, also where the temporary path itself uses
        // forward slashes.
        t.state.GCampaignDataDir = dir.path().string() + "\\";
        // With films off a plain load has no movie wait and no movie line in the log; the movie
        // tests turn them on.
        t.state.GVideosOn = false;
        // The log opens only when the load reaches Initialize_Manager, so a test that stops
        // earlier gets no file from here. A test may replace this hook, and then it has to open
        // the log itself if it needs one.
        neighbours.onCall["Initialize_Manager"] = [this] { t.log.open(dir.path() / "QELLog.txt"); };
    }

    // Closes the log before reading so that the whole text is in the file. Call it after the steps
    // under test, not between them.
    std::vector<std::string> logLines() {
        t.log.close();
        return splitCrlfLines(dir.read("QELLog.txt"));
    }
    void load() {
        startup.Form_Initialize();
        startup.Form_Load();
    }
};

// The journal is compared whole, so a step that is added, dropped or moved in the load fails here.
// Films are off, which is why no movie step appears between the splash and the campaign office.
TEST_F(StartupFixture, ANormalLoadRunsItsStepsInOrderAndEndsWithTheMusic) {
    t.state.GMenuMusic = true;
    load();
    EXPECT_EQ(journal, (Journal{"scaleToDisplay", "loadBackdrop", "MainPicture hidden", "Picture2 shown",
                                "Initialize_Manager", "showBackdrop", "showBackdrop", "showSplash", "hideBackdrop",
                                "unloadSplash", "LoadCampaignOffice", "putPlayerAway", "Picture2 hidden",
                                "MainPicture shown"}));
    EXPECT_EQ(view.pointer, MenuPointer::NoDrop);
    EXPECT_EQ(t.state.GMenuMusicTrack, 1);
    EXPECT_TRUE(t.state.GPageClosed);
    EXPECT_EQ(t.sound.playedNames(), (std::vector<std::string>{"Splash.wav", "MenuMusic.wav"}));
    // The splash program starts minimised from the program's folder; the
    // splash show takes 28 x 200 ms and the splash picture 3.8 s, on the fake clock.
    ASSERT_EQ(t.process.started.size(), 1u);
    EXPECT_PRED2(test::samePath, t.process.started[0].program, "/opt/qel/QelSplash.exe");
    EXPECT_EQ(t.process.started[0].show, WindowShow::Minimised);
    // 28 x 200 = 5600 ms plus 3800 ms gives 9400 ms. The exact match also shows that a load
    // without the movie waits for nothing else.
    EXPECT_EQ(t.clock.elapsedMs(), 28 * 200 + 3800);
    EXPECT_EQ(view.menuShows, 29);
    EXPECT_FALSE(startup.hasExited());
}

// The option silences the music but does not stop the track number from being set to 1.
TEST_F(StartupFixture, TheMenuMusicStaysOffWithTheOption) {
    t.state.GMenuMusic = false;
    load();
    EXPECT_EQ(t.sound.playedNames(), (std::vector<std::string>{"Splash.wav"}));
    EXPECT_EQ(t.state.GMenuMusicTrack, 1);
}

TEST_F(StartupFixture, ReadsTheAspectOptionsBeforeScaling) {
    struct Case {
        const char* aspect43;
        const char* aspect1610;
        bool expected;
    };
    // A null entry is left unstored. The result follows Aspect1610 alone: with both options True
    // it is true, and with neither stored it is false.
    for (const Case& c : {Case{nullptr, nullptr, false}, Case{"True", "False", false}, Case{"False", "True", true},
                          Case{"True", "True", true}}) {
        MediaTestContext fresh;
        Journal j;
        RecordingMenuView v{j};
        RecordingNeighbours n{j};
        FakeInstanceLock l;
        l.otherCopyRunning = true;  // stop right after the scaling
        if (c.aspect43) fresh.settings.set("QELManager", "Settings", "Aspect43", c.aspect43);
        if (c.aspect1610) fresh.settings.set("QELManager", "Settings", "Aspect1610", c.aspect1610);
        MenuStartup s{fresh.media, v, n, l};
        // Form_Load reads the options by itself, so Form_Initialize is not needed first.
        s.Form_Load();
        EXPECT_EQ(fresh.state.GAspect1610, c.expected) << (c.aspect43 ? c.aspect43 : "-") << "/"
                                                       << (c.aspect1610 ? c.aspect1610 : "-");
    }
}

TEST_F(StartupFixture, ASecondCopySaysSoAndEndsWithoutTouchingAnything) {
    lock.otherCopyRunning = true;
    load();
    EXPECT_EQ(t.ui.texts("message"), (std::vector<std::string>{"Qelvane is already running!"}));
    EXPECT_EQ(journal.back(), "endProgram");
    // No log, no set-up, no exit: the first copy's files and settings stay as they are.
    for (const char* never : {"Initialize_Manager", "Install_QEL", "UnloadWorkshops", "FileClean", "unloadAllScreens"})
        EXPECT_EQ(std::count(journal.begin(), journal.end(), never), 0) << never;
    // The fixture's Initialize_Manager hook would have created this file, so its absence confirms
    // that the set-up was not reached.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "QELLog.txt"));
    EXPECT_TRUE(t.process.started.empty());
    EXPECT_TRUE(startup.hasExited());
}

TEST_F(StartupFixture, TheFirstTimeInstallationRunsOnlyWhenInstalledButNotLoaded) {
    struct Case {
        const char* loaded;
        const char* installed;
        bool runs;
    };
    // A value that is not stored counts as False: null/True installs just as False/True does,
    // while null/null does not. Installed must be True and loaded must not be.
    for (const Case& c : {Case{nullptr, "True", true}, Case{"False", "True", true}, Case{"True", "True", false},
                          Case{nullptr, nullptr, false}, Case{"True", nullptr, false}}) {
        MediaTestContext fresh;
        Journal j;
        RecordingMenuView v{j};
        RecordingNeighbours n{j};
        FakeInstanceLock l;
        if (c.loaded) fresh.settings.set("QELManager", "Settings", "GQEL3Loaded", c.loaded);
        if (c.installed) fresh.settings.set("QELManager", "Settings", "GQEL3Installed", c.installed);
        MenuStartup s{fresh.media, v, n, l};
        s.Form_Load();
        // Keeps just these two journal entries, so the comparison checks both whether the
        // installation ran and that it came before the set-up.
        auto calls = only(j, {"Install_QEL", "Initialize_Manager"});
        const Journal expected = c.runs ? Journal{"Install_QEL", "Initialize_Manager"} : Journal{"Initialize_Manager"};
        EXPECT_EQ(calls, expected)
            << (c.loaded ? c.loaded : "-") << "/" << (c.installed ? c.installed : "-");
    }
}

TEST_F(StartupFixture, AFailedInstallationShowsItsMessageAndLeaves) {
    t.settings.set("QELManager", "Settings", "GQEL3Installed", "True");
    // The installation reports failure through this flag and not by throwing, so the load has to
    // look at it after the call returns.
    neighbours.onCall["Install_QEL"] = [this] { t.state.GInstallFailed = true; };
    load();
    ASSERT_EQ(t.ui.texts("messageBox").size(), 1u);
    // rfind with position 0 can match only at the very start, so this is a "starts with" check;
    // the leading blank belongs to the message.
    EXPECT_EQ(t.ui.texts("messageBox")[0].rfind(" Error Installing QEL initialisation files:", 0), 0u);
    // Initialize_Manager is in the filter but not in the expected list, which proves that the
    // set-up was skipped after the failed installation.
    EXPECT_EQ(only(journal, {"Initialize_Manager", "FileClean", "UnloadWorkshops", "unloadAllScreens", "endProgram"}),
              (Journal{"FileClean", "UnloadWorkshops", "unloadAllScreens", "endProgram"}));
    EXPECT_TRUE(t.process.started.empty());
}

TEST_F(StartupFixture, AFatalSetUpErrorStopsTheLoadAfterItsOwnExit) {
    // Replaces the fixture's hook, so no log is opened here. The flag must be set before
    // exitsClick(), because the exit reads it to choose between the fatal notice and the normal
    // exit line. The exit then runs inside Form_Load, which still has to notice on return that it
    // must stop.
    neighbours.onCall["Initialize_Manager"] = [this] {
        t.state.GStartupFailed = true;
        neighbours.exitsClick();
    };
    load();
    // Exits_Click, called by the set-up, shows the fatal notice instead of an exit line.
    EXPECT_EQ(t.ui.texts("messageBox"),
              (std::vector<std::string>{"QELMan: A fatal non recoverable error has occured starting up QEL - it is "
                                        "recommended that you un-install and re-install QEL!"}));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "showSplash"), 0);
    // The exit has already run inside the set-up; the load that returns from it must not leave a
    // second time.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "endProgram"), 1);
    EXPECT_TRUE(t.process.started.empty());
}

TEST_F(StartupFixture, AnyOtherLoadErrorIsFatalAndLeaves) {
    // Scaling is the first step in the journal of a normal load, so this failure comes before the
    // set-up and the log.
    view.failScaling = true;
    load();
    EXPECT_TRUE(t.state.GStartupFailed);
    auto boxes = t.ui.texts("messageBox");
    // The load shows its own error first; the exit that follows finds GStartupFailed set and adds
    // the fatal notice, which makes two.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "QELMan: Fatal Error Loading Menu! QEL will now exit! - Try un-installing and re-installing QEL!");
    EXPECT_EQ(journal.back(), "endProgram");
}

TEST_F(StartupFixture, ASplashProgramThatDoesNotStartIsOnlyAWarning) {
    t.process.startSucceeds = false;
    load();
    EXPECT_FALSE(t.state.GStartupFailed);
    EXPECT_EQ(journal.back(), "MainPicture shown");
    auto lines = logLines();
    ASSERT_FALSE(lines.empty());
    const std::string warning = "??Splash program could not be started: ";
    // Must be an ASSERT: a line shorter than the prefix fails here, whereas substr(warning.size())
    // below would throw on it. The path is split off so that samePath can compare it instead of
    // plain text.
    ASSERT_EQ(lines[0].substr(0, warning.size()), warning);
    EXPECT_PRED2(test::samePath, lines[0].substr(warning.size()), "/opt/qel/QelSplash.exe");
}

// The opening movie: how each way of ending it leaves the log and the menu.
struct MovieCase {
    // Becomes part of the test name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    bool fileExists;
    std::vector<int> openStates;
    std::vector<int> playStates;
    bool pressSpace;
    std::string logLine;  // empty: none
    // Calls to stop() on the player. A film that ends by itself or fails to open expects 0; one
    // skipped with a key expects 1.
    int stops;
    // Last and with a default, so that the rows which do have a player can leave it out.
    bool playerCanBeMade = true;
};

// Each row runs as a separate test with a new fixture, so the clock, log and player start afresh.
struct OpeningMovie : StartupFixture, ::testing::WithParamInterface<MovieCase> {};

TEST_P(OpeningMovie, EndsWithTheMenuAndItsMusic) {
    const MovieCase& c = GetParam();
    t.state.GVideosOn = true;
    t.state.GMenuMusic = true;
    // Without this stored value the load skips the movie even when videos are on.
    t.settings.set("QELManager", "Settings", "GQEL3Loaded", "True");
    if (c.fileExists) dir.write("Videos/qel-movie.wmv", "film");
    view.videoPlayer.openStates = c.openStates;
    view.videoPlayer.playStates = c.playStates;
    view.videoPlayer.creatable = c.playerCanBeMade;
    // The key must go down after the film has its URL. Pressed earlier it would count as held from
    // before the film and would not skip it until released and pressed again.
    if (c.pressSpace) {
        // Pressed once the film has started.
        t.clock.onProcessEvents = [&] {
            if (!view.videoPlayer.urls.empty()) t.keys.press(Key::Space);
        };
    }
    load();
    auto lines = logLines();
    // GoogleTest evaluates the streamed part only when the check fails, so front() is never called
    // on an empty list.
    if (c.logLine.empty())
        EXPECT_TRUE(lines.empty()) << lines.front();
    else
        EXPECT_EQ(lines, (std::vector<std::string>{c.logLine}));
    // The player gets a URL only if the file exists and a player can be made; in the other rows
    // the film is never handed over.
    EXPECT_EQ(view.videoPlayer.urls.size(), c.fileExists && c.playerCanBeMade ? 1u : 0u);
    EXPECT_EQ(view.videoPlayer.stops, c.stops);
    // The player is closed on every ending, even when no film was opened.
    EXPECT_GE(view.videoPlayer.closes, 1);
    // The music has to follow each ending, including a missing film and one that never opens.
    EXPECT_EQ(t.sound.playedNames().back(), "MenuMusic.wav");
    EXPECT_EQ(journal.back(), "MainPicture shown");
    EXPECT_EQ(view.pointer, MenuPointer::NoDrop);
    EXPECT_FALSE(startup.hasExited());
    EXPECT_FALSE(t.state.GStartupFailed);
}

// The number that closes each opening error is the open state the wait ended on: 0 for NeverOpens
// and 12 for StaysOpening. Rows that play or are skipped expect an empty log.
INSTANTIATE_TEST_SUITE_P(
    Endings, OpeningMovie,
    ::testing::Values(
        MovieCase{"Missing", false, {}, {}, false, "!!Opening Movie Does Not Exist!!", 0},
        // No media back end can make a player: the film is as good as missing.
        MovieCase{"NoPlayerCanBeMade", true, {13}, {3}, false, "!!Opening Movie Does Not Exist!!", 0, false},
        MovieCase{"PlaysToTheEnd", true, {13}, {3, 3, 3, 8}, false, "", 0},
        MovieCase{"SkippedWithSpace", true, {13}, {3}, true, "", 1},
        MovieCase{"NeverOpens", true, {0}, {}, false,
                  "!!Error Opening Main Opening Movie! State after: 300ms x 50: 0", 0},
        MovieCase{"StaysOpening", true, {12}, {}, false,
                  "!!Error Opening Main Opening Movie! State after: 100ms x 100: 12", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupFixture, AHeldSpaceBarDoesNotSkipTheMovieUntilReleased) {
    t.state.GVideosOn = true;
    t.settings.set("QELManager", "Settings", "GQEL3Loaded", "True");
    dir.write("Videos/qel-movie.wmv", "film");
    view.videoPlayer.openStates = {13};
    view.videoPlayer.playStates = {3, 3, 8};
    t.keys.press(Key::Space);  // held since the splash
    int rounds = 0;
    // The key stays down for 44 rounds of event handling and comes up in the 45th. If the old
    // press still counted, the film would be stopped once, as in the SkippedWithSpace row.
    t.clock.onProcessEvents = [&] {
        if (++rounds == 45) t.keys.release(Key::Space);
    };
    load();
    EXPECT_EQ(view.videoPlayer.urls.size(), 1u);
    EXPECT_EQ(view.videoPlayer.stops, 0);  // it played to its end
}

TEST_F(StartupFixture, NoMovieWithoutVideosOrBeforeTheAddOnIsLoaded) {
    for (bool videos : {false, true}) {
        MediaTestContext fresh;
        Journal j;
        RecordingMenuView v{j};
        RecordingNeighbours n{j};
        FakeInstanceLock l;
        fresh.state.GVideosOn = videos;
        fresh.state.GCampaignDataDir = dir.path().string() + "\\";
        // The film is put in place so that a missing file cannot be the reason why no URL is set.
        dir.write("Videos/qel-movie.wmv", "film");
        MenuStartup s{fresh.media, v, n, l};
        s.Form_Load();  // GQEL3Loaded is not stored
        EXPECT_TRUE(v.videoPlayer.urls.empty());
        // Shows that the load went on past the point of the movie.
        EXPECT_EQ(fresh.state.GMenuMusicTrack, 1);
    }
}

TEST_F(StartupFixture, TheFirstResizeAfterTheLoadIsIgnored) {
    t.state.GResizeArmed = false;
    // With GResizeArmed false the first call returns no factors; it only makes the next one count.
    EXPECT_FALSE(startup.Form_Resize(1024, 788, 1024, 788));
    // The arguments are the old width and height, then the new ones: 1280 / 1024 = 1.25 and 985 /
    // 788 = 1.25.
    auto factors = startup.Form_Resize(1024, 788, 1280, 985);
    ASSERT_TRUE(factors);
    EXPECT_FLOAT_EQ(factors->x, 1.25f);
    EXPECT_FLOAT_EQ(factors->y, 1.25f);
    EXPECT_FALSE(t.state.GStretchForm);
}

// GStartupFailed is clear after a good load, which is what selects the normal exit line.
TEST_F(StartupFixture, LeaveWritesTheExitLineLastAndTakesDownEverything) {
    load();
    // Both answers are cleared first, so finding them true afterwards proves that the exit set
    // them.
    t.state.GResponseYes = t.state.GResponseNo = false;
    // Drops the entries of the load, so the comparison below covers the exit alone.
    journal.clear();
    startup.Exits_Click();
    auto lines = logLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "--QEL: Exit normally");
    EXPECT_FALSE(t.log.isOpen());
    EXPECT_TRUE(t.state.GResponseYes);
    EXPECT_TRUE(t.state.GResponseNo);
    // Waits that are still running watch this flag; a film watch, for one, ends as soon as it is
    // set.
    EXPECT_TRUE(t.clock.isLeaving());
    EXPECT_FALSE(view.picture1);
    EXPECT_EQ(journal, (Journal{"putPlayerAway", "FileClean", "UnloadWorkshops", "unloadAllScreens", "endProgram"}));
    EXPECT_EQ(t.sound.playedNames().back(), "button1.wav");  // even with the music option on
    // A second "Leave" finds nothing left to do.
    startup.Exits_Click();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "endProgram"), 1);
}

TEST_F(StartupFixture, LeaveAfterAFailedStartShowsTheFatalNoticeInsteadOfTheExitLine) {
    // No load runs in this test, so the fixture's hook never opens the log and it has to be opened
    // here.
    t.log.open(dir.path() / "QELLog.txt");
    t.log.write("Startup begins");
    t.state.GStartupFailed = true;
    startup.Exits_Click();
    // The notice goes to the log as an error as well as into a message box, and no "Exit normally"
    // line follows it.
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Startup begins",
                                                    "!!QELMan: A fatal non recoverable error has occured starting up "
                                                    "QEL - it is recommended that you un-install and re-install QEL!"}));
    EXPECT_EQ(t.ui.texts("messageBox").size(), 1u);
    EXPECT_EQ(journal.back(), "endProgram");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "unloadAllScreens"), 1);
}

// A start-up that fails before it opens the log still leaves one: where the
// log belongs when its folder is known, beside the settings otherwise.
TEST_F(StartupFixture, AStartThatFailsBeforeTheLogIsOpenStillLeavesOne) {
    struct Case {
        const char* name;
        bool campaignFolderKnown;
        const char* logFile;  // relative to the test folder
    } cases[] = {
        {"campaign folder known", true, "QELLog.txt"},
        {"no campaign folder yet", false, "config/QELLog.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MediaTestContext fresh;
        Journal j;
        RecordingMenuView v{j};
        RecordingNeighbours n{j};
        FakeInstanceLock l;
        MenuStartup s{fresh.media, v, n, l};
        TempDir folder;
        std::filesystem::create_directory(folder.path() / "config");
        // Used when the campaign folder is still unknown at the time the log has to be written.
        fresh.log.setFallbackFile(folder.path() / "config" / "QELLog.txt");
        fresh.settings.setLoadProblem("The settings file could not be read whole");
        // Both messages are logged while no log file is open, so they have to be kept and written
        // later in the same order. The folder is set, or left unset, before the exit, because that
        // decides which file receives them.
        n.onCall["Initialize_Manager"] = [&] {
            if (c.campaignFolderKnown) fresh.state.GCampaignDataDir = folder.path().string() + "\\";
            fresh.log.warning("Settings: The settings file could not be read whole");
            fresh.log.error("QELMan: Fatal Error setting up system paths...");
            fresh.state.GStartupFailed = true;
            n.exitsClick();
        };
        s.Form_Initialize();
        s.Form_Load();
        // The log must be closed before it is read, and before folder goes out of scope, which
        // happens ahead of fresh.
        fresh.log.close();
        auto lines = splitCrlfLines(folder.read(c.logFile));
        // Four lines: the start line, the kept warning, the kept error and the fatal notice from
        // the exit.
        ASSERT_EQ(lines.size(), 4u);
        // Only the fixed beginning of the start line is compared.
        EXPECT_EQ(lines[0].rfind("--QEL Runtime Log Started ", 0), 0u);
        EXPECT_EQ(lines[1], "??Settings: The settings file could not be read whole");
        EXPECT_EQ(lines[2], "!!QELMan: Fatal Error setting up system paths...");
        EXPECT_EQ(lines[3].rfind("!!QELMan: A fatal non recoverable error", 0), 0u);
        // A failed start-up shows its fatal boxes, not the settings page.
        EXPECT_TRUE(fresh.ui.texts("message").empty());
    }
}

// The problem is noted while the settings are read but shown only when a load succeeds; after a
// failed start-up the fatal boxes take its place.
TEST_F(StartupFixture, ADamagedSettingsFileIsReportedOnceTheMenuIsUp) {
    t.settings.setLoadProblem("The settings file could not be read whole; a copy was kept.");
    load();
    EXPECT_EQ(t.ui.texts("message"), (std::vector<std::string>{"The settings file could not be read whole; a copy was kept."}));
    EXPECT_EQ(journal.back(), "MainPicture shown");  // after the menu and its music
}

} // namespace
} // namespace qel
