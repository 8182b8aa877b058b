/*
 * Tests how the enlistment's staging object checks an aircraft variant and answers for the
 * squadron history. The check takes its install folder and key base from the shared state and
 * leaves its verdict there in GCraftInvalid, so the first test changes the disk step by step and
 * asks again for the same variant.
 */
#include "app/enlist_staging_neighbours.h"

#include "record_file_crypt.h"
#include "state/shared_state.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(EnlistStagingNeighbours, TheAircraftCheckReadsTheVariantsCertificate) {
    test::TempDir dir;
    test::TestContext t;
    t.state.GInstallDir = dir.path().string() + "\\";
    // The certificate written below is enciphered with this same key base.
    t.state.GKeyBase = "Abc123Def456Ghi789Jkl";
    EnlistStagingNeighbours neighbours(t.context);
    std::string variant = "SE5_Sqd";
    neighbours.QELCraftCertify(variant);
    EXPECT_TRUE(t.state.GCraftInvalid);  // not installed

    // A folder alone is no installed aircraft: its files must match the certificate.
    dir.write("aircraft/SE5_Sqd/SE5_Sqd.xdp", "x");
    neighbours.QELCraftCertify(variant);
    EXPECT_TRUE(t.state.GCraftInvalid);

    // The certificate's last three values match the byte lengths written here: "model" is 5, "air"
    // 3 and "config" 6.
    dir.write("aircraft/SE5_Sqd/Models/SE5_Sqd.m3d", "model");
    dir.write("aircraft/SE5_Sqd/SE5_Sqd.air", "air");
    dir.write("aircraft/SE5_Sqd/aircraft.cfg", "config");
    dir.write("aircraft/SE5_Sqd/SE5_SqdOnline.txt",
              crypt::encipherCertificate({"a", "b", "c", "5", "3", "6"}, t.state.GKeyBase, "SE5_SqdOnline"));
    neighbours.QELCraftCertify(variant);
    EXPECT_FALSE(t.state.GCraftInvalid);
}

TEST(EnlistStagingNeighbours, TheSquadronHistorySaysItIsNotBuiltAndDoesNotOpen) {
    test::TestContext t;
    EnlistStagingNeighbours neighbours(t.context);
    EXPECT_FALSE(neighbours.ShowSquadHistory());
    EXPECT_EQ(t.ui.texts("message").size(), 1u);
}

} // namespace
} // namespace qel
