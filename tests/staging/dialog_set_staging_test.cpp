/*
 * Checks the staging of the dialog files before a flight and its clean-up afterwards. FileSetup
 * copies the dialog set of the chosen mode into the install's folders, then deciphers the dialogue
 * file into a clear copy under the help folder; FileClean deletes that copy again. The fixture
 * builds the source sets, the destination folders and the enciphered dialogue in a temporary
 * directory. Each test then looks at the files, the messages shown, the held log lines and the
 * GDataFileError flag.
 */
#include "staging/dialog_set_staging.h"

#include "record_file_crypt.h"

#include "data/key_base.h"
#include "platform/text_file.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

namespace fs = std::filesystem;

// Enciphers the dialogue and is given to the state for deciphering it. The failure test also
// searches the log for it, since the key must not be written there.
constexpr const char* KEY_BASE = "Qelvane1918Armistice1";
constexpr const char* FAILURE = "Error Setting Up CFS3 files. Try un-installing and re-installing QEL!";
// Relative to the temporary directory, not to the install folder.
constexpr const char* STAGED = "install/help/helpers/types/StableMedia.xml";

// The three dialog sets, each file named after its mode, the install's
// destination folders and the enciphered dialogue file.
struct DialogInstall {
    // GInstallDir ends in a backslash and GScenerySourceDir does not; the paths are set up in
    // these two forms throughout. The destination folders are made in advance, and a staging
    // without the help folder is one of the failures tested below.
    DialogInstall() {
        t.state.GInstallDir = (dir.path() / "install").string() + "\\";
        t.state.GScenerySourceDir = (dir.path() / "ZU1Rezirav").string();
        t.state.GKeyBase = KEY_BASE;
        for (const char* mode : {"QC", "Campaign", "Multiplayer"}) {
            // Every file carries its mode in its name, so a listing of the install shows which set
            // was copied.
            const std::string set = "ZU1Rezirav/Dialogs/" + std::string(mode) + "/";
            dir.write(set + mode + "_dialog.xml", "<Dialog/>");
            dir.write(set + "Uires/outcomes/" + mode + "_outcome.bmp", "BM");
            dir.write(set + "Uires/common_screens/" + mode + "_screen.bmp", "BM");
        }
        for (const char* folder : {"Dialogs", "Uires/Outcomes", "Uires/common_screens", "help/helpers/types"})
            fs::create_directories(dir.path() / "install" / folder);
        // The tab, the apostrophe and the empty third line must all come through the cipher
        // unchanged.
        dialogue({"<MediaDialogue>", "\t<Cue Text=\"Huns! Three o'clock high!\"/>", "", "</MediaDialogue>"});
    }

    // Replaces the dialogue file with an enciphered form of these lines. A failed assertion leaves
    // only this helper, before the result is dereferenced; the calling test goes on.
    void dialogue(const std::vector<std::string>& plain) {
        auto enciphered = crypt::encipherLineFile(joinCrlf(plain), KEY_BASE, DIALOGUE_KEY_SEED, "test");
        ASSERT_TRUE(enciphered.ok());
        dir.write("ZU1Rezirav/UI/MediaDialogue.xml", *enciphered);
    }
    // The files of the install's dialog folders, as "folder/name".
    std::vector<std::string> copied() const {
        std::vector<std::string> names;
        for (const char* folder : {"Dialogs", "Uires/Outcomes", "Uires/common_screens"})
            for (const auto& entry : fs::directory_iterator(dir.path() / "install" / folder))
                names.push_back(std::string(folder) + "/" + entry.path().filename().string());
        // A directory is listed in no fixed order, so the names are sorted before they are
        // compared. Capitals sort before small letters, which puts "Uires/Outcomes" ahead of
        // "Uires/common_screens" in the expected lists.
        std::sort(names.begin(), names.end());
        return names;
    }
    bool staged() const { return fs::exists(dir.path() / STAGED); }

    test::TempDir dir;
    test::TestContext t;
};

using Strings = std::vector<std::string>;

