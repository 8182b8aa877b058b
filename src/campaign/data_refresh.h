#pragma once
// Reloads what the campaign office shows and a campaign mission needs about
// the active pilot's squadron on the campaign date, by running the data
// readers in a fixed order and stopping at the first that fails.

#include <string>

namespace qel {

struct AppContext;

// How a refresh ended. Every outcome but Done and NoPilot leaves part of the
// office as it was, and callers take their data-error path on it.
enum class RefreshOutcome {
    NoPilot,            // no active pilot: nothing was read
    Done,
    DataError,          // a reader failed (GDataFileError), or the flag was already set
    AircraftInvalid,    // an aircraft failed its check (GCraftInvalid); the page said so
    SquadronDataEnded,  // the squadron has no posting for the date (GSquadronDataEnded)
};

// The steps of a refresh, in its order. The office runs the real readers;
// tests record the order.
class RefreshSteps {
public:
    virtual ~RefreshSteps() = default;
    virtual void ReadNationsData() = 0;
    virtual void ClearCampaignDisplays() = 0;
    virtual void ShowNationRoundel() = 0;
    virtual void Allegience() = 0;
    virtual void ReadSquadronPeriodData() = 0;
    virtual void GetOOB() = 0;
    virtual void ShowSquadronHeading() = 0;
    // Clears GCraftInvalid, then sets it when `variant` is not installed or not intact.
    virtual void QELCraftCertify(std::string& variant) = 0;
    virtual void SetupPlayerSkin() = 0;
    virtual void DisplaySquadEmblem() = 0;
    virtual void ListSquadronPilots() = 0;
    virtual void Aces() = 0;
    virtual void ReadUserAircraftData() = 0;
    virtual void ReadAceAircraftData() = 0;
    virtual void ReadHomeFieldData() = 0;
    virtual void Season_And_Date() = 0;
    virtual void DisplayDutyRoster() = 0;
    virtual void FillPlayerSkinList() = 0;
};

// "In <unit> as a <role> pilot".
std::string squadronHeading(const std::string& unitName, const std::string& role);

// The refresh. It never clears GDataFileError itself: a flag left set by an
// earlier failure stops it at its first test, as its callers expect.
RefreshOutcome DataRefresh(AppContext& ctx, RefreshSteps& steps);

} // namespace qel
