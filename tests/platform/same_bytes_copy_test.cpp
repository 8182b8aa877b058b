#include "platform/same_bytes_copy.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace qel {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// A texture-sized file whose byte at `at` is `mark`.
std::string texture(size_t size, size_t at, char mark) {
    std::string bytes(size, '\x5A');
    if (at < size) bytes[at] = mark;
    return bytes;
}

TEST(SameBytesCopy, CopiesOnlyWhenTheTargetHoldsOtherBytes) {
    constexpr size_t MIB = 1024 * 1024;
    struct Case {
        const char* what;
        std::string skin;
        std::optional<std::string> target;  // nothing: no target yet
        bool copied;
    };
    const Case cases[] = {
        {"the same skin", texture(MIB + 7, 0, 'a'), texture(MIB + 7, 0, 'a'), false},
        {"the same size, the last byte other", texture(MIB + 7, MIB + 6, 'a'), texture(MIB + 7, MIB + 6, 'b'), true},
        {"the same size, a byte past the first block other", texture(MIB, 300'000, 'a'), texture(MIB, 1, 'a'), true},
        {"a longer target that begins with the skin", texture(10, 0, 'a'), texture(10, 0, 'a') + "tail", true},
        {"a shorter target", texture(MIB, 0, 'a'), texture(100, 0, 'a'), true},
        {"no target", texture(100, 0, 'a'), std::nullopt, true},
        {"two empty files", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path skin = dir.write("Skins/skin.dds", c.skin);
        const fs::path target = dir.path() / "textures" / "plane_t.dds";
        fs::create_directories(target.parent_path());
        const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
        if (c.target) {
            dir.write("textures/plane_t.dds", *c.target);
            fs::last_write_time(target, old);
        }
        EXPECT_EQ(holdSameBytes(skin, target), !c.copied);
        ASSERT_TRUE(copyOverIfChanged(skin, target));
        EXPECT_EQ(dir.read("textures/plane_t.dds"), c.skin);
        // An untouched target keeps its old time, so nothing was written (a
        // file system may keep the time it was given only to the second).
        if (!c.copied) {
            EXPECT_LT(fs::last_write_time(target), old + std::chrono::hours(1));
        }
    }
}

TEST(SameBytesCopy, AMissingSkinIsNeitherTheSameNorCopied) {
    TempDir dir;
    const fs::path target = dir.write("textures/plane_t.dds", "stock");
    EXPECT_FALSE(holdSameBytes(dir.path() / "missing.dds", dir.path() / "missing.dds"));
    EXPECT_FALSE(copyOverIfChanged(dir.path() / "missing.dds", target));
    EXPECT_EQ(dir.read("textures/plane_t.dds"), "stock");
}

// Two skins of one size and a texture that holds the first, then steps of a
// mission build: "A>T" copies skin A over T through copyOverIfChanged, "=T"
// rewrites T in place as another program would. A pair is compared again
// whenever either file may have changed since it was settled.
TEST(SettledCopies, ComparesAPairAgainOnlyWhenEitherFileMayHaveChanged) {
    struct Case {
        const char* what;
        std::vector<std::string> steps;
        std::string_view targetHolds;  // "A" or "B"
        int comparisons;
    };
    const Case cases[] = {
        {"the same pair three times", {"A>T", "A>T", "A>T"}, "A", 1},
        {"another skin over the target in between", {"A>T", "B>T", "A>T"}, "A", 3},
        {"the skin rewritten by a copy in between", {"A>T", "B>A", "A>T"}, "B", 3},
        {"the target rewritten by another program", {"A>T", "=T", "A>T"}, "A", 2},
        {"the skin rewritten by another program", {"A>T", "=A", "A>T"}, "A", 2},
        {"the texture kept aside, then the skin put on", {"T>D", "B>T", "T>D", "B>T"}, "B", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const auto file = [&](char name) { return dir.path() / (std::string(1, name) + ".dds"); };
        dir.write("A.dds", texture(4096, 10, 'a'));
        dir.write("B.dds", texture(4096, 10, 'b'));
        dir.write("T.dds", texture(4096, 10, 'a'));
        SettledCopies settled;
        for (const std::string& step : c.steps) {
            if (step[0] == '=')
                dir.write(std::string(1, step[1]) + ".dds", texture(100, 0, 'x'));
            else
                ASSERT_TRUE(copyOverIfChanged(file(step[0]), file(step[2])));
        }
        EXPECT_EQ(dir.read("T.dds"), dir.read(std::string(c.targetHolds) + ".dds"));
        EXPECT_EQ(settled.comparisons(), c.comparisons);
    }
}

TEST(SettledCopies, ScopesNestAndEndWithTheirOwner) {
    EXPECT_EQ(SettledCopies::current(), nullptr);
    {
        SettledCopies outer;
        EXPECT_EQ(SettledCopies::current(), &outer);
        {
            SettledCopies inner;
            EXPECT_EQ(SettledCopies::current(), &inner);
        }
        EXPECT_EQ(SettledCopies::current(), &outer);
    }
    EXPECT_EQ(SettledCopies::current(), nullptr);
}

} // namespace
} // namespace qel
