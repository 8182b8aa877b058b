#include "app/PilotDossierNeighbours.h"
#include "app/campaign_logic_neighbours.h"

#include "support/test_context.h"
#include "app/menu_staging_neighbours.h"
#include "weather/workshops_service.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(CampaignLogicNeighbours, TheSavesAreTheirOwnersAndTheRestSayTheyAreNotThereYet) {
    test::TestContext t;
    WorkshopsService workshops(t.context);
    MenuStagingNeighbours menu(t.context, workshops);
    PilotDossierNeighbours pilots(t.context, menu, workshops);
    CampaignLogicNeighbours office(t.context, menu, workshops, pilots);

    // No active pilot: nothing to save. A pilot whose dossier was never loaded is not written.
    EXPECT_TRUE(office.SavePilotDossier());
    t.state.GCampaignPilotID = 4;
    EXPECT_FALSE(office.SavePilotDossier());

    // The weather model stores its daily state; a refusing store fails it.
    t.state.GSeason = "Spring";
    EXPECT_TRUE(office.Save_Daily_Settings());
    EXPECT_NE(t.settings.get("QELManager", "Settings", std::string(DAILY_SETTINGS_KEYS.front()), "absent"), "absent");
    t.settings.setReadOnly(true);
    EXPECT_FALSE(office.Save_Daily_Settings());

    t.ui.calls.clear();
    office.ShowAcesBrowser();
    EXPECT_EQ(t.ui.texts("message"),
              (std::vector<std::string>{"The aces browser is not available yet in this version of Qelvane."}));

    // The war period is the menu's real set-up: without an install it fails its first copy.
    t.state.GYear = 1917;
    t.state.GMonth = 4;
    EXPECT_FALSE(office.SetPeriod());
    EXPECT_TRUE(t.state.GDataFileError);
    ASSERT_EQ(t.ui.texts("messageBox").size(), 1u);
    EXPECT_EQ(t.ui.texts("messageBox")[0].rfind("Error copying Frontlines or Maps to CFS3 ", 0), 0u);
}

} // namespace
} // namespace qel
