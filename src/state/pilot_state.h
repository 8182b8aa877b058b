#pragma once
// Shared variables loaded from the active pilot's dossier.

#include <string>

namespace qel {

struct PilotState {
    int GCampaignPilotID = 0;       // the pilot's number, also his CFS3 pilot id; 0 for none
    std::string GPlayerNation;      // "Britain", "Germany", "France", "USA"
    std::string GPlayerSide;        // "Germany" for German pilots, "Britain" for every Allied nation
    std::string GPlayerSquadron;
    std::string GPlayerRank;
    std::string GPlayerFirstName;
    std::string GPlayerLastName;
};

} // namespace qel
