/*
 * Flies simulated flights against a small install and checks that the program's own readers
 * understand what they leave behind. A test builds a FlightInstall, passes a request to
 * flight::fly, where an empty reply means success, and then looks at the files directly or through
 * readBack. The last test covers the command line that such a request is made from.
 */
#include "flight_standin.h"

#include "flight_install.h"
#include "launch/captivity.h"
#include "launch/final_position.h"
#include "pilots/pilot_statistics.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

struct Read {
    Cfs3PilotStatistics stats;
    double minutes = 0;
    bool behindLines = false;
};

// What the program reads back after a flight, as the launches read it.
Read readBack(const test::FlightInstall& install, const std::string& nation = "Britain") {
    // A new context per call means that the values returned come from the files and not from an
    // earlier reading.
    test::TestContext t;
    t.state.GUserDataDir = install.user.string();
    t.state.GCampaignDataDir = (install.root / "Campaigns" / "CampaignData").string() + "/";
    t.state.GCampaignPilotID = 3;
    t.state.GPlayerNation = nation;
    GetPilotUnlimStats(t.context);
    EXPECT_FALSE(t.state.GCFS3FileError);
    EXPECT_FALSE(t.state.GCFS3PilotMissing);
    // Has to come before DetermineCaptivity, which needs the final position in the shared state to
    // set it against the front line.
    GetFlightTimeAndFinalLocation(t.context);
    DetermineCaptivity(t.context);
    return {t.state.cfs3PilotStatistics, t.state.GFlightMinutes, t.state.GLandedBehindLines};
}

// Kill counts and the seed are filled in, so a run can be repeated. A test that wants them drawn
// from the seed has to reset the counts and pass no outcome.
flight::Request request(const test::FlightInstall& install, std::optional<std::string> outcome, int airKills = 0,
                        int groundKills = 0) {
    flight::Request r;
    r.settingsFile = install.settingsFile;
    r.userFolder = install.user;
    r.outcome = std::move(outcome);
    r.airKills = airKills;
    r.groundKills = groundKills;
    r.seed = 7;
    return r;
}

