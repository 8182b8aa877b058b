// The escort partners of the demo install: a fighter squadron of Flanders
// finds the day bombers of No. 57 Squadron to escort, and No. 57's own
// escort missions find the fighters of Flanders, passing over the Pups whose
// certificate does not match.

#include "demo_enlist.h"
#include "demo_install_fixture.h"
#include "demo_skins.h"

#include "app/campaign_mission.h"
#include "data/mission_brief_state.h"
#include "data/sector_squadrons.h"
#include "missiongen/escort_partner.h"
#include "missiongen/mission_generator_state.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

// Builds a complete demo install in a temporary folder and points the shared state at it, so that
// a test can run the partner search at once. The member order matters: dir is declared before t,
// so it is destroyed after t, whose log file lies inside it.
struct DemoEscort {
    explicit DemoEscort(const std::string& squadron, const std::string& role) {
        // The install with CFS3's aircraft folders and their textures, which
        // the builder writes before it enciphers the aircraft files.
        const auto install = dir.path() / "install";
        std::string error;
        EXPECT_GT(demo::copyTree(QEL_DEMO_SOURCES "/install", install, error), 0) << error;
        // One key base serves the aircraft folders, the enciphered files and GKeyBase. The code
        // under test reads the files with GKeyBase, so the three must agree.
        auto keyBase = resolveKeyBase(nullptr);
        EXPECT_TRUE(keyBase.ok());
        EXPECT_GT(demo::writeAircraftFolders(install / "Campaigns" / "CampaignData", *keyBase, error), 0) << error;
        EXPECT_GT(demo::writeDemoSkins(QEL_DEMO_SOURCES, install, error), 0) << error;
        EXPECT_GT(demo::encipherListed(QEL_DEMO_SOURCES "/enciphered.txt", install, *keyBase, error), 0) << error;
        SharedState& s = t.state;
        s.GKeyBase = *keyBase;
        s.GCampaignDataDir = install.string() + "\\Campaigns\\CampaignData\\";
        s.GInstallDir = install.string() + "\\";
        s.GPlayerNation = "Britain";
        s.GPlayerSide = "Britain";
        s.GPlayerSquadron = squadron;
        s.GSquadronRole = role;
        s.GSquadronRegion = "Flanders";
        s.GDay = 15, s.GMonth = 6, s.GYear = 1917;
        s.GMissionType = "Reconnaisance";
        s.GFriendlyAirActivity = 3;
        s.GFormUpCircuitSize = 0.04;
        s.GHomeFieldLat = "N50*35'24";
        s.GHomeFieldLon = "E2*15'36";
        // Exactly one of the two escort flags is set below, because the conditional yields the
        // field itself to assign to. "Bomber" sets FighterEscorted, and any other role sets
        // EscortBomberFlight.
        brief.PartnerFlight = true;
        (role == "Bomber" ? brief.FighterEscorted : brief.EscortBomberFlight) = true;
        brief.FlightAltitude = 3000;
        brief.TargetLatitude = "N50*40'0";
        brief.TargetLongitude = "E3*0'0";
        // Both lists are resolved from the date, side, region and squadron set above, so these
        // calls must stay behind those assignments.
        ResolveFriendlyFighters(t.context);
        ResolveFriendlyBombers(t.context);
        EXPECT_TRUE(t.log.open(dir.path() / "QELLog.txt"));
    }
    // Closes the log before reading it, so that buffered lines have reached the disk. Call it last
    // in a case, once nothing more is to be logged.
    std::vector<std::string> logLines() {
        t.log.close();
        return test::splitCrlfLines(dir.read("QELLog.txt"));
    }

    test::TempDir dir;
    test::TestContext t;
    MissionBriefState brief;
    MissionGeneratorState generator;
};

TEST(DemoEscortPartner, FightersAndBombersOfFlandersFindEachOther) {
    struct Case {
        const char* squadron;
        const char* role;
        // Random numbers handed to the search in order. In the bomber case 0.5 lands on the Pup
        // squadron, which is refused, and 0.0 then lands on 56Sqn.
        std::vector<float> draws;
        const char* partner;
        const char* variant;
        const char* field;
        std::vector<std::string> searchLog;
    };
    // The field name is split after \xe9 because a hex escape swallows every hex digit that
    // follows, and the next letter is an e.
    const Case cases[] = {
        {"56Sqn", "Fighter", {0.0f}, "57Sqn", "DH4_SQ1", "Droglandt", {}},
        // No. 46's Pups are drawn first and turned down.
        {"57Sqn", "Bomber", {0.5f, 0.0f}, "56Sqn", "SE5_SQ1", "Estr\xe9" "e-Blanche", {"??Craft Invalid! Pup_SQ1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.squadron);
        // A fresh install and state for each case, so neither the chosen squadron nor the log
        // carries over.
        DemoEscort w(c.squadron, c.role);
        w.t.random.script(c.draws);
        CampaignMissionNeighbours neighbours(w.t.context, '.');
        EscortPartner partner(w.t.context, w.brief, w.generator, neighbours, '.');
        int attempts = 0;
        ASSERT_EQ(partner.FindPartnerSquadron(attempts), PlayerFlightPartner::Search::Found);
        EXPECT_EQ(w.t.state.GFriendlySquadron, c.partner);
        EXPECT_EQ(w.t.state.GFlightCraftVariant, c.variant);
        EXPECT_EQ(w.generator.PartnerFieldName, c.field);
        // The partner's formation must take 6001 as its own ID and name 6000 as its target.
        w.generator.NextAirFormationID = 6001;
        std::string text;
        ASSERT_TRUE(partner.AppendPartnerFlight(text));
        EXPECT_TRUE(text.starts_with("<AirFormation ID=\"6001\""));
        EXPECT_NE(text.find("TargetID=\"6000\""), std::string::npos);
        auto log = w.logLines();
        // One line more than the search wrote, for the skin: 1 for the fighters, 2 for the
        // bombers. Stopping here on a mismatch also keeps std::equal and log.back() from reading
        // beyond a short log.
        ASSERT_EQ(log.size(), c.searchLog.size() + 1);
        EXPECT_TRUE(std::equal(c.searchLog.begin(), c.searchLog.end(), log.begin()));
        // The partner wears its squadron's skin.
        EXPECT_TRUE(log.back().starts_with("**Friendly Squad Skin Copied: ")) << log.back();
    }
}

} // namespace
} // namespace qel