TEST(FileSetup, CopiesTheSetOfTheModeAndStagesTheDialogueInClear) {
    struct Case {
        const char* mode;
        Strings copied;
    };
    const std::vector<Case> cases{
        {"QC", {"Dialogs/QC_dialog.xml", "Uires/Outcomes/QC_outcome.bmp", "Uires/common_screens/QC_screen.bmp"}},
        {"Campaign", {"Dialogs/Campaign_dialog.xml", "Uires/Outcomes/Campaign_outcome.bmp",
                      "Uires/common_screens/Campaign_screen.bmp"}},
        {"Multiplayer", {"Dialogs/Multiplayer_dialog.xml", "Uires/Outcomes/Multiplayer_outcome.bmp",
                         "Uires/common_screens/Multiplayer_screen.bmp"}},
        // The mode is compared exactly: no set is copied, the dialogue is staged all the same.
        {"campaign", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        DialogInstall f;
        // A leftover beside the staged copy, which FileSetup has to remove.
        f.dir.write("install/help/helpers/types/runners.txt", "left by an old version");
        FileSetup(f.t.context, c.mode);
        EXPECT_EQ(f.copied(), c.copied);
        // Compared byte for byte: each line ends in CRLF, the empty one and the last one included.
        EXPECT_EQ(f.dir.read(STAGED), "<MediaDialogue>\r\n\t<Cue Text=\"Huns! Three o'clock high!\"/>\r\n\r\n</MediaDialogue>\r\n");
        EXPECT_FALSE(fs::exists(f.dir.path() / "install/help/helpers/types/runners.txt"));
        EXPECT_TRUE(f.t.ui.calls.empty());
        EXPECT_FALSE(f.t.state.GDataFileError);
        EXPECT_TRUE(f.t.log.held().empty());
    }
}

TEST(FileSetup, TheWholeDialogueIsStagedHoweverLongOrEmpty) {
    // 6000 lines would show a limit on the line count, and 0 lines gives an empty dialogue.
    for (size_t length : {size_t{6000}, size_t{0}}) {
        SCOPED_TRACE(length);
        DialogInstall f;
        Strings plain;
        for (size_t i = 0; i < length; ++i) plain.push_back("<Cue Line=\"" + std::to_string(i + 1) + "\"/>");
        f.dialogue(plain);
        FileSetup(f.t.context, "QC");
        EXPECT_EQ(f.dir.read(STAGED), joinCrlf(plain));
        // With no lines the expected text is empty, so the existence of the file is checked
        // separately.
        EXPECT_TRUE(f.staged());
    }
}

TEST(FileSetup, FailuresAreToldAndLeaveNoClearCopy) {
    struct Case {
        const char* what;
        std::function<void(DialogInstall&)> spoil;
        bool flagged;  // a dialogue file that could not be staged whole
    };
    // A missing dialogue file and a failed copy of the set are reported without the flag. The flag
    // is raised when the dialogue file is there but cannot be read, or when its clear copy cannot
    // be written.
    const std::vector<Case> cases{
        {"a mode without outcome pictures",
         [](DialogInstall& f) { fs::remove_all(f.dir.path() / "ZU1Rezirav/Dialogs/QC/Uires/outcomes"); }, false},
        {"no dialogue file", [](DialogInstall& f) { fs::remove(f.dir.path() / "ZU1Rezirav/UI/MediaDialogue.xml"); },
         false},
        {"a dialogue file that cannot be read",
         [](DialogInstall& f) {
             fs::remove(f.dir.path() / "ZU1Rezirav/UI/MediaDialogue.xml");
             // A directory of the same name: the path exists, yet it cannot be read as a file.
             fs::create_directories(f.dir.path() / "ZU1Rezirav/UI/MediaDialogue.xml");
         },
         true},
        {"no folder for the staged copy",
         [](DialogInstall& f) { fs::remove_all(f.dir.path() / "install/help"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogInstall f;
        c.spoil(f);
        FileSetup(f.t.context, "QC");
        EXPECT_FALSE(f.staged());
        // One message box and no more, whatever went wrong.
        EXPECT_EQ(f.t.ui.texts("messageBox"), Strings{FAILURE});
        EXPECT_EQ(f.t.state.GDataFileError, c.flagged);
        // Stops here unless exactly one line is held, since the checks below index the first one.
        ASSERT_EQ(f.t.log.held().size(), 1u);
        // A result of 0 from rfind at position 0 means that the line starts with "!!".
        EXPECT_EQ(f.t.log.held()[0].rfind("!!", 0), 0u);
        EXPECT_EQ(f.t.log.held()[0].find(KEY_BASE), std::string::npos);
    }
}

TEST(FileClean, RemovesTheStagedFileAndIgnoresItsAbsence) {
    DialogInstall f;
    FileSetup(f.t.context, "QC");
    const fs::path file = f.dir.path() / STAGED;
    // On Windows this makes the file read-only, which blocks a plain delete; FileClean has to
    // remove it even so.
    fs::permissions(file, fs::perms::owner_read);
    FileClean(f.t.state);
    EXPECT_FALSE(fs::exists(file));
    FileClean(f.t.state);  // nothing there: nothing happens
    f.t.state.GInstallDir = "\\";
    FileClean(f.t.state);  // no install root: the file-system root is never touched
    EXPECT_TRUE(f.t.ui.calls.empty());
}

} // namespace
} // namespace qel
