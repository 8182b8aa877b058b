/*
 * Runs one office refresh and then one duty roster for pilot 1 on a demo install in a temporary
 * folder, and checks the texts the office would show. The install, skins and two pictures come
 * first, then the pilot's dossier is read into the shared state, and the refresh works from that
 * state. Whatever it shows lands in the recording view's map, one text per control. The roster
 * runs last, on the headings kept from the refresh, and writes to the same view.
 */
#include "demo_install_fixture.h"
#include "demo_skins.h"

#include "campaign/duty_roster.h"
#include "campaign/office_clock.h"
#include "folder_certify.h"
#include "campaign/office_refresh.h"
#include "pilots/pilot_dossier.h"
#include "platform/text_file.h"
#include "platform/win_path.h"

#include <filesystem>

namespace qel {
namespace {

// The controls a refresh fills, as the office would show them.
class RecordingRefreshView : public RefreshView {
public:
    void setPlayerID(std::string_view c) override { texts["PlayerID"] = c; }
    void setCurrentNationHeading(std::string_view c) override { texts["CurrentNationHeading"] = c; }
    void setSquadAceCraft(std::string_view c) override { texts["SquadAceCraft"] = c; }
    void setSquadronStatus(std::string_view c) override { texts["SquadronStatus"] = c; }
    void setAirfieldName(std::string_view c) override { texts["AirfieldName"] = c; }
    void setAircraftName(std::string_view c) override { texts["AircraftName"] = c; }
    void setRegionOfOps(std::string_view c) override { texts["RegionOfOps"] = c; }
    void setAcesText(std::string_view c) override { texts["SquadAces"] = c; }
    void setSquadPilotList(std::string_view c) override { texts["SquadPilotList"] = c; }
    void setActiveAirmen(std::string_view c) override { texts["ActiveAirmen"] = c; }
    void setDutyRosterText(std::string_view c) override { texts["DutyRosterList"] = c; }
    void setCurrentSquadronHeading(std::string_view c) override { texts["CurrentSquadronHeading"] = c; }
    bool showNationRoundel(const std::filesystem::path& p) override { return picture("NationRoundel", p); }
    bool showSquadronEmblem(const std::filesystem::path& p) override { return picture("SquadronEmblem", p); }
    void showPlayerSkinList(const SkinListContents& list) override { texts["PlayerSkinList"] = list.text; }

    // Keyed by control name, so a second write to a control replaces the first and only the last
    // text can be checked.
    std::map<std::string, std::string> texts;

private:
    // Keeps only the file name but answers whether the whole path is a regular file, so the
    // refresh learns of a missing picture just as it would from a view that draws it.
    bool picture(const char* name, const std::filesystem::path& p) {
        texts[name] = p.filename().string();
        return std::filesystem::is_regular_file(p);
    }
};


// Pilot 1 on the demo install: the refresh fills every line of the office,
// and the roster flies the two aces of No. 56 Squadron alive on his date,
// never Ball, killed a week before.
TEST(DemoRefresh, FillsTheOfficeForTheFirstPilot) {
    test::TempDir dir;
    test::TestContext t;
    ASSERT_TRUE(test::installDemo(dir, t));
    std::string error;
    ASSERT_GT(demo::writeDemoSkins(QEL_DEMO_SOURCES, dir.path() / "install", error), 0) << error;
    SharedState& s = t.state;
    s.GInstallDir = (dir.path() / "install").string() + "\\";
    ASSERT_TRUE(t.log.open(dir.path() / "QELLog.txt"));
    // The builder draws these pictures; the view here only looks for them.
    const auto data = dir.path() / "install" / "Campaigns" / "CampaignData";
    std::filesystem::create_directories(data / "Nations");
    // Two bytes are enough, since the view tests for the file and does not decode it.
    for (const auto& picture : {data / "Nations" / "Britain.bmp", data / "ScratchPad" / "56Sqn.bmp"})
        ASSERT_TRUE(writeFileAtomic(picture, "BM"));
    s.GCampaignPilotID = 1;
    // Must come before the refresh, which works on the pilot this puts in the shared state.
    GetPilotDossier(t.context, 1);
    ASSERT_FALSE(s.GPilotUnavailable);

    test::Journal journal;
    test::RecordingOfficeView office(journal);
    test::FolderCertify neighbours(journal, s);
    ClockFace face{};
    OfficeClock clock(t.context, office, neighbours, face);
    OfficeRefreshState kept;
    RecordingRefreshView view;
    OfficeRefreshSteps steps(t.context, view, neighbours, clock, kept);

    ASSERT_EQ(DataRefresh(t.context, steps), RefreshOutcome::Done);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(t.ui.calls.empty()) << t.ui.calls.front().text;
    EXPECT_EQ(view.texts["CurrentSquadronHeading"], "In 56Sqn as a Fighter pilot");
    // Looking up a control that was not set creates an empty text, so an untouched control fails
    // here just like one filled with nothing.
    for (const char* control : {"PlayerID", "CurrentNationHeading", "SquadronStatus", "AirfieldName", "AircraftName",
                                "RegionOfOps", "SquadAces", "SquadPilotList", "ActiveAirmen", "PlayerSkinList"})
        EXPECT_FALSE(view.texts[control].empty()) << control;
    // Barlow and Lewis, and Meintjes and Crowe, who lived through the war.
    EXPECT_EQ(s.GSquadAceCount, 4);
    EXPECT_NE(view.texts["SquadAces"].find("Ball \"KIA\""), std::string::npos) << view.texts["SquadAces"];

    // Scripted draws fix the outcome of the roster, so its text can be compared word for word.
    t.random.script({0.5f, 0.9f, 0.0f, 0.0f, 0.5f});
    ASSERT_TRUE(DutyRoster(t.context, kept.headings, view));
    const std::string& roster = view.texts["DutyRosterList"];
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the heading and the first three names must match, and the rest is left open.
    EXPECT_EQ(roster.rfind("Flight 1  (5 Pilots)\r\n\r\nHenry Meintjes\r\nCyril Crowe\r\nCecil Lewis\r\n", 0), 0u) << roster;
    EXPECT_EQ(roster.find("Albert Ball\r\nand"), std::string::npos);
}

} // namespace
} // namespace qel
