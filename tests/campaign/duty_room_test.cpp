/*
 * Tests the DutyRoom logic without a window. The room gets a recording view and recording
 * neighbours that write into one journal, so the order of calls can be checked across both. The
 * fixture points the shared state at a temporary data folder; a test adds the files it needs,
 * calls a form method or click handler, then looks at the journal, the table handed to the view,
 * the message boxes, the sounds or the log.
 */
#include "office_fakes.h"

#include "campaign/duty_room.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

using namespace test;

// Stands in for the window. Actions go into the journal, while the latest table, scale factors and
// label colours are kept as values; colour changes stay out of the journal, so hovering adds no
// entries.
class RecordingDutyRoomView : public DutyRoomView {
public:
    explicit RecordingDutyRoomView(Journal& journal) : m_journal(journal) {}

    double innerWidthPx() const override { return innerWidth; }
    void applyScale(const ScaleFactors& f, bool narrow) override {
        note(narrow ? "applyScale narrow" : "applyScale");
        factors = f;
    }
    bool showNationRoundel(const std::filesystem::path& picture) override {
        // The folder differs from run to run, so just the file name is recorded.
        note("roundel " + picture.filename().string());
        return true;
    }
    bool showSquadronEmblem(const std::filesystem::path& picture) override {
        note("emblem " + picture.filename().string());
        return true;
    }
    void showTable(const DutyRoomTable& t) override {
        note("showTable");
        table = t;
    }
    void setPointer(OfficePointer p) override {
        note(p == OfficePointer::Hourglass ? "pointer hourglass" : "pointer no-drop");
    }
    // A label that was never coloured is absent from the map, so comparing whole maps also shows
    // which labels were set.
    void setLabelColour(DutyRoomLabel l, BgrColour c) override { colours[l] = c; }
    void enableOfficeDutyRoom() override { note("GoDutyRoom enabled"); }
    void unloadDutyRoom() override { note("unloadDutyRoom"); }

    double innerWidth = 1024;
    ScaleFactors factors;
    DutyRoomTable table;
    std::map<DutyRoomLabel, BgrColour> colours;

private:
    void note(const std::string& what) { m_journal.push_back(what); }
    Journal& m_journal;
};

// A victory record of a kill history on a date.
std::string victory(int day, int month, int year, const std::string& eor = "EOR") {
    // A record is eight lines: a dash, day, month, year, machine, a dash, place and the end mark.
    // Passing another end mark makes a damaged record.
    return "-\r\n" + std::to_string(day) + "\r\n" + std::to_string(month) + "\r\n" + std::to_string(year) +
           "\r\nAlbatros D.III\r\n-\r\nover Douai\r\n" + eor + "\r\n";
}

class DutyRoomTest : public ::testing::Test {
protected:
    DutyRoomTest() {
        t.state.GCampaignDataDir = dir.path().string() + "\\CampaignData\\";
        t.state.GDay = 12;
        t.state.GMonth = 5;
        t.state.GYear = 1917;
        t.state.GPlayerNation = "Britain";
        t.state.GPlayerSquadron = "56Sqn";
        t.state.GSquadronEmblem = "No. 56 Squadron RFC.bmp";
        t.state.GPlayerRank = "2nd Lieutenant";
        t.state.GPlayerFirstName = "Arthur";
        t.state.GPlayerLastName = "Rhys-Davids";
        t.state.GPlayerKillsText = "0";
        t.state.GPlayerClaimsText = "0";
        // The log must be open before the room runs, because tests read its warnings back from
        // this file.
        t.log.open(dir.path() / "QELLog.txt");
    }
    std::vector<std::string> logLines() {
        // Closing comes first so that the lines are in the file when it is read. Call this after
        // the last step that should log.
        t.log.close();
        return splitCrlfLines(dir.read("QELLog.txt"));
    }
    void setAce(int slot, const std::string& first, const std::string& last) {
        // The count rises to the highest slot given. Fill the slots from 1 without gaps, or it no
        // longer matches the number of active aces.
        t.state.GSquadAceCount = std::max(t.state.GSquadAceCount, slot);
        t.state.GSquadAceRanks[static_cast<size_t>(slot)] = "Captain";
        t.state.GSquadAceFirstNames[static_cast<size_t>(slot)] = first;
        t.state.GSquadAceLastNames[static_cast<size_t>(slot)] = last;
        t.state.GSquadAceStatus[static_cast<size_t>(slot)] = " \"Active\"";
    }

