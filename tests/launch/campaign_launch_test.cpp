/*
 * Runs GoCFS3_Click against a recording office, recording flight steps and a scripted patcher,
 * then compares the calls made, the labels left usable and the stored totals. Launch prepares a
 * flight that succeeds; a test changes what it needs, calls go() and looks at the state. Steps and
 * patcher write into one list, so their order can be checked together, while the office keeps its
 * own. CFS3's statistics are running totals, and a flight's gain is their difference from the
 * dossier's stored values.
 */
#include "launch/campaign_launch.h"

#include "campaign_launch_fakes.h"
#include "platform/patcher_library.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace qel {
namespace {

using L = OfficeLabel;
using test::RecordingOffice;
using test::RecordingSteps;
using test::RETURNED;

// The library's part: the flight runs `flight` (which leaves its outcome
// files) and answers `reply`.
struct ScriptedFlight : PatcherLibrary {
    explicit ScriptedFlight(std::vector<std::string>& calls) : calls(calls) {}
    // The call is recorded before the flight runs, so it stands ahead of anything the flight
    // causes. The answer is padded with zero bytes to the size the caller asked for; the default
    // empty answer gives a buffer of zeros, which the launch takes as a flight without failure.
    PatcherReply callPatcher(int bufferSize) override {
        calls.push_back("patcher");
        if (flight) flight();
        PatcherReply reply;
        reply.loaded = true;
        reply.buffer = answer;
        reply.buffer.resize(static_cast<size_t>(bufferSize), '\0');
        return reply;
    }
    std::vector<std::string>& calls;
    std::function<void()> flight;
    std::string answer;
};

// A British pilot of Normal outcomes with one flight logged so far, a front
// line along 3 degrees east, and a mission ready to fly.
struct Launch {
    Launch() {
        SharedState& s = t.state;
        s.GUserDataDir = dir.path().string();
        s.GCampaignDataDir = dir.path().string() + "/";
        dir.write("MissionData/Frontlines.txt",
                  "<FrontLine>\r\n<Point Lat=\"N51*00'00.00&quot;\" Lon=\"E3*00'00.00&quot;\"/>\r\n"
                  "<Point Lat=\"N50*00'00.00&quot;\" Lon=\"E3*00'00.00&quot;\"/>\r\n</FrontLine>\r\n");
        s.GFileToPatch = "CFS3.exe";
        test::readyCampaignPilot(s);
        s.GOutcomesNormal = true;
        s.GMissionPending = true;
        // The dossier and the statistics before the flight agree on one mission, so the evaluation
        // before the flight finds no new one, and the flight itself shows as 2 - 1 = 1 afterwards.
        s.dossierRecord.StoredMissionsFlown = 1;
        steps.statsBefore.numMissionsFlown = 1;
        steps.statsAfter.numMissionsFlown = 2;
        t.context.patcher = &library;
        t.log.open(dir.path() / "QELLog.txt");
    }
    // The flight ends at a place: its final-position file, 40 minutes flown.
    void endsAt(const char* lat, const char* lon) {
        // The file is written while the patcher call runs, not when the test is set up. The lambda
        // keeps bare pointers, so the texts must live until go(), as literals do. The 2400 in the
        // file is the 40 minutes in seconds.
        library.flight = [this, lat, lon] {
            dir.write("QELMissionFinalPosition.dat",
                      std::string("1;2;2400;4;5;") + lat + ";" + lon + "\r\n");
        };
    }
    void go() { GoCFS3_Click(t.context, office, steps); }
    std::vector<std::string> logLines() const { return test::splitCrlfLines(dir.read("QELLog.txt")); }
    bool logged(std::string_view text) const {
        const auto lines = logLines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    // Counts exact matches in the list of steps and patcher calls, so the suffix belongs to the
    // name: "GetPilotUnlimStats" alone would count 0. The office's calls are not in this list.
    int count(std::string_view call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

    // The order of the members matters: office, steps and library hold references into t and
    // calls, which must be built before them and destroyed after them. The folder likewise
    // outlives the log opened in it.
    test::TempDir dir;
    test::TestContext t;
    std::vector<std::string> calls;
    RecordingOffice office{t.state};
    RecordingSteps steps{t.context, calls};
    ScriptedFlight library{calls};
};


TEST(CampaignLaunch, AFlightRunsItsStepsInOrderAndTheOfficeComesBackForTheNextDay) {
    Launch f;
    RecordingOffice& office = f.office;
    f.go();
    // The fake names a statistics read by GFlightBusy, so this list also proves that the flag is
    // set before the first read and cleared before the second. The dossier is saved once before
    // the flight and once after it.
    const std::vector<std::string> steps = {"GetPilotUnlimStats before", "SavePilotDossier", "FileSetup Campaign",
                                            "patcher",  "FileClean", "GetPilotUnlimStats after",
                                            "UpdateUISELMPSettings", "SavePilotDossier", "UpdateUISELMPSettings"};
    EXPECT_EQ(f.calls, steps);
    EXPECT_EQ(office.calls, (std::vector<std::string>{"Picture1 hidden", "unloadInformationPage", "DataRefresh",
                                                       "unloadBriefing"}));
    const SharedState& s = f.t.state;
    EXPECT_FALSE(s.GFlightBusy);
    EXPECT_FALSE(s.GMissionReadyToFly);
    EXPECT_FALSE(s.GMissionPending);
    EXPECT_EQ(f.steps.evaluator.debriefs, 1);
    EXPECT_EQ(s.dossierRecord.StoredMissionsFlown, 2);
    // "Fly Last Mission!" stays off; everything else is back.
    EXPECT_EQ(office.usable(), RETURNED);
    EXPECT_TRUE(office.clock);
    EXPECT_TRUE(office.music);
    EXPECT_EQ(office.pointer, OfficePointer::NoDrop);
    EXPECT_TRUE(f.logged("--Campaign: Going to Hangar"));
    EXPECT_TRUE(f.logged("--Campaign: Returning from CFS3 and Setting Up"));
    EXPECT_EQ(s.GCampaignPilotID, 3);
}

// The cases of a launch, each from a fresh office.
struct Case {
    const char* why;
    std::function<void(Launch&)> given;
    bool flies;                        // the patcher was called
    int debriefs;                      // after the flight
    std::vector<OfficeLabel> usable;   // shown and enabled at the end
    bool careerEnds;                   // GCampaignPilotID 0, GCampaignStarted off
    bool busyAfter;                    // GFlightBusy at the end
};

TEST(CampaignLaunch, EndsEachWayAsItsCaseSays) {
    const std::vector<OfficeLabel> onlyExit = {L::Exits};
    const std::vector<OfficeLabel> exitAndReview = {L::Exits, L::ReplayMission};
    const Case cases[] = {
        {"a normal return", [](Launch&) {}, true, 1, RETURNED, false, false},
        {"an injured pilot takes the normal ending",
         [](Launch& f) {
             // The same rise in deaths, from 0 to 1, is an injury under Easy and a death under
             // Hard in the next case. Normal is switched off so that one outcome setting is on at
             // a time.
             f.t.state.GOutcomesEasy = true;
             f.t.state.GOutcomesNormal = false;
             f.steps.statsAfter.numDeaths = 1;
         },
         true, 1, RETURNED, false, false},
        {"a death leaves only Main Menu and Review Mission",
         [](Launch& f) {
             f.t.state.GOutcomesHard = true;
             f.t.state.GOutcomesNormal = false;
             f.steps.statsAfter.numDeaths = 1;
         },
         true, 1, exitAndReview, true, false},
        {"a capture behind the lines ends the same way",
         [](Launch& f) {
             // Half a degree east of the line at 3 degrees, which is behind the lines for a
             // British pilot. The scripted draw of 0.3 keeps him captured.
             f.endsAt("N50*30'00.00", "E3*30'00.00");
             f.t.random.script({0.3f});
         },
         true, 1, exitAndReview, true, false},
        {"a landing on his own side is no capture", [](Launch& f) { f.endsAt("N50*30'00.00", "E2*30'00.00"); },
         true, 1, RETURNED, false, false},
        {"a failure reply leaves only Main Menu and evaluates nothing",
         [](Launch& f) { f.library.answer = "CFS3 would not start"; }, true, 0, onlyExit, false, true},
        {"a failed refresh goes back to the main menu without flying",
         [](Launch& f) { f.office.refreshFails = true; }, false, 0, {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Launch f;
        c.given(f);
        f.go();
        const SharedState& s = f.t.state;
        EXPECT_EQ(f.count("patcher"), c.flies ? 1 : 0);
        EXPECT_EQ(f.steps.evaluator.debriefs, c.debriefs);
        EXPECT_EQ(f.office.usable(), c.usable);
        EXPECT_EQ(s.GCampaignPilotID == 0, c.careerEnds);
        EXPECT_EQ(!s.GCampaignStarted, c.careerEnds);
        EXPECT_EQ(s.GFlightBusy, c.busyAfter);
        // The outcome flags are cleared even when the career has ended; flags still set at the
        // next launch would be reported there as an unrecorded flight.
        EXPECT_FALSE(s.GOutcomeDied);
        EXPECT_FALSE(s.GOutcomeCaptured);
    }
}

TEST(CampaignLaunch, AFailureReplyRunsNothingAfterTheCall) {
    Launch f;
    f.library.answer = "no CD";
    f.go();
    // With the patcher call as the last entry, neither the file cleanup nor a second statistics
    // read took place. The mission stays ready and the clock stays stopped.
    EXPECT_EQ(f.calls.back(), "patcher");
    EXPECT_EQ(f.count("GetPilotUnlimStats after"), 0);
    EXPECT_TRUE(f.logged("QEL.dll Reports Fatal Error"));
    EXPECT_TRUE(f.t.state.GMissionReadyToFly);
    EXPECT_FALSE(f.office.clock);
}

TEST(CampaignLaunch, AFailedRefreshLeavesThroughMainMenu) {
    Launch f;
    f.office.refreshFails = true;
    f.go();
    EXPECT_EQ(f.office.calls.back(), "Exits_Click");
    EXPECT_EQ(f.count("SavePilotDossier"), 0);
}

TEST(CampaignLaunch, WithoutAMissionOnlyTheMessageShows) {
    Launch f;
    f.t.state.GMissionReadyToFly = false;
    // One label is off beforehand, so a launch that simply enabled all of them would fail the
    // comparison at the end.
    f.office.enabled[L::GoMission] = false;
    const auto enabledBefore = f.office.enabled;
    f.go();
    EXPECT_EQ(f.t.ui.texts("message"), std::vector<std::string>{std::string(NO_MISSION_TEXT)});
    EXPECT_EQ(f.office.calls, std::vector<std::string>{"Picture1 hidden"});
    EXPECT_TRUE(f.calls.empty());
    EXPECT_TRUE(f.t.state.GMissionPending);
    EXPECT_FALSE(f.t.state.GFlightBusy);
    EXPECT_EQ(f.office.enabled, enabledBefore);
}

TEST(CampaignLaunch, ABusyLaunchPutsBackWhatItSwitchedOff) {
    Launch f;
    f.t.state.GFlightBusy = true;
    // Mixed starting values show that the launch restores what it found: the clock runs again,
    // while the music and the mission label stay off.
    f.office.enabled[L::GoMission] = false;  // as the player had it
    f.office.music = false;
    const auto enabledBefore = f.office.enabled;
    f.go();
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(f.office.enabled, enabledBefore);
    EXPECT_TRUE(f.office.clock);
    EXPECT_FALSE(f.office.music);
    EXPECT_EQ(f.office.pointer, OfficePointer::NoDrop);
    EXPECT_TRUE(f.logged("??Campaign: a flight is already under way"));
    // The flag belongs to the flight already under way, so the launch that was turned away must
    // leave it set.
    EXPECT_TRUE(f.t.state.GFlightBusy);
}

TEST(CampaignLaunch, OutcomeFlagsLeftByAnUnrecordedFlightAreShownAndCleared) {
    Launch f;
    // CFS3 holds a death that no evaluation has seen: the pre-flight
    // evaluation finds it, and the launch says the records missed it.
    f.t.state.GOutcomesHard = true;
    f.t.state.GOutcomesNormal = false;
    // The dossier holds no death, so the read before the flight finds 1 - 0 = 1. After the flight
    // the total is still 1, which makes 1 - 1 = 0 new deaths, and the pilot keeps his career.
    f.steps.statsBefore.numDeaths = 1;
    f.steps.statsAfter.numDeaths = 1;
    f.go();
    const auto boxes = f.t.ui.texts("messageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Pilot records not updated last run\r\n Pilot ID=3\r\n Pilot died=True\r\n"
                        " Pilot captured=False\r\n Pilot injured=False");
    // The flight itself flew and came back.
    EXPECT_EQ(f.count("patcher"), 1);
    EXPECT_EQ(f.t.state.GCampaignPilotID, 3);
}

TEST(CampaignLaunch, NewsShowsWhenThereIsSomeEvenWithoutANewDay) {
    struct NewsCase {
        bool dayChanged;
        bool newsBefore;
        bool newsOnCheck;
        bool checked;
        bool shown;
    };
    // In the first row old news shows without a check. In the last row a check would find news,
    // but the day has not changed, so none is made.
    const NewsCase cases[] = {
        {false, true, false, false, true},
        {true, false, true, true, true},
        {true, false, false, true, false},
        {false, false, true, false, false},
    };
    for (const NewsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "day changed " << c.dayChanged << ", news " << c.newsBefore);
        Launch f;
        f.t.state.GDayChanged = c.dayChanged;
        f.t.state.GNewsAvailable = c.newsBefore;
        f.office.newsOnCheck = c.newsOnCheck;
        f.office.visible[L::News] = false;
        f.go();
        const auto& calls = f.office.calls;
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "CheckNews"), c.checked ? 1 : 0);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "DisplayNews"), c.shown ? 1 : 0);
        EXPECT_EQ(f.office.visible[L::News], c.shown);
        EXPECT_FALSE(f.t.state.GDayChanged);
    }
}

