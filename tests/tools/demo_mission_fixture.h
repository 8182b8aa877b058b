#pragma once
// The demo install with a campaign mission ready to build: No. 56 Squadron at
// Vert Galant on 15 May 1917, two of its aces on duty, the sector lists of
// Flanders read, CFS3's aircraft installed, and the random draws fixed. The
// enemy flights that are built fly in it, and every flight wears its skin:
// the demo's skins and the variants' textures are there too.

#include "demo_enlist.h"
#include "demo_install_fixture.h"
#include "demo_skins.h"

#include "app/campaign_mission.h"
#include "data/airfields_file.h"
#include "data/mission_brief_state.h"
#include "data/sector_squadrons.h"
#include "data/squadron_aircraft.h"
#include "missiongen/campaign_mission_steps.h"
#include "missiongen/mission_file.h"
#include "missiongen/mission_generator.h"
#include "missiongen/mission_generator_state.h"
#include "platform/text_file.h"

#include <gtest/gtest.h>

namespace qel::test {



// The draws of the whole build, taken in turn and then again from the start.
inline const std::vector<float> DRAWS{0.12f, 0.71f, 0.35f, 0.88f, 0.05f, 0.47f, 0.63f, 0.29f, 0.94f, 0.18f, 0.52f,
                               0.76f, 0.41f, 0.07f, 0.83f, 0.24f, 0.59f, 0.36f, 0.98f, 0.15f, 0.67f};

enum class DemoSkins { Left, Written };

struct DemoMission {
    explicit DemoMission(DemoSkins skins = DemoSkins::Written) {
        std::string error;
        EXPECT_TRUE(installDemo(dir, t));
        EXPECT_GT(demo::copyTree(QEL_DEMO_SOURCES "/install", dir.path() / "plain", error), 0) << error;
        EXPECT_GT(demo::writeAircraftFolders(dir.path() / "plain" / "Campaigns" / "CampaignData", t.state.GKeyBase,
                                             error),
                  0)
            << error;
        std::filesystem::rename(dir.path() / "plain" / "aircraft", dir.path() / "install" / "aircraft");
        if (skins == DemoSkins::Written) {
            EXPECT_GT(demo::writeDemoSkins(QEL_DEMO_SOURCES, dir.path() / "install", error), 0) << error;
        }

        SharedState& s = t.state;
        s.GInstallDir = (dir.path() / "install").string() + "\\";
        s.GDay = 15, s.GMonth = 5, s.GYear = 1917;
        s.GHour = 7, s.GMinute = 5;
        s.GDateText = "15 May 1917";
        s.GMissionDateText = "5/15/1917";
        s.GClockText = "7h05";
        s.GWeatherText = "QEL_Clear.xml";
        s.GPlayerNation = "Britain";
        s.GPlayerSide = "Britain";
        s.GPlayerSquadron = "56Sqn";
        s.GEnemyCountry = "Germany";
        s.GAllegianceSide = 1;
        s.GAllegianceList1 = {"Britain", "France", "USA"};
        s.GAllegianceList0 = {"Germany"};
        s.GSquadronRole = "Fighter";
        s.GSquadronRegion = "Flanders";
        s.GSquadronSkillLevel = 3;
        s.GHomeFieldKey = "VertGalant";
        ReadHomeFieldData(t.context);
        s.GSquadronAircraftModel = "SE5";
        ReadUserAircraftData(t.context);
        s.GSquadronCraftVariant = "SE5_Sqd";
        s.GAISuffix = "_AI";
        s.GFormUpCircuitSize = s.GHomeCircuitSize = 0.04;
        s.GCircuitSizeSet = true;
        s.GFormationSpacing = 4;
        s.GFlightSize = 3;
        for (int p = 1; p <= 3; ++p) {
            s.GFlightFirstNames[static_cast<size_t>(p)] = "Pilot" + std::to_string(p);
            s.GFlightLastNames[static_cast<size_t>(p)] = "Airman" + std::to_string(p);
        }
        s.GRankLevel = 1;
        s.GPlayerInRank = true;
        // Leonard Barlow and Cecil Lewis fly as the squadron's aces.
        s.GNumAcesOnDuty = 2;
        s.GDutyAceFirstNames[1] = "Leonard", s.GDutyAceLastNames[1] = "Barlow";
        s.GDutyAceFirstNames[2] = "Cecil", s.GDutyAceLastNames[2] = "Lewis";
        s.GSquadAceCraft[1] = "SE5_AC1";
        s.GSquadAceSkin = "SE5_Ace";
        s.GSquadronUnitName = "56Sqn";
        s.GWeatherAirFactor = 1;
        s.GFriendlyAirActivity = 2;
        s.GEnemyAirActivity = 2;
        s.GAirActivityOption = 5;
        ResolveFriendlyFighters(t.context);
        ResolveFriendlyBombers(t.context);
        ResolveEnemyFighters(t.context);
        ResolveEnemyBombers(t.context);
        EXPECT_FALSE(s.GDataFileError);
        generator.MissionFolder = s.GInstallDir + std::string(MISSION_FOLDER);
    }

    // The mission as written into CFS3's folder; the friendly flights' skins
    // are put on only by neighbours that install them.
    std::string build() { return build(neighbours); }
    std::string build(MissionNeighbours& flightNeighbours) {
        t.random.script(DRAWS);
        CampaignMissionSteps steps(t.context, brief, generator, flightNeighbours, '.');
        MissionGenerator missions(t.context, brief, generator, steps, '.');
        EXPECT_TRUE(missions.SetupFlights());
        missions.CreateMissionFile();
        EXPECT_FALSE(t.state.GMissionCreationError);
        EXPECT_TRUE(WriteMissionFile(t.context, brief, generator));
        return readFileBytes(dir.path() / "install" / "Missions" / "Historical" / "QEL_Camp_Mission.xml")
            .value_or("");
    }

    TempDir dir;
    TestContext t;
    MissionBriefState brief;
    MissionGeneratorState generator;
    CampaignMissionNeighbours neighbours{t.context, '.'};
};

} // namespace qel::test
