/*
 * Exercises the copying of aircraft configuration files between the installed aircraft folders and
 * the stores under SPMP, in both directions. Each test starts from an install whose stores are
 * empty, calls the backup function or a button handler, and then looks at the store trees, the
 * files and the recorded UI calls. Answers to the confirmation questions are queued before the
 * click, and the clock in the same context shows how much waiting was done.
 */
#include "staging/aircraft_stores.h"

#include "staging_fixture.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

using namespace test;

// Two aircraft, an aircraft without configuration files, the parts folder
// "shared" and a folder "Shared" that is an aircraft; the three stores.
struct StoreInstall : StagingInstall {
    // The .air file must not be stored, while notes.txt.old must, although .txt is not its ending.
    // The upper-case .BDP checks that the case of an extension does not matter. The folders shared
    // and Shared stay apart only on a file system that respects case.
    StoreInstall() {
        for (const char* craft : {"Camel_Sqd", "Spad13_Sqd"}) {
            const std::string at = std::string(ROOT) + "aircraft/" + craft + "/";
            file(at + craft + ".xdp");
            file(at + craft + ".BDP");
            file(at + craft + "Online.txt");
            file(at + craft + ".air");
            file(at + "notes.txt.old");
        }
        file(std::string(ROOT) + "aircraft/Empty_QC1/model.m3d");
        file(std::string(ROOT) + "aircraft/shared/parts.xdp");
        file(std::string(ROOT) + "aircraft/Shared/Shared.xdp");
        for (const char* store : {"OffLineCraft", "OnLineCraft", "QELDefault"}) folder(std::string(SRC) + "SPMP/" + store);
    }
    std::vector<std::string> store(const char* name) const { return tree(std::string(SRC) + "SPMP/" + name); }
};

// A backup adds to a store and does not mirror the install: gone.txt, which no installed aircraft
// has, is still there afterwards. parts.xdp is absent because shared is skipped by its exact
// spelling, while Shared is copied like an aircraft.
TEST(AircraftStores, ABackupStoresEveryConfigurationFileButTheSharedParts) {
    StoreInstall f;
    f.file(std::string(SRC) + "SPMP/OffLineCraft/Camel_Sqd/gone.txt", "kept");
    ASSERT_TRUE(backupCraftConfigs(f.t.state, CraftStore::OffLine));
    EXPECT_EQ(f.store("OffLineCraft"),
              (std::vector<std::string>{"Camel_Sqd/Camel_Sqd.BDP", "Camel_Sqd/Camel_Sqd.xdp", "Camel_Sqd/Camel_SqdOnline.txt",
                                        "Camel_Sqd/gone.txt", "Camel_Sqd/notes.txt.old", "Shared/Shared.xdp",
                                        "Spad13_Sqd/Spad13_Sqd.BDP", "Spad13_Sqd/Spad13_Sqd.xdp",
                                        "Spad13_Sqd/Spad13_SqdOnline.txt", "Spad13_Sqd/notes.txt.old"}));
    // An aircraft without configuration files gets its folder all the same.
    EXPECT_TRUE(f.exists(std::string(SRC) + "SPMP/OffLineCraft/Empty_QC1"));
    EXPECT_TRUE(f.store("OnLineCraft").empty());
}

// Camel, Fokker and Spad13 are taken in that order. Camel is restored, Fokker has no installed
// folder and ends the run, and Spad13 keeps its old file. What was restored before the error is
// not taken back.
TEST(AircraftStores, ARestoreOfAnAircraftNotInstalledStopsAfterTheOnesBeforeIt) {
    StoreInstall f;
    f.file(std::string(SRC) + "SPMP/QELDefault/Camel_Sqd/Camel_Sqd.xdp", "standard camel");
    f.file(std::string(SRC) + "SPMP/QELDefault/Fokker_Sqd/Fokker_Sqd.xdp", "standard fokker");
    f.file(std::string(SRC) + "SPMP/QELDefault/Spad13_Sqd/Spad13_Sqd.xdp", "standard spad");
    f.t.ui.confirmAnswers = {true};
    RestoreQELDefaultCraftConfigs_Click(f.t.context);
    EXPECT_EQ(f.read(std::string(ROOT) + "aircraft/Camel_Sqd/Camel_Sqd.xdp"), "standard camel");
    EXPECT_NE(f.read(std::string(ROOT) + "aircraft/Spad13_Sqd/Spad13_Sqd.xdp"), "standard spad");
    EXPECT_FALSE(f.exists(std::string(ROOT) + "aircraft/Fokker_Sqd"));
    EXPECT_EQ(f.t.ui.texts("messageBox"),
              std::vector<std::string>{"Error Restoring or Backing up Craft Configs to OffLine swap store!"});
    // The notice is closed last even after an error, so it does not stay on the screen.
    EXPECT_EQ(f.t.ui.calls.back().kind, "closeNotice");
}

