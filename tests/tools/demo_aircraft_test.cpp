/*
 * Certifies aircraft variants of a demo install and compares the refusals with the ones the demo
 * plans. The fixture copies the install, writes the aircraft folders with a key base and gives
 * that same key base to the shared state. Each certification leaves its verdict in the shared
 * state, so it is read before the next variant is tried. One test takes the variants from the
 * folders on disk, the other derives them from the squadron periods.
 */
#include "demo_enlist.h"
#include "demo_skins.h"
#include "demo_tree.h"

#include "data/key_base.h"
#include "platform/win_path.h"
#include "missiongen/friendly_ace_flight.h"
#include "enemy/flight_skins.h"
#include "staging/craft_certify.h"
#include "state/shared_state.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <set>

namespace qel {
namespace {

// The demo install with CFS3's aircraft folders written, ready to certify.
class DemoAircraft : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running. The key base has to be resolved
    // before the folders are written with it.
    void SetUp() override {
        std::string error;
        ASSERT_GT(demo::copyTree(QEL_DEMO_SOURCES "/install", install, error), 0) << error;
        auto keyBase = resolveKeyBase(nullptr);
        ASSERT_TRUE(keyBase.ok());
        ASSERT_GT(demo::writeAircraftFolders(install / "Campaigns" / "CampaignData", *keyBase, error), 0) << error;
        s.GKeyBase = *keyBase;
        s.GInstallDir = install.string() + "\\";
    }

    test::TempDir dir;
    // Built from the temporary folder's path, so it must stay declared after that member.
    const std::filesystem::path install = dir.path() / "install";
    SharedState s;
};

TEST_F(DemoAircraft, EveryInstalledVariantPassesItsCertificateButTheOneThatDoesNotMatch) {
    std::set<std::string> failed;
    const auto variants = WinPath::listFolders(install / "aircraft");
    for (const std::string& variant : variants) {
        if (variant == "shared") continue;  // CFS3's shared parts, no aircraft
        QELCraftCertify(s, variant);
        if (s.GCraftInvalid) failed.insert(variant);
    }
    // Guards against a listing that finds few folders, where the comparison of refusals would say
    // little.
    EXPECT_GT(variants.size(), 50u);
    EXPECT_EQ(failed, (std::set<std::string>{demo::CERTIFICATE_MISMATCH}));
    // These two are asked for by name instead of being taken from the folder listing, and must be
    // refused.
    for (const char* gotha : {"GothaG5_Sqd", "GothaG5_SQ1"}) {
        QELCraftCertify(s, gotha);
        EXPECT_TRUE(s.GCraftInvalid) << gotha;
    }
}

// The aces of every squadron fly "_AC1" to "_AC5" of their own machine,
// installed and certified, but for the one variant left out.
TEST_F(DemoAircraft, TheAcesMachinesAreInstalledButTheOneLeftOut) {
    std::string error;
    std::vector<demo::DemoSquadronPeriod> periods;
    ASSERT_TRUE(demo::readDemoSquadronPeriods(QEL_DEMO_SOURCES, periods, error)) << error;
    // Sets, because several periods may name the same machine and the count below is of distinct
    // variants.
    std::set<std::string> certified, refused;
    for (const demo::DemoSquadronPeriod& p : periods) {
        const std::string& ace = p.record.aceAircraft;
        // The text "NULL" marks a period without an ace's machine, so there is no variant to
        // derive.
        if (ace == "NULL") continue;
        // The number is appended to the base name: "Nieuport17_AC" gives "Nieuport17_AC1",
        // "Nieuport17_AC2" and so on.
        for (int i = 1; i <= MAX_FLYING_ACES; ++i) {
            std::string variant = aceVariantBase(ace) + std::to_string(i);
            QELCraftCertify(s, variant);
            (s.GCraftInvalid ? refused : certified).insert(variant);
        }
    }
    EXPECT_GT(certified.size(), 40u);
    for (const std::string& variant : refused) EXPECT_TRUE(variant.starts_with("Nieuport17_AC")) << variant;
    EXPECT_TRUE(refused.count(demo::ACE_CRAFT_NOT_INSTALLED));
}

} // namespace
} // namespace qel
