/*
 * Runs the three demo pilots through the campaign's own readers and rules, on temporary copies of
 * the install and the user data. Dossiers, logs, claims and CFS3's statistics must agree with one
 * another, and then the home office, promotion and pilot selection steps are tried on them. The
 * steps work through one shared state: a pilot's number is set and his dossier loaded before
 * anything is decided about him.
 */
#include "demo_install_fixture.h"

#include "campaign/time_advance.h"
#include "data/rank_files.h"
#include "data/record_file_read.h"
#include "pilots/pilot_dossier.h"
#include "pilots/pilot_log.h"
#include "pilots/pilot_fixture.h"
#include "pilots/pilot_paths.h"
#include "pilots/pilot_statistics.h"
#include "pilots/uisel_pilot.h"

#include "launch/home_office.h"
#include "platform/text_file.h"
#include "platform/text_match.h"
#include "shell/ini_tuning.h"
#include "state/vb.h"

#include <sstream>

namespace qel {
namespace {

class DemoPilots : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::installDemo(dir, t));
        std::string error;
        ASSERT_GT(demo::copyTree(QEL_DEMO_SOURCES "/userdata", dir.path() / "userdata", error), 0) << error;
        // The install folder is stored with a closing backslash, the user data folder without one.
        t.state.GInstallDir = (dir.path() / "install").string() + "\\";
        t.state.GUserDataDir = (dir.path() / "userdata").string();
    }
    test::TempDir dir;
    test::TestContext t;
};

// Every demo pilot loads, his log and claims read, and CFS3's pilot file
// holds the counters his dossier stored at his last evaluated flight.
TEST_F(DemoPilots, LoadWithTheirLogsClaimsAndCfs3Counters) {
    // The blank first entry lets the pilot's number, from 1 to 3, serve as the index.
    const char* nations[] = {"", "Britain", "Germany", "France"};
    for (int pilot = 1; pilot <= 3; ++pilot) {
        SCOPED_TRACE("pilot " + std::to_string(pilot));
        SharedState& s = t.state;
        s.GCampaignPilotID = pilot;
        GetPilotDossier(t.context, pilot);
        ASSERT_FALSE(s.GPilotUnavailable);
        EXPECT_EQ(s.GPlayerNation, nations[pilot]);
        EXPECT_EQ(s.GSquadronPilotsNum, 16);

        auto log = readTextLines(pilotLogPath(s, pilot));
        ASSERT_TRUE(log);
        EXPECT_TRUE(parseCountedLines(*log, "log").ok());
        // The log must exist for each pilot, but a claims file may be absent; where there is one,
        // its pending lines must add up to the dossier's counter.
        if (auto claims = readTextLines(pilotClaimsPath(s, pilot))) {
            auto lines = parseCountedLines(*claims, "claims");
            ASSERT_TRUE(lines.ok());
            int pending = 0;
            // The match gives 0 or 1, so this counts lines, and it ignores case because one demo
            // claim has its status in lower case.
            for (const auto& line : *lines) pending += containsNoCase(line, "Status : Pending");
            EXPECT_EQ(pending, s.dossierRecord.PendingClaims);
        }

        GetPilotUnlimStats(t.context);
        ASSERT_FALSE(s.GCFS3PilotMissing || s.GCFS3FileError);
        const DossierRecord& r = s.dossierRecord;
        EXPECT_EQ(s.cfs3PilotStatistics.numAirKills, r.StoredAirKills);
        EXPECT_EQ(s.cfs3PilotStatistics.numMissionsFlown, r.StoredMissionsFlown);
        EXPECT_EQ(s.cfs3PilotStatistics.numRoundsFired, r.RoundsFired);
        // Compared as text: the dossier line must have exactly the form vb::Str gives the number.
        EXPECT_EQ(vb::Str(s.GPrestigePoints), s.ActiveDossierLines[52]);
    }
    EXPECT_TRUE(t.ui.calls.empty());
}

