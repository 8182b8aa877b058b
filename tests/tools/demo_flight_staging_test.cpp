/*
 * Runs the flight staging against demo files in a temporary folder and reads back what it wrote.
 * The fixture lays out an install, a source and a per-user folder, then points the shared state at
 * them. Each test calls staging functions on that state and compares the resulting XML and text.
 * The airfields are staged for real through a small neighbour object, whose other calls do
 * nothing.
 */
#include "demo_dialogs.h"
#include "demo_facilities.h"
#include "demo_staging.h"
#include "demo_tree.h"

#include "data/key_base.h"
#include "platform/text_file.h"
#include "platform/win_path.h"
#include "staging/airfield_staging.h"
#include "staging/config_overrides.h"
#include "staging/dialog_set_staging.h"
#include "staging/multiplayer_block.h"
#include "staging/option_entries.h"
#include "staging/flight_selection.h"
#include "staging/staging_neighbours.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace qel {
namespace {

using namespace test;

// The staging's neighbours with the real airfields and nothing else to do.
struct AirfieldsOnly : StagingNeighbours {
    // Holds only a reference, so the context must outlive this object.
    explicit AirfieldsOnly(AppContext& context) : context(context) {}
    bool SetAircraftSpawnLists() override { return true; }
    bool SetAircraftSpawns() override { return true; }
    // The qel:: qualifier is needed: the bare name would find this member first, which takes no
    // context.
    void Stage_Airfields() override { qel::Stage_Airfields(context); }
    void SetWorkshopsPointerBusy(bool) override {}
    AppContext& context;
};

// The demo's install, source and per-user folders, a British pilot of
// No. 56 Squadron at Vert Galant in 1917 and the spawnable lists the war
// period set-up would have written.
class DemoFlightStaging : public ::testing::Test {
protected:
    // The copied trees come first, and the generated facilities and staging sets are then written
    // into them. A failed ASSERT here ends SetUp, and the test body is then skipped.
    void SetUp() override {
        std::string error;
        ASSERT_GT(demo::copyTree(QEL_DEMO_SOURCES "/install", dir.path() / "install", error), 0) << error;
        ASSERT_GT(demo::copyTree(QEL_DEMO_SOURCES "/userdata", dir.path() / "user", error), 0) << error;
        ASSERT_GT(demo::writeDemoFacilities(dir.path() / "ZU1Rezirav", dir.path() / "install", error), 0) << error;
        ASSERT_GT(demo::writeStagingSets(QEL_DEMO_SOURCES, dir.path() / "ZU1Rezirav", dir.path() / "install", error), 0)
            << error;
        // The first line holds the number of variants and the names follow one to a line, so the
        // count must change with the list.
        dir.write("install/Campaigns/CampaignData/germanyspawnablecraft.txt", "2\r\nAlb_DIII_SQ1\r\nFokker_DR1_SQ1\r\n");
        dir.write("install/Campaigns/CampaignData/britainspawnablecraft.txt", "1\r\nSe5a_SQ1\r\n");
        SharedState& s = t.state;
        // The install and campaign folders end in a backslash because names are appended to them
        // directly, as on the next line. The source and per-user folders are stored without one.
        s.GInstallDir = (dir.path() / "install").string() + "\\";
        s.GCampaignDataDir = s.GInstallDir + "Campaigns\\CampaignData\\";
        s.GScenerySourceDir = (dir.path() / "ZU1Rezirav").string();
        s.GUserDataDir = (dir.path() / "user").string();
        s.GYear = 1917;
        s.GPlayerNation = "Britain";
        s.GSquadronCraftVariant = "Se5a_Sqd";
        s.GHomeFieldKey = "VertGalant";
        // The whole-flight test depends on this value: it expects the windsock at angle 200 and
        // the grass field at 160.
        s.GWindDirection = 200;
        s.GQEL3Loaded = true;
    }

