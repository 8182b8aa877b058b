/*
 * Checks that hasInstallRoot refuses an empty GInstallDir, a lone backslash and a relative folder,
 * and accepts an absolute folder with its closing backslash; nothing here creates that folder, so
 * the decision rests on the text of the path.
 */
#include "staging/install_root.h"

#include "state/shared_state.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(InstallRoot, OnlyAnAbsoluteFolderBeyondTheBareSeparatorIsOne) {
    const test::TempDir dir;
    struct Case {
        const char* what;
        std::string installDir;
        bool root;
    };
    const Case cases[] = {
        {"never found", "", false},
        {"the bare separator, the file-system root once joined", "\\", false},
        {"a relative folder, below wherever the program runs", "Games\\Ostrevel Qelvane\\", false},
        {"an absolute folder", (dir.path() / "install").string() + "\\", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SharedState s;
        s.GInstallDir = c.installDir;
        EXPECT_EQ(hasInstallRoot(s), c.root);
    }
}

} // namespace
} // namespace qel
