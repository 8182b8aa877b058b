// The other friendly flights on the demo install: the squadrons posted in
// Flanders on pilot 1's day, 15 May 1917, their CFS3 variants and the flights
// they write; and the bombers of England a few weeks later.

#include "demo_enlist.h"
#include "demo_install_fixture.h"

#include "app/campaign_mission.h"
#include "data/mission_brief_state.h"
#include "data/sector_squadrons.h"
#include "missiongen/mission_generator_state.h"
#include "missiongen/other_friendly_flights.h"
#include "missiongen/other_friendly_squadron.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>

namespace qel {
namespace {

namespace fs = std::filesystem;

struct DemoFlanders {
    DemoFlanders() {
        std::string error;
        EXPECT_TRUE(test::installDemo(dir, t));
        // CFS3's aircraft folders are written from a plain copy, as the builder does.
        EXPECT_GT(demo::copyTree(QEL_DEMO_SOURCES "/install", dir.path() / "plain", error), 0) << error;
        EXPECT_GT(demo::writeAircraftFolders(dir.path() / "plain" / "Campaigns" / "CampaignData", t.state.GKeyBase,
                                             error),
                  0)
            << error;
        fs::rename(dir.path() / "plain" / "aircraft", dir.path() / "install" / "aircraft");
        SharedState& s = t.state;
        s.GInstallDir = (dir.path() / "install").string() + "\\";
        s.GDay = 15, s.GMonth = 5, s.GYear = 1917;
        s.GPlayerNation = "Britain";
        s.GPlayerSide = "Britain";
        s.GPlayerSquadron = "56Sqn";
        s.GEnemyCountry = "Germany";
        s.GSquadronRegion = "Flanders";
        ResolveFriendlyFighters(t.context);
    }

    // The draw that picks `squadron` from the fighter list.
    float drawOf(const std::string& squadron) const {
        const SharedState& s = t.state;
        for (int i = 1; i <= s.GFriendlyFighterSquadCount; ++i)
            if (s.GFriendlyFighterSquads[static_cast<size_t>(i)] == squadron)
                return (static_cast<float>(i) - 0.5f) / static_cast<float>(s.GFriendlyFighterSquadCount);
        std::string names;
        for (int i = 1; i <= s.GFriendlyFighterSquadCount; ++i) names += s.GFriendlyFighterSquads[static_cast<size_t>(i)] + " ";
        ADD_FAILURE() << squadron << " is not in the list: " << names;
        return 0;
    }

    // Resolves the friendly bombers of the day and writes one bomber flight
    // with the draws `draws`.
    void writeBomberFlight(std::vector<float> draws) {
        SharedState& s = t.state;
        s.GAISuffix = "_AI";
        s.GFormationSpacing = 4;
        s.GFriendlyAirActivity = 2;
        s.GFlightAltMin = 1500;
        s.GFlightAltMax = 4000;
        ResolveFriendlyFighters(t.context);
        ResolveFriendlyBombers(t.context);
        brief.MissionText = "<Mission>\r\n";
        CampaignMissionNeighbours neighbours(t.context, '.');
        OtherFriendlyFlights flights(t.context, brief, generator, neighbours, '.');
        t.random.script(std::move(draws));
        flights.SetupOtherFriendlyBomberFlight();
    }

