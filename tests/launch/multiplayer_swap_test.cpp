/*
 * Runs the exchange of aircraft definition files around a multiplayer session on a real folder
 * tree. SwapInstall builds an install and its stores in a temporary folder and writes a marker
 * text into the files, so that a test can tell whose copy lies in the install afterwards. Load,
 * restore and backup are called on their own, and then through the swap in and the swap out, where
 * the result of the first is handed to the second. Answers to the question box are queued in
 * advance, and the recorded interface calls and log lines are checked along with the files.
 */
#include "launch/multiplayer_swap.h"

#include "support/posix_only.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <set>

namespace qel {
namespace {

namespace fs = std::filesystem;

// An install's aircraft folders and the three stores beside it, in a fresh folder.
struct SwapInstall {
    // The stores have to exist beforehand: a test for a missing store removes its folder again.
    // The install path ends in a backslash and the scenery path does not.
    SwapInstall() {
        t.state.GInstallDir = (dir.path() / "Qel").string() + "\\";
        t.state.GScenerySourceDir = (dir.path() / "ZU1Rezirav").string();
        fs::create_directories(dir.path() / "Qel" / "aircraft");
        for (const char* store : {"OffLineCraft", "OnLineCraft", "QELDefault"}) fs::create_directories(spmp() / store);
        t.log.open(dir.path() / "QELLog.txt");
    }
    fs::path spmp() const { return dir.path() / "ZU1Rezirav" / "SPMP"; }
    fs::path aircraft() const { return dir.path() / "Qel" / "aircraft"; }
    // Takes a full path, makes its folders and turns it into a name relative to the temporary
    // folder with forward slashes, the form in which dir is addressed throughout.
    void write(const fs::path& file, const std::string& text) const {
        fs::create_directories(file.parent_path());
        dir.write(file.lexically_relative(dir.path()).generic_string(), text);
    }
    std::string read(const fs::path& file) const { return dir.read(file.lexically_relative(dir.path()).generic_string()); }
    // `count` aircraft and the parts folder "shared"; `inStore` folders in
    // `store`, "shared" one of them. A negative `inStore` leaves the store out
    // altogether. Only the first few carry a definition file: the count is
    // what makes a store complete, and copying hundreds would only be slow.
    void aircraftAndStore(int count, const char* store, int inStore, const std::string& marker = "store") const {
        // Aircraft are numbered from 1 in both places, so a store with no more aircraft than the
        // install holds only ones that are installed. The marker "installed" shows later whether a
        // file was overwritten.
        craftFolders(aircraft(), count, "installed");
        fs::create_directories(aircraft() / "shared");
        if (inStore < 0) {
            // The constructor has already made the store, so leaving it out means deleting it.
            fs::remove_all(spmp() / store);
            return;
        }
        fs::create_directories(spmp() / store / "shared");
        // One less than `inStore`, because "shared" is counted: 391 gives 390 aircraft. With 1 or
        // 0 no aircraft is made and "shared" stands alone.
        craftFolders(spmp() / store, inStore - 1, marker);
    }
    void craftFolders(const fs::path& under, int count, const std::string& marker) const {
        for (int k = 1; k <= count; ++k) {
            if (k <= WITH_FILES)
                write(under / craft(k) / (craft(k) + ".xdp"), marker);
            else
                fs::create_directories(under / craft(k));
        }
    }
    static constexpr int WITH_FILES = 3;
    // Pads to three digits: 7 gives Craft007 and 391 gives Craft391. The min keeps the unsigned
    // subtraction from wrapping round for a longer number.
    static std::string craft(int k) {
        std::string n = std::to_string(k);
        return "Craft" + std::string(3 - std::min<size_t>(3, n.size()), '0') + n;
    }
    std::vector<std::string> logLines() const { return test::splitCrlfLines(dir.read("QELLog.txt")); }
    // Compares whole lines, so a text that is merely part of a log line does not count.
    bool logged(std::string_view text) const {
        const auto lines = logLines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l == text; });
    }
    // Counts exact repeats, which lets a test see how often a step was started.
    int notices(std::string_view text) const {
        const auto all = t.ui.texts("notice");
        return static_cast<int>(std::count(all.begin(), all.end(), std::string(text)));
    }

    test::TempDir dir;
    test::TestContext t;
};