// Pilot 1 waits for the home office: four claims pending of the scores 0,
// 50, 74 (a balloon, its status written in lower case) and 100, beside four
// confirmed kills. With "Easiest" every score but 0 is confirmed.
TEST_F(DemoPilots, TheHomeOfficeDecidesPilotOnesPendingClaims) {
    SharedState& s = t.state;
    s.GCampaignPilotID = 1;
    GetPilotDossier(t.context, 1);
    ASSERT_EQ(s.dossierRecord.ConfirmedKills, 4);
    ASSERT_EQ(s.dossierRecord.PendingClaims, 4);
    s.GRealismEasiest = true;
    EvaluationRecord record;
    homeOfficeStep(t.context, record);
    // Of the scores 0, 50, 74 and 100 only the 0 is turned down, so three are confirmed and the
    // kills go from 4 to 4 + 3 = 7.
    EXPECT_EQ(s.ConfirmedThisCheck, 3);
    EXPECT_EQ(s.RejectedThisCheck, 1);
    EXPECT_EQ(s.dossierRecord.ConfirmedKills, 7);
    EXPECT_EQ(s.dossierRecord.MedalCount, 1);  // 5 to 9 kills: the first band
    EXPECT_EQ(s.dossierRecord.PendingClaims, 0);
    const std::string claims = joinCrlf(s.DecidedClaimsLines);  // as the next dossier save writes them
    // Leaving out the first letter finds the word with either a capital or a small s; the next
    // check covers the line written wholly in lower case.
    EXPECT_EQ(claims.find("tatus : Pending"), std::string::npos);
    EXPECT_EQ(claims.find("status : pending"), std::string::npos);
    EXPECT_NE(claims.find("Balloon seen burning near Vitry. Witnessed by: Nobody Status : Confirmed ;"), std::string::npos);
    EXPECT_TRUE(t.ui.calls.empty());
}

// Each demo log entry and claim line has the fields the program's own writers
// give it, so the pages show the flying time and a claim's score where
// they show them for a pilot of the player's.
TEST_F(DemoPilots, LogsAndClaimsHaveTheWritersFieldLayout) {
    // Splits at semicolons. getline yields nothing after a closing semicolon, so that empty last
    // field is added by hand: "a;b;" gives three fields, and an empty line gives none.
    auto fields = [](const std::string& line) {
        std::vector<std::string> parts;
        std::stringstream in(line);
        for (std::string part; std::getline(in, part, ';');) parts.push_back(part);
        if (!line.empty() && line.back() == ';') parts.emplace_back();
        return parts;
    };
    // Text that is not a number fails as well, since the conversion then has no value to compare.
    auto isCount = [](const std::string& text, int most) {
        auto n = vb::CInt(text);
        return n && *n >= 0 && *n <= most;
    };
    auto expectClaimLine = [&](const std::string& line) {
        const auto f = fields(line);
        // The size is asserted first because the lines below index up to field 12. A failure
        // leaves only this lambda, so the caller goes on to the next line.
        ASSERT_EQ(f.size(), 13u) << line;
        EXPECT_TRUE(isCount(f[9], 99)) << line;
        EXPECT_TRUE(containsNoCase(f[11], " Status : ")) << line;
        EXPECT_TRUE(isCount(f[12], 100)) << line;
    };
    // The marker starts with the separator itself, so cutting an entry there leaves no empty field
    // at the end of the first part.
    const std::string CONFIRMATION = " ;Confirmation Received of Claim submitted on: ";
    for (int pilot = 1; pilot <= 3; ++pilot) {
        SCOPED_TRACE("pilot " + std::to_string(pilot));
        t.state.GCampaignPilotID = pilot;
        auto log = readTextLines(pilotLogPath(t.state, pilot));
        ASSERT_TRUE(log);
        auto entries = parseCountedLines(*log, "log");
        ASSERT_TRUE(entries.ok());
        for (const std::string& entry : *entries) {
            // Such an entry is two records in one: five fields of its own, then a whole claim
            // line, which must pass the same check as those in the claims file.
            if (auto at = entry.find(CONFIRMATION); at != std::string::npos) {
                EXPECT_EQ(fields(entry.substr(0, at)).size(), 5u) << entry;
                expectClaimLine(entry.substr(at + CONFIRMATION.size()));
                continue;
            }
            const auto f = fields(entry);
            ASSERT_EQ(f.size(), 17u) << entry;
            // rfind from position 0 can match only at the start, so this tests how the field
            // begins.
            EXPECT_EQ(f[10].rfind("Flying time ", 0), 0u) << entry;
            EXPECT_EQ(f[11].rfind(" R:", 0), 0u) << entry;
            // The last five fields are empty but must still be there, which is why the splitter
            // keeps the one after the closing semicolon.
            for (size_t i = 12; i < 17; ++i) EXPECT_EQ(f[i], "") << entry;
        }
        if (auto claims = readTextLines(pilotClaimsPath(t.state, pilot))) {
            auto lines = parseCountedLines(*claims, "claims");
            ASSERT_TRUE(lines.ok());
            for (const std::string& line : *lines) expectClaimLine(line);
        }
    }
}

