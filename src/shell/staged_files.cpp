/*
 * Provides the multiplayer executable by copying CFS3.exe to CFS3MP.exe within the install folder
 * when that copy is absent, and reports the outcome through the summary text, GMPExeError and, on
 * failure, a message box.
 */
#include "staged_files.h"

#include "platform/ui.h"
#include "platform/win_path.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <filesystem>
#include <system_error>

namespace qel {

namespace {

constexpr const char* LINE_END = "\r\n";

// Without an install root the paths would name the file-system root: such a
// path is never copied to or deleted.
bool hasInstallRoot(const SharedState& s) { return s.GInstallDir.size() > 1; }

} // namespace

void MakeCFS3MPexe(AppContext& context, std::string& summary) {
    SharedState& s = context.state;
    // The names are appended directly, so GInstallDir must already end in a separator.
    const std::string exe = s.GInstallDir + "CFS3.exe";
    const std::string mp = s.GInstallDir + "CFS3MP.exe";
    std::error_code ec;
    // An existing copy is kept without comparing it with CFS3.exe. With the error code passed, a
    // failed file query reads as absent and leads to the copy attempt instead of throwing.
    if (hasInstallRoot(s) && std::filesystem::is_regular_file(WinPath::native(mp), ec)) {
        s.GMPExeError = false;
        summary += "MP executable file exists! " + WinPath::uniform(mp) + LINE_END;
        return;
    }
    // Stays false without an install root, so that case ends in the failure report below.
    bool copied = false;
    if (hasInstallRoot(s)) {
        copied = WinPath::copyOver(WinPath::native(exe), WinPath::native(mp));
    }
    if (copied) {
        s.GMPExeError = false;
        summary += "MP executable file Created! " + WinPath::uniform(mp) + LINE_END;
        return;
    }
    context.ui.messageBox("Error creating MP executable file for online play - online mismatches may occur! - make "
                          "sure you have a correct file called 'CFS3.exe' in your Qelvane root folder!",
                          BoxButtons::Ok);
    summary += "Error creating MP executable file for online play: From: " + WinPath::uniform(exe) +
               " To: " + WinPath::uniform(mp) + LINE_END;
    s.GMPExeError = true;
}

} // namespace qel
