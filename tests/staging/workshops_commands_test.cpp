/*
 * Runs workshops commands against a real folder tree in a temporary directory and checks the
 * files, settings, shared state, dialogs and program starts they leave behind. InstalledTree
 * extends the bare install with what a first start adds, so that a reset has something to undo.
 * Each scenario builds its own tree, scripts any answers first, calls one command and then reads
 * the recording fakes. A question without a scripted answer counts as yes, so a test that scripts
 * none goes straight to the effect. Failures are provoked by removing a needed file or scripting a
 * failed start.
 */
#include "staging/workshops_commands.h"

#include "install_fakes.h"
#include "staging/installation.h"
#include "support/install_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

namespace qel {
namespace {

using namespace test;
namespace fs = std::filesystem;

// An install after its first start: CFS3's per-user folder in use, a pilot
// active, a CFS3MP.exe made.
struct InstalledTree : InstallTree {
    // Must stand before commands, which is constructed with a reference to it; t belongs to the
    // base and so exists earlier still.
    RecordingInstallation neighbours;
    WorkshopsCommands commands{t.context, neighbours};

    InstalledTree() {
        SharedState& s = t.state;
        // GInstallDir carries its closing backslash, so GCampaignDataDir is joined to it directly;
        // GUserDataDir is set without one.
        s.GInstallDir = root.string() + "\\";
        s.GCampaignDataDir = s.GInstallDir + "Campaigns\\CampaignData\\";
        s.GUserDataDir = user.string();
        // The text "in use" differs from the contents under Default, so a check can tell a
        // restored file from one left alone.
        for (const char* name : {"uisel.xml", "UnlimitedPilots.xml", "ViewUI.xml", "ConfigOverrides.xml"})
            dir.write("AppData/Microsoft/Ostrevel Qelvane/" + std::string(name), "in use");
        dir.write("Games/Ostrevel Qelvane/CFS3MP.exe", "MZ simulator");
        s.GCampaignPilotID = 2;
        s.GCampaignStarted = true;
        // The active pilot is kept twice, as a number in the shared state and as text in the
        // settings; a reset has to reach both.
        t.settings.set("QELManager", "Settings", "GCampaignPilotID", "2");
        t.settings.set("QELManager", "Settings", "GCampaignStarted", "True");
    }