// Kept as a string for the whole run because a case further down stores its c_str() pointer.
const std::string LOAD_FAILED = std::string(swapTextRow(SwapProcedure::LoadOnline).failureBox);

TEST(MultiplayerSwap, HasOneNumberedRowPerProcedure) {
    std::set<SwapProcedure> seen;
    for (size_t k = 0; k < SWAP_TEXT_ROWS.size(); ++k) {
        const SwapTextRow& row = SWAP_TEXT_ROWS[k];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.row, static_cast<int>(k) + 1);
        // insert reports false for a procedure already seen, which catches two rows for the same
        // one.
        EXPECT_TRUE(seen.insert(row.procedure).second);
        // Compares addresses: the lookup must return the table's own row and not an equal one.
        EXPECT_EQ(&swapTextRow(row.procedure), &row);
        EXPECT_FALSE(row.notice.empty());
        EXPECT_FALSE(row.failureBox.empty());
        // Only the load counts the store's aircraft in its log line.
        EXPECT_EQ(row.logSuccess.find("{N}") != std::string_view::npos, row.procedure == SwapProcedure::LoadOnline);
    }
}

TEST(MultiplayerSwap, LoadsTheOnlineSetAsTheStoreAndTheAnswersSay) {
    struct Case {
        const char* why;
        int aircraft;              // installed
        int online;                // the online store's folders, "shared" counted; -1: no store
        int standard;              // the default store's folders
        std::deque<bool> answers;  // to the question, Yes or No
        int questions;
        int loads;                 // times the online store was tried
        int backups;               // online backups made
        const char* success;       // the last log line on success; empty: the failure box
    };
    // A store is complete from 391 folders on, "shared" included. With 391 aircraft installed, Yes
    // backs up 392 folders, so the second load succeeds. With 3 installed a backup yields 4
    // folders at best, so the question returns until the fourth Yes; that backup is followed by no
    // fifth load.
    const Case cases[] = {
        {"391 folders are complete", 390, 391, 0, {}, 0, 1, 0,
         "**Auto MP Swap is selected, MP Starting: 391 Aircraft Loaded successfully from Online store"},
        {"390 folders are not: No takes the default set", 390, 390, 391, {false}, 1, 1, 0,
         "**Auto MP Swap is selected, MP Starting: 391 Aircraft Loaded successfully from QELDefault store"},
        {"an incomplete default set fails after it was copied", 3, 2, 4, {false}, 1, 1, 0, ""},
        {"no online store fails at once, unasked", 3, -1, 0, {}, 0, 1, 0, ""},
        {"Yes backs the current set up, which completes the store", 391, 5, 0, {true}, 1, 2, 1,
         "**Auto MP Swap is selected, MP Starting: 392 Aircraft Loaded successfully from Online store"},
        {"Yes four times without a complete store fails", 3, 2, 0, {true, true, true, true}, 4, 4, 4, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SwapInstall f;
        f.aircraftAndStore(c.aircraft, "OnLineCraft", c.online, "online");
        if (c.standard > 0) {
            // The default store's aircraft must be installed as well.
            f.craftFolders(f.aircraft(), c.standard - 1, "installed");
            // "shared" counts here as well, so a `standard` of 391 means 390 aircraft plus this
            // folder. At 0 the block is skipped and the default store stays empty.
            fs::create_directories(f.spmp() / "QELDefault" / "shared");
            f.craftFolders(f.spmp() / "QELDefault", c.standard - 1, "default");
        }
        f.t.ui.confirmAnswers = c.answers;
        LoadOnlineCraftConfigs(f.t.context);
        EXPECT_EQ(f.t.ui.texts("confirm").size(), static_cast<size_t>(c.questions));
        // The notice appears once for each try of the online store, so it tells a retry after a
        // backup from the first load.
        EXPECT_EQ(f.notices(swapTextRow(SwapProcedure::LoadOnline).notice), c.loads);
        EXPECT_EQ(f.notices("Online Backup completed"), c.backups);
        const auto boxes = f.t.ui.texts("messageBox");
        if (*c.success) {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(f.logLines().back(), c.success);
        } else {
            EXPECT_EQ(boxes, std::vector<std::string>{LOAD_FAILED});
            EXPECT_EQ(f.logLines().back(), "!!MP Starting: Loading Aircraft Configs for Online Play: FAILED!");
        }
        // The last thing the user meets is either the notice going away or the failure box, never
        // a notice left standing.
        EXPECT_EQ(f.t.ui.calls.back().kind, boxes.empty() ? "closeNotice" : "messageBox");
    }
}

TEST(MultiplayerSwap, AnIncompleteStoreIsCopiedBeforeTheQuestion) {
    // Two aircraft and "shared" are far below 391, so the question comes, and No leads to a
    // default store with nothing in it.
    SwapInstall f;
    f.aircraftAndStore(3, "OnLineCraft", 3, "online");
    f.t.ui.confirmAnswers = {false};
    LoadOnlineCraftConfigs(f.t.context);
    // The default store is empty: the load failed, but the online files are in.
    EXPECT_EQ(f.read(f.aircraft() / "Craft001" / "Craft001.xdp"), "online");
    EXPECT_EQ(f.t.ui.texts("notice").back(), std::string(DEFAULT_STORE_NOTICE));
    EXPECT_TRUE(f.logged(std::string(DEFAULT_STORE_LOG)));
}

TEST(MultiplayerSwap, TheRestoreCopiesDefinitionFilesOfEveryAircraftButTheSharedParts) {
    QEL_POSIX_ONLY("two folders whose names differ only in case");
    SwapInstall f;
    const fs::path store = f.spmp() / "OffLineCraft";
    // "Shared" and "shared" must be two folders here, which needs a file system that tells case
    // apart. Only the lower-case one is the parts folder that the restore passes over.
    for (const char* craft : {"Camel_Sqd", "Shared", "shared"}) fs::create_directories(f.aircraft() / craft);
    // The upper-case extension must match as well. notes.txt.old is copied although its name ends
    // in .old, while the model file stays behind.
    f.write(store / "Camel_Sqd" / "PLANE.XDP", "offline");
    f.write(store / "Camel_Sqd" / "notes.txt.old", "offline");
    f.write(store / "Camel_Sqd" / "model.m3d", "offline");
    f.write(store / "Shared" / "Shared.bdp", "offline");
    f.write(store / "shared" / "parts.xdp", "offline");
    RestoreOfflineCraftConfigs(f.t.context);
    EXPECT_EQ(f.read(f.aircraft() / "Camel_Sqd" / "PLANE.XDP"), "offline");
    EXPECT_EQ(f.read(f.aircraft() / "Camel_Sqd" / "notes.txt.old"), "offline");
    EXPECT_FALSE(fs::exists(f.aircraft() / "Camel_Sqd" / "model.m3d"));
    EXPECT_EQ(f.read(f.aircraft() / "Shared" / "Shared.bdp"), "offline");
    EXPECT_FALSE(fs::exists(f.aircraft() / "shared" / "parts.xdp"));
    EXPECT_TRUE(f.logged("**Auto MP Swap is selected, Returning from MP: Load from Offline Swap store successful!"));
    // The period set-up that follows closes the notice.
    EXPECT_EQ(f.t.ui.calls.back().kind, "notice");
}

TEST(MultiplayerSwap, AStoredAircraftThatIsGoneStopsTheWalkWithItsMessage) {
    struct Case {
        SwapProcedure procedure;
        const char* store;
        const char* box;
        const char* log;
    };
    const Case cases[] = {
        {SwapProcedure::RestoreOffline, "OffLineCraft",
         "MP ending: Error Restoring QELline Craft Configs from OffLine swap store!",
         "!!MP Ending: Loading Aircraft Configs from Offline store: FAILED!"},
        {SwapProcedure::LoadOnline, "OnLineCraft", LOAD_FAILED.c_str(),
         "!!MP Starting: Loading Aircraft Configs for Online Play: FAILED!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.store);
        SwapInstall f;
        // The aircraft is in the store but has no folder in the install, so there is nowhere to
        // copy it to.
        f.write(f.spmp() / c.store / "Gone_SQ1" / "Gone_SQ1.xdp", "stored");
        if (c.procedure == SwapProcedure::RestoreOffline)
            RestoreOfflineCraftConfigs(f.t.context);
        else
            LoadOnlineCraftConfigs(f.t.context);
        EXPECT_EQ(f.t.ui.texts("messageBox"), std::vector<std::string>{c.box});
        // The online store is also far too small here, yet no question may come: a failed copy
        // ends the load before the count matters.
        EXPECT_TRUE(f.t.ui.texts("confirm").empty());
        EXPECT_EQ(f.logLines().back(), c.log);
        // The notice is down before the box.
        const auto& calls = f.t.ui.calls;
        // A notice still showing under the box would tell the user that work is going on.
        EXPECT_EQ(calls[calls.size() - 2].kind, "closeNotice");
    }
}

TEST(MultiplayerSwap, TheSwapLoadsOnlyAfterAGoodOfflineBackup) {
    struct Case {
        const char* why;
        bool swap, backupFirst, backupFails;
        bool swappedIn;
        const char* craftAfterFlight;  // Craft001's definition after the swap out
    };
    // craftAfterFlight follows Craft001. With a backup the store's "offline" is replaced by
    // "installed", so the swap out brings "installed" back. Without one the older "offline" file
    // is still in the store and ends up in the install.
    const Case cases[] = {
        {"the swap off touches nothing", false, true, false, false, "installed"},
        {"a failed backup loads nothing", true, true, true, false, "installed"},
        {"a good backup, the online set in and the own set back", true, true, false, true, "installed"},
        {"no backup asked: the offline store is put back", true, false, false, true, "offline"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SwapInstall f;
        f.aircraftAndStore(2, "OnLineCraft", 3, "online");
        f.write(f.spmp() / "OffLineCraft" / "Craft001" / "Craft001.xdp", "offline");
        // Removing the offline store is what makes the backup fail.
        if (c.backupFails) fs::remove_all(f.spmp() / "OffLineCraft");
        f.t.state.GMPSwap = c.swap;
        f.t.state.GBackupOfflineOnSwap = c.backupFirst;
        f.t.ui.confirmAnswers = {false};  // the small online store asks; the default set is empty

        // True is expected even though this load ends without a complete set: online files are
        // already in the install by then, so the swap out still has to put the offline ones back.
        const bool swapped = SwapInOnlineCraftConfigs(f.t.context);
        EXPECT_EQ(swapped, c.swappedIn);
        EXPECT_EQ(f.read(f.aircraft() / "Craft001" / "Craft001.xdp"), c.swappedIn ? "online" : "installed");
        if (c.backupFails) {
            EXPECT_EQ(f.t.ui.texts("messageBox"),
                      std::vector<std::string>{"Error Backing up Craft Configs to OffLine swap store!"});
            EXPECT_EQ(f.t.ui.texts("message").size(), 1u);
            EXPECT_TRUE(f.logged("!!Backup Aircraft Configs to Offline Every Run is selected: Backup FAILED!"));
            // The notice count proves that the load was not even begun. Loading without a backup
            // would overwrite the only copy of the user's own files.
            EXPECT_EQ(f.notices(swapTextRow(SwapProcedure::LoadOnline).notice), 0);
        }
        // Handing over the result keeps the swap out from restoring after a flight where nothing
        // was swapped in; in the first row the store's "offline" must not reach the install.
        SwapOutOnlineCraftConfigs(f.t.context, swapped);
        if (!c.backupFails) EXPECT_EQ(f.read(f.aircraft() / "Craft001" / "Craft001.xdp"), c.craftAfterFlight);
    }
}

TEST(MultiplayerSwap, TheOfflineBackupLogsAndLeavesItsNoticeForTheLoad) {
    SwapInstall f;
    // The offline store starts empty, so the copy of Craft002 found below can only come from this
    // backup.
    f.aircraftAndStore(2, "OnLineCraft", 0);
    EXPECT_TRUE(BackupCraftConfigsOffline(f.t.context));
    EXPECT_EQ(f.read(f.spmp() / "OffLineCraft" / "Craft002" / "Craft002.xdp"), "installed");
    const auto lines = f.logLines();
    // Stops here if the log is too short, since the index size - 2 would otherwise wrap round.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2],
              "--Backup Aircraft Configs to Offline Every Run is selected: Attempting to Backup to Offline Swap store");
    EXPECT_EQ(lines.back(), "**Backup Aircraft Configs to Offline Every Run is selected: Backup Successful!");
    // No closeNotice follows, because the load that comes next puts up its own notice.
    EXPECT_EQ(f.t.ui.calls.back().kind, "notice");
}

} // namespace
} // namespace qel