TEST(CampaignLaunch, AnInvalidAircraftLeavesTheCampaign) {
    Launch f;
    f.library.flight = [&f] { f.t.state.GCraftInvalid = true; };
    f.go();
    EXPECT_EQ(f.t.ui.texts("messageBox"), std::vector<std::string>{std::string(CRAFT_INVALID_EXIT_TEXT)});
    EXPECT_EQ(f.office.calls.back(), "Exits_Click");
}

TEST(CampaignLaunch, StatisticsThatCannotBeReadAreNotEvaluatedAndTheNextFlightCountsThem) {
    Launch f;
    SharedState& s = f.t.state;
    f.steps.statsAfter.numAirKills = 2;
    // The failing read sets GCFS3FileError and leaves the statistics from before the flight in the
    // state.
    f.steps.failAfter = true;
    f.go();
    // Nothing evaluated against the old values: the totals stand as stored.
    EXPECT_EQ(f.steps.evaluator.debriefs, 0);
    EXPECT_EQ(s.dossierRecord.StoredAirKills, 0);
    EXPECT_EQ(s.dossierRecord.StoredMissionsFlown, 1);
    EXPECT_TRUE(f.logged("!!Launch: CFS3's pilot statistics could not be read after the flight"));
    // The office still comes back.
    EXPECT_EQ(f.office.usable(), RETURNED);

    // The next flight: the pilot file reads again, with one more kill.
    s.GMissionReadyToFly = true;
    f.steps.failAfter = false;
    f.steps.statsBefore = f.steps.statsAfter;
    f.steps.statsAfter.numAirKills = 3;
    f.steps.statsAfter.numMissionsFlown = 3;
    f.go();
    EXPECT_EQ(f.steps.evaluator.debriefs, 1);
    // The read before the second flight left the stored kills at 0, so the difference is 3 - 0 =
    // 3: two from the flight that was not evaluated and one new.
    EXPECT_EQ(f.steps.evaluator.claimsAtDebrief, 3);
    EXPECT_EQ(s.dossierRecord.StoredAirKills, 3);
    EXPECT_FALSE(s.EvaluationOwed);
}

TEST(CampaignLaunch, StatisticsUnreadBeforeTheFlightKeepTheStoredTotals) {
    Launch f;
    SharedState& s = f.t.state;
    // Left from an older read: evaluating against these would lower the totals.
    s.cfs3PilotStatistics.numMissionsFlown = 0;
    s.dossierRecord.StoredAirKills = 4;
    f.steps.failBefore = true;
    f.steps.statsAfter.numAirKills = 5;
    f.go();
    EXPECT_TRUE(f.logged("!!Launch: CFS3's pilot statistics could not be read before the flight"));
    // The stored 4 survived the failed read, so 5 - 4 = 1 is claimed; a total lowered to the older
    // values would give more.
    EXPECT_EQ(f.steps.evaluator.claimsAtDebrief, 1);
    EXPECT_EQ(s.dossierRecord.StoredAirKills, 5);
}

} // namespace
} // namespace qel
