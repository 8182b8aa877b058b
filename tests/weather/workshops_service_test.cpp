/*
 * Starts WorkshopsService on a small install in a temporary folder and checks what the start
 * leaves behind: shared state, stored settings, log, message boxes and exit calls. Install builds
 * healthy folders and registry values but starts nothing, so a test first changes what it needs,
 * then calls run() and reads the results. Tests that go through a table of faults build a new
 * Install per case, which keeps the boxes and exit count of one start out of the next. The inotify
 * test instead starts three services over one settings file on disk, and the last test resets the
 * options after a start.
 */
#include "weather/workshops_service.h"

#include "weather/workshops_controls.h"

#include "platform/ini_settings_store.h"
#include "platform/registry.h"
#include "shell/patch_settings.h"
#include "support/posix_only.h"
#include "support/same_path.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>
#include <utility>

#ifndef _WIN32
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace qel {
namespace {

using namespace test;
using C = OptionControl;

constexpr const char* GOOD_INI = "0\r\n0\r\n0\r\n2000\r\n3\r\n5\r\n8\r\n0\r\n0\r\n5\r\n8\r\n300\r\n600\r\n";
constexpr const char* SHELL_FOLDERS = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr const char* QEL_KEY = "Software\\Vorn Software\\Qelvane";

// A demo-like install in a temporary folder: Games/Ostrevel Qelvane with
// CFS3.exe and the start-up file, and an AppData folder, both in the registry.
struct Install {
    // Must stay declared before service, which is built from t.context; members are built in the
    // order of their declaration.
    TestContext t;
    TempDir dir;
    WorkshopsService service{t.context};
    int exits = 0;
    std::string root;

    // Leaves the service unstarted, so a test can still damage files, registry or settings before
    // run().
    Install() {
        root = (dir.path() / "Games" / "Ostrevel Qelvane").string();
        dir.write("Games/Ostrevel Qelvane/CFS3.exe", "MZ");
        dir.write("Games/Ostrevel Qelvane/Campaigns/CampaignData/QELINI.txt", GOOD_INI);
        std::filesystem::create_directories(dir.path() / "AppData");
        // The start needs both registry values. A test that assigns a new IniRegistry drops the
        // two together and must put back the one it wants to keep.
        t.registry.setString(RegistryHive::CurrentUser, QEL_KEY, "QELPath", root);
        t.registry.setString(RegistryHive::CurrentUser, SHELL_FOLDERS, "AppData", (dir.path() / "AppData").string());
    }
    void run() {
        // A fatal start is seen as a call of this callback. Counting the calls lets a test check
        // that it came once and not merely that it came.
        service.Initialize_Manager([this] { ++exits; });
        // Closed here so that logText() reads a finished file, and so that a start that failed
        // early ends in the same way as a good one.
        t.log.close();
    }
    std::string logText() const { return dir.read("Games/Ostrevel Qelvane/Campaigns/CampaignData/QELLog.txt"); }
    // Texts of the message boxes in the order shown; the tests index into this list to tell the
    // first box from the second.
    std::vector<std::string> boxes() const { return t.ui.texts("messageBox"); }
};

// Inherits Install so that a test uses its members directly, while the table tests can still
// create further Install objects of their own.
struct InitializeFixture : ::testing::Test, Install {};

TEST_F(InitializeFixture, ANormalStartFindsTheFoldersAndWritesTheLogsFirstLines) {
    // An old log is put in place first to show that a start replaces the file instead of adding to
    // it.
    dir.write("Games/Ostrevel Qelvane/Campaigns/CampaignData/QELLog.txt", "old log\r\n");
    run();
    const SharedState& s = t.state;
    EXPECT_EQ(exits, 0);
    EXPECT_FALSE(s.GStartupFailed);
    EXPECT_FALSE(s.GInitialising);
    EXPECT_TRUE(boxes().empty());
    // The paths in the shared state are joined with backslashes on either platform, even where
    // root itself has forward slashes. The Patch keys and the log further down use sep instead, so
    // the two sets of expectations differ outside Windows.
    EXPECT_EQ(s.GInstallDir, root + "\\");
    EXPECT_EQ(s.GFileToPatch, root + "\\CFS3.exe");
    EXPECT_EQ(s.GMPExePath, root + "\\CFS3MP.exe");
    EXPECT_EQ(s.GCampaignDataDir, root + "\\Campaigns\\CampaignData\\");
    EXPECT_EQ(s.GUserDataDir, (dir.path() / "AppData").string() + "\\Microsoft\\Ostrevel Qelvane");
    // This folder lies beside the install folder, not in it: the expectation starts from Games,
    // one level above root.
    EXPECT_EQ(s.GScenerySourceDir, (dir.path() / "Games").string() + "\\ZU1Rezirav");
    EXPECT_EQ(service.AssetsPath, root + "\\assets");
    EXPECT_EQ(s.GKeyBase.size(), 21u);
    EXPECT_TRUE(s.GCampaignEntry);
    EXPECT_EQ(s.GFirstWaypointType, "takeoff");
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "Games/Ostrevel Qelvane/CFS3MP.exe"));
    // The start-up file's values, and the air activity of the chosen "Light".
    EXPECT_EQ(s.GPromotionThreshold, 2000);
    // The first of the three levels in GOOD_INI (3, 5, 8), since the light choice is the one in
    // force on a first start.
    EXPECT_EQ(s.GFlightDensity, 3);
    EXPECT_EQ(s.GAirActivityOption, 5);
    EXPECT_DOUBLE_EQ(s.GHomeCircuitSize, 0.08);

    // The Patch keys of the start-up, in the store and in the copy; the paths
    // written keep the one separator their folder starts with ("\\" on Windows).
    const std::string sep = test::separatorOf(root);
    EXPECT_EQ(t.settings.get("QELManager", "Patch", "fileToPatch", ""), root + sep + "CFS3.exe");
    EXPECT_EQ(t.settings.get("QELManager", "Patch", "gunRangeValue", ""), "300");
    EXPECT_EQ(t.settings.get("QELManager", "Patch", "gunRangeA2SValue", ""), "600");
    EXPECT_EQ(s.patchValues.fileToPatch, root + sep + "CFS3.exe");
    EXPECT_EQ(t.settings.get("QELManager", "Settings", "CFS3Path", ""), root);

    const std::string log = logText();
    EXPECT_EQ(log.find("old log"), std::string::npos);
    // rfind with position 0 can match only at the very start, so this pins the first lines of the
    // log, whereas the loop below accepts its lines at any place.
    EXPECT_EQ(log.rfind("--QEL Runtime Log Started 09/04/1917 06:00:00\r\nStartup begins: Settings Read... \r\n"
                        "CFS3 Path read... " + root + sep + "\r\n",
                        0),
              0u)
        << log;
    // The plain literals are wrapped in std::string because the elements of a braced list in a
    // range-for must all have one type, and the concatenated ones are already strings.
    for (const std::string& line :
         {"MP executable file Created! " + root + sep + "CFS3MP.exe\r\n", std::string("Window adjusted... \r\n"),
          std::string("First Layer Variables all set... \r\nINI File read... \r\nSecond Layer Variables all set... \r\n"
                      "Main Summary...... Critical Paths:\r\n"),
          "--File To Patch: " + root + sep + "CFS3.exe\r\n", "--Assets Path: " + root + sep + "assets\r\n",
          "--Campaign Path: " + root + sep + "Campaigns" + sep + "CampaignData" + sep + "\r\n",
          "--App Data Path: " + (dir.path() / "AppData").string() + sep + "Microsoft" + sep + "Ostrevel Qelvane\r\n"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    // 21 is the length of the expected text: 19 visible characters plus CR and LF. The comparison
    // therefore also proves that nothing was logged after it.
    EXPECT_EQ(log.substr(log.size() - 21), "Startup Complete!!!\r\n");
}

TEST_F(InitializeFixture, AnExistingMultiplayerCopyIsKept) {
    // The content differs from the "MZ" of CFS3.exe, so a copy made over the existing file would
    // show.
    dir.write("Games/Ostrevel Qelvane/CFS3MP.exe", "mine");
    run();
    EXPECT_EQ(dir.read("Games/Ostrevel Qelvane/CFS3MP.exe"), "mine");
    EXPECT_NE(service.StartupSummary.find("MP executable file exists! "), std::string::npos);
    EXPECT_FALSE(t.state.GMPExeError);
}

TEST_F(InitializeFixture, FolderFaultsEndTheStartUpWithTheTwoSystemPathsMessages) {
    struct Case {
        const char* name;
        // Runs after the constructor has built a healthy install and before run(), so each case
        // states only what it breaks.
        std::function<void(Install&)> arrange;
        const char* summaryHas;
    };
    for (const Case& c : {
             Case{"install root without Ostrevel Qelvane",
                  [](Install& f) {
                      // The folder does hold a CFS3.exe, which leaves the folder's name as the
                      // fault. Without it the multiplayer copy would have no source, and a copy
                      // error could add a box to the two expected.
                      f.dir.write("Games/Other/CFS3.exe", "MZ");
                      f.t.registry.setString(RegistryHive::CurrentUser, QEL_KEY, "QELPath",
                                             (f.dir.path() / "Games" / "Other").string());
                  },
                  "Application Data Path set... "},
             Case{"no AppData value",
                  [](Install& f) {
                      // A new registry removes the AppData value along with the install path, so
                      // the path is written again and only AppData is missing.
                      f.t.registry = IniRegistry();
                      f.t.registry.setString(RegistryHive::CurrentUser, QEL_KEY, "QELPath", f.root);
                  },
                  "Application Data Path missing"},
             Case{"install root that climbs out of Ostrevel Qelvane",
                  [](Install& f) {
                      f.dir.write("Games/Other/CFS3.exe", "MZ");
                      // The text of this path contains "Ostrevel Qelvane" but it leads to
                      // Games/Other. A plain search for the name would accept it; the start has to
                      // resolve the path first.
                      f.t.registry.setString(RegistryHive::CurrentUser, QEL_KEY, "QELPath", f.root + "/../Other");
                  },
                  "CFS3 Path read... "},
         }) {
        SCOPED_TRACE(c.name);
        Install f;
        c.arrange(f);
        f.run();
        EXPECT_TRUE(f.t.state.GStartupFailed);
        EXPECT_EQ(f.exits, 1);
        auto b = f.boxes();
        ASSERT_EQ(b.size(), 2u);
        EXPECT_EQ(b[0].rfind("QELMan: Fatal Error setting up system paths...QEL will now exit... CFS3Path: ", 0), 0u);
        EXPECT_NE(b[0].find("\r\nApplicationData Path: "), std::string::npos);
        // The second box is the startup summary word for word, so the user sees which steps had
        // been reached when the paths failed.
        EXPECT_EQ(b[1], f.service.StartupSummary);
        EXPECT_NE(b[1].find(c.summaryHas), std::string::npos) << b[1];
        // The paths fail before a log is opened there, which is why the boxes have to carry the
        // whole report.
        EXPECT_FALSE(std::filesystem::exists(f.dir.path() / "Games/Ostrevel Qelvane/Campaigns/CampaignData/QELLog.txt"));
    }
}

// One bad value must not block every start: it takes its default, says so in
// the log, and the save replaces it.
TEST_F(InitializeFixture, AFieldOfViewThatIsNotANumberTakesItsDefault) {
    ASSERT_TRUE(t.settings.set("QELManager", "Settings", "FOVHoriz", "abc"));
    run();
    EXPECT_FALSE(t.state.GStartupFailed);
    EXPECT_TRUE(boxes().empty());
    EXPECT_DOUBLE_EQ(t.state.GFovHoriz, 23.0);
    // The default is written back as well as used: the stored "abc" is gone after one start, so
    // the next one has nothing to complain about.
    EXPECT_EQ(t.settings.get("QELManager", "Settings", "FOVHoriz", ""), "23");
    EXPECT_NE(logText().find("\r\n??Settings: Settings\\FOVHoriz holds \"abc\", not a number; using the default \"23\"\r\n"),
              std::string::npos)
        << logText();
}

TEST_F(InitializeFixture, ADamagedSettingsFileIsLoggedOnceTheLogIsOpen) {
    // The problem is known before there is a log to hold it, so the start has to keep it until the
    // log is open and its header written.
    t.settings.setLoadProblem("The settings file could not be read whole; a copy was kept.");
    run();
    const std::string log = logText();
    const size_t header = log.find("--App Data Path: ");
    const size_t problem = log.find("??Settings: The settings file could not be read whole; a copy was kept.\r\n");
    ASSERT_NE(problem, std::string::npos) << log;
    EXPECT_LT(header, problem);
    EXPECT_EQ(log.find("could not be read whole", problem + 40), std::string::npos);  // once
}

#ifndef _WIN32
// Counts the times the settings file was replaced: each save renames a new file over it.
int settingsFileReplacements(int watch) {
    int count = 0;
    // The bytes are read as inotify_event records, so the buffer needs that type's alignment and
    // not that of char.
    alignas(inotify_event) char buffer[4096];
    // The watch is non-blocking: once the queue is empty, read returns -1 and the loop ends. Each
    // call thus drains the queue, and the next call counts only replacements made since.
    for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + n;) {
            auto* event = reinterpret_cast<inotify_event*>(at);
            if (event->len > 0 && std::string_view(event->name) == "settings.ini") ++count;
            // Records vary in length, as the name's bytes follow the fixed part. One read may
            // deliver several, so the step is the fixed size plus event->len.
            at += sizeof(inotify_event) + event->len;
        }
    }
    return count;
}

