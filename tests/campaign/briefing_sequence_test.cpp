/*
 * Clicks through BriefingSequence with recording fakes around it and checks the calls, buttons,
 * notices and state that each way leaves behind. The fakes write to one shared Journal, so calls
 * made to different parts keep their common order, and partCalls picks the parts' names out of it.
 * A test builds an OfficeRig, may attach an effect to a named call to change the state in the
 * middle of the sequence, then clicks and compares. An effect runs inside the recorded call, so
 * the sequence finds the changed state as soon as that call returns.
 */
#include "office_fakes.h"

#include "campaign/briefing_sequence.h"
#include "campaign/campaign_office.h"
#include "data/mission_brief_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace qel {
namespace {

using namespace test;
using L = OfficeLabel;

// Each call lands in the journal; `effects` plays what the real part would leave in the state.
class RecordingBriefingNeighbours : public BriefingNeighbours {
public:
    explicit RecordingBriefingNeighbours(Journal& journal) : m_journal(journal) {}

    void unloadInformationPage() override { run("unloadInformationPage"); }
    // The comma runs the journal entry and its effect first and then gives the fixed result. This
    // fake never reports a failure by its return value, so a test makes one by setting a state
    // flag in an effect.
    bool SetPeriod() override { return run("SetPeriod"), true; }
    RefreshOutcome DataRefresh() override { return run("DataRefresh"), RefreshOutcome::Done; }
    bool DutyRoster() override { return run("DutyRoster"), true; }
    // Leaves no entry, so the date shown cannot be checked through the journal.
    void showBriefingDate(std::string_view, std::string_view) override {}
    void SquadronCheck() override { run("SquadronCheck"); }
    void UnloadClaimForm() override { run("UnloadClaimForm"); }
    void GoCFS3_Click() override { run("GoCFS3_Click"); }
    void SetupFlights() override { run("SetupFlights"); }
    void CreateMissionFile() override { run("CreateMissionFile"); }
    void ResolveFriendlyFighters() override { run("ResolveFriendlyFighters"); }
    void ResolveFriendlyBombers() override { run("ResolveFriendlyBombers"); }
    void ResolveEnemyFighters() override { run("ResolveEnemyFighters"); }
    void ResolveEnemyBombers() override { run("ResolveEnemyBombers"); }
    void DrawPlayerCourse() override { run("DrawPlayerCourse"); }
    // `briefingShown` is read after the effect has run, so an effect on ShowBriefing could still
    // change the answer.
    bool ShowBriefing() override { return run("ShowBriefing"), briefingShown; }
    void BriefingBack_Click() override { run("BriefingBack_Click"); }
    void WeatherGen() override { run("WeatherGen"); }
    void WeatherRead() override { run("WeatherRead"); }
    void Set_Seasons() override { run("Set_Seasons"); }
    void SetupConfigOverridesSettings() override { run("SetupConfigOverridesSettings"); }
    void ShowIntelRoom() override { run("ShowIntelRoom"); }
    void CheckNews() override { run("CheckNews"); }
    // A question and not a step, so it stays out of the journal.
    bool NewsAvailable() override { return newsAvailable; }
    void DisplayNews() override { run("DisplayNews"); }

