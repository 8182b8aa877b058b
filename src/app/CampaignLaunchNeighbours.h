#pragma once
// The campaign launch's neighbours on the screens: the campaign office with
// its labels, clock and own operations, the main menu's music timer and the
// information page; the flight's other neighbours are the program's
// (ProgramFlightSteps). The debrief page is not built yet: in its place the
// evaluation says so, and no claim is filed.

#include "app/program_flight_steps.h"
#include "launch/campaign_launch.h"
#include "launch/mission_evaluation.h"

namespace qel {

struct AppContext;
class QELCampaignManager;

class CampaignLaunchNeighbours : public CampaignLaunchOffice, public EvaluationNeighbours {
public:
    explicit CampaignLaunchNeighbours(AppContext& context) : m_context(context), m_steps(context, *this) {}

    // Flies the mission that is ready from the office.
    void GoCFS3_Click();

    // CampaignLaunchOffice
    void setPicture1Visible(bool visible) override;
    void setPointer(OfficePointer pointer) override;
    bool isLabelEnabled(OfficeLabel label) const override;
    void setLabelEnabled(OfficeLabel label, bool enabled) override;
    void setLabelVisible(OfficeLabel label, bool visible) override;
    void hideAllControls() override;
    bool isClockRunning() const override;
    void setClockRunning(bool running) override;
    bool isMusicTimerRunning() const override;
    void setMusicTimerRunning(bool running) override;
    void unloadInformationPage() override;
    void unloadBriefing() override {}  // no briefing screen in this build
    void DataRefresh() override;
    void Exits_Click() override;
    bool CM_SaveSettings() override;
    void CheckNews() override;
    void DisplayNews() override;

    // EvaluationNeighbours
    void hideResultsPanel() override;
    bool debrief(AppContext& context, EvaluationRecord& record) override;

private:
    QELCampaignManager* office() const;

    AppContext& m_context;
    ProgramFlightSteps m_steps;
};

} // namespace qel
