#pragma once
// The briefing room: what its load, its roster boxes, its mission text,
// the hover of its labels and "Back" decide. The screen (QELMissionBrief)
// only shows; it is driven through MissionBriefView, and what the room
// reaches in the other parts goes through BriefingRoomNeighbours.
//
// The room's record (MissionBriefState) lives for the run: the window may be
// closed and made again, the record keeps its values.

#include "maps/brief_hover_table.h"
#include "shell/form_scaling.h"

#include <optional>
#include <string>
#include <string_view>

namespace qel {

struct AppContext;
struct MissionBriefState;

// The controls the room's logic works.
class MissionBriefView {
public:
    virtual ~MissionBriefView() = default;
    // The screen's width in pixels before it is scaled.
    virtual double innerWidthPx() const = 0;
    // StretchForm over the whole screen.
    virtual void stretch(ScaleFactors factors) = 0;
    // The map view: its first values (zoom, pan, drag timer off, smoothing)
    // for a screen `innerWidth` wide, then its procedures.
    virtual void loadMapView(double innerWidth) = 0;
    virtual void UpdateMapView() = 0;
    virtual void LoadMapPictures() = 0;
    virtual void HomeFieldMapPosition() = 0;
    virtual void centreOnHomeField() = 0;
    virtual void Centre_Click() = 0;
    virtual void stopDrag() = 0;

    virtual void setCurrentDate(std::string_view text) = 0;
    virtual void setCurrentTime(std::string_view text) = 0;
    virtual void setFuelPercent(std::string_view text) = 0;
    virtual void setRange(std::string_view text) = 0;
    virtual void setAmmoPercent(std::string_view text) = 0;
    // The payloads of the player's aircraft type.
    virtual void FillPayloadList() = 0;
    // Sets the air-start box without the player's click, so nothing regenerates.
    virtual void setAirStartChecked(bool checked) = 0;
    virtual bool isSecondRosterVisible() const = 0;
    virtual void setSecondRosterVisible(bool visible) = 0;
    virtual void setLabelLit(BriefLabel label, bool lit) = 0;
    // Closes the window; the record stays.
    virtual void closeScreen() = 0;
};

// What the room reaches in the other parts of the program.
class BriefingRoomNeighbours {
public:
    virtual ~BriefingRoomNeighbours() = default;
    // The campaign: reloads the active pilot's state; enables the office's
    // " Briefing Room"; the office's re-entry (QELCampaignManager.Form_Preload).
    virtual void DataRefresh() = 0;
    virtual void enableGoMission() = 0;
    virtual void officeForm_Preload() = 0;
    // The aircraft data sheet, shown over the briefing, not modal.
    virtual void Show_Aircraft_Stats(std::string& nation, std::string& aircraftCfs3Name) = 0;
    // The launch and the flight options.
    virtual void Fly_Click() = 0;
    virtual void AcceptMission_Click() = 0;
    virtual void OptionalFlight_Click() = 0;
    virtual void SecondaryTargetOption_Click() = 0;
};

// The range box at load: the aircraft's range, read as a number, times the
// fuel load in per cent, over 100, in the shortest decimal text (187.5 for
// 250 at 75); empty when the range is not a number.
std::string loadRangeText(std::string_view aircraftRange, int fuelPercentage, char decimalSeparator);

// The date box at load: the date and the season. (A time advance writes the
// box with its clock appended, and that stays while the window lives.)
std::string loadDateText(std::string_view dateText, std::string_view season);

class MissionBrief {
public:
    // `neighbours` may be absent (the room alone, in tests of its load).
    MissionBrief(AppContext& context, MissionBriefState& brief, MissionBriefView& view,
                 BriefingRoomNeighbours* neighbours, char decimalSeparator)
        : m_context(context), m_brief(brief), m_view(view), m_neighbours(neighbours),
          m_separator(decimalSeparator) {}

    // Each time the window is made, before the touch that made it.
    void Form_Load();
    // Leaves the briefing without flying.
    void Back_Click();

    // The campaign's time advance writes the date and clock boxes.
    void showAdvancedDate(std::string_view dateLine, std::string_view clock);

    void DutyRosterList_Click();
    void DutyRosterList1_Click();
    void MissionDetail_Click();
    // A mouse move over `area`; the labels that are not in the hover table's
    // rows (the boxes, the pan buttons, the set-up) change nothing.
    void mouseOver(BriefHoverArea area);

private:
    AppContext& m_context;
    MissionBriefState& m_brief;
    MissionBriefView& m_view;
    BriefingRoomNeighbours* m_neighbours;
    char m_separator;
};

} // namespace qel
