#pragma once
// The campaign office's own handlers: its load, its two settings keys, the
// buttons that lead to the dossiers, the aircraft sheet, the aces, the replay
// and back to the main menu, and the hover highlighting of its labels. The
// screen only shows; it forwards its events here.

#include "campaign/office_clock.h"
#include "campaign/office_labels.h"
#include "campaign/office_layout.h"

#include <optional>

namespace qel {

struct AppContext;
class CampaignNeighbours;
class OfficeView;

// Stores "GCampaignStarted" and "GCampaignPilotID" from the shared state.
// The office's keys, stored also while the office is not loaded: its next
// load reads them back. False when the store refused a write.
[[nodiscard]] bool saveCampaignSettings(AppContext& context);

class CampaignOffice {
public:
    CampaignOffice(AppContext& context, OfficeView& view, CampaignNeighbours& neighbours)
        : m_context(context), m_view(view), m_neighbours(neighbours),
          m_clock(context, view, neighbours, m_layout.face) {}

    // Scales the screen, fixes the clock's geometry and reads the keys.
    void Form_Load();
    // Saves the keys once more; a failure leaves a "!!" line.
    void Form_Unload();

    // "GCampaignStarted" and "GCampaignPilotID", with their defaults.
    void CM_GetSettings();
    // False when the store refused a write.
    [[nodiscard]] bool CM_SaveSettings();

    void AircraftStats_Click();  // also the aircraft name's click
    void BrowseAces_Click();
    void BrowsePilotStats_Click();
    // "Duty Room": stays disabled while the Duty Room is open; at the war's
    // end it is hidden with "Time Advance" instead.
    void GoDutyRoom_Click();
    void ReplayMission_Click();
    // "Main Menu": runs every step whatever failed before it; each save that
    // fails leaves a "!!" line and is shown to the player.
    void Exits_Click();
    void Picture1_Click();

    // A mouse move over a label button, or (empty) over the screen, its
    // background pictures or its lists.
    void mouseOver(std::optional<OfficeLabel> label);

    OfficeClock& clock() { return m_clock; }
    const OfficeLayout& layout() const { return m_layout; }

private:
    void clickWhileMusicOff();
    void soundAlways(const char* name);

    AppContext& m_context;
    OfficeView& m_view;
    CampaignNeighbours& m_neighbours;
    OfficeLayout m_layout;
    OfficeClock m_clock;
};

} // namespace qel
