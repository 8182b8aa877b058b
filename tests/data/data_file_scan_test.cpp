/*
 * Checks which whole numbers readPlainRecordHead takes from the first two lines of a record file,
 * and that one unreadable line gives nullopt without spoiling the other.
 */
#include "data/data_file_scan.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(PlainRecordHead, ReadsTheTwoHeadLinesWhateverTheLineEnds) {
    struct Case {
        std::string bytes;
        std::optional<int> count;
        std::optional<int> linesPerRecord;
    };
    // Only leading digits count, so "12.5" gives 12 and "0010" gives 10.
    const std::vector<Case> cases{
        {"3\r\n13\r\nrecord\r\n", 3, 13},
        {"3\n13\n", 3, 13},
        {"3\r13\r", 3, 13},
        {"0010\r\n12.5", 10, 12},
        {"0\r\n", 0, std::nullopt},
        {"three\r\n5\r\n", std::nullopt, 5},
        {"\r\n5\r\n", std::nullopt, 5},
        {"", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        PlainRecordHead head = readPlainRecordHead(c.bytes);
        EXPECT_EQ(head.count, c.count);
        EXPECT_EQ(head.linesPerRecord, c.linesPerRecord);
    }
}

} // namespace
} // namespace qel
