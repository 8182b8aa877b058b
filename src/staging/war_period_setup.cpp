/*
 * Copies the files of one war period from the source folder into the install root, and stops at
 * the first failure. PERIOD_COPIES drives the copying: copyStep runs the rows of one step, and
 * setFrontLines and simpleStep turn its failure into a message box and GDataFileError through
 * failed. SetPeriod chains these steps with the two of StagingNeighbours under a progress notice,
 * while the single-step functions each pick the period and run one step. Finished copies are not
 * undone, so a failure midway can leave files of two periods side by side.
 */
#include "staging/war_period_setup.h"

#include "data/war_period.h"
#include "platform/clock.h"
#include "platform/runtime_log.h"
#include "platform/ui.h"
#include "staging/staging_files.h"
#include "staging/staging_neighbours.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <functional>
#include <string>

namespace qel {

namespace {

// The period to install, with the warning when the campaign year lies
// outside the war (no campaign date can, but a damaged dossier might).
std::string_view periodOf(AppContext& context) {
    // An odd year is only logged; stagedPeriodFolder still supplies a folder, and the set-up goes
    // on with it.
    const SharedState& s = context.state;
    const StagedPeriod period = stagedPeriodFolder(s.GYear, s.GMonth);
    if (period.outsideWar)
        context.log.warning("War Period: the campaign year " + std::to_string(s.GYear) +
                            " lies outside the war - installing the period " + std::string(period.folder));
    return period.folder;
}

std::string periodDir(const SharedState& s, std::string_view folder) {
    return s.GScenerySourceDir + "\\Period\\" + std::string(folder);
}

// An empty `sub` gives the base itself without a trailing backslash, which rows 1, 2 and their
// like need to copy from the period folder.
std::string below(const std::string& base, std::string_view sub) {
    return sub.empty() ? base : base + "\\" + std::string(sub);
}

// Runs the copies of one step in table order; on the first failure answers
// the failing row's step text.
bool copyStep(const SharedState& s, std::string_view folder, PeriodStep step, std::string& failedStepText) {
    const std::string from = periodDir(s, folder);
    // Without an install root every destination would be a relative folder.
    failedStepText.clear();
    // This exit leaves the step text empty, so a front-line message without a "copying ..." part
    // means that no copy was tried.
    if (!stagingPath(s.GInstallDir)) return false;
    for (const PeriodCopyRow& copy : PERIOD_COPIES) {
        if (copy.step != step) continue;
        // The "Map" row's source is the GMapPath the front-line step has just set.
        const std::string source = below(from, copy.from);
        // GInstallDir is joined without a separator, so it has to end with a backslash itself.
        std::string target = s.GInstallDir + std::string(copy.to);
        // Matters for the row with an empty `to`: its target is the install root with its closing
        // backslash, which is taken off so that it has the same form as the other targets.
        if (!target.empty() && (target.back() == '\\' || target.back() == '/')) target.pop_back();
        if (!copyFiles(source, copy.pattern, target)) {
            failedStepText = copy.stepText;
            return false;
        }
    }
    return true;
}

// Answers false in every case, so that a caller can report and return in one statement.
bool failed(AppContext& context, const std::string& message) {
    context.state.GDataFileError = true;
    context.ui.messageBox(message, BoxButtons::Ok);
    return false;
}

bool setFrontLines(AppContext& context, std::string_view folder) {
    SharedState& s = context.state;
    const std::string period = periodDir(s, folder);
    // Both paths stay on the new period even when the copying then fails, and the failure message
    // quotes GMapPath.
    s.GMapPath = period + "\\Map";
    s.GBriefingMapPath = periodMapPicture(s.GScenerySourceDir, folder);
    std::string stepText;
    if (copyStep(s, folder, PeriodStep::FrontLines, stepText)) return true;
    return failed(context, "Error copying Frontlines or Maps to CFS3  Map Path: " + s.GMapPath +
                               " CFS3Path: " + s.GInstallDir + " CampaignMonth : " + std::to_string(s.GMonth) +
                               " CampaignYear : " + std::to_string(s.GYear) + " ." + stepText +
                               ". Try Reinstalling QEL!");
}

// The step text is dropped here, as the rows of these steps have none; the fixed message stands
// for whichever copy failed.
bool simpleStep(AppContext& context, std::string_view folder, PeriodStep step, std::string_view message) {
    std::string stepText;
    if (copyStep(context.state, folder, step, stepText)) return true;
    return failed(context, std::string(message));
}

constexpr std::string_view GLOBAL_LAYER_ERROR =
    "Error copying Global Layer - Make sure the Mission Builder is not running - or - Try Reinstalling QEL!";
constexpr std::string_view QC_LOCATIONS_ERROR = "Error copying QClocation File - Try Re-installing QEL!";
constexpr std::string_view TARGETS_ERROR = "Error copying Target Files - Try Reinstalling QEL!";

} // namespace

bool SetFrontLines(AppContext& context) { return setFrontLines(context, periodOf(context)); }

// Calls copyStep directly and not simpleStep, which would show a message and raise GDataFileError.
bool copyGlobalLayer(const SharedState& s, std::string_view folder) {
    std::string stepText;
    return copyStep(s, folder, PeriodStep::GlobalLayer, stepText);
}

bool SetGlobalLayer(AppContext& context) {
    return simpleStep(context, periodOf(context), PeriodStep::GlobalLayer, GLOBAL_LAYER_ERROR);
}

bool CopyQClocations(AppContext& context) {
    return simpleStep(context, periodOf(context), PeriodStep::QCLocations, QC_LOCATIONS_ERROR);
}

bool SetTargets(AppContext& context) {
    return simpleStep(context, periodOf(context), PeriodStep::Targets, TARGETS_ERROR);
}

bool SetPeriod(AppContext& context, StagingNeighbours& neighbours) {
    // Picked once for the whole run, so that all copying steps use the same period and a year
    // outside the war is logged once. The neighbours' steps are not given the folder.
    const std::string_view folder = periodOf(context);
    struct Step {
        std::string_view notice;  // empty: the notice keeps its text
        std::function<bool()> run;
    };
    // The steps run in this order, which is not that of PeriodStep: targets come before the
    // quick-combat locations. The lambdas capture locals by reference and must not outlive this
    // call.
    const Step steps[] = {
        {"Setting Frontlines....", [&] { return setFrontLines(context, folder); }},
        {"Setting Campaign Craft List....", [&] { return neighbours.SetAircraftSpawnLists(); }},
        {"", [&] { return neighbours.SetAircraftSpawns(); }},
        {"Setting Global Layer Period....",
         [&] { return simpleStep(context, folder, PeriodStep::GlobalLayer, GLOBAL_LAYER_ERROR); }},
        {"Setting Up Targets....", [&] { return simpleStep(context, folder, PeriodStep::Targets, TARGETS_ERROR); }},
        {"Setting Up QClocations....",
         [&] { return simpleStep(context, folder, PeriodStep::QCLocations, QC_LOCATIONS_ERROR); }},
    };
    for (const Step& step : steps) {
        if (!step.notice.empty()) {
            context.ui.notice(step.notice);
            // Gives the notice a chance to be drawn before the step keeps the thread busy.
            context.clock.processEvents();
        }
        // A failing copy step shows its message box inside run(), while the notice is still open;
        // the notice is closed only after the player has answered.
        if (!step.run()) {
            // A neighbour that failed has raised the flag already; the
            // callers read it whoever failed.
            context.state.GDataFileError = true;
            context.ui.closeNotice();
            return false;
        }
    }
    // Reached only when all six steps succeeded.
    context.ui.notice("Determining War State....");
    context.clock.processEvents();
    context.ui.closeNotice();
    return true;
}

} // namespace qel
