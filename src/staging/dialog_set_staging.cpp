#include "staging/dialog_set_staging.h"

#include "data/data_file_cipher.h"
#include "data/key_base.h"
#include "platform/runtime_log.h"
#include "platform/text_file.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "staging/install_root.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace qel {

namespace {

constexpr std::array<std::string_view, 3> MODES{"QC", "Campaign", "Multiplayer"};

// One copy of a dialog set: files below the mode's folder into the install.
struct DialogCopy {
    std::string_view from;     // below GScenerySourceDir + "\Dialogs\" + mode
    std::string_view pattern;
    std::string_view to;       // below GInstallDir
};
constexpr std::array<DialogCopy, 3> DIALOG_COPIES{{
    {"", "*.xml", "Dialogs"},
    {"Uires\\outcomes", "*.bmp", "Uires\\Outcomes"},
    {"Uires\\common_screens", "*.bmp", "Uires\\common_screens"},
}};

constexpr std::string_view DIALOGUE_SOURCE = "\\UI\\MediaDialogue.xml";
constexpr std::string_view STAGED_DIALOGUE = "help\\helpers\\types\\StableMedia.xml";
// Where an older version wrote the staged copy through; never left behind.
constexpr std::string_view OLD_TEMPORARY = "help\\helpers\\types\\runners.txt";

constexpr std::string_view FAILURE_MESSAGE = "Error Setting Up CFS3 files. Try un-installing and re-installing QEL!";

bool isDialogMode(std::string_view mode) {
    for (std::string_view known : MODES)
        if (mode == known) return true;
    return false;
}

void tell(AppContext& ctx, const std::string& why) {
    ctx.log.error("CFS3's dialog files not set up: " + why);
    ctx.ui.messageBox(FAILURE_MESSAGE, BoxButtons::Ok, BoxIcon::Critical);
}

} // namespace

void FileSetup(AppContext& ctx, std::string_view mode) {
    SharedState& s = ctx.state;
    if (isDialogMode(mode)) {
        const std::string set = s.GScenerySourceDir + "\\Dialogs\\" + std::string(mode);
        for (const DialogCopy& copy : DIALOG_COPIES) {
            const std::string from = copy.from.empty() ? set : set + "\\" + std::string(copy.from);
            if (!WinPath::copyMatching(WinPath::native(from), copy.pattern,
                                       WinPath::native(s.GInstallDir + std::string(copy.to))))
                return tell(ctx, "no " + std::string(copy.pattern) + " copied from " + WinPath::uniform(from));
        }
    }

    const std::string sourceText = s.GScenerySourceDir + std::string(DIALOGUE_SOURCE);
    const std::filesystem::path source = WinPath::native(sourceText);
    // Something that stands there but is no file is a damaged set, not a missing one.
    std::error_code ec;
    if (!std::filesystem::exists(source, ec)) return tell(ctx, WinPath::uniform(sourceText) + " does not exist");

    // From here on a failure must not leave a partial clear copy for the flight.
    auto fail = [&](const std::string& why) {
        s.GDataFileError = true;
        tell(ctx, why);
    };
    Result<std::string> bytes = readFileContents(source);
    if (!bytes) return fail("the dialogue file cannot be read: " + bytes.error().message);
    std::vector<std::string> lines = splitLines(*bytes);
    buildDataFileKey(s, s.GKeyBase, DIALOGUE_KEY_SEED);
    try {
        for (std::string& line : lines) {
            line = Decrypt(s, line);
            Change_Key(s);
        }
    } catch (const CipherError&) {
        // The cipher's own words could hint at the key; the file is named instead.
        return fail("the dialogue file " + WinPath::uniform(sourceText) + " cannot be deciphered");
    }
    if (!hasInstallRoot(s)) return fail("there is no install folder");
    const std::string stagedText = s.GInstallDir + std::string(STAGED_DIALOGUE);
    if (WriteResult written = writeTextLines(WinPath::native(stagedText), lines); !written)
        return fail("cannot write " + WinPath::uniform(stagedText) + ": " + written.reason());
    const std::filesystem::path old = WinPath::native(s.GInstallDir + std::string(OLD_TEMPORARY));
    WinPath::removeIfThere(old);
}

void FileClean(const SharedState& state) {
    if (!hasInstallRoot(state)) return;
    try {
        std::filesystem::path file = WinPath::native(state.GInstallDir + std::string(STAGED_DIALOGUE));
        WinPath::removeIfThere(file);
    } catch (...) {
        // Leaving must not stop on a file that could not be removed.
    }
}

} // namespace qel
