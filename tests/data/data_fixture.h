#pragma once
// A campaign data folder in a temporary directory, a context of fakes on it,
// and a recording squadron panel, for the readers' tests.

#include "data/squadron_panel_view.h"

#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace qel::test {

// The lines joined with CRLF, as the data files come from Windows.
inline std::string crlfLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.state.GCampaignDataDir = dir.path().string() + "\\Campaigns\\CampaignData\\";
        ASSERT_TRUE(t.log.open(dir.path() / "QELLog.txt"));
    }

    // Writes a file of the campaign data folder ("/"-separated name).
    void writeData(const std::string& name, const std::string& bytes) {
        dir.write("Campaigns/CampaignData/" + name, bytes);
    }

    std::string logText() {
        t.log.close();
        return dir.read("QELLog.txt");
    }

    std::vector<std::string> boxes() const { return t.ui.texts("messageBox"); }

    TempDir dir;
    TestContext t;
};

class RecordingPanel : public SquadronPanelView {
public:
    void setAcesText(std::string_view text) override { aces = text; ++acesWrites; }
    void setSquadAceCraft(std::string_view text) override { craft = text; }
    void setSquadPilotList(std::string_view text) override { pilots = text; }
    void setActiveAirmen(std::string_view caption) override { airmen = caption; }

    std::string aces = "(untouched)";
    int acesWrites = 0;
    std::string craft = "(untouched)";
    std::string pilots = "(untouched)";
    std::string airmen = "(untouched)";
};

} // namespace qel::test
