/*
 * Carries a reader test from text to result: record lines become file text, the text is enciphered
 * and stored, a reader runs on the test context, and the test inspects the shared state, boxes,
 * log and office controls. Writing and reading work together because the key base used for
 * enciphering is also the one put into the state.
 */
#pragma once
// A campaign data folder in a temporary directory, with enciphered and plain
// record files built from lines, for the squadron, nations and aircraft readers.

#include "data/squadron_office_view.h"
#include "record_file_crypt.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace qel::test {

inline constexpr std::string_view FIXTURE_KEY_BASE = "Abc123Def456Ghi789Jkl";

using Record = std::vector<std::string>;  // the record's lines, "EOR" included

// A plain record file: count, lines per record (from the first record), records; CRLF.
inline std::string recordFileText(const std::vector<Record>& records, std::string linesPerRecord = {}) {
    // Without an explicit value the length comes from the first record, so two records of 58 lines
    // start with 2 and 58. No records gives a length of 1. Passing a value allows a header that
    // disagrees with the records.
    if (linesPerRecord.empty()) linesPerRecord = std::to_string(records.empty() ? 1 : records.front().size());
    std::string text = std::to_string(records.size()) + "\r\n" + linesPerRecord + "\r\n";
    for (const Record& record : records)
        for (const std::string& line : record) text += line + "\r\n";
    return text;
}

// Keeps the last text per control. A control that was not set has no entry, so comparing the whole
// map also shows what the reader left alone.
class RecordingOfficeView : public SquadronOfficeView {
public:
    void setPlayerID(std::string_view c) override { controls["PlayerID"] = c; }
    void setCurrentNationHeading(std::string_view c) override { controls["CurrentNationHeading"] = c; }
    void setSquadAceCraft(std::string_view c) override { controls["SquadAceCraft"] = c; }
    void setSquadronStatus(std::string_view c) override { controls["SquadronStatus"] = c; }
    void setAirfieldName(std::string_view c) override { controls["AirfieldName"] = c; }
    void setAircraftName(std::string_view c) override { controls["AircraftName"] = c; }
    void setRegionOfOps(std::string_view c) override { controls["RegionOfOps"] = c; }
    std::map<std::string, std::string> controls;
};

class SquadronDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        setFolders();
        ASSERT_TRUE(t.log.open(dir.path() / "QELLog.txt"));
    }
    // Separate from SetUp so that a test which replaces the whole state can restore these two
    // values without opening the log again.
    void setFolders() {
        t.state.GKeyBase = std::string(FIXTURE_KEY_BASE);
        // The closing backslash is needed because path() appends the name directly.
        t.state.GCampaignDataDir = dir.path().string() + "\\Campaigns\\CampaignData\\";
    }

    // `relative` is below the campaign data folder, "/"-separated.
    void writePlain(const std::string& relative, const std::string& text) {
        dir.write("Campaigns/CampaignData/" + relative, text);
    }
    void writeEnciphered(const std::string& relative, const std::string& plain, std::string_view seed) {
        auto bytes = crypt::encipherRecordFile(plain, FIXTURE_KEY_BASE, seed, relative);
        // A failed assertion leaves this helper only; the calling test goes on.
        ASSERT_TRUE(bytes.ok()) << bytes.error().message;
        writePlain(relative, *bytes);
    }
    std::string path(const std::string& name) const { return t.state.GCampaignDataDir + name; }
    std::vector<std::string> boxes() const { return t.ui.texts("messageBox"); }
    std::string logText() {
        // Closed first so that the file is complete when it is read, which makes this a call for
        // the end of a test.
        t.log.close();
        return dir.read("QELLog.txt");
    }

    TempDir dir;
    TestContext t;
    RecordingOfficeView office;
};

} // namespace qel::test
