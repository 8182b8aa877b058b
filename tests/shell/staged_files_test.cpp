#include "shell/staged_files.h"

#include "state/shared_state.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qel {
namespace {

using test::TempDir;

TEST(StagedFiles, FileCleanRemovesTheStagedFileAndIgnoresItsAbsence) {
    TempDir dir;
    SharedState s;
    s.GInstallDir = dir.path().string() + "\\";
    auto file = dir.write("help/helpers/types/StableMedia.xml", "<x/>");
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    FileClean(s);
    EXPECT_FALSE(std::filesystem::exists(file));
    FileClean(s);  // nothing there: nothing happens
    s.GInstallDir = "\\";
    FileClean(s);  // no install root: the file-system root is never touched
}

} // namespace
} // namespace qel