#endif

TEST_F(InitializeFixture, TheStartUpWritesTheSettingsFileOnce) {
    QEL_POSIX_ONLY("counts the file's replacements with Linux's inotify");
#ifndef _WIN32
    const auto file = dir.path() / "config" / "settings.ini";
    // The folder must exist before it can be watched. The watch is on the folder and not on the
    // file, because a rename puts a different file under the name.
    std::filesystem::create_directories(file.parent_path());
    int watch = ::inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, file.parent_path().c_str(), IN_MOVED_TO), 0);
    // The first start makes the file, the second moves the rebuilt Patch
    // section after the Settings section, and later ones change nothing.
    for (int expected : {1, 1, 0}) {
        SCOPED_TRACE(expected);
        // Store, context and service are new in each round, so the settings reach the next start
        // only through the file; state, registry and log are carried over from the fixture.
        IniSettingsStore store(file);
        AppContext context{t.state, store, t.registry, t.clock, t.random, t.ui, t.keys, t.process, t.silentSound, t.log};
        WorkshopsService service(context);
        service.Initialize_Manager([this] { ++exits; });
        t.log.close();
        ASSERT_FALSE(t.state.GStartupFailed);
        EXPECT_EQ(settingsFileReplacements(watch), expected);
        // Read through a separate store, which proves that the value is in the file and not just
        // in the memory of the store that wrote it.
        EXPECT_EQ(IniSettingsStore(file).get("QELManager", "Patch", "gunRangeValue", ""), "300");
    }
    ::close(watch);
