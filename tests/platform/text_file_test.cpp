#include "platform/codepage.h"
#include "platform/text_file.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

using test::TempDir;

TEST(TextFile, SplitsOnEveryKindOfLineEnd) {
    EXPECT_EQ(splitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(splitLines("a\r\n\r\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(splitLines("").empty());
}

TEST(TextFile, Windows1252FileRoundTripsByteForByte) {
    TempDir dir;
    // "Müller" and "5 €" as Windows-1252: 0xFC and 0x80.
    const std::string original = "M\xFCller\r\n5 \x80\r\n";
    auto file = dir.write("names.txt", original);
    auto lines = readTextLines(file);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"M\xFCller", "5 \x80"}));
    ASSERT_TRUE(writeTextLines(file, *lines));
    EXPECT_EQ(dir.read("names.txt"), original);
    EXPECT_EQ(win1252ToUtf8("M\xFCller 5 \x80"), "Müller 5 €");
    EXPECT_EQ(utf8ToWin1252("Müller 5 €"), "M\xFCller 5 \x80");
}

TEST(TextFile, RewriteReplacesTheOldFileAndLeavesNoTemporary) {
    TempDir dir;
    auto file = dir.write("dossier.txt", "old\n");
    ASSERT_TRUE(writeTextLines(file, {"new", "lines"}));
    EXPECT_EQ(dir.read("dossier.txt"), "new\r\nlines\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(TextFile, MissingFileIsReportedNotEmpty) {
    TempDir dir;
    EXPECT_FALSE(readTextLines(dir.path() / "absent.txt"));
    EXPECT_FALSE(writeTextLines(dir.path() / "no-such-folder" / "x.txt", {"a"}));
}

} // namespace
} // namespace qel
