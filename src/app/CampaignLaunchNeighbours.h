#pragma once
// The campaign launch's neighbours on the screens: the campaign office with
// its labels, clock and own operations, the main menu's music timer and the
// information page; the flight's other neighbours are the program's
// (ProgramFlightSteps); the evaluation's are the debrief's and the claim
// form's (LaunchCampaignNeighbours, the one main() hands the context).

#include "app/LaunchCampaignNeighbours.h"
#include "app/program_flight_steps.h"
#include "launch/campaign_launch.h"
#include "launch/mission_evaluation.h"
#include "state/app_context.h"

namespace qel {

struct AppContext;
class QELCampaignManager;

class CampaignLaunchNeighbours : public CampaignLaunchOffice {
public:
    explicit CampaignLaunchNeighbours(AppContext& context)
        : m_context(context), m_ownEvaluation(context),
          m_steps(context, context.evaluation ? *context.evaluation : m_ownEvaluation) {}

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
    void unloadBriefing() override;
    void DataRefresh() override;
    void Exits_Click() override;
    bool CM_SaveSettings() override;
    void CheckNews() override;
    void DisplayNews() override;

private:
    QELCampaignManager* office() const;

    AppContext& m_context;
    LaunchCampaignNeighbours m_ownEvaluation;  // when main() gave the context none
    ProgramFlightSteps m_steps;
};

} // namespace qel
