#include "data_refresh.h"

#include "platform/clock.h"
#include "platform/ui.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/side_page.h"

namespace qel {

namespace {

// The page names the variant that failed: the squadron's variant is tested
// first, and naming the player's machine when it was the squadron's that
// failed sends the player looking for the wrong aircraft.
void aircraftUnavailablePage(AppContext& ctx, const std::string& aircraft) {
    showSidePage(ctx, "INFORMATION", "INFORMATIONEN", "Killed", "Aircraft " + aircraft +
                 " not available yet therefore you cannot continue in this squadron - new craft are being released "
                 "all the time please check the Qelvane web site for more details. There are two reasons why this "
                 "can happen during a campaign: the craft has been modified in CFS3 and thus is no longer valid, or "
                 "your craft has been upgraded in your campaign to one that is not available yet! To rectify, enlist "
                 "a new pilot, or select another existing one!");
    ctx.clock.processEvents();
}

} // namespace

std::string squadronHeading(const std::string& unitName, const std::string& role) {
    return "In " + unitName + " as a " + role + " pilot";
}

RefreshOutcome DataRefresh(AppContext& ctx, RefreshSteps& steps) {
    SharedState& s = ctx.state;
    if (s.GPlayerSquadron.empty()) return RefreshOutcome::NoPilot;

    steps.ReadNationsData();
    steps.ClearCampaignDisplays();
    steps.ShowNationRoundel();
    steps.Allegience();
    steps.ReadSquadronPeriodData();
    steps.GetOOB();
    steps.ShowSquadronHeading();

    // Copies: the check takes its name by reference and must not rename the squadron's aircraft.
    for (const std::string* variant : {&s.GSquadronCraftVariant, &s.GPlayerAircraft}) {
        std::string name = *variant;
        steps.QELCraftCertify(name);
        if (s.GCraftInvalid && !s.GSquadronDataEnded) {
            aircraftUnavailablePage(ctx, *variant);
            return RefreshOutcome::AircraftInvalid;
        }
    }
    if (s.GSquadronDataEnded) return RefreshOutcome::SquadronDataEnded;

    steps.SetupPlayerSkin();
    steps.DisplaySquadEmblem();
    void (RefreshSteps::*const tested[])() = {
        &RefreshSteps::ListSquadronPilots,  &RefreshSteps::Aces,
        &RefreshSteps::ReadUserAircraftData, &RefreshSteps::ReadAceAircraftData,
        &RefreshSteps::ReadHomeFieldData,    &RefreshSteps::Season_And_Date,
        &RefreshSteps::DisplayDutyRoster,
    };
    for (auto step : tested) {
        (steps.*step)();
        if (s.GDataFileError) return RefreshOutcome::DataError;
    }
    steps.FillPlayerSkinList();
    return RefreshOutcome::Done;
}

} // namespace qel