#endif
}

TEST_F(InitializeFixture, AMissingInstallPathFailsTheMultiplayerCopyThenTheStartUp) {
    t.registry = IniRegistry();
    t.registry.setString(RegistryHive::CurrentUser, SHELL_FOLDERS, "AppData", (dir.path() / "AppData").string());
    run();
    auto b = boxes();
    // One box for the failed multiplayer copy and two for the system paths. The copy error alone
    // does not end the start; the path fault after it does, with a single exit call.
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].rfind("Error creating MP executable file for online play", 0), 0u);
    EXPECT_EQ(b[1].rfind("QELMan: Fatal Error setting up system paths", 0), 0u);
    EXPECT_TRUE(t.state.GMPExeError);
    EXPECT_EQ(exits, 1);
}

TEST_F(InitializeFixture, ADamagedStartUpFileNamesItsLineAndTheSummarySoFar) {
    struct Case {
        const char* text;
        const char* where;
    };
    for (const Case& c : {Case{"0\r\n0\r\n0\r\n2000\r\n3\r\n5\r\n8\r\n0\r\n0\r\n5\r\n8\r\n300\r\n", "line 13"},
                          Case{"0\r\n0\r\n0\r\nfour\r\n3\r\n5\r\n8\r\n0\r\n0\r\n5\r\n8\r\n300\r\n600\r\n", "line 4"}}) {
        SCOPED_TRACE(c.where);
        Install f;
        f.dir.write("Games/Ostrevel Qelvane/Campaigns/CampaignData/QELINI.txt", c.text);
        f.run();
        EXPECT_TRUE(f.t.state.GStartupFailed);
        EXPECT_EQ(f.exits, 1);
        auto b = f.boxes();
        ASSERT_EQ(b.size(), 1u);
        EXPECT_EQ(b[0].rfind("QELMan: Fatal Error Reading INI File! QEL will now exit!", 0), 0u);
        EXPECT_NE(b[0].find(std::string("QELINI.txt ") + c.where), std::string::npos) << b[0];
        // 35 is the length of this last summary line with its CR and LF. The file is read after
        // the first layer is set, so the summary must stop exactly there, and it shares the one
        // box with the error.
        EXPECT_EQ(b[0].substr(b[0].size() - 35), "First Layer Variables all set... \r\n");
    }
    // A missing file is the same fault.
    std::filesystem::remove(dir.path() / "Games/Ostrevel Qelvane/Campaigns/CampaignData/QELINI.txt");
    // The fixture's own install is started here for the first time, the cases above having used
    // theirs, so its box count begins at zero.
    run();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].rfind("QELMan: Fatal Error Reading INI File!", 0), 0u);
}

