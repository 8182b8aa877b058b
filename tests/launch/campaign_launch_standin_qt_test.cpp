#include "launch/campaign_launch.h"

#include "campaign_launch_fakes.h"
#include "flight_install.h"
#include "platform/QtProcessRunner.h"
#include "platform/patcher_standin.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace qel {
namespace {

using L = OfficeLabel;

// The campaign launch on this system's whole road: the patcher stand-in
// starts the real flight stand-in, which flies the install's mission and
// leaves CFS3's pilot file and the final position; the launch reads both.
struct StandInLaunch {
    explicit StandInLaunch(const char* outcome) {
        setenv("QELVANE_FLIGHT_OUTCOME", outcome, 1);
        setenv("QELVANE_FLIGHT_SEED", "11", 1);
        SharedState& s = t.state;
        s.GFileToPatch = (install.root / "CFS3.exe").string();
        s.GUserDataDir = install.user.string();
        s.GCampaignDataDir = (install.root / "Campaigns" / "CampaignData").string() + "/";
        test::readyCampaignPilot(s);
        s.GOutcomesHard = true;
        t.context.patcher = &standIn;
        steps.realStatistics = true;
    }
    ~StandInLaunch() {
        unsetenv("QELVANE_FLIGHT_OUTCOME");
        unsetenv("QELVANE_FLIGHT_SEED");
    }
    test::FlightInstall install;
    test::TestContext t;
    QtProcessRunner runner;
    PatcherStandIn standIn{runner, QELFLIGHT_PROGRAM,
                           [this] { return FlightStandInPlaces{install.settingsFile, install.user.string()}; }};
    std::vector<std::string> calls;
    test::RecordingOffice office{t.state};
    test::RecordingSteps steps{t.context, calls};
};

TEST(CampaignLaunchStandIn, EachOutcomeEndsTheLaunchItsWay) {
    struct Case {
        const char* outcome;
        int debriefs;
        std::vector<OfficeLabel> usable;
        bool careerEnds;
        bool busyAfter;
    };
    const Case cases[] = {
        {"success", 1, test::RETURNED, false, false},
        {"killed", 1, {L::Exits, L::ReplayMission}, true, false},
        {"behind-lines", 1, {L::Exits, L::ReplayMission}, true, false},
        {"failure", 0, {L::Exits}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        StandInLaunch f(c.outcome);
        // A capture roll that keeps the pilot: rolls 7 and 8 escape.
        f.t.random.script({0.3f});
        GoCFS3_Click(f.t.context, f.office, f.steps);
        const SharedState& s = f.t.state;
        EXPECT_EQ(f.steps.evaluator.debriefs, c.debriefs);
        EXPECT_EQ(f.office.usable(), c.usable);
        EXPECT_EQ(s.GCampaignPilotID == 0, c.careerEnds);
        EXPECT_EQ(s.GFlightBusy, c.busyAfter);
    }
}

TEST(CampaignLaunchStandIn, TheKillsOfTheFlightAreToBeClaimed) {
    StandInLaunch f("success");
    GoCFS3_Click(f.t.context, f.office, f.steps);
    const SharedState& s = f.t.state;
    // What the flight left in CFS3's pilot file is what the evaluation counted.
    ASSERT_GT(s.cfs3PilotStatistics.numAirKills, 0) << "a seed whose flight shoots something down";
    EXPECT_EQ(s.dossierRecord.StoredAirKills, s.cfs3PilotStatistics.numAirKills);
    EXPECT_EQ(f.steps.evaluator.claimsAtDebrief, s.cfs3PilotStatistics.numAirKills);
    EXPECT_EQ(s.dossierRecord.StoredMissionsFlown, 1);
    EXPECT_GT(s.dossierRecord.TotalFlightMinutes, 0);
}

} // namespace
} // namespace qel