    // The order matters: neighbours is initialised from t.context, so t must be declared before
    // it.
    TempDir dir;
    TestContext t;
    AirfieldsOnly neighbours{t.context};
};

TEST_F(DemoFlightStaging, EveryTemplateSetHoldsTheFourFields) {
    for (const std::string& set : demo::facilitySetNames()) {
        SCOPED_TRACE(set);
        // Set names use backslashes. The copy with forward slashes serves as the path, while the
        // unchanged name is what the templates must contain.
        std::string folder = set;
        std::replace(folder.begin(), folder.end(), '\\', '/');
        for (const char* field : {"VertGalant.xml", "EstreeBlanche.xml", "Roucourt_ggeneric.xml",
                                  "DouaiLaBrayelle_ggeneric.xml"}) {
            const std::string text = dir.read("ZU1Rezirav/Facilities/" + folder + "/" + field);
            // The closing tag with its CRLF shows that the template was written to its end, and
            // the set name shows that it belongs to this folder and was not copied from another.
            EXPECT_NE(text.find("</Facility>\r\n"), std::string::npos) << field;
            EXPECT_NE(text.find(set), std::string::npos) << field;
        }
    }
}

TEST_F(DemoFlightStaging, TheDialogSetsTheOptionsAndTheMultiplayerBlockGoIntoCfs3) {
    // The dialog pictures carry captions, and text needs fonts.
    int argc = 1;
    char arg0[8] = "test";
    char* argv[1] = {arg0};
    QGuiApplication app{argc, argv};
    std::string error;
    ASSERT_GT(demo::copyTree(QEL_DEMO_SOURCES "/source", dir.path() / "ZU1Rezirav", error), 0) << error;
    ASSERT_GT(demo::writeDialogSets(dir.path() / "ZU1Rezirav", dir.path() / "install", error), 0) << error;
    // Read before the file is enciphered, as the yardstick for what FileSetup must produce from
    // the enciphered one.
    const std::string plain = dir.read("ZU1Rezirav/UI/MediaDialogue.xml");
    auto keyBase = resolveKeyBase(nullptr);
    ASSERT_TRUE(keyBase.ok());
    ASSERT_EQ(demo::encipherDialogue(dir.path() / "ZU1Rezirav", *keyBase, error), 1) << error;
    // Proves that enciphering really changed the file; otherwise the comparison after FileSetup
    // would also pass for a plain copy.
    ASSERT_NE(dir.read("ZU1Rezirav/UI/MediaDialogue.xml"), plain);
    // FileSetup gets its key from the state, so this must be set before the call.
    t.state.GKeyBase = *keyBase;

    FileSetup(t.context, "Multiplayer");
    EXPECT_EQ(dir.read("install/help/helpers/types/StableMedia.xml"), plain);
    EXPECT_TRUE(std::filesystem::exists(WinPath::native(t.state.GInstallDir + "Uires\\Outcomes\\outcome_killed.bmp")));
    // Undoes the set-up: the deciphered dialogue may not stay in the install.
    FileClean(t.state);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "install/help/helpers/types/StableMedia.xml"));

    // Must be set before the settings are written; true has to come out as val="y" in uisel.xml.
    t.state.GCFS3QCRespawnOn = true;
    WriteUiselToCurrentSettings(t.context);
    UpdateUISELMPSettings(t.context);
    // A failure in staging shows up as a message box, so none may have been recorded. The held log
    // lines are printed to explain one that was.
    EXPECT_TRUE(t.ui.texts("messageBox").empty()) << ::testing::PrintToString(t.log.held());
    EXPECT_FALSE(t.state.GCFS3FileError);
    EXPECT_NE(dir.read("user/uisel.xml").find("<Respawn type=\"bool\" val=\"y\"/>\r\n"), std::string::npos);
    const std::string mpSettings = dir.read("install/Campaigns/CampaignData/Default/MPSettings.txt");
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // the text begins with the multiplayer block.
    EXPECT_EQ(mpSettings.rfind("  <Multiplayer>\r\n    <MPPlayerName", 0), 0u) << mpSettings;
}

TEST_F(DemoFlightStaging, AWholeFlightIsStagedFromTheDemoFiles) {
    t.random.script({0.9f});
    // Set_Seasons receives the neighbours and reaches Stage_Airfields through them, which writes
    // the facilities read below.
    Set_Seasons(t.context, neighbours);
    SetupConfigOverridesSettings(t.context);

    EXPECT_TRUE(t.ui.texts("messageBox").empty()) << ::testing::PrintToString(t.log.held());
    EXPECT_FALSE(t.state.GDataFileError);
    const std::string vertGalant = dir.read("install/Facilities/VertGalant.xml");
    EXPECT_NE(vertGalant.find("<Unit Type=\"airbase1600_grass_intowind\" X=\"0\" Y=\"0\" Angle=\"160\"/>\r\n"),
              std::string::npos);
    EXPECT_NE(vertGalant.find("<Unit Type=\"Windsock\" X=\"140\" Y=\"60\" Angle=\"200\"/>\r\n"), std::string::npos);
    // The home field carries the player's own variant, GSquadronCraftVariant.
    EXPECT_NE(vertGalant.find("<Unit Type=\"Se5a_Sqd\""), std::string::npos);
    const std::string roucourt = dir.read("install/Facilities/Roucourt_ggeneric.xml");
    // Fokker_DR1_SQ1 is the second name in the German list from SetUp. The #fighters# placeholder
    // must be replaced in every unit type, yet stay as it is in the Reserve attribute.
    EXPECT_NE(roucourt.find("<Unit Type=\"Fokker_DR1_SQ1\""), std::string::npos);
    EXPECT_NE(roucourt.find("Reserve=\"#fighters#2\""), std::string::npos);
    EXPECT_EQ(roucourt.find("<Unit Type=\"#fighters#"), std::string::npos) << roucourt;

    const std::string live = dir.read("user/uisel.xml");
    EXPECT_NE(live.find("<AirbaseID type=\"string\" val=\"VertGalant\"/>\r\n"), std::string::npos);
    EXPECT_NE(live.find("<MissionFile type=\"string\" val=\".\\Missions\\Historical\\QEL_Camp_Mission.xml\"/>\r\n"),
              std::string::npos);
    EXPECT_NE(live.find("<MissionPilot type=\"uint\" val=\"1\"/>\r\n"), std::string::npos);
    const std::string overrides = dir.read("user/ConfigOverrides.xml");
    EXPECT_NE(overrides.find("<CompositeAircraftTextureMaxDim val=\"2048\"/>\r\n"), std::string::npos);
}

} // namespace
} // namespace qel