TEST(AircraftStores, TheRestoreOffersBothBackupsAndNoToBothLeavesTheStoresAlone) {
    struct Case {
        const char* name;
        std::deque<bool> answers;  // the restore, then the offline and the online backup
        bool offline, online;
        std::vector<std::string> notices;
    };
    const std::string restored = "Current Aircraft Configs Restored to QEL default";
    for (const Case& c : {
             Case{"no to both", {true, false, false}, false, false,
                  {"Restoring All Aircraft Configs to QEL Default....", restored}},
             Case{"yes to both", {true, true, true}, true, true,
                  {"Restoring All Aircraft Configs to QEL Default....", restored,
                   "Backing up Aircraft Configs as Offline files for Swap ....", "Backup to QELline completed",
                   "Backing up Aircraft Configs as Online files for Swap....", "Backup to Online completed"}},
         }) {
        SCOPED_TRACE(c.name);
        StoreInstall f;
        f.file(std::string(SRC) + "SPMP/QELDefault/Camel_Sqd/Camel_Sqd.xdp", "standard camel");
        f.t.ui.confirmAnswers = c.answers;
        RestoreQELDefaultCraftConfigs_Click(f.t.context);
        EXPECT_EQ(f.t.ui.texts("notice"), c.notices);
        // The online question is asked even when the offline backup was declined, hence three
        // questions in both cases.
        EXPECT_EQ(f.t.ui.texts("confirm").size(), 3u);
        EXPECT_EQ(!f.store("OffLineCraft").empty(), c.offline);
        EXPECT_EQ(!f.store("OnLineCraft").empty(), c.online);
        // Each completed step waits two seconds, which gives 2000 ms for the restore alone and
        // 6000 ms when both backups follow it.
        EXPECT_EQ(f.t.clock.elapsedMs(), 2000 * (1 + int(c.offline) + int(c.online)));
        EXPECT_EQ(f.t.ui.calls.back().kind, "closeNotice");
        EXPECT_TRUE(f.t.ui.texts("messageBox").empty());
    }
}

// Every button gets three installs of its own, so the refused, the accepted and the failing click
// cannot see each other's files. The second queues no answer and its store is filled all the same,
// so an unscripted question counts as yes.
TEST(AircraftStores, TheBackupButtonsAskFillTheirStoreAndReportAMissingOne) {
    struct Case {
        const char* name;
        void (*click)(AppContext&);
        const char* store;
        const char* question;
        const char* error;
    };
    for (const Case& c : {
             Case{"offline", BackupOffline_Click, "OffLineCraft",
                  "Backup Current Aircraft Configs to Offline Storage Swap Area?",
                  "Error Backing up Craft Configs to OffLine swap store!"},
             Case{"online", BackupOnline_Click, "OnLineCraft",
                  "Backup Current Aircraft Configs to Online Storage Swap Area?",
                  "Error Backing up Craft Configs to OnLine swap store!"},
         }) {
        SCOPED_TRACE(c.name);
        StoreInstall no;
        no.t.ui.confirmAnswers = {false};
        c.click(no.t.context);
        EXPECT_TRUE(no.store(c.store).empty());
        EXPECT_EQ(no.t.ui.texts("confirm"), std::vector<std::string>{c.question});

        StoreInstall yes;
        c.click(yes.t.context);
        EXPECT_FALSE(yes.store(c.store).empty());
        EXPECT_EQ(yes.t.ui.texts("notice").back(), "Backup completed");
        EXPECT_EQ(yes.t.clock.elapsedMs(), 2000);

        StoreInstall missing;
        std::filesystem::remove_all(missing.dir.path() / SRC / "SPMP" / c.store);
        c.click(missing.t.context);
        EXPECT_EQ(missing.t.ui.texts("messageBox"), std::vector<std::string>{c.error});
        // A missing store is reported and not created on the way, so the folder must still be
        // absent.
        EXPECT_FALSE(missing.exists(std::string(SRC) + "SPMP/" + c.store));
    }
}

} // namespace
} // namespace qel
