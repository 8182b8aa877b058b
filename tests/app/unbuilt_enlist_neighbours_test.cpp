#include "app/unbuilt_enlist_neighbours.h"

#include "state/shared_state.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(UnbuiltEnlistNeighbours, AircraftCheckNeedsTheVariantOnlyWhereAircraftAreInstalled) {
    test::TempDir dir;
    test::TestContext t;
    t.state.GInstallDir = dir.path().string() + "\\";
    UnbuiltEnlistNeighbours neighbours(t.context);
    std::string variant = "SE5_Sqd";
    // The flag starts true, so the first check must clear it actively and not merely leave it
    // alone.
    t.state.GCraftInvalid = true;
    neighbours.QELCraftCertify(variant);
    EXPECT_FALSE(t.state.GCraftInvalid);  // no aircraft folder: nothing to check against

    // The folder is in lower case while the variant asked for is "SE5_Sqd": the match ignores
    // case. From here on an aircraft folder exists, so a variant without one, such as "Camel_Sqd",
    // is invalid.
    dir.write("Aircraft/se5_sqd/se5.xdp", "x");
    neighbours.QELCraftCertify(variant);
    EXPECT_FALSE(t.state.GCraftInvalid);
    std::string missing = "Camel_Sqd";
    neighbours.QELCraftCertify(missing);
    EXPECT_TRUE(t.state.GCraftInvalid);
}

TEST(UnbuiltEnlistNeighbours, TheSquadronHistorySaysItIsNotBuiltAndDoesNotOpen) {
    test::TestContext t;
    UnbuiltEnlistNeighbours neighbours(t.context);
    EXPECT_FALSE(neighbours.ShowSquadHistory());
    EXPECT_EQ(t.ui.texts("message").size(), 1u);
}

} // namespace
} // namespace qel
