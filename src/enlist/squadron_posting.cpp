#include "enlist/squadron_posting.h"

#include "data/record_file_read.h"
#include "data/squadron_period.h"
#include "enlist/add_pilot_view.h"
#include "enlist/enlist_dates.h"
#include "enlist/enlist_neighbours.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/side_page.h"

#include <optional>

namespace qel {

namespace {

constexpr const char* UNAVAILABLE_TEXT = " ... Craft Not Available Yet. Try another Date/Time or another Squad";

// The three boxes after the standard two, which send the player to the
// language settings before a reinstall.
void showFatalBoxes(AppContext& ctx, const std::string& path) {
    ctx.ui.messageBox(" Fatal error reading file : " + path +
                      " - suggest checking Language setup as below steps 1 and 2 - if that fails then re-install QEL");
    ctx.ui.messageBox("1. Control Panel---Regional & Language Option, Click Regional Tab, then select 'English (US)'");
    ctx.ui.messageBox("2. Control Panel---Regional & Language Option, Click Advanced Tab, then select 'English (US)' "
                      "enabling 'Non-Unicode program', such as QEL, to be run in English.");
}

void reportFailure(AppContext& ctx, RecordFileRequest request, RecordFileScan scan) {
    SharedState& s = ctx.state;
    s.GSquadHistoryRecord = 0;
    request.report.errorText = "Squadron Data File Error EOR Check = ";
    request.report.fatalText.clear();
    // The enlistment refuses while this is set, so a squadron that could not
    // be read cannot be enlisted into with another squadron's leftovers.
    request.report.flag = &DataState::GDataFileError;
    scan.lastEorLine = s.QELAddPilotMembers.EorCheckLine;
    reportRecordFileError(ctx, request, scan);
    showFatalBoxes(ctx, request.path());
}

void takePeriod(SharedState& s, const SquadronPeriodRecord& period) {
    s.QELAddPilotMembers.SquadronPilotsFile = period.pilotsFile;
    takeSquadronPeriod(s, period);  // the aircraft name is the new dossier's
}

// The squadron's variant first; the player's only when that one passed.
void certifyAircraft(SharedState& s, EnlistNeighbours& neighbours) {
    std::string squadronVariant = s.GSquadronCraftVariant;
    neighbours.QELCraftCertify(squadronVariant);
    if (s.GCraftInvalid) return;
    std::string playerVariant = s.GPlayerAircraft;
    neighbours.QELCraftCertify(playerVariant);
}

void showPeriod(SharedState& s, AddPilotView& view, const SquadronPeriodRecord& period) {
    view.setText(AddPilotControl::SquadronStatus, period.status);
    view.setText(AddPilotControl::SquadronDescription, period.description);
    view.setText(AddPilotControl::AirfieldName, " Located at: " + s.GHomeField);
    std::string aircraft = " Flying : " + period.aircraftName;
    std::string region = "Region of Operations : " + s.GSquadronRegion;
    if (s.GSquadronRegion == "North") region += " Flanders";
    view.setText(AddPilotControl::RegionOfOps, region);
    if (s.GCraftInvalid) {
        view.setTextColour(AddPilotControl::AircraftName, ADD_PILOT_UNAVAILABLE);
        s.GPlayerAircraft.clear();
        aircraft += UNAVAILABLE_TEXT;
    } else {
        view.setTextColour(AddPilotControl::AircraftName, ADD_PILOT_TEXT);
    }
    view.setText(AddPilotControl::AircraftName, aircraft);
    view.setText(AddPilotControl::CurrentSquadronHeading, "Squadron : " + s.GSquadronUnitName + " as a ");
    view.setText(AddPilotControl::Pilot, "Pilot");
}

// The chosen number matched no period: the latest period's start becomes the
// enlistment date and its number the choice.
void revertToLatest(AppContext& ctx, AddPilotView& view, const SquadronPeriodRecord& latest, int count) {
    SharedState& s = ctx.state;
    s.QELAddPilotMembers.SquadDateReverted = true;
    showSidePage(ctx, "INFORMATION", "INFORMATIONEN", "Logged", std::string(REVERT_TO_LATEST_PERIOD_TEXT));
    ctx.clock.processEvents();

    const int month = latest.firstDay.month;
    const int year = latest.firstDay.year;
    view.setText(AddPilotControl::Year, std::to_string(year));
    view.setText(AddPilotControl::Month, std::to_string(month));
    view.setText(AddPilotControl::DOE, dateOfEnlistmentText(s.GDay, month, year));
    if (auto season = enlistSeasonText(month)) view.setText(AddPilotControl::StartSeason, *season);
    s.GYear = year;
    s.GMonth = month;
    s.GSquadHistoryRecord = count;
}

} // namespace

void SquadronData(AppContext& ctx, AddPilotView& view, EnlistNeighbours& neighbours) {
    SharedState& s = ctx.state;
    AddPilotMembers& members = s.QELAddPilotMembers;
    members.SquadDateReverted = false;

    // At most twice: the chosen period, then (reverted) the latest one.
    for (int pass = 0; pass < 2; ++pass) {
        RecordFileRequest request = squadronPeriodRequest(s.GCampaignDataDir, s.GPlayerSquadron);
        std::optional<SquadronPeriodRecord> taken;
        std::optional<SquadronPeriodRecord> latest;
        const int wanted = s.GSquadHistoryRecord;
        RecordFileScan scan = scanRecordFileQuietly(ctx, request, [&](const std::vector<std::string>& lines, int r) {
            latest = parseSquadronPeriodRecord(lines);
            if (r != wanted) return RecordStep::Next;
            taken = std::move(latest);
            return RecordStep::Take;
        });
        if (!scan.lastEorLine.empty()) members.EorCheckLine = scan.lastEorLine;
        if (!scan.ok()) {
            reportFailure(ctx, std::move(request), std::move(scan));
            return;
        }
        if (taken) {
            takePeriod(s, *taken);
            certifyAircraft(s, neighbours);
            showPeriod(s, view, *taken);
            return;
        }
        if (!latest || pass > 0) {
            // No period to revert to (or the file changed under the second
            // reading): reading again would find none either.
            scan.fault = RecordFault::BadField;
            scan.detail = latest ? "the latest period could not be taken" : "the history holds no period";
            reportFailure(ctx, std::move(request), std::move(scan));
            return;
        }
        revertToLatest(ctx, view, *latest, scan.count);
    }
}

} // namespace qel
