/*
 * Checks how a flight is evaluated by comparing the simulator's running totals with the totals
 * stored in the dossier. An Evaluation sets up a plain flight, lets the test alter it, scripts the
 * random draws and runs MissionEvaluation, all inside its constructor. The results are then read
 * from the shared state and from the record that RecordingNeighbours copied when the debrief page
 * was asked for. A rise in a total is an event; an equal or lower total is not, and the stored
 * totals are moved along so that nothing counts twice.
 */
#include "launch/mission_evaluation.h"

#include "support/test_context.h"

#include <gtest/gtest.h>

#include <functional>

namespace qel {
namespace {

// Stands in for the screens around the evaluation. It counts the calls and keeps the last record,
// so a test can tell a page that was shown from a run that stopped early.
struct RecordingNeighbours : EvaluationNeighbours {
    void hideResultsPanel() override { ++hides; }
    bool debrief(AppContext&, EvaluationRecord& record) override {
        ++debriefs;
        // A copy is kept because tests read the record after the evaluation has returned.
        last = record;
        return true;
    }
    int hides = 0;
    int debriefs = 0;
    EvaluationRecord last;
};

using Flight = std::function<void(SharedState&)>;

// A campaign pilot of Normal outcomes, one mission flown since the last
// evaluation, and whatever else `flight` says; the draws scripted.
struct Evaluation {
    // The default single draw of 0.5 serves tests whose result does not hang on chance.
    Evaluation(const Flight& flight, std::vector<float> draws = {0.5f}) {
        SharedState& s = t.state;
        s.GPlayerNation = "Britain";
        s.GOutcomesNormal = true;
        s.GMissionType = "Line Patrol";
        s.GMinutesToTarget = 20;
        s.GPatrolMinutes = 15;
        s.GFlightMinutes = 50;
        s.GPlayerClaimsText = "0";
        // Stored 4 against flown 5 is what makes this one new flight. A test that sets the flown
        // total back to 4 has no flight to evaluate.
        s.dossierRecord.StoredMissionsFlown = 4;
        s.cfs3PilotStatistics.numMissionsFlown = 5;
        // The change runs after the defaults so that it can override them, and before run()
        // because the evaluation reads the state at once.
        flight(s);
        t.random.script(std::move(draws));
        run();
    }
    void run() { MissionEvaluation(t.context, neighbours); }
    const SharedState& s() const { return t.state; }
    test::TestContext t;
    RecordingNeighbours neighbours;
};

// One death against a stored total left at its default, so the evaluation sees a rise.
void died(SharedState& s) { s.cfs3PilotStatistics.numDeaths = 1; }

TEST(MissionEvaluation, DecidesTheFlightsOutcome) {
    struct Case {
        const char* why;
        Flight flight;
        std::vector<float> draws;
        bool died, injured, captured, escaped;
        const char* picture;
        const char* summary;
    };
    // The draws are consumed in order, so their position matters as much as their value. Under
    // Normal rules a death with 0.1 kills and with 0.9 only injures, while Hard kills even with
    // 0.9. The flag that a pilot never dies wins over Hard.
    const Case cases[] = {
        {"a logged flight", [](SharedState&) {}, {0.5f}, false, false, false, false, "Logged", ""},
        {"Easy turns death into injury",
         [](SharedState& s) { died(s); s.GOutcomesEasy = true; s.GOutcomesNormal = false; }, {0.1f, 0.0f},
         false, true, false, false, "Injured2", " Injured & Hospitalised."},
        {"a practice flight never dies",
         [](SharedState& s) { died(s); s.GPilotNeverDies = true; s.GOutcomesNormal = false; s.GOutcomesHard = true; },
         {0.1f, 0.99f}, false, true, false, false, "Injured2", " Injured & Hospitalised."},
        {"Normal and a low roll dies", died, {0.1f}, true, false, false, false, "Killed", " Died in line of duty."},
        {"Normal and a high roll lives", died, {0.9f, 0.0f}, false, true, false, false, "Injured2",
         " Injured & Hospitalised."},
        {"Hard always dies", [](SharedState& s) { died(s); s.GOutcomesNormal = false; s.GOutcomesHard = true; },
         {0.9f}, true, false, false, false, "Killed", " Died in line of duty."},
        {"an Easy escape", [](SharedState& s) { s.GLandedBehindLines = true; s.GOutcomesEasy = true; }, {0.5f},
         false, false, false, true, "Captured", " Captured & Escaped."},
        {"captured for good", [](SharedState& s) { s.GLandedBehindLines = true; }, {0.3f}, false, false, true, false,
         "Captured", " Captured."},
        {"a successful flight that ended in an escape",
         [](SharedState& s) { s.GLandedBehindLines = true; s.cfs3PilotStatistics.numSuccessfulMissionsFlown = 1; },
         {0.8f}, false, false, false, true, "Captured", " Captured & Escaped."},
        {"death and capture in one flight", [](SharedState& s) { died(s); s.GLandedBehindLines = true; },
         {0.3f, 0.1f}, true, false, true, false, "Killed", " Died in line of duty."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Evaluation e(c.flight, c.draws);
        EXPECT_EQ(e.s().GOutcomeDied, c.died);
        EXPECT_EQ(e.s().GOutcomeInjured, c.injured);
        EXPECT_EQ(e.s().GOutcomeCaptured, c.captured);
        EXPECT_EQ(e.s().GOutcomeEscaped, c.escaped);
        // When a flight ends in both death and capture, both flags are set, but picture and
        // summary are those of the death.
        EXPECT_EQ(e.neighbours.last.PictureName, c.picture);
        EXPECT_EQ(e.s().GFlightSummary, c.summary);
        // The landing flag is used up by the evaluation. Left set, it would count the next flight
        // as a capture as well.
        EXPECT_FALSE(e.s().GLandedBehindLines);
        EXPECT_TRUE(e.s().GFlightEvaluated);
        EXPECT_EQ(e.neighbours.debriefs, 1);
        // The injured rows script a second draw of 0.0 or 0.99, close to the two ends of what a
        // draw can be, and the stay must lie within 13 to 24 days for both.
        if (c.injured) {
            EXPECT_GE(e.s().GHospitalDays, 13);
            EXPECT_LE(e.s().GHospitalDays, 24);
        }
    }
}

TEST(MissionEvaluation, TheOutcomeTextsNameTheDays) {
    Evaluation escaped([](SharedState& s) { s.GLandedBehindLines = true; s.cfs3PilotStatistics.numSuccessfulMissionsFlown = 1; },
                       {0.8f});
    EXPECT_EQ(escaped.s().GCaptivityDays, 19);
    // A mission can succeed although its pilot was captured: success is kept, but the capture
    // texts take the place of the flight message, which stays empty.
    EXPECT_TRUE(escaped.s().GMissionSuccess);
    EXPECT_EQ(escaped.neighbours.last.OutcomeMessage,
              " You landed behind enemy lines and were captured however you managed to escape after 19 days!");
    EXPECT_EQ(escaped.neighbours.last.PageText,
              " YOU LANDED BEHIND ENEMY LINES  - FORTUNATELY YOU MANAGED TO ESCAPE BACK TO YOUR SQUADRON....");
    EXPECT_EQ(escaped.neighbours.last.FlightMessage, "");

    // For a German pilot the picture name ends in G, and the flight time in the message is the 50
    // minutes set by default.
    Evaluation german([](SharedState& s) { s.GPlayerNation = "Germany"; s.cfs3PilotStatistics.numSuccessfulMissionsFlown = 1; });
    EXPECT_EQ(german.neighbours.last.PictureName, "SuccessG");
    EXPECT_EQ(german.neighbours.last.FlightMessage, "Mission Successful - you completed all the objectives - but there "
                                                    "is no time to rest! Total flying time was 50 minutes.");
}

TEST(MissionEvaluation, CapsTheFlightTime) {
    struct Case {
        const char* why;
        Flight flight;
        double counted;
    };
    // The planned 55 minutes are 20 out, 15 on patrol and 20 back. 80 minutes are still accepted,
    // while 90 are too many and fall back to the plan. A Scramble is cut to 30, and a logged quick
    // flight keeps its 170.
    const Case cases[] = {
        {"a Scramble of 200 minutes", [](SharedState& s) { s.GMissionType = "Scramble"; s.GFlightMinutes = 200; }, 30},
        {"a quick flight of 170 minutes", [](SharedState& s) { s.GCFS3QCMode = true; s.GLogAll = true; s.GFlightMinutes = 170; }, 170},
        {"80 of 55 planned", [](SharedState& s) { s.GFlightMinutes = 80; }, 80},
        {"90 of 55 planned", [](SharedState& s) { s.GFlightMinutes = 90; }, 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The counted time, not the flown time, is added to the stored 100 minutes: the Scramble
        // ends at 130 and the flight of 90 at 155.
        Evaluation e([&](SharedState& s) { c.flight(s); s.dossierRecord.TotalFlightMinutes = 100; });
        EXPECT_DOUBLE_EQ(e.s().GFlightMinutes, c.counted);
        EXPECT_DOUBLE_EQ(e.s().GTotalFlightMinutes, 100 + c.counted);
    }
}

TEST(MissionEvaluation, CountsEachEventOnce) {
    // Kills rise from the default to 2, giving two claims, and rounds rise from 500 to 900, giving
    // 400 for this flight.
    Evaluation e([](SharedState& s) {
        s.cfs3PilotStatistics.numAirKills = 2;
        s.cfs3PilotStatistics.numRoundsFired = 900;
        s.dossierRecord.RoundsFired = 500;
    });
    EXPECT_EQ(e.s().GClaimsThisFlight, 2);
    EXPECT_EQ(e.s().GFlightRoundsFired, 400);
    EXPECT_NE(e.neighbours.last.ClaimsMessage.find("fill in a Claim Form"), std::string::npos);
    // Cleared by hand so that the second run can show that it does not set the flag again.
    e.t.state.GFlightEvaluated = false;
    e.run();  // the second call finds no rise
    EXPECT_EQ(e.neighbours.debriefs, 1);
    EXPECT_FALSE(e.s().GFlightEvaluated);
    EXPECT_EQ(e.neighbours.hides, 2);  // once after the page, once for nothing to evaluate
}

TEST(MissionEvaluation, AnUnloggedQuickFlightClaimsNothing) {
    // Quick combat without GLogAll still moves the stored kills to 3. Otherwise the next logged
    // flight would find a rise of 3 and claim them.
    Evaluation e([](SharedState& s) { s.GCFS3QCMode = true; s.cfs3PilotStatistics.numAirKills = 3; });
    EXPECT_EQ(e.s().GClaimsThisFlight, 0);
    EXPECT_EQ(e.neighbours.debriefs, 0);
    EXPECT_TRUE(e.s().GTimeAdvancePending);
    EXPECT_EQ(e.s().dossierRecord.StoredAirKills, 3);  // never claimed later
}

TEST(MissionEvaluation, LowerTotalsAreFollowedWithoutAnEvent) {
    // Totals that fall, here 12 to 1 missions and 7 to 0 kills, are taken over as the new base.
    // The next mission then reads as a rise from 1 to 2 instead of staying hidden below 12.
    Evaluation e([](SharedState& s) {
        s.dossierRecord.StoredMissionsFlown = 12;
        s.dossierRecord.StoredAirKills = 7;
        s.cfs3PilotStatistics.numMissionsFlown = 1;
    });
    EXPECT_EQ(e.neighbours.debriefs, 0);
    EXPECT_EQ(e.s().dossierRecord.StoredMissionsFlown, 1);
    EXPECT_EQ(e.s().dossierRecord.StoredAirKills, 0);
    EXPECT_FALSE(e.s().GFlightEvaluated);
}

TEST(MissionEvaluation, ConfirmedClaimsAloneShowThePage) {
    // Flown and stored missions are both 4, so there is no flight; the confirmed claim is the one
    // reason left to show the page.
    Evaluation e([](SharedState& s) {
        s.cfs3PilotStatistics.numMissionsFlown = 4;
        s.dossierRecord.ConfirmCount = 1;
    });
    EXPECT_EQ(e.neighbours.debriefs, 1);
}

TEST(MissionEvaluation, BeforeAFlightOnlyTheStoredTotalsMove) {
    // While GFlightBusy is set, the run only brings the stored totals level. Whatever rose before
    // take-off is then not credited to the coming flight, and the pending time advance is left for
    // later.
    Evaluation e([](SharedState& s) {
        s.GFlightBusy = true;
        s.cfs3PilotStatistics.numAirKills = 1;
        s.GTimeAdvancePending = true;
    });
    EXPECT_EQ(e.neighbours.debriefs, 0);
    EXPECT_EQ(e.neighbours.hides, 0);
    EXPECT_FALSE(e.s().GFlightEvaluated);
    EXPECT_TRUE(e.s().GTimeAdvancePending);
    EXPECT_EQ(e.s().dossierRecord.StoredMissionsFlown, 5);
    EXPECT_EQ(e.s().dossierRecord.StoredAirKills, 1);
}

TEST(MissionEvaluation, AStoredTotalThatIsNoNumberSkipsOnlyItsStatement) {
    // StoredCrashes is text and may fail to parse. The loss message is then skipped, the rest of
    // the evaluation goes on, and the stored value is replaced by "1", so the next comparison has
    // a number again.
    Evaluation e([](SharedState& s) {
        s.dossierRecord.StoredCrashes = "lots";
        s.cfs3PilotStatistics.numCrashes = 1;
    });
    EXPECT_EQ(e.neighbours.last.AircraftLostMessage, "");
    EXPECT_EQ(e.s().dossierRecord.StoredCrashes, "1");
    EXPECT_TRUE(e.s().GFlightEvaluated);
}

TEST(OutcomeTextTable, RowsInOrder) {
    // Row numbers start at 1 and follow the position. The first five rows form the capture group,
    // so a row inserted among them shifts that border.
    for (size_t k = 0; k < OUTCOME_TEXT_ROWS.size(); ++k) {
        EXPECT_EQ(OUTCOME_TEXT_ROWS[k].row, static_cast<int>(k) + 1);
        EXPECT_EQ(OUTCOME_TEXT_ROWS[k].captureGroup, k < 5);
        EXPECT_FALSE(OUTCOME_TEXT_ROWS[k].pageText.empty());
    }
}

} // namespace
} // namespace qel
