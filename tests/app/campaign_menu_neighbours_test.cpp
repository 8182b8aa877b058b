/*
 * Checks that the menu's start-up loads the campaign office without showing it, here with the
 * UnbuiltCampaignNeighbours registered as the context's campaign.
 */
#include "app/CampaignMenuNeighbours.h"

#include "campaign/QELCampaignManager.h"
#include "campaign/campaign_neighbours.h"
#include "app/unbuilt_campaign_neighbours.h"
#include "state/Screens.h"
#include "support/qt_screen_test.h"
#include "support/test_context.h"
#include "weather/workshops_service.h"


namespace qel {
namespace {

using CampaignMenuNeighboursTest = test::QtScreenTest;

TEST_F(CampaignMenuNeighboursTest, TheMenusStartUpLoadsTheOfficeUnseen) {
    test::TestContext t;
    Screens screens(t.context);
    t.context.screens = &screens;
    WorkshopsService workshops(t.context);
    CampaignMenuNeighbours menu(t.context, workshops);
    UnbuiltCampaignNeighbours office(t.context, menu, workshops);
    t.context.campaign = &office;

    menu.LoadCampaignOffice();
    ASSERT_TRUE(screens.isLoaded<QELCampaignManager>());
    EXPECT_FALSE(screens.find<QELCampaignManager>()->isVisible());
    // The screens are unloaded while the neighbours and the context are still alive; the next line
    // then carries out deletions that would otherwise wait for an event loop.
    screens.unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
} // namespace qel
