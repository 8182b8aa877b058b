/*
 * Builds an install in a temporary folder from the demo's aircraft files and skins, then takes
 * each installed model through filling the skin list, picking, copying and restoring. The models
 * are read from the aircraft files, so a new one is tested without a change here. All models share
 * one state, which is why the swap flag and the recorded interface calls are reset before each
 * copy.
 */
#include "demo_quick_skins.h"

#include "demo_enlist.h"
#include "demo_skins.h"

#include "quickcombat/quick_flight_skins.h"

#include "data/squadron_period.h"
#include "platform/win_path.h"
#include "state/shared_state.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace qel {
namespace {

namespace fs = std::filesystem;

// Every model of the demo offers its practice skin and none kept off by a
// tag, and wears it in a quick flight but for the one without a texture.
TEST(DemoQuickSkins, EveryModelOffersItsSkinAndWearsItForTheFlight) {
    test::TempDir dir;
    const fs::path install = dir.path() / "install";
    const fs::path data = install / "Campaigns" / "CampaignData";
    fs::create_directories(data);
    const fs::path sources = fs::path(QEL_DEMO_SOURCES) / "install" / "Campaigns" / "CampaignData";
    std::vector<std::string> models;
    for (const std::string& name : WinPath::listFiles(sources)) {
        if (name.find("Aircraft") == std::string::npos) continue;
        fs::copy_file(sources / name, data / name);
        // A model may stand in several files; it is kept once, in the order first met.
        for (const std::string& model : demo::modelsOf(data / name))
            if (std::find(models.begin(), models.end(), model) == models.end()) models.push_back(model);
    }
    std::string error;
    ASSERT_GT(demo::writeDemoSkins(QEL_DEMO_SOURCES, install, error), 0) << error;
    ASSERT_GT(demo::writeQuickFlightSkins(data, error), 0) << error;

    const std::vector<std::string> skinFiles = WinPath::listFiles(data / "Skins");
    // Shows that the tagged skins are on disk, so their absence from the lists below is not due to
    // missing files.
    EXPECT_EQ(std::count_if(skinFiles.begin(), skinFiles.end(), [](const std::string& f) { return f.ends_with("_x.dds"); }),
              11);  // one for each exclusion tag

    test::TestContext t;
    SharedState& s = t.state;
    s.GInstallDir = install.string() + "\\";
    s.GCampaignDataDir = s.GInstallDir + "Campaigns\\CampaignData\\";
    int worn = 0;
    for (const std::string& model : models) {
        if (model == demo::AIRCRAFT_NOT_INSTALLED) continue;
        SCOPED_TRACE(model);
        QuickFlightSkins skins(t.context, QuickFlightScreen::QuickCombat);
        s.GQCPlayerAircraft = model;
        s.GQCPlayerModel = CraftVariantName(model, PLAYER_VARIANT);
        skins.FillPlayerSkinList();
        const auto& items = skins.list(SkinSide::Player).items;
        EXPECT_TRUE(std::none_of(items.begin(), items.end(),
                                 [](const std::string& item) { return item.ends_with("_x.dds"); }));
        // A failed pick ends the whole test, leaving later models untried, while the EXPECT checks
        // let the loop go on.
        ASSERT_TRUE(skins.pick(SkinSide::Player, demo::quickPracticeSkin(model)));

        t.ui.calls.clear();
        s.GPlayerSkinSwapped = false;
        skins.CopyPlayerSkin();
        // The textureless variant must leave the flag false and cause one interface call; any
        // other must set the flag and cause none.
        const bool textureless = s.GQCPlayerModel == demo::TEXTURELESS_QUICK_VARIANT;
        EXPECT_EQ(s.GPlayerSkinSwapped, !textureless);
        EXPECT_EQ(t.ui.calls.size(), textureless ? 1u : 0u);
        // Counted before RestoreSkins, which is expected to clear the flag.
        if (s.GPlayerSkinSwapped) ++worn;
        skins.RestoreSkins();
        EXPECT_FALSE(s.GPlayerSkinSwapped);
    }
    // Without a minimum, an empty model list would pass the loop unnoticed; at least 11 models
    // must have worn their skin.
    EXPECT_GT(worn, 10);
    // The variant kept under the add-on's name wore its skin there.
    EXPECT_TRUE(fs::exists(install / "aircraft" / demo::QEL_NAMED_QUICK_VARIANT / "textures" / "qel_camel_QC1_t.dds"));
}

} // namespace
} // namespace qel
