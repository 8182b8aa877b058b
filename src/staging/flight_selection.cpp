/*
 * Chooses the mission CFS3 loads for the next flight and builds the live user selections from the
 * master copy. Set_Seasons settles the mission first and stores it in SharedState, then lets the
 * flight files be staged, replaces the live file's bytes and runs the line edit over it. The edit
 * takes its values from SharedState through the rule table, so the mission and all other choices
 * must be set by then. Each failure here ends with GDataFileError set and a message box.
 */
#include "staging/flight_selection.h"

#include "pilots/pilot_paths.h"
#include "pilots/user_selections.h"
#include "platform/clock.h"
#include "platform/runtime_log.h"
#include "platform/text_file.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "staging/flight_selection_table.h"
#include "staging/season_staging.h"
#include "state/app_context.h"
#include "state/shared_state.h"

namespace qel {

namespace {

// The leading backslash is needed: the MissionFile rule writes a full stop straight before the
// path, giving ".\Missions\Historical\QEL_Camp_Mission.xml".
constexpr std::string_view CAMPAIGN_MISSION_PATH = "\\Missions\\Historical\\QEL_Camp_Mission.xml";
constexpr std::string_view CAMPAIGN_MISSION_NAME = "QEL_Camp_Mission";
// The main menu's quick combat writes its mission under this name, exact case.
constexpr std::string_view QUICK_COMBAT_MISSION = "QEL_QC_Mission.xml";

constexpr std::string_view NOT_FOUND_MESSAGE =
    "UISEL file not found Check for path setup error in Mission Pilot Path - Goto Workshops and Reset CFS3!!";

// Closes the notice Set_Seasons opened before the message box appears; the detail in `why` goes to
// the log alone. It returns nothing, so callers can leave with it in one return statement.
void failSelection(AppContext& ctx, std::string_view message, const std::string& why) {
    ctx.ui.closeNotice();
    ctx.state.GDataFileError = true;
    ctx.log.error("CFS3's user selections not set for the flight: " + why);
    ctx.ui.messageBox(message, BoxButtons::Ok, BoxIcon::Critical);
}

} // namespace

std::filesystem::path liveUiselPath(const SharedState& s) { return WinPath::native(s.GUserDataDir + "\\uisel.xml"); }

std::optional<MissionChoice> chooseMission(const SharedState& s) {
    if (!s.GSingleMissionMode || s.GScenarioFile.empty())
        return MissionChoice{std::string(CAMPAIGN_MISSION_PATH), std::string(CAMPAIGN_MISSION_NAME)};
    // Tested before the bare-name check, which this fixed name does not need. The comparison is
    // case-sensitive, so another spelling is looked for under the nation's scenario folder
    // instead.
    if (s.GScenarioFile == QUICK_COMBAT_MISSION)
        return MissionChoice{"\\Missions\\Historical\\" + s.GScenarioFile, "QEL QC Mission...."};
    if (!WinPath::isBareName(s.GScenarioFile)) return std::nullopt;
    return MissionChoice{"\\Missions\\Scenarios\\" + s.GPlayerNation + "\\" + s.GScenarioFile,
                         "QEL Selected Mission...."};
}

LineEditSpec flightSelectionEdit(const SharedState& s) {
    LineEditSpec spec;
    spec.closingLine = UISEL_CLOSING_LINE;
    spec.lineLimit = LINE_EDIT_LIMIT;
    spec.blocks.assign(FLIGHT_SELECTION_BLOCKS.begin(), FLIGHT_SELECTION_BLOCKS.end());
    // The values are read at this moment, not when the table is built. With GPlayerPayload at 2,
    // rule 1 yields `<PayloadIdx type="uint" val="2"/>`. Escaping keeps a quote or ampersand in a
    // name from breaking the XML.
    for (const FlightSelectionRule& rule : FLIGHT_SELECTION_RULES)
        spec.rules.push_back({rule.search, static_cast<int>(rule.block),
                              std::string(rule.opening) + xmlEscaped(rule.value(s)) + "\"/>"});
    return spec;
}

void Set_Seasons(AppContext& ctx, const std::function<void()>& stageFlightFiles) {
    SharedState& s = ctx.state;
    const std::optional<MissionChoice> mission = chooseMission(s);
    if (!mission) {
        s.GDataFileError = true;
        ctx.log.error("The scenario \"" + s.GScenarioFile + "\" is not a file of the scenario folder");
        ctx.ui.messageBox("The scenario file \"" + s.GScenarioFile +
                              "\" is not a file of the scenario folder - choose the scenario again!",
                          BoxButtons::Ok, BoxIcon::Critical);
        return;
    }
    // Must be stored before flightSelectionEdit runs, because rules 27 and 28 read these two
    // fields.
    s.GMissionFilePath = mission->path;
    s.GMissionName = mission->name;

    if (!s.GCheckRunActive) stageFlightFiles();

    ctx.ui.notice("Setting Uisel....");
    ctx.clock.processEvents();

    const std::filesystem::path master = masterUiselPath(s);
    const std::filesystem::path live = liveUiselPath(s);
    // Read whole before the live file is touched, so an unreadable master leaves the live
    // selections as they were.
    Result<std::string> masterBytes = readFileContents(master);
    if (!masterBytes) return failSelection(ctx, NOT_FOUND_MESSAGE, "the master copy: " + masterBytes.error().message);
    // The live file is only ever replaced here; a missing one counts as a setup error and is not
    // created.
    if (!WinPath::isFile(live))
        return failSelection(ctx, NOT_FOUND_MESSAGE, live.string() + " does not exist");
    if (WriteResult copied = writeFileAtomic(live, *masterBytes); !copied)
        return failSelection(ctx, NOT_FOUND_MESSAGE, "the master copy cannot be copied: " + copied.reason());

    // The master's bytes are already in place, so a failed edit does not bring the earlier
    // selections back.
    const LineEditResult edit = editFileLines(live, flightSelectionEdit(s));
    switch (edit.outcome) {
    case LineEditOutcome::Done: break;
    case LineEditOutcome::Exceeds:
        return failSelection(ctx, UISEL_EXCEEDS_MESSAGE,
                             "no closing line within " + std::to_string(LINE_EDIT_LIMIT) + " lines");
    case LineEditOutcome::NoClosingLine:
        return failSelection(ctx, NOT_FOUND_MESSAGE, "the file ends before its closing line");
    case LineEditOutcome::Unreadable:
    case LineEditOutcome::Unwritable:
    case LineEditOutcome::MissingEntry:  // every rule here is optional
        return failSelection(ctx, NOT_FOUND_MESSAGE, edit.reason);
    }
    ctx.ui.closeNotice();
}

void Set_Seasons(AppContext& ctx, StagingNeighbours& neighbours) {
    // The lambda may capture by reference because it is called before the other overload returns.
    Set_Seasons(ctx, [&] { Stage_Flight_Files(ctx, neighbours); });
}

} // namespace qel
