/*
 * Pins down how pending kill claims are settled and what the result does to a pilot's dossier. The
 * plain tests hand lines and a fixed draw straight to decidePendingClaims, or look things up in
 * the medal table. The fixture tests write a claims file into a temporary folder, run
 * homeOfficeStep on the shared state and read back kills, medal slots, message and decided lines.
 * writeClaims has to run before the step, because it sets the file and the pending count together.
 */
#include "launch/home_office.h"

#include "platform/text_file.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

// Builds a claim of 13 fields parted by semicolons. The quantity is the tenth, the status closes
// the twelfth and the score is the thirteenth, so cutting at the last semicolon leaves a line one
// field short.
std::string claimLine(int quantity, std::string_view status, std::string_view score) {
    return "1;15;5;1917;56Sqn;Line Patrol;Arras;SE5;Britain;" + std::to_string(quantity) +
           ";Albatros D.III. ;Shot down near Arras " + std::string(status) + " ;" + std::string(score);
}

// The first line holds the number of claims, which is why the first claim sits at index 1 in the
// checks below.
std::vector<std::string> claimsFile(const std::vector<std::string>& lines) {
    std::vector<std::string> file{std::to_string(lines.size())};
    file.insert(file.end(), lines.begin(), lines.end());
    return file;
}

// d = CInt(Rnd * 9 + 1): the Rnd that gives each d.
float drawFor(int d) { return (static_cast<float>(d) - 1.0f) / 9.0f + 0.01f; }

TEST(HomeOffice, DecidesEachPendingLineByItsScore) {
    struct Case {
        const char* score;
        int d;
        bool easy, easiest;
        bool confirmed;
    };
    // The rows fit g as a tenth of the score, rounded to nearest with halves going to the even
    // number: 75 gives 8, 74 gives 7, 6 gives 1 and 5 gives 0. Below 8 a claim needs d above 10 -
    // g, so g = 7 fails with d = 3 and passes with d = 4.
    const Case cases[] = {
        {"75", 1, false, false, true},    // g = 8: always
        {">74", 4, false, false, true},   // g = 7: d above 3
        {"74", 3, false, false, false},
        {"50", 6, false, false, true},    // g = 5: d above 5
        {"50", 5, false, false, false},
        {"50", 3, true, false, true},     // Easy adds 3
        {"5", 10, false, true, false},    // g = 0: never
        {"6", 1, false, true, true},      // Easiest: d = 10 beats g = 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.score) + " d=" + std::to_string(c.d));
        // For d = 4 the draw is about 0.343, and 0.343 * 9 + 1 = 4.09 rounds back to 4. The added
        // 0.01 keeps the product just above the whole number, so float error cannot change d.
        const ClaimsDecision decision = decidePendingClaims(claimsFile({claimLine(2, "Status : Pending", c.score)}),
                                                            c.easy, c.easiest, [&] { return drawFor(c.d); });
        ASSERT_FALSE(decision.failed);
        // Kills follow the quantity in the line, so one claim for 2 moves a total by 2, while
        // confirmedLines grows by a single line.
        EXPECT_EQ(decision.confirmedKills, c.confirmed ? 2 : 0);
        EXPECT_EQ(decision.rejectedKills, c.confirmed ? 0 : 2);
        // A rejected line keeps its score, expected here without a leading '>'. A confirmed line
        // ends in an empty score field.
        const std::string score = std::string(c.score)[0] == '>' ? std::string(c.score).substr(1) : c.score;
        EXPECT_EQ(decision.lines[1], claimLine(2, c.confirmed ? "Status : Confirmed" : "Status : Rejected",
                                               c.confirmed ? "" : score));
        EXPECT_EQ(decision.confirmedLines.size(), c.confirmed ? 1u : 0u);
    }
}

TEST(HomeOffice, LeavesDecidedLinesAndFailsOnLinesItCannotRead) {
    // The second claim spells its status in lower case. It must still be taken as pending, and it
    // comes back with the capitalised wording.
    const std::vector<std::string> decided = claimsFile(
        {claimLine(1, "Status : Confirmed", ""), claimLine(1, "status : pending", "90")});
    const ClaimsDecision decision = decidePendingClaims(decided, false, false, [] { return 0.5f; });
    EXPECT_EQ(decision.lines[1], decided[1]);
    EXPECT_EQ(decision.lines[2], claimLine(1, "Status : Confirmed", ""));

    std::string twelveFields = claimLine(1, "Status : Pending", "90");
    twelveFields.erase(twelveFields.rfind(';'));
    // Four shapes fail the whole check: a claim of twelve fields, a count of zero, a count of 2
    // above a single claim, and a score that is not a number.
    for (const std::vector<std::string>& bad : {claimsFile({twelveFields}), std::vector<std::string>{"0"},
                                                std::vector<std::string>{"2", claimLine(1, "Status : Pending", "90")},
                                                claimsFile({claimLine(1, "Status : Pending", "high")})})
        EXPECT_TRUE(decidePendingClaims(bad, false, false, [] { return 0.5f; }).failed) << bad.back();
}

