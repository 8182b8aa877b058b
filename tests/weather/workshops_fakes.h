#pragma once
// What the Workshops screen's tests share: a journal of calls and a staging
// stand-in whose user-selections writer can fail.

#include "platform/ui.h"
#include "weather/workshops_neighbours.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace qel {

// Every call of the exits in one journal, view and neighbours alike.
struct Journal {
    std::vector<std::string> calls;
};

class FakeStaging : public WorkshopsNeighbours {
public:
    FakeStaging(Journal& journal, Ui& ui) : m_journal(journal), m_ui(ui) {}
    // Ends in one of three ways: true, false after showing its dialog, or an exception without a
    // dialog. The journal line comes first, so a failed attempt is recorded as well.
    bool WriteUiselToCurrentSettings() override {
        m_journal.calls.push_back("WriteUiselToCurrentSettings");
        if (throws) throw std::runtime_error("uisel.xml vanished");
        if (writerFails) m_ui.messageBox("UISEL.xml file error - Goto Workshops and Reset CFS3!!");
        return !writerFails;
    }
    void ResetUisel_Click() override { m_journal.calls.push_back("ResetUisel_Click"); }
    void PilotClear_Click() override { m_journal.calls.push_back("PilotClear_Click"); }
    void Defaults_Click() override { m_journal.calls.push_back("Defaults_Click"); }
    void ManInstall_Click() override { m_journal.calls.push_back("ManInstall_Click"); }
    void BackupOffline_Click() override { m_journal.calls.push_back("BackupOffline_Click"); }
    void BackupOnline_Click() override { m_journal.calls.push_back("BackupOnline_Click"); }
    void RestoreQELDefaultCraftConfigs_Click() override {
        m_journal.calls.push_back("RestoreQELDefaultCraftConfigs_Click");
    }
    void SetAircraftFOVs_click() override { m_journal.calls.push_back("SetAircraftFOVs_click"); }
    void ConfigCFS3_Click() override { m_journal.calls.push_back("ConfigCFS3_Click"); }
    void Label23_Click() override { m_journal.calls.push_back("Label23_Click"); }
    // Read at the time of the call, so a test can set it after construction.
    bool writerFails = false;
    // Checked before writerFails and therefore wins when both are set.
    bool throws = false;

private:
    Journal& m_journal;
    Ui& m_ui;
};

} // namespace qel