    // Every file below the temporary folder with its content.
    std::map<std::string, std::string> snapshot() const {
        // Folders are not listed: two snapshots are equal when the same files hold the same
        // content, so an added, removed or changed file shows as a difference.
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
            if (entry.is_regular_file()) files[entry.path().string()] = read(entry.path());
        return files;
    }
};

using Command = void (WorkshopsCommands::*)();

TEST(WorkshopsCommands, NoToAnyQuestionChangesNoFileAndNoSetting) {
    struct Case {
        const char* name;
        Command command;
    };
    for (const Case& c : {Case{"Set  to Defaults", &WorkshopsCommands::Defaults_Click},
                          Case{"Reset/Install QEL", &WorkshopsCommands::ManInstall_Click},
                          Case{"Reset 'CFS3' Files", &WorkshopsCommands::ResetUisel_Click},
                          Case{"Delete All Pilots", &WorkshopsCommands::PilotClear_Click}}) {
        SCOPED_TRACE(c.name);
        InstalledTree tree;
        const auto before = tree.snapshot();
        // Only one No is scripted, and RecordingUi says yes once its queue is empty. A command
        // that asked again after the No would therefore go ahead, which the count of one confirm
        // below rules out.
        tree.t.ui.confirmAnswers = {false};
        (tree.commands.*c.command)();
        EXPECT_EQ(tree.snapshot(), before);
        EXPECT_EQ(tree.t.settings.get("QELManager", "Settings", "GCampaignPilotID", ""), "2");
        EXPECT_EQ(tree.t.state.GCampaignPilotID, 2);
        EXPECT_TRUE(tree.neighbours.calls.empty());
        EXPECT_TRUE(tree.t.process.started.empty());
        EXPECT_EQ(tree.t.ui.texts("confirm").size(), 1u);
    }
}

TEST(WorkshopsCommands, TheDefaultsQuestionWarnsThatThePilotsGo) {
    InstalledTree tree;
    tree.t.ui.confirmAnswers = {false};
    tree.commands.Defaults_Click();
    EXPECT_NE(tree.t.ui.texts("confirm")[0].find("delete all Pilots"), std::string::npos);
}

TEST(WorkshopsCommands, ResetUiselRestoresCFS3sFilesAndStartsTheConfigurator) {
    // ConfigOverrides.xml is optional: the command removes it when present, and its absence must
    // not end in the error box.
    for (bool overrides : {true, false}) {
        SCOPED_TRACE(overrides ? "with ConfigOverrides.xml" : "without ConfigOverrides.xml");
        InstalledTree tree;
        if (!overrides) fs::remove(tree.user / "ConfigOverrides.xml");
        tree.commands.ResetUisel_Click();
        EXPECT_TRUE(tree.t.ui.texts("messageBox").empty());
        // "pristine uisel" is the text of "Master Copy of uisel.xml"; the working copy
        // Default/uisel.xml starts as "master uisel". The content thus proves which of the two was
        // the source.
        EXPECT_EQ(tree.read(tree.user / "uisel.xml"), "pristine uisel");
        EXPECT_EQ(tree.read(tree.user / "UnlimitedPilots.xml"), "no pilots");
        EXPECT_EQ(tree.read(tree.user / "ViewUI.xml"), "views");
        // The working copy under Default is refreshed from the master copy as well, not just the
        // user's file.
        EXPECT_EQ(tree.read(tree.data / "Default" / "uisel.xml"), "pristine uisel");
        EXPECT_FALSE(tree.exists(tree.user / "ConfigOverrides.xml"));
        for (const char* kind : {"Dossier", "Log", "Claims"})
            EXPECT_FALSE(tree.exists(tree.data / "Pilots" / ("Pilot1" + std::string(kind) + ".txt"))) << kind;
        EXPECT_FALSE(tree.exists(tree.root / "terrains" / "a.zx"));
        EXPECT_EQ(tree.t.settings.get("QELManager", "Settings", "GCampaignPilotID", ""), "0");
        EXPECT_EQ(tree.t.settings.get("QELManager", "Settings", "GCampaignStarted", ""), "False");
        EXPECT_EQ(tree.t.ui.texts("message"),
                  std::vector<std::string>{"All pilots erased, CFS3 reset and all *.ZX files deleted!"});
        // Has to be an ASSERT, because the next lines index the first entry.
        ASSERT_EQ(tree.t.process.started.size(), 1u);
        EXPECT_TRUE(tree.t.process.started[0].args.empty());
        EXPECT_EQ(tree.t.process.started[0].show, WindowShow::Minimised);
    }
}

TEST(WorkshopsCommands, ResetUiselWithoutItsMasterCopyStopsWithItsMessage) {
    InstalledTree tree;
    // With this source gone the command must stop before it deletes pilots or starts a program, so
    // the dossier checked below is still there.
    fs::remove(tree.data / "Default" / "Master Copy of uisel.xml");
    tree.commands.ResetUisel_Click();
    EXPECT_EQ(tree.t.ui.texts("messageBox"),
              std::vector<std::string>{
                  "Error deleting Pilots And Resetting CFS3 data files - try uninstalling and re-installing QEL"});
    EXPECT_TRUE(tree.exists(tree.data / "Pilots" / "Pilot1Dossier.txt"));
    EXPECT_TRUE(tree.t.process.started.empty());
}

TEST(WorkshopsCommands, PilotClearLeavesNoPilotFileAtAll) {
    InstalledTree tree;
    tree.commands.PilotClear_Click();
    EXPECT_EQ(tree.read(tree.user / "UnlimitedPilots.xml"), "no pilots");
    EXPECT_EQ(tree.read(tree.user / "uisel.xml"), "in use");
    // The tree starts with ten files here, three kinds for each of pilots 1, 2 and 12 plus
    // BritainRanks.txt; only the ranks file may remain.
    EXPECT_EQ(std::distance(fs::directory_iterator(tree.data / "Pilots"), fs::directory_iterator()), 1);
    EXPECT_EQ(tree.t.state.GCampaignPilotID, 0);
    EXPECT_FALSE(tree.t.state.GCampaignStarted);
    EXPECT_EQ(tree.t.ui.texts("message"), std::vector<std::string>{"All pilots erased"});

    InstalledTree broken;
    fs::remove(broken.data / "Default" / "UnlimitedPilots.xml");
    broken.commands.PilotClear_Click();
    // The message names the target in the user folder, although the file that was removed is the
    // source under Default.
    EXPECT_EQ(broken.t.ui.texts("messageBox"),
              std::vector<std::string>{"Error deleting Pilots!: " + broken.user.string() + "/UnlimitedPilots.xml"});
    EXPECT_TRUE(broken.exists(broken.data / "Pilots" / "Pilot1Claims.txt"));
}

TEST(WorkshopsCommands, DefaultsResetsInstallsWithoutTheConfiguratorAndPatchesCFS3exe) {
    InstalledTree tree;
    // A value that is surely not the expected one, so the check below proves that the command
    // wrote the setting.
    tree.t.settings.set("QELManager", "Patch", "fileToPatch", "elsewhere");
    tree.commands.Defaults_Click();
    EXPECT_FALSE(tree.t.state.GInstallFailed);
    // The settings reset has to come first among the recorded calls.
    EXPECT_EQ(tree.neighbours.calls.front(), "Reset_Settings");
    // Defaults resets the same CFS3 files as ResetUisel_Click but must not start the configurator.
    EXPECT_TRUE(tree.t.process.started.empty());
    EXPECT_FALSE(tree.exists(tree.data / "Pilots" / "Pilot1Dossier.txt"));
    EXPECT_EQ(tree.t.settings.get("QELManager", "Patch", "fileToPatch", ""), tree.root.string() + "/CFS3.exe");
    EXPECT_EQ(tree.t.state.GMPExePath, tree.root.string() + "\\CFS3MP.exe");
    EXPECT_FALSE(tree.t.state.DefaultsResetActive);
}

TEST(WorkshopsCommands, ManInstallRunsTheWholeInstallationAndAFailureLeavesTheProgram) {
    InstalledTree tree;
    tree.t.state.ManualInstallActive = false;
    tree.commands.ManInstall_Click();
    EXPECT_FALSE(tree.t.state.GInstallFailed);
    EXPECT_FALSE(tree.t.state.ManualInstallActive);
    // Unlike Defaults, the manual installation starts one program.
    EXPECT_EQ(tree.t.process.started.size(), 1u);
    EXPECT_EQ(tree.t.ui.texts("message"), std::vector<std::string>{"Qelvane has now been initialised completely!"});

    InstalledTree broken;
    // Removing one of the two batch files is enough to make the installation fail; leaving the
    // program must then be the last recorded call.
    fs::remove(broken.root / "SilentConfig.bat");
    broken.commands.ManInstall_Click();
    EXPECT_TRUE(broken.t.state.GInstallFailed);
    EXPECT_EQ(broken.neighbours.calls.back(), "leaveProgram");
}

TEST(WorkshopsCommands, Label23SaysWhetherCFS3sFolderExistedOrWasCreated) {
    InstalledTree tree;
    // The folder exists already because the InstalledTree constructor wrote four files into it.
    tree.commands.Label23_Click();
    EXPECT_EQ(tree.t.ui.texts("messageBox"), std::vector<std::string>{"Exists: " + tree.user.string()});

    // A bare InstallTree has AppData but no add-on folder below it, so the command has to create
    // one. It brings no commands object, hence the two locals.
    InstallTree fresh;
    RecordingInstallation neighbours;
    WorkshopsCommands commands(fresh.t.context, neighbours);
    commands.Label23_Click();
    EXPECT_EQ(fresh.t.ui.texts("messageBox"), std::vector<std::string>{"Created: " + fresh.user.string()});
    EXPECT_TRUE(fs::is_directory(fresh.user));
}

TEST(WorkshopsCommands, GraphicsConfigStartsTheConfiguratorOrSaysItCannot) {
    InstalledTree tree;
    tree.commands.ConfigCFS3_Click();
    ASSERT_EQ(tree.t.process.started.size(), 1u);
    EXPECT_EQ(tree.t.process.started[0].program, (tree.root / "CFS3Config.exe").string());
    EXPECT_TRUE(tree.t.ui.texts("messageBox").empty());

    InstalledTree broken;
    // Only the answer of startSimulatorProgram is scripted to fail; startDetached would still
    // succeed, so the message also shows which way the configurator is started.
    broken.t.process.simulatorStart = SimulatorStart::Failed;
    broken.commands.ConfigCFS3_Click();
    EXPECT_EQ(broken.t.ui.texts("messageBox"),
              std::vector<std::string>{"Error starting the CFS3 Configurator: " + broken.root.string() + "/CFS3Config.exe"});
}

} // namespace
} // namespace qel
