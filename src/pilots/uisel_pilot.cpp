/*
 * Rewrites the pilot ids in the master user selections. The file is read into lines, edited in
 * memory by selectPilotInUisel and written back only if that edit succeeded. A failure at any of
 * these steps leads to a single message and sets GCFS3FileError.
 */
#include "pilots/uisel_pilot.h"

#include "pilots/line_edit.h"
#include "pilots/pilot_neighbours.h"
#include "pilots/pilot_paths.h"

#include "platform/text_file.h"
#include "platform/ui.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <optional>

namespace qel {

namespace {

std::string selectionLine(std::string_view element, int pilotId) {
    return "<" + std::string(element) + " type=\"uint\" val=\"" + std::to_string(pilotId) + "\"/>";
}

} // namespace

UiselEdit selectPilotInUisel(std::vector<std::string>& lines, int pilotId) {
    const LineReach reach = reachClosingLine(lines, UISEL_CLOSING_LINE, UISEL_MASTER_LIMIT);
    if (reach.outcome == LineEditOutcome::Exceeds) return UiselEdit::TooLong;
    if (reach.outcome != LineEditOutcome::Done) return UiselEdit::NotUserSelections;
    std::optional<size_t> pilotLine, skillLine, missionPilotLine;
    // reach.end counts the closing line too, so the search stops one short of it.
    for (size_t i = 0; i + 1 < reach.end; ++i) {
        const std::string& line = lines[i];
        // When a kind of line occurs more than once, the last one counts.
        if (holdsText(line, "<Pilot type")) pilotLine = i;
        if (holdsText(line, "<MissionEnemyGroundSkill type")) skillLine = i;
        if (holdsText(line, "<MissionPilot type")) missionPilotLine = i;
    }
    // Checked before anything is changed, so a refused file leaves the lines as they were read.
    if (!pilotLine || !skillLine) return UiselEdit::NotUserSelections;
    lines.resize(reach.end);
    // Replaced before the insertion below, which moves every later line down: with the skill line
    // at 10 and the pilot line at 12, inserting first would push the pilot line to 13 and make
    // this index wrong.
    lines[*pilotLine] = selectionLine("Pilot", pilotId);
    if (missionPilotLine)
        lines[*missionPilotLine] = selectionLine("MissionPilot", pilotId);
    else
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*skillLine) + 1, selectionLine("MissionPilot", pilotId));
    return UiselEdit::Done;
}

void WriteUiselToCurrentPilot(AppContext& ctx, PilotNeighbours& neighbours, int pilotId) {
    // Has to come before the read, so that the lines written back contain the updated multiplayer
    // block and do not overwrite it with the old one.
    neighbours.UpdateUISELMPSettings();
    SharedState& s = ctx.state;
    const auto file = masterUiselPath(s);
    auto lines = readTextLines(file);
    UiselEdit edit = lines ? selectPilotInUisel(*lines, pilotId) : UiselEdit::NotUserSelections;
    if (edit == UiselEdit::Done && !writeTextLines(file, *lines)) edit = UiselEdit::NotUserSelections;
    if (edit == UiselEdit::Done) return;
    ctx.ui.messageBox(edit == UiselEdit::TooLong ? UISEL_EXCEEDS_MESSAGE : "UISEL.xml file error", BoxButtons::Ok,
                      BoxIcon::Critical);
    // CFS3 would fly whichever pilot the master still names.
    s.GCFS3FileError = true;
}

} // namespace qel
