// The campaign's mission on the demo install, as the briefing sequence makes
// it: the generator through the program's own data readers and the stand-ins
// of the parts not built yet. The mission lands in CFS3's historical missions
// folder, carries the briefing words and reads as XML.

#include "demo_install_fixture.h"

#include "app/campaign_mission.h"
#include "data/airfields_file.h"
#include "data/mission_brief_state.h"
#include "data/squadron_aircraft.h"
#include "missiongen/mission_file.h"
#include "missiongen/route_plan.h"
#include "platform/text_file.h"
#include "platform/win1252.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <filesystem>

namespace qel {
namespace {

TEST(DemoMissionFile, AWholeMissionIsWrittenIntoCfs3sHistoricalFolderAndReadsAsXml) {
    test::TempDir dir;
    test::TestContext t;
    ASSERT_TRUE(test::installDemo(dir, t));
    SharedState& s = t.state;
    s.GInstallDir = (dir.path() / "install").string() + "\\";
    s.GPlayerNation = "Britain";
    s.GPlayerSide = "Britain";
    s.GPlayerSquadron = "No. 56 Squadron RFC";
    s.GAllegianceSide = 1;
    s.GAllegianceList1 = {"Britain", "France", "USA"};
    s.GAllegianceList0 = {"Germany"};
    s.GSquadronRole = "Fighter";
    s.GSquadronRegion = "Flanders";
    s.GYear = 1917;
    s.GHour = 7;
    s.GMinute = 5;
    s.GHomeFieldKey = "VertGalant";
    ReadHomeFieldData(t.context);
    s.GSquadronAircraftModel = "SE5";
    ReadUserAircraftData(t.context);
    ASSERT_FALSE(s.GDataFileError);
    s.GWeatherAirFactor = 2;
    s.GFriendlyAirActivity = 3;
    s.GEnemyAirActivity = 3;
    // The squadron's field at Estree-Blanche and its S.E.5a.
    s.GHomeFieldLat = s.GHomeFieldLat2 = s.GHomeFieldLat3 = "N50*35'24";
    s.GHomeFieldLon = s.GHomeFieldLon2 = s.GHomeFieldLon3 = "E2*15'36";
    // Circuits of a fraction of a second, so that their corners show the separator.
    s.GFormUpCircuitSize = s.GHomeCircuitSize = 0.0415;
    s.GSquadronCraftVariant = "se5a_SQ1";
    s.GAircraftCeiling = 5100;
    s.GPlayerSpeed2 = 45;
    s.GFlightSize = 3;
    MissionBriefState brief;
    // A regional separator of its own, as a German desktop has it.
    CampaignMission mission(t.context, ',');
    for (float draw : {0.2f, 0.7f}) {
        SCOPED_TRACE(draw);
        t.ui.calls.clear();
        t.random.script({draw, 0.5f});
        ASSERT_TRUE(mission.SetupFlights(brief));
        mission.CreateMissionFile(brief);
        EXPECT_FALSE(s.GMissionCreationError);
        ASSERT_TRUE(mission.WriteMissionFile(brief));
        EXPECT_TRUE(t.ui.texts("messageBox").empty());
        const auto written =
            readFileBytes(dir.path() / "install" / "Missions" / "Historical" / "QEL_Camp_Mission.xml");
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(*written, brief.MissionText + "\r\n");
        EXPECT_NE(written->find("<SubTitle>" + s.GMissionType + "</SubTitle>"), std::string::npos);
        EXPECT_NE(written->find("<AirFormation ID=\"6000\""), std::string::npos);
        EXPECT_NE(written->find("<Unit ID=\"9570\""), std::string::npos);
        EXPECT_NE(written->find("<Route ID=\"5000\">"), std::string::npos);
        // The demo's front line stands inside it, and the whole reads as XML.
        EXPECT_NE(written->find("\r\n<FrontLine>\r\n<Point Lat="), std::string::npos);
        // The briefing words of the route stand in the Overview, and the
        // player's flight writes its positions with the regional separator.
        EXPECT_NE(written->find("<Overview>" + brief.MissionDetail), std::string::npos);
        EXPECT_NE(brief.MissionDetail.find("Good Luck!"), std::string::npos);
        EXPECT_NE(written->find("Remember you will circle the field"), std::string::npos);
        const std::string& corner = mission.generator().Patrol1LatText;
        EXPECT_NE(corner.find(','), std::string::npos) << corner;
        EXPECT_NE(written->find("Lat=\"" + corner + "&quot;\""), std::string::npos) << corner;
        QXmlStreamReader xml(fromWin1252(*written));
        int elements = 0;
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement) ++elements;
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_GT(elements, 10);
    }
}

TEST(DemoMissionFile, AnInstallWithoutTheHistoricalFolderIsToldAndKeepsTheFlag) {
    test::TempDir dir;
    test::TestContext t;
    ASSERT_TRUE(test::installDemo(dir, t));
    std::filesystem::remove_all(dir.path() / "install" / "Missions");
    t.state.GInstallDir = (dir.path() / "install").string() + "\\";
    CampaignMission mission(t.context, '.');
    MissionBriefState brief;
    brief.MissionText = "<Mission>";
    EXPECT_FALSE(mission.WriteMissionFile(brief));
    EXPECT_TRUE(t.state.GMissionCreationError);
    EXPECT_TRUE(t.ui.texts("message").empty());
    EXPECT_EQ(t.ui.texts("messageBox"),
              std::vector<std::string>{"Campaign or Frontend Mission File was not created properly"});
}

} // namespace
} // namespace qel