    // Keyed by the method's name as passed to run(). A key that matches no name is simply not
    // called, so a misspelt one leaves the sequence undisturbed.
    std::map<std::string, std::function<void()>> effects;
    bool briefingShown = true;
    bool newsAvailable = false;

private:
    // The entry is written before the effect runs, so whatever the effect itself adds to the
    // journal comes after the call that caused it.
    void run(const std::string& name) {
        m_journal.push_back(name);
        if (auto effect = effects.find(name); effect != effects.end()) effect->second();
    }
    Journal& m_journal;
};

class RecordingBriefingView : public BriefingView {
public:
    explicit RecordingBriefingView(Journal& journal) : m_journal(journal) {}
    // Curtain and clock changes go into the same journal as the calls, but partCalls leaves them
    // out, as their texts are not in PART_CALLS.
    void setCurtainVisible(bool visible) override {
        curtain = visible;
        m_journal.push_back(visible ? "curtain shown" : "curtain hidden");
    }
    // Only the last pointer is kept; the change leaves no journal entry.
    void setGoMissionPointer(OfficePointer pointer) override { goMissionPointer = pointer; }
    bool isClockRunning() const override { return clockRunning; }
    void setClockRunning(bool running) override {
        clockRunning = running;
        m_journal.push_back(running ? "clock on" : "clock off");
    }
    bool curtain = false;
    // Starts as running, so a sequence that stops the clock must start it again to pass the
    // checks.
    bool clockRunning = true;
    // Starts as NoDrop, so finding Arrow later proves that the sequence set it.
    OfficePointer goMissionPointer = OfficePointer::NoDrop;

private:
    Journal& m_journal;
};

// Works as a filter for partCalls: a name missing here is dropped without a word. A new part call
// must be added or the expected lists will not notice it. unloadInformationPage is journaled but
// not listed, so it does not show up in them.
const std::vector<std::string> PART_CALLS = {
    "UnloadClaimForm", "SquadronCheck", "SetupFlights", "WeatherGen", "WeatherRead", "ResolveFriendlyFighters",
    "ResolveFriendlyBombers", "ResolveEnemyFighters", "ResolveEnemyBombers", "CreateMissionFile",
    "DrawPlayerCourse", "UnloadNews", "ShowBriefing", "BriefingBack_Click", "SetPeriod", "DataRefresh",
    "DutyRoster", "Set_Seasons", "SetupConfigOverridesSettings", "GoCFS3_Click", "ShowIntelRoom",
    "SavePilotDossier", "CheckNews", "DisplayNews"};

// The office with recording parts around the sequence.
struct OfficeRig {
    // Sets a plain flying day, 12 May 1917 at 9, with generated weather, flights possible and
    // medium mission frequency. The tests change only what their case needs.
    OfficeRig() {
        SharedState& s = t.state;
        s.GCampaignDataDir = dir.path().string() + "\\CampaignData\\";
        s.GDay = 12, s.GMonth = 5, s.GYear = 1917, s.GHour = 9;
        s.GSeason = "Spring";
        s.GHistoricalWeather = false;
        s.GFlightsPossible = true;
        s.GMissionFrequencyMedium = true;
        // All buttons start enabled, so a label missing from enabledLabels() afterwards was
        // switched off by the click.
        for (const OfficeLabelRow& row : OFFICE_LABELS) view.enabled[row.label] = true;
    }
    // The calls of the other parts, in order.
    std::vector<std::string> partCalls() const {
        // Keeps repeats as well as order, which matters where DataRefresh runs twice.
        std::vector<std::string> out;
        for (const std::string& entry : journal)
            if (std::find(PART_CALLS.begin(), PART_CALLS.end(), entry) != PART_CALLS.end()) out.push_back(entry);
        return out;
    }
    std::set<OfficeLabel> enabledLabels() const {
        std::set<OfficeLabel> out;
        for (const auto& [label, on] : view.enabled)
            if (on) out.insert(label);
        return out;
    }

