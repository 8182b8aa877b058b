/*
 * Runs the steps of a data refresh against the real office. Most steps pass the shared context or
 * its state to a free function of the same name, adding the view when that function fills controls
 * and the kept state when its result must outlast the refresh. Clearing the boxes and setting the
 * heading go straight to the view, while certifying the aircraft and setting the date go to the
 * neighbours and the clock. Everything is held by reference, so those objects must outlive this
 * one.
 */
#include "office_refresh.h"

#include "campaign/campaign_neighbours.h"
#include "campaign/office_clock.h"
#include "campaign/player_skin.h"
#include "data/aces_file.h"
#include "data/airfields_file.h"
#include "data/order_of_battle.h"
#include "data/squadron_aircraft.h"
#include "data/squadron_period.h"
#include "data/squadron_pilots.h"
#include "pilots/pilot_pictures.h"
#include "state/app_context.h"
#include "state/shared_state.h"

namespace qel {

// The qel:: prefix picks the free function; without it the name would find this member itself.
void OfficeRefreshSteps::ReadNationsData() { qel::ReadNationsData(m_ctx, m_view, m_kept.nations); }

void OfficeRefreshSteps::ClearCampaignDisplays() {
    m_view.setSquadPilotList("");
    m_view.setDutyRosterText("");
    m_view.setSquadronStatus("");
    m_view.setRegionOfOps("");
    m_view.setAirfieldName("");
    m_view.setAircraftName("");
}

void OfficeRefreshSteps::ShowNationRoundel() {
    qel::ShowNationRoundel(m_ctx, m_ctx.state.GPlayerNation,
                           [this](const std::filesystem::path& file) { return m_view.showNationRoundel(file); });
}

void OfficeRefreshSteps::Allegience() { qel::Allegience(m_ctx, m_kept.EnemyLeadCountry); }

void OfficeRefreshSteps::ReadSquadronPeriodData() { qel::ReadSquadronPeriodData(m_ctx, m_view); }

void OfficeRefreshSteps::GetOOB() { qel::GetOOB(m_ctx); }

void OfficeRefreshSteps::ShowSquadronHeading() {
    m_view.setCurrentSquadronHeading(squadronHeading(m_ctx.state.GSquadronUnitName, m_ctx.state.GSquadronRole));
}

// The variant is passed by reference, so any change the neighbour makes reaches the caller's
// string.
void OfficeRefreshSteps::QELCraftCertify(std::string& variant) { m_neighbours.QELCraftCertify(variant); }

void OfficeRefreshSteps::SetupPlayerSkin() { qel::SetupPlayerSkin(m_ctx); }

void OfficeRefreshSteps::DisplaySquadEmblem() {
    const SharedState& s = m_ctx.state;
    qel::DisplaySquadEmblem(m_ctx, EmblemNames{s.GSquadronEmblem, s.GPlayerSquadron, s.GPlayerNation},
                            [this](const std::filesystem::path& file) { return m_view.showSquadronEmblem(file); });
}

void OfficeRefreshSteps::ListSquadronPilots() { qel::ListSquadronPilots(m_ctx, m_view); }

void OfficeRefreshSteps::Aces() { qel::Aces(m_ctx, m_view, AcesScreen::CampaignManager); }

void OfficeRefreshSteps::ReadUserAircraftData() { qel::ReadUserAircraftData(m_ctx); }

void OfficeRefreshSteps::ReadAceAircraftData() { qel::ReadAceAircraftData(m_ctx); }

void OfficeRefreshSteps::ReadHomeFieldData() { qel::ReadHomeFieldData(m_ctx); }

void OfficeRefreshSteps::Season_And_Date() { m_clock.Season_And_Date(); }

void OfficeRefreshSteps::DisplayDutyRoster() { qel::DisplayDutyRoster(m_ctx.state, m_kept.headings, m_view); }

// When the skins folder cannot be read, the message box comes first and the view then gets a list
// with no items.
void OfficeRefreshSteps::FillPlayerSkinList() { m_view.showPlayerSkinList(qel::FillPlayerSkinList(m_ctx)); }

} // namespace qel