TEST_F(InitializeFixture, APatchValueTheStoreRefusesFailsTheStageThatWritesIt) {
    struct Case {
        const char* key;
        const char* storedOption;  // a stored selection whose handler writes during the reading
        const char* boxStart;
        size_t boxCount;
        // Index, from 0, of the box that names the fault. For the path stage it is 1, because the
        // first box gives the paths and the second the summary.
        size_t boxWithFault;
    };
    // The key decides which stage fails: gunJamPlayer while the settings are read, the next two
    // while the paths are set up, and gunRangeA2SValue once the start-up file has been read.
    const Case cases[] = {
        {"gunJamPlayer", "GunJamsOff", "QELMan: Fatal Error Initialising QEL! QEL will now exit! ", 1, 0},
        {"fileToPatch", nullptr, "QELMan: Fatal Error setting up system paths", 2, 1},
        {"totalDamageEndsMission", nullptr, "QELMan: Fatal Error setting up system paths", 2, 1},
        {"gunRangeA2SValue", nullptr, "QELMan: Fatal Error Reading INI File! QEL will now exit!", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Install f;
        // Set before the key is refused and before the start, so that the stored selection is what
        // triggers the refused write.
        if (c.storedOption) f.t.settings.set("QELManager", "Settings", c.storedOption, "True");
        f.t.settings.refuseKey(c.key);
        f.run();
        EXPECT_TRUE(f.t.state.GStartupFailed);
        EXPECT_EQ(f.exits, 1);
        auto b = f.boxes();
        ASSERT_EQ(b.size(), c.boxCount);
        EXPECT_EQ(b[0].rfind(c.boxStart, 0), 0u) << b[0];
        const std::string fault = c.storedOption ? "could not keep the Patch values read" : patchWriteFailure(c.key);
        EXPECT_NE(b[c.boxWithFault].find(fault), std::string::npos) << b[c.boxWithFault];
    }
}

TEST_F(InitializeFixture, TheFirstLayerMendsLevelsAndKeepsTheHardDefaults) {
    // Both levels are outside the range, one above and one below, and both come back as 2. A level
    // is therefore not moved to the nearest bound, as -1 would then give 0.
    t.settings.set("QELManager", "Settings", "GFMLevel", "5");
    t.settings.set("QELManager", "Settings", "GWeaponsLevel", "-1");
    // Each option of a group is stored under a key of its own, so choosing another one means
    // clearing the old key as well as setting the new.
    t.settings.set("QELManager", "Settings", "PlayerGunsNormal", "False");
    t.settings.set("QELManager", "Settings", "PlayerGunsHard", "True");
    t.settings.set("QELManager", "Settings", "GEngineSL", "35");
    t.settings.set("QELManager", "Settings", "GunJamsOn", "False");
    t.settings.set("QELManager", "Settings", "GunJamsOff", "True");
    t.settings.set("QELManager", "Settings", "ExitOnDamage", "True");
    t.settings.set("QELManager", "Settings", "NoExitOnDamage", "False");
    run();
    const SharedState& s = t.state;
    EXPECT_EQ(s.GFMLevel, 2);
    EXPECT_EQ(s.FMSetting, "Realistic");
    EXPECT_EQ(s.GWeaponsLevel, 2);
    EXPECT_EQ(s.WeaponsSetting, "Strongest");
    EXPECT_TRUE(s.GPlayerGunsHard);
    EXPECT_FALSE(s.GPlayerGunsNormal);
    EXPECT_EQ(s.EngineSL, "35");
    // The stored selection is carried over to the Patch section during the start, without a click:
    // jams off gives "0", and exit on damage gives "1" below.
    EXPECT_EQ(t.settings.get("QELManager", "Patch", "gunJamPlayer", ""), "0");
    EXPECT_TRUE(s.GExitOnDamage);
    EXPECT_EQ(t.settings.get("QELManager", "Patch", "totalDamageEndsMission", ""), "1");
    EXPECT_DOUBLE_EQ(s.GFovHoriz, 23);
}

TEST_F(InitializeFixture, StoredSelectionsComeBackWithTheirLevelsAndTheExactMissionFrequency) {
    // GOOD_INI gives the air activity levels 3, 5 and 8.
    for (const auto& [key, value] : {std::pair{"CampaignAirLight", "False"}, {"CampaignAirHeavy", "True"},
                                     {"FormTightest", "False"}, {"FormLoose", "True"}, {"WeatherHistorical", "False"},
                                     {"WeatherAI", "True"}, {"CampaignLight", "False"}, {"CampaignMedium", "False"},
                                     {"CampaignHeavy", "True"}})
        t.settings.set("QELManager", "Settings", key, value);
    run();
    const SharedState& s = t.state;
    EXPECT_EQ(s.GFlightDensity, 8);  // the start-up file's heavy level, not its code
    EXPECT_EQ(s.GAirActivityOption, 7);
    EXPECT_TRUE(s.isSelected(C::FormLoose));
    EXPECT_DOUBLE_EQ(s.GFormationSpacing, 8);
    EXPECT_TRUE(s.isSelected(C::CampaignHeavy));
    EXPECT_FALSE(s.isSelected(C::CampaignMedium));
    EXPECT_TRUE(s.GMissionFrequencyHeavy);
    EXPECT_FALSE(s.GMissionFrequencyMedium);
    EXPECT_FALSE(s.GHistoricalWeather);
}

// "Set  to Defaults" resets the settings while the program runs: every
// selection and every text the screen shows comes back as a first start has it.
TEST_F(InitializeFixture, AResetShowsTheDefaultsAsAFirstStartDoes) {
    run();
    // A copy and not a reference, unlike s below, since the changes that follow would otherwise
    // alter the expected values too.
    const SharedState first = t.state;
    SharedState& s = t.state;
    for (C control : {C::CampaignHeavy, C::FormLoose, C::QELEasy, C::GunJamsOff}) service.options.select(control);
    FMSetting_Click(s, "Medium");
    WeaponsSetting_Click(s, "Strong");
    s.EngineSL = "40";
    // Guards the test itself: if the selections had changed nothing, the comparisons after the
    // reset would pass without proving anything.
    ASSERT_NE(s.optionSelected, first.optionSelected);

    service.options.Reset_Settings();
    for (size_t i = 0; i < OPTION_CONTROL_COUNT; ++i)
        EXPECT_EQ(s.optionSelected[i], first.optionSelected[i]) << "option " << i;
    EXPECT_EQ(s.GFMLevel, first.GFMLevel);
    EXPECT_EQ(s.FMSetting, first.FMSetting);
    EXPECT_EQ(s.WeaponsSetting, first.WeaponsSetting);
    EXPECT_EQ(s.EngineSL, first.EngineSL);
}

} // namespace
} // namespace qel
