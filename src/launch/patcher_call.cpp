/*
 * Carries one launch through the patcher library: the launch's row supplies five Patch values, the
 * library is called, and its buffer is turned into a reply and a flown flag. The values must be in
 * the store before the call, because the library reads them there. A refused write, a library that
 * is absent or fails to load, and an error reply all meet at the end, where the reply is logged
 * and shown once.
 */
#include "patcher_call.h"

#include "platform/clock.h"
#include "platform/patcher_library.h"
#include "platform/runtime_log.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "shell/patch_settings.h"
#include "state/app_context.h"
#include "state/shared_state.h"

namespace qel {

namespace {

constexpr std::string_view FAILURE_LOG =
    "QEL.dll Reports Fatal Error - Runtime Patch has Failed - No mission evaluation carried out...:";
constexpr std::string_view FAILURE_BOX =
    "An error has occurred initiating CFS3 - make sure your CFS3 CD is in your drive - Exit and then try again! If "
    "the problem persists contact the QEL team and report the following error message as well as your CFS3 "
    "version/media!";
// Eight blanks before the words, as the players' reports quote them.
constexpr std::string_view FAILURE_BOX_REPLY = "        Patch DLL Error: ";
constexpr std::string_view STORE_REFUSED = "The launch settings could not be written to the settings store";

int flagValue(PatchFlag flag, const SharedState& state) {
    switch (flag) {
    case PatchFlag::One: return 1;
    case PatchFlag::Zero: return 0;
    case PatchFlag::AutoExit: return state.GAutoExit ? 1 : 0;
    }
    return 1;
}

// The multiplayer path is taken only while GMPExeError is clear; with the error set, a multiplayer
// launch falls back to GFileToPatch like the others.
std::string exeToPatch(PatchedExe exe, const SharedState& state) {
    const std::string& path =
        exe == PatchedExe::MultiPlayer && !state.GMPExeError ? state.GMPExePath : state.GFileToPatch;
    return WinPath::uniform(path);
}

} // namespace

std::string patcherFailureText(std::string_view reply) {
    return std::string(FAILURE_BOX) + "\r\n" + std::string(FAILURE_BOX_REPLY) + std::string(reply);
}

PatcherCallResult PatcherCall(AppContext& context, PatcherLaunch launch) {
    const LaunchPatchRow& row = launchPatchRow(launch);
    SharedState& state = context.state;
    RuntimeLog& log = context.log;
    constexpr auto STORE = PatchTarget::StoreOnly;

    // The two values the settings save writes back with the section are kept
    // in the program's copy too; the other three live in the store alone.
    bool stored = setPatch(context, PATCH_END_MISSION_ENDS_GAME, flagValue(row.endMissionEndsGame, state),
                           PatchTarget::StoreAndCopy) &&
                  setPatch(context, PATCH_DIRECT_TO_MISSION, flagValue(row.directToMission, state),
                           PatchTarget::StoreAndCopy) &&
                  setPatch(context, PATCH_SAVE_OUTCOMES_DATA, flagValue(row.saveOutcomesData, state), STORE);

    // Set before the remaining writes and cleared after the restore. Nothing returns in between,
    // so a new early exit would have to clear it too.
    state.GPatcherRunning = true;
    const std::string fileToPatch = exeToPatch(row.fileToPatch, state);
    stored = stored && setPatch(context, PATCH_FILE_TO_PATCH, fileToPatch, STORE) &&
             setPatch(context, PATCH_TOTAL_DAMAGE_ENDS_MISSION, flagValue(row.totalDamageEndsMission, state), STORE);
    log.write("File to patch will be... " + fileToPatch);

    PatcherCallResult result;
    if (!stored) {
        // The library would read another launch's values: no flight.
        result.reply = std::string(STORE_REFUSED);
    } else if (!context.patcher) {
        result.reply = "QEL.dll could not be loaded";
    } else {
        log.write(formatDateTime(context.clock.now()) + std::string(row.callingText));
        const PatcherReply reply = context.patcher->callPatcher(PATCHER_REPLY_SIZE);
        if (reply.loaded) {
            result.reply = patcherReplyText(reply.buffer);
            // An empty buffer does not count as a flight. A buffer that starts with NUL gives flew
            // true and an empty reply; one holding "Error" gives flew false and "Error" as the
            // reply.
            result.flew = !reply.buffer.empty() && reply.buffer.front() == '\0';
            log.write(formatDateTime(context.clock.now()) + " QEL.dll/patcher has exited. Buffer this run is: " +
                      result.reply);
        } else {
            result.reply = reply.loadProblem.empty() ? "QEL.dll could not be loaded" : reply.loadProblem;
        }
    }

    // Runs whatever the outcome was, even when no call was made, so that this launch's file and
    // damage setting do not remain in the store. A refusal here is only logged and leaves the
    // result as it is.
    if (row.restoresAfterCall &&
        !(setPatch(context, PATCH_FILE_TO_PATCH, WinPath::uniform(state.GFileToPatch), STORE) &&
          setPatch(context, PATCH_TOTAL_DAMAGE_ENDS_MISSION, 1, STORE)))
        log.error("Launch: the campaign's Patch values could not be restored after the flight");
    state.GPatcherRunning = false;

    // The box comes after the restore and the cleared flag, so neither has to wait for the player
    // to close it.
    if (!result.flew) {
        log.write(std::string(FAILURE_LOG) + result.reply);
        context.ui.messageBox(patcherFailureText(result.reply), BoxButtons::Ok, BoxIcon::Critical);
    }
    return result;
}

} // namespace qel