TEST(FlightStandIn, EachOutcomeIsReadBackByTheProgram) {
    struct Case {
        const char* outcome;
        int air, ground, successful, crashes, bailOuts, deaths;
        bool behind;
    };
    // Killed and injured leave the same mark, one crash and one death, so these figures alone do
    // not tell them apart. Behind-lines moves none of the outcome counters and shows in the final
    // position instead, and a bailout counts as a crash too.
    const Case cases[] = {
        {"success", 2, 1, 1, 0, 0, 0, false}, {"survived", 0, 0, 0, 0, 0, 0, false},
        {"killed", 1, 0, 0, 1, 0, 1, false},  {"injured", 0, 0, 0, 1, 0, 1, false},
        {"behind-lines", 0, 0, 0, 0, 0, 0, true}, {"crash", 0, 0, 0, 1, 0, 0, false},
        {"bailout", 0, 0, 0, 1, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        test::FlightInstall install;
        // The pilot file holds running totals, so the checks below take the difference between the
        // readings before and after.
        const Read before = readBack(install);
        EXPECT_EQ(flight::fly(request(install, c.outcome, c.air, c.ground)).reply, "");
        const Read after = readBack(install);
        EXPECT_EQ(after.stats.numMissionsFlown - before.stats.numMissionsFlown, 1);
        EXPECT_EQ(after.stats.numAirKills - before.stats.numAirKills, c.air);
        EXPECT_EQ(after.stats.numGroundKills - before.stats.numGroundKills, c.ground);
        EXPECT_EQ(after.stats.numSuccessfulMissionsFlown - before.stats.numSuccessfulMissionsFlown, c.successful);
        EXPECT_EQ(after.stats.numCrashes - before.stats.numCrashes, c.crashes);
        EXPECT_EQ(after.stats.numBailOuts - before.stats.numBailOuts, c.bailOuts);
        EXPECT_EQ(after.stats.numDeaths - before.stats.numDeaths, c.deaths);
        EXPECT_GT(after.stats.numRoundsFired, before.stats.numRoundsFired);
        EXPECT_GT(after.minutes, 1.0);
        EXPECT_EQ(after.behindLines, c.behind);
        const std::string events = install.dir.read("user/qelData.dat");
        EXPECT_NE(events.find("Periodic"), std::string::npos);
        EXPECT_NE(events.find("MissionEnded"), std::string::npos);
        // Works both ways: the event must be there when air kills were asked for and must be
        // absent when there were none.
        EXPECT_EQ(events.find("CMissionEventAirKill") != std::string::npos, c.air > 0);
    }
}

TEST(FlightStandIn, AGermanPilotIsCapturedWestOfTheLine) {
    test::FlightInstall install("Germany");
    // The German home lies east of the line, so the same outcome that puts a British pilot down
    // east of it must put this one down west of it.
    EXPECT_EQ(flight::fly(request(install, "behind-lines")).reply, "");
    EXPECT_TRUE(readBack(install, "Germany").behindLines);
}

TEST(FlightStandIn, WithoutSaveOutcomesDataItLeavesNoOutcomeFile) {
    test::FlightInstall install;
    {
        // The inner block ends the store's life before the flight opens the same settings file.
        IniSettingsStore settings(install.settingsFile);
        ASSERT_TRUE(settings.set(SETTINGS_APP, PATCH_SECTION, "saveOutcomesData", "0"));
    }
    EXPECT_EQ(flight::fly(request(install, "success")).reply, "");
    EXPECT_FALSE(std::filesystem::exists(install.user / "QELMissionFinalPosition.dat"));
    EXPECT_FALSE(std::filesystem::exists(install.user / "qelData.dat"));
    // The switch governs the outcome files alone. The pilot file is still updated, so the mission
    // counts.
    EXPECT_EQ(readBack(install).stats.numMissionsFlown, 1);
}

TEST(FlightStandIn, OneSeedGivesTheSameFiles) {
    auto flyWithSeed = [](std::uint32_t seed) {
        test::FlightInstall install;
        flight::Request r = request(install, std::nullopt);
        // With no outcome and no kill counts given, the flight has to draw them itself, and the
        // seed is then all that decides the result.
        r.airKills.reset();
        r.groundKills.reset();
        r.seed = seed;
        EXPECT_EQ(flight::fly(r).reply, "");
        // Each run has a temporary folder of its own, so equal text also shows that no path or
        // clock time gets into these files.
        return install.dir.read("user/UnlimitedPilots.xml") + install.dir.read("user/qelData.dat") +
               install.dir.read("user/QELMissionFinalPosition.dat");
    };
    EXPECT_EQ(flyWithSeed(42), flyWithSeed(42));
    bool anotherSeedDiffers = false;
    // Two seeds may happen to draw the same flight, so up to five others are tried and one
    // difference is enough.
    for (std::uint32_t seed = 1; seed < 6 && !anotherSeedDiffers; ++seed) anotherSeedDiffers = flyWithSeed(seed) != flyWithSeed(42);
    EXPECT_TRUE(anotherSeedDiffers);
}

TEST(FlightStandIn, AFailureRepliesAndChangesNothing) {
    test::FlightInstall install;
    const std::string pilots = install.dir.read("user/UnlimitedPilots.xml");
    // A failed flight must give a reason and leave the pilot file as it was, or the program would
    // count a mission that never took place.
    EXPECT_FALSE(flight::fly(request(install, "failure")).reply.empty());
    EXPECT_EQ(install.dir.read("user/UnlimitedPilots.xml"), pilots);
    EXPECT_FALSE(std::filesystem::exists(install.user / "QELMissionFinalPosition.dat"));

    // The install has pilots 1 and 3, so selecting 9 makes the flight stop with a reply that names
    // the id.
    install.dir.write("user/UISEL.xml", "<Pilot type=\"uint\" val=\"9\"/>\r\n<MissionFile type=\"string\" "
                                        "val=\".\\Missions\\Historical\\QEL_Camp_Mission.xml\"/>\r\n");
    EXPECT_EQ(flight::fly(request(install, "success")).reply, "Pilot 9 is not in CFS3's pilot file");
}

TEST(FlightStandIn, ReadsItsCommandLineAndEnvironment) {
    // After the arguments come the outcome and seed from the environment and a fallback seed. Here
    // the seed is 9 from the arguments, ahead of both 3 and 77.
    const flight::CommandLine full = flight::readCommandLine(
        {"--settings", "s.ini", "--user-folder", "u", "--reply-file", "r", "--outcome", "crash", "--seed", "9"},
        "killed", "3", 77);
    ASSERT_EQ(full.error, "");
    EXPECT_EQ(*full.request.outcome, "crash");  // the argument wins over the environment
    EXPECT_EQ(full.request.seed, 9u);
    EXPECT_EQ(full.replyFile->string(), "r");

    const flight::CommandLine env = flight::readCommandLine({"--settings", "s", "--user-folder", "u"}, "killed", "3", 77);
    EXPECT_EQ(*env.request.outcome, "killed");
    EXPECT_EQ(env.request.seed, 3u);
    // Null means the variable is not set. With no seed from either source the fallback 77 is used.
    EXPECT_EQ(flight::readCommandLine({"--settings", "s", "--user-folder", "u"}, nullptr, nullptr, 77).request.seed, 77u);

    // In turn: no user folder, an unknown outcome, a count that is not a number and an unknown
    // option. Each has to give an error text, and the last argument labels the case if it does
    // not.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--settings", "s"},
             {"--settings", "s", "--user-folder", "u", "--outcome", "ditched"},
             {"--settings", "s", "--user-folder", "u", "--air-kills", "two"},
             {"--settings", "s", "--user-folder", "u", "--fly"}}) {
        EXPECT_NE(flight::readCommandLine(bad, nullptr, nullptr, 1).error, "") << bad.back();
    }
}

} // namespace
} // namespace qel
