#include "maps/mission_brief.h"

#include "data/mission_brief_state.h"
#include "maps/map_view.h"
#include "platform/runtime_log.h"
#include "shell/sounds.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

namespace qel {

std::string loadRangeText(std::string_view aircraftRange, int fuelPercentage, char decimalSeparator) {
    // A range that is not a number leaves the box blank rather than ending the
    // load half done: the rest of the set-up and the map still come up.
    const std::optional<double> range = vb::CDbl(aircraftRange);
    if (!range) return {};
    return vb::decimalText(*range * fuelPercentage / 100.0, decimalSeparator);
}

std::string loadDateText(std::string_view dateText, std::string_view season) {
    return std::string(dateText) + " " + std::string(season);
}

void MissionBrief::Form_Load() {
    SharedState& s = m_context.state;
    // The screen is laid out in pixels of the 1024 x 768 design.
    s.GStretchForm = true;
    s.GResizeArmed = false;
    // Read before anything is scaled: the 0.8 correction depends on it.
    const double innerWidth = m_view.innerWidthPx();
    m_view.stretch(mapScreenScaleFactors(s.GScreenWidth, s.GScreenHeight, innerWidth));

    m_view.loadMapView(innerWidth);
    m_view.UpdateMapView();
    m_view.LoadMapPictures();
    m_view.HomeFieldMapPosition();
    m_view.centreOnHomeField();
    m_view.UpdateMapView();

    // The mission folder is the generator's: it takes it from GInstallDir
    // before every mission it sets up.
    m_view.setCurrentDate(loadDateText(s.GDateText, s.GSeason));
    m_view.setCurrentTime(s.GClockText);
    m_view.Centre_Click();

    m_view.setFuelPercent(std::to_string(s.GFuelPercentage));
    m_view.setRange(loadRangeText(s.GAircraftRange, s.GFuelPercentage, m_separator));
    m_view.setAmmoPercent(std::to_string(s.GAmmoPercentage));
    m_view.FillPayloadList();
    m_view.setAirStartChecked(false);
    s.GAirStart = false;
}

void MissionBrief::showAdvancedDate(std::string_view dateLine, std::string_view clock) {
    m_view.setCurrentDate(dateLine);
    m_view.setCurrentTime(clock);
}

void MissionBrief::Back_Click() {
    SharedState& s = m_context.state;
    // "Back" sounds whatever the menu-music option.
    std::string click = "button1.wav";
    Sounds(m_context).PlaySoundOpening(click);
    m_context.log.write("--Briefing: Exiting");
    if (m_neighbours) {
        m_neighbours->DataRefresh();
        m_neighbours->enableGoMission();
        m_neighbours->officeForm_Preload();
    }
    m_brief.AlternativeTargetChosen = false;
    m_view.stopDrag();
    // Not the player's change of the box: the mission is not generated again.
    m_view.setAirStartChecked(false);
    s.GAirStart = false;
    s.GInBriefing = false;
    // Nothing of the mission is written; the next opening generates another.
    m_view.closeScreen();
}

void MissionBrief::DutyRosterList_Click() {
    // Without aces on duty there is one flight and no second box to show.
    if (m_context.state.GNumAcesOnDuty != 0) m_view.setSecondRosterVisible(true);
}

void MissionBrief::DutyRosterList1_Click() { m_view.setSecondRosterVisible(false); }

void MissionBrief::MissionDetail_Click() {
    if (!m_neighbours) return;
    std::string nation = m_context.state.GPlayerNation;
    std::string model = m_context.state.GSquadronAircraftModel;
    m_neighbours->Show_Aircraft_Stats(nation, model);
}

void MissionBrief::mouseOver(BriefHoverArea area) {
    const BriefHoverRow* row = briefHoverRow(area);
    if (!row) return;
    for (BriefLabel label : BRIEF_LABELS) m_view.setLabelLit(label, row->lit == label);
}

} // namespace qel
