// The flight stand-in's event records, replayed: every flight runs to its
// summary with the kills its pilot was credited with, and the record agrees
// with the counters and the final position the program reads.

#include "flight_standin.h"

#include "browsers/replay_record.h"
#include "launch/flight_install.h"
#include "pilots/pilot_statistics.h"
#include "platform/text_file.h"
#include "replay_recorder.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace qel {
namespace {

using Lines = std::vector<std::string>;

// Only numAirKills, numGroundKills and numRoundsFired are filled in `raised`, each as the reading
// after the flight minus the one before. Its other fields tell nothing about the flight.
struct Flown {
    Lines record;
    std::vector<std::string> finalPosition;  // the fields of its one line
    Cfs3PilotStatistics raised;              // what the flight added to the pilot's counters
};

// Reads the counters of campaign pilot 3 from the install's user folder through a context built
// for this call alone, so two calls share no state in memory and a difference between them comes
// from the files.
Cfs3PilotStatistics statistics(const test::FlightInstall& install) {
    test::TestContext t;
    t.state.GUserDataDir = install.user.string();
    t.state.GCampaignPilotID = 3;
    t.state.GPlayerNation = "Britain";
    GetPilotUnlimStats(t.context);
    return t.state.cfs3PilotStatistics;
}

Flown fly(test::FlightInstall& install, const std::string& outcome, std::optional<int> air, std::optional<int> ground,
          std::uint32_t seed = 7) {
    const Cfs3PilotStatistics before = statistics(install);
    flight::Request r;
    r.settingsFile = install.settingsFile;
    r.userFolder = install.user;
    r.outcome = outcome;
    r.airKills = air;
    r.groundKills = ground;
    r.seed = seed;
    // An empty reply is the expected answer. ASSERT_EQ cannot be used here, as it returns without
    // a value and this function returns a Flown.
    EXPECT_EQ(flight::fly(r).reply, "");
    const Cfs3PilotStatistics after = statistics(install);
    Flown flown;
    // A record that cannot be read becomes an empty list instead of ending the helper, so the
    // failure shows in the checks of the calling test.
    flown.record = readTextLines(install.user / "qelData.dat").value_or(Lines{});
    // The fallback holds one empty line so that at(0) has something to return when the file cannot
    // be read. It splits into no fields, and the test that needs seven of them then stops.
    const std::string finalLine = readTextLines(install.user / "QELMissionFinalPosition.dat").value_or(Lines{""}).at(0);
    std::stringstream fields(finalLine);
    // getline gives an empty field between two adjacent semicolons but none after a closing one:
    // "a;;b;" becomes "a", "" and "b".
    for (std::string field; std::getline(fields, field, ';');) flown.finalPosition.push_back(field);
    flown.raised.numAirKills = after.numAirKills - before.numAirKills;
    flown.raised.numGroundKills = after.numGroundKills - before.numGroundKills;
    flown.raised.numRoundsFired = after.numRoundsFired - before.numRoundsFired;
    return flown;
}

// Joins the record for SCOPED_TRACE, so a failed check prints the whole flight that led to it.
std::string everything(const Lines& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

// Counts lines, not occurrences: a line that holds `part` twice still counts once.
long countHolding(const Lines& lines, std::string_view part) {
    return std::count_if(lines.begin(), lines.end(), [part](const std::string& l) { return l.find(part) != std::string::npos; });
}

// The replay of a record from its first line to its end.
test::ReplayRun replay(const Lines& record) {
    test::ReplayRun run;
    run.feed(record);
    return run;
}

// Each outcome gets its own install and explicit kill numbers, so the expected page counts can be
// worked out from the case alone.
TEST(StandInRecord, EachFlightReplaysToItsSummaryWithTheKillsItCredited) {
    struct Case {
        const char* outcome;
        int air, ground;
        // Left empty for the outcomes whose ending is not checked by a page.
        std::string_view endSaid;     // a page the ending gives
        std::string_view summarySaid; // in the final summary
    };
    const Case cases[] = {
        {"success", 2, 1, "", "took no damage during the entire mission."},
        {"killed", 1, 0, "Lt. Albert Ball is killed or seriously wounded.", "'s SE5_Sqd has been destroyed."},
        {"crash", 0, 0, "Lt. Albert Ball's aircraft crashes.", "'s SE5_Sqd has been destroyed."},
        {"injured", 1, 0, "Lt. Albert Ball is killed or seriously wounded.", "'s SE5_Sqd has been destroyed."},
        {"bailout", 0, 0, "Lt. Albert Ball bails out of his SE5_Sqd.", "'s SE5_Sqd has been destroyed."},
        {"survived", 0, 0, "", "had sustained damage - controllability was slightly affected."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        test::FlightInstall install;
        const Flown flown = fly(install, c.outcome, c.air, c.ground);
        const test::ReplayRun run = replay(flown.record);
        SCOPED_TRACE(everything(flown.record));
        const auto& calls = run.recorder.calls;
        // back() on an empty vector is undefined, so the test has to stop here if nothing was
        // written down.
        ASSERT_FALSE(calls.empty());
        // The loop also stops at a decoding error, so the last call shows that the replay reached
        // the end step and did not break off earlier.
        EXPECT_EQ(calls.back(), "end");
        EXPECT_TRUE(run.recorder.startingWith("box: ").empty());
        EXPECT_TRUE(run.recorder.startingWith("error: ").empty());
        const Lines pages = run.pages();
        EXPECT_EQ(countHolding(pages, " has just shot down "), c.air);
        // Both kinds of kill give this page. For "success" with 2 in the air and 1 on the ground
        // there are 2 shot-down pages, 3 destroyed pages and 1 ground unit page.
        EXPECT_EQ(countHolding(pages, ") is destroyed."), c.air + c.ground);
        EXPECT_EQ(countHolding(pages, "Player destroys Ground Unit(s)."), c.ground);
        // A lower bound, since several hits may lead to one kill. The max keeps it at 1 for
        // flights without kills, such as "bailout" with 0 and 0, where rounds must still hit
        // something.
        EXPECT_GE(countHolding(pages, "'s rounds hit "), std::max(1, c.air + c.ground));
        EXPECT_GE(countHolding(pages, " fires "), 1);
        // find() succeeds for an empty part in every line, so without this guard an empty endSaid
        // would count all the pages.
        if (!c.endSaid.empty()) {
            EXPECT_EQ(countHolding(pages, c.endSaid), 1);
        }
        // The summary must come exactly once, and the ASSERT protects the read of summary[0].
        const Lines summary = run.recorder.startingWith("summary: ");
        ASSERT_EQ(summary.size(), 1u);
        EXPECT_NE(summary[0].find(c.summarySaid), std::string::npos) << summary[0];
        // The start notice names the aircraft of the mission.
        EXPECT_EQ(run.recorder.startingWith("notice: ").at(0),
                  "notice: Lt. Albert Ball starts the mission :  T + 0 mins....Lt. Albert Ball is assigned the SE5_Sqd.");
    }
}

TEST(StandInRecord, AgreesWithTheCountersAndTheFinalPosition) {
    for (const char* outcome : {"success", "behind-lines", "killed", "bailout"}) {
        SCOPED_TRACE(outcome);
        test::FlightInstall install;
        const Flown flown = fly(install, outcome, std::nullopt, std::nullopt, 11);
        SCOPED_TRACE(everything(flown.record));
        Lines fixes;
        for (const std::string& line : flown.record)
            if (line.find(";Periodic;") != std::string::npos) fixes.push_back(line);
        // At least five fixes are asked for, which also makes front() and back() below valid and
        // shows that the record itself is not empty.
        ASSERT_GE(fixes.size(), 5u);
        const ReplayFields first(fixes.front()), last(fixes.back()), ended(flown.record.back());
        ASSERT_EQ(flown.finalPosition.size(), 7u);
        EXPECT_EQ(last.text(2), flown.finalPosition[2]);  // seconds flown
        EXPECT_EQ(last.text(7), flown.finalPosition[3]);  // metres
        EXPECT_EQ(last.text(5), flown.finalPosition[5]);
        EXPECT_EQ(last.text(6), flown.finalPosition[6]);
        // Fields 13 and 14 go down as rounds are fired. If they add up to 500 in the first fix and
        // 440 in the last, the counter must have risen by 60.
        EXPECT_EQ(first.whole(13) + first.whole(14) - last.whole(13) - last.whole(14), flown.raised.numRoundsFired);
        EXPECT_EQ(last.whole(16), ended.whole(16));
        EXPECT_EQ(countHolding(flown.record, "CMissionEventAirKill"), flown.raised.numAirKills);
        Lines killNotices;
        for (const std::string& line : flown.record)
            if (line.find(";MSG_KILLED_0026;") != std::string::npos) killNotices.push_back(line);
        // A ground kill needs both marks in one line: the lines with MSG_KILLED_0026 are gathered
        // first, then those with ";BU " are counted among them.
        EXPECT_EQ(countHolding(killNotices, ";BU "), flown.raised.numGroundKills);
        EXPECT_NE(flown.record.back().find(";MissionEnded;"), std::string::npos);
    }
}

// The mission with the player's aircraft loaded, as the briefing writes it.
void loadThePlayer(test::FlightInstall& install, std::string_view loadout) {
    std::string text = install.dir.read("Qel/missions/HISTORICAL/QEL_Camp_Mission.xml");
    const std::string player = "IsPlayer=\"y\" Payload=\"0\"";
    // When the attribute is not in the mission, find() gives npos and replace() throws
    // std::out_of_range, so a changed mission text fails the test instead of flying without the
    // loadout.
    text.replace(text.find(player), player.size(), "IsPlayer=\"y\" Payload=\"3\"");
    // The overview goes in front of the first air formation, with the loadout on the aircraft's
    // line.
    text.insert(text.find("<AirFormation"), "<Overview>Balloon Busting\r\nSE5a  Loadout: " + std::string(loadout) +
                                                "\r\nGood Luck!</Overview>\r\n");
    install.dir.write("Qel/missions/HISTORICAL/QEL_Camp_Mission.xml", text);
}

// Air kills are set to 0 and ground kills left open, so the single ground kill must come from the
// attack on the target.
TEST(StandInRecord, AnAttackFiresItsRocketsOrDropsItsBombsOnTheTargetItDestroys) {
    struct Case {
        const char* loadout;
        std::vector<std::string_view> said;
    };
    const Case cases[] = {
        {"Rockets",
         {"Lt. Albert Ball fires a rocket at speed of ", "Lt. Albert Ball's rocket hits a Observation Balloon",
          "Observation Balloon (ID no.: C111) is destroyed."}},
        {"Bombs",
         {"Lt. Albert Ball drops bomb(s) at speed of ", "Lt. Albert Ball's bomb(s) hit Railway Station.",
          "Railway Station (ID no.: C111) is destroyed."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loadout);
        test::FlightInstall install;
        loadThePlayer(install, c.loadout);
        const Flown flown = fly(install, "success", 0, std::nullopt);
        SCOPED_TRACE(everything(flown.record));
        EXPECT_EQ(flown.raised.numGroundKills, 1);
        const test::ReplayRun run = replay(flown.record);
        EXPECT_EQ(run.recorder.calls.back(), "end");
        const Lines pages = run.pages();
        // Each sentence must come exactly once: one release, one hit and one destroyed target for
        // each loadout.
        for (std::string_view said : c.said) EXPECT_EQ(countHolding(pages, said), 1) << said;
        EXPECT_EQ(run.recorder.startingWith("KillMark DestroyedGroundTarget").size(), 1u);
    }
}

// Flies each outcome not marked as failing with two seeds over the demo mission, so the replay
// meets records with varied contents.
TEST(StandInRecord, EveryDemoFlightLeavesARecordTheReplayRunsThrough) {
    // Binary mode keeps the line endings as they are, so the install gets the same bytes as the
    // demo mission.
    std::ifstream golden(QEL_DEMO_MISSION, std::ios::binary);
    std::stringstream mission;
    mission << golden.rdbuf();
    // A file that cannot be opened leaves the stream empty without throwing, so this check has to
    // catch it.
    ASSERT_FALSE(mission.str().empty());
    for (const auto& row : flight::OUTCOME_ROWS) {
        if (row.fails) continue;
        for (std::uint32_t seed : {1u, 2u}) {
            SCOPED_TRACE(std::string(row.name) + " seed " + std::to_string(seed));
            test::FlightInstall install;
            install.dir.write("Qel/missions/HISTORICAL/QEL_Camp_Mission.xml", mission.str());
            const Flown flown = fly(install, std::string(row.name), std::nullopt, std::nullopt, seed);
            SCOPED_TRACE(everything(flown.record));
            const test::ReplayRun run = replay(flown.record);
            EXPECT_EQ(run.recorder.calls.back(), "end");
            EXPECT_TRUE(run.recorder.startingWith("box: ").empty());
            EXPECT_EQ(countHolding(run.pages(), " has just shot down "), flown.raised.numAirKills);
            // Wingmen fight beside the player.
            EXPECT_GE(countHolding(run.pages(), " takes hits from "), 2);
        }
    }
}

} // namespace
} // namespace qel
