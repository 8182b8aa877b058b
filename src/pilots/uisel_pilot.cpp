#include "pilots/uisel_pilot.h"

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

bool contains(std::string_view line, std::string_view text) { return line.find(text) != std::string_view::npos; }

} // namespace

UiselEdit selectPilotInUisel(std::vector<std::string>& lines, int pilotId) {
    std::optional<size_t> pilotLine, skillLine, missionPilotLine, closing;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i == static_cast<size_t>(UISEL_REACH)) return UiselEdit::TooLong;
        const std::string& line = lines[i];
        if (line == UISEL_CLOSING_LINE) {
            closing = i;
            break;
        }
        // When a kind of line occurs more than once, the last one counts.
        if (contains(line, "<Pilot type")) pilotLine = i;
        if (contains(line, "<MissionEnemyGroundSkill type")) skillLine = i;
        if (contains(line, "<MissionPilot type")) missionPilotLine = i;
    }
    if (!closing || !pilotLine || !skillLine) return UiselEdit::NotUserSelections;
    lines.resize(*closing + 1);
    lines[*pilotLine] = selectionLine("Pilot", pilotId);
    if (missionPilotLine)
        lines[*missionPilotLine] = selectionLine("MissionPilot", pilotId);
    else
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*skillLine) + 1, selectionLine("MissionPilot", pilotId));
    return UiselEdit::Done;
}

void WriteUiselToCurrentPilot(AppContext& ctx, PilotNeighbours& neighbours, int pilotId) {
    neighbours.UpdateUISELMPSettings();
    SharedState& s = ctx.state;
    const auto file = masterUiselPath(s);
    auto lines = readTextLines(file);
    UiselEdit edit = lines ? selectPilotInUisel(*lines, pilotId) : UiselEdit::NotUserSelections;
    if (edit == UiselEdit::Done && !writeTextLines(file, *lines)) edit = UiselEdit::NotUserSelections;
    if (edit == UiselEdit::Done) return;
    ctx.ui.messageBox(edit == UiselEdit::TooLong ? "Uisel File exceeds expected length...aborting"
                                                 : "UISEL.xml file error",
                      BoxButtons::Ok, BoxIcon::Critical);
    // CFS3 would fly whichever pilot the master still names.
    s.GCFS3FileError = true;
}

} // namespace qel
