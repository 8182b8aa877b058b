#include "app/unbuilt_workshops_neighbours.h"

#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

using namespace test;

TEST(UnbuiltWorkshopsNeighbours, TheWriterAnswersFalseWhenTheUserSelectionsCannotBeWritten) {
    TempDir dir;
    TestContext t;
    t.state.GInstallDir = dir.path().string() + "\\";
    t.state.GUserDataDir = dir.path().string() + "\\User";
    UnbuiltWorkshopsNeighbours staging(t.context);
    // No master copy of the user selections in this install.
    EXPECT_FALSE(staging.WriteUiselToCurrentSettings());
    EXPECT_TRUE(t.state.GCFS3FileError);
    EXPECT_EQ(t.ui.texts("messageBox").size(), 1u);

    // The failure above went to "messageBox"; this notice goes to "message", which holds nothing
    // else.
    staging.Defaults_Click();
    EXPECT_EQ(t.ui.texts("message"),
              std::vector<std::string>{"Setting the defaults is not available yet in this version of Qelvane."});
}

} // namespace
} // namespace qel
