#include "platform/folder_listings.h"
#include "platform/win_path.h"

#include "support/posix_only.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>

namespace qel {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// A skins folder and two aircraft folders, looked up in the spellings the
// data files use: another case, missing files, missing folders.
TEST(FolderListings, LookUpsAnswerAsWithoutThemAndReadEachFolderOnce) {
    TempDir dir;
    dir.write("Aircraft/SE5_SQ1/textures/SE5_SQ1_t.dds", "t");
    dir.write("Aircraft/Camel_SQ1/Textures/camel_t.dds", "t");
    dir.write("Skins/QEL_SE5_56Sqn 1917.dds", "s");
    dir.write("Skins/QEL_Camel_3Sqn.dds", "s");
    const std::string root = dir.path().string();
    const std::vector<std::string> texts = {
        root + "\\aircraft\\se5_sq1\\TEXTURES\\se5_sq1_T.dds",
        root + "\\AIRCRAFT\\camel_sq1\\textures\\CAMEL_t.dds",
        root + "\\aircraft\\Camel_SQ1\\textures\\default_t.dds",
        root + "\\skins\\qel_se5_56sqn 1917.DDS",
        root + "\\Skins\\QEL_SE5_56Sqn.dds",
        root + "\\skins\\QEL_Camel_3Sqn 1917.dds",
        root + "\\aircraft\\Spad13_SQ1\\textures\\Spad13_SQ1_t.dds",
    };
    std::vector<fs::path> without;
    for (const std::string& text : texts) without.push_back(WinPath::native(text));

    FolderListings listings;
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE("pass " + std::to_string(pass));
        for (size_t i = 0; i < texts.size(); ++i) {
            SCOPED_TRACE(texts[i]);
            EXPECT_EQ(WinPath::native(texts[i]).native(), without[i].native());
        }
#ifndef _WIN32
        // The folders where a spelling missed, each once: the root, Aircraft,
        // both variant folders and their textures, and Skins.
        EXPECT_EQ(listings.folderReads(), 7);
#endif
    }
}

TEST(FolderListings, AFolderChangedSinceItWasReadIsReadAgain) {
    QEL_POSIX_ONLY("the file system finds any spelling itself");
    TempDir dir;
    const fs::path skins = dir.write("Skins/QEL_SE5.dds", "s").parent_path();
    FolderListings listings;
    EXPECT_EQ(WinPath::resolve(dir.path(), "skins\\qel_camel.dds")->filename(), "qel_camel.dds");

    dir.write("Skins/QEL_Camel.dds", "s");
    // Set the time as a later clock tick would leave it, whatever the file
    // system's own resolution.
    std::error_code ec;
    fs::last_write_time(skins, fs::last_write_time(skins) + std::chrono::seconds(2), ec);
    ASSERT_FALSE(ec) << ec.message();
    EXPECT_EQ(WinPath::resolve(dir.path(), "skins\\qel_camel.dds")->filename(), "QEL_Camel.dds");
}

TEST(FolderListings, ScopesNestAndEndWithTheirOwner) {
    EXPECT_EQ(FolderListings::current(), nullptr);
    {
        FolderListings outer;
        EXPECT_EQ(FolderListings::current(), &outer);
        {
            FolderListings inner;
            EXPECT_EQ(FolderListings::current(), &inner);
        }
        EXPECT_EQ(FolderListings::current(), &outer);
    }
    EXPECT_EQ(FolderListings::current(), nullptr);
}

} // namespace
} // namespace qel
