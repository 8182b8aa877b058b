/*
 * Runs the Duty Room: loading scales the form and puts up its pictures, while preloading counts
 * the victories of each active ace from his file, has the table built from those counts and the
 * shared state, and hands it to the view. The class stores nothing but references, so each fill
 * reads the files again. The other handlers turn clicks and mouse moves into sounds, label colours
 * and calls to the view or the neighbouring forms.
 */
#include "duty_room.h"

#include "campaign/campaign_neighbours.h"
#include "data/aces_file.h"
#include "data/record_file_read.h"
#include "pilots/pilot_pictures.h"
#include "platform/clock.h"
#include "platform/runtime_log.h"
#include "platform/text_file.h"
#include "shell/sounds.h"
#include "state/app_context.h"
#include "state/shared_state.h"

namespace qel {

int CountAceKills(AppContext& ctx, const std::optional<SharedSurnameAces>& pair, std::string_view firstName,
                  std::string_view lastName) {
    auto file = findKillHistory(ctx, pair, firstName, lastName);
    if (!file) return NO_KILL_HISTORY;
    auto bytes = readFileBytes(*file);
    if (!bytes) return NO_KILL_HISTORY;
    RecordFileRequest request;
    request.folder = ctx.state.GCampaignDataDir;
    request.name = "Aces\\" + file->filename().string();
    request.eorCheck = KILL_HISTORY_EOR_CHECK;
    request.minLinesPerRecord = KILL_HISTORY_MIN_LINES;
    const SharedState& s = ctx.state;
    int count = 0;
    // The handler from victoriesUpTo does the counting while the scan walks the records, so count
    // holds good only after a scan that ended ok; what a failing file had added by then is dropped
    // for NO_KILL_HISTORY.
    RecordFileScan scan =
        scanDataFile(ctx, request, *bytes, victoriesUpTo(DayMonthYear{s.GDay, s.GMonth, s.GYear}, count));
    if (!scan.ok()) {
        logReadFailure(ctx, request.path(), scan);
        return NO_KILL_HISTORY;
    }
    return count;
}

void DutyRoom::Form_Load() {
    SharedState& s = m_context.state;
    s.GStretchForm = true;
    s.GResizeArmed = false;
    m_view.applyScale(screenScaleFactors(s, m_view.innerWidthPx(), DUTY_ROOM_SCALE_RULE), s.GAspect1610);
    ShowNationRoundel();
    DisplaySquadEmblem();
}

void DutyRoom::Form_Preload() {
    // Events run first because the fill then keeps the thread busy until the last history is
    // scanned.
    m_context.clock.processEvents();
    FillDutyRoom();
}

void DutyRoom::FillDutyRoom() {
    const SharedState& s = m_context.state;
    const auto pair = readSharedSurnameAces(m_context);
    AceKills kills{};
    for (int a : activeAceSlots(s)) {
        const auto slot = static_cast<size_t>(a);
        kills[slot] = CountAceKills(m_context, pair, s.GSquadAceFirstNames[slot], s.GSquadAceLastNames[slot]);
    }
    // The qel:: prefix is needed: inside the class the plain name finds the member, which takes no
    // arguments and hides the free function.
    const DutyRoomTable table = qel::FillDutyRoom(s, kills);
    for (const std::string& whose : table.unreadableKills)
        m_context.log.warning("Duty Room: the kills of " + whose + " are no whole number; counted as 0");
    m_view.showTable(table);
}

void DutyRoom::BrowsePilotStats_Click() {
    m_view.setPointer(OfficePointer::Hourglass);
    // Gives the hourglass a chance to be drawn before the dossier opens.
    m_context.clock.processEvents();
    Sounds(m_context).click("button1.wav");
    m_context.state.GPilotStatsMode = "current";
    m_neighbours.OpenPilotDossier(m_context.state.GCampaignPilotID);
    m_view.setPointer(OfficePointer::NoDrop);
}

void DutyRoom::Label7_Click() { m_neighbours.DetermineCaptivity(); }

void DutyRoom::Back_Click() {
    m_view.enableOfficeDutyRoom();
    Sounds(m_context).click("button1.wav");
    m_view.unloadDutyRoom();
}

void DutyRoom::mouseOver(std::optional<DutyRoomLabel> label) {
    // Both labels are set on each move, so the one the pointer has left returns to normal; an
    // empty label resets both.
    for (DutyRoomLabel which : {DutyRoomLabel::Back, DutyRoomLabel::BrowsePilotStats})
        m_view.setLabelColour(which, label && *label == which ? LABEL_HOVER : LABEL_NORMAL);
}

void DutyRoom::ShowNationRoundel() {
    qel::ShowNationRoundel(m_context, m_context.state.GPlayerNation,
                           [this](const std::filesystem::path& file) { return m_view.showNationRoundel(file); });
}

void DutyRoom::DisplaySquadEmblem() {
    const SharedState& s = m_context.state;
    qel::DisplaySquadEmblem(m_context, EmblemNames{s.GSquadronEmblem, s.GPlayerSquadron, s.GPlayerNation},
                            [this](const std::filesystem::path& file) { return m_view.showSquadronEmblem(file); });
}

} // namespace qel
