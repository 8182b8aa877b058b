/*
 * Builds the frame of the mission text and puts the finished text on disk. WriteMissionHeader
 * replaces MissionText, while the other text functions append to it, so the header comes first and
 * CloseMission last, with the flights and facilities in between. WriteMissionFile takes the text
 * as it stands and does not check that it is complete. Its failures reach the caller both as a
 * return value and through GMissionCreationError.
 */
#include "missiongen/mission_file.h"

#include "data/mission_brief_state.h"
#include "missiongen/mission_file_lines.h"
#include "missiongen/mission_generator_state.h"
#include "platform/text_file.h"
#include "platform/xml_text.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace qel {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view WRITE_FAILED = "Campaign or Frontend Mission File was not created properly";
constexpr std::string_view SUCCESS_MESSAGE =
    "Well done sir!!- best get back to the Officers Mess for debrief!Do NOT REFLY the mission";
constexpr std::string_view FAILURE_MESSAGE =
    "Go back to the Officers Mess for debrief! Do NOT REFLY the mission.";

// Only the text is escaped; the name goes into both tags as it is and must already be a valid
// element name.
std::string element(std::string_view name, std::string_view text) {
    return "<" + std::string(name) + ">" + xmlEscape(text) + "</" + std::string(name) + ">" + std::string(CRLF);
}

// Hours and minutes as whole numbers without leading zeros: 7 h 05 is "7:5".
std::string clockText(const SharedState& s) { return std::to_string(s.GHour) + ":" + std::to_string(s.GMinute); }

} // namespace

// Has to run before the first element of a mission takes a number. In the middle of a build it
// would hand out numbers that are already in the text.
void restartMissionIds(MissionGeneratorState& generator) {
    generator.NextAirFormationID = FIRST_AIR_FORMATION_ID;
    generator.NextRouteID = FIRST_ROUTE_ID;
    generator.NextUnitID = FIRST_UNIT_ID;
    generator.NextTargetFacilityID = FIRST_TARGET_FACILITY_ID;
}

void WriteMissionHeader(const SharedState& s, MissionBriefState& brief) {
    std::string text = "<!--Qelvane mission-->";
    text += CRLF;
    text += "<Mission>";
    text += CRLF;
    text += element("Title", "Campaign Date: " + s.GDateText + " " + clockText(s) + " Flying for " +
                                 s.GPlayerNation + " in " + s.GPlayerSquadron);
    text += element("SubTitle", s.GMissionType);
    text += element("Overview", brief.MissionDetail);
    text += element("SuccessMessage", SUCCESS_MESSAGE);
    text += element("FailureMessage", FAILURE_MESSAGE);
    // The assignment drops whatever an earlier build left, so a second build does not grow onto
    // the first.
    brief.MissionText = std::move(text);
}

void WriteMissionParams(const SharedState& s, MissionBriefState& brief) {
    brief.MissionText += ElementLine("Params")
                             .attribute("Version", "3.0")
                             .attribute("Directive", brief.MissionDirective)
                             .attribute("Country", s.GPlayerNation)
                             .attribute("Aircraft", s.GSquadronCraftVariant)
                             .attribute("Airbase", s.GHomeFieldKey)
                             .attribute("Date", s.GMissionDateText)
                             .attribute("Time", clockText(s))
                             .attribute("Weather", s.GWeatherText)
                             .attribute("Multiplayer", "y")
                             .attribute("MultiplayerOnly", "n")
                             .close();
}

void SetupMiscellaneousFacilities(const MissionGeneratorState& generator, MissionBriefState& brief) {
    // Without a target facility the text is empty and adds nothing, but the closing tag is still
    // written, so the Facilities element must already be open in MissionText.
    brief.MissionText += generator.TargetFacilityText;
    brief.MissionText += closingLine("Facilities");
}

void CloseMission(MissionBriefState& brief) { brief.MissionText += "</Mission>"; }

bool WriteMissionFile(AppContext& ctx, const MissionBriefState& brief, const MissionGeneratorState& generator) {
    // Every way out on failure goes through here, so the message, the error flag and the false
    // result stay together.
    auto fail = [&ctx] {
        ctx.ui.messageBox(WRITE_FAILED, BoxButtons::Ok, BoxIcon::Critical);
        ctx.state.GMissionCreationError = true;
        return false;
    };
    // A folder never set (no install root) would name a place relative to
    // wherever the program runs.
    const fs::path folder = WinPath::native(generator.MissionFolder);
    // With an error code, a folder that cannot be examined counts as not there instead of
    // throwing.
    std::error_code ec;
    if (generator.MissionFolder.empty() || !folder.is_absolute() || !fs::is_directory(folder, ec)) return fail();

    // The file name is joined on directly, so MissionFolder must end with its separator, as
    // MISSION_FOLDER does.
    const fs::path mission = WinPath::native(generator.MissionFolder + std::string(CAMPAIGN_MISSION_FILE));
    if (!writeFileAtomic(mission, brief.MissionText + std::string(CRLF))) return fail();

    // The quick-combat mission goes only after the campaign mission is written, so a failed write
    // leaves it in place.
    const fs::path quickCombat = WinPath::native(generator.MissionFolder + std::string(QUICK_COMBAT_MISSION_FILE));
    if (!WinPath::removeIfThere(quickCombat)) return fail();
    return true;
}

} // namespace qel
