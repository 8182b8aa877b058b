/*
 * Carries the briefing room's requests to the campaign office and the aircraft sheet. The office
 * is fetched from the screen registry at each call, and without a registry those requests do
 * nothing.
 */
#include "app/BriefingOfficeNeighbours.h"

#include "app/not_available.h"
#include "browsers/AircraftSheetWindow.h"
#include "campaign/QELCampaignManager.h"
#include "platform/ui.h"
#include "state/Screens.h"
#include "state/app_context.h"

namespace qel {

void BriefingOfficeNeighbours::notAvailable(std::string_view what) {
    m_context.ui.message(notAvailableText(what));
}

void BriefingOfficeNeighbours::DataRefresh() {
    // Its own failures are the refresh's to tell; the briefing is left anyway.
    if (m_context.screens) m_context.screens->get<QELCampaignManager>().DataRefresh();
}

void BriefingOfficeNeighbours::enableGoMission() {
    if (m_context.screens)
        m_context.screens->get<QELCampaignManager>().setLabelEnabled(OfficeLabel::GoMission, true);
}

// The entry's result is dropped, as the briefing room has no use for how it ended.
void BriefingOfficeNeighbours::officeForm_Preload() {
    if (m_context.screens) (void)m_context.screens->get<QELCampaignManager>().Form_Preload();
}

// When the sheet cannot be shown, the player gets the message instead.
void BriefingOfficeNeighbours::Show_Aircraft_Stats(std::string& nation, std::string& aircraftCfs3Name) {
    if (!showAircraftSheet(m_context, nation, aircraftCfs3Name)) notAvailable("The aircraft data sheet is");
}

} // namespace qel
