#pragma once
// A lighter aircraft check for the demo tests that install no certificates:
// a variant is installed when its folder is in CFS3's "Aircraft" folder.

#include "campaign/office_fakes.h"
#include "platform/win_path.h"
#include "state/shared_state.h"

#include <filesystem>

namespace qel::test {

class FolderCertify : public RecordingCampaignNeighbours {
public:
    FolderCertify(Journal& journal, SharedState& s) : RecordingCampaignNeighbours(journal), m_s(s) {}
    void QELCraftCertify(std::string& variant) override {
        m_s.GCraftInvalid = !std::filesystem::is_directory(WinPath::native(m_s.GInstallDir + "Aircraft\\" + variant));
    }

private:
    SharedState& m_s;
};

} // namespace qel::test
