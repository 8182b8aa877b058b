#pragma once
// The demo install as the builder makes it (copied, then enciphered with the
// configured key base), with the test context pointed at its campaign data.

#include "data/key_base.h"
#include "demo_tree.h"
#include "encipher_step.h"

#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace qel::test {

inline ::testing::AssertionResult installDemo(const TempDir& dir, TestContext& t) {
    const auto install = dir.path() / "install";
    std::string error;
    if (demo::copyTree(QEL_DEMO_SOURCES "/install", install, error) <= 0)
        return ::testing::AssertionFailure() << "copying the demo: " << error;
    auto keyBase = resolveKeyBase(nullptr);
    if (!keyBase.ok()) return ::testing::AssertionFailure() << keyBase.error().message;
    if (demo::encipherListed(QEL_DEMO_SOURCES "/enciphered.txt", install, *keyBase, error) <= 0)
        return ::testing::AssertionFailure() << "enciphering the demo: " << error;
    t.state.GKeyBase = *keyBase;
    t.state.GCampaignDataDir = install.string() + "\\Campaigns\\CampaignData\\";
    return ::testing::AssertionSuccess();
}

} // namespace qel::test
