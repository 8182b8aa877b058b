/*
 * Checks how the settings in the shared state are written into the user's configoverrides.xml,
 * entry by entry. A test stores a set of lines, sets the fog and skin flags, runs the update and
 * compares the whole file, so an unwanted change to another line shows up too. Failures are judged
 * by the flag, the message box, the first log line and an unchanged file. The last test walks the
 * rule table itself and needs no install.
 */
#include "staging/config_overrides.h"

#include "platform/text_file.h"
#include "support/same_path.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

// Positions matter to the tests below: one removes index 2, the DualPassRender entry, and another
// replaces index 11, the closing line. Inserting a line above either means adjusting those
// numbers.
std::vector<std::string> overridesLines() {
    return {
        "<Config>",
        "  <Graphics>",
        "    <DualPassRender val=\"y\"/>",
        "    <HighResolutionZBuffer val=\"n\"/>",
        "    <DisableInCloudEffect val=\"n\"/>",
        "    <WaterDetailTextureSize val=\"1\"/>",
        "    <aircraftmodels Scale=\"1\" MaxDim=\"256\"/>",
        "    <CompositeAircraftTextureBudget val=\"256\"/>",
        "    <CompositeAircraftTextureMaxDim val=\"256\"/>",
        "    <TerrainDetail val=\"2\"/>",
        "  </Graphics>",
        "</Config>",
        "<!-- dropped -->",
    };
}

struct OverridesInstall {
    OverridesInstall() { t.state.GUserDataDir = (dir.path() / "user").string(); }
    void file(const std::vector<std::string>& lines) { dir.write("user/configoverrides.xml", joinCrlf(lines)); }
    std::vector<std::string> lines() const { return splitLines(dir.read("user/configoverrides.xml")); }
    void run() { SetupConfigOverridesSettings(t.context); }

    test::TempDir dir;
    test::TestContext t;
};

