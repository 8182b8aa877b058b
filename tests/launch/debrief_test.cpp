/*
 * Runs the debrief after a flight against fakes and checks what the player sees and which claims
 * are filed. A film may come before the page, and a death shown on film ends the debrief early
 * with false; otherwise the page is made, and claims that are due are filed either on the pilot's
 * behalf or through the claim form. The rig ties shared state, clock, player, panel and form
 * together, and the clock's event hook is what lets the fake form close during the debrief. Some
 * tests hand Debrief a ready-made record, while others go through MissionEvaluation, which works
 * from the pilot statistics.
 */
#include "launch/debrief.h"

#include "shell/videos_table.h"
#include "support/fake_media.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>

namespace qel {
namespace {

using namespace VideoOpenState;
using namespace VideoPlayState;

// Writes the switches it receives into calls, in order, so a test can check the last one, count
// them or see that the panel was left alone. Asking for player() leaves no entry. film refers to
// the rig's player and does not own it.
struct FakePanel : ResultsPanel {
    explicit FakePanel(test::FakeVideoPlayer& p) : film(p) {}
    void setPanelVisible(bool v) override { calls.push_back(v ? "panel on" : "panel off"); }
    void setPlayerVisible(bool v) override { calls.push_back(v ? "player on" : "player off"); }
    VideoPlayer& player() override { return film; }
    void setDeadMsgVisible(bool v) override { calls.push_back(v ? "dead on" : "dead off"); }
    void putPlayerAway() override { calls.push_back("away"); }
    void setBusyPointer(bool busy) override { calls.push_back(busy ? "hourglass" : "pointer"); }
    bool has(std::string_view call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    test::FakeVideoPlayer& film;
    std::vector<std::string> calls;
};

// The claim form as the pilot fills it: once shown, the next round of
// window events runs `done` (his Done) unless he walks away.
struct FakeClaimForm : ClaimFormHost {
    explicit FakeClaimForm(SharedState& s) : state(s) {}
    void unloadClaimForm() override { loaded = false; }
    // claimsBefore keeps the count as it stood when the form opened, before done can change it.
    // Setting loaded is what arms the next eventRound.
    void showClaimForm(std::string_view n, int r, int b) override {
        nation = n;
        rows = r;
        balloons = b;
        claimsBefore = state.GClaimsThisFlight;
        ++shows;
        loaded = true;
    }
    bool isClaimFormLoaded() const override { return loaded; }
    // One pass of window events. GPageClosed tells the debrief whether the form ended with Done,
    // and isClaimFormLoaded answers false from then on. done runs whenever it is set;
    // goneWithoutDone only changes the flag, so the walk-away test leaves done empty.
    void eventRound() {
        if (!loaded || shows == 0) return;
        if (done) done(state);
        state.GPageClosed = goneWithoutDone ? false : true;
        loaded = false;
    }
    SharedState& state;
    std::function<void(SharedState&)> done;
    bool goneWithoutDone = false;
    bool loaded = false;
    std::string nation;
    // claimsBefore starts at -1 because 0 would be a possible count; -1 means the form was never
    // shown.
    int rows = 0, balloons = 0, shows = 0, claimsBefore = -1;
};

// One complete debrief set-up. The event hook captures this, so a rig must stay where it was built
// and must not be copied or moved.
struct DebriefRig {
    DebriefRig() {
        SharedState& s = t.state;
        s.GCampaignDataDir = (dir.path() / "Data").string() + "\\";
        s.GPlayerNation = "Britain";
        s.GPlayerStatsOn = false;
        s.GHistoricalVidsOn = false;
        for (int line = 19; line <= 23; ++line) s.ActiveDossierLines[static_cast<size_t>(line)] = "Null";
        t.clock.onProcessEvents = [this] { form.eventRound(); };
        t.log.open(dir.path() / "QELLog.txt");
    }
    // The table's names use backslashes, which are turned round here so that the files land in
    // real subfolders on any platform. The content is a dummy word; what counts is that the file
    // is there.
    void addFilms(std::span<const VideoRow> rows) {
        for (const VideoRow& row : rows) {
            std::string relative = "Data/" + std::string(row.file);
            std::replace(relative.begin(), relative.end(), '\\', '/');
            dir.write(relative, "film");
        }
    }
    bool run(Debrief& d) { return d.debrief(t.media, record); }
    bool run() {
        Debrief d(&panel, form);
        return run(d);
    }
    const InformationPage& page() const { return t.ui.pages.back(); }
    // Closes the log first so that the file is complete when it is read. Call it after the run,
    // since the log is closed from then on.
    std::string logText() {
        t.log.close();
        return dir.read("QELLog.txt");
    }