    TempDir dir;
    MediaTestContext t;
    // Members are built in the order they are declared. The journal has to stand before the
    // recorders that keep a reference to it, and the office before the sequence that takes it.
    Journal journal;
    RecordingOfficeView view{journal};
    RecordingCampaignNeighbours neighbours{journal};
    RecordingBriefingNeighbours briefing{journal};
    RecordingBriefingView briefingView{journal};
    MissionBriefState brief;
    CampaignOffice office{t.media, view, neighbours};
    BriefingSequence sequence{t.media, view, briefingView, office, neighbours, briefing, brief};
};

// The calls from the first resolver to the unloading of the news, shared by the ways that get past
// the weather. ShowBriefing is not among them, because a resolver error runs all of these and then
// stops.
const std::vector<std::string> RESOLVE_AND_BUILD = {
    "ResolveFriendlyFighters", "ResolveFriendlyBombers", "ResolveEnemyFighters", "ResolveEnemyBombers",
    "CreateMissionFile",       "DrawPlayerCourse",       "UnloadNews"};

// Takes `a` by value, so the shared constant lists stay unchanged when they are extended.
std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What stays enabled once a click has got through without an error, even when the weather cancels
// the day.
const std::set<OfficeLabel> ALL_BUT_FLY_LAST = {L::BrowseAces,  L::BrowsePilotStats, L::AircraftStats, L::GoDutyRoom,
                                                L::GoMission,   L::Exits,            L::News,          L::ReplayMission,
                                                L::GoMapRoom,   L::NextMission};
const std::set<OfficeLabel> ONLY_MAIN_MENU = {L::Exits};
const std::string MISSION_ERROR = "QEL database or critical file error - QEL cannot proceed - suggest reinstalling QEL!";

// Table of the ways through GoMission_Click. Each case prepares the rig, then names the exact part
// calls, the buttons left enabled, the message boxes and whether the player ends up in the
// briefing.
TEST(BriefingSequence, EachWayThroughTheBriefingLeavesItsButtons) {
    struct Case {
        const char* name;
        std::function<void(OfficeRig&)> arrange;
        std::vector<std::string> calls;
        std::set<OfficeLabel> enabled;
        std::vector<std::string> boxes;
        bool inBriefing;
    };
    // The full way: claim form, squadron check, flights, weather, resolvers and mission file, then
    // the briefing. Other cases are this list cut short or with steps put in.
    const std::vector<std::string> success =
        join({"UnloadClaimForm", "SquadronCheck", "SetupFlights", "WeatherGen"}, join(RESOLVE_AND_BUILD, {"ShowBriefing"}));
    const std::vector<Case> cases = {
        {"success", [](OfficeRig&) {}, success, ALL_BUT_FLY_LAST, {}, true},
        {"a pending mission forfeited", [](OfficeRig& f) {
             // The answer Yes gives the mission up and the sequence goes on as in the plain case;
             // only the promotion baseline, checked below, tells the two apart.
             f.t.state.GMissionPending = true;
             f.t.ui.confirmAnswers = {true};
         }, success, ALL_BUT_FLY_LAST, {}, true},
        {"a pending mission kept", [](OfficeRig& f) {
             // The answer No ends the click after the claim form is unloaded, and FlyLast stays
             // enabled, unlike after a completed briefing.
             f.t.state.GMissionPending = true;
             f.t.ui.confirmAnswers = {false};
         }, {"UnloadClaimForm"}, {L::BrowseAces, L::BrowsePilotStats, L::AircraftStats, L::GoDutyRoom, L::GoMission,
                                  L::Exits, L::News, L::ReplayMission, L::FlyLast, L::GoMapRoom, L::NextMission},
         {}, false},
        {"the war is over", [](OfficeRig& f) {
             // 11 November 1918 already counts as over: no squadron check follows, and only the
             // way out stays enabled.
             f.t.state.GDay = 11, f.t.state.GMonth = 11, f.t.state.GYear = 1918;
         }, {"UnloadClaimForm"}, ONLY_MAIN_MENU, {}, false},
        {"moved to England", [](OfficeRig& f) {
             // The move shows up during SquadronCheck, so period, data and roster are done again,
             // with a second DataRefresh after the roster, before the flights are set up. The
             // captured rig is still alive, since the effect runs within the same click.
             f.briefing.effects["SquadronCheck"] = [&f] { f.t.state.GMovedToEngland = true; };
         },
         join({"UnloadClaimForm", "SquadronCheck", "SetPeriod", "DataRefresh", "DutyRoster", "DataRefresh",
               "SetupFlights", "WeatherGen"}, join(RESOLVE_AND_BUILD, {"ShowBriefing"})),
         ALL_BUT_FLY_LAST, {}, true},
        {"the day cancelled by the weather", [](OfficeRig& f) {
             // Historical weather is read, not generated, so WeatherRead takes the place of
             // WeatherGen. When it rules out flying, time moves on through SetPeriod, DataRefresh
             // and DutyRoster, and the click leaves the briefing without a message box.
             f.t.state.GHistoricalWeather = true;
             f.t.state.GMissionFrequencyHistorical = true;
             f.briefing.effects["WeatherRead"] = [&f] { f.t.state.GFlightsPossible = false; };
         },
         {"UnloadClaimForm", "SquadronCheck", "SetupFlights", "WeatherRead", "SetPeriod", "DataRefresh", "DutyRoster",
          "BriefingBack_Click"},
         ALL_BUT_FLY_LAST, {}, false},
        {"a stale data error", [](OfficeRig& f) { f.t.state.GDataFileError = true; },
         {"UnloadClaimForm", "SquadronCheck", "SetupFlights", "WeatherGen"}, ONLY_MAIN_MENU, {}, false},
        // The briefing map cannot place the home field: no mission, no course, the room stays hidden.
        {"an unreadable home field", [](OfficeRig& f) {
             // A data file error raised in SetupFlights lets the weather step run and stops before
             // the first resolver, with no message box from the sequence.
             f.briefing.effects["SetupFlights"] = [&f] { f.t.state.GDataFileError = true; };
         }, {"UnloadClaimForm", "SquadronCheck", "SetupFlights", "WeatherGen"}, ONLY_MAIN_MENU, {}, false},
        {"a resolver error", [](OfficeRig& f) {
             // An error in the third resolver does not cut the run short: the fourth resolver, the
             // mission file, the course and UnloadNews still follow. Only then does the message
             // box come in place of ShowBriefing.
             f.briefing.effects["ResolveEnemyFighters"] = [&f] { f.t.state.GSquadResolveError = true; };
         },
         join({"UnloadClaimForm", "SquadronCheck", "SetupFlights", "WeatherGen"}, RESOLVE_AND_BUILD), ONLY_MAIN_MENU,
         {MISSION_ERROR}, false},
        {"a set-up error", [](OfficeRig& f) {
             // A creation error stops at once, before the weather, and shows the box. The data
             // file error above stops one step later and shows none.
             f.briefing.effects["SetupFlights"] = [&f] { f.t.state.GMissionCreationError = true; };
         }, {"UnloadClaimForm", "SquadronCheck", "SetupFlights"}, ONLY_MAIN_MENU, {MISSION_ERROR}, false},
        {"a posting error", [](OfficeRig& f) {
             // The same flag raised one step earlier ends the sequence before SetupFlights, so it
             // is looked at after each of these two steps.
             f.briefing.effects["SquadronCheck"] = [&f] { f.t.state.GMissionCreationError = true; };
         }, {"UnloadClaimForm", "SquadronCheck"}, ONLY_MAIN_MENU, {MISSION_ERROR}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OfficeRig fresh;  // an office of its own for each way
        c.arrange(fresh);
        // Set after arrange() so that each case starts from the same baseline.
        fresh.t.state.GPromotionBaseline = 100;
        fresh.sequence.GoMission_Click();
        EXPECT_EQ(fresh.partCalls(), c.calls);
        EXPECT_EQ(fresh.enabledLabels(), c.enabled);
        // However the click ends, errors included, the curtain must be down and the clock running
        // again.
        EXPECT_FALSE(fresh.briefingView.curtain);
        EXPECT_TRUE(fresh.briefingView.clockRunning);
        EXPECT_EQ(fresh.t.ui.texts("messageBox"), c.boxes);
        EXPECT_EQ(fresh.t.state.GInBriefing, c.inBriefing);
        // Matched by the case's name, so renaming the case means changing this text too.
        // Forfeiting takes the baseline from 100 to 400; the other ways leave it at 100.
        const bool forfeited = std::string(c.name) == "a pending mission forfeited";
        EXPECT_EQ(fresh.t.state.GPromotionBaseline, forfeited ? 400 : 100);
        // Also tied to the name: if the two texts differ, the checks on the hidden buttons are
        // skipped without a failure.
        if (std::string(c.name) == "the war is over") {
            EXPECT_FALSE(fresh.view.visible[L::GoMission]);
            EXPECT_FALSE(fresh.view.visible[L::NextMission]);
        }
    }
}

TEST(BriefingSequence, TheNoticesFollowTheSteps) {
    OfficeRig f;
    auto& t = f.t;
    f.sequence.GoMission_Click();
    // The four resolver steps share one text with a growing row of dots, 3, 5, 7 and 9, so the
    // exact texts also prove the order of the notices.
    EXPECT_EQ(t.ui.texts("notice"),
              (std::vector<std::string>{"Resolving Squadrons In Area...", "Setting Up Flights...",
                                        "Resolving Squadrons...", "Resolving Squadrons.....",
                                        "Resolving Squadrons.......", "Resolving Squadrons........"}));
    EXPECT_EQ(t.state.GEnemyAceSkillDigit, 3);
    EXPECT_EQ(t.state.GPayloadChoice, 0);
    EXPECT_EQ(f.view.pointer, OfficePointer::NoDrop);
    EXPECT_EQ(f.briefingView.goMissionPointer, OfficePointer::Arrow);
    // Being the first and last entries, these two enclose all the others: the clock stands still
    // through the whole sequence.
    EXPECT_EQ(f.journal.front(), "clock off");
    EXPECT_EQ(f.journal.back(), "clock on");
}

// Runs NextMission_Click with both questions and both answers. A refusal must leave hour, baseline
// and parts untouched.
TEST(BriefingSequence, TimeAdvanceAsksFirstAndSavesAfterwards) {
    struct Case {
        const char* name;
        bool pending;
        std::deque<bool> answers;
        std::vector<std::string> questions;
        bool advanced;
        double baseline;
    };
    // A pending mission changes the question instead of adding a second one, so each case holds
    // one question and one answer. Only the forfeited mission moves the baseline, from 100 to 400.
    for (const Case& c : std::vector<Case>{
             {"advance answered No", false, {false}, {"Advance Time?"}, false, 100},
             {"advance answered Yes", false, {true}, {"Advance Time?"}, true, 100},
             {"a pending mission kept", true, {false}, {"Forfeit Current Mission?"}, false, 100},
             {"a pending mission forfeited", true, {true}, {"Forfeit Current Mission?"}, true, 400}}) {
        SCOPED_TRACE(c.name);
        OfficeRig f;
        f.t.state.GMissionPending = c.pending;
        f.t.state.GPromotionBaseline = 100;
        f.t.state.GHour = 9;
        f.t.ui.confirmAnswers = c.answers;
        f.sequence.NextMission_Click();
        EXPECT_EQ(f.t.ui.texts("confirm"), c.questions);
        EXPECT_EQ(f.t.state.GPromotionBaseline, c.baseline);
        // Only the fact that the hour moved away from 9 is checked, not the hour it reached.
        EXPECT_EQ(f.t.state.GHour != 9, c.advanced);
        // The dossier comes last, so it is saved after the period, the data and the roster have
        // been brought up to date.
        const std::vector<std::string> advancedCalls = {"SetPeriod", "DataRefresh", "DutyRoster", "SavePilotDossier"};
        EXPECT_EQ(f.partCalls(), c.advanced ? advancedCalls : std::vector<std::string>{});
        if (c.advanced) {
            // The next flight is set to the hour just reached, and the manual advance flag must be
            // down again when the click is over.
            EXPECT_EQ(f.t.state.GNextFlightHour, f.t.state.GHour);
            EXPECT_FALSE(f.t.state.GManualTimeAdvance);
            EXPECT_TRUE(f.view.visible[L::GoMission]);
            EXPECT_EQ(f.view.pointer, OfficePointer::NoDrop);
        }
    }
}

TEST(BriefingSequence, ANewDaysNewsIsCheckedAndShown) {
    OfficeRig f;
    f.t.state.GHour = 15;  // the medium step ends after the day
    f.t.ui.confirmAnswers = {true};
    // Needed for DisplayNews to be expected after CheckNews. In the advance from hour 9 above, the
    // list ends at SavePilotDossier and the news is not checked at all.
    f.briefing.newsAvailable = true;
    f.sequence.NextMission_Click();
    EXPECT_EQ(f.partCalls(), (std::vector<std::string>{"SetPeriod", "DataRefresh", "DutyRoster", "SavePilotDossier",
                                                     "CheckNews", "DisplayNews"}));
    EXPECT_TRUE(f.view.visible[L::News]);
}

TEST(BriefingSequence, FlyLastFliesOrStopsWithThePointerReset) {
    OfficeRig flies;
    flies.sequence.FlyLast_Click();
    // The last mission is flown again without squadron check, flight set-up or resolvers: only
    // weather, season and configuration are renewed before the simulator starts.
    EXPECT_EQ(flies.partCalls(), (std::vector<std::string>{"WeatherGen", "Set_Seasons",
                                                           "SetupConfigOverridesSettings", "GoCFS3_Click"}));
    EXPECT_TRUE(flies.t.state.GMissionReadyToFly);

    // The second rig covers two things at once: historical weather picks WeatherRead, and a data
    // error raised in Set_Seasons stops the click before the overrides are set and the simulator
    // is started.
    OfficeRig f;
    f.t.state.GHistoricalWeather = true;
    f.briefing.effects["Set_Seasons"] = [&f] { f.t.state.GDataFileError = true; };
    f.sequence.FlyLast_Click();
    EXPECT_EQ(f.partCalls(), (std::vector<std::string>{"WeatherRead", "Set_Seasons"}));
    // The early way out must reset the pointer too, or the office would keep the one shown during
    // the work.
    EXPECT_EQ(f.view.pointer, OfficePointer::NoDrop);
}

TEST(BriefingSequence, IntelRoomOpensUntilTheWarIsOver) {
    OfficeRig opens;
    opens.sequence.GoMapRoom_Click();
    // The news is unloaded before the intelligence room opens.
    EXPECT_EQ(opens.partCalls(), (std::vector<std::string>{"UnloadNews", "ShowIntelRoom"}));

    OfficeRig f;
    // One day after the date used in the briefing table, so both the last day of the war and a
    // later day are covered. The click then opens nothing and hides the map room and time advance
    // buttons.
    f.t.state.GDay = 12, f.t.state.GMonth = 11, f.t.state.GYear = 1918;
    f.sequence.GoMapRoom_Click();
    EXPECT_TRUE(f.partCalls().empty());
    EXPECT_FALSE(f.view.visible[L::GoMapRoom]);
    EXPECT_FALSE(f.view.visible[L::NextMission]);
}

} // namespace
} // namespace qel
