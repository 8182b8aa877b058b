/*
 * Runs the installation, the configurator's batch lines and the making of CFS3MP.exe on a
 * throwaway install tree, and judges them by what is left on disk, in SharedState and in the
 * journals of calls. InstallTree carries the folders and the registry, settings, process and
 * user-interface doubles; RecordingInstallation answers for the rest of the program and keeps the
 * order in which it was called. A test changes the tree or a scripted answer first and then makes
 * its one call. The failing cases also show how far the installation got, by the files that still
 * hold their old content.
 */
#include "staging/installation.h"

#include "install_fakes.h"
#include "support/install_tree.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qel {
namespace {

using namespace test;
namespace fs = std::filesystem;

// GInstallDir ends in a backslash while tree.root does not, so expected texts built by plain
// appending need this form.
std::string rootText(const InstallTree& tree) { return tree.root.string() + "\\"; }

TEST(ConfiguratorBatchLines, NameTheDriveTheQuotedFolderAndTheCall) {
    struct Case {
        ConfiguratorRun run;
        const char* line3;
    };
    for (const Case& c : {Case{ConfiguratorRun::Normal, "CFS3Config.exe"},
                          Case{ConfiguratorRun::Silent, "CFS3Config.exe -setupmode "}}) {
        // The drive needs a line of its own because "cd" alone does not change the current drive
        // in a Windows batch file. The comparison is exact, so the blank after "-setupmode"
        // counts.
        const auto lines = configuratorBatchLines("D:\\Games\\Sim\\", c.run);
        EXPECT_EQ(lines[0], "D:");
        EXPECT_EQ(lines[1], "cd \"D:\\Games\\Sim\\\"");
        EXPECT_EQ(lines[2], c.line3);
    }
}

TEST(Install_QEL, TheFirstStartPreparesEverythingAndSwapsTheKeys) {
    InstallTree tree;
    RecordingInstallation neighbours;
    SharedState& s = tree.t.state;
    // These start as the opposite of what is expected at the end, so the later checks prove that
    // the installation changed them.
    s.GQEL3Installed = true;
    s.GMissionSetInitialized = true;
    s.GCampaignPilotID = 2;

    Install_QEL(tree.t.context, neighbours);

    // Stops the test on a failed installation, with the last text shown to the user as the hint;
    // the rest would only repeat that failure.
    ASSERT_FALSE(s.GInstallFailed) << (tree.t.ui.calls.empty() ? "" : tree.t.ui.calls.back().text);
    EXPECT_EQ(s.GInstallDir, rootText(tree));
    EXPECT_EQ(s.GCampaignDataDir, rootText(tree) + "Campaigns\\CampaignData\\");
    EXPECT_EQ(s.GUserDataDir, tree.appData.string() + "\\Microsoft\\Ostrevel Qelvane");

    const std::string root = rootText(tree);
    // The first line is simply the first two characters of the root: "D:" on a drive, but "/t" for
    // a root below "/tmp".
    EXPECT_EQ(tree.read(tree.root / "Config.bat"), root.substr(0, 2) + "\r\ncd \"" + root + "\"\r\nCFS3Config.exe\r\n");
    EXPECT_EQ(tree.read(tree.root / "SilentConfig.bat"),
              root.substr(0, 2) + "\r\ncd \"" + root + "\"\r\nCFS3Config.exe -setupmode \r\n");

    // CFS3's per-user folder, made and filled with every default ".xml" file.
    for (const char* name : {"uisel.xml", "Master Copy of uisel.xml", "ViewUI.xml"})
        EXPECT_TRUE(tree.exists(tree.user / name)) << name;
    EXPECT_EQ(tree.read(tree.user / "UnlimitedPilots.xml"), "no pilots");
    EXPECT_FALSE(tree.exists(tree.user / "readme.txt"));

    for (std::string_view folder : ASSET_FOLDERS) {
        // The first character is dropped and backslashes become slashes, because a path starting
        // with a separator would replace the left side of the "/" operator instead of extending
        // it.
        std::string relative(folder.substr(1));
        for (char& c : relative)
            if (c == '\\') c = '/';
        EXPECT_TRUE(fs::is_directory(tree.root / "assets" / relative)) << relative;
    }

    // No pilot is left, claims included; other files of "Pilots" stay.
    EXPECT_EQ(std::distance(fs::directory_iterator(tree.data / "Pilots"), fs::directory_iterator()), 1);
    EXPECT_TRUE(tree.exists(tree.data / "Pilots" / "BritainRanks.txt"));
    // The extension is matched in either letter case and as a whole: "B.ZX" goes, while
    // "keep.zxs", which merely starts the same way, stays.
    EXPECT_FALSE(tree.exists(tree.root / "terrains" / "a.zx"));
    EXPECT_FALSE(tree.exists(tree.root / "terrains2" / "B.ZX"));
    EXPECT_TRUE(tree.exists(tree.root / "terrains" / "keep.zxs"));

    EXPECT_TRUE(s.GQEL3Loaded);
    EXPECT_FALSE(s.GQEL3Installed);
    EXPECT_FALSE(s.GMissionSetInitialized);
    EXPECT_EQ(s.GCampaignPilotID, 0);
    // The pilot number has to reach the stored settings too, not just the state in memory.
    EXPECT_EQ(tree.t.settings.get("QELManager", "Settings", "GCampaignPilotID", ""), "0");
    // The order is part of the contract. The first Save_Settings comes before the pilot reset, so
    // a failed save can still end the installation with the pilots intact; the second comes last
    // and follows the swapped keys.
    EXPECT_EQ(neighbours.calls,
              (std::vector<std::string>{"hide 6 entries", "Get_Settings", "hourglass", "Save_Settings",
                                        "reloadCampaignOffice", "show 7 entries", "pointer", "Save_Settings"}));

    // The configurator set-up runs as a program in the install root, never through a shell.
    ASSERT_EQ(tree.t.process.started.size(), 1u);
    // The folder handed to the process has no closing backslash, unlike GInstallDir.
    const auto& start = tree.t.process.started[0];
    EXPECT_EQ(start.program, (tree.root / "CFS3Config.exe").string());
    EXPECT_EQ(start.args, std::vector<std::string>{"-setupmode"});
    EXPECT_EQ(start.folder, tree.root.string());
    EXPECT_EQ(start.show, WindowShow::Hidden);

    EXPECT_EQ(tree.t.ui.texts("message"), std::vector<std::string>{"Qelvane has now been initialised completely!"});
    EXPECT_TRUE(tree.t.ui.texts("messageBox").empty());
}

TEST(Install_QEL, AResetToTheDefaultsWritesButDoesNotRunTheConfiguratorAndStillResetsThePilots) {
    InstallTree tree;
    RecordingInstallation neighbours;
    tree.t.state.DefaultsResetActive = true;
    // Without the two terrain folders there is nothing to clear there, which must not count as a
    // failure.
    fs::remove_all(tree.root / "terrains");
    fs::remove_all(tree.root / "terrains2");
    Install_QEL(tree.t.context, neighbours);
    EXPECT_FALSE(tree.t.state.GInstallFailed);
    EXPECT_TRUE(tree.t.process.started.empty());
    // The silent batch file is still written during a reset; only the start of the configurator is
    // left out.
    EXPECT_NE(tree.read(tree.root / "SilentConfig.bat").find("-setupmode"), std::string::npos);
    EXPECT_FALSE(tree.exists(tree.data / "Pilots" / "Pilot1Dossier.txt"));
}

TEST(Install_QEL, AMissingConfigBatNamesItsPathAndEndsTheInstallation) {
    InstallTree tree;
    RecordingInstallation neighbours;
    // Config.bat must exist beforehand: its absence is an error, not a reason to make it.
    fs::remove(tree.root / "Config.bat");
    Install_QEL(tree.t.context, neighbours);
    EXPECT_TRUE(tree.t.state.GInstallFailed);
    const auto boxes = tree.t.ui.texts("messageBox");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Error Creating Config Bat file: " + tree.root.string() + "/Config.bat");
    EXPECT_EQ(boxes[1].rfind("QELMan: Fatal Error Installing QEL - QEL will now exit!", 0), 0u);
    // The old content shows that the installation stopped at the first batch file, before it wrote
    // the second or reached the pilots.
    EXPECT_EQ(tree.read(tree.root / "SilentConfig.bat"), "old\r\n");
    EXPECT_TRUE(tree.exists(tree.data / "Pilots" / "Pilot1Dossier.txt"));
    EXPECT_TRUE(tree.t.ui.texts("message").empty());
    // The entries stay hidden: the program leaves after this message.
    EXPECT_EQ(neighbours.calls, (std::vector<std::string>{"hide 6 entries", "Get_Settings", "pointer"}));
}

TEST(Install_QEL, FaultsBeforeThePilotResetAreFatalAndLeaveTheRootAlone) {
    struct Case {
        const char* name;
        void (*arrange)(InstallTree&, RecordingInstallation&);
    };
    for (const Case& c : {
             Case{"no install root in the registry",
                  [](InstallTree& t, RecordingInstallation&) {
                      // The value is emptied rather than removed; an empty path has to count as no
                      // install root.
                      t.t.registry.setString(RegistryHive::CurrentUser, QEL_REGISTRY_KEY, "QELPath", "");
                  }},
             Case{"no AppData folder in the registry",
                  [](InstallTree& t, RecordingInstallation&) {
                      t.t.registry.setString(RegistryHive::CurrentUser, SHELL_FOLDERS_KEY, "AppData", "");
                  }},
             Case{"no WW1Texture folder", [](InstallTree& t, RecordingInstallation&) { fs::remove_all(t.root / "assets"); }},
             Case{"the settings not saved", [](InstallTree&, RecordingInstallation& n) { n.saveSucceeds = false; }},
         }) {
        SCOPED_TRACE(c.name);
        InstallTree tree;
        RecordingInstallation neighbours;
        c.arrange(tree, neighbours);
        Install_QEL(tree.t.context, neighbours);
        EXPECT_TRUE(tree.t.state.GInstallFailed);
        EXPECT_FALSE(tree.t.state.GQEL3Loaded);
        // Some faults may show a box of their own first, so only the last one is compared, and
        // only by its beginning.
        EXPECT_EQ(tree.t.ui.texts("messageBox").back().rfind("QELMan: Fatal Error Installing QEL", 0), 0u);
        EXPECT_TRUE(tree.exists(tree.data / "Pilots" / "Pilot1Dossier.txt"));
        // Joined to an empty root or AppData, the names would become "/Config.bat" and
        // "/Microsoft" at the top of the file system; both checks show that nothing was written
        // there.
        EXPECT_FALSE(fs::exists("/Config.bat"));
        EXPECT_FALSE(fs::exists("/Microsoft"));
    }
}

TEST(Install_QEL, AConfiguratorThatCannotRunHereIsNotedAndTheInstallationGoesOn) {
    for (SimulatorStart outcome : {SimulatorStart::Recorded, SimulatorStart::Failed}) {
        InstallTree tree;
        RecordingInstallation neighbours;
        tree.t.process.simulatorStart = outcome;
        // The log is opened before the call and closed before the reading, so that its lines are
        // in the file by then.
        tree.t.log.open(tree.dir.path() / "QELLog.txt");
        Install_QEL(tree.t.context, neighbours);
        tree.t.log.close();
        EXPECT_FALSE(tree.t.state.GInstallFailed);
        const std::string log = tree.dir.read("QELLog.txt");
        EXPECT_NE(log.find(outcome == SimulatorStart::Recorded ? "--CFS3's configurator cannot run on this system"
                                                               : "??CFS3's configurator could not be started"),
                  std::string::npos)
            << log;
    }
}

TEST(MakeCFS3MPexe, KeepsAnExistingCopyMakesAMissingOneAndReportsAFailedCopy) {
    struct Case {
        const char* name;
        const char* mp;   // CFS3MP.exe before, nullptr: none
        bool simulator;   // CFS3.exe there
        const char* summary;
        bool error;
        const char* after;  // CFS3MP.exe after
    };
    for (const Case& c : {
             Case{"present, even when it differs", "my own copy", true, "MP executable file exists! ", false, "my own copy"},
             Case{"absent", nullptr, true, "MP executable file Created! ", false, "MZ simulator"},
             Case{"absent and no CFS3.exe", nullptr, false, "Error creating MP executable file for online play: From: ",
                  true, nullptr},
         }) {
        SCOPED_TRACE(c.name);
        InstallTree tree;
        SharedState& s = tree.t.state;
        // Set by hand, because Install_QEL, which otherwise fills it in, is not run here.
        s.GInstallDir = rootText(tree);
        if (c.mp) tree.dir.write("Games/Ostrevel Qelvane/CFS3MP.exe", c.mp);
        if (!c.simulator) fs::remove(tree.root / "CFS3.exe");
        std::string summary;
        MakeCFS3MPexe(tree.t.context, summary);
        // Only the beginning is compared, since the error text goes on after "From: ".
        EXPECT_EQ(summary.rfind(c.summary, 0), 0u) << summary;
        EXPECT_EQ(summary.substr(summary.size() - 2), "\r\n");
        EXPECT_EQ(s.GMPExeError, c.error);
        EXPECT_EQ(tree.t.ui.texts("messageBox").size(), c.error ? 1u : 0u);
        // "MZ simulator" is what the tree's CFS3.exe holds, so the content proves a real copy, and
        // "my own copy" proves that an existing file was not overwritten.
        if (c.after)
            EXPECT_EQ(tree.read(tree.root / "CFS3MP.exe"), c.after);
        else
            EXPECT_FALSE(tree.exists(tree.root / "CFS3MP.exe"));
    }
}

} // namespace
} // namespace qel