// Fog on writes n and fog off writes y, because the entry disables an effect. With neither normal
// nor hi set the low values apply, and when both are set hi wins, as the budget of 0 in the last
// case shows. Replaced entries lose their indentation, TerrainDetail keeps its own because it is
// left alone, and text after </Config> is not written, so 13 lines become 12.
TEST(ConfigOverrides, FixedEntriesFogAndSkinResolution) {
    struct Case {
        bool fog, normal, hi;
        const char* cloud;
        const char* models;
        const char* budget;
        const char* maxDim;
    };
    const std::vector<Case> cases{
        {true, false, false, "<DisableInCloudEffect val=\"n\"/>", "<aircraftmodels Scale=\"0\" MaxDim=\"1024\"/>",
         "<CompositeAircraftTextureBudget val=\"1024\"/>", "<CompositeAircraftTextureMaxDim val=\"512\"/>"},
        {false, true, false, "<DisableInCloudEffect val=\"y\"/>", "<aircraftmodels Scale=\"0\" MaxDim=\"2048\"/>",
         "<CompositeAircraftTextureBudget val=\"2048\"/>", "<CompositeAircraftTextureMaxDim val=\"2048\"/>"},
        {false, false, true, "<DisableInCloudEffect val=\"y\"/>", "<aircraftmodels Scale=\"0\" MaxDim=\"2048\"/>",
         "<CompositeAircraftTextureBudget val=\"0\"/>", "<CompositeAircraftTextureMaxDim val=\"2048\"/>"},
        {true, true, true, "<DisableInCloudEffect val=\"n\"/>", "<aircraftmodels Scale=\"0\" MaxDim=\"2048\"/>",
         "<CompositeAircraftTextureBudget val=\"0\"/>", "<CompositeAircraftTextureMaxDim val=\"2048\"/>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cloud) + c.budget);
        OverridesInstall f;
        f.file(overridesLines());
        f.t.state.GCloudFog = c.fog;
        f.t.state.GSkinsNormal = c.normal;
        f.t.state.GSkinsHi = c.hi;
        f.t.state.GSkinsLow = !c.normal && !c.hi;
        f.run();
        const std::vector<std::string> expected{
            "<Config>",
            "  <Graphics>",
            "<DualPassRender val=\"n\"/>",
            "<HighResolutionZBuffer val=\"y\"/>",
            c.cloud,
            "<WaterDetailTextureSize val=\"3\"/>",
            c.models,
            c.budget,
            c.maxDim,
            "    <TerrainDetail val=\"2\"/>",
            "  </Graphics>",
            "</Config>",
        };
        EXPECT_EQ(f.lines(), expected);
        EXPECT_FALSE(f.t.state.GDataFileError);
        EXPECT_TRUE(f.t.ui.calls.empty());
    }
}

// Twelve lines go in and eleven come out, the difference being the comment after </Config>.
// HighResolutionZBuffer moves up to index 2 since nothing was put in for DualPassRender.
TEST(ConfigOverrides, AnEntryTheFileLacksIsNotAdded) {
    OverridesInstall f;
    std::vector<std::string> lines = overridesLines();
    lines.erase(lines.begin() + 2);  // no DualPassRender
    f.file(lines);
    f.run();
    const std::vector<std::string> written = f.lines();
    EXPECT_EQ(written.size(), lines.size() - 1);
    EXPECT_EQ(written[2], "<HighResolutionZBuffer val=\"y\"/>");
    EXPECT_FALSE(f.t.state.GDataFileError);
}

TEST(ConfigOverrides, FailuresSetTheFlagAndLeaveTheFileAlone) {
    struct Case {
        const char* what;
        std::function<void(OverridesInstall&)> setUp;
        // Null stands for a message that ends in the file's full path, which is known only once
        // the temporary folder exists.
        const char* box;
        const char* log;
    };
    const std::vector<Case> cases{
        {"an indented closing line",
         [](OverridesInstall& f) {
             auto lines = overridesLines();
             lines[11] = "  </Config>";
             f.file(lines);
         },
         "Error updating Config Overrides settings - File is incomplete - Reinstall QEL!",
         "!!Error Updating Config Overrides File - Reinstall QEL!"},
        {"a closing line beyond 5000 lines",
         [](OverridesInstall& f) {
             std::vector<std::string> lines(5000, "<Filler/>");
             lines.push_back("</Config>");
             f.file(lines);
         },
         "Config Overrides File exceeds expected length...aborting",
         "!!Config Overrides File exceeds expected length...aborting"},
        {"no file", [](OverridesInstall&) {}, nullptr, "!!Config Overrides File Does Not Exist."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OverridesInstall f;
        c.setUp(f);
        const std::string before = f.dir.read("user/configoverrides.xml");
        f.run();
        EXPECT_TRUE(f.t.state.GDataFileError);
        EXPECT_EQ(f.dir.read("user/configoverrides.xml"), before);
        const std::string box = c.box ? c.box
                                      : "Error updating Config Overrides settings - File does not exist - Reinstall QEL! " +
                                            f.t.state.GUserDataDir + test::separatorOf(f.t.state.GUserDataDir) + "ConfigOverrides.xml";
        EXPECT_EQ(f.t.ui.texts("messageBox"), std::vector<std::string>{box});
        ASSERT_FALSE(f.t.log.held().empty());
        EXPECT_EQ(f.t.log.held()[0], c.log);
    }
}

// Rule numbers run from 1 without gaps, in table order. A fixed rule fills one line, a cloud fog
// rule two and the remaining kind three, and the slots beyond those must be empty so that a choice
// without a line is noticed here.
TEST(ConfigOverrideRules, EveryRowWritesTheEntryItFinds) {
    for (size_t i = 0; i < CONFIG_OVERRIDE_RULES.size(); ++i) {
        const ConfigOverrideRule& rule = CONFIG_OVERRIDE_RULES[i];
        SCOPED_TRACE(rule.number);
        EXPECT_EQ(rule.number, static_cast<int>(i) + 1);
        const size_t used = rule.by == OverrideChoice::Fixed ? 1 : rule.by == OverrideChoice::CloudFog ? 2 : 3;
        for (size_t k = 0; k < rule.lines.size(); ++k) {
            if (k >= used) {
                EXPECT_TRUE(rule.lines[k].empty());
                continue;
            }
            // A replacement that begins with its own search text can be found again on the next
            // run. Limiting rfind to position 0 makes it a prefix test.
            EXPECT_EQ(rule.lines[k].rfind(rule.search, 0), 0u);
            EXPECT_TRUE(rule.lines[k].ends_with("\"/>"));
        }
    }
}

} // namespace
} // namespace qel