    // The room is built from the media context, the view and the neighbours, and the last two from
    // the journal, so this order of declaration has to stay.
    TempDir dir;
    MediaTestContext t;
    Journal journal;
    RecordingDutyRoomView view{journal};
    RecordingCampaignNeighbours neighbours{journal};
    DutyRoom room{t.media, view, neighbours};
};

TEST_F(DutyRoomTest, AcesAreCountedFromTheirHistoriesUpToToday) {
    // Today is 12 May 1917: the victories of 1 and 12 May count and the one of 13 May does not, so
    // Ball shows 2 although his file holds 3.
    dir.write("CampaignData/Aces/BallKill.txt",
              "3\r\n8\r\n" + victory(1, 5, 1917) + victory(12, 5, 1917) + victory(13, 5, 1917));
    // The second record ends in "EO" in place of "EOR", which spoils the whole history: Crowe
    // shows "N/A", not 1, and the log gets a line naming the file. Meintjes has no file and also
    // shows "N/A", but nothing is logged for him.
    dir.write("CampaignData/Aces/CroweKill.txt", "2\r\n8\r\n" + victory(1, 5, 1917) + victory(2, 5, 1917, "EO"));
    dir.write("CampaignData/Aces/KTBKill.txt", "1\r\n8\r\n" + victory(1, 5, 1917));
    // Lothar stands second in the Richthofen entry, and his one kill comes from KTBKill.txt.
    dir.write("CampaignData/Aces/SharedSurnameAces.txt", "1\r\n4\r\nRichthofen\r\nManfred\r\nLothar\r\nEOR\r\n");
    setAce(1, "Albert", "Ball");
    setAce(2, "Cyril", "Crowe");         // damaged
    setAce(3, "Henry", "Meintjes");      // no history
    setAce(4, "Lothar", "von Richthofen");

    room.Form_Preload();
    EXPECT_EQ(journal, Journal{"showTable"});
    // The two aces without a usable history share the top and keep their slot order. The player
    // has fewer kills than everybody and gets the bottom form.
    EXPECT_EQ(view.table.columns.SquadronMembersName,
              "Captain Cyril Crowe\r\nCaptain Henry Meintjes\r\nCaptain Albert Ball\r\nCaptain Lothar von Richthofen\r\n"
              "2nd Lieutenant  Arthur  Rhys-Davids -- (PLAYER) \r\n\r\n\r\n");
    EXPECT_EQ(view.table.columns.Kills, "N/A\r\nN/A\r\n2\r\n1\r\n0\r\n\r\n\r\n");
    EXPECT_EQ(view.table.columns.Notes,
              "Ace   \r\nAce   \r\nAirman\r\nAirman\r\nAirman -- (PLAYER)\r\n\r\n\r\n");
    // The last history read leaves its lines in the shared buffers.
    EXPECT_EQ(t.state.GReadLine, "8");
    // The second line of a record is the day, here the 1 of 1 May. It comes from Lothar's history,
    // read last because he has the last slot.
    EXPECT_EQ(t.state.GRecordLines[2], "1");
    const auto log = logLines();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].starts_with("!!")) << log[0];
    EXPECT_NE(log[0].find("CroweKill.txt"), std::string::npos) << log[0];
}

TEST_F(DutyRoomTest, AnInstallWithoutThePairFileFindsEveryHistoryByName) {
    // With no shared-surname file in the folder, Lothar's kill is found in this file and not in
    // KTBKill.txt.
    dir.write("CampaignData/Aces/MvRichthofenKill.txt", "1\r\n8\r\n" + victory(1, 5, 1917));
    setAce(1, "Lothar", "Richthofen");
    t.state.GPlayerKillsText = "x";
    room.FillDutyRoom();
    EXPECT_EQ(view.table.columns.Kills, "1\r\nx\r\n\r\n\r\n");
    const auto log = logLines();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_TRUE(log[0].starts_with("??Shared-surname aces file missing")) << log[0];
    EXPECT_EQ(log[1], "??Duty Room: the kills of 2nd Lieutenant  Arthur  Rhys-Davids (\"x\") are no whole number; "
                      "counted as 0");
}

