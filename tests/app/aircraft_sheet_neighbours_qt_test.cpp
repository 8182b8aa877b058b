/*
 * Asks the office, the pilot dossiers and the enlistment in turn for the aircraft sheet, each
 * twice. With a screen registry in the context, the call must open the visible page on the nation
 * and aircraft passed in. Without one, it must leave only the "not available" message. The callers
 * share one context and one registry, so each pass puts back what the previous one changed.
 */
#include "app/CampaignScreenNeighbours.h"
#include "app/EnlistScreenNeighbours.h"
#include "app/PilotDossierNeighbours.h"
#include "app/menu_staging_neighbours.h"
#include "app/not_available.h"
#include "browsers/QELAircraftStats.h"
#include "state/Screens.h"
#include "support/qt_screen_test.h"
#include "support/test_context.h"
#include "weather/workshops_service.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace qel {
namespace {

using AircraftSheetNeighbours = test::QtScreenTest;

// The office, the dossiers, the enlistment and the squadron history reach the
// one sheet through their neighbours; without the screens they say it is not there.
TEST_F(AircraftSheetNeighbours, EveryCallerOpensTheSheetOfItsType) {
    test::TestContext t;
    Screens screens(t.context);
    WorkshopsService workshops(t.context);
    MenuStagingNeighbours menu(t.context, workshops);
    PilotDossierNeighbours pilots(t.context, menu, workshops);
    CampaignScreenNeighbours office(t.context, menu, workshops, pilots);
    EnlistScreenNeighbours enlist(t.context);
    const std::vector<std::pair<const char*, std::function<void(std::string&, std::string&)>>> callers = {
        {"office", [&](std::string& n, std::string& c) { office.Show_Aircraft_Stats(n, c); }},
        {"dossiers", [&](std::string& n, std::string& c) { pilots.Show_Aircraft_Stats(n, c); }},
        {"enlistment", [&](std::string& n, std::string& c) { enlist.Show_Aircraft_Stats(n, c); }},
    };

    for (const auto& [name, call] : callers) {
        SCOPED_TRACE(name);
        std::string nation = "USA", craft = "Spad13";
        // The second half of each pass ends with a null registry, so it is set again here for the
        // next caller.
        t.context.screens = &screens;
        t.ui.calls.clear();
        call(nation, craft);
        QELAircraftStats* page = screens.find<QELAircraftStats>();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->isVisible());
        EXPECT_EQ(page->shownNation(), "USA");
        EXPECT_EQ(page->shownAircraft(), "Spad13");
        EXPECT_TRUE(t.ui.texts("message").empty());
        screens.unload<QELAircraftStats>();
        // No event loop runs in this test, so a pending deleteLater is carried out here by hand,
        // before the next step.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        t.context.screens = nullptr;
        // The check below compares the whole list of messages, so anything recorded earlier would
        // make it fail.
        t.ui.calls.clear();
        call(nation, craft);
        EXPECT_EQ(t.ui.texts("message"), std::vector<std::string>{notAvailableText(
                                             "The aircraft data sheet is")});
    }
}

} // namespace
} // namespace qel