    // The order of these members matters: panel and form take references into t, so t must be
    // built before them. dir comes before t and therefore outlives it, as the log file lies in
    // that folder.
    test::TempDir dir;
    test::MediaTestContext t;
    FakePanel panel{t.player};
    FakeClaimForm form{t.state};
    EvaluationRecord record;
};
// googletest makes a new fixture object for each test, and with it a new rig. Table tests build a
// local DebriefRig per case instead, so that one case cannot colour the next.
struct DebriefFixture : ::testing::Test, DebriefRig {};

TEST(DebriefText, AccuracyIsHitsPerShotInWholePerCent) {
    struct Case {
        int fired, hit;
        const char* text;
    };
    // Nothing fired gives 0 even with hits on record, which avoids a division by zero. 2 of 3 is
    // 66.7 and becomes 67.
    for (const Case& c : {Case{0, 0, "     Accuracy(%) : 0"}, Case{0, 4, "     Accuracy(%) : 0"},
                          Case{3, 2, "     Accuracy(%) : 67"}, Case{8, 1, "     Accuracy(%) : 12"},  // 12.5: half to even
                          Case{40, 40, "     Accuracy(%) : 100"}}) {
        EXPECT_EQ(accuracyText(c.fired, c.hit), c.text) << c.fired << " " << c.hit;
    }
}

TEST_F(DebriefFixture, ThePageJoinsTheEightPartsAndTheStatistics) {
    SharedState& s = t.state;
    // The parts after the first bring their own leading blank, so the join adds no separator. A
    // different word in each part makes a lost or swapped one show up.
    record.FlightMessage = "Flight.";
    record.ClaimsMessage = " Claims.";
    record.GroundStrikeMessage = " Ground.";
    record.ShipMessage = " Ship.";
    record.AircraftLostMessage = " Lost.";
    record.BailOutMessage = " Bail.";
    record.OutcomeMessage = " Outcome.";
    record.HomeOfficeMessage = " Office.";
    record.PageText = " PAGE";
    record.PictureName = "Logged";
    // The rig switches the statistics off, so this test has to ask for them. 2 hits in 3 rounds
    // give the 67 expected below.
    s.GPlayerStatsOn = true;
    s.GFlightRoundsFired = 3;
    s.GFlightRoundsHit = 2;
    EXPECT_TRUE(run());
    EXPECT_EQ(page().heading, "SQUADRON DEBRIEF");
    EXPECT_EQ(s.GPageTitle, "SQUADRON DEBRIEF");
    EXPECT_EQ(page().mode, PageMode::Picture);
    EXPECT_EQ(page().picture, "Logged");
    EXPECT_EQ(page().text2, " PAGE");
    EXPECT_EQ(page().text1, "Flight. Claims. Ground. Ship. Lost. Bail. Outcome. Office.\r\n"
                            "Player Statistics :\r\n"
                            " Rounds Fired : 3   Rounds Hit : 2     Accuracy(%) : 67\r\n"
                            " Bombs Dropped : 0   Bombs Hit : 0     Accuracy(%) : 0\r\n"
                            " Rockets Fired : 0   Rockets Hit : 0     Accuracy(%) : 0\r\n");
    EXPECT_EQ(form.shows, 0);  // nothing to claim
}

TEST_F(DebriefFixture, AGermanPilotGetsTheGermanHeading) {
    t.state.GPlayerNation = "Germany";
    record.PictureName = "Captured";
    run();
    EXPECT_EQ(page().heading, "JAGDSTAFFEL DEBRIEF");
    EXPECT_EQ(page().picture, "Captured");
}

TEST_F(DebriefFixture, ANewMedalShowsTheSlotsInsteadOfThePicture) {
    // The medal flag wins over the picture name, which is set here to prove it. The page receives
    // all five slots, the empty ones included.
    record.NewMedalAwarded = true;
    record.PictureName = "Success";
    t.state.ActiveDossierLines[19] = "Military Cross";
    run();
    EXPECT_EQ(page().mode, PageMode::Medals);
    EXPECT_EQ(page().medals, (std::vector<std::string>{"Military Cross", "Null", "Null", "Null", "Null"}));
}

TEST_F(DebriefFixture, ADeathOnFilmEndsWithoutPageOrClaims) {
    SharedState& s = t.state;
    s.GHistoricalVidsOn = true;
    s.GOutcomeDied = true;
    // Claims are due on purpose: the early end has to skip them too, so the form stays unseen and
    // the total stays at 0.
    record.AirKillClaimsDue = true;
    s.GClaimsThisFlight = 2;
    addFilms(burialVideos());
    // The film opens at the first look, plays for two looks and then ends.
    t.player.openStates = {MEDIA_OPEN};
    t.player.playStates = {PLAYING, PLAYING, MEDIA_ENDED};
    EXPECT_FALSE(run());
    ASSERT_EQ(t.player.urls.size(), 1u);
    EXPECT_TRUE(panel.has("panel on"));
    EXPECT_TRUE(panel.has("dead on"));
    // The busy pointer has to be lifted on this early way out as well, and the player put away
    // exactly once.
    EXPECT_EQ(panel.calls.back(), "pointer");
    EXPECT_EQ(std::count(panel.calls.begin(), panel.calls.end(), "away"), 1);
    EXPECT_TRUE(t.ui.pages.empty());
    EXPECT_EQ(form.shows, 0);
    EXPECT_EQ(s.GTotalClaims, 0);
    EXPECT_GE(t.clock.elapsedMs(), 1000);  // the film is given its start
}

TEST_F(DebriefFixture, WithFilmsOffADeathIsToldOnThePage) {
    // The rig leaves films off, so this death takes the ordinary way out with a true result, a
    // page and no call to the panel.
    t.state.GOutcomeDied = true;
    record.PageText = " LIKE MANY A PILOT IN THE GREAT WAR, YOU HAVE DIED IN COMBAT. YOUR CURRENT CAMPAIGN HAS ENDED....";
    record.PictureName = "Killed";
    EXPECT_TRUE(run());
    EXPECT_TRUE(panel.calls.empty());
    EXPECT_EQ(page().picture, "Killed");
    EXPECT_EQ(page().text2, record.PageText);
}

TEST_F(DebriefFixture, AMissingFilmIsNotWaitedFor) {
    t.state.GHistoricalVidsOn = true;
    t.state.GOutcomeInjured = true;  // the wounded film, which this install lacks
    EXPECT_TRUE(run());
    EXPECT_TRUE(t.player.urls.empty());
    // A film that starts is given at least 1000 ms, so less than that shows the failed lookup went
    // on without the wait.
    EXPECT_LT(t.clock.elapsedMs(), 1000);
    EXPECT_FALSE(panel.has("dead on"));
    EXPECT_EQ(t.ui.pages.size(), 1u);
    EXPECT_NE(logText().find("!!Video File Not Found! "), std::string::npos);
}

TEST_F(DebriefFixture, AFilmThatNeverOpensIsGivenUpAfterEightLooks) {
    t.state.GHistoricalVidsOn = true;
    t.state.GOutcomeInjured = true;
    std::string relative = "Data/" + std::string(WOUNDED_VIDEO);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    // The file exists, so finding it succeeds and the failure lies in the opening alone. The page
    // must still follow.
    dir.write(relative, "film");
    t.player.openStates = {MEDIA_OPENING};
    EXPECT_TRUE(run());
    // The limit on looks is what keeps a player stuck in the opening state from holding up the
    // page for good.
    EXPECT_EQ(t.state.GVideoRetries, 8);
    EXPECT_EQ(t.ui.pages.size(), 1u);
    EXPECT_NE(logText().find("!!Error Opening Video! "), std::string::npos);
}

TEST_F(DebriefFixture, FlightsOutsideTheCampaignNeverPlayAFilm) {
    // Pointers to members let one body switch on either mode. Injury and films are both set, so
    // without the mode check a film would be tried.
    for (auto mode : {&SharedState::GSingleMissionMode, &SharedState::GCFS3QCMode}) {
        DebriefRig f;
        f.t.state.GHistoricalVidsOn = true;
        f.t.state.GOutcomeInjured = true;
        f.t.state.*mode = true;
        EXPECT_TRUE(f.run());
        EXPECT_TRUE(f.panel.calls.empty());
        EXPECT_EQ(f.t.ui.pages.size(), 1u);
    }
    // Nor does a flight with no office to play on.
    t.state.GHistoricalVidsOn = true;
    t.state.GOutcomeInjured = true;
    // A null panel is a valid argument. Neither the debrief nor hideResultsPanel may go through
    // it, and the page is still made.
    Debrief noOffice(nullptr, form);
    EXPECT_TRUE(run(noOffice));
    noOffice.hideResultsPanel();
    EXPECT_EQ(t.ui.pages.size(), 1u);
}

TEST_F(DebriefFixture, TheEasiestRealismClaimsEveryKillOnThePilotsBehalf) {
    struct Case {
        int kills;
        int rows;
        int lastQuantity;
    };
    // There are at most 30 rows. Up to that number a kill has a row of its own; beyond it the last
    // row takes the rest, so 40 kills give 29 rows of 1 and a last row of 11.
    for (const Case& c : {Case{3, 3, 1}, Case{30, 30, 1}, Case{40, 30, 11}}) {
        SCOPED_TRACE(c.kills);
        DebriefRig f;
        SharedState& s = f.t.state;
        s.GRealismEasiest = true;
        s.GClaimsThisFlight = c.kills;
        s.dossierRecord.PendingClaims = 2;
        f.record.AirKillClaimsDue = true;
        EXPECT_TRUE(f.run());
        EXPECT_EQ(f.form.shows, 0);
        EXPECT_EQ(s.GClaimRows, c.rows);
        EXPECT_EQ(s.GClaimScore, 100);
        EXPECT_FALSE(s.GClaimsErroneous);
        EXPECT_EQ(s.GClaimQuantity[static_cast<size_t>(c.rows)], c.lastQuantity);
        // Rows start at index 1, so the sum passes over element 0 and covers just the rows in use.
        // It has to equal the kills however they are split.
        EXPECT_EQ(std::accumulate(s.GClaimQuantity.begin() + 1, s.GClaimQuantity.begin() + 1 + c.rows, 0), c.kills);
        EXPECT_EQ(s.GClaimCraft[1], "Unreported Craft");
        EXPECT_EQ(s.GClaimCircumstances[static_cast<size_t>(c.rows)], "Unreported Circumstances");
        // The 2 claims already pending are added to, not replaced, and the text for the player
        // follows the new sum.
        EXPECT_EQ(s.dossierRecord.PendingClaims, 2 + c.kills);
        EXPECT_EQ(s.GPlayerClaimsText, std::to_string(2 + c.kills));
        EXPECT_EQ(s.GTotalClaims, c.kills);
        EXPECT_EQ(s.GFlightSummary, " Claims Submitted! ");
    }
}

TEST_F(DebriefFixture, TheClaimFormFilesWhatThePilotClaimed) {
    SharedState& s = t.state;
    s.GClaimsThisFlight = 3;
    s.dossierRecord.PendingClaims = 1;
    s.GTotalClaims = 5;
    record.AirKillClaimsDue = true;
    // Plays the part of the scoring: the pilot claims 2 of his 3 kills and the flight's count is
    // lowered to match. The debrief files that figure, so 1 pending becomes 3 and a total of 5
    // becomes 7.
    form.done = [](SharedState& st) {
        st.GClaimRows = 1;
        st.GClaimQuantity[1] = 2;
        st.GClaimsThisFlight = 2;
    };
    EXPECT_TRUE(run());
    EXPECT_EQ(form.shows, 1);
    EXPECT_EQ(form.nation, "Britain");
    EXPECT_EQ(form.rows, 5);
    EXPECT_EQ(form.balloons, 0);
    // The flag is cleared again once the form is dealt with, so that a later form does not start
    // out looking finished.
    EXPECT_FALSE(s.GPageClosed);
    EXPECT_EQ(s.GFlightSummary, " Claims Submitted! ");
    EXPECT_EQ(s.dossierRecord.PendingClaims, 3);
    EXPECT_EQ(s.GPlayerClaimsText, "3");
    EXPECT_EQ(s.GTotalClaims, 7);
}

TEST_F(DebriefFixture, AnErroneousSetIsReportedRejected) {
    SharedState& s = t.state;
    s.GClaimsThisFlight = 2;
    record.AirKillClaimsDue = true;
    // A rejected set comes back with its count at 0, which is why nothing is added to the pending
    // claims or the total.
    form.done = [](SharedState& st) {
        st.GClaimsErroneous = true;
        st.GClaimsThisFlight = 0;
    };
    run();
    EXPECT_EQ(s.GFlightSummary, " Claims Rejected (Erroneous)! ");
    EXPECT_EQ(s.dossierRecord.PendingClaims, 0);
    EXPECT_EQ(s.GTotalClaims, 0);
}

TEST_F(DebriefFixture, AFormThatWentWithoutDoneFilesNothing) {
    SharedState& s = t.state;
    s.GClaimsThisFlight = 2;
    s.GClaimRows = 4;  // an earlier flight's rows
    record.AirKillClaimsDue = true;
    // Without Done there is no verdict to go by, so the debrief itself has to zero the count, drop
    // the old rows and mark the set as erroneous.
    form.goneWithoutDone = true;
    run();
    EXPECT_EQ(s.GClaimsThisFlight, 0);
    EXPECT_EQ(s.GClaimRows, 0);
    EXPECT_TRUE(s.GClaimsErroneous);
    EXPECT_EQ(s.GFlightSummary, " Claims Rejected (Erroneous)! ");
    EXPECT_EQ(s.dossierRecord.PendingClaims, 0);
}

TEST_F(DebriefFixture, ABalloonMissionOffersOneBalloon) {
    SharedState& s = t.state;
    s.GMissionType = "Balloon Busting";
    // The statistics run on from flight to flight, so stored figures are subtracted: 5 - 4 is one
    // mission and 4 - 1 is three ground kills.
    s.dossierRecord.StoredMissionsFlown = 4;
    s.dossierRecord.StoredGroundKills = 1;
    s.cfs3PilotStatistics.numMissionsFlown = 5;
    s.cfs3PilotStatistics.numGroundKills = 4;  // three ground kills, one balloon
    s.GOutcomesNormal = true;
    s.GMinutesToTarget = 20;
    s.GPatrolMinutes = 15;
    s.GFlightMinutes = 50;
    s.GPlayerClaimsText = "0";
    // Leaves the flight's claim count alone, so the 1 that was set before the form opened is what
    // gets filed.
    form.done = [](SharedState& st) { st.GClaimRows = 1; };
    Debrief d(&panel, form);
    MissionEvaluation(t.media, d);
    EXPECT_EQ(form.shows, 1);
    EXPECT_EQ(form.balloons, 1);
    EXPECT_EQ(form.claimsBefore, 1);
    EXPECT_EQ(s.dossierRecord.PendingClaims, 1);
}

TEST(DebriefWhole, AGermanPilotSeesTheGermanPicturesButTheOneCapturePicture) {
    struct Case {
        const char* why;
        std::function<void(SharedState&)> flight;
        const char* picture;
    };
    // For a German pilot the picture name gets a G at the end, except for Captured, which keeps
    // its plain name.
    for (const Case& c : {
             Case{"a success", [](SharedState& s) { s.cfs3PilotStatistics.numSuccessfulMissionsFlown = 1; }, "SuccessG"},
             Case{"a logged flight", [](SharedState&) {}, "LoggedG"},
             Case{"an escape", [](SharedState& s) { s.GLandedBehindLines = true; }, "Captured"},
         }) {
        SCOPED_TRACE(c.why);
        DebriefRig r;
        SharedState& s = r.t.state;
        s.GPlayerNation = "Germany";
        s.GOutcomesEasy = true;
        s.GMissionType = "Line Patrol";
        s.GMinutesToTarget = 20;
        s.GPatrolMinutes = 15;
        s.GFlightMinutes = 50;
        s.GPlayerClaimsText = "0";
        // One mission flown is common to these cases. With nothing added to it the flight is
        // merely logged; the other two add a success or a landing behind the lines.
        s.cfs3PilotStatistics.numMissionsFlown = 1;
        c.flight(s);
        Debrief d(&r.panel, r.form);
        MissionEvaluation(r.t.media, d);
        ASSERT_EQ(r.t.ui.pages.size(), 1u);
        EXPECT_EQ(r.page().heading, "JAGDSTAFFEL DEBRIEF");
        EXPECT_EQ(r.page().picture, c.picture);
        EXPECT_TRUE(r.panel.has("panel off"));  // the evaluation puts the panel away after the page
    }
}

} // namespace
} // namespace qel
