#pragma once
// A journal of what the installation and the Workshops commands ask of the
// rest of the program; the settings reading and saving answer as scripted.

#include "staging/installation.h"

#include <string>
#include <vector>

namespace qel::test {

struct RecordingInstallation : InstallationNeighbours {
    std::vector<std::string> calls;
    bool readSucceeds = true;
    bool saveSucceeds = true;

    bool Get_Settings() override {
        calls.push_back("Get_Settings");
        return readSucceeds;
    }
    bool Save_Settings() override {
        calls.push_back("Save_Settings");
        return saveSucceeds;
    }
    void Reset_Settings() override { calls.push_back("Reset_Settings"); }
    void setMenuEntriesVisible(std::span<const MenuLabel> entries, bool visible) override {
        calls.push_back(std::string(visible ? "show " : "hide ") + std::to_string(entries.size()) + " entries");
    }
    void reloadCampaignOffice() override { calls.push_back("reloadCampaignOffice"); }
    void setWorkshopsPointerBusy(bool busy) override { calls.push_back(busy ? "hourglass" : "pointer"); }
    void leaveProgram() override { calls.push_back("leaveProgram"); }
};

} // namespace qel::test
