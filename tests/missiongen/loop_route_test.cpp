#include "missiongen/loop_route.h"

#include "data/mission_type.h"
#include "state/shared_state.h"

#include <gtest/gtest.h>

#include <string>

namespace qel {
namespace {

// The player's flight, the ace flight and the route planner all follow this
// one rule; the flights' own tests show the lines it gives.
TEST(LoopRoute, TheWaypointTypesDecideCirclingAndTheLoopLegsAndAreSettled) {
    struct Case {
        const char* action;
        const char* end;
        bool circles, legs;
        const char* settledAction;
        const char* settledEnd;
        const char* loopType;  // GLoopWaypointType afterwards
    };
    const Case cases[] = {
        {"\"loiter\"", "\"turn\"", true, true, "\"startloop\"", "\"endloop\"", "\"turn\""},
        {"\"startloop\"", "\"landing\"", true, true, "\"startloop\"", "\"endloop\"", "\"turn\""},
        {"allweapons", "\"endloop\"", false, true, "allweapons", "\"endloop\"", "\"turn\""},
        {"allweapons", "\"turn\"", false, false, "allweapons", "\"turn\"", "left alone"},
        // Only the quoted forms count.
        {"loiter", "endloop", false, false, "loiter", "endloop", "left alone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " / " + c.end);
        SharedState s;
        s.GActionWaypointType = c.action;
        s.GEndWaypointType = c.end;
        s.GLoopWaypointType = "left alone";
        EXPECT_EQ(fliesLoopLegs(s.GActionWaypointType, s.GEndWaypointType), c.legs);
        const LoopRoute route = settleLoopRoute(s);
        EXPECT_EQ(route.circles, c.circles);
        EXPECT_EQ(route.legs, c.legs);
        EXPECT_EQ(s.GActionWaypointType, c.settledAction);
        EXPECT_EQ(s.GEndWaypointType, c.settledEnd);
        EXPECT_EQ(s.GLoopWaypointType, c.loopType);
    }
}

} // namespace
} // namespace qel
