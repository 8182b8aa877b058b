/*
 * Loads pilot dossiers, text files with one value per line, into the shared state and checks which
 * line ends up in which field. The fixture writes a changed copy of the sample dossier to a
 * temporary campaign folder, sets the campaign pilot and calls GetPilotDossier; the tests then
 * look at SharedState and at the recorded messages. A missing file marks the pilot unavailable in
 * silence, while a damaged one is reported too. The last test calls the parser without any file.
 */
#include "pilots/pilot_dossier.h"
#include "pilots/pilot_paths.h"

#include "pilot_fixture.h"

namespace qel {
namespace {

class PilotDossierLoad : public test::PilotFolderTest {
protected:
    void writeDossier(const std::vector<std::string>& lines, int pilot = 7) {
        writeData("Pilots/Pilot" + std::to_string(pilot) + "Dossier.txt", lines);
    }
    // Sets GCampaignPilotID before loading, so that a test can tell whether the load kept the
    // number or reset it to 0.
    void load(int pilot = 7) {
        t.state.GCampaignPilotID = pilot;
        GetPilotDossier(t.context, pilot);
    }
};

TEST_F(PilotDossierLoad, SetsThePilotsStateFromEveryLine) {
    auto lines = test::sampleDossier();
    lines[11] = "1234.5";
    writeDossier(lines);
    load();
    const SharedState& s = t.state;
    const DossierRecord& r = s.dossierRecord;
    EXPECT_FALSE(s.GPilotUnavailable);
    EXPECT_EQ(s.GCampaignPilotID, 7);
    EXPECT_EQ(s.GPlayerNation, "Britain");
    EXPECT_EQ(s.GPlayerSide, "Britain");
    EXPECT_EQ(s.GPlayerSquadron, "56Sqn");
    EXPECT_EQ(s.GPlayerRank, "2nd Lieutenant");
    EXPECT_EQ(s.GPlayerLastName, "Rhys-Davids");
    // Indices 6 to 10 hold day, month, year, hour and minute in this order.
    EXPECT_EQ(std::tie(s.GDay, s.GMonth, s.GYear, s.GHour, s.GMinute), std::make_tuple(9, 5, 1917, 6, 45));
    // 1234.5 minutes round to the even 1234.
    EXPECT_EQ(r.TotalFlightMinutes, 1234);
    EXPECT_EQ(s.GTotalFlightMinutes, 1234);
    EXPECT_EQ(r.StoredAirKills, 3);
    EXPECT_EQ(s.GMissionsSinceClaimsCheck, 2);
    EXPECT_EQ(r.ConfirmedKills, 4);
    EXPECT_EQ(s.GPlayerKillsText, "4");
    EXPECT_EQ(r.MedalCount, 1);
    EXPECT_EQ(s.GSquadronRole, "Fighter");
    EXPECT_EQ(r.StartExperience, 244);
    EXPECT_EQ(r.StoredMissionsFlown, 12);
    EXPECT_EQ(s.GMissionsFlown, 12);
    EXPECT_EQ(r.StoredCrashes, "2");
    EXPECT_EQ(r.RoundsFired, 2200);
    EXPECT_EQ(r.PendingClaims, 2);
    EXPECT_EQ(s.GPlayerClaimsText, "2");
    EXPECT_EQ(s.GSquadRoster[2], "Captain;James;McCudden;1;7;In Service");
    EXPECT_EQ(s.GSquadRoster[16], "N/A");
    EXPECT_EQ(s.GWingmanIndex, 3);
    EXPECT_EQ(r.SecondRosterIndex, 6);
    EXPECT_EQ(s.GSquadronPilotsNum, 12);
    EXPECT_EQ(s.GPromotionBaseline, 1506);
    EXPECT_EQ(s.GDossierUnitName, "No. 56 Squadron RFC");
    EXPECT_EQ(s.GAssignedAircraft, "se5a_QC1");
    EXPECT_EQ(s.GPlayerSkinChoice, "Spare");
    EXPECT_EQ(s.GRankLevel, 6);
    EXPECT_EQ(s.GTotalClaims, 5);
    EXPECT_EQ(s.ActiveDossierPilot, 7);
    EXPECT_EQ(s.ActiveDossierLines[35], "Educated at Eton; joined the RFC in 1916.");
    // Both copies of the raw lines must agree after a load.
    EXPECT_EQ(s.DossierLines, s.ActiveDossierLines);
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(PilotDossierLoad, AGermanPilotIsOnTheGermanSide) {
    auto lines = test::sampleDossier();
    lines[1] = "Germany";
    writeDossier(lines);
    load();
    EXPECT_EQ(t.state.GPlayerSide, "Germany");
}

TEST_F(PilotDossierLoad, OldAndPlaceholderLinesReadAsTheirValues) {
    auto lines = test::sampleDossier();
    // "Null" as the medal count reads as 0, and the kept copy of the line is rewritten to "0" as
    // well.
    lines[18] = "Null";
    // Index 87 is the rank level; "Spare" there gives 5, where the sample's own value is 6.
    lines[87] = "Spare";
    lines[48] = "several";  // kept as text, never converted
    writeDossier(lines);
    load();
    EXPECT_EQ(t.state.dossierRecord.MedalCount, 0);
    EXPECT_EQ(t.state.ActiveDossierLines[18], "0");
    EXPECT_EQ(t.state.GRankLevel, 5);
    EXPECT_EQ(t.state.dossierRecord.StoredCrashes, "several");
    EXPECT_FALSE(t.state.GPilotUnavailable);
}

TEST_F(PilotDossierLoad, ADeadOrCapturedPilotLoadsButLeavesNoActivePilot) {
    for (const char* status : {"Deceased", "Captured"}) {
        SCOPED_TRACE(status);
        auto lines = test::sampleDossier();
        lines[34] = status;
        writeDossier(lines);
        load();
        // load() had set 7, so the 0 comes from the status line.
        EXPECT_EQ(t.state.GCampaignPilotID, 0);
        EXPECT_TRUE(t.state.GPilotUnavailable);
        EXPECT_EQ(t.state.GTotalClaims, 5);  // the lines after the status were loaded too
    }
}

TEST_F(PilotDossierLoad, AMissingDossierOnlyMakesThePilotUnavailable) {
    t.state.GPlayerNation = "France";
    // No dossier was written for pilot 0, and the nation set above has to survive.
    load(0);
    EXPECT_TRUE(t.state.GPilotUnavailable);
    EXPECT_EQ(t.state.GPlayerNation, "France");
    EXPECT_TRUE(t.ui.calls.empty());
}

// A damaged dossier is reported and changes nothing but the availability,
// however far into the file the damage lies.
TEST_F(PilotDossierLoad, ADamagedDossierChangesNothing) {
    // The first line still says 91, but only 90 lines are left.
    auto shortFile = test::sampleDossier();
    shortFile.pop_back();
    auto badKills = test::sampleDossier();
    badKills[44] = "many";
    auto outOfRange = test::sampleDossier();
    // This is a valid number too large for its field. It stands on the last line, so the load must
    // have checked the whole file before it changes the state.
    outOfRange[90] = "40000";
    for (const auto& lines : {shortFile, badKills, outOfRange}) {
        // Messages and state are set afresh, because the loop reuses one context for three kinds
        // of damage.
        t.ui.calls.clear();
        t.state.GPlayerNation = "France";
        t.state.GDay = 2;
        writeDossier(lines);
        load();
        EXPECT_TRUE(t.state.GPilotUnavailable);
        EXPECT_EQ(t.state.GPlayerNation, "France");
        EXPECT_EQ(t.state.GDay, 2);
        EXPECT_EQ(t.state.ActiveDossierPilot, 0);
        ASSERT_EQ(t.ui.texts("messageBox").size(), 1u);
        // rfind with position 0 tests for a prefix: the text must start with the error and the
        // path, while the line number after it is left open.
        EXPECT_EQ(t.ui.texts("messageBox")[0].rfind("Error Getting Pilot Dossier File! " +
                                                        dossierPath(t.state, 7).string() +
                                                        " line ",
                                                    0),
                  0u);
        // The stem covers "delete", "deleted" and "deleting": the message must not speak of
        // removing the file.
        EXPECT_EQ(t.ui.texts("messageBox")[0].find("delet"), std::string::npos);
    }
}

TEST_F(PilotDossierLoad, ReadsWindowsBytesThroughACaseBlindPath) {
    auto lines = test::sampleDossier();
    lines[4] = "Ren\xe9";  // Windows-1252 e acute
    // The folders and the file name differ in case from the usual spelling, so on a case-sensitive
    // file system the loader has to search without regard to case. The byte 0xE9 must arrive
    // unconverted.
    dir.write("Install/CAMPAIGNS/campaigndata/PILOTS/pilot7dossier.TXT", joinCrlf(lines));
    load();
    EXPECT_FALSE(t.state.GPilotUnavailable);
    EXPECT_EQ(t.state.GPlayerFirstName, "Ren\xe9");
}

TEST(PilotDossierCodec, ReportsTheLineThatIsNotANumber) {
    auto lines = test::sampleDossier();
    lines[44] = "many";
    auto parsed = parseDossier(lines, "Pilot7Dossier.txt");
    ASSERT_FALSE(parsed.ok());
    EXPECT_EQ(parsed.error().line, 45);
    EXPECT_NE(parsed.error().message.find("many"), std::string::npos);
}

} // namespace
} // namespace qel