TEST_F(DutyRoomTest, LoadScalesNarrowsAndShowsThePicturesWithTheirFallBacks) {
    dir.write("CampaignData/Nations/Britain.bmp", "bmp");
    // No file exists under the name in GSquadronEmblem, so the emblem comes from the one named
    // after the player's squadron.
    dir.write("CampaignData/ScratchPad/56Sqn.bmp", "bmp");
    t.state.GScreenWidth = 1280;
    t.state.GScreenHeight = 800;
    t.state.GAspect1610 = true;
    view.innerWidth = 1280;  // a display whose pixels are smaller than the design's
    room.Form_Load();
    EXPECT_EQ(journal, (Journal{"applyScale narrow", "roundel Britain.bmp", "emblem 56Sqn.bmp"}));
    // The display gives 1280 / 1024 = 1.25 across, and the inner width of 1280 brings in 1024 /
    // 1280 = 0.8, so x ends at 1. The same 0.8 applies to y, about 1.042 * 0.8 = 0.833.
    EXPECT_FLOAT_EQ(view.factors.x, 1.25f * 0.8f);
    EXPECT_FLOAT_EQ(view.factors.y, 800.0f / 768.0f * 0.8f);
    EXPECT_TRUE(t.state.GStretchForm);
    EXPECT_TRUE(t.ui.calls.empty());

    // Without the files: one warning each, and the pictures stay as they were.
    journal.clear();
    t.state.GPlayerNation = "France";
    t.state.GPlayerSquadron = "SPA3";
    // This path leads to the Britain.bmp written above, so the warning shows that the name was
    // refused and not that the file was absent.
    t.state.GSquadronEmblem = "..\\Nations\\Britain.bmp";  // names from the data open only in their folder
    // The two methods are called directly, since Form_Load would add its applyScale entry to a
    // journal that has to stay empty.
    room.ShowNationRoundel();
    room.DisplaySquadEmblem();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(t.ui.texts("messageBox"),
              (std::vector<std::string>{"Display Nation File Warning: File Missing: " + t.state.GCampaignDataDir +
                                            "Nations\\France.bmp",
                                        " Warning Emblem file not found in \\scratchpad"}));
}

TEST_F(DutyRoomTest, ButtonsReachTheOfficeTheDossierAndTheCaptivityTest) {
    t.state.GMenuMusic = false;
    t.state.GCampaignPilotID = 2;
    room.BrowsePilotStats_Click();
    EXPECT_EQ(t.state.GPilotStatsMode, "current");
    room.Label7_Click();
    room.Back_Click();
    // The hourglass is set before the dossier opens and replaced afterwards. Back enables the
    // office's button first and unloads the room last.
    EXPECT_EQ(journal, (Journal{"pointer hourglass", "OpenPilotDossier 2", "pointer no-drop", "DetermineCaptivity",
                                "GoDutyRoom enabled", "unloadDutyRoom"}));
    EXPECT_EQ(t.sound.playedNames(), (std::vector<std::string>{"button1.wav", "button1.wav"}));

    t.sound.requests.clear();
    // With menu music on, the same click on Back makes no button sound.
    t.state.GMenuMusic = true;
    room.Back_Click();
    EXPECT_TRUE(t.sound.playedNames().empty());
}

TEST_F(DutyRoomTest, HoverLightsTheLabelUnderTheMouseOnly) {
    using Colours = std::map<DutyRoomLabel, BgrColour>;
    room.mouseOver(DutyRoomLabel::Back);
    // Each call sets both labels, so the one left behind goes back to normal. The colours hold
    // blue in the high byte: 0x00D0E9EC is red 236, green 233, blue 208.
    EXPECT_EQ(view.colours, (Colours{{DutyRoomLabel::Back, 0x00D0E9EC}, {DutyRoomLabel::BrowsePilotStats, 0x0080C7E1}}));
    room.mouseOver(DutyRoomLabel::BrowsePilotStats);
    EXPECT_EQ(view.colours, (Colours{{DutyRoomLabel::Back, 0x0080C7E1}, {DutyRoomLabel::BrowsePilotStats, 0x00D0E9EC}}));
    // No label under the mouse puts both back to the normal colour.
    room.mouseOver(std::nullopt);
    EXPECT_EQ(view.colours, (Colours{{DutyRoomLabel::Back, 0x0080C7E1}, {DutyRoomLabel::BrowsePilotStats, 0x0080C7E1}}));
}

} // namespace
} // namespace qel
