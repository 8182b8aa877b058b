#pragma once
// A campaign data folder in a temporary directory, for the readers of the
// sector lists, mission types, targets and front line.

#include "data/mission_brief_state.h"

#include "record_file_crypt.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qel::test {

inline constexpr std::string_view FIXTURE_KEY_BASE = "Abc123Def456Ghi789Jkl";

// Lines joined with CRLF after each.
inline std::string crlfLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

// A plain record file: count, lines per record, the records' lines.
inline std::string plainRecordFile(int count, int linesPerRecord, const std::vector<std::string>& recordLines) {
    std::vector<std::string> lines{std::to_string(count), std::to_string(linesPerRecord)};
    lines.insert(lines.end(), recordLines.begin(), recordLines.end());
    return crlfLines(lines);
}

class MissionDataTest : public ::testing::Test {
public:
    void SetUp() override {
        t.state.GKeyBase = FIXTURE_KEY_BASE;
        t.state.GCampaignDataDir = dir.path().string() + "\\Campaigns\\CampaignData\\";
        ASSERT_TRUE(t.log.open(dir.path() / "QELLog.txt"));
    }

    // Writes `bytes` as the campaign data file `name` ("\"-separated).
    void writeData(std::string name, const std::string& bytes) {
        for (char& c : name)
            if (c == '\\') c = '/';
        dir.write("Campaigns/CampaignData/" + name, bytes);
    }

    void writeEnciphered(const std::string& name, const std::string& plain, std::string_view seed) {
        auto bytes = crypt::encipherRecordFile(plain, FIXTURE_KEY_BASE, seed, "fixture");
        ASSERT_TRUE(bytes.ok()) << bytes.error().message;
        writeData(name, *bytes);
    }

    std::string dataPath(const std::string& name) const { return t.state.GCampaignDataDir + name; }

    std::string logText() {
        t.log.close();
        return dir.read("QELLog.txt");
    }

    std::vector<std::string> boxes() const { return t.ui.texts("messageBox"); }

    TempDir dir;
    TestContext t;
    MissionBriefState brief;
};

} // namespace qel::test