// On the first new day of his campaign Kurt Wolff has gained enough prestige
// to be promoted; the Commandant, at the top of the French rank file, has too
// but stays as he is; Rhys-Davids has some way to go.
TEST_F(DemoPilots, TheFirstNewDayPromotesOnlyThePilotWhoHasARankAbove) {
    // The promotion threshold comes from the install's own settings, so the demo pilots are
    // measured by the value the demo ships with.
    const auto ini = readFileBytes(dir.path() / "install" / "Campaigns" / "CampaignData" / "QELINI.txt");
    ASSERT_TRUE(ini);
    std::istringstream iniText(*ini);
    auto tuning = readIniTuning(iniText, "QELINI.txt");
    ASSERT_TRUE(tuning.ok());
    struct Case {
        int pilot;
        bool due;
        Promotion::Kind kind;
        std::string rank;
    };
    // The rows cover the three outcomes: not due, due with a rank above, and due at the top of the
    // list. For a man who is not promoted, the rank is the one he already holds.
    for (const Case& c : {Case{1, false, Promotion::Kind::None, "2nd Lieutenant"},
                          Case{2, true, Promotion::Kind::Promoted, "Oberleutnant"},
                          Case{3, true, Promotion::Kind::None, "Commandant"}}) {
        SCOPED_TRACE("pilot " + std::to_string(c.pilot));
        SharedState& s = t.state;
        s.GCampaignPilotID = c.pilot;
        s.GPromotionThreshold = tuning->promotionThreshold;
        GetPilotDossier(t.context, c.pilot);
        GetPilotUnlimStats(t.context);
        ASSERT_FALSE(s.GPilotUnavailable || s.GCFS3PilotMissing || s.GCFS3FileError);
        EXPECT_EQ(promotionDue(s), c.due);
        // The rank file matters only once a promotion is due.
        if (!c.due) continue;
        const auto ranks = readDataFileBytes(s.GCampaignDataDir, rankFileName(s.GPlayerNation, rankSetOf(s.GPlayerSquadron)));
        ASSERT_TRUE(ranks);
        const auto promotion = promotionFromRankFile(s, *ranks);
        // Having no rank above is still a result, of kind None; an empty one would mean the rank
        // file gave no answer.
        ASSERT_TRUE(promotion);
        EXPECT_EQ(promotion->kind, c.kind);
        EXPECT_EQ(promotion->kind == Promotion::Kind::Promoted ? promotion->newRank : s.GPlayerRank, c.rank);
    }
}

TEST_F(DemoPilots, TheMasterUserSelectionsTakeAnotherPilot) {
    test::RecordingPilotNeighbours neighbours;
    WriteUiselToCurrentPilot(t.context, neighbours, 2);
    EXPECT_FALSE(t.state.GCFS3FileError);
    const auto master = readFileBytes(masterUiselPath(t.state));
    ASSERT_TRUE(master);
    // Both entries must name the new pilot, and the line ends are compared too, so the file has to
    // keep its CRLF form.
    EXPECT_NE(master->find("<Pilot type=\"uint\" val=\"2\"/>\r\n"), std::string::npos);
    EXPECT_NE(master->find("<MissionPilot type=\"uint\" val=\"2\"/>\r\n"), std::string::npos);
}

} // namespace
} // namespace qel
