#pragma once
// The campaign mission as one text, and the file CFS3 flies it from:
// "QEL_Camp_Mission.xml" in CFS3's "Missions\Historical" folder. The head,
// the parameters, the end of the facilities and the closing tag are written
// here; the flights between them use the line forms of mission_file_lines.h.

#include <string_view>

namespace qel {

struct AppContext;
struct MissionBriefState;
struct MissionGeneratorState;
struct SharedState;

inline constexpr std::string_view CAMPAIGN_MISSION_FILE = "QEL_Camp_Mission.xml";
// The quick-combat mission, removed so that the folder holds only the campaign one.
inline constexpr std::string_view QUICK_COMBAT_MISSION_FILE = "QEL_QC_Mission.xml";
// Below GInstallDir.
inline constexpr std::string_view MISSION_FOLDER = "Missions\\Historical\\";

// Restarts the formation, route, unit and hidden target facility numbers
// for a new mission (the spawn facilities restart with their own step).
void restartMissionIds(MissionGeneratorState& generator);

// Starts MissionText afresh with the seven head lines: the comment, "<Mission>",
// Title, SubTitle, Overview (the briefing's MissionDetail as it stands now),
// SuccessMessage and FailureMessage.
void WriteMissionHeader(const SharedState& s, MissionBriefState& brief);
// Appends the Params line.
void WriteMissionParams(const SharedState& s, MissionBriefState& brief);
// Appends the player flight's hidden target facility, if any, and "</Facilities>".
void SetupMiscellaneousFacilities(const MissionGeneratorState& generator, MissionBriefState& brief);
// Appends "</Mission>" without a line end; the file write adds it.
void CloseMission(MissionBriefState& brief);

// Writes MissionText and CR LF to MissionFolder + "QEL_Camp_Mission.xml" in
// one step (a write that breaks off leaves the old file whole), then deletes
// "QEL_QC_Mission.xml" there. On a failure shows "Campaign or Frontend
// Mission File was not created properly", sets GMissionCreationError and
// returns false; a mission written before the failure stays.
bool WriteMissionFile(AppContext& ctx, const MissionBriefState& brief, const MissionGeneratorState& generator);

} // namespace qel
