#pragma once
// A campaign data folder, a CFS3 per-user folder and an install in one
// temporary folder, with a sample dossier and neighbours that record calls.

#include "pilots/pilot_neighbours.h"

#include "platform/text_file.h"
#include "state/shared_state.h"

#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace qel::test {

// A call is recorded first and its hook runs afterwards, inside the call, so a test can inspect or
// change the state at that moment. TimeAdvance and UpdateUISELMPSettings go to counters and do not
// appear in `calls`, so that list does not show their place in the order.
class RecordingPilotNeighbours : public PilotNeighbours {
public:
    void TimeAdvance() override {
        ++timeAdvances;
        // An empty std::function throws when it is called, so a hook that was not set has to be
        // skipped.
        if (onTimeAdvance) onTimeAdvance();
    }
    void UpdateUISELMPSettings() override {
        ++uiselUpdates;
        if (onUpdateUisel) onUpdateUisel();
    }
    // The other neighbours only record that, and in which order, they were called.
    void SetPeriod() override { calls.emplace_back("SetPeriod"); }
    void DataRefresh() override {
        calls.emplace_back("DataRefresh");
        if (onDataRefresh) onDataRefresh();
    }
    void WeatherResetNow() override { calls.emplace_back("WeatherResetNow"); }
    void SetCampaignOfficeBusy(bool busy) override { calls.emplace_back(busy ? "OfficeBusy" : "OfficeNormal"); }
    bool CM_SaveSettings() override {
        calls.emplace_back("CM_SaveSettings");
        // Without a hook the save counts as successful; a test that needs a failure sets one
        // returning false.
        return onSaveSettings ? onSaveSettings() : true;
    }
    void HideCampaignOffice() override { calls.emplace_back("HideCampaignOffice"); }
    bool OpenEnlistment() override {
        calls.emplace_back("OpenEnlistment");
        return enlistmentOpens;
    }
    // The arguments are references that could be written to, but here they are only recorded, as
    // in "Show_Aircraft_Stats Britain SE5".
    void Show_Aircraft_Stats(std::string& nation, std::string& craft) override {
        calls.emplace_back("Show_Aircraft_Stats " + nation + " " + craft);
    }
    bool enlistmentOpens = true;
    int timeAdvances = 0;
    int uiselUpdates = 0;
    std::vector<std::string> calls;
    std::function<void()> onTimeAdvance;
    std::function<void()> onUpdateUisel;
    std::function<bool()> onSaveSettings;
    std::function<void()> onDataRefresh;
};

// Pilot 7's dossier: 2nd Lt Arthur Rhys-Davids of No. 56 Squadron in May 1917.
inline std::vector<std::string> sampleDossier() {
    // The first element counts itself, so it must change together with the number of lines. Tests
    // replace lines by index, which means that a line inserted here shifts the index of those
    // after it.
    std::vector<std::string> lines{
        "91", "Britain", "56Sqn", "2nd Lieutenant", "Arthur", "Rhys-Davids",  // 0-5
        "9", "5", "1917", "6", "45",                                           // 6-10 date and clock
        "1234",                                                                // 11 flying minutes
        "1", "5", "1917",                                                      // 12-14 enlisted
        "3", "2", "4", "1",                                                    // 15-18
        "MC", "Null", "Null", "Null", "Null", "Null", "Null", "Null", "Null",  // 19-27 medals
        "0", "0", "56Sqn.bmp", "Fighter", "0", "0", "In Service",             // 28-34
        "Educated at Eton; joined the RFC in 1916.",                           // 35
        "59", "61", "59", "59", "0", "244", "0", "0",                          // 36-43
        "1", "0", "12", "9", "2", "0", "0", "0",                               // 44-51
        "1620.5", "1790", "2200", "310", "0", "0", "0", "0",                   // 52-59
        "2", "0", "0",                                                         // 60-62
    };
    const char* mates[] = {"Captain;Albert;Ball;0;31;KIA",     "Captain;James;McCudden;1;7;In Service",
                           "Lieutenant;Richard;Maybery;0;4;In Service", "Lieutenant;Keith;Muspratt;0;2;In Service",
                           "Captain;Geoffrey;Bowman;0;9;In Service",   "Lieutenant;Leonard;Barlow;2;3;In Service",
                           "Lieutenant;Robert;Jardine;0;0;In Service", "Lieutenant;Verschoyle;Cronyn;0;1;In Service",
                           "Lieutenant;Gerald;Maxwell;0;5;In Service", "Lieutenant;Cecil;Lewis;0;2;In Service",
                           "Lieutenant;Charles;Jeffs;0;0;In Service",  "Lieutenant;Reginald;Hoidge;0;6;In Service"};
    for (const char* mate : mates) lines.emplace_back(mate);
    for (int i = 0; i < 4; ++i) lines.emplace_back("N/A");                 // 75-78
    for (const char* line : {"3", "6", "12", "1506", "No. 56 Squadron RFC", "se5a_QC1", "Spare",
                             "SE5", "6", "Estree Blanchement", "Flanders", "5"})
        lines.emplace_back(line);                                          // 79-90
    return lines;
}

// The folders of a test install; screen tests combine it with the Qt fixture.
class PilotFolder {
protected:
    PilotFolder() {
        // The paths use backslashes. The campaign and install folders end in one and the user
        // folder does not, and a test that sets these fields itself should keep that form.
        SharedState& s = t.state;
        s.GCampaignDataDir = dir.path().string() + "\\Install\\Campaigns\\CampaignData\\";
        s.GInstallDir = dir.path().string() + "\\Install\\";
        s.GUserDataDir = dir.path().string() + "\\UserData";
    }

    // Writes `lines` with CRLF to a file below the campaign data folder.
    std::filesystem::path writeData(const std::string& relative, const std::vector<std::string>& lines) {
        return dir.write("Install/Campaigns/CampaignData/" + relative, joinCrlf(lines));
    }
    // Gives the file's text with its line endings, for comparing whole files; dataLines splits the
    // same text for tests that look at single lines.
    std::string readData(const std::string& relative) const {
        return dir.read("Install/Campaigns/CampaignData/" + relative);
    }
    std::vector<std::string> dataLines(const std::string& relative) const {
        return splitLines(readData(relative));
    }

    // Members are destroyed in reverse order, so the folder outlives the context and the
    // neighbours.
    TempDir dir;
    TestContext t;
    RecordingPilotNeighbours neighbours;
};

// Google Test creates a new fixture object for each test, which gives each one its own folder,
// state and call record.
class PilotFolderTest : public ::testing::Test, protected PilotFolder {};

} // namespace qel::test