    test::TempDir dir;
    test::TestContext t;
    MissionBriefState brief;
    MissionGeneratorState generator;
};

TEST(DemoFriendlyFlights, TwoSquadronsOfOneTypeFlyApartVariants) {
    DemoFlanders demo;
    SharedState& s = demo.t.state;
    struct Draw {
        const char* squadron;
        const char* variant;
    };
    // No. 56, the player's own, is not in the list.
    const Draw draws[] = {{"60Sqn", "Nieuport17_SQ1"}, {"SPA124", "Nieuport17_SQ2"}, {"60Sqn", "Nieuport17_SQ1"}};
    for (const Draw& d : draws) {
        SCOPED_TRACE(d.squadron);
        demo.t.random.script({demo.drawOf(d.squadron)});
        ASSERT_TRUE(SelectOtherFriendlySquadron(demo.t.context, demo.generator, s.GFriendlyFighterSquads,
                                                s.GFriendlyFighterSquadCount, false));
        EXPECT_EQ(s.GFlightCraftVariant, d.variant);
        EXPECT_EQ(s.GFlightRegion, "Flanders");
    }
    // No. 46's Pup is turned down by the aircraft check every time it is drawn.
    demo.t.random.script({demo.drawOf("46Sqn")});
    EXPECT_FALSE(SelectOtherFriendlySquadron(demo.t.context, demo.generator, s.GFriendlyFighterSquads,
                                             s.GFriendlyFighterSquadCount, false));
}

TEST(DemoFriendlyFlights, TheFightersOfAMissionReadAsXml) {
    DemoFlanders demo;
    SharedState& s = demo.t.state;
    s.GAISuffix = "_AI";
    s.GFormationSpacing = 4;
    s.GFriendlyAirActivity = 4;
    s.GAirActivityOption = 6;
    s.GFlightAltMin = 1500;
    s.GFlightAltMax = 4000;
    demo.brief.MissionText = "<Mission>\r\n";
    CampaignMissionNeighbours neighbours(demo.t.context, '.');
    OtherFriendlyFlights flights(demo.t.context, demo.brief, demo.generator, neighbours, '.');
    demo.t.random.script({0.1f, 0.35f, 0.8f, 0.55f, 0.25f, 0.9f, 0.45f, 0.05f, 0.65f, 0.3f, 0.75f});
    int written = 0;
    for (int i = 0; i < 8 && !demo.generator.FriendlyFlightsExhausted; ++i) {
        const int before = demo.generator.NextAirFormationID;
        flights.SetupOtherFriendlyFighterFlight();
        written += demo.generator.NextAirFormationID - before;
    }
    EXPECT_GT(written, 2);
    EXPECT_EQ(std::count(demo.generator.MissionLog.begin(), demo.generator.MissionLog.end(), '\n'), written);
    QXmlStreamReader xml(QByteArray::fromStdString(demo.brief.MissionText + "</Mission>\r\n"));
    int formations = 0;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("AirFormation"))
            ++formations;
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(formations, written);
}

// From 21 June to 5 July 1917 No. 56 stands at Bekesbourne against the Gotha
// raids; No. 49's D.H.4s at Dover are the bombers of England then, and fly
// their raids as patrols to a field or town of their own side.
TEST(DemoFriendlyFlights, TheBombersOfEnglandPatrolToTheirTarget) {
    DemoFlanders demo;
    SharedState& s = demo.t.state;
    s.GDay = 25, s.GMonth = 6;
    s.GSquadronRegion = "England";
    demo.writeBomberFlight({0.3f, 0.6f, 0.2f, 0.7f, 0.4f, 0.1f, 0.8f, 0.5f});
    EXPECT_EQ(s.GFriendlyFighterSquadCount, 0);
    ASSERT_EQ(s.GFriendlyBomberSquadCount, 1);
    EXPECT_EQ(s.GFriendlyBomberSquads[1], "49Sqn");
    EXPECT_EQ(s.GFlightRegion, "England");
    EXPECT_NE(demo.brief.MissionText.find("Directive=\"cap\""), std::string::npos) << demo.brief.MissionText;
    EXPECT_EQ(demo.brief.MissionText.find("strike"), std::string::npos);
    EXPECT_NE(demo.brief.MissionText.find("Type=\"DH4_SQ1_AI\""), std::string::npos);
    EXPECT_NE(demo.generator.MissionLog.find("49Sqn"), std::string::npos) << demo.generator.MissionLog;
    EXPECT_NE(demo.generator.MissionLog.find(" flying to "), std::string::npos) << demo.generator.MissionLog;
    QXmlStreamReader xml(QByteArray::fromStdString(demo.brief.MissionText + "</Mission>\r\n"));
    while (!xml.atEnd()) xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

// Bogohl 3's Gotha is not installed on purpose; Bogohl 4's AEG G.IVs give the
// German side a bomber flight that passes the aircraft check.
TEST(DemoFriendlyFlights, TheGermanBombersOfFlandersFlyTheAegWhenTheGothaIsTurnedDown) {
    DemoFlanders demo;
    SharedState& s = demo.t.state;
    s.GDay = 15, s.GMonth = 10;
    s.GPlayerNation = "Germany";
    s.GPlayerSide = "Germany";
    s.GPlayerSquadron = "Jasta11";
    s.GEnemyCountry = "Britain";
    // Bogohl 3 may be drawn first; its Gotha is turned down and the search goes on.
    demo.writeBomberFlight({0.6f, 0.3f, 0.2f, 0.9f, 0.4f, 0.1f, 0.8f, 0.5f});
    ASSERT_EQ(s.GFriendlyBomberSquadCount, 2);
    EXPECT_EQ(s.GFriendlyBomberSquads[1], "Bogohl3");
    EXPECT_EQ(s.GFriendlyBomberSquads[2], "Bogohl4");
    EXPECT_NE(demo.brief.MissionText.find("Type=\"AEGG4_SQ1_AI\""), std::string::npos) << demo.brief.MissionText;
    EXPECT_NE(demo.generator.MissionLog.find("Friendly Bomber Flight Bogohl4 Flying AEGG4"), std::string::npos)
        << demo.generator.MissionLog;
}

} // namespace
} // namespace qel
