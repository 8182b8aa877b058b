#include "demo_enlist.h"
#include "demo_tree.h"

#include "data/key_base.h"
#include "platform/win_path.h"
#include "staging/craft_certify.h"
#include "state/shared_state.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <set>

namespace qel {
namespace {

TEST(DemoAircraft, EveryInstalledVariantPassesItsCertificateButTheOneThatDoesNotMatch) {
    test::TempDir dir;
    const auto install = dir.path() / "install";
    std::string error;
    ASSERT_GT(demo::copyTree(QEL_DEMO_SOURCES "/install", install, error), 0) << error;
    auto keyBase = resolveKeyBase(nullptr);
    ASSERT_TRUE(keyBase.ok());
    ASSERT_GT(demo::writeAircraftFolders(install / "Campaigns" / "CampaignData", *keyBase, error), 0) << error;

    SharedState s;
    s.GKeyBase = *keyBase;
    s.GInstallDir = install.string() + "\\";
    std::set<std::string> failed;
    const auto variants = WinPath::listFolders(install / "aircraft");
    for (const std::string& variant : variants) {
        if (variant == "shared") continue;  // CFS3's shared parts, no aircraft
        QELCraftCertify(s, variant);
        if (s.GCraftInvalid) failed.insert(variant);
    }
    EXPECT_GT(variants.size(), 50u);
    EXPECT_EQ(failed, (std::set<std::string>{demo::CERTIFICATE_MISMATCH}));
    for (const char* gotha : {"GothaG5_Sqd", "GothaG5_SQ1"}) {
        QELCraftCertify(s, gotha);
        EXPECT_TRUE(s.GCraftInvalid) << gotha;
    }
}

} // namespace
} // namespace qel
