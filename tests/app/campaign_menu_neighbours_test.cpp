#include "app/CampaignMenuNeighbours.h"

#include "campaign/QELCampaignManager.h"
#include "campaign/campaign_neighbours.h"
#include "app/unbuilt_campaign_neighbours.h"
#include "state/Screens.h"
#include "support/test_context.h"
#include "weather/workshops_service.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(CampaignMenuNeighbours, TheMenusStartUpLoadsTheOfficeUnseen) {
    int argc = 1;
    char arg0[8] = "test";
    char* argv[1] = {arg0};
    QApplication app(argc, argv);
    test::TestContext t;
    Screens screens(t.context);
    t.context.screens = &screens;
    WorkshopsService workshops(t.context);
    CampaignMenuNeighbours menu(t.context, workshops);
    UnbuiltCampaignNeighbours office(t.context, menu);
    t.context.campaign = &office;

    menu.LoadCampaignOffice();
    ASSERT_TRUE(screens.isLoaded<QELCampaignManager>());
    EXPECT_FALSE(screens.find<QELCampaignManager>()->isVisible());
    screens.unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
} // namespace qel
