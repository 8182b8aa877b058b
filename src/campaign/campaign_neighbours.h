#pragma once
// What the campaign office reaches in the other parts of the program: the
// pilot records, the weather state, the staging of the war period and the
// reference browsers. A part that is not in this build says so to the
// player and answers false where an answer is asked.

#include <string>

namespace qel {

class CampaignNeighbours {
public:
    virtual ~CampaignNeighbours() = default;

    // Simulator file staging: installs the war period of the campaign date;
    // false (with GDataFileError set by a failing step) when it stopped.
    virtual bool SetPeriod() = 0;
    // Simulator file staging: clears GCraftInvalid, then sets it when the
    // CFS3 aircraft `variant` is not installed or its files are not intact.
    virtual void QELCraftCertify(std::string& variant) = 0;

    // Pilot records: writes the active pilot's dossier back. False when it
    // was not written.
    virtual bool SavePilotDossier() = 0;
    // Loads the Pilot Dossiers screen, sets it to view the active pilot's own
    // dossier ("current"), loads dossier `pilotId` into it and shows it.
    virtual void OpenPilotDossier(int pilotId) = 0;

    // Flight launch and outcome: the captivity test of the last flight, which
    // sets GLandedBehindLines afresh from its final position.
    virtual void DetermineCaptivity() = 0;

    // The weather model's daily state, saved to the settings store. False
    // when it was not saved.
    virtual bool Save_Daily_Settings() = 0;

    // Reference browsers and replay.
    virtual void Show_Aircraft_Stats(std::string& nation, std::string& craft) = 0;
    virtual void ShowAcesBrowser() = 0;
    virtual void ShowMissionReplay() = 0;

    // The newspaper screen, unloaded when it is loaded.
    virtual void UnloadNews() = 0;
};

} // namespace qel
