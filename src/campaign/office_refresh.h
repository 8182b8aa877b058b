#pragma once
// The campaign office's side of the data refresh: the controls the readers
// fill, and the steps that run the real readers against them.

#include "campaign/data_refresh.h"
#include "campaign/duty_roster.h"
#include "campaign/skin_lists.h"
#include "data/nations.h"
#include "data/squadron_office_view.h"
#include "data/squadron_panel_view.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace qel {

struct AppContext;
class CampaignNeighbours;
class OfficeClock;

// Every control of the office that a refresh writes. The Qt screen
// implements it; tests record it.
class RefreshView : public SquadronOfficeView, public SquadronPanelView, public DutyRosterView {
public:
    virtual void setCurrentSquadronHeading(std::string_view caption) = 0;
    // Each loads a picture into its image; false when it is no picture
    // (the image then keeps what it showed).
    virtual bool showNationRoundel(const std::filesystem::path& picture) = 0;
    virtual bool showSquadronEmblem(const std::filesystem::path& picture) = 0;
    virtual void showPlayerSkinList(const SkinListContents& list) = 0;
};

// What the office keeps between refreshes for its other handlers.
struct OfficeRefreshState {
    OfficeNations nations;          // the nations the daily news walks
    std::string EnemyLeadCountry;   // the briefing's leading enemy country
    DutyRosterHeadings headings;    // the last duty roster's headings
};

class OfficeRefreshSteps : public RefreshSteps {
public:
    OfficeRefreshSteps(AppContext& ctx, RefreshView& view, CampaignNeighbours& neighbours, OfficeClock& clock,
                       OfficeRefreshState& kept)
        : m_ctx(ctx), m_view(view), m_neighbours(neighbours), m_clock(clock), m_kept(kept) {}

    void ReadNationsData() override;
    // Empties the pilots and duty roster boxes and the four status lines.
    void ClearCampaignDisplays() override;
    // A missing roundel only warns; the image keeps its picture.
    void ShowNationRoundel() override;
    void Allegience() override;
    void ReadSquadronPeriodData() override;
    void GetOOB() override;
    void ShowSquadronHeading() override;
    void QELCraftCertify(std::string& variant) override;
    void SetupPlayerSkin() override;
    void DisplaySquadEmblem() override;
    void ListSquadronPilots() override;
    void Aces() override;
    void ReadUserAircraftData() override;
    void ReadAceAircraftData() override;
    void ReadHomeFieldData() override;
    void Season_And_Date() override;
    void DisplayDutyRoster() override;
    void FillPlayerSkinList() override;

private:
    AppContext& m_ctx;
    RefreshView& m_view;
    CampaignNeighbours& m_neighbours;
    OfficeClock& m_clock;
    OfficeRefreshState& m_kept;
};

} // namespace qel