TEST(HomeOffice, MedalBands) {
    // The bands have gaps: 27 lies between band 4 and band 5 and earns nothing. Band 5 still holds
    // at 90.
    const std::pair<int, int> bands[] = {{4, 0}, {5, 1}, {14, 2}, {19, 3}, {24, 4}, {27, 0}, {30, 5}, {90, 5}};
    for (const auto& [kills, band] : bands) {
        const MedalBand* found = medalBandOf(kills);
        EXPECT_EQ(found ? found->band : 0, band) << kills;
    }
    // Band number and dossier slot both follow from the position in the table: index 4 is band 5
    // and slot 23. Reordering the rows would put medals in the wrong slot.
    for (size_t k = 0; k < MEDAL_BANDS.size(); ++k) {
        EXPECT_EQ(MEDAL_BANDS[k].band, static_cast<int>(k) + 1);
        EXPECT_EQ(MEDAL_BANDS[k].slotLine, 19 + static_cast<int>(k));
    }
    EXPECT_EQ(medalName(MEDAL_BANDS[3], "Germany"), "Orden Pour le Merite");
    // An empty name stands for a nation without a medal in that band.
    EXPECT_EQ(medalName(MEDAL_BANDS[4], "Russia"), "");
}

struct HomeOfficeStepTest : ::testing::Test {
    // Pilot ID 2 has to match the name Pilot2Claims.txt used below. The five medal slots start as
    // "Null", so a test can tell a filled slot from an untouched one.
    HomeOfficeStepTest() {
        t.state.GCampaignDataDir = dir.path().string() + "/";
        t.state.GCampaignPilotID = 2;
        t.state.GPlayerNation = "Britain";
        t.state.GRealismEasiest = true;  // the check runs at once
        for (int line = 19; line <= 23; ++line) t.state.ActiveDossierLines[static_cast<size_t>(line)] = "Null";
    }
    // `pending` counts kills, not lines: claims for 2 and 1 make 3. The state holds it both as a
    // number and as text, and the two are set alike.
    void writeClaims(const std::vector<std::string>& lines, int pending) {
        std::string text;
        for (const auto& line : claimsFile(lines)) text += line + "\r\n";
        dir.write("Pilots/Pilot2Claims.txt", text);
        t.state.DecidedClaimsLines.clear();  // the file holds every decision saved so far
        t.state.dossierRecord.PendingClaims = pending;
        t.state.GPlayerClaimsText = std::to_string(pending);
    }
    test::TempDir dir;
    test::TestContext t;
    EvaluationRecord record;
};

TEST_F(HomeOfficeStepTest, ConfirmedKillsAndTheNoteOfTheRejected) {
    // The scores take chance out of the test: 90 lies above the 75 that is confirmed even at the
    // lowest draw, and 5 is rejected even at the highest.
    writeClaims({claimLine(2, "Status : Pending", "90"), claimLine(1, "Status : Pending", "5")}, 3);
    const std::string before = dir.read("Pilots/Pilot2Claims.txt");
    t.state.dossierRecord.ConfirmedKills = 1;
    homeOfficeStep(t.context, record);
    // The decisions wait for the dossier save, which writes them with the kills they add.
    EXPECT_EQ(dir.read("Pilots/Pilot2Claims.txt"), before);
    EXPECT_EQ(t.state.dossierRecord.ConfirmedKills, 3);
    EXPECT_EQ(t.state.GPlayerKillsText, "3");
    EXPECT_EQ(record.HomeOfficeMessage,
              " Home Office has advised that 2 claimed kill(s) are now confirmed! Note that 1 kill claim(s) has/have "
              "been rejected due to lack of visual confirmation and or corroboration!");
    EXPECT_EQ(t.state.GFlightSummary, " Claims accepted: 2");
    EXPECT_EQ(t.state.dossierRecord.PendingClaims, 0);
    EXPECT_EQ(t.state.GPlayerClaimsText, "0");
    EXPECT_TRUE(t.state.GFlightEvaluated);
    // ConfirmCount counts claim lines, so the one line worth 2 kills gives 1.
    EXPECT_EQ(t.state.dossierRecord.ConfirmCount, 1);
    EXPECT_NE(joinCrlf(t.state.DecidedClaimsLines).find("Status : Rejected ;5"), std::string::npos);
}

TEST_F(HomeOfficeStepTest, PendingCountedButNoPendingLine) {
    // A pending count with no pending line behind it must not stay forever: the step reports 0
    // rejected and clears it.
    writeClaims({claimLine(2, "Status : Confirmed", "")}, 2);
    homeOfficeStep(t.context, record);
    EXPECT_EQ(record.HomeOfficeMessage, " Home Office has advised that 0 kill claim(s) has/have been rejected due to "
                                        "lack of visual confirmation and or corroboration!");
    EXPECT_EQ(t.state.dossierRecord.PendingClaims, 0);
}

TEST_F(HomeOfficeStepTest, OneMedalForTheBandReached) {
    writeClaims({claimLine(23, "Status : Pending", "90")}, 23);
    // 4 + 23 = 27 falls in the gap below band 5. The 3 kills of the second round then make 30.
    t.state.dossierRecord.ConfirmedKills = 4;
    t.state.dossierRecord.MedalCount = 0;
    homeOfficeStep(t.context, record);  // 27: no band
    EXPECT_EQ(t.state.dossierRecord.MedalCount, 0);
    EXPECT_FALSE(record.NewMedalAwarded);

    writeClaims({claimLine(3, "Status : Pending", "90")}, 3);
    homeOfficeStep(t.context, record);  // 30
    // MedalCount takes the number of the band, not the number of medals given; band 5 writes slot
    // 19 + 5 - 1 = 23.
    EXPECT_EQ(t.state.dossierRecord.MedalCount, 5);
    EXPECT_TRUE(record.NewMedalAwarded);
    EXPECT_EQ(t.state.ActiveDossierLines[23], "Victoria Cross");
    EXPECT_EQ(t.state.ActiveDossierLines[19], "Null");  // the passed bands stay empty
    EXPECT_NE(record.HomeOfficeMessage.find(" You have been awarded a medal for your actions!"), std::string::npos);
}

TEST_F(HomeOfficeStepTest, AFailedCheckChangesNothing) {
    std::string twelveFields = claimLine(1, "Status : Pending", "90");
    twelveFields.erase(twelveFields.rfind(';'));
    // The first claim is good and would add 2 kills. The broken line after it must undo that too,
    // so no half-decided result reaches the dossier.
    writeClaims({claimLine(2, "Status : Pending", "90"), twelveFields}, 3);
    const std::string before = dir.read("Pilots/Pilot2Claims.txt");
    t.state.dossierRecord.ConfirmedKills = 4;
    t.state.GMissionsSinceClaimsCheck = 6;
    homeOfficeStep(t.context, record);
    EXPECT_EQ(t.ui.texts("messageBox"), std::vector<std::string>{" Error checking claims!"});
    EXPECT_EQ(dir.read("Pilots/Pilot2Claims.txt"), before);
    EXPECT_EQ(t.state.dossierRecord.ConfirmedKills, 4);
    EXPECT_EQ(t.state.dossierRecord.PendingClaims, 3);
    // The mission still counts after a failure, whereas a completed check sets the counter back to
    // 0.
    EXPECT_EQ(t.state.GMissionsSinceClaimsCheck, 7);
    EXPECT_EQ(record.HomeOfficeMessage, "");
    EXPECT_FALSE(t.state.GFlightEvaluated);
    EXPECT_TRUE(t.state.DecidedClaimsLines.empty());
}

TEST_F(HomeOfficeStepTest, MoreThanFiftyConfirmedLinesAllStay) {
    std::vector<std::string> lines(60, claimLine(1, "Status : Pending", "90"));
    writeClaims(lines, 60);
    homeOfficeStep(t.context, record);
    EXPECT_EQ(t.state.dossierRecord.ConfirmCount, 60);
    // Entry 0 is not a claim, so 60 confirmed lines make 61 entries and the last sits at index 60.
    EXPECT_EQ(t.state.dossierRecord.ConfirmedClaimLines.size(), 61u);
    EXPECT_EQ(t.state.dossierRecord.ConfirmedClaimLines[60], claimLine(1, "Status : Confirmed", ""));
    EXPECT_EQ(t.state.dossierRecord.ConfirmedKills, 60);
}

TEST_F(HomeOfficeStepTest, WaitsForItsThreshold) {
    writeClaims({claimLine(2, "Status : Pending", "90")}, 2);
    t.state.GRealismEasiest = false;
    t.random.script({0.99f});  // threshold 6
    t.state.GMissionsSinceClaimsCheck = 5;
    // This call enters with 5, under the threshold, so it only counts up to 6. The next one enters
    // with 6, runs the check and resets the counter.
    homeOfficeStep(t.context, record);
    EXPECT_EQ(t.state.GMissionsSinceClaimsCheck, 6);
    EXPECT_EQ(t.state.dossierRecord.PendingClaims, 2);
    homeOfficeStep(t.context, record);
    EXPECT_EQ(t.state.GMissionsSinceClaimsCheck, 0);
    EXPECT_EQ(t.state.dossierRecord.PendingClaims, 0);
}

} // namespace
} // namespace qel
